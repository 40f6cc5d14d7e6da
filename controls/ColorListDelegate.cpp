#include "controls/ColorListDelegate.h"

#include <QPainter>

namespace zorvik {

void ColorListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    if (!fullRow_ && index.column() != 0 && (cell.state & QStyle::State_Selected)) {
        cell.state &= ~QStyle::State_Selected;
        // The view has filled the whole row with the highlight before the cells are drawn.
        painter->fillRect(cell.rect, cell.palette.brush(QPalette::Base));
    }
    QStyledItemDelegate::paint(painter, cell, index);
}

}  // namespace zorvik
