/*
 * Finds, ticks and walks the items of a check tree, keeping no state of its own. A tick goes down
 * with SetSubtreeState and then up with UpdateFromChildren, which reads what the first has
 * written. Changed states make the tree send itemChanged, so a caller listening to it must tell
 * these writes from the user's.
 */
#include "controls/CheckTreeItems.h"

#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace zorvik {

namespace CheckTreeItems {

QTreeWidgetItem* FindChild(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text)
{
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = parent ? parent->child(i) : tree->topLevelItem(i);
        // Among siblings with equal text the first one wins.
        if (child->text(0) == text) return child;
    }
    return nullptr;
}

void SetSubtreeState(QTreeWidgetItem* item, Qt::CheckState state)
{
    item->setCheckState(0, state);
    for (int i = 0; i < item->childCount(); ++i) SetSubtreeState(item->child(i), state);
}

namespace {

Qt::CheckState StateFromChildren(const QTreeWidgetItem* node)
{
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (int i = 0; i < node->childCount(); ++i) {
        switch (node->child(i)->checkState(0)) {
        case Qt::Checked: anyChecked = true; break;
        case Qt::Unchecked: anyUnchecked = true; break;
        // One partly checked child settles the result, whatever its siblings are.
        case Qt::PartiallyChecked: return Qt::PartiallyChecked;
        }
        if (anyChecked && anyUnchecked) return Qt::PartiallyChecked;
    }
    return anyChecked ? Qt::Checked : Qt::Unchecked;
}

}  // namespace

void UpdateFromChildren(QTreeWidgetItem* node)
{
    for (; node; node = node->parent()) {
        // StateFromChildren gives unchecked for no children, which would wipe a leaf's own tick.
        if (node->childCount() > 0) node->setCheckState(0, StateFromChildren(node));
    }
}

QTreeWidgetItem* NextInTreeOrder(QTreeWidgetItem* item)
{
    // The item must not be null; stepping past the last one yields null.
    QTreeWidgetItemIterator it(item);
    return *++it;
}

QString PathOf(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (; item; item = item->parent()) texts.prepend(item->text(0));
    return texts.join(QLatin1Char('/'));
}

}  // namespace CheckTreeItems

}  // namespace zorvik
