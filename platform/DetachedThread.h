#pragma once

namespace zorvik {

// Starts `procedure(argument)` on a new thread that nobody joins; the thread ends by returning
// and its result is dropped. Returns false when the thread could not be started, and then
// `procedure` never runs.
bool StartDetachedThread(unsigned (*procedure)(void*), void* argument);

// Makes the next StartDetachedThread fail as if the system had refused the thread; for tests
// of the callers' failure paths.
void FailNextThreadStartForTesting();

}  // namespace zorvik
