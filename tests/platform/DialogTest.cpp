/*
 * Builds sample dialogs from a template, drives them with simulated keys and mouse clicks, and
 * compares geometry, focus, result and log with what the template asks for. Reactions arrive as
 * lines of text in the dialog's log, in order, so comparing the whole list also shows that nothing
 * extra was reported. Tests that depend on focus show the dialog through ShowActive first, because
 * PressKey names no widget and relies on the active window. The dialogs are locals of the test
 * functions, so no state passes from one test to the next. The class is registered by name at the
 * end, for the shared main to run.
 */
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
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <memory>

#include "platform/SystemMenu.h"
#include "tests/platform/SampleDialog.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

using namespace SampleId;

namespace {
// Keys go where the user's would: to the focused widget, or to an open popup menu.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The null widget makes QTest look up the target at the moment of the call, so a window must
    // already be active. Naming a widget here would deliver the key even without focus and hide
    // focus errors.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void ShowActive(QWidget& dialog)
{
    dialog.show();
    // QVERIFY returns from this helper only: a dialog that does not become active is recorded as a
    // failure, while the calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

QPoint CheckBoxIndicator(const QWidget* checkBox)
{
    // The result is in the check box's own coordinates: for a height of 20 it is (6, 10). A check
    // box reacts only where its style says, and its template rectangle may be wider than box and
    // caption, so a click at the centre could miss.
    return QPoint(6, checkBox->height() / 2);
}
}  // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself but supplies the rows for the slot of the same name.
class DialogTest : public QObject {
    Q_OBJECT
private slots:
    void controlsSitAtTheirTemplatePositions();
    void kindsAndStylesAreBuilt();
    void captionsFromTheTemplateAndSilentProgramStates();
    void initDialogRunsOnceBeforeTheFirstShowAndFocusesTheFirstTabStop();
    void tabFollowsTemplateOrder();
    void clicksReachTheWiring();
    void editChangesNotifyAlsoWhenSetByTheProgram();
    void enterAndEscapeRules_data();
    void enterAndEscapeRules();
    void closeBoxAndExec();
    void customControlsTakeTheirTemplatePlace();
    void systemMenuCommands();
    void framelessDialogHasNoSystemMenu();
    void centredOverTheParentOrTheScreenUnlessMovedAtInit();
};

void DialogTest::controlsSitAtTheirTemplatePositions()
{
    SampleDialog dialog;
    const DialogTemplate<SampleUi> sample = SampleTemplate();
    // The template measures in dialog units; only the dialog's own converter gives pixels that
    // match the controls it built.
    const DialogUnits& units = dialog.Units();
    QCOMPARE(dialog.size(), units.ToPixels(sample.size));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sample"));
    for (const ControlRow<SampleUi>& control : sample.controls) {
        // Rows with id -1 cannot be fetched by id, as the check after the loop confirms, so there
        // is no widget to compare.
        if (control.id == -1) continue;
        const QRect expected = units.ToPixels(control.rect);
        QWidget* widget = dialog.control(control.id);
        QVERIFY2(widget, qPrintable(QString::number(control.id)));
        QCOMPARE(dialog.TemplateRect(widget), expected);
        QCOMPARE(widget->pos(), expected.topLeft());
        if (control.kind == ControlKind::ComboBox) {
            // The closed box keeps its own height; the template's is the list's.
            QCOMPARE(widget->width(), expected.width());
            QCOMPARE(widget->height(), widget->sizeHint().height());
            QVERIFY(widget->height() < expected.height());
        } else if (control.kind != ControlKind::Icon) {
            // An icon takes its size from the style and not from the template, so only its
            // position is checked in this loop; kindsAndStylesAreBuilt checks the size.
            QCOMPARE(widget->size(), expected.size());
        }
    }
    QVERIFY(!dialog.control(-1));
    QVERIFY(!dialog.control(4242));
    // A widget the dialog did not build has no template place, and the answer is an empty
    // rectangle.
    QWidget stray;
    QVERIFY(dialog.TemplateRect(&stray).isEmpty());
}

void DialogTest::kindsAndStylesAreBuilt()
{
    SampleDialog dialog;
    ShowActive(dialog);
    auto* sunken = qobject_cast<QLabel*>(dialog.control(kSunkenStatic));
    QVERIFY(sunken);
    QCOMPARE(sunken->frameShadow(), QFrame::Sunken);
    QVERIFY(sunken->alignment() & Qt::AlignHCenter);
    // isVisible() is false for any child of an unshown window, so this says something only after
    // ShowActive. The visible static on the next line shows that the hidden one is hidden by
    // itself.
    QVERIFY(!dialog.control(kHiddenStatic)->isVisible());
    QVERIFY(dialog.control(kSunkenStatic)->isVisible());
    QVERIFY(qobject_cast<QLineEdit*>(dialog.control(kEdit)));
    QVERIFY(qobject_cast<QComboBox*>(dialog.control(kCombo)));
    QVERIFY(qobject_cast<TestSwitch*>(dialog.control(kSwitch)));

    // The icon control is a place of the style's icon size for the picture its dialog gives it.
    auto* icon = qobject_cast<QLabel*>(dialog.control(kIcon));
    QVERIFY(icon);
    const int iconSize = dialog.style()->pixelMetric(QStyle::PM_LargeIconSize);
    QCOMPARE(icon->size(), QSize(iconSize, iconSize));

    // The group box, listed after the check box, lies beneath it and takes none of its clicks.
    QWidget* checkBox = dialog.control(kCheckBox);
    // childAt takes dialog coordinates, so the check box's corner is added to the point inside it.
    // It returns the topmost child there; Qt puts later siblings on top by default, so a group box
    // left in that order would be returned instead.
    QCOMPARE(dialog.childAt(checkBox->geometry().topLeft() + CheckBoxIndicator(checkBox)), checkBox);
    QVERIFY(qobject_cast<QGroupBox*>(dialog.control(kGroupBox)));
}

void DialogTest::captionsFromTheTemplateAndSilentProgramStates()
{
    SampleDialog dialog;
    QCOMPARE(dialog.Controls().go->text(), QStringLiteral("Go"));
    QCOMPARE(dialog.Controls().sunkenStatic->text(), QStringLiteral("Sunken"));
    QCOMPARE(dialog.Controls().groupBox->title(), QStringLiteral("Group"));
    QCOMPARE(dialog.Controls().checkBox->text(), QStringLiteral("Same"));
    QVERIFY(!dialog.Controls().disabledButton->isEnabled());
    QVERIFY(dialog.Controls().go->isEnabled());

    // States the program sets send no clicks: only the user clicks.
    for (Qt::CheckState state : {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}) {
        dialog.Controls().checkBox->setCheckState(state);
        QCOMPARE(dialog.Controls().checkBox->checkState(), state);
    }
    // TestSwitch::setChecked only stores the flag and emits no signal.
    dialog.Controls().testSwitch->setChecked(true);
    QVERIFY(dialog.Controls().testSwitch->isChecked());
    // The loop ended with Unchecked, so this is a real change of state and not a call that Qt
    // ignores.
    dialog.Controls().checkBox->setChecked(true);
    QVERIFY2(dialog.log.isEmpty(), qPrintable(dialog.log.join('|')));

    // Ids the template does not bind find nothing.
    QVERIFY(!dialog.control(4242));
    QVERIFY(!dialog.control(-1));
    // The default options ask for no default button, so no row binds kApply here.
    QVERIFY(!dialog.control(kApply));
}

void DialogTest::initDialogRunsOnceBeforeTheFirstShowAndFocusesTheFirstTabStop()
{
    SampleDialog dialog;
    QCOMPARE(dialog.initCount, 0);
    ShowActive(dialog);
    QCOMPARE(dialog.initCount, 1);
    QVERIFY(dialog.controlsExistedAtInit);
    // The two flags start with the opposite values, false for the controls and true for
    // visibility, so these checks also fail when OnInitDialog never recorded anything.
    QVERIFY(!dialog.visibleAtInit);
    QCOMPARE(QApplication::focusWidget(), dialog.control(kEdit));
    // Hiding and showing again must not run the initialisation a second time.
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.initCount, 1);
}

