#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/support/Combination.h"
#include "engine/values/BaseValueTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// One resistor of a leg: ohms and tolerance in percent.
struct LegResistor {
    double ohms;
    double tolerance;
};

// The resistors of one leg as built: one, or two in series or in parallel.
struct LegParts {
    Combination shape = Combination::kSingle;
    int count = 1;  // 1 for Single, else 2
    std::array<LegResistor, 2> resistors{};

    // The leg's resistance when each resistor is off by its factor (1.05 for +5 %); exact, not
    // to first order. Both series and parallel grow with every resistor, which is what lets the
    // worst case put all resistors of a leg at the same end.
    [[nodiscard]] double OhmsScaled(double firstFactor, double secondFactor) const;
    [[nodiscard]] double Ohms() const { return OhmsScaled(1.0, 1.0); }
};

// Every resistance one divider leg can take from its selection of values, ascending: each value
// alone and, when pairs are allowed, every pair of them in series and in parallel (each
// unordered pair once, a value paired with itself included). Equal resistances stand single
// first, then series, then parallel, so the simplest leg comes first. The table the values come
// from must outlive the leg table.
class LegTable {
public:
    // A leg of table entry `first` alone (`second` -1) or of entries `first` >= `second`.
    struct Leg {
        int32_t first;
        int32_t second;
        Combination shape;
    };

    // `values` are entries of `table` (any order, repeats allowed), `tolerances` the percent of
    // each, in the same order; a value given twice keeps the wider tolerance. With `pairs` the
    // series and parallel pairs come from the table's own pair tables (ValueTable::Pairs), which
    // the first use builds. With two resistors a leg of a fine series that takes seconds, so a
    // stop requested on `stop` ends it within milliseconds, the pair tables' first build
    // included, with a table of no legs; nothing half built is kept.
    [[nodiscard]] static LegTable Build(const ValueTable& table, const CandidateList& values,
                                        const std::vector<double>& tolerances, bool pairs, std::stop_token stop = {});
    // Every value `series` offers, 1 ohm to 1 gigaohm, at the series' own tolerance, from the
    // process's table of that series (SeriesTable), which lives as long as the process.
    [[nodiscard]] static LegTable OfSeries(SeriesKind series, bool pairs, std::stop_token stop = {});
    // Every value of `table` at its own tolerance: the leg of a stock list's table.
    [[nodiscard]] static LegTable OfTable(const ValueTable& table, bool pairs, std::stop_token stop = {});

    // The resistances, ascending: the array the divider search looks its bottom legs up in.
    const std::vector<double>& Ohms() const { return ohms_; }
    size_t size() const { return ohms_.size(); }
    bool empty() const { return ohms_.empty(); }

    const Leg& operator[](size_t position) const { return legs_[position]; }
    int ResistorCount(size_t position) const { return legs_[position].shape == Combination::kSingle ? 1 : 2; }
    [[nodiscard]] LegParts Parts(size_t position) const;
    // "4K7", "10K + 2K2", "47K || 47K": the table's labels, the larger value first.
    [[nodiscard]] std::string Label(size_t position) const;

private:
    LegTable(const ValueTable& table, std::vector<double> tolerances)
        : table_(&table)
        , tolerances_(std::move(tolerances))
    {
    }

    const ValueTable* table_;
    std::vector<double> tolerances_;  // by table index; 0 for values the leg does not use
    std::vector<double> ohms_;
    std::vector<Leg> legs_;
};

}  // namespace zorvik
