#pragma once

#include <memory>

class QApplication;

namespace zorvik {

// The window needs a display server. Without one the toolkit aborts the process, so the program
// checks first and points at the command-line calculator instead.

// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY) or a toolkit platform
// of its own (QT_QPA_PLATFORM, as the tests' offscreen platform).
bool GraphicalSessionAvailable();

// The one line printed on standard error when no display is named at all.
const char* NoGraphicalSessionMessage();

// The last line printed on standard error when the toolkit cannot start.
const char* ToolkitFailedMessage();

// Makes the application object. When the toolkit cannot start (a display that is named but
// cannot be reached, a platform plug-in that is missing), the process ends with status 1
// instead of an abort: first the toolkit's own messages, which say what failed, then
// ToolkitFailedMessage. Warnings of a start that succeeds are passed on once it has.
std::unique_ptr<QApplication> CreateApplicationOrExit(int& argc, char** argv);

}  // namespace zorvik
