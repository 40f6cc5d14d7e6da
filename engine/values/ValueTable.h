#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zorvik {

// One resistor value of a table: its position in the table and its resistance in ohms.
struct BaseValue {
    int32_t index;
    double value;
};

// The values one resistor position may use, in the order the searches walk them. Every entry is
// a copy of an entry of the value table the calculation uses.
using CandidateList = std::vector<BaseValue>;

// Appends every entry of `from`, in order, at the end of `to`; `to` is not emptied first.
void CopyCandidates(const CandidateList& from, CandidateList& to);

// A value to put in a table made with ValueTable::Make: ohms and tolerance in percent; a stock
// value whose tolerance is not known counts as a 1 % part.
struct TableValue {
    double ohms;
    double tolerance = 1.0;
};

// What another part of the engine builds once for a table and keeps as long as the table lives
// (the networks keep its pair tables here: PairsOf, engine/networks/PairTable.h). The table knows
// nothing of what it holds, so that values need nothing of the folders built on them.
struct TableCache {
    std::mutex mutex;
    std::shared_ptr<const void> held;
};

// The resistor values one calculation draws its candidate lists from, strictly ascending, entry i
// having index i; each value with its own tolerance. Networks name their resistors by these
// indices, so results are read with the table they were calculated with. A table never changes
// once made. What is built once for a table stays in its Cache() until the table dies.
class ValueTable {
public:
    // Values a table may hold (a stock list's range), and how many at most: pair and triple keys
    // give each index 16 bits, and the pair tables grow with the square of the size.
    static constexpr double kLowestOhms = 0.01;
    static constexpr double kHighestOhms = 1000000000.0;
    static constexpr int kMaxSize = 2048;

    // A table of `values` in ascending order of ohms. Of values that agree to nine significant
    // digits (decimal texts and computed values differ in their last bits) the first one given is
    // kept, with the widest tolerance of them (a part listed twice is known only as well as the
    // worse of its two). Throws std::invalid_argument when a value lies outside
    // kLowestOhms to kHighestOhms (or is not a number) or more than kMaxSize values remain.
    static std::shared_ptr<const ValueTable> Make(std::vector<TableValue> values);

    ValueTable(const ValueTable&) = delete;
    ValueTable& operator=(const ValueTable&) = delete;
    virtual ~ValueTable();

    // Entry i, 0 <= i < size(); any other index is a programming error.
    const BaseValue& operator[](int index) const { return entries_[static_cast<size_t>(index)]; }
    int size() const { return static_cast<int>(entries_.size()); }

    // Tolerance of entry i in percent.
    double Tolerance(int index) const { return tolerances_[static_cast<size_t>(index)]; }

    // Label of entry i: ResistanceLabel of its value.
    std::string Label(int index) const;

    // The index of the entry whose value agrees with `ohms` to nine significant digits; -1 when
    // there is none.
    int IndexOf(double ohms) const;

    // Where what is built once for this table is kept (TableCache).
    TableCache& Cache() const { return cache_; }

protected:
    // `entries` strictly ascending with entry i at index i; `tolerances` of the same length.
    ValueTable(std::vector<BaseValue> entries, std::vector<double> tolerances);

private:
    std::vector<BaseValue> entries_;
    std::vector<double> tolerances_;
    mutable TableCache cache_;
};

}  // namespace zorvik
