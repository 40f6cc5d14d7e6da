#include "ColorListDelegate.h"

void ColorListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    if (!fullRow_ && index.column() != 0) option->state &= ~QStyle::State_Selected;
}
