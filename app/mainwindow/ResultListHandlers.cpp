// The main dialog's reactions to the results list: header clicks and a new selection. A plain
// click needs no reaction of its own: the selection change that comes with it shows the details.
#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/ResultDetails.h"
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

}  // namespace zorvik
