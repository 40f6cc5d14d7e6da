/*
 * Gathers what a board sets apart into one list ordered by line, and shows it in a table that
 * folds away under a title button. ShowBoard rebuilds the table, the title's counts and the
 * section's visibility from the board at each call, and leaves the section closed. Open does the
 * folding: the title's toggled signal runs it, and the constructor and ShowBoard call it directly.
 */
#include "app/board/SetAsideRows.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/boards/Board.h"
#include "engine/support/PrintableText.h"

namespace zorvik {

namespace {

// Rows of the list a section shows before it scrolls, so that the positions keep most of the room.
constexpr int kRowsShown = 6;

struct SetAsideRow {
    int line = 0;
    std::string references;
    std::string why;
};

std::string KindName(SkippedKind kind)
{
    switch (kind) {
    case SkippedKind::kNoReference: return "no references";
    case SkippedKind::kOtherPart: return "other part";
    case SkippedKind::kResistorArray: return "resistor array";
    case SkippedKind::kTrimmer: return "trimmer";
    case SkippedKind::kThermistor: return "thermistor";
    case SkippedKind::kUnreadable: break;
    }
    // An unreadable row breaks out of the switch to this text, which also answers a value outside
    // the enum.
    return "unreadable, its positions left as they are";
}

std::vector<SetAsideRow> SetAside(const Board& board)
{
    std::vector<SetAsideRow> rows;
    for (const BoardRow& row : board.jumpers)
        rows.push_back({row.line, row.references, "jumper (" + Printable(row.valueText) + "), never consolidated"});
    for (const BoardRow& row : board.notFitted)
        rows.push_back({row.line, row.references, "not fitted (" + Printable(row.valueText) + ")"});
    for (const SkippedRow& row : board.skipped) {
        const std::string kind = KindName(row.kind);
        // A trimmer with the reason "no value" would read "trimmer: no value"; without a reason
        // the kind stands alone.
        rows.push_back({row.line, row.references, row.reason.empty() ? kind : kind + ": " + row.reason});
    }
    // A notice carries no references, so that cell stays empty.
    for (const BoardNotice& notice : board.notices)
        rows.push_back({notice.line, "", "read with a notice: " + notice.text});
    std::ranges::stable_sort(rows, {}, &SetAsideRow::line);
    return rows;
}

QTableWidgetItem* Cell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    // The list does not wrap its text, so a long one may be cut off in its column; the tooltip
    // gives it whole.
    cell->setToolTip(text);
    return cell;
}

}  // namespace

SetAsideRows::SetAsideRows(QWidget* parent)
    : QWidget(parent)
    , title_(new QToolButton(this))
    , list_(new QTableWidget(0, kColumnCount, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title_->setCheckable(true);
    title_->setAutoRaise(true);
    title_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(title_);
    list_->setHorizontalHeaderLabels({QStringLiteral("Line"), QStringLiteral("References"), QStringLiteral("Why")});
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(kWhy, QHeaderView::Stretch);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setWordWrap(false);
    layout->addWidget(list_);
    connect(title_, &QToolButton::toggled, this, &SetAsideRows::Open);
    // The button starts unchecked and has emitted nothing yet, so the arrow and the list's height
    // are set by a direct call.
    Open(false);
    hide();
}

void SetAsideRows::ShowBoard(const Board& board)
{
    const std::vector<SetAsideRow> rows = SetAside(board);
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const SetAsideRow& row = rows[static_cast<size_t>(r)];
        // The table owns its items: setItem deletes the one a former board left in the cell.
        list_->setItem(r, kLine, Cell(QString::number(row.line)));
        list_->item(r, kLine)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        list_->setItem(r, kReferences, Cell(QString::fromStdString(Printable(row.references))));
        // The reader's reasons are printable already, and shortened they would lose their end.
        list_->setItem(r, kWhy, Cell(QString::fromStdString(row.why)));
    }
    const int notices = static_cast<int>(board.notices.size());
    // The rows are counted together and the notices taken off: two jumpers, a trimmer and a notice
    // make 4 rows, titled "Skipped rows (3), notices (1)".
    const int skipped = list_->rowCount() - notices;
    QString title = QStringLiteral("Skipped rows (%1)").arg(skipped);
    if (notices > 0) title += QStringLiteral(", notices (%1)").arg(notices);
    title_->setText(title);
    title_->setChecked(false);
    // setChecked signals only a change, so a section already closed would keep the height fitted
    // to the former rows without this call.
    Open(false);
    setVisible(!rows.empty());
}

void SetAsideRows::Open(bool open)
{
    title_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    list_->setVisible(open);
    // Must come before the sum below, which reads the row heights. With ten rows the height is the
    // header, the frame and the first six rows; the other four are scrolled to.
    list_->resizeRowsToContents();
    int height = list_->horizontalHeader()->sizeHint().height() + list_->frameWidth() * 2;
    for (int r = 0; r < std::min(list_->rowCount(), kRowsShown); ++r) height += list_->rowHeight(r);
    list_->setFixedHeight(height);
}

}  // namespace zorvik
