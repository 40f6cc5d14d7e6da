#pragma once

#include <QStyledItemDelegate>

namespace zorvik {

// Draws the cells of CColorListCtrl as a report list does: the selection highlights the whole
// row only in full-row mode (otherwise just the first column), and the focus shows as the
// selected row, never as a frame around a single cell.
class ColorListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetFullRowHighlight(bool fullRow) { fullRow_ = fullRow; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool fullRow_ = false;
};

}  // namespace zorvik
