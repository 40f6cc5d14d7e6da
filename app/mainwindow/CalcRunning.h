#pragma once

#include <atomic>

// True from just before a calculation's worker starts until the worker has finished. The worker
// clears it with release order and the user-interface thread reads it with acquire order, so
// the results are complete and visible once it reads false. The only datum both threads share.
extern std::atomic<bool> g_calcRunning;
