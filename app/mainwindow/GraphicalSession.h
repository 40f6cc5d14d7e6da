#pragma once

#include <memory>

class QApplication;

// The window needs a display server. Without one the toolkit aborts the process, so the program
// checks first and points at the command-line calculator instead.

// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY) or a toolkit platform
// of its own (QT_QPA_PLATFORM, as the tests' offscreen platform).
bool GraphicalSessionAvailable();

// The one line printed on standard error when the window cannot be shown.
const char* NoGraphicalSessionMessage();

// Makes the application object. When the toolkit cannot start (a display that is named but
// cannot be reached), the process ends with status 1 and the message above instead of an
// abort. Warnings printed meanwhile are held back and passed on only when the start succeeds,
// so a failed start prints exactly one line.
std::unique_ptr<QApplication> CreateApplicationOrExit(int& argc, char** argv);
