#include "app/board/BoardRowTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

#include "app/board/BoardCandidates.h"
#include "engine/boards/Board.h"
#include "engine/boards/Consolidation.h"
#include "engine/support/PrintableText.h"
#include "engine/values/StockEntry.h"
#include "engine/values/ValueText.h"
#include "listing/BoardListing.h"
#include "listing/FixedDecimal.h"
#include "listing/SiFigure.h"

namespace zorvik {

namespace {

// The largest allowance a row may have, as the parts-list reader takes it.
constexpr double kLargestAllowance = 50.0;

// Whether an allowance cell holds the row's own allowance (from the file or typed), rather than
// the window's default.
constexpr int kOwnAllowanceRole = Qt::UserRole;
// A tolerance cell's text for the row's tolerance as read, shown while there is no outcome.
constexpr int kReadToleranceRole = Qt::UserRole + 1;

const std::array<const char*, BoardRowTable::kColumnCount> kTitles{"References",  "Value", "Package", "Allow %", "Keep",
                                                                   "New part(s)", "Tol %", "Result",  "Error %"};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString ToleranceText(const std::optional<double>& percent)
{
    return percent ? Text(General9(*percent)) : QString();
}

void FitToContents(QTableWidget& table)
{
    // Rows as high as their text, so that a board's rows fit the window without scrolling.
    table.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The new parts take the room left: two of them in series or in parallel need the most.
    table.horizontalHeader()->setSectionResizeMode(BoardRowTable::kParts, QHeaderView::Stretch);
}

// While it lives, the rows and columns keep their sizes; afterwards they fit their contents
// again, measured once. Fitted on each change of a cell, they would measure every row for each
// cell: the cells of a board of 2,000 rows took minutes to fill.
class SizesHeld {
public:
    explicit SizesHeld(QTableWidget& table)
        : table_(table)
    {
        table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    ~SizesHeld() { FitToContents(table_); }
    SizesHeld(const SizesHeld&) = delete;
    SizesHeld& operator=(const SizesHeld&) = delete;

private:
    QTableWidget& table_;
};

}  // namespace

BoardRowTable::BoardRowTable(QWidget* parent)
    : QTableWidget(0, kColumnCount, parent)
{
    QStringList titles;
    for (const char* title : kTitles) titles << QString::fromUtf8(title);
    setHorizontalHeaderLabels(titles);
    verticalHeader()->hide();
    FitToContents(*this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    connect(this, &QTableWidget::itemChanged, this, &BoardRowTable::OnItemChanged);
}

void BoardRowTable::SetCellText(int row, int column, const QString& text)
{
    const bool filling = filling_;
    filling_ = true;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Only the allowance is typed into; Keep is a check box.
        if (column != kAllowance) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        if (column == kAllowance || column >= kTolerance) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
    cell->setText(text);
    filling_ = filling;
}

void BoardRowTable::ShowBoard(const Board& board, double defaultAllowance)
{
    const SizesHeld held(*this);
    filling_ = true;
    setRowCount(0);
    setRowCount(static_cast<int>(board.rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const BoardRow& row = board.rows[static_cast<size_t>(r)];
        SetCellText(r, kReferences, Text(row.references));
        SetCellText(r, kValue, Text(ResistanceLabel(row.ohms)));
        SetCellText(r, kPackage, Text(row.package));
        SetCellText(r, kAllowance, Text(General9(row.allowanceGiven ? row.allowancePercent : defaultAllowance)));
        item(r, kAllowance)->setData(kOwnAllowanceRole, row.allowanceGiven);
        auto* keep = new QTableWidgetItem;
        keep->setFlags((keep->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        keep->setCheckState(row.keep ? Qt::Checked : Qt::Unchecked);
        setItem(r, kKeep, keep);
        for (int column = kParts; column < kColumnCount; ++column) SetCellText(r, column, QString());
        SetCellText(r, kTolerance, ToleranceText(row.tolerancePercent));
        item(r, kTolerance)->setData(kReadToleranceRole, item(r, kTolerance)->text());
    }
    filling_ = false;
    const auto names = [&](auto given) { return std::ranges::any_of(board.rows, given); };
    setColumnHidden(kPackage, !names([](const BoardRow& row) { return !row.package.empty(); }));
    setColumnHidden(kTolerance, !names([](const BoardRow& row) { return row.tolerancePercent.has_value(); }));
}

void BoardRowTable::ApplyDefaultAllowance(double defaultAllowance)
{
    const SizesHeld held(*this);
    for (int r = 0; r < rowCount(); ++r) {
        if (!item(r, kAllowance)->data(kOwnAllowanceRole).toBool())
            SetCellText(r, kAllowance, Text(General9(defaultAllowance)));
    }
}

// Works on a copy and leaves both `board` and the table alone. The first unreadable allowance
// throws and names its row, so a partly edited board is never returned. Rows on the default take
// their number from the cell too, which is why ApplyDefaultAllowance has to run first.
Board BoardRowTable::EditedBoard(const Board& board) const
{
    Board edited = board;
    for (int r = 0; r < rowCount() && r < static_cast<int>(edited.rows.size()); ++r) {
        BoardRow& row = edited.rows[static_cast<size_t>(r)];
        const std::string text = item(r, kAllowance)->text().trimmed().toStdString();
        double percent = 0.0;
        if (!ReadPercentCell(text, percent) || !(percent >= 0.0 && percent <= kLargestAllowance)) {
            throw BoardInputError("line " + std::to_string(row.line) + " (" + Printable(row.references)
                                  + "): the allowance " + Quoted(text) + " is no percentage from 0 to 50 (1, 2.5%)");
        }
        row.allowancePercent = percent;
        row.keep = item(r, kKeep)->checkState() == Qt::Checked;
    }
    return edited;
}

void BoardRowTable::ShowServing(const Consolidation& consolidation)
{
    const SizesHeld held(*this);
    for (int r = 0; r < rowCount() && r < static_cast<int>(consolidation.rows.size()); ++r) {
        const RowServing& serving = consolidation.rows[static_cast<size_t>(r)];
        SetCellText(r, kParts, Text(BoardParts(serving)));
        const QString read = item(r, kTolerance)->data(kReadToleranceRole).toString();
        const QString tolerance = ToleranceText(serving.tolerancePercent);
        SetCellText(r, kTolerance,
                    read.isEmpty() || read == tolerance ? tolerance
                                                        : QStringLiteral("%1 (was %2)").arg(tolerance, read));
        // Figures as an engineer reads them; the saved files keep every digit.
        SetCellText(r, kResult, Text(SiFigure(serving.result, "\u03A9")));
        SetCellText(r, kError, Text(SignificantFigure(serving.errorPercent)));
    }
}

void BoardRowTable::ClearServing()
{
    const SizesHeld held(*this);
    for (int r = 0; r < rowCount(); ++r) {
        for (int column = kParts; column < kColumnCount; ++column) SetCellText(r, column, QString());
        SetCellText(r, kTolerance, item(r, kTolerance)->data(kReadToleranceRole).toString());
    }
}

void BoardRowTable::GreyServing(bool greyed)
{
    const SizesHeld held(*this);
    const QBrush text = greyed ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush();
    for (int r = 0; r < rowCount(); ++r) {
        for (int column = kParts; column < kColumnCount; ++column) item(r, column)->setForeground(text);
    }
}

bool BoardRowTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only the allowance is typed into, so a key typed over the row's other text starts it; Keep
    // keeps its own keys (Space ticks it).
    if (trigger == AnyKeyPressed && index.isValid() && index.column() != kAllowance && index.column() != kKeep) {
        const QModelIndex allowance = model()->index(index.row(), kAllowance);
        selectionModel()->setCurrentIndex(allowance, QItemSelectionModel::NoUpdate);
        return QTableWidget::edit(allowance, trigger, event);
    }
    return QTableWidget::edit(index, trigger, event);
}

void BoardRowTable::OnItemChanged(QTableWidgetItem* changed)
{
    if (filling_) return;
    if (changed->column() == kAllowance) {
        filling_ = true;
        changed->setData(kOwnAllowanceRole, true);
        filling_ = false;
        ShareWithSelection(*changed);
    }
    if (changed->column() == kAllowance || changed->column() == kKeep) emit rowsEdited();
}

void BoardRowTable::ShareWithSelection(const QTableWidgetItem& typed)
{
    QSet<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.insert(index.row());
    if (!rows.contains(typed.row()) || rows.size() < 2) return;
    const SizesHeld held(*this);
    for (int r : rows) {
        if (r == typed.row()) continue;
        SetCellText(r, kAllowance, typed.text());
        filling_ = true;
        item(r, kAllowance)->setData(kOwnAllowanceRole, true);
        filling_ = false;
    }
}

}  // namespace zorvik
