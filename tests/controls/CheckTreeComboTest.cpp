/*
 * Drives a CheckTreeCombo through its own calls and through simulated mouse and keyboard input,
 * then checks the tree, the text it displays and the notifications it sends. Each test builds its
 * own ComboWindow, fills the tree from slash-separated paths and acts on it, so no state passes
 * from one test to the next. Results are compared as short strings: Dump writes the whole tree
 * with its check marks, and the log gives the notification codes in order. Tests that look at
 * notifications clear the log after their preparations, so that only the step under test is
 * counted. Items inside a closed node have no place on screen, so the tests expand the tree before
 * they click on one.
 */
#include <QHBoxLayout>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <limits>
#include <memory>

#include "controls/CheckTreeCombo.h"
#include "tests/controls/NotificationLog.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// A shown window with one combo (check boxes on), a second focusable widget beside it (where
// the drop-down does not reach), and the log of the combo's notifications.
struct ComboWindow {
    // Declared first and so destroyed last. Its layout makes it the parent of both widgets, which
    // are deleted with it; the pointers below own nothing.
    QWidget window;
    CheckTreeCombo* combo;
    QWidget* other;
    // Destroyed before the window, so it does not hear the drop-down that closes with it.
    std::unique_ptr<NotificationLog> log;

    // Pass false for a combo that has not had EnableCheckBoxes called. The log is attached after
    // that call, so nothing from the set-up can get into it.
    explicit ComboWindow(bool checkBoxes = true)
    {
        auto* layout = new QHBoxLayout(&window);
        combo = new CheckTreeCombo;
        other = new QWidget;
        other->setFocusPolicy(Qt::StrongFocus);
        // An empty QWidget has no size of its own, so the minimum gives the click outside the
        // drop-down something to hit.
        other->setMinimumSize(200, 150);
        // Top alignment keeps the combo at its own height; the row itself is at least 150 pixels
        // high because of the other widget.
        layout->addWidget(combo, 0, Qt::AlignTop);
        layout->addWidget(other);
        if (checkBoxes) combo->EnableCheckBoxes();
        log = std::make_unique<NotificationLog>(*combo);
        window.move(100, 100);
        window.show();
    }

    // Clears the log afterwards, so a test that goes on from here sees only the notifications of
    // its own steps.
    void add(const QStringList& paths)
    {
        for (const QString& path : paths) combo->AddItem(path);
        log->clear();
    }
};

// The item at `path`, found through the tree widget itself so that the lookup does not rely on
// the combo's own path handling.
QTreeWidgetItem* ItemAt(const CheckTreeCombo& combo, const QString& path)
{
    // Goes down one level for each part of the path and takes the first sibling with exactly that
    // text. A missing level gives null, which callers may hand on to the combo, as ApplyActions
    // does.
    QTreeWidget* tree = combo.DropDownTree();
    QTreeWidgetItem* item = nullptr;
    for (const QString& text : path.split(QLatin1Char('/'))) {
        QTreeWidgetItem* found = nullptr;
        // A null item stands for the root here: the top-level items have no parent item and are
        // reached through the tree instead.
        const int count = item ? item->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count && !found; ++i) {
            QTreeWidgetItem* child = item ? item->child(i) : tree->topLevelItem(i);
            if (child->text(0) == text) found = child;
        }
        if (!found) return nullptr;
        item = found;
    }
    return item;
}

// Unchecked leaves the switch and shares the final return, so the function has a value to give for
// a state outside the three cases as well.
QString CheckMark(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return QStringLiteral("+");
    case Qt::PartiallyChecked: return QStringLiteral("~");
    case Qt::Unchecked: break;
    }
    return QStringLiteral("-");
}

// "text<mark>[children]" with + checked, - unchecked, ~ partly checked.
QString DumpItem(const CheckTreeCombo& combo, QTreeWidgetItem* item)
{
    // The mark comes from the combo's GetCheck, so a dump shows what a caller of the combo would
    // be told. Children follow in tree order: a node a with b checked and c unchecked reads
    // "a~[b+,c-]".
    QString text = item->text(0) + CheckMark(combo.GetCheck(item));
    if (item->childCount() == 0) return text;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i) children << DumpItem(combo, item->child(i));
    return text + QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Top-level items are joined with commas, and an empty tree gives an empty string. The expected
// strings in the data tables use this form, so a change to it changes them all.
QString Dump(const CheckTreeCombo& combo)
{
    QTreeWidget* tree = combo.DropDownTree();
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) top << DumpItem(combo, tree->topLevelItem(i));
    return top.join(QLatin1Char(','));
}

