#include "app/shared/ListExport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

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
    QString text = TabSeparatedLine(titles);
    for (int row = 0; row < list.GetItemCount(); ++row) text += ResultRowText(list, row);
    return text;
}

bool WriteWholeFile(const QString& path, const QByteArray& data, QString& reason)
{
    // Written beside the target and renamed over it, so a failed write leaves an old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool SaveCsvAs(QWidget* parent, const QString& fileName, QString& folder, const std::function<QByteArray()>& csv)
{
    const QString title = QStringLiteral("Save as CSV");
    const QString path
        = QFileDialog::getSaveFileName(parent, title, folder.isEmpty() ? fileName : QDir(folder).filePath(fileName),
                                       QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) return false;
    folder = QFileInfo(path).absolutePath();
    QString reason;
    if (WriteWholeFile(path, csv(), reason)) return true;
    ShowMessageBox(parent, QStringLiteral("Could not save %1: %2").arg(path, reason), title, QMessageBox::Critical);
    return false;
}

}  // namespace zorvik
