#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class QComboBox;

namespace zorvik {

struct Board;
class StockListStore;

// A choice of the Board window that cannot be used; the message says which and why.
class BoardInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the window's solves, the consolidation's and the sweep's, tell when they run out of memory:
// fewer candidates or no networks make a smaller problem.
inline const QString kBoardOutOfMemory
    = QStringLiteral("Not enough memory for this board; choose fewer candidates or no networks.");

// The first choice of a candidates box: what zorvik-calc consolidate takes without --values.
inline const QString kBoardValuesAndE96 = QStringLiteral("Board's values + E96");

// Fills `box` with the candidate sets a board may draw from: the board's own values with E96
// first, then each series from E6 to E192, then the user's stock lists `stockLists`. The choice
// shown stays when it is still offered; else the first is chosen. The box's change signals stay
// silent meanwhile, so that offering the same choice again reads as no change: the caller looks
// at the choice afterwards.
void OfferCandidateSets(QComboBox& box, const QStringList& stockLists);

// The candidates `box` has chosen, in ohms, for `board`: the board's values and E96, every value
// of a series from 1 ohm to 1 gigaohm, or the values of a stock list of `stockLists`. Throws
// BoardInputError naming the stock list when it cannot be read.
[[nodiscard]] std::vector<double> ChosenCandidates(const QComboBox& box, const Board& board,
                                                   const StockListStore& stockLists);

}  // namespace zorvik
