#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/mainwindow/ValueGroups.h"
#include "engine/networks/NetworkRequest.h"
#include "engine/values/BaseValueTable.h"

class QCheckBox;
class QComboBox;

namespace zorvik {

class CheckTreeCombo;
struct MainDialogUi;

// R1, R2 or R3 of the main window: its Series box, its value tree and, for R2 and R3, its "= R1"
// box, with what the tree shows.
struct ResistorPosition {
    QComboBox* series;
    CheckTreeCombo* values;
    QCheckBox* sameAsR1;  // null for R1
    // The table whose indices the tree's value items carry.
    std::shared_ptr<const ValueTable> table;
    // The Series box text of what the tree shows, to go back to after a stock-list command.
    QString shownChoice;

    bool TiedToR1() const;
};

// The three positions: what each Series box offers, what each value tree shows and ticks, and R2
// and R3 showing R1's choice while their "= R1" box ties them.
class ResistorPositions {
public:
    static constexpr int kCount = 3;

    explicit ResistorPositions(const MainDialogUi& ui);

    const ResistorPosition& operator[](int position) const { return positions_[static_cast<size_t>(position)]; }
    const std::array<ResistorPosition, kCount>& All() const { return positions_; }

    // Rebuilds the tree of `position` with `table`'s values in decades, every item ticked, and
    // notes `choice` as what it shows: series `series`, or the stock list named `choice`.
    void ShowSeries(int position, SeriesKind series);
    void ShowStockList(int position, std::shared_ptr<const ValueTable> table, const QString& choice);
    // Notes that the stock list `from`, wherever a position shows it, is now called `to`.
    void RenameChoice(const QString& from, const QString& to);
    // Fills every Series box with the series ("24", "12", "6", "48", "96", "192", each carrying
    // its number), the stock lists `stockLists` by name and the stock-list commands; each box
    // keeps what it showed.
    void OfferStockLists(const QStringList& stockLists);
    // Where the "= R1" box of `position` ties it, its own boxes are greyed.
    void FollowTie(int position);
    // R2 and R3, where an "= R1" box ties them, show R1's choice and R1's tick count; untied,
    // their own. Called after anything that changes what R1 or a tie shows.
    void ShowTies();
    // The Series box's tip names what it shows in full (the box is narrow) and where the
    // stock-list commands are.
    void ShowChoiceInTip(int position) const;

    // The ticked values of the tree of `position`, in tree order (ascending), with their
    // tolerances.
    PositionValues CheckedValues(int position) const;
    // The values of `position` that are not ticked, in ohms, in tree order.
    std::vector<double> UntickedOhms(int position) const;
    // Unticks the values of `position` for which `untick` answers true.
    void Untick(int position, const std::function<bool(double ohms)>& untick);

private:
    void FillValueTree(int position, std::shared_ptr<const ValueTable> table, const std::vector<ValueGroup>& groups,
                       const QString& choice);

    std::array<ResistorPosition, kCount> positions_;
};

}  // namespace zorvik
