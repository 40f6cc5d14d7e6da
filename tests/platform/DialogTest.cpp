#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

#include "ComboBoxItems.h"
#include "IconProvider.h"
#include "SampleDialog.h"
#include "SystemMenu.h"

using namespace SampleId;

namespace {
// Keys go where the user's would: to the focused widget, or to an open popup menu.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void showActive(QWidget& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

QPoint checkBoxIndicator(const QWidget* checkBox) { return QPoint(6, checkBox->height() / 2); }
}  // namespace

class DialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsSitAtTheirTemplatePositions();
    void kindsAndStylesAreBuilt();
    void textEnabledAndCheckStateById();
    void initDialogRunsOnceBeforeTheFirstShowAndFocusesTheFirstTabStop();
    void tabFollowsTemplateOrder();
    void clicksReachTheMessageMap();
    void editChangesNotifyAlsoWhenSetByTheProgram();
    void comboNotifiesOnlyTheUsersSelection();
    void enterAndEscapeRules_data();
    void enterAndEscapeRules();
    void closeBoxAndDoModal();
    void replaceControlTakesThePlace();
    void systemMenuCommands();
    void framelessDialogHasNoSystemMenu();
    void centredOverTheParentOrTheScreenUnlessMovedAtInit();
};

void DialogTest::initTestCase()
{
    SetIconProvider([](int iconId) {
        if (iconId != 128) return QIcon();
        QPixmap red(32, 32);
        red.fill(Qt::red);
        return QIcon(red);
    });
}

void DialogTest::controlsSitAtTheirTemplatePositions()
{
    SampleDialog dialog;
    const DialogTemplate sample = SampleTemplate();
    const DialogUnits& units = dialog.dialogUnits();
    QCOMPARE(dialog.size(), units.toPixels(sample.size));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sample"));
    for (const ControlTemplate& control : sample.controls) {
        if (control.id == -1) continue;
        const QRect expected = units.toPixels(control.rect);
        QWidget* widget = dialog.control(control.id);
        QVERIFY2(widget, qPrintable(QString::number(control.id)));
        QCOMPARE(dialog.templateRect(control.id), expected);
        QCOMPARE(widget->pos(), expected.topLeft());
        if (control.kind == ControlKind::ComboBox) {
            // The closed box keeps its own height; the template's is the list's.
            QCOMPARE(widget->width(), expected.width());
            QCOMPARE(widget->height(), widget->sizeHint().height());
            QVERIFY(widget->height() < expected.height());
        } else if (control.kind != ControlKind::Icon) {
            QCOMPARE(widget->size(), expected.size());
        }
    }
    QVERIFY(!dialog.control(-1));
    QVERIFY(!dialog.control(4242));
    QVERIFY(dialog.templateRect(4242).isEmpty());
}

void DialogTest::kindsAndStylesAreBuilt()
{
    SampleDialog dialog;
    showActive(dialog);
    auto* sunken = dialog.controlAs<QLabel>(kSunkenStatic);
    QVERIFY(sunken);
    QCOMPARE(sunken->frameShadow(), QFrame::Sunken);
    QVERIFY(sunken->alignment() & Qt::AlignHCenter);
    QVERIFY(!dialog.control(kHiddenStatic)->isVisible());
    QVERIFY(dialog.control(kSunkenStatic)->isVisible());
    QVERIFY(dialog.controlAs<QLineEdit>(kEdit));
    QVERIFY(dialog.controlAs<QComboBox>(kCombo));
    QVERIFY(dialog.controlAs<TestSwitch>(kSwitch));

    // The icon control shows the icon the application's provider gives for the caption's id.
    auto* icon = dialog.controlAs<QLabel>(kIcon);
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));

    // The group box, listed after the check box, lies beneath it and takes none of its clicks.
    QWidget* checkBox = dialog.control(kCheckBox);
    QCOMPARE(dialog.childAt(checkBox->geometry().topLeft() + checkBoxIndicator(checkBox)), checkBox);
    QVERIFY(dialog.controlAs<QGroupBox>(kGroupBox));
}

