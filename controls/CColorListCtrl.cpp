/*
 * Shows rows of coloured, editable cells and reports to its owner which row is selected or
 * current. Cell data goes straight to the model, while selection and focus take another path: the
 * selection model's signals lead to ReportRowStates, which hands the present state to rowStates_
 * and emits itemChanged for each change that comes back. Two flags silence that path, one while
 * rows are removed and one while a mouse press or key is handled, after which the handler calls
 * ReportRowStates itself.
 */
#include "controls/CColorListCtrl.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "controls/ColorListDelegate.h"
#include "controls/ColorListModel.h"

namespace zorvik {

namespace {
constexpr int kEmptyMessageTop = 10;  // pixels below the header
constexpr int kEmptyMessageSide = 4;
}  // namespace

CColorListCtrl::CColorListCtrl(QWidget* parent)
    : QTableView(parent)
    , model_(new ColorListModel(this))
    , delegate_(new ColorListDelegate(this))
{
    // Setting the model also creates the selection model, so this has to come before the
    // connections to selectionModel() below.
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);

    // The selected row must stay as visible as with the focus, since the dialog shows its
    // details next to the list.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    setPalette(colours);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CColorListCtrl::columnClicked);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& cell) { emit cellClicked(cell.row(), cell.column()); });
    // The selection and the current row can change separately, so both signals lead to the same
    // report.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CColorListCtrl::ReportRowStates);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CColorListCtrl::ReportRowStates);
}

CColorListCtrl::~CColorListCtrl()
{
    // The selection model may still speak while the model goes away; nobody listens then.
    selectionModel()->disconnect(this);
}

QString CColorListCtrl::DefaultEmptyMessage()
{
    return tr("There are no items to show in this view.");
}

void CColorListCtrl::SetExtendedStyle(ListExtendedStyles styles)
{
    // The call replaces the whole style: a bit left out is switched off, not kept.
    extendedStyle_ = styles & (ListExtendedStyle::kGridLines | ListExtendedStyle::kFullRowSelect);
    setShowGrid(extendedStyle_.testFlag(ListExtendedStyle::kGridLines));
    delegate_->SetFullRowHighlight(extendedStyle_.testFlag(ListExtendedStyle::kFullRowSelect));
    viewport()->update();
}

void CColorListCtrl::SetEmptyMessage(const QString& text, QColor color)
{
    emptyText_ = text;
    emptyColor_ = color;
    if (GetItemCount() == 0) viewport()->update();
}

int CColorListCtrl::InsertColumn(int column, const QString& title, int width, Qt::Alignment alignment)
{
    column = model_->AddColumn(column, title, alignment & Qt::AlignHorizontal_Mask);
    // Uses the index the model returned, since a position past the end is replaced by the real
    // one.
    horizontalHeader()->resizeSection(column, width);
    return column;
}

void CColorListCtrl::SetHeaderTextColor(int column, QColor color)
{
    model_->SetHeaderTextColor(column, color);
}

int CColorListCtrl::InsertItem(int row, const QString& text)
{
    row = model_->AddRow(row, text);
    // The remembered states go by row number, so they have to follow an insertion; -1 means that
    // no row was added.
    if (row >= 0) rowStates_.RowInserted(row);
    return row;
}

void CColorListCtrl::DeleteAllItems()
{
    {
        // Removing rows makes the selection model signal the loss of the selection and the current
        // row, and the flag keeps those signals from being reported. It falls back at the end of
        // the block, and the states are then cleared so that no removed row is reported later.
        QScopedValueRollback guard(removingRows_, true);
        model_->RemoveAllRows();
    }
    rowStates_.Clear();
}

bool CColorListCtrl::SetItemText(int row, int column, const QString& text)
{
    return model_->SetText(row, column, text);
}

QString CColorListCtrl::GetItemText(int row, int column) const
{
    return model_->Text(row, column);
}

bool CColorListCtrl::SetItemColors(int row, int column, QColor text, QColor background)
{
    return model_->SetColors(row, column, text, background);
}

bool CColorListCtrl::SetCellInteraction(int row, int column, bool enabled)
{
    return model_->SetEditable(row, column, enabled);
}

void CColorListCtrl::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
}

int CColorListCtrl::GetItemCount() const
{
    return model_->rowCount();
}

int CColorListCtrl::GetColumnCount() const
{
    return model_->columnCount();
}

int CColorListCtrl::GetSelectedCount() const
{
    return static_cast<int>(selectionModel()->selectedRows().size());
}

int CColorListCtrl::GetSelectedItem() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CColorListCtrl::mousePressEvent(QMouseEvent* event)
{
    {
        QScopedValueRollback hold(holdingReports_, true);
        QTableView::mousePressEvent(event);
    }
    // Comes after the block because ReportRowStates returns at once while the flag is set.
    // Clicking row 2 with row 0 selected thus gives one report for row 0 and one for row 2.
    ReportRowStates();
}

QModelIndex CColorListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The rows are what a list moves between: Home and End go to the first and the last row, as
    // a table's Ctrl+Home and Ctrl+End do, not to the first and last cell of the current row.
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void CColorListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Only Shift alone counts, so Ctrl+Shift+F10 goes to the base class. The early return also
    // keeps the hold off while a menu handler runs, so selection changes made there are reported.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        OpenContextMenuFromKeyboard();
        event->accept();
        return;
    }
    {
        QScopedValueRollback hold(holdingReports_, true);
        QTableView::keyPressEvent(event);
    }
    ReportRowStates();
}

void CColorListCtrl::OpenContextMenuFromKeyboard()
{
    // Through the viewport, where a right click asks too, at the current cell or else at the top
    // left, so a handler of the request places the menu alike for both.
    const QRect cell = visualRect(currentIndex());
    const QPoint position = cell.isValid() ? cell.center() : QPoint(0, 0);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, position, viewport()->mapToGlobal(position), Qt::NoModifier);
    // sendEvent returns only after the event is handled, so the request can live on the stack.
    QCoreApplication::sendEvent(viewport(), &request);
}

void CColorListCtrl::ReportRowStates()
{
    if (removingRows_ || holdingReports_) return;
    std::vector<int> selected;
    for (const QModelIndex& row : selectionModel()->selectedRows()) selected.push_back(row.row());
    const QModelIndex current = selectionModel()->currentIndex();
    for (const ListRowStates::Change& change : rowStates_.Update(current.isValid() ? current.row() : -1, selected)) {
        emit itemChanged(change.row, change.newState, change.oldState);
    }
}

void CColorListCtrl::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (GetItemCount() > 0) return;
    const bool useDefault = emptyText_.isEmpty();
    // The viewport is what a scroll area paints on; painting after the base class puts the message
    // on top.
    QPainter painter(viewport());
    // The chosen colour needs both a text of its own and a valid colour; otherwise the palette's
    // text colour is used.
    painter.setPen(useDefault || !emptyColor_.isValid() ? palette().color(QPalette::Text) : emptyColor_);
    // A viewport 200 pixels wide leaves 192 for the text, starting 10 below its top.
    const QRect area = viewport()->rect().adjusted(kEmptyMessageSide, kEmptyMessageTop, -kEmptyMessageSide, 0);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     useDefault ? DefaultEmptyMessage() : emptyText_);
}

}  // namespace zorvik
