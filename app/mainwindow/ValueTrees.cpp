// Filling the value trees and the series selectors of the main dialog.
#include <QComboBox>
#include <QStringList>

#include "engine/BaseValueTable.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "engine/ValueText.h"

namespace zorvik {

namespace {
// The nine full decades; the table's last value, 1 gigaohm, has a header of its own.
const QStringList kDecadeLabels{
    QStringLiteral("1 - 10 Ohm"),     QStringLiteral("10 - 100 Ohm"),   QStringLiteral("100 - 1K Ohm"),
    QStringLiteral("1K - 10K Ohm"),   QStringLiteral("10K - 100K Ohm"), QStringLiteral("100K - 1M Ohm"),
    QStringLiteral("1M - 10M Ohm"),   QStringLiteral("10M - 100M Ohm"), QStringLiteral("100M - 1G Ohm"),
};
const QString kGigaohmLabel = QStringLiteral("1G Ohm");

QString ValuePath(const QString& header, int index)
{
    return header + QLatin1Char('/') + QString::fromStdString(BaseValueLabel(index));
}

// Ticks an item; one that is ticked already only passes its state on again.
void MakeChecked(CheckTreeCombo& tree, CheckTreeCombo::Item item)
{
    tree.SetCheck(item, tree.GetCheck(item) == Qt::Checked ? CheckAction::Refresh : CheckAction::Check);
}
}  // namespace

void CZorvikDlg::FillSeriesCombo(QComboBox& selector)
{
    selector.clear();
    for (int series : {24, 12, 6}) selector.addItem(QString::number(series), series);
}

void CZorvikDlg::FillValueTree(CheckTreeCombo& tree, int series)
{
    tree.RemoveAllItems();
    const int step = SeriesStride(static_cast<SeriesKind>(series));
    // Every series advances the index by 24 per decade, so decade k always starts at 24k.
    int index = 0;
    for (const QString& label : kDecadeLabels) {
        const CheckTreeCombo::Item header = tree.AddItem(label);
        tree.SetItemData(header, kHeaderItemData);
        for (int n = 0; n < series; ++n) {
            const CheckTreeCombo::Item value = tree.AddItem(ValuePath(label, index));
            tree.SetItemData(value, index);
            MakeChecked(tree, value);
            index += step;
        }
        MakeChecked(tree, header);
    }
    tree.SetItemData(tree.AddItem(kGigaohmLabel), kHeaderItemData);
    const CheckTreeCombo::Item gigaohm = tree.AddItem(ValuePath(kGigaohmLabel, BaseValueTable::kLastIndex));
    MakeChecked(tree, gigaohm);
    tree.SetItemData(gigaohm, BaseValueTable::kLastIndex);
}

}  // namespace zorvik