void DialogTest::textEnabledAndCheckStateById()
{
    SampleDialog dialog;
    QCOMPARE(dialog.controlText(kGo), QStringLiteral("Go"));
    QCOMPARE(dialog.controlText(kSunkenStatic), QStringLiteral("Sunken"));
    QCOMPARE(dialog.controlText(kGroupBox), QStringLiteral("Group"));
    dialog.setControlText(kSunkenStatic, QStringLiteral("4K7"));
    QCOMPARE(dialog.controlAs<QLabel>(kSunkenStatic)->text(), QStringLiteral("4K7"));
    dialog.setControlText(kGo, QStringLiteral("Stop"));
    QCOMPARE(dialog.controlText(kGo), QStringLiteral("Stop"));
    dialog.setControlText(kGroupBox, QStringLiteral("Results"));
    QCOMPARE(dialog.controlAs<QGroupBox>(kGroupBox)->title(), QStringLiteral("Results"));

    QVERIFY(!dialog.isControlEnabled(kDisabledButton));
    QVERIFY(dialog.isControlEnabled(kGo));
    dialog.enableControl(kGo, false);
    QVERIFY(!dialog.isControlEnabled(kGo));
    dialog.enableControl(kDisabledButton, true);
    QVERIFY(dialog.isControlEnabled(kDisabledButton));

    struct Case {
        int id;
        int set;
        int read;
    };
    // A check box and a custom control hold all three states; a push button has none.
    for (const Case c : {Case{kCheckBox, 1, 1}, Case{kCheckBox, 2, 2}, Case{kCheckBox, 0, 0}, Case{kSwitch, 1, 1},
                         Case{kSwitch, 2, 2}, Case{kSwitch, 0, 0}, Case{kGo, 1, 0}}) {
        dialog.setCheckState(c.id, c.set);
        QCOMPARE(dialog.checkState(c.id), c.read);
    }
    QCOMPARE(dialog.controlAs<QCheckBox>(kCheckBox)->checkState(), Qt::Unchecked);
    dialog.setCheckState(kCheckBox, 1);
    QCOMPARE(dialog.controlAs<QCheckBox>(kCheckBox)->checkState(), Qt::Checked);
    QVERIFY2(dialog.log.isEmpty(), qPrintable(dialog.log.join('|')));  // setting states sends no clicks

    // Unknown ids read as nothing and ignore writes.
    QCOMPARE(dialog.controlText(4242), QString());
    QVERIFY(!dialog.isControlEnabled(4242));
    QCOMPARE(dialog.checkState(4242), 0);
    dialog.setControlText(4242, QStringLiteral("x"));
    dialog.enableControl(4242, true);
    dialog.setCheckState(4242, 1);
}

void DialogTest::initDialogRunsOnceBeforeTheFirstShowAndFocusesTheFirstTabStop()
{
    SampleDialog dialog;
    QCOMPARE(dialog.initCount, 0);
    showActive(dialog);
    QCOMPARE(dialog.initCount, 1);
    QVERIFY(dialog.controlsExistedAtInit);
    QVERIFY(!dialog.visibleAtInit);
    QCOMPARE(QApplication::focusWidget(), dialog.control(kEdit));
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.initCount, 1);
}

void DialogTest::tabFollowsTemplateOrder()
{
    SampleDialog dialog;
    showActive(dialog);
    // Disabled, non-tab-stop, hidden and label controls are passed over; the order wraps.
    const int expected[] = {kGo, kCheckBox, kCombo, kSwitch, 2, kEdit};
    for (const int id : expected) {
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.control(id));
    }
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), dialog.control(2));
}

void DialogTest::clicksReachTheMessageMap()
{
    SampleDialog dialog;
    showActive(dialog);
    QTest::mouseClick(dialog.control(kGo), Qt::LeftButton);
    QWidget* checkBox = dialog.control(kCheckBox);
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, checkBoxIndicator(checkBox));
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, checkBoxIndicator(checkBox));
    QTest::mouseClick(dialog.control(kDisabledButton), Qt::LeftButton);
    QTest::mouseClick(dialog.control(kSwitch), Qt::LeftButton);
    dialog.control(kGo)->setFocus();
    pressKey(Qt::Key_Space);
    QCOMPARE(dialog.log, QStringList({"click 1001", "click 1002 state 1", "click 1002 state 0", "click 1007 state 1", "click 1001"}));

    // Notify dispatches by (id, code) only; an unmapped pair does nothing.
    dialog.log.clear();
    dialog.Notify(kGo, ControlNotification{NotificationCode::kClicked});
    dialog.Notify(kGo, ControlNotification{NotificationCode::kEditChanged});
    dialog.Notify(4242, ControlNotification{NotificationCode::kClicked});
    QCOMPARE(dialog.log, QStringList({"click 1001"}));
}

void DialogTest::editChangesNotifyAlsoWhenSetByTheProgram()
{
    SampleDialog dialog;
    showActive(dialog);
    QTest::keyClicks(dialog.control(kEdit), QStringLiteral("4k"));
    dialog.setControlText(kEdit, QStringLiteral("47"));
    QTest::keyClick(dialog.control(kEdit), Qt::Key_Backspace);
    QCOMPARE(dialog.log, QStringList({R"(changed 1000 "4")", R"(changed 1000 "4k")", R"(changed 1000 "47")", R"(changed 1000 "4")"}));
}

