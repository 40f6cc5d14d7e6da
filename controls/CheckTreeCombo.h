#pragma once

#include <QSize>
#include <QWidget>

#include <cstdint>

class QStyleOptionComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorvik {

class CheckTreeDropDown;

// What CheckTreeCombo::SetCheck does to an item.
enum class CheckAction {
    Check,
    Uncheck,
    Toggle,  // unchecks a checked item, checks an unchecked or partly checked one
    Refresh,  // keeps the item's state and passes it on again; tells nobody
};

// A combo box whose drop-down is a tree with a check box on every item. Items are addressed
// by handles (Item) that stay valid until the item is removed. The user ticks items with a
// click on the check box or the space bar, which leave the drop-down open; Enter, F4,
// Alt+Up/Down or a double click accept the current item and close it; Escape or a click
// outside close it without accepting.
//
// The closed box shows how many leaf items (values) are ticked: "All 217", "12 of 217",
// "None"; without check boxes it shows the text of the current item.
//
// What happens reaches the parent through the signals below; the main window connects none of
// them, since it reads the ticks only when a calculation starts.
class CheckTreeCombo : public QWidget {
    Q_OBJECT
public:
    using Item = QTreeWidgetItem*;

    explicit CheckTreeCombo(QWidget* parent = nullptr);
    ~CheckTreeCombo() override;

    // Gives every item a check box; meant to be called before any item is added (items that
    // exist already get an unchecked box).
    void EnableCheckBoxes();

    // The size of the whole dropped-down box as a dialog template gives it, the closed part
    // included: the drop-down gets its width and the height below the closed box. Until this is
    // called the drop-down is as wide as the box and 16 rows high.
    void SetDroppedDownSize(QSize droppedDown);

    void RemoveAllItems();
    // The item of the last level of `path` (levels separated by "/"). Levels are found by
    // exact text; missing ones are appended last, unchecked, with item data 0. Null for an
    // empty path.
    Item AddItem(const QString& path);

    // Item data is 0 until set. Both do nothing (false, 0) for a null item.
    bool SetItemData(Item item, std::int32_t data);
    std::int32_t GetItemData(Item item) const;

    // Applies `action` to the item: its checked or unchecked state passes to all descendants,
    // and its ancestors show checked when all their children are, partly checked when some
    // are, else unchecked. Emits checkChanged unless the action is Refresh. A partly checked
    // item keeps what its children say on Refresh. False, and nothing sent, for a null item,
    // an item of another tree, or while check boxes are not enabled.
    bool SetCheck(Item item, CheckAction action);
    Qt::CheckState GetCheck(Item item) const;

    // The checked items in tree order (a node before its children), skipping partly checked
    // ones; null after the last.
    Item GetFirstCheckedItem() const;
    Item GetNextCheckedItem(Item item) const;

    // The item texts from the root down, joined by "/"; empty for null or no selection.
    QString GetItemPath(Item item) const;
    QString GetSelectionPath() const;
    // The drop-down's current item, or null.
    Item GetSelectedItem() const;

    void ShowDropDown();
    bool IsDroppedDown() const { return droppedDown_; }
    // The text the closed box shows (see the class comment), or the one SetShownText gave.
    QString DisplayText() const;
    // Shows `text` in the closed box in place of its own tick count, for a box that stands for
    // another one's values; the empty text brings the count back.
    void SetShownText(const QString& text);
    // The tree inside the drop-down, for tests that drive it with real input.
    QTreeWidget* DropDownTree() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentItemChanged();  // the drop-down's current item is another one
    void doubleClicked();  // in the drop-down; accepted follows
    void dropDownOpened();  // just before the drop-down shows
    void accepted();  // the current item is accepted and the drop-down closes
    void closedWithoutAccepting();
    void dropDownDeactivated();  // after accepted or closedWithoutAccepting
    // A check changed, by SetCheck (not Refresh) or by the user.
    void checkChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QStyleOptionComboBox StyleOption() const;
    QTreeWidgetItem* NewItem(const QString& text) const;
    void CloseDropDown(bool accept);
    void OnItemChanged(QTreeWidgetItem* item);
    void ApplyState(QTreeWidgetItem* item, Qt::CheckState state);

    CheckTreeDropDown* dropDown_;
    QSize dropDownSize_;  // invalid: the combo's width and a default height
    bool checkBoxes_ = false;
    bool droppedDown_ = false;
    // Set while this class changes items itself, so that the tree's change signals are
    // taken as the user's only when they are.
    bool changingItems_ = false;
    QString shownText_;  // empty: the box shows its own ticks
};

}  // namespace zorvik
