#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/Dialog.h"
#include "tests/platform/ControlById.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvik {

// A custom control as the control kits make them: it toggles on a click and tells its dialog
// through a signal.
class TestSwitch : public QWidget {
    Q_OBJECT
public:
    explicit TestSwitch(QWidget* parent = nullptr);
    bool isChecked() const { return checked_; }
    void setChecked(bool checked) { checked_ = checked; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool checked_ = false;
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
inline constexpr int kDisabledSwitch = 1012;
}  // namespace SampleId

struct SampleUi {
    QLineEdit* edit;
    QPushButton* go;
    QCheckBox* checkBox;
    QComboBox* combo;
    QPushButton* disabledButton;
    QPushButton* noTabStopButton;
    QGroupBox* groupBox;
    QLabel* sunkenStatic;
    TestSwitch* testSwitch;
    TestSwitch* disabledSwitch;
    QLabel* hiddenStatic;
    QLabel* icon;
    QPushButton* cancel;
    QPushButton* apply;
};

struct SampleOptions {
    bool defaultButton = false;
    bool defaultButtonDisabled = false;
    DialogStyles dialogStyle = DialogStyle::kCaption;
};

// A dialog of one control of each kind; every reaction it sees is logged as a line of text.
DialogTemplate<SampleUi> SampleTemplate(const SampleOptions& options = {});

class SampleDialog : public TemplateDialog<SampleUi> {
    Q_OBJECT
public:
    explicit SampleDialog(const SampleOptions& options = {}, QWidget* parent = nullptr);

    // The control with this id, as SampleTemplate(options) binds it; null for any other id.
    QWidget* control(int id) const { return ControlById(template_, ui_, id); }

    QStringList log;
    int initCount = 0;
    bool controlsExistedAtInit = false;
    bool visibleAtInit = true;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSysCommand(unsigned commandId) override;

private:
    void ConnectReactions();

    DialogTemplate<SampleUi> template_;
};

}  // namespace zorvik
