#include "platform/DetachedThread.h"

#include <atomic>
#include <system_error>
#include <thread>

namespace zorvik {

namespace {
std::atomic<bool> failNextStart{false};
}  // namespace

bool StartDetachedThread(unsigned (*procedure)(void*), void* argument)
{
    if (failNextStart.exchange(false)) return false;
    try {
        std::thread(procedure, argument).detach();
        return true;
    } catch (const std::system_error&) {
        // The system refused the thread (resources exhausted); the caller reports it.
        return false;
    }
}

void FailNextThreadStartForTesting()
{
    failNextStart = true;
}

}  // namespace zorvik
