#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

namespace zorvik {

class CColorListCtrl;

// The results list as text for other programs: spreadsheets take tab-separated lines from the
// clipboard, and files get the csv format of zorvik-calc.

// The cells of one row, tab-separated, ending in a line break.
QString ResultRowText(const CColorListCtrl& list, int row);
// A line of the column titles, then every row, as ResultRowText writes them.
QString ResultTableText(const CColorListCtrl& list);

// Writes `data` to the file at `path`, replacing it. On failure returns false with the
// system's reason in `reason`.
bool WriteWholeFile(const QString& path, const QByteArray& data, QString& reason);

// One save through the file dialog: its title (also the messages'), filter and options, and what
// is asked of the file chosen before it is written (none: nothing; false goes back to the dialog).
struct FileSave {
    QString title;
    QString filter;
    QFileDialog::Options options;
    std::function<bool(const QString& path)> mayWrite;
};

// Asks for a file, the dialog opening at `path`, and writes what `data` makes to it whole. A write
// that fails says why in a message box and opens the dialog again at the same folder and name.
// `path` is left at the last file chosen. True only when the file was written; false when the
// user cancelled.
bool SaveFileAs(QWidget* parent, const FileSave& save, QString& path, const std::function<QByteArray()>& data);

// "Save as CSV" of a results list: SaveFileAs, proposing `fileName` in `folder` (the folder of
// the last save, shared by every window's list; empty for the working folder), and remembering
// there the folder of the last file chosen. True only when the file was written.
bool SaveCsvAs(QWidget* parent, const QString& fileName, QString& folder, const std::function<QByteArray()>& csv);

}  // namespace zorvik