// Applies "check a/b; toggle a; ..." and returns how many calls succeeded.
int ApplyActions(CheckTreeCombo& combo, const QString& actions)
{
    int succeeded = 0;
    // Empty parts are skipped, so an empty action string does nothing and returns 0. Several data
    // rows use that for an untouched tree.
    for (const QString& step : actions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Trimming removes the blank after a semicolon. The rest is split at blanks into action
        // and path, so a path used here must not contain a blank itself.
        const QStringList words = step.trimmed().split(QLatin1Char(' '));
        static const QMap<QString, CheckAction> kActions{{"check", CheckAction::Check},
                                                         {"uncheck", CheckAction::Uncheck},
                                                         {"toggle", CheckAction::Toggle},
                                                         {"refresh", CheckAction::Refresh}};
        // The word must match a key exactly, because QMap::value answers an unknown one with a
        // default CheckAction instead of failing. A path that is not found reaches SetCheck as
        // null, is refused and is not counted.
        if (combo.SetCheck(ItemAt(combo, words.value(1)), kActions.value(words.value(0)))) ++succeeded;
    }
    return succeeded;
}

// Gives the middle of the item's check box in viewport coordinates. It fills in a style option as
// an item view would and asks the style where the box goes, so no pixel position is fixed here.
// The item must be visible, since visualItemRect is empty for one inside a closed node.
QPoint CheckBoxCentre(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    // The style sets aside room for a box only when the option says that there is one.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    option.checkState = item->checkState(0);
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
}

// A click that takes the way of a real one, through the window system, so that an open pop-up
// sees it first (QTest's widget overloads hand the event straight to the widget).
void SystemClick(QWidget* target, QPoint position)
{
    // The native window exists only once the widget's window has been created, so the target must
    // have been shown. Its events use window coordinates, hence the mapTo.
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, position));
}

// A point on the item's text, just right of its check box.
QPoint TextPoint(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // With a box 16 pixels wide the point is 20 pixels right of its centre, which is 12 beyond its
    // edge. The height stays the same, so the click hits the same row.
    return CheckBoxCentre(tree, item) + QPoint(tree->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4, 0);
}

// Five leaves under two nodes; the "of 5" in the display texts comes from here.
const QStringList kTwoDecades{"d1/v1", "d1/v2", "d1/v3", "d2/v4", "d2/v5"};
// Three leaves at two depths: a/e is a leaf beside the node a/b, so a parent can have both kinds
// of children.
const QStringList kDeepTree{"a/b/c", "a/b/d", "a/e"};

}  // namespace

// Qt Test runs the private slots one after another. A slot with a partner ending in _data runs
// once for each row of that partner and reads the row's columns with QFETCH, so the column names
// and types in both must agree.
class CheckTreeComboTest : public QObject {
    Q_OBJECT
private slots:
    void addItemByPath_data();
    void addItemByPath();
    void addItemReturnsTheLastLevel();
    void addingAnUncheckedChildChangesItsAncestors();
    void itemData();
    void setCheck_data();
    void setCheck();
    void checkNotifications_data();
    void checkNotifications();
    void setCheckRefusesForeignAndMissingItems();
    void withoutCheckBoxes();
    void checkedWalk_data();
    void checkedWalk();
    void nextCheckedAfterAnUncheckedItem();
    void paths();
    void removeAllItems();
    void displayText_data();
    void displayText();
    void opensByClickAndKeys_data();
    void opensByClickAndKeys();
    void checkBoxClickTicksAndKeepsDropDownOpen();
    void spaceTicksCurrentItemAndKeepsDropDownOpen();
    void arrowKeysChangeCurrentItem();
    void closing_data();
    void closing();
    void doubleClickAcceptsTheItem();
    void clickOnTheComboClosesTheOpenDropDown();
    void disabledComboTakesNoInput();
    void disablingClosesTheDropDown();
};

void CheckTreeComboTest::addItemByPath_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("tree");
    QTest::newRow("single top level") << QStringList{"1G Ohm"} << "1G Ohm-";
    QTest::newRow("missing levels made") << QStringList{"a/b/c"} << "a-[b-[c-]]";
    // The third path is already there in full and adds nothing, so b appears once.
    QTest::newRow("existing levels reused") << QStringList{"a/b", "a/c", "a/b"} << "a-[b-,c-]";
    // Siblings stay in the order in which they were added, without sorting: b comes before a, and
    // y before x.
    QTest::newRow("appended last") << QStringList{"b", "a", "b/y", "b/x"} << "b-[y-,x-],a-";
    // Case and blanks count when levels are matched. "A" and "a " become top-level items of their
    // own, while "x " joins the existing a as a second child beside x.
    QTest::newRow("exact text only") << QStringList{"a/x", "A/x", "a /x", "a/x "} << "a-[x-,x -],A-[x-],a -[x-]";
    // Only the slash separates levels; blanks, dashes and points belong to the text.
    QTest::newRow("texts with blanks") << QStringList{"1 - 10 Ohm/1", "1 - 10 Ohm/1.1"} << "1 - 10 Ohm-[1-,1.1-]";
}