void DialogTest::tabFollowsTemplateOrder()
{
    SampleDialog dialog;
    ShowActive(dialog);
    // Disabled, non-tab-stop, hidden and label controls are passed over; the order wraps.
    const int expected[] = {kGo, kCheckBox, kCombo, kSwitch, 2, kEdit};
    // Focus starts on kEdit, so the first Tab must reach kGo and the sixth wraps round to kEdit.
    // The 2 in the list is the Cancel button.
    for (const int id : expected) {
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.control(id));
    }
    // Focus is back on the first stop, so one step backwards must wrap to the last one.
    PressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), dialog.control(2));
}

void DialogTest::clicksReachTheWiring()
{
    SampleDialog dialog;
    ShowActive(dialog);
    QTest::mouseClick(dialog.control(kGo), Qt::LeftButton);
    QWidget* checkBox = dialog.control(kCheckBox);
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, CheckBoxIndicator(checkBox));
    QTest::mouseClick(checkBox, Qt::LeftButton, {}, CheckBoxIndicator(checkBox));
    // A disabled button takes no click, so the expected log has no line for 1004.
    QTest::mouseClick(dialog.control(kDisabledButton), Qt::LeftButton);
    QTest::mouseClick(dialog.control(kSwitch), Qt::LeftButton);
    // Space presses the focused button, which gives the second "click 1001" at the end of the log.
    dialog.control(kGo)->setFocus();
    PressKey(Qt::Key_Space);
    QCOMPARE(
        dialog.log,
        QStringList({"click 1001", "click 1002 state 1", "click 1002 state 0", "click 1007 state 1", "click 1001"}));
}

