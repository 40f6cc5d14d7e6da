#include "platform/SystemMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace zorvik {

SystemMenu::SystemMenu(QWidget* window, CommandCallback onCommand)
    : QObject(window)
    , window_(window)
    , menu_(new QMenu(window))
{
    AppendCommand(SystemCommand::kClose, QObject::tr("&Close"));
    QObject::connect(menu_, &QMenu::triggered, this,
                     [onCommand = std::move(onCommand)](QAction* action) { onCommand(action->data().toUInt()); });
    // Watched for the whole application, not as a shortcut of the window: a shortcut works only
    // while its window is the active one, and when it is not (right after a modal box closed,
    // with no window manager to hand the activation back) the keys went on to the focused
    // control, where Alt+Space pressed a button.
    QCoreApplication::instance()->installEventFilter(this);
}

bool SystemMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || !(key->modifiers() & Qt::AltModifier)) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    // The menu opens at the window's top-left corner.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) menu_->popup(window_->mapToGlobal(QPoint(0, 0)));
    // Neither half of the chord reaches a control.
    return true;
}

void SystemMenu::AppendCommand(unsigned commandId, const QString& text)
{
    menu_->addAction(text)->setData(commandId);
}

}  // namespace zorvik