void CheckTreeComboTest::addItemByPath()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, tree);
    ComboWindow w;
    w.add(paths);
    QCOMPARE(Dump(*w.combo), tree);
    QCOMPARE(w.log->entries.size(), 0u);
}

// AddItem returns the item of the last level whether it was made now or was there before. The
// repeated calls must give the very same pointers and leave the tree as it was.
void CheckTreeComboTest::addItemReturnsTheLastLevel()
{
    ComboWindow w;
    CheckTreeCombo::Item leaf = w.combo->AddItem("a/b/c");
    QCOMPARE(leaf, ItemAt(*w.combo, "a/b/c"));
    QCOMPARE(w.combo->AddItem("a/b"), ItemAt(*w.combo, "a/b"));
    QCOMPARE(w.combo->AddItem("a/b/c"), leaf);
    // An empty path makes no item and answers null.
    QCOMPARE(w.combo->AddItem(""), nullptr);
    QCOMPARE(Dump(*w.combo), QString("a-[b-[c-]]"));
}

void CheckTreeComboTest::addingAnUncheckedChildChangesItsAncestors()
{
    ComboWindow w;
    w.add({"a/b/c"});
    // Checking a passes down to b and c, so the whole branch is checked before the next item
    // arrives.
    QVERIFY(w.combo->SetCheck(ItemAt(*w.combo, "a"), CheckAction::Check));
    // The new d is unchecked, so b has children of both kinds and turns partly checked, and a
    // follows it.
    w.combo->AddItem("a/b/d");
    QCOMPARE(Dump(*w.combo), QString("a~[b~[c+,d-]]"));
    // This path makes the node e along with its leaf. Both start unchecked, and a stays partly
    // checked.
    w.combo->AddItem("a/e/f");
    QCOMPARE(Dump(*w.combo), QString("a~[b~[c+,d-],e-[f-]]"));
}

void CheckTreeComboTest::itemData()
{
    ComboWindow w;
    w.add({"a/b", "c"});
    QTreeWidgetItem* a = ItemAt(*w.combo, "a");
    QTreeWidgetItem* b = ItemAt(*w.combo, "a/b");
    QTreeWidgetItem* c = ItemAt(*w.combo, "c");
    // Data that was never set reads as 0, the same answer as for a null item further down, so 0
    // alone does not tell the two apart.
    QCOMPARE(w.combo->GetItemData(b), 0);
    QVERIFY(w.combo->SetItemData(a, -1));
    QVERIFY(w.combo->SetItemData(b, 216));
    // Negative values down to the 32-bit minimum must come back unchanged; none of them is kept as
    // a mark for an error.
    QVERIFY(w.combo->SetItemData(c, std::numeric_limits<std::int32_t>::min()));
    QCOMPARE(w.combo->GetItemData(a), -1);
    QCOMPARE(w.combo->GetItemData(b), 216);
    QCOMPARE(w.combo->GetItemData(c), std::numeric_limits<std::int32_t>::min());
    QVERIFY(!w.combo->SetItemData(nullptr, 5));
    QCOMPARE(w.combo->GetItemData(nullptr), 0);
    QCOMPARE(w.log->entries.size(), 0u);
}

