#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QString>

#include <algorithm>
#include <span>

#include "controls/CColorListCtrl.h"

namespace zorvik {

// The column titles' colour of every results list.
inline const QColor kListHeaderTextColor(0, 20, 250);

// The columns of a tool window's results list, each column of type Column having a `title`, a
// typical longest cell `widest` (UTF-8) and an `alignment`. A column's natural width fits both
// its widest cell and its title, and `padding` more.
template <class Column> class ListColumns {
public:
    ListColumns(std::span<const Column> columns, QString padding)
        : columns_(columns)
        , padding_(std::move(padding))
    {
    }

    // Inserts the columns at their natural widths, titled in the lists' colour.
    void SetUp(CColorListCtrl& list) const
    {
        for (size_t column = 0; column < columns_.size(); ++column) {
            const Column& shown = columns_[column];
            list.InsertColumn(static_cast<int>(column), QString::fromUtf8(shown.title), NaturalWidth(list, shown),
                              shown.alignment);
        }
        list.SetHeaderTextColor(-1, kListHeaderTextColor);
    }

    // Widens the columns alike to fill the list's width, never below their natural widths.
    void Stretch(CColorListCtrl& list) const
    {
        int natural = 0;
        for (const Column& column : columns_) natural += NaturalWidth(list, column);
        const double stretch = std::max(1.0, list.viewport()->width() / static_cast<double>(natural));
        int used = 0;
        for (size_t column = 0; column < columns_.size(); ++column) {
            // The last column takes what rounding left over, so the columns end at the list's edge.
            const int width = column + 1 < columns_.size()
                ? static_cast<int>(NaturalWidth(list, columns_[column]) * stretch)
                : std::max(NaturalWidth(list, columns_[column]), list.viewport()->width() - used);
            list.horizontalHeader()->resizeSection(static_cast<int>(column), width);
            used += width;
        }
    }

private:
    int NaturalWidth(const CColorListCtrl& list, const Column& column) const
    {
        const QFontMetrics metrics(list.font());
        return std::max(metrics.horizontalAdvance(QString::fromUtf8(column.widest)),
                        metrics.horizontalAdvance(QString::fromUtf8(column.title)))
            + metrics.horizontalAdvance(padding_);
    }

    std::span<const Column> columns_;
    QString padding_;
};

}  // namespace zorvik