void DialogTest::editChangesNotifyAlsoWhenSetByTheProgram()
{
    SampleDialog dialog;
    ShowActive(dialog);
    QTest::keyClicks(dialog.control(kEdit), QStringLiteral("4k"));
    // setText replaces "4k" in one change and leaves the cursor at the end, so it logs "47" once
    // and the following Backspace removes the 7, leaving "4".
    dialog.Controls().edit->setText(QStringLiteral("47"));
    QTest::keyClick(dialog.control(kEdit), Qt::Key_Backspace);
    QCOMPARE(
        dialog.log,
        QStringList({R"(changed 1000 "4")", R"(changed 1000 "4k")", R"(changed 1000 "47")", R"(changed 1000 "4")"}));
}

void DialogTest::enterAndEscapeRules_data()
{
    // defaultButton puts the kApply button into the template, and stillOpen tells whether the
    // dialog survives the key. QFETCH finds the columns by name, but the rows below fill them in
    // this order.
    QTest::addColumn<bool>("defaultButton");
    QTest::addColumn<bool>("defaultButtonDisabled");
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<bool>("stillOpen");
    // QTest checks the type of every streamed value against its column, so the keys are passed as
    // int and not as Qt::Key.
    const int enter = Qt::Key_Return;
    QTest::newRow("no default, edit focused: OK") << false << false << kEdit << enter << QStringList{"OnOK"} << false;
    QTest::newRow("no default, keypad Enter: OK")
        << false << false << kEdit << int(Qt::Key_Enter) << QStringList{"OnOK"} << false;
    QTest::newRow("no default, button focused: that button")
        << false << false << kGo << enter << QStringList{"click 1001"} << true;
    QTest::newRow("no default, check box focused: OK, box untouched")
        << false << false << kCheckBox << enter << QStringList{"OnOK"} << false;
    QTest::newRow("no default, custom control focused: OK")
        << false << false << kSwitch << enter << QStringList{"OnOK"} << false;
    QTest::newRow("default, edit focused: default button")
        << true << false << kEdit << enter << QStringList{"click 1010"} << true;
    QTest::newRow("default, combo focused: default button")
        << true << false << kCombo << enter << QStringList{"click 1010"} << true;
    QTest::newRow("default, other button focused: that button")
        << true << false << kGo << enter << QStringList{"click 1001"} << true;
    QTest::newRow("default focused: default button")
        << true << false << kApply << enter << QStringList{"click 1010"} << true;
    // A disabled default button still claims Enter: unlike the rows without a default, this one
    // does not fall back to OnOK.
    QTest::newRow("disabled default: nothing") << true << true << kEdit << enter << QStringList{} << true;
    QTest::newRow("Escape in the edit: cancel")
        << true << false << kEdit << int(Qt::Key_Escape) << QStringList{"OnCancel"} << false;
    QTest::newRow("Escape on a button: cancel")
        << false << false << kGo << int(Qt::Key_Escape) << QStringList{"OnCancel"} << false;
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
    // Qt may choose a default among a dialog's auto-default buttons when it is shown, so the
    // buttons are examined only afterwards. Without a default in the template control(kApply) is
    // null, and the loop then requires isDefault() to be false for every button.
    ShowActive(dialog);
    // Only the template's default button is a default; Qt must not promote another one.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        QCOMPARE(button->isDefault(), button == dialog.control(kApply));
    // The dialog opens with the edit focused, so the row's control needs the focus explicitly; the
    // check after it ensures that the key goes where the row says.
    dialog.control(focusId)->setFocus();
    QCOMPARE(QApplication::focusWidget(), dialog.control(focusId));
    PressKey(Qt::Key(key));
    QCOMPARE(dialog.log, expectedLog);
    QCOMPARE(dialog.isVisible(), stillOpen);
    // Holds for every row, but matters most when the check box has the focus: Enter must not
    // toggle it.
    QVERIFY(!dialog.Controls().checkBox->isChecked());
}

