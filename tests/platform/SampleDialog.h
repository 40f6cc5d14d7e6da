#pragma once

#include <QStringList>
#include <QWidget>

#include "Dialog.h"
#include "NotifyingControl.h"

// A custom control as the control kits make them: it keeps an int "checkState" property,
// toggles it on a click and tells the dialog through NotifyingControl.
class TestSwitch : public QWidget, public NotifyingControl {
    Q_OBJECT
    Q_PROPERTY(int checkState READ checkState WRITE setCheckState)
public:
    explicit TestSwitch(QWidget* parent = nullptr);
    int checkState() const { return state_; }
    void setCheckState(int state) { state_ = state; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int state_ = 0;
};

// Ids of the sample template.
namespace SampleId {
inline constexpr int kEdit = 1000;
inline constexpr int kGo = 1001;
inline constexpr int kCheckBox = 1002;
inline constexpr int kCombo = 1003;
inline constexpr int kDisabledButton = 1004;
inline constexpr int kNoTabStopButton = 1005;
inline constexpr int kSunkenStatic = 1006;
inline constexpr int kSwitch = 1007;
inline constexpr int kHiddenStatic = 1008;
inline constexpr int kIcon = 1009;
inline constexpr int kApply = 1010;  // the default push button, when the template has one
inline constexpr int kGroupBox = 1011;
}  // namespace SampleId

struct SampleOptions {
    bool defaultButton = false;
    bool defaultButtonDisabled = false;
    unsigned dialogStyle = DialogStyle::kCaption;
};

// A dialog of one control of each kind; every reaction it sees is logged as a line of text.
DialogTemplate SampleTemplate(const SampleOptions& options = {});

class SampleDialog : public Dialog {
    Q_OBJECT
public:
    explicit SampleDialog(const SampleOptions& options = {}, QWidget* parent = nullptr);

    QStringList log;
    int initCount = 0;
    bool controlsExistedAtInit = false;
    bool visibleAtInit = true;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSysCommand(unsigned commandId) override;
};
