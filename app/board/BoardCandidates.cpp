/*
 * Fills a candidates box and turns its current choice back into resistance values in ohms.
 * OfferCandidateSets tags each entry with a number, and ChosenCandidates branches on that number
 * alone, so the two have to agree on the tags. Only a stock list is then looked up by the entry's
 * text, since all stock lists share one tag.
 */
#include "app/board/BoardCandidates.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <array>

#include "app/stock/StockListFault.h"
#include "app/stock/StockListStore.h"
#include "engine/boards/Consolidation.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {

// Item data of the box: a series carries its number, the two other kinds of choice these.
constexpr int kBoardValuesItem = 0;
// Negative, so it cannot collide with a series, whose tag is its positive number such as 96.
constexpr int kStockListItem = -1;

constexpr std::array<SeriesKind, 6> kSeries{SeriesKind::E6,  SeriesKind::E12, SeriesKind::E24,
                                            SeriesKind::E48, SeriesKind::E96, SeriesKind::E192};

std::vector<double> SeriesValues(SeriesKind series)
{
    const std::shared_ptr<const ValueTable> table = SeriesTable(series);
    std::vector<double> values;
    for (int index : SeriesIndices(series)) values.push_back((*table)[index].value);
    return values;
}

}  // namespace

void OfferCandidateSets(QComboBox& box, const QStringList& stockLists)
{
    // Read before clear(), which empties the box and with it the current text.
    const QString chosen = box.currentText();
    const QSignalBlocker silent(box);
    box.clear();
    box.addItem(kBoardValuesAndE96, kBoardValuesItem);
    for (SeriesKind series : kSeries)
        box.addItem(QStringLiteral("E%1").arg(static_cast<int>(series)), static_cast<int>(series));
    for (const QString& name : stockLists) box.addItem(name, kStockListItem);
    // findText gives -1 when the old choice is gone; max turns that into 0, the board's values and
    // E96.
    box.setCurrentIndex(std::max(0, box.findText(chosen, Qt::MatchExactly)));
}

std::vector<double> ChosenCandidates(const QComboBox& box, const Board& board, const StockListStore& stockLists)
{
    // With nothing selected the data is an invalid QVariant, which reads as 0 and so means the
    // board's values.
    const int item = box.currentData().toInt();
    if (item == kBoardValuesItem) return DefaultCandidates(board);
    if (item != kStockListItem) return SeriesValues(static_cast<SeriesKind>(item));
    const QString name = box.currentText();
    try {
        std::vector<double> values;
        for (const TableValue& value : stockLists.Values(name)) values.push_back(value.ohms);
        return values;
    } catch (const StockListError& error) {
        throw BoardInputError(QStringLiteral("Candidates: the stock list \u201c%1\u201d cannot be read (%2)")
                                  .arg(name, StockListFaultText(stockLists.PathOf(name), error))
                                  .toStdString());
    }
}

}  // namespace zorvik
