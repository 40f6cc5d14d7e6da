/*
 * Fills a value tree and a result list with fixed sample data, the same on every run. The tree
 * gets nine decades of 24 values and one last value, with labels worked out from a running index
 * that is also stored as the item's data. The list gets its rows with redrawing held off until the
 * cells are set.
 */
#include "tests/controls/SampleFills.h"

#include <QString>

#include <array>

#include "controls/CColorListCtrl.h"
#include "controls/CheckTreeCombo.h"

namespace zorvik {

namespace {

const std::array<QString, 9> kDecades{"1 - 10 Ohm",   "10 - 100 Ohm",   "100 - 1K Ohm",
                                      "1K - 10K Ohm", "10K - 100K Ohm", "100K - 1M Ohm",
                                      "1M - 10M Ohm", "10M - 100M Ohm", "100M - 1G Ohm"};
// The two leading digits of the E24 series, in rising order. A value's position here is its index
// modulo 24.
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// Labels shaped like the window's ("4R7", "47K", "470M").
QString ValueLabel(int index)
{
    // Takes an index from 0 to 215; the quotient by 24 is the decade, and three decades share a
    // suffix. Index 16 is decade 0 and gives 4R7, index 112 is decade 4 and gives 47K, and index
    // 208 is decade 8 and gives 470M.
    static const std::array<QString, 3> kSuffixes{"R", "K", "M"};
    const int decade = index / 24;
    const QString digits = QString::number(kE24[index % 24]);
    const QString suffix = kSuffixes[decade / 3];
    switch (decade % 3) {
    case 0: return digits.left(1) + suffix + digits.mid(1);
    case 1: return digits + suffix;
    default: return digits + QLatin1Char('0') + suffix;
    }
}

// An item that is checked already, as a header may be once its values are, is given Refresh in
// place of Check.
void MakeChecked(CheckTreeCombo& tree, CheckTreeCombo::Item item)
{
    tree.SetCheck(item, tree.GetCheck(item) == Qt::Checked ? CheckAction::Refresh : CheckAction::Check);
}

}  // namespace

void FillSampleValueTree(CheckTreeCombo& tree)
{
    tree.RemoveAllItems();
    int index = 0;
    for (const QString& decade : kDecades) {
        CheckTreeCombo::Item header = tree.AddItem(decade);
        tree.SetItemData(header, -1);
        // The index is not reset between decades, so the values carry 0 to 215 as data. Headers
        // carry -1, which keeps them apart from values.
        for (int i = 0; i < 24; ++i, ++index) {
            CheckTreeCombo::Item value = tree.AddItem(decade + QLatin1Char('/') + ValueLabel(index));
            tree.SetItemData(value, index);
            MakeChecked(tree, value);
        }
        MakeChecked(tree, header);
    }
    tree.SetItemData(tree.AddItem("1G Ohm"), -1);
    CheckTreeCombo::Item last = tree.AddItem("1G Ohm/1G");
    MakeChecked(tree, last);
    // Continues the numbering after 9 x 24 = 216 values, as number 217.
    tree.SetItemData(last, 216);
}

void FillSampleResultList(CColorListCtrl& list)
{
    list.SetRedraw(false);
    list.DeleteAllItems();
    for (int row = 0; row < 1000; ++row) {
        list.InsertItem(row, QString::asprintf("%d", row + 1));
        list.SetItemText(row, 1, QString::asprintf("%.9f", 4700.0 + row * 0.25));
        list.SetItemColors(row, 0, QColor(0, 0, 0), QColor(250, 250, 250));
        list.SetItemText(row, 2, QString::asprintf("%2.9f", row * 0.25 - 120.0));
        list.SetItemText(row, 3, "4K7");
        list.SetItemText(row, 4, "120R");
        // Even rows get an empty text here, so the column mixes filled and blank cells.
        list.SetItemText(row, 5, row % 2 ? QString("1M") : QString());
        list.SetItemText(row, 6, "(R1 || R2) + R3");
    }
    list.SetCellInteraction(-1, 0, false);
    list.SetRedraw(true);
}

}  // namespace zorvik