// The rows pin down how states travel. An action on a node passes to all items below it, and each
// ancestor then follows its children: checked when all are checked, unchecked when none is, and
// partly checked otherwise.
void CheckTreeComboTest::setCheck_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("tree");
    const QStringList two = kTwoDecades;
    QTest::newRow("one child: parent partly") << two << "check d1/v1"
                                              << "d1~[v1+,v2-,v3-],d2-[v4-,v5-]";
    QTest::newRow("all children: parent checked") << two << "check d1/v1; check d1/v2; check d1/v3"
                                                  << "d1+[v1+,v2+,v3+],d2-[v4-,v5-]";
    QTest::newRow("parent passes to children") << two << "check d2"
                                               << "d1-[v1-,v2-,v3-],d2+[v4+,v5+]";
    QTest::newRow("uncheck one child") << two << "check d1; uncheck d1/v2"
                                       << "d1~[v1+,v2-,v3+],d2-[v4-,v5-]";
    // When the last checked child is cleared, the parent goes back to unchecked and does not stay
    // partly checked.
    QTest::newRow("uncheck last child") << two << "check d2/v4; uncheck d2/v4"
                                        << "d1-[v1-,v2-,v3-],d2-[v4-,v5-]";
    // A partly checked node toggles to checked, not to unchecked. Only from fully checked does a
    // toggle clear it, as the next row shows.
    QTest::newRow("toggle partly checked checks all") << two << "check d1/v1; toggle d1"
                                                      << "d1+[v1+,v2+,v3+],d2-[v4-,v5-]";
    QTest::newRow("toggle checked unchecks all") << two << "check d1; toggle d1"
                                                 << "d1-[v1-,v2-,v3-],d2-[v4-,v5-]";
    QTest::newRow("toggle twice") << two << "toggle d2/v4; toggle d2/v4"
                                  << "d1-[v1-,v2-,v3-],d2-[v4-,v5-]";
    // Refresh changes no state, on a node or on a leaf, but still reports success, which the count
    // of successful calls relies on.
    QTest::newRow("refresh keeps checked") << two << "check d1; refresh d1; refresh d1/v2"
                                           << "d1+[v1+,v2+,v3+],d2-[v4-,v5-]";
    QTest::newRow("refresh keeps partly checked") << two << "check d1/v3; refresh d1"
                                                  << "d1~[v1-,v2-,v3+],d2-[v4-,v5-]";
    // Partly checked spreads upwards: c alone makes b partly checked, and that is enough to make a
    // so too.
    QTest::newRow("deep leaf") << kDeepTree << "check a/b/c"
                               << "a~[b~[c+,d-],e-]";
    QTest::newRow("deep middle") << kDeepTree << "check a/b"
                                 << "a~[b+[c+,d+],e-]";
    // No action names a, yet it ends up checked because both of its children are.
    QTest::newRow("deep all by parts") << kDeepTree << "check a/b; check a/e"
                                       << "a+[b+[c+,d+],e+]";
    // Clearing d takes b and a down to partly checked, while e keeps the check it got from a.
    QTest::newRow("deep uncheck below checked root") << kDeepTree << "check a; uncheck a/b/d"
                                                     << "a~[b~[c+,d-],e+]";
}

void CheckTreeComboTest::setCheck()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, actions);
    QFETCH(QString, tree);
    ComboWindow w;
    w.add(paths);
    // All steps must succeed. There is one more step than there are semicolons, so "check d1;
    // toggle d1" expects 2; an action string in this table therefore may not be empty or end in a
    // semicolon.
    QCOMPARE(ApplyActions(*w.combo, actions), actions.count(QLatin1Char(';')) + 1);
    QCOMPARE(Dump(*w.combo), tree);
}

// The number follows the calls, not the items that change: checking d1 would alter a node and
// three leaves but counts once.
void CheckTreeComboTest::checkNotifications_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("checkChanges");
    QTest::newRow("check") << "check d1/v1" << 1;
    // The second call finds d1 already checked and still sends its notification. In the same way,
    // the next row unchecks something that was never checked.
    QTest::newRow("check again") << "check d1; check d1" << 2;
    QTest::newRow("uncheck") << "uncheck d1" << 1;
    QTest::newRow("toggle") << "toggle d2/v5" << 1;
    // Refresh is silent, although it succeeds.
    QTest::newRow("refresh") << "refresh d1; refresh d1/v1" << 0;
}

void CheckTreeComboTest::checkNotifications()
{
    QFETCH(QString, actions);
    QFETCH(int, checkChanges);
    ComboWindow w;
    w.add(kTwoDecades);
    ApplyActions(*w.combo, actions);
    QCOMPARE(w.log->count(CheckTreeCode::kCheckChanged), checkChanges);
    // The total equals the count of check changes, so no notification of another kind was sent
    // either.
    QCOMPARE(w.log->entries.size(), std::size_t(checkChanges));
}

// Both combos hold an item with the same text at the same place, so the refusal must go by which
// tree the item belongs to. A refused call changes nothing in the other tree and sends nothing
// from this combo.
void CheckTreeComboTest::setCheckRefusesForeignAndMissingItems()
{
    ComboWindow w;
    ComboWindow other;
    w.add({"a"});
    other.add({"a"});
    QVERIFY(!w.combo->SetCheck(nullptr, CheckAction::Check));
    QVERIFY(!w.combo->SetCheck(ItemAt(*other.combo, "a"), CheckAction::Check));
    QCOMPARE(Dump(*other.combo), QString("a-"));
    QCOMPARE(w.log->entries.size(), 0u);
}

