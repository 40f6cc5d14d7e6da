/*
 * Turns a results list into tab-separated text and saves data to a file the user picks. A CSV save
 * runs from SaveCsvAs, which works out the proposed path, through the dialog loop of SaveFileAs to
 * WriteWholeFile. The bytes come from the caller's function, which is called only after a file has
 * been chosen.
 */
#include "app/shared/ListExport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <optional>

#include "app/dialogs/MsgBox.h"
#include "controls/CColorListCtrl.h"

namespace zorvik {

namespace {
QString TabSeparatedLine(const QStringList& cells)
{
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}
}  // namespace

QString ResultRowText(const CColorListCtrl& list, int row)
{
    QStringList cells;
    for (int column = 0; column < list.GetColumnCount(); ++column) cells << list.GetItemText(row, column);
    return TabSeparatedLine(cells);
}

QString ResultTableText(const CColorListCtrl& list)
{
    QStringList titles;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        titles << list.model()->headerData(column, Qt::Horizontal).toString();
    // Titles and rows run over the same column count, so they line up; a list without rows gives
    // the title line alone.
    QString text = TabSeparatedLine(titles);
    for (int row = 0; row < list.GetItemCount(); ++row) text += ResultRowText(list, row);
    return text;
}

bool WriteWholeFile(const QString& path, const QByteArray& data, QString& reason)
{
    // Written beside the target and renamed over it, so a failed write leaves an old file whole.
    QSaveFile file(path);
    // The order matters: commit, which puts the new file in place, is reached only after every
    // byte was accepted. When an earlier step fails, QSaveFile drops its temporary file on
    // destruction.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool SaveFileAs(QWidget* parent, const FileSave& save, QString& path, const std::function<QByteArray()>& data)
{
    std::optional<QByteArray> made;  // made once the first file is chosen
    for (;;) {
        const QString chosen
            = QFileDialog::getSaveFileName(parent, save.title, path, save.filter, nullptr, save.options);
        if (chosen.isEmpty()) return false;
        path = chosen;
        // A refusal shows no message here; the dialog opens again at the refused path, and no data
        // has been made for it.
        if (save.mayWrite && !save.mayWrite(chosen)) continue;
        // A retry after a failed write reuses these bytes instead of calling `data` again.
        if (!made) made = data();
        QString reason;
        if (WriteWholeFile(chosen, *made, reason)) return true;
        ShowMessageBox(parent, QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(chosen), reason),
                       save.title, QMessageBox::Critical);
    }
}

bool SaveCsvAs(QWidget* parent, const QString& fileName, QString& folder, const std::function<QByteArray()>& csv)
{
    const QString proposed = folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
    QString path = proposed;
    const bool saved = SaveFileAs(
        parent, {QStringLiteral("Save as CSV"), QStringLiteral("CSV files (*.csv);;All files (*)"), {}, {}}, path, csv);
    // A changed path means a file was chosen, even if its write failed and the user then
    // cancelled. With `folder` empty and "a.csv" proposed, choosing "/tmp/a.csv" sets it to
    // "/tmp"; cancelling at once leaves it empty.
    if (path != proposed) folder = QFileInfo(path).absolutePath();
    return saved;
}

}  // namespace zorvik
