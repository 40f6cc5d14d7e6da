#pragma once

// What the main window's tests share: a shown main dialog and the items of its value trees.

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <cstddef>
#include <memory>

#include "app/mainwindow/CZorvikApp.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/MainDialogControls.h"
#include "controls/CheckTreeCombo.h"
#include "tests/app/ControlById.h"

namespace zorvik {

// A main dialog shown as the program shows it (OnInitDialog runs on the first show).
inline std::unique_ptr<CZorvikDlg> ShowMainDialog()
{
    auto dialog = std::make_unique<CZorvikDlg>();
    dialog->show();
    return dialog;
}

// The id of the R1 + R2 button.
inline constexpr int kSeriesButton = 1026;

// Clicks the middle of a button, as a person would.
inline void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// R1, R2 and R3: the indices of MainDialogUi::series and MainDialogUi::values.
inline constexpr std::array<size_t, 3> kResistorPositions{0, 1, 2};

// Picks item `index` of a series selector with the keyboard, as a person would.
inline void ChooseSeries(CZorvikDlg& dialog, size_t position, int index)
{
    QComboBox* selector = dialog.Controls().series[position];
    selector->setFocus();
    // Bounded: a disabled selector takes no keys.
    for (int presses = 0; presses < selector->count() && selector->currentIndex() != index; ++presses)
        QTest::keyClick(selector, selector->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

// Unticks the first value of the first decade by hand.
inline void UntickFirstValue(CheckTreeCombo& tree)
{
    QTreeWidget* widget = tree.DropDownTree();
    tree.ShowDropDown();
    QTreeWidgetItem* item = widget->topLevelItem(0);
    widget->expandItem(item);
    widget->setCurrentItem(item->child(0));
    QTest::keyClick(widget, Qt::Key_Space);
    QTest::keyClick(widget, Qt::Key_Escape);
}

// What a value tree holds: its top-level headers and, under them, the value items.
struct TreeCensus {
    int headers = 0;
    int values = 0;
    int checkedValues = 0;
    QStringList headerTexts;
};

inline TreeCensus CensusOf(const CheckTreeCombo& tree)
{
    TreeCensus census;
    const QTreeWidget* widget = tree.DropDownTree();
    for (int h = 0; h < widget->topLevelItemCount(); ++h) {
        QTreeWidgetItem* header = widget->topLevelItem(h);
        ++census.headers;
        census.headerTexts << header->text(0);
        for (int v = 0; v < header->childCount(); ++v) {
            ++census.values;
            if (tree.GetCheck(header->child(v)) == Qt::Checked) ++census.checkedValues;
        }
    }
    return census;
}

// The header item with this text, or null.
inline QTreeWidgetItem* HeaderOf(const CheckTreeCombo& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree.DropDownTree()->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace zorvik