void CheckTreeComboTest::withoutCheckBoxes()
{
    ComboWindow w(false);
    w.add({"a/b"});
    QTreeWidgetItem* b = ItemAt(*w.combo, "a/b");
    QVERIFY(!w.combo->SetCheck(b, CheckAction::Check));
    QCOMPARE(w.combo->GetCheck(b), Qt::Unchecked);
    QCOMPARE(w.combo->GetFirstCheckedItem(), nullptr);
    // Without a value for this role the view draws no box at all, which differs from an empty box.
    QVERIFY(!b->data(0, Qt::CheckStateRole).isValid());
    // Without check boxes the combo shows the text of the current item, and only its last level:
    // "b", not "a/b".
    w.combo->DropDownTree()->setCurrentItem(b);
    QCOMPARE(w.combo->DisplayText(), QString("b"));

    // Turned on late, the existing items get empty boxes.
    w.combo->EnableCheckBoxes();
    QCOMPARE(Dump(*w.combo), QString("a-[b-]"));
    QVERIFY(w.combo->SetCheck(b, CheckAction::Check));
    QCOMPARE(Dump(*w.combo), QString("a+[b+]"));
}

// The walk goes through the tree from top to bottom, a node before its children, and stops at
// fully checked items only.
void CheckTreeComboTest::checkedWalk_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("walk");
    QTest::newRow("nothing checked") << kTwoDecades << "" << QStringList{};
    QTest::newRow("everything, nodes before children")
        << kTwoDecades << "check d1; check d2" << QStringList{"d1", "d1/v1", "d1/v2", "d1/v3", "d2", "d2/v4", "d2/v5"};
    // The walk passes over d1, which is only partly checked, but still looks below it and finds
    // d1/v2.
    QTest::newRow("partly checked node skipped")
        << kTwoDecades << "check d1/v2; check d2" << QStringList{"d1/v2", "d2", "d2/v4", "d2/v5"};
    QTest::newRow("deep") << kDeepTree << "check a/b/d; check a/e" << QStringList{"a/b/d", "a/e"};
    QTest::newRow("last item only") << kTwoDecades << "check d2/v5" << QStringList{"d2/v5"};
}

void CheckTreeComboTest::checkedWalk()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, actions);
    QFETCH(QStringList, walk);
    ComboWindow w;
    w.add(paths);
    ApplyActions(*w.combo, actions);
    QStringList walked;
    // The walk keeps its place in the item alone: each call goes on from the one before, and null
    // ends it, or means at the start that nothing is checked.
    for (auto item = w.combo->GetFirstCheckedItem(); item; item = w.combo->GetNextCheckedItem(item)) {
        walked << w.combo->GetItemPath(item);
    }
    QCOMPARE(walked, walk);
}

void CheckTreeComboTest::nextCheckedAfterAnUncheckedItem()
{
    ComboWindow w;
    w.add(kTwoDecades);
    ApplyActions(*w.combo, "check d2/v4");
    // The starting item gives only the position and need not be checked itself. From d1/v1 the
    // walk passes the rest of d1 and the unchecked node d2's partly checked state before it
    // reaches v4.
    QCOMPARE(w.combo->GetNextCheckedItem(ItemAt(*w.combo, "d1/v1")), ItemAt(*w.combo, "d2/v4"));
    QCOMPARE(w.combo->GetNextCheckedItem(ItemAt(*w.combo, "d2/v4")), nullptr);
    QCOMPARE(w.combo->GetNextCheckedItem(nullptr), nullptr);
    // An emptied tree has no first item either, so the walk ends before it starts.
    w.combo->RemoveAllItems();
    QCOMPARE(w.combo->GetFirstCheckedItem(), nullptr);
}

void CheckTreeComboTest::paths()
{
    ComboWindow w;
    w.add({"100 - 1K Ohm/470", "a/b/c"});
    QCOMPARE(w.combo->GetItemPath(ItemAt(*w.combo, "100 - 1K Ohm/470")), QString("100 - 1K Ohm/470"));
    QCOMPARE(w.combo->GetItemPath(ItemAt(*w.combo, "a/b/c")), QString("a/b/c"));
    QCOMPARE(w.combo->GetItemPath(ItemAt(*w.combo, "a")), QString("a"));
    QCOMPARE(w.combo->GetItemPath(nullptr), QString());
    // Adding items makes none of them current, so the selection path is empty until one is set.
    QCOMPARE(w.combo->GetSelectionPath(), QString());
    // The current item can be set while the drop-down is closed, and its path has all levels from
    // the top.
    w.combo->DropDownTree()->setCurrentItem(ItemAt(*w.combo, "a/b/c"));
    QCOMPARE(w.combo->GetSelectionPath(), QString("a/b/c"));
}

