#include "app/board/BoardFileSave.h"

#include <QFileDialog>
#include <QFileInfo>

#include "app/dialogs/MsgBox.h"
#include "app/shared/ListExport.h"

namespace zorvik {

namespace {

bool SameFile(const QString& path, const QString& other)
{
    const QFileInfo file(path);
    const QFileInfo otherFile(other);
    if (file.exists() && otherFile.exists()) return file.canonicalFilePath() == otherFile.canonicalFilePath();
    return file.absoluteFilePath() == otherFile.absoluteFilePath();
}

// Whether `path` may be written: it is a new file, or the user agreed to replace it.
bool MayWrite(QWidget* parent, const BoardFileSave& save, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (!save.partsList.isEmpty() && SameFile(path, save.partsList))
        return AskToConfirm(parent, save.replaceQuestion.arg(name), save.title, QStringLiteral("Replace"));
    if (!QFileInfo::exists(path)) return true;
    return AskToConfirm(parent, QStringLiteral("%1 already exists. Replace it?").arg(name), save.title,
                        QStringLiteral("Replace"));
}

}  // namespace

QString SaveBoardFile(QWidget* parent, const BoardFileSave& save)
{
    QString path = save.startPath;
    // The questions about replacing a file are this window's own, so that the parts list read
    // gets its own question.
    const FileSave fileSave{save.title, save.filter, QFileDialog::DontConfirmOverwrite,
                            [parent, &save](const QString& chosen) { return MayWrite(parent, save, chosen); }};
    return SaveFileAs(parent, fileSave, path, [&save] { return save.data; }) ? path : QString();
}

}  // namespace zorvik
