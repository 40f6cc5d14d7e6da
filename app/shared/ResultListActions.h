#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QByteArray;
class QEvent;
class QPoint;

namespace zorvik {

class CColorListCtrl;

// What a results list offers besides its rows, alike in every window that shows one: a context
// menu with "Copy row", "Copy all rows" and "Save as CSV...", opened by the mouse, the Menu key
// or Shift+F10 (the list turns both keys into a menu request, and keeps Home and End to itself),
// and Ctrl+C, which copies the selected row in place of the list's own copy of one cell and
// stands beside "Copy row" in the menu. Copies are tab-separated for spreadsheets
// (ResultRowText). Lives as long as the list.
class ResultListActions : public QObject {
    Q_OBJECT
public:
    // Save as CSV proposes `fileName` and writes what `csv` makes at that moment.
    ResultListActions(CColorListCtrl& list, const QString& fileName, std::function<QByteArray()> csv);

    // Save as CSV starts in `folder` and leaves the chosen folder there; `folder` must outlive
    // the list. Until this is called the list keeps a folder of its own.
    void ShareCsvFolder(QString& folder) { csvFolder_ = &folder; }
    // While `unavailable` answers true neither the menu opens nor the copy key copies: the window
    // is changing the rows, or they answer other inputs than the window's.
    void UnavailableWhile(std::function<bool()> unavailable) { unavailable_ = std::move(unavailable); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Unavailable() const;
    void OpenMenu(const QPoint& position);
    void CopyRow() const;
    void CopyAllRows() const;
    void SaveAsCsv();

    CColorListCtrl& list_;
    QString fileName_;
    std::function<QByteArray()> csv_;
    std::function<bool()> unavailable_;
    QString ownCsvFolder_;
    QString* csvFolder_ = &ownCsvFolder_;
};

}  // namespace zorvik
