#include "PersistentWaitCursor.h"

#include <mutex>

namespace {
// Only the user-interface thread makes these objects today; the lock keeps the count sound
// should another thread ever ask WaitCursorActive.
std::mutex liveCountLock;
int liveCount = 0;
}  // namespace

CPersistentWaitCursor::CPersistentWaitCursor()
{
    const std::lock_guard lock(liveCountLock);
    ++liveCount;
}

CPersistentWaitCursor::~CPersistentWaitCursor()
{
    const std::lock_guard lock(liveCountLock);
    --liveCount;
}

bool WaitCursorActive()
{
    const std::lock_guard lock(liveCountLock);
    return liveCount > 0;
}
