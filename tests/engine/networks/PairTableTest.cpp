#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/networks/PairTable.h"
#include "engine/support/StableRadixSort.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::IndexOf;

class PairTableTest : public ::testing::Test {
protected:
    const BaseValueTable values;
    const SeriesPairTable series{values};
    const ParallelPairTable parallel{values};
};

TEST_F(PairTableTest, EveryPairOfStandardValuesIsThereOnce)
{
    EXPECT_EQ(series.size(), 23653u);
    EXPECT_EQ(parallel.size(), 23653u);
    for (int i = 0; i < values.size(); ++i) {
        for (int j = 0; j < values.size(); ++j) {
            const std::optional<NetResult> record = series.Find(MakePairKey(i, j));
            if (j > i) {
                EXPECT_FALSE(record.has_value()) << i << ", " << j;
                continue;
            }
            ASSERT_TRUE(record.has_value()) << i << ", " << j;
            EXPECT_EQ(record->r1, i);
            EXPECT_EQ(record->r2, j);
        }
    }
}

struct PairCase {
    double larger;
    double smaller;
    double seriesValue;
    double parallelValue;
};

TEST_F(PairTableTest, RecordsHoldTheNetworkValues)
{
    const PairCase cases[] = {
        {1, 1, 2, 0.5},
        {1000000000, 1000000000, 2000000000, 500000000},
        {2200, 1000, 3200, 687.5},
        {4700, 4700, 9400, 2350},
    };
    for (const PairCase& c : cases) {
        const PairKey key = MakePairKey(IndexOf(c.larger), IndexOf(c.smaller));
        const std::optional<NetResult> inSeries = series.Find(key);
        const std::optional<NetResult> inParallel = parallel.Find(key);
        ASSERT_TRUE(inSeries.has_value());
        ASSERT_TRUE(inParallel.has_value());
        EXPECT_EQ(inSeries->value, c.seriesValue) << c.larger << " + " << c.smaller;
        EXPECT_EQ(inParallel->value, c.parallelValue) << c.larger << " || " << c.smaller;
        EXPECT_EQ(inSeries->type, NetSeries);
        EXPECT_EQ(inParallel->type, NetParallel);
        EXPECT_EQ(inSeries->r3, -1);
        EXPECT_EQ(inSeries->delta, 0.0);
        EXPECT_EQ(inSeries->absDelta, 0.0);
    }
}

TEST_F(PairTableTest, KeysOutsideTheTableAreAbsent)
{
    EXPECT_FALSE(series.Find(MakePairKey(217, 0)).has_value());
    EXPECT_FALSE(series.Find(MakePairKey(0, 1)).has_value());
}

// A stop that counts the questions and answers true at question `stopAt` (never when 0).
PairBuildStop CountingStop(int& calls, int stopAt)
{
    return [&calls, stopAt] { return ++calls == stopAt; };
}

bool SamePairs(const PairTable& a, const PairTable& b)
{
    return std::equal(a.ByValue().begin(), a.ByValue().end(), b.ByValue().begin(), b.ByValue().end(),
                      [](const PairCandidate& x, const PairCandidate& y) {
                          return x.value == y.value && x.r1 == y.r1 && x.r2 == y.r2;
                      });
}

// E96 from 1 ohm to 1 gigaohm, 865 values: enough pairs that each sort pass looks several times.
std::vector<TableValue> E96Values()
{
    const ValueTable& e96 = *SeriesTable(SeriesKind::E96);
    std::vector<TableValue> values;
    for (int i = 0; i < e96.size(); ++i) values.push_back({e96[i].value, e96.Tolerance(i)});
    return values;
}

// A table of E96Values whose pair tables were built without a stop, and how often their build
// asked whether to stop: the series table first, then both.
struct WholeBuild {
    std::shared_ptr<const ValueTable> table = ValueTable::Make(E96Values());
    int seriesChecks = 0;
    int allChecks = 0;

    WholeBuild()
    {
        int calls = 0;
        EXPECT_TRUE(PairTable::FormPairs(*table, NetSeries, CountingStop(calls, 0)).has_value());
        seriesChecks = calls;
        calls = 0;
        EXPECT_NE(detail::PairsOf(*table, CountingStop(calls, 0)), nullptr);
        allChecks = calls;
    }
};

