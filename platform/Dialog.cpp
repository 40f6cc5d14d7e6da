#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include "platform/SystemMenu.h"
#include "platform/TemplateControls.h"

namespace zorvik {

namespace {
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

Dialog::Dialog(const DialogFrame& frame, QWidget* parent)
    : QDialog(parent, WindowFlagsFor(frame.style))
    , units_(DialogFont(frame.pointSize))
    , templateSize_(units_.ToPixels(frame.size))
{
    setFont(DialogFont(frame.pointSize));
    setWindowTitle(frame.caption);
    if (frame.style & DialogStyle::kResizable) {
        setMinimumSize(templateSize_);
        resize(templateSize_);
    } else {
        setFixedSize(templateSize_);
    }
    if (frame.style & DialogStyle::kCaption)
        systemMenu_ = new SystemMenu(this, [this](unsigned commandId) { OnSysCommand(commandId); });
}

QWidget* Dialog::AddControl(const ControlTemplate& control, QWidget* (*create)(QWidget* parent))
{
    const QRect pixelRect = units_.ToPixels(control.rect);
    QWidget* widget = CreateTemplateControl(control, pixelRect, this, create);
    if (!widget) return nullptr;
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
        if (control && placed.widget == control) return placed.templateRect;
    }
    return {};
}

void Dialog::OnSysCommand(unsigned commandId)
{
    if ((commandId & SystemCommand::kCommandMask) == SystemCommand::kClose) close();
}

void Dialog::setVisible(bool visible)
{
    if (visible && !initialised_) {
        initialised_ = true;
        if (OnInitDialog()) FocusFirstTabStop();
    }
    QDialog::setVisible(visible);
}

void Dialog::FocusFirstTabStop()
{
    for (const PlacedControl& placed : controls_) {
        if (placed.tabStop && placed.widget && placed.widget->isEnabledTo(this) && placed.widget->isVisibleTo(this)) {
            placed.widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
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
    systemMenu_->Popup(event->globalPos());
    event->accept();
}

}  // namespace zorvik
