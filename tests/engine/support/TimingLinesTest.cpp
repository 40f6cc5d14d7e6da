/*
 * Checks the stopwatch and the timing lines a calculation writes: one for each kind of search that
 * ran, then the sort line and the overall time. TimingOutput runs a calculation into a string,
 * Lines splits it, and FullMatch checks a line's format and picks out its label and number. Times
 * vary from run to run, so the tests compare labels, formats and the relation between totals;
 * exact numbers are expected just from a watch that has not run.
 */
#include <gtest/gtest.h>
#include <regex.h>

#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/Stopwatch.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::AllValues;

// A line break at the end of the text adds no empty line, so the sizes compared below count
// written lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The groups of `text` when the whole of it matches the extended regular expression `pattern`
// (group 0 is the whole text); nothing when it does not. POSIX's matcher: std::regex took three
// times as long to compile as the rest of this file together.
std::optional<std::vector<std::string>> FullMatch(const std::string& text, const std::string& pattern)
{
    regex_t compiled;
    // The anchors are joined to the pattern as text, so a pattern with a top-level `|` would need
    // its own parentheses: "^a|b$" anchors each half on one side. After a failed regcomp there is
    // nothing to free.
    if (regcomp(&compiled, ("^" + pattern + "$").c_str(), REG_EXTENDED) != 0) {
        ADD_FAILURE() << "bad pattern " << pattern;
        return std::nullopt;
    }
    // One entry for each parenthesised group and one for the whole match.
    std::vector<regmatch_t> found(compiled.re_nsub + 1);
    const bool matched = regexec(&compiled, text.c_str(), found.size(), found.data(), 0) == 0;
    // Freed before either return. `found` holds offsets into `text`, so it stays usable.
    regfree(&compiled);
    if (!matched) return std::nullopt;
    std::vector<std::string> groups;
    for (const regmatch_t& group : found) {
        // An optional group that took no part in the match has the offset -1 and becomes an empty
        // string, which keeps the group numbers in place.
        groups.push_back(group.rm_so < 0 ? std::string() : text.substr(group.rm_so, group.rm_eo - group.rm_so));
    }
    return groups;
}

// Runs one calculation on a calculator with a small list and returns what it wrote;
// `fourShapes` are the four-resistor shapes it also searches.
std::string TimingOutput(uint32_t mask, uint32_t fourShapes = 0)
{
    ResistorCalculator calculator;
    std::ostringstream out;
    calculator.SetTimingStream(out);
    calculator.r1Candidates = AllValues();
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    calculator.r4Candidates = calculator.r1Candidates;
    calculator.Reset();
    calculator.Calculate(mask, 4700, FourResistorRequest{fourShapes, 10, {}});
    return out.str();
}

TEST(Stopwatch, LinesOfAWatchThatNeverRan)
{
    Stopwatch stopwatch("Calc resistors");
    std::ostringstream out;
    stopwatch.WriteTotal(out, "Sort results");
    stopwatch.End(out);
    EXPECT_EQ(out.str(), "Sort results: 0.000000\nTime for Calc resistors: 0 seconds\n");
}

TEST(Stopwatch, AddsUpItsSectionsAndIgnoresRepeatedStartsAndStops)
{
    Stopwatch stopwatch("watch");
    EXPECT_FALSE(stopwatch.IsRunning());
    stopwatch.Stop();
    EXPECT_EQ(stopwatch.TotalMicroseconds(), 0);
    const int64_t before = Stopwatch::NowMicroseconds();
    stopwatch.Start();
    stopwatch.Start();
    EXPECT_TRUE(stopwatch.IsRunning());
    // Waits until 2000 microseconds after `before`, which was read ahead of Start. The section is
    // thus a little shorter than that, and the check for 1000 leaves room for a delay in between.
    while (Stopwatch::NowMicroseconds() < before + 2000) { }
    stopwatch.Stop();
    const int64_t first = stopwatch.TotalMicroseconds();
    EXPECT_GE(first, 1000);
    stopwatch.Stop();
    EXPECT_EQ(stopwatch.TotalMicroseconds(), first);
    stopwatch.Start();
    stopwatch.Stop();
    // A section may last less than a microsecond and add 0, so the total need not grow, but it
    // must not start again from zero.
    EXPECT_GE(stopwatch.TotalMicroseconds(), first);
    EXPECT_DOUBLE_EQ(stopwatch.TotalSeconds(), static_cast<double>(stopwatch.TotalMicroseconds()) / 1e6);

    Stopwatch startedAtOnce("now", true);
    EXPECT_TRUE(startedAtOnce.IsRunning());
}