const WholeBuild& Whole()
{
    static const WholeBuild whole;
    return whole;
}

// The series table asks once a row while it forms its pairs, then all along its sort; the
// parallel table does the same after it. The sort counts its keys in one pass, then moves the
// pairs in a pass for each 11-bit digit that is not the same in all keys (at least four of the
// six here), each pass asking every kEntriesBetweenStopChecks pairs. A pass that did not ask
// would keep a stop request waiting for tens of milliseconds.
TEST(PairTableBuild, AsksWhetherToStopAllAlongItsSort)
{
    const WholeBuild& whole = Whole();
    const int rows = whole.table->size();
    const int leastSortChecks = 5 * static_cast<int>(PairsOf(*whole.table)->series.size() / kEntriesBetweenStopChecks);
    EXPECT_GE(whole.seriesChecks - rows, leastSortChecks);
    EXPECT_GE(whole.allChecks - whole.seriesChecks - rows, leastSortChecks);
}

// A build of a table's pair tables stopped anywhere returns none and keeps nothing: the next
// call builds both whole, as a table never stopped has them.
class StoppedPairBuild : public ::testing::TestWithParam<const char*> {
protected:
    // The question at which the row's build stops.
    static int StopAt(const std::string& where)
    {
        const WholeBuild& whole = Whole();
        const int rows = whole.table->size();
        if (where == "at the first question") return 1;
        if (where == "forming the series pairs") return rows / 2;
        if (where == "sorting the series pairs") return rows + (whole.seriesChecks - rows) / 2;
        if (where == "forming the parallel pairs") return whole.seriesChecks + rows / 2;
        if (where == "sorting the parallel pairs") return (whole.seriesChecks + rows + whole.allChecks) / 2;
        return whole.allChecks;  // at the last question
    }
};

TEST_P(StoppedPairBuild, KeepsNothingAndTheNextBuildIsWhole)
{
    const WholeBuild& whole = Whole();
    const std::shared_ptr<const ValueTable> table = ValueTable::Make(E96Values());
    int calls = 0;
    const int stopAt = StopAt(GetParam());
    EXPECT_EQ(detail::PairsOf(*table, CountingStop(calls, stopAt)), nullptr);
    EXPECT_EQ(calls, stopAt);
    const std::shared_ptr<const PairTables> pairs = PairsOf(*table);
    EXPECT_TRUE(SamePairs(pairs->series, PairsOf(*whole.table)->series));
    EXPECT_TRUE(SamePairs(pairs->parallel, PairsOf(*whole.table)->parallel));
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedPairBuild,
                         ::testing::Values("at the first question", "forming the series pairs",
                                           "sorting the series pairs", "forming the parallel pairs",
                                           "sorting the parallel pairs", "at the last question"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             bool wordStarts = true;
                             for (const char c : std::string(info.param)) {
                                 if (c != ' ') name += wordStarts ? static_cast<char>(std::toupper(c)) : c;
                                 wordStarts = c == ' ';
                             }
                             return name;
                         });

// The stop token PairsOf takes answers the build's questions: one requested before the build
// builds nothing and keeps nothing; one requested once the tables stand changes nothing.
TEST(PairsOfStopToken, AStopRequestedBeforeTheBuildKeepsNothing)
{
    const std::shared_ptr<const ValueTable> table = ValueTable::Make(E96Values());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(PairsOf(*table, stop.get_token()), nullptr);
    const std::shared_ptr<const PairTables> pairs = PairsOf(*table);
    EXPECT_TRUE(SamePairs(pairs->series, PairsOf(*Whole().table)->series));
    EXPECT_TRUE(SamePairs(pairs->parallel, PairsOf(*Whole().table)->parallel));
}

TEST(PairsOfStopToken, AStopRequestedAfterTheBuildReturnsTheTablesBuilt)
{
    const std::shared_ptr<const ValueTable> table = ValueTable::Make(E96Values());
    const std::shared_ptr<const PairTables> built = PairsOf(*table);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(PairsOf(*table, stop.get_token()), built);
}

}  // namespace
