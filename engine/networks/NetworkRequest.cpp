/*
 * Turns the values given for each resistor position into one shared table plus, per position, a
 * candidate list and tolerances that refer to it by index. The table is chosen first, because both
 * the lists and the tolerances are expressed in its indices.
 */
#include "engine/networks/NetworkRequest.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/values/SeriesTables.h"

namespace zorvik {

namespace {

using Positions = std::array<PositionValues, NetworkRequest::kPositions>;

bool HoldsEvery(const ValueTable& table, const Positions& positions)
{
    // Empty positions pass, so a request without any values settles on the first table tried.
    return std::all_of(positions.begin(), positions.end(), [&](const PositionValues& values) {
        return std::all_of(values.begin(), values.end(),
                           [&](const TableValue& value) { return table.IndexOf(value.ohms) >= 0; });
    });
}

std::shared_ptr<const ValueTable> TableFor(const Positions& positions)
{
    // Smallest first: E48 lies within E96, E96 within E192.
    for (SeriesKind series : {SeriesKind::E24, SeriesKind::E48, SeriesKind::E96, SeriesKind::E192}) {
        std::shared_ptr<const ValueTable> table = SeriesTable(series);
        if (HoldsEvery(*table, positions)) return table;
    }
    // No series table holds every value, so the values of all positions are pooled into one table.
    std::vector<TableValue> all;
    for (const PositionValues& values : positions) all.insert(all.end(), values.begin(), values.end());
    try {
        return ValueTable::Make(std::move(all));
    } catch (const std::invalid_argument&) {  // the values themselves were checked when read
        throw std::length_error("together hold more than " + std::to_string(ValueTable::kMaxSize)
                                + " different values, more than one calculation takes");
    }
}

}  // namespace

NetworkRequest::NetworkRequest(const Positions& positions)
    : table_(TableFor(positions))
    , tolerances_(*table_)
{
    for (int position = 0; position < kPositions; ++position) {
        std::map<int, double> tolerances;  // by table index, so ascending and without repeats
        for (const TableValue& value : positions[static_cast<size_t>(position)]) {
            // Two entries of one position with the same index meet here: given at 1 and then 5
            // percent, the value stays once, at 5.
            const auto [entry, added] = tolerances.try_emplace(table_->IndexOf(value.ohms), value.tolerance);
            if (!added) entry->second = std::max(entry->second, value.tolerance);
        }
        // Walking the map in index order gives the strictly ascending list that PairCandidateSet
        // needs to filter a pair table instead of sorting.
        for (const auto& [index, tolerance] : tolerances) {
            lists_[static_cast<size_t>(position)].push_back((*table_)[index]);
            tolerances_.Set(position, index, tolerance);
        }
    }
}

}  // namespace zorvik
