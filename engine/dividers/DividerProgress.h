#pragma once

#include <functional>

namespace zorvik {

// How far a divider search or request has come, `done` from 0 to 1, told on the thread that runs
// it every few thousand top legs searched and after each listed divider's figures and yield: what
// a window's progress bar follows. An empty function is told nothing.
using DividerProgress = std::function<void(double done)>;

}  // namespace zorvik
