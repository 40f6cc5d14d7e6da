/*
 * Builds the list of resistor legs, single or paired, in ascending order of resistance. Build
 * marks the usable table indices, gathers single legs and, when asked, series and parallel pairs,
 * then splits the sorted entries into two arrays, ohms and legs, that share their positions. Such
 * a position is what Parts and Label take to look the leg's values, tolerances and text up again.
 */
#include "engine/DividerLegTable.h"

#include <algorithm>

#include "engine/PairTable.h"

namespace zorvik {

namespace {

struct LegEntry {
    double ohms;
    LegTable::Leg leg;
};

bool ByOhms(const LegEntry& a, const LegEntry& b) { return a.ohms < b.ohms; }

// The pairs of `pairs` whose two values the leg may both use, in the table's value order.
std::vector<LegEntry> UsablePairs(const PairTable& pairs, const std::vector<uint8_t>& usable, LegShape shape) {
    // Filtering keeps the order of ByValue, which std::merge depends on later.
    std::vector<LegEntry> entries;
    for (const PairCandidate& pair : pairs.ByValue()) {
        if (usable[static_cast<size_t>(pair.r1)] && usable[static_cast<size_t>(pair.r2)]) {
            entries.push_back({pair.value, {pair.r1, pair.r2, shape}});
        }
    }
    return entries;
}

// std::merge takes from its first range on ties: single legs stay ahead of pairs of equal value.
std::vector<LegEntry> Merged(const std::vector<LegEntry>& first, const std::vector<LegEntry>& second) {
    std::vector<LegEntry> merged(first.size() + second.size());
    std::merge(first.begin(), first.end(), second.begin(), second.end(), merged.begin(), ByOhms);
    return merged;
}

}  // namespace

// Scales each resistor before combining them: 100 and 100 ohms in parallel with factors 1.1 and 1
// give 110 * 100 / 210, about 52.4 ohms. For a single leg the second product is computed but not
// used.
double LegParts::OhmsScaled(double firstFactor, double secondFactor) const {
    const double a = resistors[0].ohms * firstFactor;
    const double b = resistors[1].ohms * secondFactor;
    switch (shape) {
    case LegShape::Single: return a;
    case LegShape::Series: return a + b;
    case LegShape::Parallel: break;
    }
    return (a * b) / (a + b);  // rounded as the pair tables round it
}

LegTable LegTable::Build(const ValueTable& table, const CandidateList& values, const std::vector<double>& tolerances,
                         bool pairs) {
    std::vector<double> byIndex(static_cast<size_t>(table.size()), 0.0);
    std::vector<uint8_t> usable(byIndex.size(), 0);
    for (size_t n = 0; n < values.size(); ++n) {
        const size_t index = static_cast<size_t>(values[n].index);
        usable[index] = 1;
        // tolerances[n] belongs to values[n], so both lists must run in step. A value listed
        // twice, say with 1 and 5 percent, keeps the larger tolerance, 5.
        byIndex[index] = std::max(byIndex[index], tolerances[n]);
    }

    // Singles are gathered in index order, so the merges below need table values that ascend with
    // the index.
    std::vector<LegEntry> entries;
    for (int32_t index = 0; index < table.size(); ++index) {
        if (usable[static_cast<size_t>(index)]) entries.push_back({table[index].value, {index, -1, LegShape::Single}});
    }
    if (pairs) {
        const PairTables& pairTables = table.Pairs();
        entries = Merged(entries, UsablePairs(pairTables.series, usable, LegShape::Series));
        // Merging parallel pairs last puts them behind singles and series pairs of equal
        // resistance.
        entries = Merged(entries, UsablePairs(pairTables.parallel, usable, LegShape::Parallel));
    }

    LegTable legTable(table, std::move(byIndex));
    legTable.ohms_.reserve(entries.size());
    legTable.legs_.reserve(entries.size());
    for (const LegEntry& entry : entries) {
        legTable.ohms_.push_back(entry.ohms);
        legTable.legs_.push_back(entry.leg);
    }
    return legTable;
}

LegParts LegTable::Parts(size_t position) const {
    const Leg& leg = legs_[position];
    LegParts parts;
    parts.shape = leg.shape;
    parts.count = ResistorCount(position);
    const auto resistor = [&](int32_t index) {
        return LegResistor{(*table_)[index].value, tolerances_[static_cast<size_t>(index)]};
    };
    parts.resistors[0] = resistor(leg.first);
    // A single leg has -1 as its second index, which must not reach the table lookup.
    if (leg.second >= 0) parts.resistors[1] = resistor(leg.second);
    return parts;
}

std::string LegTable::Label(size_t position) const {
    const Leg& leg = legs_[position];
    switch (leg.shape) {
    case LegShape::Single: return table_->Label(leg.first);
    case LegShape::Series: return table_->Label(leg.first) + " + " + table_->Label(leg.second);
    case LegShape::Parallel: break;
    }
    return table_->Label(leg.first) + " || " + table_->Label(leg.second);
}

}  // namespace zorvik
