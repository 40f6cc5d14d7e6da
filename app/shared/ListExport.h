#pragma once

#include <QByteArray>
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

// "Save as CSV" of a results list: asks for a file, proposing `fileName` in `folder` (the folder
// of the last save, shared by every window's list; empty for the working folder), remembers the
// chosen file's folder there, then writes what `csv` makes and reports a failure in a message
// box. Does nothing when the user cancels. True only when the file was written.
bool SaveCsvAs(QWidget* parent, const QString& fileName, QString& folder, const std::function<QByteArray()>& csv);

}  // namespace zorvik
