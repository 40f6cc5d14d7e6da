/*
 * Lays out the results list and fills it with one row per network. Set-up and stretching both go
 * through Columns(), so they work from the same table of titles and widest cells. FillFourList
 * places the listing's cells by their index and puts the tolerance after them, so the order of the
 * table has to follow the order of the cells.
 */
#include "app/four/FourResultList.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <array>
#include <string>
#include <vector>

#include "app/four/FourCalculation.h"
#include "app/shared/ListColumns.h"
#include "controls/CColorListCtrl.h"
#include "listing/NetworkListing.h"

namespace zorvik {

namespace {

struct ListColumn {
    const char* title;
    const char* widest;  // a typical longest cell, which sets the column's narrowest width
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kNumber = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLabel = Qt::AlignLeft | Qt::AlignVCenter;
const std::array<ListColumn, 9> kColumns{{
    {"#", "1000", kNumber},
    {"Value", "4990.000000000", kNumber},
    {"Delta", "-0.000000123", kNumber},
    {"R1", "4K99", kLabel},
    {"R2", "4K99", kLabel},
    {"R3", "4K99", kLabel},
    {"R4", "4K99", kLabel},
    {"Net", "((R1 || R2) + R3) || R4", kLabel},
    {"Tol %", "0.50", kNumber},
}};

const QColor kRankTextColor(0, 0, 0);
const QColor kRankBackgroundColor(250, 250, 250);

ListColumns<ListColumn> Columns()
{
    return {kColumns, QStringLiteral("M")};
}

}  // namespace

void SetUpFourColumns(CColorListCtrl& list)
{
    Columns().SetUp(list);
}

void StretchFourColumns(CColorListCtrl& list)
{
    Columns().Stretch(list);
}

void FillFourList(CColorListCtrl& list, const FourOutcome& outcome)
{
    // Held until the rows are complete, so the list is not painted half filled.
    list.SetRedraw(false);
    list.DeleteAllItems();
    // Kept in a named variable for the whole loop, as listing is a reference obtained from it.
    const FourListing four(outcome);
    const ResultListing& listing = four.Listing();
    for (size_t n = 0; n < listing.count; ++n) {
        // The cells zorvik-calc's table has (#, Value, Delta, R1 to R4, Net), then the tolerance.
        const std::vector<std::string> cells = NetworkRowCells(listing, n);
        const int row = static_cast<int>(n);
        // Inserting the first cell creates the row; the other cells can be set only after that.
        list.InsertItem(row, QString::fromStdString(cells.front()));
        list.SetItemColors(row, 0, kRankTextColor, kRankBackgroundColor);
        for (size_t column = 1; column < cells.size(); ++column)
            list.SetItemText(row, static_cast<int>(column), QString::fromStdString(cells[column]));
        // The index after the last cell: eight cells fill columns 0 to 7, so the tolerance goes to
        // column 8.
        list.SetItemText(row, static_cast<int>(cells.size()),
                         QString::asprintf("%.2f", listing.tolerances.Net(listing.results[n])));
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

}  // namespace zorvik
