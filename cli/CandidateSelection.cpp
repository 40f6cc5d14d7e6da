/*
 * Turns the text of one candidate option into a list of values with tolerances, and joins the
 * lists of all positions into one request. A text is tried as a stock file, then as a series with
 * an optional range, then as a comma-separated list, and the first form that fits decides. Text
 * that fits none, or a value that cannot be used, ends in a UsageError naming the option, so
 * callers never receive a partial list. Joining comes last, because only the combined request can
 * exceed what it has room for.
 */
#include "cli/CandidateSelection.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "cli/TextSplit.h"
#include "cli/UsageError.h"
#include "engine/support/PrintableText.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/StockList.h"
#include "engine/values/ValueReading.h"

namespace zorvik {

namespace {

const char* const kAccepted
    = "accepted: e24, e12, e6, e48, e96 or e192 with an optional range :MIN..MAX (e12:1k.., e96:..100k), "
      "values separated by commas (4k7,4k99,0.47) or @FILE, a stock list";

// A listed value that is not an E24 value counts as a stock part of this tolerance.
constexpr double kListedStockTolerance = 1.0;

struct SeriesName {
    std::string_view name;
    SeriesKind series;
};
// Names are compared exactly, so each series stands here in both cases.
constexpr SeriesName kSeriesNames[] = {
    {"e24", SeriesKind::E24}, {"e12", SeriesKind::E12},   {"e6", SeriesKind::E6},   {"e48", SeriesKind::E48},
    {"e96", SeriesKind::E96}, {"e192", SeriesKind::E192}, {"E24", SeriesKind::E24}, {"E12", SeriesKind::E12},
    {"E6", SeriesKind::E6},   {"E48", SeriesKind::E48},   {"E96", SeriesKind::E96}, {"E192", SeriesKind::E192},
};

std::optional<SeriesKind> FindSeries(std::string_view name)
{
    for (const SeriesName& entry : kSeriesNames) {
        if (entry.name == name) return entry.series;
    }
    return std::nullopt;
}

// Keeps a view of the text and a reference to the argument name, so both must outlive the reader.
// ParseCandidateSelection uses it as a temporary within one call, which also covers an argument
// string made just for that call.
class SelectionReader {
public:
    SelectionReader(std::string_view text, const std::string& argument, LowercaseM lowercaseM)
        : text_(text)
        , argument_(argument)
        , lowercaseM_(lowercaseM)
    {
    }

    PositionValues Read() const
    {
        // A file name may hold a colon, so the file comes first.
        if (!text_.empty() && text_.front() == '@') return StockFile(text_.substr(1));
        const size_t colon = text_.find(':');
        // Without a colon, substr takes the whole text, so "e24" and "e24:1k..10k" both look up
        // "e24".
        if (std::optional<SeriesKind> series = FindSeries(text_.substr(0, colon))) {
            if (colon == std::string_view::npos) return SeriesValuesWithin(*series, -INFINITY, INFINITY);
            return SeriesRange(*series, text_.substr(colon + 1));
        }
        // No listed value contains a colon, so a text with one can only be a mistyped series name;
        // reading on would give a less helpful message.
        if (colon != std::string_view::npos) Fail("unknown series in " + Quoted(text_) + "; " + kAccepted);
        return ListedValues();
    }

private:
    PositionValues SeriesRange(SeriesKind series, std::string_view range) const
    {
        // The first ".." splits the range: "1k.." gives MIN "1k" and an empty MAX, "..100k" an
        // empty MIN and MAX "100k". A lone ".." leaves both sides open and selects the same as the
        // bare series name.
        const size_t dots = range.find("..");
        if (dots == std::string_view::npos) {
            Fail(Quoted(text_)
                 + " has no range MIN..MAX after the colon; either bound may be left out "
                   "(e12:1k.., e6:..100k)");
        }
        const std::string_view minText = range.substr(0, dots);
        const std::string_view maxText = range.substr(dots + 2);
        const double min = minText.empty() ? -INFINITY : Bound(minText);
        const double max = maxText.empty() ? INFINITY : Bound(maxText);
        // Equal bounds pass, so a range may be a single point.
        if (min > max) {
            Fail("MIN " + Printable(minText) + " is above MAX " + Printable(maxText) + " in " + Quoted(text_));
        }
        return SeriesValuesWithin(series, min, max);
    }

