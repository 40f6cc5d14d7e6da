/*
 * Builds a small dialog for tests to drive and records what it does as text. SampleTemplate
 * describes the controls and binds most of them to SampleUi members; the base class is constructed
 * from that description, and ConnectReactions then hooks the resulting widgets to the log. The
 * overridden handlers add their own line before passing the call on, so the log shows the order in
 * which reactions arrived.
 */
#include "tests/platform/SampleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/ComboUserSelection.h"

namespace zorvik {

TestSwitch::TestSwitch(QWidget* parent)
    : QWidget(parent)
{
    // A plain QWidget takes no focus by default; this lets the switch get it by Tab and by click.
    setFocusPolicy(Qt::StrongFocus);
}

// The state flips before the signal goes out, so a connected slot reads the new value. setChecked,
// by contrast, emits nothing. Every mouse button counts, and since the event is not ignored it
// does not travel on to the parent.
void TestSwitch::mousePressEvent(QMouseEvent*)
{
    checked_ = !checked_;
    emit clicked();
}

DialogTemplate<SampleUi> SampleTemplate(const SampleOptions& options)
{
    using enum ControlStyle;
    using namespace SampleId;
    using Ui = SampleUi;
    // Entries with id -1 have no binding, so no SampleUi member leads to them. The group box spans
    // (2, 18) to (96, 58) and so encloses the check box at (6, 26) to (46, 36).
    DialogTemplate<SampleUi> sample{
        {77, QStringLiteral("Sample"), QSize(200, 120), 8, options.dialogStyle},
        {
            {{-1, ControlKind::Static, QStringLiteral("Value:"), QRect(4, 6, 30, 8)}},
            {{kEdit, ControlKind::Edit, QString(), QRect(36, 4, 60, 14), kAutoHScroll}, Bind<&Ui::edit>()},
            {{kGo, ControlKind::PushButton, QStringLiteral("Go"), QRect(100, 4, 40, 14)}, Bind<&Ui::go>()},
            {{kCheckBox, ControlKind::CheckBox, QStringLiteral("Same"), QRect(6, 26, 40, 10)}, Bind<&Ui::checkBox>()},
            {{kCombo, ControlKind::ComboBox, QString(), QRect(50, 24, 40, 50)}, Bind<&Ui::combo>()},
            {{kDisabledButton, ControlKind::PushButton, QStringLiteral("Off"), QRect(100, 22, 40, 14), kDisabled},
             Bind<&Ui::disabledButton>()},
            {{kNoTabStopButton, ControlKind::PushButton, QStringLiteral("Skip"), QRect(100, 40, 40, 14), kNoTabStop},
             Bind<&Ui::noTabStopButton>()},
            // Listed after the controls it frames: it must still lie beneath them.
            {{kGroupBox, ControlKind::GroupBox, QStringLiteral("Group"), QRect(2, 18, 94, 40)}, Bind<&Ui::groupBox>()},
            {{kSunkenStatic, ControlKind::Static, QStringLiteral("Sunken"), QRect(4, 62, 60, 10), kSunken | kCentred},
             Bind<&Ui::sunkenStatic>()},
            {{kSwitch, ControlKind::Custom, QString(), QRect(70, 62, 20, 20)}, Bind<&Ui::testSwitch>()},
            {{kDisabledSwitch, ControlKind::Custom, QString(), QRect(120, 62, 20, 20), kDisabled},
             Bind<&Ui::disabledSwitch>()},
            {{kHiddenStatic, ControlKind::Static, QStringLiteral("Hidden"), QRect(4, 76, 40, 8), kHidden},
             Bind<&Ui::hiddenStatic>()},
            {{kIcon, ControlKind::Icon, QStringLiteral("128"), QRect(150, 40, 20, 20)}, Bind<&Ui::icon>()},
            {{-1, ControlKind::EtchedLine, QString(), QRect(4, 88, 190, 2)}},
            {{2, ControlKind::PushButton, QStringLiteral("Cancel"), QRect(150, 100, 46, 14)}, Bind<&Ui::cancel>()},
        }};
    // Without this option nothing is bound to apply, which is why ConnectReactions tests that
    // pointer. defaultButtonDisabled has no effect unless defaultButton is set too. The button
    // ends at x = 146, just left of Cancel at 150.
    if (options.defaultButton) {
        sample.controls.push_back({{kApply, ControlKind::DefaultPushButton, QStringLiteral("Apply"),
                                    QRect(100, 100, 46, 14), options.defaultButtonDisabled ? kDisabled : kNone},
                                   Bind<&Ui::apply>()});
    }
    return sample;
}

// The template is built twice from the same options because the base class is constructed before
// template_ exists. The kept copy lets control() look up ids against the same bindings. Connecting
// comes last, as it needs the widgets in ui_.
SampleDialog::SampleDialog(const SampleOptions& options, QWidget* parent)
    : TemplateDialog(SampleTemplate(options), parent)
    , template_(SampleTemplate(options))
{
    ConnectReactions();
}

void SampleDialog::ConnectReactions()
{
    using namespace SampleId;
    // Makes a slot that logs a fixed word and an id, such as "click 1001". Both are captured by
    // value because the slot runs long after this function has returned.
    const auto logAs = [this](int id, const QString& what) {
        return [this, id, what] { log << QStringLiteral("%1 %2").arg(what).arg(id); };
    };
    // textChanged also fires when code sets the text, so setText("5") on an empty field logs:
    // changed 1000 "5".
    connect(ui_.edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { log << QStringLiteral("changed %1 \"%2\"").arg(kEdit).arg(text); });
    connect(ui_.go, &QPushButton::clicked, this, logAs(kGo, QStringLiteral("click")));
    connect(ui_.disabledButton, &QPushButton::clicked, this, logAs(kDisabledButton, QStringLiteral("click")));
    if (ui_.apply) connect(ui_.apply, &QPushButton::clicked, this, logAs(kApply, QStringLiteral("click")));
    // The handler reads the state: the box must have toggled before it runs.
    connect(ui_.checkBox, &QCheckBox::clicked, this,
            [this] { log << QStringLiteral("click %1 state %2").arg(kCheckBox).arg(int(ui_.checkBox->isChecked())); });
    // Logs 1 after the first press and 0 after the second, given the switch starts unchecked.
    connect(ui_.testSwitch, &TestSwitch::clicked, this,
            [this] { log << QStringLiteral("click %1 state %2").arg(kSwitch).arg(int(ui_.testSwitch->isChecked())); });
    ConnectUserSelection(ui_.combo, this, logAs(kCombo, QStringLiteral("selection")));
}

// Records the conditions at the moment of the call for tests to read later. visibleAtInit starts
// as true and controlsExistedAtInit as false, so a call that never came cannot pass for a good
// one. Two widgets, one standard and one custom, stand for the whole set.
bool SampleDialog::OnInitDialog()
{
    ++initCount;
    controlsExistedAtInit = ui_.edit && ui_.testSwitch;
    visibleAtInit = isVisible();
    return true;
}

void SampleDialog::OnOK()
{
    // Logged first, so the line precedes anything the base handler causes.
    log << QStringLiteral("OnOK");
    TemplateDialog::OnOK();
}

void SampleDialog::OnCancel()
{
    log << QStringLiteral("OnCancel");
    TemplateDialog::OnCancel();
}

void SampleDialog::OnSysCommand(unsigned commandId)
{
    // The id is written in lower-case hexadecimal without padding: 61536 becomes "syscommand
    // 0xf060".
    log << QStringLiteral("syscommand 0x%1").arg(commandId, 0, 16);
    TemplateDialog::OnSysCommand(commandId);
}

}  // namespace zorvik
