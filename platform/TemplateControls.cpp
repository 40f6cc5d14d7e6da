#include "platform/TemplateControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtDebug>

#include "controls/EtchedGroupBox.h"
#include "controls/FocusedWheelComboBox.h"
#include "platform/DialogTemplate.h"

namespace zorvik {

namespace {
bool Has(const ControlTemplate& control, ControlStyle style)
{
    return control.style.testFlag(style);
}

Qt::Alignment HorizontalAlignment(const ControlTemplate& control)
{
    if (Has(control, ControlStyle::kCentred)) return Qt::AlignHCenter;
    if (Has(control, ControlStyle::kRightAligned)) return Qt::AlignRight;
    return Qt::AlignLeft;
}

QPushButton* MakePushButton(const ControlTemplate& control, QWidget* parent)
{
    auto* button = new QPushButton(control.caption, parent);
    // Qt would make whichever button has the focus the default; the dialog applies its own
    // Enter rule (Dialog.h), so no button may take Enter on its own but the template's default.
    button->setAutoDefault(false);
    button->setDefault(control.kind == ControlKind::DefaultPushButton);
    return button;
}

QLabel* MakeStatic(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(control.caption, parent);
    label->setTextFormat(Qt::PlainText);
    // Static text wraps at word boundaries and starts at the top of its rectangle, as the
    // templates' multi-line labels are laid out.
    label->setWordWrap(true);
    label->setAlignment(HorizontalAlignment(control) | Qt::AlignTop);
    if (Has(control, ControlStyle::kSunken)) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

QLineEdit* MakeEdit(const ControlTemplate& control, QWidget* parent)
{
    auto* edit = new QLineEdit(control.caption, parent);
    edit->setAlignment(HorizontalAlignment(control) | Qt::AlignVCenter);
    return edit;
}

// The place of an icon, which keeps the style's standard size (the template gives only its
// position); the dialog shows in it the icon the caption's id names.
QLabel* MakeIcon(QWidget* parent)
{
    auto* label = new QLabel(parent);
    const int size = parent->style()->pixelMetric(QStyle::PM_LargeIconSize);
    label->resize(size, size);
    return label;
}

QFrame* MakeEtchedLine(const QRect& pixelRect, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(pixelRect.width() >= pixelRect.height() ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* MakeWidget(const ControlTemplate& control, const QRect& pixelRect, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: return MakePushButton(control, parent);
    case ControlKind::Edit: return MakeEdit(control, parent);
    case ControlKind::Static: return MakeStatic(control, parent);
    case ControlKind::GroupBox: return new EtchedGroupBox(control.caption, parent);
    case ControlKind::CheckBox: return new QCheckBox(control.caption, parent);
    case ControlKind::ComboBox: return new FocusedWheelComboBox(parent);
    case ControlKind::Icon: return MakeIcon(parent);
    case ControlKind::EtchedLine: return MakeEtchedLine(pixelRect, parent);
    case ControlKind::Custom: return nullptr;
    }
    return nullptr;
}

void PlaceWidget(QWidget* widget, ControlKind kind, const QRect& pixelRect)
{
    switch (kind) {
    case ControlKind::ComboBox:
        // The template height is the dropped-down list's; the closed box keeps its own height.
        widget->setGeometry(pixelRect.x(), pixelRect.y(), pixelRect.width(), widget->sizeHint().height());
        break;
    case ControlKind::Icon: widget->move(pixelRect.topLeft()); break;
    default: widget->setGeometry(pixelRect); break;
    }
}
}  // namespace

bool IsTabStop(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
    case ControlKind::EtchedLine: return false;
    default: return !Has(control, ControlStyle::kNoTabStop);
    }
}

QWidget* CreateTemplateControl(const ControlTemplate& control, const QRect& pixelRect, QWidget* parent,
                               QWidget* (*create)(QWidget* parent))
{
    QWidget* widget = create ? create(parent) : MakeWidget(control, pixelRect, parent);
    if (!widget) {
        qWarning("Dialog control %d: a custom control needs a member of its class to bind to", control.id);
        return nullptr;
    }
    PlaceWidget(widget, control.kind, pixelRect);
    if (!IsTabStop(control)) widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
    if (Has(control, ControlStyle::kDisabled)) widget->setEnabled(false);
    if (Has(control, ControlStyle::kHidden)) widget->hide();
    return widget;
}

}  // namespace zorvik