void DialogTest::comboNotifiesOnlyTheUsersSelection()
{
    SampleDialog dialog;
    showActive(dialog);
    auto* combo = dialog.controlAs<QComboBox>(kCombo);
    QCOMPARE(addComboItem(combo, QStringLiteral("24"), 24), 0);
    QCOMPARE(addComboItem(combo, QStringLiteral("12"), 12), 1);
    QCOMPARE(addComboItem(combo, QStringLiteral("6"), 6), 2);
    selectComboIndex(combo, -1);
    QCOMPARE(selectedComboItemData(combo), -1);
    selectComboIndex(combo, 0);
    QCOMPARE(selectedComboItemData(combo), 24);
    QCoreApplication::processEvents();
    QVERIFY(dialog.log.isEmpty());

    combo->setFocus();
    pressKey(Qt::Key_Down);
    QCOMPARE(selectedComboItemData(combo), 12);
    QCOMPARE(dialog.log, QStringList({"selection 1003"}));

    // A choice from the drop-down list with the mouse.
    dialog.log.clear();
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The list ignores a release that comes within a double-click time of its opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint lastItem = list->visualRect(combo->model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lastItem);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(selectedComboItemData(combo), 6);
    QCOMPARE(dialog.log, QStringList({"selection 1003"}));

    // The program's selection is silent, and the user then picking that same item changes nothing.
    dialog.log.clear();
    selectComboIndex(combo, 1);
    QCoreApplication::processEvents();
    emit combo->activated(1);
    pressKey(Qt::Key_Up);  // 12 -> 24
    QCOMPARE(dialog.log, QStringList({"selection 1003"}));
}

void DialogTest::enterAndEscapeRules_data()
{
    QTest::addColumn<bool>("defaultButton");
    QTest::addColumn<bool>("defaultButtonDisabled");
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<bool>("stillOpen");
    const int enter = Qt::Key_Return;
    QTest::newRow("no default, edit focused: OK") << false << false << kEdit << enter << QStringList{"OnOK"} << false;
    QTest::newRow("no default, keypad Enter: OK") << false << false << kEdit << int(Qt::Key_Enter) << QStringList{"OnOK"} << false;
    QTest::newRow("no default, button focused: that button") << false << false << kGo << enter << QStringList{"click 1001"} << true;
    QTest::newRow("no default, check box focused: OK, box untouched") << false << false << kCheckBox << enter << QStringList{"OnOK"} << false;
    QTest::newRow("no default, custom control focused: OK") << false << false << kSwitch << enter << QStringList{"OnOK"} << false;
    QTest::newRow("default, edit focused: default button") << true << false << kEdit << enter << QStringList{"click 1010"} << true;
    QTest::newRow("default, combo focused: default button") << true << false << kCombo << enter << QStringList{"click 1010"} << true;
    QTest::newRow("default, other button focused: that button") << true << false << kGo << enter << QStringList{"click 1001"} << true;
    QTest::newRow("default focused: default button") << true << false << kApply << enter << QStringList{"click 1010"} << true;
    QTest::newRow("disabled default: nothing") << true << true << kEdit << enter << QStringList{} << true;
    QTest::newRow("Escape in the edit: cancel") << true << false << kEdit << int(Qt::Key_Escape) << QStringList{"OnCancel"} << false;
    QTest::newRow("Escape on a button: cancel") << false << false << kGo << int(Qt::Key_Escape) << QStringList{"OnCancel"} << false;
}

void DialogTest::enterAndEscapeRules()
{
    QFETCH(bool, defaultButton);
    QFETCH(bool, defaultButtonDisabled);
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(QStringList, expectedLog);
    QFETCH(bool, stillOpen);
    SampleDialog dialog({defaultButton, defaultButtonDisabled});
    showActive(dialog);
    // Only the template's default button is a default; Qt must not promote another one.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        QCOMPARE(button->isDefault(), button == dialog.control(kApply));
    dialog.control(focusId)->setFocus();
    QCOMPARE(QApplication::focusWidget(), dialog.control(focusId));
    pressKey(Qt::Key(key));
    QCOMPARE(dialog.log, expectedLog);
    QCOMPARE(dialog.isVisible(), stillOpen);
    QCOMPARE(dialog.checkState(kCheckBox), 0);
}

