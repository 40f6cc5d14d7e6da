#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/values/BaseValueTable.h"
#include "tests/cli/CalcProcess.h"

using namespace zorvik;

namespace {

using IndexSet = std::set<int>;

// The table indices that occur at `position` ("r1Index", ...) in the json results of a run.
IndexSet IndicesAt(const std::vector<std::string>& arguments, const char* position)
{
    std::vector<std::string> all = arguments;
    for (const char* option : {"--limit", "0", "--format", "json"}) all.emplace_back(option);
    const CalcRun run = RunCalc(all);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    if (run.exitStatus != 0) return {};
    IndexSet indices;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    for (const nlohmann::json& result : document["results"]) {
        indices.insert(result[position].get<int>());
    }
    return indices;
}

// What a series offers in decades first to last (0 to 8), plus the gigaohm entry when asked.
IndexSet Offered(SeriesKind series, int first, int last, bool gigaohm)
{
    IndexSet indices;
    for (int decade = first; decade <= last; ++decade) {
        for (int index : BaseValueTable::OfferedIndices(series, decade)) indices.insert(index);
    }
    if (gigaohm) indices.insert(BaseValueTable::kLastIndex);
    return indices;
}

IndexSet Without(IndexSet indices, const IndexSet& removed)
{
    for (int index : removed) indices.erase(index);
    return indices;
}

struct SelectionCase {
    const char* selection;
    IndexSet expected;
};

class R1Selection : public testing::TestWithParam<SelectionCase> { };

// "Nearest R" turns every R1 candidate into a result, so the results show the list itself.
TEST_P(R1Selection, GivesExactlyTheseCandidates)
{
    EXPECT_EQ(IndicesAt({"4k7", "--nets", "nearest", "--r1", GetParam().selection}, "r1Index"), GetParam().expected);
}

// Decade k holds 24k to 24k + 23: 72 is 1K, 88 4K7, 120 100K, 144 1M.
INSTANTIATE_TEST_SUITE_P(
    Selections, R1Selection,
    testing::Values(SelectionCase{"e24", Offered(SeriesKind::E24, 0, 8, true)},
                    SelectionCase{"e12", Offered(SeriesKind::E12, 0, 8, true)},
                    SelectionCase{"E6", Offered(SeriesKind::E6, 0, 8, true)},
                    SelectionCase{"e12:1k..", Offered(SeriesKind::E12, 3, 8, true)},
                    SelectionCase{"e6:..100k",
                                  Without(Offered(SeriesKind::E6, 0, 5, false), {124, 128, 132, 136, 140})},
                    SelectionCase{"e12:..", Offered(SeriesKind::E12, 0, 8, true)}, SelectionCase{"e24:4k7..4k7", {88}},
                    SelectionCase{"e12:4k3..4k3", {}},
                    // Stored values differ from the decimals in the last bits: 1R2 lies a hair above 1.2,
                    // 9R1 a hair below 9.1; bounds written as decimals still take them.
                    SelectionCase{"e24:..1.2", {0, 1, 2}}, SelectionCase{"e24:9.1..10", {23, 24}},
                    SelectionCase{"4k7,10k,1M", {88, 96, 144}}, SelectionCase{"1g,4.7", {16, 216}}));

TEST(R1Selection, ListsComeInAscendingOrderWithoutRepeats)
{
    const CalcRun run = RunCalc({"0", "--nets", "nearest", "--r1", "1M,4k7,1M,10k,4700", "--format", "csv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // With required 0 each delta is the value itself, so the listing order is the value order.
    EXPECT_EQ(LinesOf(run.out),
              (std::vector<std::string>{
                  "rank,value,delta,r1,r2,r3,net,tolerance",
                  "1,4700.000000000,4700.000000000,4K7,,,Nearest R,5.00",
                  "2,10000.000000000,10000.000000000,10K,,,Nearest R,5.00",
                  "3,1000000.000000000,1000000.000000000,1M,,,Nearest R,5.00",
              }));
}

TEST(R2AndR3Selection, DefaultToExactlyR1sList)
{
    const std::vector<std::string> request{"4k7", "--r1", "e6:1k..68k", "--limit", "0", "--format", "csv"};
    const CalcRun byDefault = RunCalc(request);
    ASSERT_EQ(byDefault.exitStatus, 0) << byDefault.err;
    for (const std::vector<std::string>& lists :
         {std::vector<std::string>{"--r2", "r1", "--r3", "r1"},
          std::vector<std::string>{"--r2", "e6:1k..68k", "--r3", "e6:1k..68k"}}) {
        std::vector<std::string> arguments = request;
        arguments.insert(arguments.end(), lists.begin(), lists.end());
        EXPECT_EQ(RunCalc(arguments).out, byDefault.out) << lists[1];
    }
    // And the lists really differ from a wider one, so the comparison above can fail.
    EXPECT_NE(RunCalc({"4k7", "--r1", "e6:1k..68k", "--r3", "e6", "--limit", "0", "--format", "csv"}).out,
              byDefault.out);
}

// "--r3 r2" takes R2's list, which differs from R1's; "R2" in capitals is 0.2 ohm.
TEST(R2AndR3Selection, R3MayTakeR2sList)
{
    const std::vector<std::string> request{"4k7", "--r2", "e12:1k..10k", "-n", "series3", "--format", "csv"};
    std::vector<std::string> named = request;
    named.insert(named.end(), {"--r3", "r2"});
    std::vector<std::string> written = request;
    written.insert(written.end(), {"--r3", "e12:1k..10k"});
    const CalcRun byName = RunCalc(named);
    ASSERT_EQ(byName.exitStatus, 0) << byName.err;
    EXPECT_EQ(byName.out, RunCalc(written).out);
    EXPECT_EQ(IndicesAt({"4k7", "--nets", "parallel-series", "--r3", "R2"}, "r3Index").size(), 1u);
}

TEST(R2AndR3Selection, TakeTheirOwnLists)
{
    // R1 holds everything up to 1G, so every R2 candidate finds a partner not below it.
    EXPECT_EQ(IndicesAt({"4k7", "--nets", "parallel", "--r2", "e12:..820"}, "r2Index"),
              Offered(SeriesKind::E12, 0, 2, false));
    // Without a repeat filter every R3 candidate is combined with the pairs nearest its target.
    EXPECT_EQ(IndicesAt({"4k7", "--nets", "parallel-series", "--r3", "2k2,1k"}, "r3Index"), (IndexSet{72, 80}));
}

}  // namespace
