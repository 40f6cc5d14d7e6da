#pragma once

#include <Qt>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorvik {

// The rules of a check tree's items, kept apart from the widget so they read in one place:
// a node's check passes to all its descendants, and a node with children shows checked when
// all of them are, unchecked when none is, and partly checked otherwise. Column 0 only.
namespace CheckTreeItems {

// The child of `parent` (a top-level item when `parent` is null) whose text is exactly `text`.
QTreeWidgetItem* FindChild(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& text);

// Gives `item` and every descendant the state (checked or unchecked).
void SetSubtreeState(QTreeWidgetItem* item, Qt::CheckState state);

// Recomputes `node` and then each of its ancestors from their children, bottom up. Nodes
// without children keep their own state. Null does nothing.
void UpdateFromChildren(QTreeWidgetItem* node);

// The item after `item` in tree order (a node before its children), or null after the last.
QTreeWidgetItem* NextInTreeOrder(QTreeWidgetItem* item);

// The texts from the root down to `item`, joined by "/"; empty for null.
QString PathOf(const QTreeWidgetItem* item);

}  // namespace CheckTreeItems

}  // namespace zorvik
