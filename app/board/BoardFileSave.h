#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace zorvik {

// What one of the Board window's saves of the parts list writes, and where it starts.
struct BoardFileSave {
    QString title;  // of the file dialog and the messages: "Save parts list"
    QString startPath;  // the folder and name the file dialog opens at
    QString filter;  // the file dialog's
    QString partsList;  // the parts list read, which is not overwritten without asking
    // Asked before the parts list read is replaced; %1 is its name: "Replace the parts list %1
    // with the consolidated one?"
    QString replaceQuestion;
    QByteArray data;
};

// Asks for a file and writes `save.data` to it whole. Choosing the parts list read asks
// `save.replaceQuestion` first, another file that exists whether to replace it; No goes back to
// the file dialog. A write that fails says why and opens the file dialog again at the same folder
// and name. The path written, or empty when the user cancelled.
[[nodiscard]] QString SaveBoardFile(QWidget* parent, const BoardFileSave& save);

}  // namespace zorvik
