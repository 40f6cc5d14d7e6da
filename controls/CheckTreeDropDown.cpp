#include "controls/CheckTreeDropDown.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zorvik {

CheckTreeDropDown::CheckTreeDropDown(QWidget* owner)
    : QFrame(owner, Qt::Popup)
    , owner_(owner)
    , tree_(new QTreeWidget(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);

    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setUniformRowHeights(true);
    // A double click accepts the item, so it must not also fold the node.
    tree_->setExpandsOnDoubleClick(false);
    // The check boxes are handled by the item delegate, which sees space and clicks even so.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->installEventFilter(this);
}

void CheckTreeDropDown::PopUp(QSize size)
{
    const QRect screen = owner_->screen()->availableGeometry();
    QRect area(owner_->mapToGlobal(QPoint(0, owner_->height())), size);
    if (area.bottom() > screen.bottom()) {
        const int topAbove = owner_->mapToGlobal(QPoint(0, 0)).y() - size.height();
        if (topAbove >= screen.top()) {
            area.moveTop(topAbove);
        } else {
            area.setBottom(screen.bottom());
        }
    }
    if (area.right() > screen.right()) area.moveRight(screen.right());
    if (area.left() < screen.left()) area.moveLeft(screen.left());
    setGeometry(area);
    show();
    tree_->setFocus(Qt::PopupFocusReason);
}

bool CheckTreeDropDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tree_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->modifiers() & Qt::AltModifier;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4: emit acceptRequested(); return true;
    case Qt::Key_Escape: emit cancelRequested(); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!alt) return false;
        emit acceptRequested();
        return true;
    default: return false;
    }
}

void CheckTreeDropDown::mousePressEvent(QMouseEvent* event)
{
    // A press outside a pop-up closes it. Over the owner the press must not reach the owner
    // afterwards as well, or it would drop the window down again at once.
    const QPoint onOwner = owner_->mapFromGlobal(event->globalPosition().toPoint());
    if (owner_->rect().contains(onOwner)) setAttribute(Qt::WA_NoMouseReplay);
    QFrame::mousePressEvent(event);
}

void CheckTreeDropDown::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit hidden();
}

}  // namespace zorvik