void DialogTest::closeBoxAndDoModal()
{
    SampleDialog closed;
    showActive(closed);
    closed.close();
    QCOMPARE(closed.log, QStringList{"OnCancel"});
    QVERIFY(!closed.isVisible());
    QCOMPARE(closed.result(), DialogCommand::kCancel);

    SampleDialog modal;
    QTimer::singleShot(0, &modal, [&modal] { modal.EndDialog(7); });
    QCOMPARE(modal.DoModal(), 7);
    QCOMPARE(modal.initCount, 1);

    SampleDialog escaped;
    QTimer::singleShot(0, &escaped, [&escaped] {
        QVERIFY(QTest::qWaitForWindowActive(&escaped));
        pressKey(Qt::Key_Escape);
    });
    QCOMPARE(escaped.DoModal(), DialogCommand::kCancel);

    // The Cancel button (id 2) with no handler of its own ends the dialog as a cancel.
    SampleDialog quit;
    QTimer::singleShot(0, &quit, [&quit] { QTest::mouseClick(quit.control(2), Qt::LeftButton); });
    QCOMPARE(quit.DoModal(), DialogCommand::kCancel);
    QCOMPARE(quit.log, QStringList{"OnCancel"});
}

void DialogTest::replaceControlTakesThePlace()
{
    SampleDialog dialog;
    QPointer<QWidget> placeholder = dialog.control(kCombo);
    const QRect placeholderGeometry = placeholder->geometry();
    auto* replacement = new TestSwitch;
    QVERIFY(dialog.replaceControl(kCombo, replacement));
    QVERIFY(placeholder.isNull());
    QCOMPARE(dialog.control(kCombo), replacement);
    QCOMPARE(replacement->parentWidget(), &dialog);
    QCOMPARE(replacement->geometry(), placeholderGeometry);
    QCOMPARE(dialog.templateRect(kCombo), dialog.dialogUnits().toPixels(QRect(50, 24, 40, 50)));

    // A disabled control's replacement starts disabled.
    auto* disabledReplacement = new TestSwitch;
    QVERIFY(dialog.replaceControl(kDisabledButton, disabledReplacement));
    QVERIFY(!disabledReplacement->isEnabled());

    auto stray = std::make_unique<TestSwitch>();
    QVERIFY(!dialog.replaceControl(4242, stray.get()));
    QVERIFY(!stray->parentWidget());

    showActive(dialog);
    QVERIFY(replacement->isVisible());
    dialog.control(kCheckBox)->setFocus();
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), replacement);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.control(kSwitch));

    // The replacement's notifications arrive under the id it took over.
    QTest::mouseClick(replacement, Qt::LeftButton);
    QCOMPARE(dialog.log, QStringList{"click 1003"});
}

void DialogTest::systemMenuCommands()
{
    SampleDialog dialog;
    showActive(dialog);
    SystemMenu* systemMenu = dialog.systemMenu();
    QVERIFY(systemMenu);
    QMenu* menu = systemMenu->menu();
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->data().toUInt(), SystemCommand::kClose);
    systemMenu->appendSeparator();
    systemMenu->appendCommand(0x0010, QStringLiteral("&About Sample..."));
    QCOMPARE(menu->actions().size(), 3);
    QVERIFY(menu->actions().at(1)->isSeparator());
    QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("&About Sample..."));

    // Alt+Space opens it; the keyboard chooses the last entry.
    pressKey(Qt::Key_Space, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(dialog.log, QStringList{"syscommand 0x10"});
    QVERIFY(dialog.isVisible());

    // A right click on the dialog's free area opens it too; "Close" closes the dialog as Cancel.
    QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, QPoint(dialog.width() - 4, dialog.height() / 2));
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
    QCOMPARE(dialog.log, QStringList({"syscommand 0x10", "syscommand 0xf060", "OnCancel"}));
    QVERIFY(!dialog.isVisible());
}

void DialogTest::framelessDialogHasNoSystemMenu()
{
    SampleDialog dialog({false, false, DialogStyle::kFrameless});
    QVERIFY(!dialog.systemMenu());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

namespace {
// Moves itself below a given point during initialisation, as the keypad does.
class SelfPlacingDialog : public SampleDialog {
public:
    SelfPlacingDialog(QPoint place, QWidget* parent) : SampleDialog({}, parent), place_(place) {}

protected:
    bool OnInitDialog() override
    {
        move(place_);
        return true;
    }

private:
    QPoint place_;
};

bool nearlySame(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 4; }
}  // namespace

void DialogTest::centredOverTheParentOrTheScreenUnlessMovedAtInit()
{
    QWidget owner;
    owner.setGeometry(40, 60, 700, 500);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    SampleDialog overOwner({false, false, DialogStyle::kCaption | DialogStyle::kCentred}, &owner);
    overOwner.show();
    QVERIFY(nearlySame(overOwner.geometry().center(), owner.geometry().center()));

    SampleDialog alone({false, false, DialogStyle::kCaption | DialogStyle::kCentred});
    alone.show();
    QVERIFY(nearlySame(alone.frameGeometry().center(), alone.screen()->availableGeometry().center()));

    SelfPlacingDialog placed(QPoint(30, 400), &owner);
    placed.show();
    QCOMPARE(placed.pos(), QPoint(30, 400));
}

QTEST_MAIN(DialogTest)
#include "DialogTest.moc"
