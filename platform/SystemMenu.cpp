#include "SystemMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

SystemMenu::SystemMenu(QWidget* window, CommandCallback onCommand)
    : QObject(window), window_(window), menu_(new QMenu(window))
{
    appendCommand(SystemCommand::kClose, QObject::tr("&Close"));
    QObject::connect(menu_, &QMenu::triggered, this, [onCommand = std::move(onCommand)](QAction* action) {
        onCommand(action->data().toUInt());
    });
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), window);
    QObject::connect(shortcut, &QShortcut::activated, this, &SystemMenu::popupAtWindowCorner);
}

void SystemMenu::appendSeparator() { menu_->addSeparator(); }

void SystemMenu::appendCommand(unsigned commandId, const QString& text)
{
    menu_->addAction(text)->setData(commandId);
}

void SystemMenu::popup(const QPoint& globalPosition) { menu_->popup(globalPosition); }

void SystemMenu::popupAtWindowCorner() { popup(window_->mapToGlobal(QPoint(0, 0))); }
