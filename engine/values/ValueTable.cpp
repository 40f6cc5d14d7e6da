#include "engine/values/ValueTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

// Decimal texts and computed values differ in the last bits (1R2 is stored as
// 1.2000000000000002 in the E24 table, as 1.2 when read from "1.2").
constexpr double kRelativeMatch = 1e-9;

bool Agree(double a, double b)
{
    return std::fabs(a - b) <= kRelativeMatch * std::max(a, b);
}

}  // namespace

void CopyCandidates(const CandidateList& from, CandidateList& to)
{
    to.insert(to.end(), from.begin(), from.end());
}

ValueTable::ValueTable(std::vector<BaseValue> entries, std::vector<double> tolerances)
    : entries_(std::move(entries))
    , tolerances_(std::move(tolerances))
{
}

ValueTable::~ValueTable() = default;

std::shared_ptr<const ValueTable> ValueTable::Make(std::vector<TableValue> values)
{
    for (const TableValue& value : values) {
        if (!(value.ohms >= kLowestOhms && value.ohms <= kHighestOhms)) {
            throw std::invalid_argument("resistor value outside 0.01 ohm to 1 gigaohm");
        }
    }
    // Ascending by value; of a run of agreeing values the one given first is kept, with the
    // widest tolerance of the run, so that a net tolerance made of it stays a worst case.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a].ohms < values[b].ohms; });
    std::vector<BaseValue> entries;
    std::vector<double> tolerances;
    for (size_t run = 0; run < order.size();) {
        size_t kept = order[run];
        double tolerance = values[kept].tolerance;
        size_t next = run + 1;
        for (; next < order.size() && Agree(values[order[run]].ohms, values[order[next]].ohms); ++next) {
            kept = std::min(kept, order[next]);
            tolerance = std::max(tolerance, values[order[next]].tolerance);
        }
        entries.push_back(BaseValue{static_cast<int32_t>(entries.size()), values[kept].ohms});
        tolerances.push_back(tolerance);
        run = next;
    }
    if (entries.size() > static_cast<size_t>(kMaxSize)) {
        throw std::invalid_argument("more than 2048 different resistor values");
    }
    return std::shared_ptr<const ValueTable>(new ValueTable(std::move(entries), std::move(tolerances)));
}

std::string ValueTable::Label(int index) const
{
    return ResistanceLabel((*this)[index].value);
}

int ValueTable::IndexOf(double ohms) const
{
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), ohms, [](const BaseValue& entry, double o) {
        return entry.value < o && !Agree(entry.value, o);
    });
    return found != entries_.end() && Agree(found->value, ohms) ? found->index : -1;
}

}  // namespace zorvik