void DialogTest::closeBoxAndExec()
{
    SampleDialog closed;
    ShowActive(closed);
    closed.close();
    QCOMPARE(closed.log, QStringList{"OnCancel"});
    QVERIFY(!closed.isVisible());
    QCOMPARE(closed.result(), DialogCommand::kCancel);

    SampleDialog modal;
    // The timer can fire only once exec() runs its event loop, so done() ends a dialog that is
    // already open. The 7 must come back unchanged as the result of exec().
    QTimer::singleShot(0, &modal, [&modal] { modal.done(7); });
    QCOMPARE(modal.exec(), 7);
    QCOMPARE(modal.initCount, 1);

    SampleDialog escaped;
    QTimer::singleShot(0, &escaped, [&escaped] {
        // The dialog is shown by exec() itself, so the wait for activation has to happen in here,
        // before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&escaped));
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(escaped.exec(), DialogCommand::kCancel);

    // The Cancel button (id 2) with no handler of its own ends the dialog as a cancel.
    SampleDialog quit;
    QTimer::singleShot(0, &quit, [&quit] { QTest::mouseClick(quit.control(2), Qt::LeftButton); });
    QCOMPARE(quit.exec(), DialogCommand::kCancel);
    QCOMPARE(quit.log, QStringList{"OnCancel"});
}

void DialogTest::customControlsTakeTheirTemplatePlace()
{
    SampleDialog dialog;
    TestSwitch* testSwitch = dialog.Controls().testSwitch;
    QCOMPARE(testSwitch->parentWidget(), &dialog);
    // The rectangle repeats the switch's template row in dialog units; a change to that row must
    // be made here too.
    QCOMPARE(testSwitch->geometry(), dialog.Units().ToPixels(QRect(70, 62, 20, 20)));
    QCOMPARE(dialog.TemplateRect(testSwitch), testSwitch->geometry());

    // A disabled custom control starts disabled and is passed over by Tab.
    QVERIFY(!dialog.Controls().disabledSwitch->isEnabled());

    ShowActive(dialog);
    QVERIFY(testSwitch->isVisible());
    dialog.Controls().combo->setFocus();
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), testSwitch);
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.Controls().cancel);

    // The custom control's own signal reaches the dialog's wiring.
    QTest::mouseClick(testSwitch, Qt::LeftButton);
    // A single line is expected, since moving the focus and pressing Tab log nothing. State 1
    // shows that the click had toggled the switch before the dialog read it.
    QCOMPARE(dialog.log, QStringList{"click 1007 state 1"});
}

