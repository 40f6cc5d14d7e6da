// The main dialog's reactions to the results list: header clicks, a new selection, and the copy
// and save commands of its context menu. A plain click needs no reaction of its own: the
// selection change that comes with it shows the details.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/ResultDetails.h"
#include "app/mainwindow/ResultExport.h"
#include "app/mainwindow/ResultList.h"
#include "controls/CColorListCtrl.h"

namespace zorvik {

void CZorvikDlg::OnResultsColumnClick()
{
    if (calculating_) return;
    // The rows come back in the result set's order whichever header was clicked; the details
    // area finds results by row.
    ShowResults();
}

void CZorvikDlg::OnResultsItemChanged(int row, unsigned newState)
{
    if (calculating_) return;
    if (newState != (ItemState::kSelected | ItemState::kFocused)) return;
    const ResultSet& results = calculator_.Results();
    if (row < 0 || static_cast<size_t>(row) >= results.size()) return;
    ShowResultDetails(ui_, results[static_cast<size_t>(row)], calculator_.Values(), candidates_->Tolerances());
}

void CZorvikDlg::OnResultsContextMenu(const QPoint& position)
{
    if (calculating_) return;
    QMenu menu(this);
    QAction* copyRow = menu.addAction(QStringLiteral("Copy row"), this, &CZorvikDlg::OnCopyRow);
    copyRow->setEnabled(ui_.results->GetSelectedItem() >= 0);
    const bool hasRows = ui_.results->GetItemCount() > 0;
    menu.addAction(QStringLiteral("Copy all rows"), this, &CZorvikDlg::OnCopyAllRows)->setEnabled(hasRows);
    menu.addAction(QStringLiteral("Save as CSV..."), this, &CZorvikDlg::OnSaveAsCsv)->setEnabled(hasRows);
    menu.exec(ui_.results->viewport()->mapToGlobal(position));
}

void CZorvikDlg::OnCopyRow()
{
    const int row = ui_.results->GetSelectedItem();
    if (row >= 0) QGuiApplication::clipboard()->setText(ResultRowText(*ui_.results, row));
}

void CZorvikDlg::OnCopyAllRows()
{
    QGuiApplication::clipboard()->setText(ResultTableText(*ui_.results));
}

void CZorvikDlg::OnSaveAsCsv()
{
    SaveCsvAs(this, QStringLiteral("zorvik-results.csv"), csvFolder_, [this] {
        return ResultCsv(calculator_.Results(), calculator_.Values(), candidates_->Tolerances(),
                         static_cast<size_t>(ui_.results->GetItemCount()));
    });
}

}  // namespace zorvik