void CheckTreeComboTest::removeAllItems()
{
    ComboWindow w;
    w.add(kTwoDecades);
    ApplyActions(*w.combo, "check d1");
    w.combo->DropDownTree()->setCurrentItem(ItemAt(*w.combo, "d1/v1"));
    // Drops what the check and the new current item have sent. The removal that follows must send
    // nothing, even though it takes away the current item.
    w.log->clear();
    w.combo->RemoveAllItems();
    QCOMPARE(w.combo->DropDownTree()->topLevelItemCount(), 0);
    QCOMPARE(w.combo->GetSelectedItem(), nullptr);
    QCOMPARE(w.combo->DisplayText(), QString());
    QCOMPARE(w.log->entries.size(), 0u);
    // The tree fills again from nothing, with new items unchecked.
    w.combo->AddItem("d1/v1");
    QCOMPARE(Dump(*w.combo), QString("d1-[v1-]"));
}

// The combo sums up its check boxes in words and counts leaves only, since the nodes are there
// just to group them.
void CheckTreeComboTest::displayText_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("text");
    // An empty tree shows no text at all; "None" needs at least one value that could be ticked.
    QTest::newRow("empty tree") << QStringList{} << ""
                                << "";
    QTest::newRow("none ticked") << kTwoDecades << ""
                                 << "None";
    QTest::newRow("some ticked") << kTwoDecades << "check d2"
                                 << "2 of 5";
    // Three items are checked here, b, c and d, but b is a node. That leaves c and d out of the
    // leaves c, d and e.
    QTest::newRow("nodes are not values") << kDeepTree << "check a/b"
                                          << "2 of 3";
    QTest::newRow("all ticked") << kTwoDecades << "check d1; check d2"
                                << "All 5";
}

void CheckTreeComboTest::displayText()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, actions);
    QFETCH(QString, text);
    ComboWindow w;
    w.add(paths);
    ApplyActions(*w.combo, actions);
    QCOMPARE(w.combo->DisplayText(), text);
}

void CheckTreeComboTest::opensByClickAndKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Key 0 stands for the mouse click, which the test tells apart by this value.
    QTest::newRow("mouse click") << 0 << 0;
    QTest::newRow("F4") << int(Qt::Key_F4) << 0;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
    QTest::newRow("space") << int(Qt::Key_Space) << 0;
}

void CheckTreeComboTest::opensByClickAndKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ComboWindow w;
    w.add(kTwoDecades);
    if (key == 0) {
        QTest::mouseClick(w.combo, Qt::LeftButton);
    } else {
        w.combo->setFocus();
        QTest::keyClick(w.combo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QVERIFY(w.combo->IsDroppedDown());
    QVERIFY(w.combo->DropDownTree()->isVisible());
    QVERIFY(w.combo->DropDownTree()->hasFocus());
    // The opening must come first; other codes may follow it. On an empty list value(0) gives 0
    // instead of failing, so the comparison reports the problem.
    QCOMPARE(w.log->codes().value(0), CheckTreeCode::kDropDownOpened);
    // The drop-down hangs below the combo, at least as wide.
    const QRect drop = w.combo->DropDownTree()->window()->geometry();
    // The pop-up's geometry is in screen coordinates, so the combo's lower edge is mapped to them
    // as well. The point at y = height() is the first row below the combo.
    QCOMPARE(drop.top(), w.combo->mapToGlobal(QPoint(0, w.combo->height())).y());
    QVERIFY(drop.width() >= w.combo->width());

    // A plain arrow key on the closed combo does not open it.
    QTest::keyClick(w.combo->DropDownTree(), Qt::Key_Escape);
    // Escape has sent its own codes, which must not count for the arrow key.
    w.log->clear();
    QTest::keyClick(w.combo, Qt::Key_Down);
    QVERIFY(!w.combo->IsDroppedDown());
    QCOMPARE(w.log->codes(), QList<int>{});
}

void CheckTreeComboTest::checkBoxClickTicksAndKeepsDropDownOpen()
{
    ComboWindow w;
    w.add(kTwoDecades);
    w.combo->ShowDropDown();
    QTreeWidget* tree = w.combo->DropDownTree();
    // The children get a place on screen only when their nodes are open, and CheckBoxCentre needs
    // that place.
    tree->expandAll();
    w.log->clear();

    // An item view takes its mouse events on the viewport, not on the tree widget itself. The
    // positions from CheckBoxCentre are relative to it as well.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, CheckBoxCentre(tree, ItemAt(*w.combo, "d1/v2")));
    QVERIFY(w.combo->IsDroppedDown());
    QCOMPARE(Dump(*w.combo), QString("d1~[v1-,v2+,v3-],d2-[v4-,v5-]"));
    QCOMPARE(w.log->count(CheckTreeCode::kCheckChanged), 1);

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, CheckBoxCentre(tree, ItemAt(*w.combo, "d2")));
    QVERIFY(w.combo->IsDroppedDown());
    QCOMPARE(Dump(*w.combo), QString("d1~[v1-,v2+,v3-],d2+[v4+,v5+]"));
    QCOMPARE(w.log->count(CheckTreeCode::kCheckChanged), 2);
    // One leaf, v2, from the first click and two, v4 and v5, from the click on their node.
    QCOMPARE(w.combo->DisplayText(), QString("3 of 5"));

    // A partly checked node ticks fully with one click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, CheckBoxCentre(tree, ItemAt(*w.combo, "d1")));
    QCOMPARE(Dump(*w.combo), QString("d1+[v1+,v2+,v3+],d2+[v4+,v5+]"));
    QVERIFY(!w.log->codes().contains(CheckTreeCode::kAccepted));
}

