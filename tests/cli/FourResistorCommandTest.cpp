/*
 * Runs zorvik-calc with four-resistor shapes and checks its csv, table and json output against
 * EngineResults or against fixed formulas and texts. TwoDecadeIndices is the index form of the
 * selection kTwoDecades, so the two must describe the same values or the comparisons fail. Field
 * picks one csv column for the checks that look at net formulas alone. The last two tests cover R4
 * given without such a shape and the range of --limit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/networks/NetResult.h"
#include "engine/values/BaseValueTable.h"
#include "engine/values/ValueText.h"
#include "tests/cli/CalcProcess.h"
#include "tests/cli/EngineResults.h"

using namespace zorvik;

namespace {

// E12 from 100 ohms to 8K2: 24 values, with many networks of equal value.
const char* const kTwoDecades = "e12:100..8k2";

// The decades are added in turn, so positions 0 to 11 hold 100 to 820 and 12 to 23 hold 1K to 8K2;
// the csv test relies on this split for its R4 list.
std::vector<int> TwoDecadeIndices()
{
    std::vector<int> indices;
    for (int decade : {2, 3}) {
        for (int index : BaseValueTable::OfferedIndices(SeriesKind::E12, decade)) indices.push_back(index);
    }
    return indices;
}

// Returns one column of the csv without its header, counting columns from 0: each pass of the
// inner loop drops one field and its comma, then the text up to the next comma is kept. In a line
// with too few commas, npos + 1 wraps to 0 and the last field is returned.
std::vector<std::string> Field(const std::vector<std::string>& csvLines, size_t column)
{
    std::vector<std::string> fields;
    for (size_t n = 1; n < csvLines.size(); ++n) {
        std::string rest = csvLines[n];
        for (size_t c = 0; c < column; ++c) rest = rest.substr(rest.find(',') + 1);
        fields.push_back(rest.substr(0, rest.find(',')));
    }
    return fields;
}

TEST(FourResistorCommand, CsvListsTheEnginesBestNetworksWithR4)
{
    // --r2 and --r3 are left out and take R1's list, which is why the engine below gets the same
    // list three times.
    const CalcRun run = RunCalc({"4k99", "--nets", "four,series", "--r1", kTwoDecades, "--r4", "e12:1k..8k2", "--limit",
                                 "300", "--format", "csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<int> lists = TwoDecadeIndices();
    const std::vector<int> r4(lists.begin() + 12, lists.end());  // the upper decade
    // The 300 here is the number of four-resistor networks to find and has to equal --limit above.
    const EngineResults engine(NetSeries, 4990, lists, lists, lists, r4,
                               FourResistorRequest{kAllFourResistorShapes, 300, {}});
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(lines[0], "rank,value,delta,r1,r2,r3,r4,net,tolerance");
    for (size_t n = 0; n < 300; ++n) {
        ASSERT_EQ(lines[n + 1], engine.CsvLine(n)) << "line " << n + 1;
    }
}

// name is the word given to --nets, formula the text expected in the net column.
struct ShapeName {
    const char* name;
    const char* formula;
};

TEST(FourResistorCommand, EachShapeNameListsNetworksOfItsFormula)
{
    const ShapeName shapes[] = {
        {"series4", "R1 + R2 + R3 + R4"},
        {"parallel4", "R1 || R2 || R3 || R4"},
        {"pairs-parallel", "(R1 + R2) || (R3 + R4)"},
        {"pairs-series", "(R1 || R2) + (R3 || R4)"},
        {"series3-parallel", "(R1 + R2 + R3) || R4"},
        {"parallel3-series", "(R1 || R2 || R3) + R4"},
        {"series-parallel-series", "((R1 + R2) || R3) + R4"},
        {"parallel-series-parallel", "((R1 || R2) + R3) || R4"},
        {"series-parallel3", "(R1 + R2) || R3 || R4"},
        {"parallel-series3", "(R1 || R2) + R3 + R4"},
    };
    std::set<std::string> all;
    for (const ShapeName& shape : shapes) {
        const CalcRun run
            = RunCalc({"4k99", "--nets", shape.name, "--r1", kTwoDecades, "--limit", "20", "--format", "csv"});
        ASSERT_EQ(run.exitStatus, 0) << shape.name << ": " << run.err;
        // Column 7 is net: rank, value, delta and r1 to r4 take 0 to 6.
        const std::vector<std::string> nets = Field(LinesOf(run.out), 7);
        EXPECT_EQ(nets.size(), 20u) << shape.name;
        // Compared as sets, rows of one formula collapse to a single element, so one row of
        // another shape is enough to fail.
        EXPECT_EQ(std::set<std::string>(nets.begin(), nets.end()), std::set<std::string>{shape.formula}) << shape.name;
        all.insert(shape.formula);
    }
    // Three values form fewer networks than the limit: "four" lists every one, of all ten shapes.
    const CalcRun run
        = RunCalc({"4k99", "--nets", "four", "--r1", "1k,2k2,4k7", "--limit", "100000", "--format", "csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> nets = Field(LinesOf(run.out), 7);
    // Three values can be placed on four resistors in 3^4 = 81 ways, at most 810 for ten shapes,
    // so the limit of 100000 cuts nothing off and a missing formula means a missing shape.
    EXPECT_EQ(std::set<std::string>(nets.begin(), nets.end()), all);
}

TEST(FourResistorCommand, TableShowsR4BetweenR3AndNet)
{
    const CalcRun run = RunCalc({"4k99", "--nets", "series4,nearest", "--r1", kTwoDecades, "--limit", "5"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    // The header, five results and the closing summary line.
    ASSERT_EQ(lines.size(), 1 + 5 + 1u);
    const std::string& header = lines[0];
    const size_t r3 = header.find("R3");
    const size_t r4 = header.find("R4");
    const size_t net = header.find("Net");
    ASSERT_TRUE(r3 < r4 && r4 < net) << header;
    // The 5 bounds only the series4 search; "Nearest R" results come on top, so the total in the
    // summary line can exceed the five rows shown.
    const EngineResults engine(NetNearest, 4990, TwoDecadeIndices(), TwoDecadeIndices(), TwoDecadeIndices(),
                               TwoDecadeIndices(), FourResistorRequest{NetSeries4, 5, {}});
    for (size_t n = 0; n < 5; ++n) {
        const NetResult& expected = engine.Results()[n];
        const std::string& line = lines[n + 1];
        // An unused R4 leaves a blank at its column, so find returns r4 itself and the length 0
        // gives an empty cell. The labels of this list hold no blanks that could end a cell early.
        const std::string cell = line.substr(r4, line.find(' ', r4) - r4);
        EXPECT_EQ(cell, expected.r4 < 0 ? "" : BaseValueLabel(expected.r4)) << line;
        EXPECT_EQ(line.substr(net), NetTypeName(expected.type)) << line;
    }
    EXPECT_EQ(lines.back(),
              "Showing 5 of " + std::to_string(engine.Results().size()) + " results; a larger --limit prints more.");
}

TEST(FourResistorCommand, JsonGivesR4ItsLabelIndexAndTolerance)
{
    const CalcRun run = RunCalc(
        {"4k99", "--nets", "pairs-parallel", "--r1", kTwoDecades, "--r4", "47", "--limit", "3", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["mask"].get<int>(), NetPairsParallel);
    ASSERT_EQ(document["results"].size(), 3u);
    for (const nlohmann::json& result : document["results"]) {
        EXPECT_EQ(result["net"], "(R1 + R2) || (R3 + R4)");
        EXPECT_EQ(result["r4"], "47");
        // Decade 1 starts at index 24 and 47 lies 16 places into it, as 4.7 does in decade 0: 24 +
        // 16 = 40.
        EXPECT_EQ(result["r4Index"], 40);
        EXPECT_EQ(result["r4Tolerance"], 5);
    }
}

// R4's selection is read by the four-resistor shapes only: without one, every output stays as it
// was, R4's values not even widening the table.
TEST(FourResistorCommand, R4WithoutAFourResistorShapeChangesNothing)
{
    for (const char* format : {"table", "csv", "json"}) {
        const CalcRun plain = RunCalc({"4k99", "--r1", kTwoDecades, "--limit", "40", "--format", format});
        // Neither value is in the E24 table, so reading them would need entries that the plain run
        // does not have.
        const CalcRun withR4
            = RunCalc({"4k99", "--r1", kTwoDecades, "--r4", "4k99,1k23", "--limit", "40", "--format", format});
        ASSERT_EQ(plain.exitStatus, 0) << plain.err;
        EXPECT_EQ(withR4.out, plain.out) << format;
        // Both spellings are needed: the csv header and the json keys use r4, the table header and
        // the formulas R4.
        EXPECT_EQ(plain.out.find("r4"), std::string::npos) << format;
        EXPECT_EQ(plain.out.find("R4"), std::string::npos) << format;
    }
}

TEST(FourResistorCommand, LimitIsHowManyNetworksToFind)
{
    const CalcRun byDefault = RunCalc({"4k99", "--nets", "four", "--r1", kTwoDecades, "--format", "csv"});
    ASSERT_EQ(byDefault.exitStatus, 0) << byDefault.err;
    EXPECT_EQ(LinesOf(byDefault.out).size(), 1 + 1000u);
    // Counts on the ten shapes over 24 values forming at least 100000 networks, the largest limit
    // accepted.
    const CalcRun most
        = RunCalc({"4k99", "--nets", "four", "--r1", kTwoDecades, "--limit", "100000", "--format", "csv"});
    ASSERT_EQ(most.exitStatus, 0) << most.err;
    EXPECT_EQ(LinesOf(most.out).size(), 1 + 100000u);
    // Without a four-resistor shape 0 lists everything; with one, the limit tells the search how
    // many networks to find, so 0 is refused.
    const CalcRun zero = RunCalc({"4k99", "--nets", "four", "--limit", "0"});
    EXPECT_EQ(zero.exitStatus, 2);
    EXPECT_EQ(zero.err,
              "zorvik-calc: --limit: 0 networks cannot be listed with a four-resistor shape; give 1 to 100000 (the "
              "best N are found exactly)\n");
}

}  // namespace
