#pragma once

#include <QString>

namespace zorvik {

class StockListStore;

// What the main window hands every tool window it opens (the Dividers, Board and four-resistor
// windows), so that all of them work on the same things: the user's stock lists, one store for
// every window, and the folder Save as CSV starts in, which every window's save leaves behind for
// the next. Both outlive the windows.
struct ToolWindowContext {
    StockListStore& stockLists;
    QString& csvFolder;
};

// The point size of the tool windows' text, which their layouts are measured in.
inline constexpr int kToolWindowPointSize = 8;

}  // namespace zorvik
