/*
 * Checks what a caller sees of the calculator: shape names, result counts and order, and what
 * survives between calculations. The calculator tests fill candidate lists, call Run with a shape
 * mask and a required value, then read Results() by reference or take ResultList() as a vector.
 * Runs repeated on one calculator must show only the latest calculation. The last test follows the
 * ownership of pair tables through shared and weak pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/networks/PairTable.h"
#include "engine/values/SeriesTables.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::AllValues;
using engine_test::CandidatesOf;
using engine_test::CandidatesOfIndices;
using engine_test::QuietCalculator;

TEST(NetTypeName, NamesSingleShapesOnly)
{
    // Shape codes are single bits, so 3 (2 | 1) and 0x300 (0x200 | 0x100) have no name. 128 is the
    // gap between the three-resistor and the four-resistor codes, and 0x40000 lies just past the
    // last of them.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Unset"},
        {1, "Nearest R"},
        {2, "R1 || R2"},
        {3, "Unset"},
        {4, "R1 + R2"},
        {8, "R1 + R2 + R3"},
        {16, "R1 || R2 || R3"},
        {32, "(R1 + R2) || R3"},
        {64, "(R1 || R2) + R3"},
        {128, "Unset"},
        {-1, "Unset"},
        {0x100, "R1 + R2 + R3 + R4"},
        {0x800, "(R1 || R2) + (R3 || R4)"},
        {0x4000, "((R1 + R2) || R3) + R4"},
        {0x20000, "(R1 || R2) + R3 + R4"},
        {0x300, "Unset"},
        {0x40000, "Unset"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_STREQ(NetTypeName(code), name) << "code " << code;
    }
}

TEST(ResistorCalculator, FullCalculationOfTheMainWindowHoldsEveryResult)
{
    QuietCalculator calculator;
    calculator.r1Candidates = AllValues();
    CopyCandidates(calculator.r1Candidates, calculator.r2Candidates);
    CopyCandidates(calculator.r1Candidates, calculator.r3Candidates);
    calculator.Run(kAllTwoAndThreeResistorShapes, 4700);
    const ResultSet& results = calculator.Results();
    ASSERT_EQ(results.size(), 126641u);

    // Starting at 0 also rejects a negative absDelta in the first record. Equal neighbours pass,
    // since ties are allowed.
    size_t position = 0;
    double previous = 0;
    for (const NetResult& result : results) {
        // Comparing addresses, not contents, shows that both ways of access reach the same record.
        ASSERT_EQ(&result, &results[position]) << "range-for and operator[] disagree at " << position;
        ASSERT_GE(result.absDelta, previous) << "out of order at " << position;
        previous = result.absDelta;
        ++position;
    }
    EXPECT_EQ(position, results.size());
    // An exact hit exists even among the pairs: 2000 + 2700 = 4700.
    EXPECT_EQ(results[0].absDelta, 0.0);

    // The same calculation again, on recycled records, gives the same results.
    const std::vector<NetResult> first = calculator.ResultList();
    // The vector `first` has its own records, so this run can reuse the calculator's without
    // changing what is compared.
    calculator.Run(kAllTwoAndThreeResistorShapes, 4700);
    const std::vector<NetResult> second = calculator.ResultList();
    // Stops the test on a size mismatch, which would let the loop index past the end of `second`.
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(engine_test::SameResult(first[i], second[i])) << "at " << i;
    }
}

// One value fills all three lists, so each shape in `mask` gives one result and `expectedOrder`
// names one type per result.
struct TieCase {
    const char* name;
    double value;
    double required;
    uint32_t mask;
    std::vector<NetType> expectedOrder;
};

TEST(ResistorCalculator, EqualDeviationsOfDifferentShapesFollowTheMergeOrder)
{
    // 1000 ohms twice: 500 in parallel and 2000 in series lie 750 ohms either side of 1250.
    // 300 ohms three times: 100 in parallel and 900 in series lie 400 ohms either side of 500.
    const TieCase cases[] = {
        {"R1 || R2 before R1 + R2", 1000, 1250, NetSeries | NetParallel, {NetParallel, NetSeries}},
        {"R1 + R2 + R3 before R1 || R2 || R3", 300, 500, NetParallel3 | NetSeries3, {NetSeries3, NetParallel3}},
    };
    for (const TieCase& c : cases) {
        QuietCalculator calculator;
        calculator.r1Candidates = CandidatesOf({c.value});
        calculator.r2Candidates = calculator.r1Candidates;
        calculator.r3Candidates = calculator.r1Candidates;
        calculator.Run(c.mask, c.required);
        std::vector<NetType> order;
        for (const NetResult& result : calculator.Results()) {
            order.push_back(static_cast<NetType>(result.type));
        }
        EXPECT_EQ(order, c.expectedOrder) << c.name;
        ASSERT_EQ(calculator.Results().size(), 2u);
        // Proves the case is a real tie; with unequal distances the order would say nothing about
        // the merge.
        EXPECT_EQ(calculator.Results()[0].absDelta, calculator.Results()[1].absDelta) << c.name;
    }
}

TEST(ResistorCalculator, RecycledRecordsCarryNothingOver)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000, 2200, 4700});
    calculator.r2Candidates = calculator.r1Candidates;
    calculator.r3Candidates = calculator.r1Candidates;
    // Leaves three-resistor records behind, whose r3 is set, for the pair-only run to reuse.
    calculator.Run(0x7F, 4700);
    calculator.Run(NetParallel, 4700);
    // Three values form 3 * 4 / 2 = 6 pairs, as a pair and its mirror image count once.
    ASSERT_EQ(calculator.Results().size(), 6u);
    for (const NetResult& result : calculator.Results()) {
        EXPECT_EQ(result.type, NetParallel);
        EXPECT_EQ(result.r3, -1);
    }
}

TEST(ResistorCalculator, ResetEmptiesTheResultsAndMayBeRepeated)
{
    QuietCalculator calculator;
    // Reset must also work before anything has been calculated.
    calculator.Reset();
    calculator.Reset();
    EXPECT_TRUE(calculator.Results().empty());
    calculator.r1Candidates = CandidatesOf({1000});
    calculator.Run(NetNearest, 1000);
    EXPECT_EQ(calculator.Results().size(), 1u);
    calculator.Reset();
    calculator.Reset();
    EXPECT_TRUE(calculator.Results().empty());
    EXPECT_EQ(calculator.r1Candidates.size(), 1u);  // the lists stay as the caller left them
}

TEST(ResistorCalculator, MaskBitsBeyondTheShapesAreIgnored)
{
    QuietCalculator calculator;
    calculator.r1Candidates = CandidatesOf({1000, 2200});
    calculator.r2Candidates = calculator.r1Candidates;
    // 0xFFFFFF80 has the seven low shape bits clear, so only NetSeries counts here: two values
    // give 2 * 3 / 2 = 3 pairs.
    calculator.Run(0xFFFFFF80u | NetSeries, 0);
    EXPECT_EQ(calculator.Results().size(), 3u);
    calculator.Run(0xFFFFFF80u, 0);
    EXPECT_TRUE(calculator.Results().empty());
}

// The pair tables of a table the calculator moves away from are freed, unless another user
// (a Dividers window's worker, say) still holds them.
TEST(ResistorCalculator, PairTablesOfATableNoLongerChosenAreFreedUnlessHeld)
{
    for (const bool held : {false, true}) {
        QuietCalculator calculator;
        std::vector<TableValue> values;
        for (double ohms : {100.0, 220.0, 470.0, 1000.0}) {
            values.push_back(TableValue{ohms, 1.0});
        }
        const std::shared_ptr<const ValueTable> table = ValueTable::Make(values);
        calculator.SetValueTable(table);
        // Indices are positions in a particular table, so the candidates must be taken from the
        // one the calculator now uses.
        calculator.r1Candidates = CandidatesOfIndices({0, 1, 2, 3}, *table);
        calculator.r2Candidates = calculator.r1Candidates;
        calculator.Run(NetSeries, 320);
        ASSERT_FALSE(calculator.Results().empty());
        std::shared_ptr<const PairTables> holder = PairsOf(*table);
        // A weak pointer watches the tables without keeping them alive.
        const std::weak_ptr<const PairTables> pairs = holder;
        if (!held) {
            holder.reset();
        }
        // `table` itself is still owned by the test, so the pair tables can expire here only
        // because the calculator moves away, not because their value table is destroyed.
        calculator.SetValueTable(SeriesTable(SeriesKind::E24));
        EXPECT_EQ(pairs.expired(), !held) << (held ? "held" : "not held");
        if (held) {
            // Four values form 4 * 5 / 2 = 10 pairs.
            EXPECT_EQ(holder->series.size(), 10u);  // still whole for the one holding them
        }
    }
}

}  // namespace
