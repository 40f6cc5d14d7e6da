/*
 * Tests the control kits inside a Dialog that is built from a template, as opposed to standing
 * alone. Two kits are made by the dialog itself from the class names in the template, so they have
 * to be registered before the first dialog is built. The check tree instead replaces an ordinary
 * combo box through CreateInPlace. The tests subscribe to control ids and codes with On, send
 * simulated input, and compare what the handlers received and where the controls ended up.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "CColorListCtrl.h"
#include "CPictureButton.h"
#include "CheckTreeCombo.h"
#include "ControlKits.h"
#include "Dialog.h"

namespace {

constexpr int kEdit = 1000;
constexpr int kTree = 1001;
constexpr int kButton = 1026;
constexpr int kList = 1017;
constexpr int kOk = 1;

// Describes the dialog the tests share. The combo's height of 120 covers the closed box and its
// drop-down together, and the order of the entries is the tab order that a test below walks
// through.
DialogTemplate kitsTemplate()
{
    return DialogTemplate{
        200, "Kits", QSize(300, 200), 8, DialogStyle::kCaption,
        {
            {kEdit, ControlKind::Edit, "", QRect(10, 10, 60, 14)},
            {kTree, ControlKind::ComboBox, "", QRect(10, 30, 71, 120)},
            {kButton, ControlKind::Custom, "", QRect(100, 10, 60, 33), ControlStyle::kGroupStart, "CPictureButton"},
            {kList, ControlKind::Custom, "", QRect(100, 60, 190, 100), ControlStyle::kNone, "CColorListCtrl"},
            {kOk, ControlKind::PushButton, "OK", QRect(240, 170, 50, 14)},
        }};
}

// The kits' dialog, with its message map open to the test.
class KitsDialog : public Dialog {
public:
    KitsDialog() : Dialog(kitsTemplate()) {}
    using Dialog::On;
};

}  // namespace

class TestControlKitsInDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the class names are known by the time a
    // template is read.
    void initTestCase() { RegisterControlKits(); }
    void templateBuildsTheRegisteredKits();
    void pictureButtonClickReachesTheMessageMap();
    void listNotificationsReachTheMessageMap();
    void createInPlaceTakesThePlaceholdersPlace();
    void createInPlaceWithoutPlaceholder();
};

void TestControlKitsInDialog::templateBuildsTheRegisteredKits()
{
    KitsDialog dialog;
    QVERIFY(dialog.controlAs<CPictureButton>(kButton));
    QVERIFY(dialog.controlAs<CColorListCtrl>(kList));
}

void TestControlKitsInDialog::pictureButtonClickReachesTheMessageMap()
{
    KitsDialog dialog;
    QList<int> statesSeen;
    // The state is read inside the handler, so the expected 1 and 0 show that the button has
    // already changed when the dialog hears of the click.
    dialog.On(kButton, NotificationCode::kClicked, [&](const ControlNotification&) { statesSeen << dialog.checkState(kButton); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* button = dialog.controlAs<CPictureButton>(kButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(statesSeen, (QList<int>{1, 0}));
}

void TestControlKitsInDialog::listNotificationsReachTheMessageMap()
{
    KitsDialog dialog;
    QList<ControlNotification> seen;
    for (int code : {NotificationCode::kListClick, NotificationCode::kListColumnClick, NotificationCode::kListItemChanged}) {
        dialog.On(kList, code, [&](const ControlNotification& notification) { seen << notification; });
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.controlAs<CColorListCtrl>(kList);
    list->InsertColumn(0, "#", 40);
    list->InsertColumn(1, "Net", 80);
    // The handlers are already connected here. The total of three notifications below therefore
    // also requires that inserting columns and rows reports nothing.
    list->InsertItem(0, "1");
    list->InsertItem(1, "2");

    // An item view takes its mouse input on the viewport, and visualRect gives the cell's place in
    // the viewport's coordinates. The header is handled the same way below.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 1)).center());
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));

    // One click on a cell gives two notifications, first the change of the row's state and then
    // the click. The header click comes third.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0].code, NotificationCode::kListItemChanged);
    QCOMPARE(seen[0].item, 1);
    QCOMPARE(seen[0].newState, ItemState::kSelected | ItemState::kFocused);
    QCOMPARE(seen[1].code, NotificationCode::kListClick);
    QCOMPARE(seen[1].subItem, 1);
    QCOMPARE(seen[2].code, NotificationCode::kListColumnClick);
    QCOMPARE(seen[2].subItem, 1);
}

void TestControlKitsInDialog::createInPlaceTakesThePlaceholdersPlace()
{
    KitsDialog dialog;
    QList<int> codes;
    for (int code : {CheckTreeCode::kDropDownOpened, CheckTreeCode::kCheckChanged}) {
        dialog.On(kTree, code, [&](const ControlNotification& notification) { codes << notification.code; });
    }
    // A QPointer turns null when its object is deleted, which is how the test sees that the
    // placeholder is gone.
    QPointer<QWidget> placeholder = dialog.control(kTree);
    const QRect closed = placeholder->geometry();
    const QRect dropped = dialog.templateRect(kTree);
    // Makes sure that the template's rectangle really includes a drop-down, since the size check
    // further down subtracts the closed height from it.
    QVERIFY(dropped.height() > closed.height() * 3);

    auto* combo = new CheckTreeCombo;
    combo->EnableCheckBoxes();
    // On success the combo becomes a child of the dialog, which then deletes it, so the test does
    // not.
    QVERIFY(combo->CreateInPlace(&dialog, kTree));
    QVERIFY(placeholder.isNull());
    QCOMPARE(dialog.control(kTree), combo);
    QCOMPARE(combo->parentWidget(), &dialog);
    QCOMPARE(combo->geometry(), closed);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Tab from the field before it reaches the combo, and from the combo the picture button.
    dialog.control(kEdit)->setFocus();
    // The new combo has to take over the placeholder's position in the tab order as well as its
    // geometry.
    QTest::keyClick(dialog.control(kEdit), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), combo);
    QTest::keyClick(combo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.control(kButton));

    // Notifications go through the dialog's message map; the drop-down has the template's size.
    CheckTreeCombo::Item value = combo->AddItem("1R/4R7");
    // Checking from code is reported too, so this code comes first in the list, before the one for
    // opening the drop-down.
    combo->SetCheck(value, CheckAction::Check);
    QTest::mouseClick(combo, Qt::LeftButton);
    QVERIFY(combo->IsDroppedDown());
    QCOMPARE(codes, (QList<int>{CheckTreeCode::kCheckChanged, CheckTreeCode::kDropDownOpened}));
    const QWidget* dropDown = combo->DropDownTree()->window();
    QCOMPARE(dropDown->size(), QSize(dropped.width(), dropped.height() - closed.height()));

    // Texts longer than the template allows widen the drop-down rather than hide.
    QTest::keyClick(combo->DropDownTree(), Qt::Key_Escape);
    combo->AddItem("100M - 1G Ohm, a header longer than the drop-down");
    // The drop-down was closed with Escape, so this opens it again with the long text in it. The
    // dropDown pointer from before is still used, so the same window has to serve both openings.
    combo->ShowDropDown();
    QVERIFY(dropDown->width() > dropped.width());
    QVERIFY(!combo->DropDownTree()->horizontalScrollBar()->isVisible());
}

void TestControlKitsInDialog::createInPlaceWithoutPlaceholder()
{
    KitsDialog dialog;
    CheckTreeCombo combo;
    // The id 4242 is not in the template, and the next call has no dialog at all. Both must return
    // false, leave the combo without a parent and keep the dialog's own combo box in place.
    QVERIFY(!combo.CreateInPlace(&dialog, 4242));
    QVERIFY(!combo.CreateInPlace(nullptr, kTree));
    QCOMPARE(combo.parentWidget(), nullptr);
    QVERIFY(qobject_cast<QComboBox*>(dialog.control(kTree)));
}

QTEST_MAIN(TestControlKitsInDialog)
#include "TestControlKitsInDialog.moc"
