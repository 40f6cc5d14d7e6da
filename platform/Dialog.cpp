/*
 * Builds a dialog from template rows and gives it its own rules for keys, closing and resizing.
 * The constructor fixes font, units and size first, then AddControl turns each row into a placed
 * widget and records it in controls_, and FinishControls chains the tab order once the rows are
 * in. That list, kept in template order, later drives the first focus, Enter handling and the
 * following of the window's size. Closing requests of different kinds converge on OnCancel, and
 * the subclass's OnInitDialog runs on the first show rather than during construction.
 */
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QtDebug>

#include "controls/EtchedGroupBox.h"
#include "controls/FocusedWheelComboBox.h"
#include "platform/SystemMenu.h"

namespace zorvik {

namespace {
// Centred wins when a template sets both alignment bits; with neither, text is left-aligned.
Qt::Alignment HorizontalAlignment(const ControlTemplate& control)
{
    if (control.style.testFlag(ControlStyle::kCentred)) return Qt::AlignHCenter;
    if (control.style.testFlag(ControlStyle::kRightAligned)) return Qt::AlignRight;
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
    // QLabel would otherwise guess the format, and a caption that looks like markup would be
    // rendered instead of shown literally.
    label->setTextFormat(Qt::PlainText);
    // Static text wraps at word boundaries and starts at the top of its rectangle, as the
    // templates' multi-line labels are laid out.
    label->setWordWrap(true);
    label->setAlignment(HorizontalAlignment(control) | Qt::AlignTop);
    if (control.style.testFlag(ControlStyle::kSunken)) {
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

// The line has no orientation of its own in the template, so the longer side of its pixel
// rectangle decides; a square one counts as horizontal.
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

// Expects a widget that already has the dialog's font, because the closed height of a combo box
// comes from its size hint. An icon is only moved, so it keeps the size it was made with.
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

// Whether a control of this template takes the focus with Tab.
bool IsTabStop(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox:
    case ControlKind::Icon:
    case ControlKind::EtchedLine: return false;
    default: return !control.style.testFlag(ControlStyle::kNoTabStop);
    }
}

// Frameless overrides the other style bits. Otherwise CustomizeWindowHint switches off Qt's
// default decorations, so a title bar, close box or maximize button appears only if its style bit
// adds it here.
Qt::WindowFlags WindowFlagsFor(DialogStyles dialogStyle)
{
    if (dialogStyle & DialogStyle::kFrameless) return Qt::Dialog | Qt::FramelessWindowHint;
    // A window that grows is a main window to the window manager, which offers to maximize it.
    Qt::WindowFlags flags = (dialogStyle & DialogStyle::kResizable ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint;
    if (dialogStyle & DialogStyle::kCaption)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogStyle & DialogStyle::kResizable) flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

bool IsPushButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton;
}
}  // namespace

// templateSize_ is computed with units_, so units_ must stay declared before it in the class:
// members are initialised in declaration order.
Dialog::Dialog(const DialogFrame& frame, QWidget* parent)
    : QDialog(parent, WindowFlagsFor(frame.style))
    , units_(DialogFont(frame.pointSize))
    , templateSize_(units_.ToPixels(frame.size))
{
    // Children inherit this font, so it must be set before AddControl runs; the units were
    // measured with the same font, which keeps captions in proportion to their rectangles.
    setFont(DialogFont(frame.pointSize));
    setWindowTitle(frame.caption);
    if (frame.style & DialogStyle::kResizable) {
        setMinimumSize(templateSize_);
        resize(templateSize_);
    } else {
        setFixedSize(templateSize_);
    }
    // The lambda calls a virtual, so a subclass's OnSysCommand receives the chosen command.
    if (frame.style & DialogStyle::kCaption)
        systemMenu_ = new SystemMenu(this, [this](unsigned commandId) { OnSysCommand(commandId); });
}

QWidget* Dialog::AddControl(const ControlTemplate& control, QWidget* (*create)(QWidget* parent))
{
    const QRect pixelRect = units_.ToPixels(control.rect);
    QWidget* widget = create ? create(this) : MakeWidget(control, pixelRect, this);
    if (!widget) {
        qWarning("Dialog control %d: a custom control needs a member of its class to bind to", control.id);
        return nullptr;
    }
    PlaceWidget(widget, control.kind, pixelRect);
    // Only the Tab bit is cleared, so a control that accepts focus by mouse click still does.
    if (!IsTabStop(control)) widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
    if (control.style.testFlag(ControlStyle::kDisabled)) widget->setEnabled(false);
    if (control.style.testFlag(ControlStyle::kHidden)) widget->hide();
    // Both rectangles are kept because they can differ. With a vertical base unit of 13, a combo
    // box 100 units high has a template height of 163 pixels (1300 / 8, rounded), which
    // TemplateRect reports, while geometry() holds the closed box's height, from which FollowSize
    // works.
    controls_.push_back(
        {widget, pixelRect, widget->geometry(), control.style, IsTabStop(control), IsPushButton(control.kind)});
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && IsPushButton(control.kind)) {
        if (control.kind == ControlKind::DefaultPushButton) defaultButton_ = button;
        if (control.id == DialogCommand::kOk) connect(button, &QAbstractButton::clicked, this, [this] { OnOK(); });
        if (control.id == DialogCommand::kCancel)
            connect(button, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    }
    // Group boxes are drawn behind the controls they frame, wherever the template lists them.
    if (control.kind == ControlKind::GroupBox) widget->lower();
    return widget;
}

// Links neighbouring tab stops pairwise, skipping the rest: for edit, label, check box, button it
// links edit to check box and check box to button.
void Dialog::FinishControls()
{
    QWidget* previous = nullptr;
    for (const PlacedControl& placed : controls_) {
        if (!placed.tabStop || !placed.widget) continue;
        if (previous) QWidget::setTabOrder(previous, placed.widget);
        previous = placed.widget;
    }
}

QRect Dialog::TemplateRect(const QWidget* control) const
{
    for (const PlacedControl& placed : controls_) {
        // A destroyed widget leaves a null QPointer in the list, which a null argument would match
        // without the first test.
        if (control && placed.widget == control) return placed.templateRect;
    }
    return {};
}

void Dialog::OnSysCommand(unsigned commandId)
{
    // Bits outside the mask are ignored in the comparison. close() then leads through closeEvent
    // to OnCancel.
    if ((commandId & SystemCommand::kCommandMask) == SystemCommand::kClose) close();
}

void Dialog::setVisible(bool visible)
{
    if (visible && !initialised_) {
        // Set before the call, so that a show triggered inside OnInitDialog does not run it a
        // second time.
        initialised_ = true;
        // Returning false from OnInitDialog keeps the focus the subclass has set itself.
        if (OnInitDialog()) FocusFirstTabStop();
    }
    QDialog::setVisible(visible);
}

void Dialog::FocusFirstTabStop()
{
    for (const PlacedControl& placed : controls_) {
        // The dialog is not on screen yet, so isVisible() would be false for its children;
        // isVisibleTo asks whether the control will show once the dialog does.
        if (placed.tabStop && placed.widget && placed.widget->isEnabledTo(this) && placed.widget->isVisibleTo(this)) {
            placed.widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as plain
    // Enter. Combinations such as Ctrl+Enter go to QDialog instead.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        PressEnter();
    } else if (event->key() == Qt::Key_Escape) {
        OnCancel();
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Dialog::PressEnter()
{
    const QWidget* focused = focusWidget();
    for (const PlacedControl& placed : controls_) {
        // With no focused widget, focused is null and would equal the cleared pointer of a
        // destroyed control, hence the separate null test before the comparison.
        if (placed.pushButton && placed.widget && placed.widget == focused) {
            static_cast<QAbstractButton*>(placed.widget.data())->click();
            return;
        }
    }
    if (defaultButton_) {
        // A disabled default button leaves Enter without effect.
        if (defaultButton_->isEnabled()) defaultButton_->click();
        return;
    }
    OnOK();
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // The close box and close() are a Cancel; OnCancel decides whether the dialog really ends.
    event->ignore();
    OnCancel();
}

void Dialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FollowSize();
}

// Works from the rectangles recorded at template size, not from current geometry, so repeated
// resizing accumulates no drift and returning to the template size restores the layout. For a
// 400x300 template enlarged to 500x360, a button at (320, 270) that follows right and bottom moves
// to (420, 330), and a 300x200 list that takes both extras becomes 400x260. Setting kFollowsRight
// and kTakesExtraWidth together would move the right edge by twice the extra width.
void Dialog::FollowSize()
{
    const int extraWidth = width() - templateSize_.width();
    const int extraHeight = height() - templateSize_.height();
    constexpr ControlStyles kFollowing = ControlStyle::kFollowsRight | ControlStyle::kFollowsBottom
        | ControlStyle::kTakesExtraWidth | ControlStyle::kTakesExtraHeight;
    for (const PlacedControl& placed : controls_) {
        // The others stay where they are, wherever the dialog itself may have put them.
        if (!placed.widget || !(placed.style & kFollowing)) continue;
        QRect rect = placed.placedRect;
        if (placed.style & ControlStyle::kFollowsRight) rect.translate(extraWidth, 0);
        if (placed.style & ControlStyle::kFollowsBottom) rect.translate(0, extraHeight);
        if (placed.style & ControlStyle::kTakesExtraWidth) rect.setWidth(rect.width() + extraWidth);
        if (placed.style & ControlStyle::kTakesExtraHeight) rect.setHeight(rect.height() + extraHeight);
        if (rect != placed.widget->geometry()) placed.widget->setGeometry(rect);
    }
}

void Dialog::contextMenuEvent(QContextMenuEvent* event)
{
    if (!systemMenu_) {
        QDialog::contextMenuEvent(event);
        return;
    }
    // popup() returns at once; the chosen command arrives later through the callback given to
    // SystemMenu in the constructor.
    systemMenu_->Menu()->popup(event->globalPos());
    event->accept();
}

}  // namespace zorvik