TEST(TimingLines, EverySearchWritesOneLineInTheFixedOrderFollowedByTheTotals)
{
    // The bits are listed here in another order than the lines appear.
    const std::vector<std::string> lines = Lines(TimingOutput(
        NetSeriesParallel | NetSeries3 | NetNearest | NetParallelSeries | NetSeries | NetParallel | NetParallel3));
    const std::vector<std::string> labels
        = {"R1 calculation",    "RpR calculation",   "RnR calculation",   "RpRpR calculation",
           "RnRnR calculation", "RpRnR calculation", "RnRpR calculation", "Sort results"};
    ASSERT_EQ(lines.size(), labels.size() + 1);
    // Each line shows the watch's running total, not the time of its own search, so the numbers
    // may not fall from line to line.
    double previous = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto match = FullMatch(lines[i], "([^:]+): ([0-9]+\\.[0-9]{6})");
        ASSERT_TRUE(match) << lines[i];
        EXPECT_EQ((*match)[1], labels[i]);
        const double total = std::stod((*match)[2]);
        EXPECT_GE(total, previous) << "the totals only grow: " << lines[i];
        previous = total;
    }
    // The last line uses the default number format, which writes small totals with an exponent,
    // such as 2e-05; hence the optional parts. Half a unit of the sixth decimal allows for the
    // rounding of the line before.
    const auto match = FullMatch(lines.back(), "Time for Calc resistors: ([0-9]+(\\.[0-9]+)?(e-[0-9]+)?) seconds");
    ASSERT_TRUE(match) << lines.back();
    EXPECT_NEAR(std::stod((*match)[1]), previous, 0.5e-6) << "the last two lines show the same total";
}

TEST(TimingLines, SelectedSearchesOnly)
{
    struct Case {
        uint32_t mask;
        std::vector<std::string> labels;
        // Last and with a default, so that rows without four-resistor shapes can leave it out.
        uint32_t fourShapes = 0;
    };
    const Case cases[] = {
        {0, {"Sort results", "Time for Calc resistors"}},
        {NetNearest, {"R1 calculation", "Sort results", "Time for Calc resistors"}},
        {NetSeries | NetParallel3, {"RnR calculation", "RpRpR calculation", "Sort results", "Time for Calc resistors"}},
        // One line for all the four-resistor shapes, after the others.
        {NetParallel3,
         {"RpRpR calculation", "R4 calculation", "Sort results", "Time for Calc resistors"},
         NetSeries4 | NetParallelSeries3},
    };
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        for (const std::string& line : Lines(TimingOutput(c.mask, c.fourShapes))) {
            labels.push_back(line.substr(0, line.find(':')));
        }
        EXPECT_EQ(labels, c.labels) << "mask " << c.mask;
    }
}

TEST(TimingLines, GoToStandardOutputByDefault)
{
    std::ostringstream captured;
    // std::cout must get its own buffer back before `captured` is destroyed, or later output would
    // go to a dead buffer. The calculator's block ends before that.
    std::streambuf* const original = std::cout.rdbuf(captured.rdbuf());
    {
        ResistorCalculator calculator;
        calculator.Reset();
        calculator.Calculate(0, 0);
    }
    std::cout.rdbuf(original);
    EXPECT_EQ(Lines(captured.str()).size(), 2u);
    EXPECT_EQ(captured.str().rfind("Sort results: ", 0), 0u);
}

TEST(TimingLines, IgnoreTheFormatFlagsOfTheStream)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(2);
    ResistorCalculator calculator;
    calculator.SetTimingStream(out);
    calculator.Reset();
    calculator.Calculate(0, 0);
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(FullMatch(lines[0], "Sort results: [0-9]+\\.[0-9]{6}")) << lines[0];
    EXPECT_TRUE(FullMatch(lines[1], "Time for Calc resistors: [0-9.e-]+ seconds")) << lines[1];
    // The pattern above would accept "0.00" as well, so this check is what notices the stream's
    // two fixed decimals.
    EXPECT_EQ(lines[1].find(".00 seconds"), std::string::npos) << "the stream's own flags leaked in";
}

}  // namespace
