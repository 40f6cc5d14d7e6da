#pragma once

#include <QColor>
#include <QString>
#include <QTableView>

#include "controls/ListRowStates.h"

namespace zorvik {

class ColorListDelegate;
class ColorListModel;

// Extended styles of CColorListCtrl (a plain list view's requests).
enum class ListExtendedStyle : unsigned {
    kGridLines = 0x0001,
    kFullRowSelect = 0x0020,
};
Q_DECLARE_FLAGS(ListExtendedStyles, ListExtendedStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(ListExtendedStyles)

// A report list with a colour per cell (text and background), coloured column captions and a
// message drawn while it has no rows. One row at a time can be selected; the selection stays
// visible when the list loses the focus. Home and End select the first and the last row. Cells
// can be edited in place (double click or F2) until SetCellInteraction turns that off.
//
// Signals to the dialog:
//  - cellClicked, for a click that falls on a cell;
//  - columnClicked, for a click on a column caption;
//  - itemChanged with the row's ItemState bits after and before, whenever a row's selected or
//    focused state changes; the row left reports first. A row that becomes selected and
//    current by a click or a key reports once, kSelected | kFocused.
// Removing rows reports nothing.
class CColorListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CColorListCtrl(QWidget* parent = nullptr);
    ~CColorListCtrl() override;

    // Bits that are not a ListExtendedStyle are ignored.
    void SetExtendedStyle(ListExtendedStyles styles);
    ListExtendedStyles GetExtendedStyle() const { return extendedStyle_; }

    // Drawn centred and word-wrapped 10 pixels below the header while there are no rows. An
    // empty text shows the default message in the normal text colour.
    void SetEmptyMessage(const QString& text, QColor color);

    // Inserts a column before `column` (past the end appends); returns its index. The
    // alignment holds for the caption and for the column's cells.
    int InsertColumn(int column, const QString& title, int width, Qt::Alignment alignment = Qt::AlignLeft);
    // Column -1 colours every caption.
    void SetHeaderTextColor(int column, QColor color);

    // Inserts a row before `row` (past the end appends) with `text` in column 0 and default
    // colours; returns its index, or -1 while the list has no columns.
    int InsertItem(int row, const QString& text);
    void DeleteAllItems();
    // False (0) and no change when the row or the column does not exist.
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    // Invalid colours give the list's default colours back.
    bool SetItemColors(int row, int column, QColor text, QColor background);

    // Allows or forbids editing a cell in place. Row -1 means the whole list, including rows
    // inserted afterwards, whatever `column` says. False for a cell that does not exist.
    bool SetCellInteraction(int row, int column, bool enabled);

    // Freezes (false) and unfreezes (true) drawing; unfreezing repaints once.
    void SetRedraw(bool redraw);

    int GetItemCount() const;
    int GetColumnCount() const;
    int GetSelectedCount() const;
    // The selected row, or -1.
    int GetSelectedItem() const;

    static QString DefaultEmptyMessage();

signals:
    void cellClicked(int row, int column);
    void columnClicked(int column);
    void itemChanged(int row, zorvik::ItemStates newState, zorvik::ItemStates oldState);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Shift+F10 opens the context menu as the Menu key does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenContextMenuFromKeyboard();
    void ReportRowStates();

    ColorListModel* model_;
    ColorListDelegate* delegate_;
    ListRowStates rowStates_;
    QString emptyText_;
    QColor emptyColor_;
    ListExtendedStyles extendedStyle_;
    bool removingRows_ = false;
    // Set while a press is handled: the view moves the current row and the selection one
    // after the other, and the row should report the outcome once.
    bool holdingReports_ = false;
};

}  // namespace zorvik