void CheckTreeComboTest::spaceTicksCurrentItemAndKeepsDropDownOpen()
{
    ComboWindow w;
    w.add(kTwoDecades);
    QTest::mouseClick(w.combo, Qt::LeftButton);
    QTreeWidget* tree = w.combo->DropDownTree();
    tree->expandAll();
    w.log->clear();

    // A click on the text only makes the item current.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, TextPoint(tree, ItemAt(*w.combo, "d2/v4")));
    QCOMPARE(w.combo->GetSelectionPath(), QString("d2/v4"));
    // The exact list also shows that the click sent no check change.
    QCOMPARE(w.log->codes(), QList<int>{CheckTreeCode::kCurrentItemChanged});
    QCOMPARE(Dump(*w.combo), QString("d1-[v1-,v2-,v3-],d2-[v4-,v5-]"));

    // Space works on the current item, v4, so d2 becomes partly checked; the second press takes
    // both back.
    QTest::keyClick(tree, Qt::Key_Space);
    QVERIFY(w.combo->IsDroppedDown());
    QCOMPARE(Dump(*w.combo), QString("d1-[v1-,v2-,v3-],d2~[v4+,v5-]"));
    QTest::keyClick(tree, Qt::Key_Space);
    QCOMPARE(Dump(*w.combo), QString("d1-[v1-,v2-,v3-],d2-[v4-,v5-]"));
    QCOMPARE(w.log->count(CheckTreeCode::kCheckChanged), 2);
    QVERIFY(w.combo->IsDroppedDown());
}

void CheckTreeComboTest::arrowKeysChangeCurrentItem()
{
    ComboWindow w;
    w.add(kTwoDecades);
    w.combo->ShowDropDown();
    QTreeWidget* tree = w.combo->DropDownTree();
    tree->expandAll();
    tree->setCurrentItem(ItemAt(*w.combo, "d1"));
    // Cleared after the starting item is set, so that only the two key presses count.
    w.log->clear();
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Down);
    // From d1, whose node is open, the first press goes to v1 and the second to v2, with one
    // notification each.
    QCOMPARE(w.combo->GetSelectionPath(), QString("d1/v2"));
    // The extra parentheses are needed because QCOMPARE is a macro, and the comma inside the
    // braces would otherwise split its arguments.
    QCOMPARE(w.log->codes(), (QList<int>{CheckTreeCode::kCurrentItemChanged, CheckTreeCode::kCurrentItemChanged}));
    QVERIFY(w.combo->IsDroppedDown());
}

// Closing sends two codes: first whether the choice was accepted, then that the drop-down is no
// longer active. The keys that open a closed combo, F4 and Alt+Up, accept when it is open.
void CheckTreeComboTest::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> accepted{CheckTreeCode::kAccepted, CheckTreeCode::kDropDownDeactivated};
    const QList<int> cancelled{CheckTreeCode::kClosedWithoutAccepting, CheckTreeCode::kDropDownDeactivated};
    QTest::newRow("Enter") << "enter" << accepted;
    QTest::newRow("F4") << "f4" << accepted;
    QTest::newRow("Alt+Up") << "alt-up" << accepted;
    QTest::newRow("Escape") << "escape" << cancelled;
    QTest::newRow("click outside") << "outside" << cancelled;
}

