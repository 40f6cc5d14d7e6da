#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/support/Stopwatch.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::AllValues;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs one calculation on a calculator with a small list and returns what it wrote.
std::string TimingOutput(uint32_t mask)
{
    ResistorCalculator calculator;
    std::ostringstream out;
    calculator.SetTimingStream(out);
    calculator.r1Candidates = AllValues();
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    calculator.Reset();
    calculator.Calculate(mask, 4700);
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
    while (Stopwatch::NowMicroseconds() < before + 2000) { }
    stopwatch.Stop();
    const int64_t first = stopwatch.TotalMicroseconds();
    EXPECT_GE(first, 1000);
    stopwatch.Stop();
    EXPECT_EQ(stopwatch.TotalMicroseconds(), first);
    stopwatch.Start();
    stopwatch.Stop();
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
    const std::regex fixedSeconds(R"(([^:]+): (\d+\.\d{6}))");
    double previous = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, fixedSeconds)) << lines[i];
        EXPECT_EQ(match[1].str(), labels[i]);
        const double total = std::stod(match[2].str());
        EXPECT_GE(total, previous) << "the totals only grow: " << lines[i];
        previous = total;
    }
    std::smatch match;
    ASSERT_TRUE(
        std::regex_match(lines.back(), match, std::regex(R"(Time for Calc resistors: (\d+(\.\d+)?(e-\d+)?) seconds)")))
        << lines.back();
    EXPECT_NEAR(std::stod(match[1].str()), previous, 0.5e-6) << "the last two lines show the same total";
}

TEST(TimingLines, SelectedSearchesOnly)
{
    struct Case {
        uint32_t mask;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, {"Sort results", "Time for Calc resistors"}},
        {NetNearest, {"R1 calculation", "Sort results", "Time for Calc resistors"}},
        {NetSeries | NetParallel3, {"RnR calculation", "RpRpR calculation", "Sort results", "Time for Calc resistors"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        for (const std::string& line : Lines(TimingOutput(c.mask))) {
            labels.push_back(line.substr(0, line.find(':')));
        }
        EXPECT_EQ(labels, c.labels) << "mask " << c.mask;
    }
}

TEST(TimingLines, GoToStandardOutputByDefault)
{
    std::ostringstream captured;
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
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(Sort results: \d+\.\d{6})"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(Time for Calc resistors: [0-9.e-]+ seconds)"))) << lines[1];
    EXPECT_EQ(lines[1].find(".00 seconds"), std::string::npos) << "the stream's own flags leaked in";
}

}  // namespace
