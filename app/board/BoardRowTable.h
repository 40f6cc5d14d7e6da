#pragma once

#include <QTableWidget>

namespace zorvik {

struct Board;
struct Consolidation;

// The Board window's rows, one per row of the parts list: references, value, allowance and Keep
// as read, the allowance and Keep editable; after a consolidation the new part(s), the result and
// its error. A row whose allowance the file leaves out shows the window's default allowance until
// the user types one of its own.
class BoardRowTable : public QTableWidget {
    Q_OBJECT
public:
    enum Column { kReferences, kValue, kAllowance, kKeep, kParts, kResult, kError, kColumnCount };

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

    // How each row is built afterwards; `consolidation` has one row per table row.
    void ShowServing(const Consolidation& consolidation);
    void ClearServing();
    // The new parts, results and errors in the colour of disabled text while `greyed`: they
    // answer the rows as they were.
    void GreyServing(bool greyed);

signals:
    // The user changed an allowance or a Keep.
    void rowsEdited();

private:
    void OnItemChanged(QTableWidgetItem* item);
    // Sets cells without taking it as the user's edit.
    void SetCellText(int row, int column, const QString& text);

    bool filling_ = false;
};

}  // namespace zorvik