void CheckTreeComboTest::closing()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, codes);
    ComboWindow w;
    w.add(kTwoDecades);
    QTest::mouseClick(w.combo, Qt::LeftButton);
    QTreeWidget* tree = w.combo->DropDownTree();
    // Makes d2 current while the drop-down is open. It is a top-level item, so the tree need not
    // be expanded first.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, TextPoint(tree, ItemAt(*w.combo, "d2")));
    w.log->clear();

    if (how == "enter") QTest::keyClick(tree, Qt::Key_Return);
    if (how == "f4") QTest::keyClick(tree, Qt::Key_F4);
    if (how == "alt-up") QTest::keyClick(tree, Qt::Key_Up, Qt::AltModifier);
    if (how == "escape") QTest::keyClick(tree, Qt::Key_Escape);
    // This click must go through the window system, because the open pop-up has to notice a click
    // meant for another widget.
    if (how == "outside") SystemClick(w.other, w.other->rect().center());

    QVERIFY(!w.combo->IsDroppedDown());
    QVERIFY(!tree->isVisible());
    QCOMPARE(w.log->codes(), codes);
    // This holds for the cancelled rows too: closing without accepting keeps the new current item
    // and does not return to the state before opening.
    QCOMPARE(w.combo->GetSelectionPath(), QString("d2"));
}

void CheckTreeComboTest::doubleClickAcceptsTheItem()
{
    ComboWindow w;
    w.add(kTwoDecades);
    QTest::mouseClick(w.combo, Qt::LeftButton);
    QTreeWidget* tree = w.combo->DropDownTree();
    tree->expandAll();
    const QPoint point = TextPoint(tree, ItemAt(*w.combo, "d1/v3"));
    // The single click makes the item current beforehand and the log is cleared after it, so the
    // list below has no change of the current item.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
    w.log->clear();
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
    QCOMPARE(w.log->codes(),
             (QList<int>{CheckTreeCode::kDoubleClick, CheckTreeCode::kAccepted, CheckTreeCode::kDropDownDeactivated}));
    QVERIFY(!w.combo->IsDroppedDown());
    QCOMPARE(w.combo->GetSelectionPath(), QString("d1/v3"));
    // A double click on the text accepts the item but ticks nothing.
    QCOMPARE(Dump(*w.combo), QString("d1-[v1-,v2-,v3-],d2-[v4-,v5-]"));
}

void CheckTreeComboTest::clickOnTheComboClosesTheOpenDropDown()
{
    ComboWindow w;
    w.add(kTwoDecades);
    QTest::mouseClick(w.combo, Qt::LeftButton);
    QVERIFY(w.combo->IsDroppedDown());
    w.log->clear();
    SystemClick(w.combo, w.combo->rect().center());
    QVERIFY(!w.combo->IsDroppedDown());
    // No code for opening appears, so the click that closes the drop-down does not open it again.
    QCOMPARE(w.log->codes(), (QList<int>{CheckTreeCode::kClosedWithoutAccepting, CheckTreeCode::kDropDownDeactivated}));
}

void CheckTreeComboTest::disabledComboTakesNoInput()
{
    ComboWindow w;
    w.add(kTwoDecades);
    w.combo->setEnabled(false);
    QTest::mouseClick(w.combo, Qt::LeftButton);
    QTest::keyClick(w.combo, Qt::Key_F4);
    // The call itself is refused as well, not just the mouse and the keys, and it sends nothing.
    w.combo->ShowDropDown();
    QVERIFY(!w.combo->IsDroppedDown());
    QCOMPARE(w.log->entries.size(), 0u);
    // Being disabled leaves nothing behind: once enabled, the same click opens the drop-down.
    w.combo->setEnabled(true);
    QTest::mouseClick(w.combo, Qt::LeftButton);
    QVERIFY(w.combo->IsDroppedDown());
}

void CheckTreeComboTest::disablingClosesTheDropDown()
{
    ComboWindow w;
    w.add(kTwoDecades);
    w.combo->ShowDropDown();
    w.log->clear();
    w.combo->setEnabled(false);
    QVERIFY(!w.combo->IsDroppedDown());
    QVERIFY(!w.combo->DropDownTree()->isVisible());
    // Disabling counts as closing without accepting and sends the same two codes, in the same
    // order, as Escape.
    QCOMPARE(w.log->codes(), (QList<int>{CheckTreeCode::kClosedWithoutAccepting, CheckTreeCode::kDropDownDeactivated}));
}

ZORVIK_TEST_CLASS(CheckTreeComboTest)
#include "CheckTreeComboTest.moc"
