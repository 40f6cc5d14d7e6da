/*
 * Stores a table of coloured, editable cells and serves it to a view. Cells are found as
 * rows_[row][column], so each row must hold exactly as many cells as columns_ has entries;
 * AddColumn and AddRow keep that true. Access by index passes through Contains first, and changes
 * to text, colours and shape are announced by Qt's model signals so that attached views follow.
 */
#include "controls/ColorListModel.h"

#include <algorithm>

namespace zorvik {

int ColorListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ColorListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

bool ColorListModel::Contains(int row, int column) const
{
    // An invalid QModelIndex has row and column -1, so it is refused here too.
    return row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
}

QVariant ColorListModel::data(const QModelIndex& index, int role) const
{
    if (!Contains(index.row(), index.column())) return {};
    const Cell& cell = rows_[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cell.text;
    // An empty variant makes the view fall back to its own colour.
    case Qt::ForegroundRole: return cell.textColor.isValid() ? QVariant(cell.textColor) : QVariant();
    case Qt::BackgroundRole: return cell.background.isValid() ? QVariant(cell.background) : QVariant();
    // The column sets the horizontal part only: a right-aligned column gives right and vertically
    // centred.
    case Qt::TextAlignmentRole: return QVariant::fromValue(columns_[index.column()].alignment | Qt::AlignVCenter);
    default: return {};
    }
}

bool ColorListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // In-place editing changes the text alone; false tells the view that nothing was stored.
    if (role != Qt::EditRole) return false;
    return SetText(index.row(), index.column(), value.toString());
}

Qt::ItemFlags ColorListModel::flags(const QModelIndex& index) const
{
    if (!Contains(index.row(), index.column())) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return rows_[index.row()][index.column()].editable ? flags | Qt::ItemIsEditable : flags;
}

QVariant ColorListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const Column& column = columns_[section];
    switch (role) {
    case Qt::DisplayRole: return column.title;
    case Qt::ForegroundRole: {
        // The column's own colour wins, then the one for all captions, then the view's default.
        const QColor color = column.headerTextColor.isValid() ? column.headerTextColor : allHeadersTextColor_;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    default: return {};
    }
}

int ColorListModel::AddColumn(int column, const QString& title, Qt::Alignment alignment)
{
    // With 3 columns, 9 becomes 3 and appends, and -2 becomes 0.
    column = std::clamp(column, 0, columnCount());
    // Views must hear of the insertion before the data changes, with the index the new column will
    // have.
    beginInsertColumns({}, column, column);
    columns_.insert(columns_.begin() + column, Column{title, alignment, {}});
    // Existing rows get a cell at the same place; otherwise the cells to its right would slip
    // under the wrong captions and the last index would run past the row.
    for (std::vector<Cell>& cells : rows_) cells.insert(cells.begin() + column, NewCell());
    endInsertColumns();
    return column;
}

int ColorListModel::AddRow(int row, const QString& text)
{
    // Without columns the new row would be empty and front() below undefined.
    if (columns_.empty()) return -1;
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    std::vector<Cell> cells(columns_.size(), NewCell());
    cells.front().text = text;
    rows_.insert(rows_.begin() + row, std::move(cells));
    endInsertRows();
    return row;
}

void ColorListModel::RemoveAllRows()
{
    // Removing rather than resetting keeps the header's column widths.
    if (rows_.empty()) return;
    // The last row is inclusive, so an empty list would give the invalid range 0 to -1; the test
    // above prevents that.
    beginRemoveRows({}, 0, rowCount() - 1);
    rows_.clear();
    endRemoveRows();
}

bool ColorListModel::SetText(int row, int column, const QString& text)
{
    if (!Contains(row, column)) return false;
    rows_[row][column].text = text;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QString ColorListModel::Text(int row, int column) const
{
    return Contains(row, column) ? rows_[row][column].text : QString();
}

// Both colours are replaced together; an invalid one brings back the view's default.
bool ColorListModel::SetColors(int row, int column, QColor text, QColor background)
{
    if (!Contains(row, column)) return false;
    Cell& cell = rows_[row][column];
    cell.textColor = text;
    cell.background = background;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::ForegroundRole, Qt::BackgroundRole});
    return true;
}

void ColorListModel::SetHeaderTextColor(int column, QColor color)
{
    if (column == -1) {
        allHeadersTextColor_ = color;
        // A colour set earlier for a single caption would otherwise still win in headerData.
        for (Column& each : columns_) each.headerTextColor = QColor();
        // Without columns there is no range to report, but the colour is kept for columns added
        // later.
        if (!columns_.empty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    } else if (column >= 0 && column < columnCount()) {
        columns_[column].headerTextColor = color;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
}

bool ColorListModel::SetEditable(int row, int column, bool editable)
{
    // Tested before Contains, which would refuse row -1.
    if (row == -1) {
        // NewCell reads this for the cells that AddRow and AddColumn make later.
        newCellsEditable_ = editable;
        for (std::vector<Cell>& cells : rows_) {
            for (Cell& cell : cells) cell.editable = editable;
        }
        return true;
    }
    if (!Contains(row, column)) return false;
    // No signal is sent; flags returns the new value the next time the view asks.
    rows_[row][column].editable = editable;
    return true;
}

}  // namespace zorvik
