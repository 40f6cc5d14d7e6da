#include "CandidateSelection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "PrintableText.h"
#include "TextSplit.h"
#include "UsageError.h"
#include "ValueReading.h"

namespace {

// Decimal texts and the stored table values differ in the last bits (1R2 is stored as
// 1.2000000000000002, 9R1 just below 9.1), so "..1.2" must still take 1R2 and "9.1.." 9R1.
constexpr double kRelativeMatch = 1e-9;

const char* const kAccepted =
    "accepted: e24, e12 or e6 with an optional range :MIN..MAX (e12:1k.., e6:..100k), "
    "or standard values separated by commas (4k7,10k,1M)";

struct SeriesName {
    std::string_view name;
    SeriesKind series;
};
constexpr SeriesName kSeriesNames[] = {
    {"e24", SeriesKind::E24}, {"e12", SeriesKind::E12}, {"e6", SeriesKind::E6},
    {"E24", SeriesKind::E24}, {"E12", SeriesKind::E12}, {"E6", SeriesKind::E6},
};

std::optional<SeriesKind> FindSeries(std::string_view name) {
    for (const SeriesName& entry : kSeriesNames) {
        if (entry.name == name) return entry.series;
    }
    return std::nullopt;
}

class SelectionReader {
public:
    SelectionReader(std::string_view text, const BaseValueTable& table, const std::string& argument)
        : text_(text), table_(table), argument_(argument) {}

    CandidateList Read() const {
        const size_t colon = text_.find(':');
        if (std::optional<SeriesKind> series = FindSeries(text_.substr(0, colon))) {
            if (colon == std::string_view::npos) return SeriesValues(*series, -INFINITY, INFINITY);
            return SeriesRange(*series, text_.substr(colon + 1));
        }
        if (colon != std::string_view::npos) Fail("unknown series in " + Quoted(text_) + "; " + kAccepted);
        return ListedValues();
    }

private:
    CandidateList SeriesRange(SeriesKind series, std::string_view range) const {
        const size_t dots = range.find("..");
        if (dots == std::string_view::npos) {
            Fail(Quoted(text_) + " has no range MIN..MAX after the colon; either bound may be left out "
                 "(e12:1k.., e6:..100k)");
        }
        const std::string_view minText = range.substr(0, dots);
        const std::string_view maxText = range.substr(dots + 2);
        const double min = minText.empty() ? -INFINITY : Bound(minText);
        const double max = maxText.empty() ? INFINITY : Bound(maxText);
        if (min > max) {
            Fail("MIN " + Printable(minText) + " is above MAX " + Printable(maxText) + " in " + Quoted(text_));
        }
        return SeriesValues(series, min, max);
    }

    double Bound(std::string_view boundText) const {
        double bound = 0.0;
        if (!ReadValueText(boundText, bound)) {
            Fail("cannot read the bound " + Quoted(boundText) + " in " + Quoted(text_) +
                 "; write it like the required value (" + kValueExamples + ")");
        }
        return bound;
    }

    CandidateList SeriesValues(SeriesKind series, double min, double max) const {
        CandidateList candidates;
        // Decade kDecades is the 1 gigaohm group, which every series offers.
        for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
            for (int index : BaseValueTable::OfferedIndices(series, decade)) {
                const double value = table_[index].value;
                if (value >= min * (1 - kRelativeMatch) && value <= max * (1 + kRelativeMatch)) {
                    candidates.push_back(table_[index]);
                }
            }
        }
        return candidates;
    }

    CandidateList ListedValues() const {
        std::vector<int> indices;
        for (std::string_view item : SplitAtCommas(text_)) indices.push_back(TableIndex(item));
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

        CandidateList candidates;
        for (int index : indices) candidates.push_back(table_[index]);
        return candidates;
    }

    int TableIndex(std::string_view item) const {
        if (item.empty()) Fail("empty value in " + Quoted(text_) + "; " + kAccepted);
        double value = 0.0;
        if (!ReadValueText(item, value)) Fail("cannot read " + Quoted(item) + "; " + kAccepted);
        for (int index = 0; index < table_.size(); ++index) {
            const double stored = table_[index].value;
            if (std::abs(stored - value) <= kRelativeMatch * stored) return index;
        }
        Fail(Quoted(item) + " is not a standard value; accepted: E24 values from 1 ohm to 910M, and 1G");
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw UsageError(argument_, problem); }

    std::string_view text_;
    const BaseValueTable& table_;
    const std::string& argument_;
};

}  // namespace

CandidateList ParseCandidateSelection(std::string_view text, const BaseValueTable& table,
                                      const std::string& argument) {
    return SelectionReader(text, table, argument).Read();
}
