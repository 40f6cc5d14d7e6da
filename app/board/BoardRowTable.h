#pragma once

#include <QTableWidget>

namespace zorvik {

struct Board;
struct Consolidation;

// The Board window's rows, one per row of the parts list: references, value, package, allowance
// and Keep as read, the allowance and Keep editable; after a consolidation the new part(s), their
// tolerance, the result and its error. The package and tolerance columns show only when the parts
// list names a package or a tolerance. A row whose allowance the file leaves out shows the
// window's default allowance until the user types one of its own. An allowance typed while
// several rows are selected is every selected row's; typed with the focus on another column of a
// row, it goes into the row's allowance.
class BoardRowTable : public QTableWidget {
    Q_OBJECT
public:
    // The columns from kParts on show the outcome of a consolidation.
    enum Column { kReferences, kValue, kPackage, kAllowance, kKeep, kParts, kTolerance, kResult, kError, kColumnCount };

    explicit BoardRowTable(QWidget* parent = nullptr);

    // The rows of `board`, the outcome columns empty; rows without an allowance of the file's
    // show `defaultAllowance`.
    void ShowBoard(const Board& board, double defaultAllowance);
    // Rows still on the default allowance show `defaultAllowance`.
    void ApplyDefaultAllowance(double defaultAllowance);

    // `board` with the allowances and Keep of the table. Throws BoardInputError naming the row
    // ("line 9 (R3): ...") when an allowance does not read as a percentage from 0 to 50; the
    // table stays as it is, to be corrected.
    [[nodiscard]] Board EditedBoard(const Board& board) const;

    // How each row is built afterwards; `consolidation` has one row per table row. A tolerance
    // tighter than the row's own shows the row's after it: "1 (was 5)".
    void ShowServing(const Consolidation& consolidation);
    // The outcome columns empty, but for each row's tolerance as read.
    void ClearServing();
    // The new parts, results and errors in the colour of disabled text while `greyed`: they
    // answer the rows as they were.
    void GreyServing(bool greyed);

signals:
    // The user changed an allowance or a Keep.
    void rowsEdited();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void OnItemChanged(QTableWidgetItem* item);
    // The allowance just typed into `typed`, given to the other selected rows as their own.
    void ShareWithSelection(const QTableWidgetItem& typed);
    // Sets cells without taking it as the user's edit.
    void SetCellText(int row, int column, const QString& text);

    bool filling_ = false;
};

}  // namespace zorvik
