#include "Dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "ControlState.h"
#include "NotificationWiring.h"
#include "SystemMenu.h"
#include "TemplateControls.h"

namespace {
Qt::WindowFlags windowFlagsFor(unsigned dialogStyle)
{
    if (dialogStyle & DialogStyle::kFrameless) return Qt::Dialog | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialogStyle & DialogStyle::kCaption)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

bool isPushButton(ControlKind kind) { return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton; }

const ControlNotification kClick{NotificationCode::kClicked};
}  // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, windowFlagsFor(dialogTemplate.style)),
      units_(DialogFont(dialogTemplate.pointSize)),
      frameless_(dialogTemplate.style & DialogStyle::kFrameless)
{
    setFont(DialogFont(dialogTemplate.pointSize));
    setWindowTitle(dialogTemplate.caption);
    setFixedSize(units_.toPixels(dialogTemplate.size));
    buildControls(dialogTemplate);
    if (dialogTemplate.style & DialogStyle::kCaption)
        systemMenu_ = new SystemMenu(this, [this](unsigned commandId) { OnSysCommand(commandId); });
}

Dialog::~Dialog()
{
    // The controls outlive this destructor (QWidget deletes them later); whatever they send
    // while being torn down must not reach a half-destroyed dialog.
    for (const PlacedControl& placed : controls_) DisconnectNotifications(placed.widget, this);
}

void Dialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!frameless_) return;
    // A window without a frame would melt into the window behind it (the keypad opens over the
    // main window's own background), so it gets a thin line round its edge.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Dialog::buildControls(const DialogTemplate& dialogTemplate)
{
    for (const ControlTemplate& control : dialogTemplate.controls) {
        const QRect pixelRect = units_.toPixels(control.rect);
        QWidget* widget = CreateTemplateControl(control, pixelRect, this);
        if (!widget) continue;
        controls_.push_back({control.id, control.kind, widget, pixelRect, IsTabStop(control)});
        wireNotifications(controls_.back());
        if (control.kind == ControlKind::DefaultPushButton) defaultButtonId_ = control.id;
        // Group boxes are drawn behind the controls they frame, wherever the template lists them.
        if (control.kind == ControlKind::GroupBox) widget->lower();
    }
    applyTabOrder();
}

void Dialog::wireNotifications(const PlacedControl& placed)
{
    const int id = placed.id;
    ConnectNotifications(placed.widget, this, [this, id](const ControlNotification& notification) { Notify(id, notification); });
}

void Dialog::applyTabOrder()
{
    QWidget* previous = nullptr;
    for (const PlacedControl& placed : controls_) {
        if (!placed.tabStop || !placed.widget) continue;
        if (previous) QWidget::setTabOrder(previous, placed.widget);
        previous = placed.widget;
    }
}

const Dialog::PlacedControl* Dialog::find(int id) const
{
    // 0 and -1 mark labels that nobody addresses; several controls share them.
    if (id == 0 || id == -1) return nullptr;
    const auto found = std::find_if(controls_.begin(), controls_.end(), [id](const PlacedControl& placed) { return placed.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

QWidget* Dialog::control(int id) const
{
    const PlacedControl* placed = find(id);
    return placed ? placed->widget.data() : nullptr;
}

QString Dialog::controlText(int id) const { return controlTextOf(control(id)); }

void Dialog::setControlText(int id, const QString& text) { setControlTextOf(control(id), text); }

bool Dialog::isControlEnabled(int id) const
{
    const QWidget* widget = control(id);
    return widget && widget->isEnabled();
}

void Dialog::enableControl(int id, bool enabled)
{
    if (QWidget* widget = control(id)) widget->setEnabled(enabled);
}

int Dialog::checkState(int id) const { return checkStateOf(control(id)); }

void Dialog::setCheckState(int id, int state) { setCheckStateOf(control(id), state); }

QRect Dialog::templateRect(int id) const
{
    const PlacedControl* placed = find(id);
    return placed ? placed->templateRect : QRect();
}

bool Dialog::replaceControl(int id, QWidget* replacement)
{
    auto* placed = const_cast<PlacedControl*>(find(id));
    if (!placed || !placed->widget || !replacement) return false;
    QWidget* old = placed->widget;
    replacement->setParent(this);
    replacement->setGeometry(old->geometry());
    replacement->setEnabled(old->isEnabledTo(this));
    replacement->setVisible(old->isVisibleTo(this));
    replacement->stackUnder(old);
    DisconnectNotifications(old, this);
    delete old;
    placed->widget = replacement;
    wireNotifications(*placed);
    applyTabOrder();
    return true;
}

int Dialog::DoModal() { return exec(); }

void Dialog::EndDialog(int result) { done(result); }

void Dialog::On(int id, int code, Handler handler) { messageMap_[{id, code}] = std::move(handler); }

void Dialog::Notify(int id, const ControlNotification& notification)
{
    const auto found = messageMap_.find({id, notification.code});
    if (found != messageMap_.end()) {
        found->second(notification);
        return;
    }
    if (notification.code != NotificationCode::kClicked) return;
    if (id == DialogCommand::kOk)
        OnOK();
    else if (id == DialogCommand::kCancel)
        OnCancel();
}

void Dialog::OnSysCommand(unsigned commandId)
{
    if ((commandId & SystemCommand::kCommandMask) == SystemCommand::kClose) close();
}

void Dialog::setVisible(bool visible)
{
    if (visible && !initialised_) {
        initialised_ = true;
        if (OnInitDialog()) focusFirstTabStop();
    }
    QDialog::setVisible(visible);
}

void Dialog::focusFirstTabStop()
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
        pressEnter();
    } else if (event->key() == Qt::Key_Escape) {
        Notify(DialogCommand::kCancel, kClick);
    } else {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void Dialog::pressEnter()
{
    const QWidget* focused = focusWidget();
    for (const PlacedControl& placed : controls_) {
        if (isPushButton(placed.kind) && placed.widget && placed.widget == focused) {
            static_cast<QAbstractButton*>(placed.widget.data())->click();
            return;
        }
    }
    if (defaultButtonId_ != 0) {
        // A disabled default button leaves Enter without effect.
        if (auto* button = controlAs<QAbstractButton>(defaultButtonId_); button && button->isEnabled()) button->click();
        return;
    }
    Notify(DialogCommand::kOk, kClick);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // The close box and close() are a Cancel; OnCancel decides whether the dialog really ends.
    event->ignore();
    Notify(DialogCommand::kCancel, kClick);
}

void Dialog::contextMenuEvent(QContextMenuEvent* event)
{
    if (!systemMenu_) {
        QDialog::contextMenuEvent(event);
        return;
    }
    systemMenu_->popup(event->globalPos());
    event->accept();
}
