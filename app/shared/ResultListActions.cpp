/*
 * Adds a context menu and the copy key to a results list. Both ways in ask Unavailable() first,
 * then act on the rows the list holds at that moment. Copied text is built from the list's cells,
 * while a saved file gets its bytes from the csv_ function.
 */
#include "app/shared/ResultListActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "app/shared/ListExport.h"
#include "controls/CColorListCtrl.h"

namespace zorvik {

// Being a child of the list, this object is deleted along with it.
ResultListActions::ResultListActions(CColorListCtrl& list, const QString& fileName, std::function<QByteArray()> csv)
    : QObject(&list)
    , list_(list)
    , fileName_(fileName)
    , csv_(std::move(csv))
{
    // Without this policy the list would not emit the signal connected below.
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&list, &QWidget::customContextMenuRequested, this, &ResultListActions::OpenMenu);
    list.installEventFilter(this);
}

bool ResultListActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (!Unavailable()) CopyRow();
        // The key is consumed even when nothing was copied, so the list's own key handling never
        // sees it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ResultListActions::OpenMenu(const QPoint& position)
{
    if (Unavailable()) return;
    QMenu menu(list_.window());
    QAction* copyRow = menu.addAction(QStringLiteral("Copy row"), this, &ResultListActions::CopyRow);
    copyRow->setEnabled(list_.GetSelectedItem() >= 0);
    // Shown beside the entry only: the list's own key filter copies the row.
    copyRow->setShortcut(QKeySequence::Copy);
    copyRow->setShortcutVisibleInContextMenu(true);
    const bool hasRows = list_.GetItemCount() > 0;
    menu.addAction(QStringLiteral("Copy all rows"), this, &ResultListActions::CopyAllRows)->setEnabled(hasRows);
    menu.addAction(QStringLiteral("Save as CSV..."), this, &ResultListActions::SaveAsCsv)->setEnabled(hasRows);
    // The requested position is relative to the viewport of a scrolling widget, hence the mapping
    // through it. exec runs its own event loop until the menu closes, so the rows can change
    // meanwhile.
    menu.exec(list_.viewport()->mapToGlobal(position));
}

bool ResultListActions::Unavailable() const
{
    // With no function set the actions are available; calling an empty std::function would throw.
    return unavailable_ && unavailable_();
}

void ResultListActions::CopyRow() const
{
    const int row = list_.GetSelectedItem();
    if (row >= 0) QGuiApplication::clipboard()->setText(ResultRowText(list_, row));
}

void ResultListActions::CopyAllRows() const
{
    QGuiApplication::clipboard()->setText(ResultTableText(list_));
}

void ResultListActions::SaveAsCsv()
{
    // What the file would hold is gone with the rows.
    if (list_.GetItemCount() == 0) return;
    // SaveCsvAs reads and updates the string behind csvFolder_, so the pointer must be valid by
    // now.
    SaveCsvAs(list_.window(), fileName_, *csvFolder_, csv_);
}

}  // namespace zorvik
