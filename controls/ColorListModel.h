#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <vector>

namespace zorvik {

// The content of CColorListCtrl: per cell a text, a text colour, a background colour and
// whether the cell may be edited in place; per column a title, an alignment (of the caption
// and of the cells) and a caption colour. An invalid colour means the view's default.
// Row and column arguments out of range are refused (false, -1), never clamped, except where
// an insert position says otherwise.
class ColorListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Inserts a column before `column` (past the end appends); returns its index.
    int AddColumn(int column, const QString& title, Qt::Alignment alignment);
    // Inserts a row before `row` (past the end appends) with `text` in column 0 and default
    // colours; returns its index, or -1 while there are no columns to hold the text.
    int AddRow(int row, const QString& text);
    void RemoveAllRows();

    bool Contains(int row, int column) const;
    bool SetText(int row, int column, const QString& text);
    QString Text(int row, int column) const;
    bool SetColors(int row, int column, QColor text, QColor background);
    // Column -1 colours every caption, now and of columns added later.
    void SetHeaderTextColor(int column, QColor color);
    // Row -1 sets every cell of the list, and cells made later, whatever `column` says.
    bool SetEditable(int row, int column, bool editable);

private:
    struct Cell {
        QString text;
        QColor textColor;
        QColor background;
        bool editable = true;
    };
    struct Column {
        QString title;
        Qt::Alignment alignment;
        QColor headerTextColor;
    };

    Cell NewCell() const { return Cell{{}, {}, {}, newCellsEditable_}; }

    std::vector<Column> columns_;
    std::vector<std::vector<Cell>> rows_;
    QColor allHeadersTextColor_;
    bool newCellsEditable_ = true;
};

}  // namespace zorvik
