#include "SampleDialog.h"

#include <QMouseEvent>

#include "ControlClassRegistry.h"

TestSwitch::TestSwitch(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void TestSwitch::mousePressEvent(QMouseEvent*)
{
    state_ = state_ ? 0 : 1;
    notifyParent(NotificationCode::kClicked);
}

DialogTemplate SampleTemplate(const SampleOptions& options)
{
    using namespace ControlStyle;
    using namespace SampleId;
    RegisterControlClass(QStringLiteral("TestSwitch"), [](const ControlTemplate&, QWidget* parent) { return new TestSwitch(parent); });
    DialogTemplate sample{77, QStringLiteral("Sample"), QSize(200, 120), 8, options.dialogStyle, {
        {-1, ControlKind::Static, QStringLiteral("Value:"), QRect(4, 6, 30, 8)},
        {kEdit, ControlKind::Edit, QString(), QRect(36, 4, 60, 14), kAutoHScroll},
        {kGo, ControlKind::PushButton, QStringLiteral("Go"), QRect(100, 4, 40, 14)},
        {kCheckBox, ControlKind::CheckBox, QStringLiteral("Same"), QRect(6, 26, 40, 10)},
        {kCombo, ControlKind::ComboBox, QString(), QRect(50, 24, 40, 50)},
        {kDisabledButton, ControlKind::PushButton, QStringLiteral("Off"), QRect(100, 22, 40, 14), kDisabled},
        {kNoTabStopButton, ControlKind::PushButton, QStringLiteral("Skip"), QRect(100, 40, 40, 14), kNoTabStop},
        // Listed after the controls it frames: it must still lie beneath them.
        {kGroupBox, ControlKind::GroupBox, QStringLiteral("Group"), QRect(2, 18, 94, 40)},
        {kSunkenStatic, ControlKind::Static, QStringLiteral("Sunken"), QRect(4, 62, 60, 10), kSunken | kCentred},
        {kSwitch, ControlKind::Custom, QString(), QRect(70, 62, 20, 20), kNone, QStringLiteral("TestSwitch")},
        {kHiddenStatic, ControlKind::Static, QStringLiteral("Hidden"), QRect(4, 76, 40, 8), kHidden},
        {kIcon, ControlKind::Icon, QStringLiteral("128"), QRect(150, 40, 20, 20)},
        {-1, ControlKind::EtchedLine, QString(), QRect(4, 88, 190, 2)},
        {2, ControlKind::PushButton, QStringLiteral("Cancel"), QRect(150, 100, 46, 14)},
    }};
    if (options.defaultButton) {
        sample.controls.push_back({kApply, ControlKind::DefaultPushButton, QStringLiteral("Apply"), QRect(100, 100, 46, 14),
                                   options.defaultButtonDisabled ? kDisabled : kNone});
    }
    return sample;
}

SampleDialog::SampleDialog(const SampleOptions& options, QWidget* parent) : Dialog(SampleTemplate(options), parent)
{
    using namespace SampleId;
    const auto logAs = [this](int id, const QString& what) {
        return [this, id, what](const ControlNotification&) { log << QStringLiteral("%1 %2").arg(what).arg(id); };
    };
    On(kEdit, NotificationCode::kEditChanged, [this](const ControlNotification&) {
        log << QStringLiteral("changed %1 \"%2\"").arg(kEdit).arg(controlText(kEdit));
    });
    On(kGo, NotificationCode::kClicked, logAs(kGo, QStringLiteral("click")));
    On(kDisabledButton, NotificationCode::kClicked, logAs(kDisabledButton, QStringLiteral("click")));
    On(kApply, NotificationCode::kClicked, logAs(kApply, QStringLiteral("click")));
    // The handler reads the state: the box must have toggled before it runs.
    On(kCheckBox, NotificationCode::kClicked, [this](const ControlNotification&) {
        log << QStringLiteral("click %1 state %2").arg(kCheckBox).arg(checkState(kCheckBox));
    });
    On(kSwitch, NotificationCode::kClicked, [this](const ControlNotification&) {
        log << QStringLiteral("click %1 state %2").arg(kSwitch).arg(checkState(kSwitch));
    });
    On(kCombo, NotificationCode::kComboSelectionChanged, logAs(kCombo, QStringLiteral("selection")));
    On(kCombo, NotificationCode::kClicked, logAs(kCombo, QStringLiteral("click")));
}

bool SampleDialog::OnInitDialog()
{
    ++initCount;
    controlsExistedAtInit = control(SampleId::kEdit) && control(SampleId::kSwitch);
    visibleAtInit = isVisible();
    return true;
}

void SampleDialog::OnOK()
{
    log << QStringLiteral("OnOK");
    Dialog::OnOK();
}

void SampleDialog::OnCancel()
{
    log << QStringLiteral("OnCancel");
    Dialog::OnCancel();
}

void SampleDialog::OnSysCommand(unsigned commandId)
{
    log << QStringLiteral("syscommand 0x%1").arg(commandId, 0, 16);
    Dialog::OnSysCommand(commandId);
}