    double Bound(std::string_view boundText) const
    {
        double bound = 0.0;
        const ResistanceTextFault fault = ReadValueText(boundText, lowercaseM_, bound);
        if (fault == ResistanceTextFault::kLowercaseM) {
            Fail("the bound " + Quoted(boundText) + " in " + Quoted(text_)
                 + " holds a lowercase m: " + kLowercaseMAdvice);
        }
        if (fault != ResistanceTextFault::kNone) {
            Fail("cannot read the bound " + Quoted(boundText) + " in " + Quoted(text_)
                 + "; write it like the required value (" + kValueExamples + ")");
        }
        return bound;
    }

    PositionValues ListedValues() const
    {
        PositionValues values;
        // Values keep the order they were typed in, and repeats are not dropped here.
        for (std::string_view item : SplitAtCommas(text_)) values.push_back(ListedValue(item));
        return values;
    }

    TableValue ListedValue(std::string_view item) const
    {
        if (item.empty()) Fail("empty value in " + Quoted(text_) + "; " + kAccepted);
        double value = 0.0;
        const ResistanceTextFault fault = ReadValueText(item, lowercaseM_, value);
        if (fault == ResistanceTextFault::kLowercaseM)
            Fail(Quoted(item) + " holds a lowercase m: " + kLowercaseMAdvice);
        if (fault != ResistanceTextFault::kNone) Fail("cannot read " + Quoted(item) + "; " + kAccepted);
        // Written as a negated "inside" test so that a NaN, which fails both comparisons, is
        // refused too.
        if (!(value >= ValueTable::kLowestOhms && value <= ValueTable::kHighestOhms)) {
            Fail(Quoted(item) + " lies outside 0.01 ohm to 1G, the values a calculation takes");
        }
        const BaseValueTable& e24 = *SharedBaseValueTable();
        const int index = e24.IndexOf(value);
        // A match takes the table's own value and tolerance instead of the parsed number. In
        // "4k7,4k99" the first is found this way, while 4k99 is no E24 value and falls through to
        // the listed tolerance.
        if (index >= 0) return {e24[index].value, e24.Tolerance(index)};
        return {value, kListedStockTolerance};
    }

    PositionValues StockFile(std::string_view path) const
    {
        try {
            return ReadStockListFile(std::string(path));
        } catch (const StockListError& error) {
            // A line number of 0 means the error belongs to no particular line, so the message
            // then names only the file.
            const std::string where = error.Line() > 0 ? " line " + std::to_string(error.Line()) : "";
            Fail("stock list " + Quoted(path) + where + ": " + error.Reason());
        }
    }

    // Being noreturn, it lets callers go on without a return after a failure, as StockFile does at
    // the end of its catch block.
    [[noreturn]] void Fail(const std::string& problem) const { throw UsageError(argument_, problem); }

    std::string_view text_;
    const std::string& argument_;
    LowercaseM lowercaseM_;
};

}  // namespace

PositionValues ParseCandidateSelection(std::string_view text, const std::string& argument, LowercaseM lowercaseM)
{
    return SelectionReader(text, argument, lowercaseM).Read();
}

NetworkRequest CandidatesOf(const std::array<PositionValues, NetworkRequest::kPositions>& positions,
                            const std::string& arguments)
{
    // The request reports too many values as a length_error; rethrown as a UsageError it becomes a
    // usage message with exit status 2, naming all the options that filled the request together.
    try {
        return NetworkRequest(positions);
    } catch (const std::length_error& error) {
        throw UsageError(arguments, error.what());
    }
}

}  // namespace zorvik
