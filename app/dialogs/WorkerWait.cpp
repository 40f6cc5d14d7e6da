/*
 * Polls a shared flag between short sleeps instead of blocking on the worker, which leaves room to
 * repaint.
 */
#include "app/dialogs/WorkerWait.h"

#include <chrono>
#include <thread>

#include "app/dialogs/ProgressWindow.h"
#include "app/dialogs/SplashDlg.h"

namespace zorvik {

std::atomic<bool> g_calcRunning{false};

namespace {
constexpr auto kPaintInterval = std::chrono::milliseconds(100);
}  // namespace

WorkerWait::WorkerWait()
{
    clock_.start();
    g_calcRunning.store(true, std::memory_order_relaxed);
}

void WorkerWait::UntilWorkerFinished(QWidget* window) const
{
    while (g_calcRunning.load(std::memory_order_acquire)) {
        std::this_thread::sleep_for(kPaintInterval);
        // Looked up again each round, because events run by RepaintNow can close or replace the
        // progress window.
        QWidget* progress = CurrentProgressWindow();
        RepaintNow(progress ? progress : window);
    }
}

void WorkerFinished()
{
    g_calcRunning.store(false, std::memory_order_release);
}

}  // namespace zorvik