void DialogTest::systemMenuCommands()
{
    SampleDialog dialog;
    ShowActive(dialog);
    SystemMenu* systemMenu = dialog.WindowMenu();
    QVERIFY(systemMenu);
    QMenu* menu = systemMenu->Menu();
    QCOMPARE(menu->actions().size(), 1);
    // The action's data carries the command id, which tells the entries apart without relying on
    // their captions.
    QCOMPARE(menu->actions().at(0)->data().toUInt(), SystemCommand::kClose);
    systemMenu->Menu()->addSeparator();
    systemMenu->AppendCommand(0x0010, QStringLiteral("&About Sample..."));
    // Close, the separator and the new command make three; Close keeps index 0, which the click
    // further down relies on.
    QCOMPARE(menu->actions().size(), 3);
    QVERIFY(menu->actions().at(1)->isSeparator());
    QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("&About Sample..."));

    // Alt+Space opens it; the keyboard chooses the last entry.
    PressKey(Qt::Key_Space, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    // With no entry selected yet, Up starts from the bottom of the menu and so selects the
    // appended command.
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(dialog.log, QStringList{"syscommand 0x10"});
    QVERIFY(dialog.isVisible());

    // A right click on the dialog's free area opens it too; "Close" closes the dialog as Cancel.
    QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, QPoint(dialog.width() - 4, dialog.height() / 2));
    QTRY_VERIFY(menu->isVisible());
    // actionGeometry is in the menu's coordinates, so the click is sent to the menu and not to the
    // dialog.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(0)).center());
    // The log still holds the line of the first command. Close is reported to OnSysCommand first
    // and then ends the dialog through OnCancel.
    QCOMPARE(dialog.log, QStringList({"syscommand 0x10", "syscommand 0xf060", "OnCancel"}));
    QVERIFY(!dialog.isVisible());
}

void DialogTest::framelessDialogHasNoSystemMenu()
{
    // The third option replaces the default kCaption style instead of adding to it.
    SampleDialog dialog({false, false, DialogStyle::kFrameless});
    QVERIFY(!dialog.WindowMenu());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

namespace {
// Moves itself below a given point during initialisation, as the keypad does.
class SelfPlacingDialog : public SampleDialog {
public:
    SelfPlacingDialog(QPoint place, QWidget* parent)
        : SampleDialog({}, parent)
        , place_(place)
    {
    }

protected:
    bool OnInitDialog() override
    {
        // This override does not call SampleDialog's version, so the values recorded at
        // initialisation are not to be relied on for this class.
        move(place_);
        return true;
    }

private:
    QPoint place_;
};

bool NearlySame(QPoint a, QPoint b)
{
    // Horizontal and vertical offsets are added: (3, 1) gives 4 and passes, (3, 2) gives 5 and
    // fails. The slack absorbs the rounding of centres to whole pixels.
    return (a - b).manhattanLength() <= 4;
}
}  // namespace

void DialogTest::centredOverTheParentOrTheScreenUnlessMovedAtInit()
{
    QWidget owner;
    owner.setGeometry(40, 60, 700, 500);
    owner.show();
    // The owner must be on the screen with its geometry settled before a dialog is centred over
    // it. If the window system grants the rectangle above, its centre is (389, 309).
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    SampleDialog overOwner({false, false, DialogStyle::kCaption | DialogStyle::kCentred}, &owner);
    overOwner.show();
    QVERIFY(NearlySame(overOwner.geometry().center(), owner.geometry().center()));

    SampleDialog alone({false, false, DialogStyle::kCaption | DialogStyle::kCentred});
    alone.show();
    // Without a parent the whole window, frame included, is centred in the part of the screen left
    // free by task bars and the like.
    QVERIFY(NearlySame(alone.frameGeometry().center(), alone.screen()->availableGeometry().center()));

    SelfPlacingDialog placed(QPoint(30, 400), &owner);
    placed.show();
    // move() and pos() both refer to the corner of the window's frame, so the comparison can be
    // exact.
    QCOMPARE(placed.pos(), QPoint(30, 400));
}

// Registers the class during static initialisation, before main looks up its first argument. The
// moc file is included after it because a Q_OBJECT class defined in a source file needs its
// generated code in the same file.
ZORVIK_TEST_CLASS(DialogTest)
#include "DialogTest.moc"
