/*
 * Lists the resistances a leg can take by merging up to three lists: single values, series pairs
 * and parallel pairs. OfSeries and OfTable only gather values and tolerances for Build, which
 * marks the usable table entries, walks the lists in step and writes ohms_ and legs_ at the same
 * positions. Parts and Label turn such a position back into resistors or text through the value
 * table, which the leg table points to and does not own.
 */
#include "engine/dividers/DividerLegTable.h"

#include <algorithm>
#include <span>

#include "engine/networks/PairTable.h"
#include "engine/support/StableRadixSort.h"
#include "engine/values/SeriesTables.h"

namespace zorvik {

namespace {

// The legs of one shape whose values a leg may all use, walked in ascending order of
// resistance without copying them: the single values, or the pairs of one of the value table's
// pair tables (a single value is a "pair" whose second index is -1).
class LegWalk {
public:
    LegWalk(std::span<const PairCandidate> legs, const std::vector<uint8_t>& usable, Combination shape)
        : next_(legs.data())
        , end_(legs.data() + legs.size())
        , usable_(usable)
        , shape_(shape)
    {
        // The first entry may be unusable too. Ohms and Leg may be read only while Done is false.
        SkipUnusable();
    }

    bool Done() const { return next_ == end_; }
    double Ohms() const { return next_->value; }
    LegTable::Leg Leg() const { return {next_->r1, next_->r2, shape_}; }
    void Advance()
    {
        ++next_;
        SkipUnusable();
    }

private:
    // An index of -1 means no second resistor and counts as usable, so a single value is judged by
    // its first index alone.
    bool Usable(int32_t index) const { return index < 0 || usable_[static_cast<size_t>(index)]; }
    void SkipUnusable()
    {
        while (next_ != end_ && !(Usable(next_->r1) && Usable(next_->r2))) ++next_;
    }

    const PairCandidate* next_;
    const PairCandidate* end_;
    // Held by reference, as the legs are by pointer, so both must outlive the walk.
    const std::vector<uint8_t>& usable_;
    Combination shape_;
};

}  // namespace

double LegParts::OhmsScaled(double firstFactor, double secondFactor) const
{
    const double a = resistors[0].ohms * firstFactor;
    const double b = resistors[1].ohms * secondFactor;
    switch (shape) {
    case Combination::kSingle: return a;
    case Combination::kSeries: return a + b;
    case Combination::kParallel: break;
    }
    // Two 100 ohm resistors with factors 1.1 and 0.9 give 110 * 90 / 200 = 49.5 ohms.
    return (a * b) / (a + b);  // rounded as the pair tables round it
}

LegTable LegTable::Build(const ValueTable& table, const CandidateList& values, const std::vector<double>& tolerances,
                         bool pairs, std::stop_token stop)
{
    // Each early return hands back a table with no legs, so a caller never gets the first part of
    // a merge.
    const auto stopped = [&table] { return LegTable(table, {}); };
    std::vector<double> byIndex(static_cast<size_t>(table.size()), 0.0);
    std::vector<uint8_t> usable(byIndex.size(), 0);
    // The position n reads both lists, so `tolerances` needs an entry for each of `values`.
    for (size_t n = 0; n < values.size(); ++n) {
        const size_t index = static_cast<size_t>(values[n].index);
        usable[index] = 1;
        byIndex[index] = std::max(byIndex[index], tolerances[n]);
    }
    // Every table entry goes in, as the walk skips the unusable ones. The merge needs them in
    // ascending order of value, and the index must fit in 16 bits.
    std::vector<PairCandidate> singles;
    for (int32_t index = 0; index < table.size(); ++index)
        singles.push_back({table[index].value, static_cast<int16_t>(index), -1});

    // Merged in one pass; on equal resistance the earlier walk goes first: single, series,
    // parallel, so the simplest leg leads.
    std::vector<LegWalk> walks{LegWalk(singles, usable, Combination::kSingle)};
    std::shared_ptr<const PairTables> pairTables;  // held while the walks read them
    // An upper bound, since unusable legs are counted too; reserving it spares the merge any
    // regrowth.
    size_t most = singles.size();
    if (pairs) {
        pairTables = PairsOf(table, stop);
        if (!pairTables) return stopped();
        walks.emplace_back(pairTables->series.ByValue(), usable, Combination::kSeries);
        walks.emplace_back(pairTables->parallel.ByValue(), usable, Combination::kParallel);
        most += pairTables->series.size() + pairTables->parallel.size();
    }
    LegTable legTable(table, std::move(byIndex));
    legTable.ohms_.reserve(most);
    legTable.legs_.reserve(most);
    for (;;) {
        // A size of 0 passes the test, so a stop requested before the merge ends it before its
        // first leg.
        if (legTable.ohms_.size() % kEntriesBetweenStopChecks == 0 && stop.stop_requested()) return stopped();
        LegWalk* lowest = nullptr;
        for (LegWalk& walk : walks) {
            // The strict comparison settles ties: 100 alone and 50 + 50 both give 100 ohms, and
            // the single value, walked first, is kept.
            if (!walk.Done() && (lowest == nullptr || walk.Ohms() < lowest->Ohms())) lowest = &walk;
        }
        if (lowest == nullptr) break;
        legTable.ohms_.push_back(lowest->Ohms());
        legTable.legs_.push_back(lowest->Leg());
        lowest->Advance();
    }
    return legTable;
}

LegParts LegTable::Parts(size_t position) const
{
    const Leg& leg = legs_[position];
    LegParts parts;
    parts.shape = leg.shape;
    parts.count = ResistorCount(position);
    const auto resistor = [&](int32_t index) {
        return LegResistor{(*table_)[index].value, tolerances_[static_cast<size_t>(index)]};
    };
    parts.resistors[0] = resistor(leg.first);
    // A single leg leaves its second resistor at 0 ohms, which OhmsScaled ignores for that shape.
    if (leg.second >= 0) parts.resistors[1] = resistor(leg.second);
    return parts;
}

std::string LegTable::Label(size_t position) const
{
    const Leg& leg = legs_[position];
    switch (leg.shape) {
    case Combination::kSingle: return table_->Label(leg.first);
    case Combination::kSeries: return table_->Label(leg.first) + " + " + table_->Label(leg.second);
    case Combination::kParallel: break;
    }
    return table_->Label(leg.first) + " || " + table_->Label(leg.second);
}

LegTable LegTable::OfSeries(SeriesKind series, bool pairs, std::stop_token stop)
{
    const ValueTable& table = *SeriesTable(series);
    CandidateList values;
    std::vector<double> tolerances;
    for (int index : SeriesIndices(series)) {
        values.push_back(table[index]);
        tolerances.push_back(table.Tolerance(index));
    }
    return Build(table, values, tolerances, pairs, std::move(stop));
}

LegTable LegTable::OfTable(const ValueTable& table, bool pairs, std::stop_token stop)
{
    CandidateList values;
    std::vector<double> tolerances;
    for (int index = 0; index < table.size(); ++index) {
        values.push_back(table[index]);
        tolerances.push_back(table.Tolerance(index));
    }
    return Build(table, values, tolerances, pairs, std::move(stop));
}

}  // namespace zorvik
