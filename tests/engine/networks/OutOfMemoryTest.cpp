// Runs calculations with an operator new that fails after a chosen number of allocations, the
// way a machine out of memory would, and checks that the calculator stays usable. This binary
// replaces the global operator new, so it holds nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

// Allocations still allowed; negative means no limit. The tests run on one thread.
long g_allocationsLeft = -1;

class AllocationLimit {
public:
    explicit AllocationLimit(long allowed) { g_allocationsLeft = allowed; }
    ~AllocationLimit() { g_allocationsLeft = -1; }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

}  // namespace

void* operator new(std::size_t size)
{
    if (g_allocationsLeft == 0) {
        throw std::bad_alloc();
    }
    if (g_allocationsLeft > 0) {
        --g_allocationsLeft;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using engine_test::AllValues;
using engine_test::CandidatesOfIndices;
using engine_test::QuietCalculator;

bool SameResults(const std::vector<NetResult>& a, const std::vector<NetResult>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    return std::equal(a.begin(), a.end(), b.begin(), engine_test::SameResult);
}

void FillLists(ResistorCalculator& calculator, const CandidateList& values)
{
    calculator.r1Candidates = values;
    calculator.r2Candidates = values;
    calculator.r3Candidates = values;
    calculator.r4Candidates = values;
}

// Fails the calculation at every allocation in turn, on a calculator that has calculated before
// with `warmUp` (or never, when it is empty), and checks after each failure that no results
// show and that Reset and Calculate then give the complete results. `four` adds the
// four-resistor shapes it names to the seven others.
void FailAtEveryAllocation(const CandidateList& warmUp, const CandidateList& values, double required,
                           const FourResistorRequest& four = {})
{
    const auto run = [&](QuietCalculator& calculator) {
        calculator.Reset();
        calculator.Calculate(0x7F, required, four);
    };
    QuietCalculator reference;
    FillLists(reference, values);
    run(reference);
    const std::vector<NetResult> expected = reference.ResultList();

    int failures = 0;
    for (long allowed = 0;; ++allowed) {
        QuietCalculator calculator;
        if (!warmUp.empty()) {
            FillLists(calculator, warmUp);
            run(calculator);
        }
        FillLists(calculator, values);
        calculator.Reset();
        bool failed = false;
        try {
            const AllocationLimit limit(allowed);
            calculator.Calculate(0x7F, required, four);
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        if (!failed) {
            EXPECT_TRUE(SameResults(calculator.ResultList(), expected)) << "after " << allowed << " allocations";
            break;
        }
        ++failures;
        ASSERT_TRUE(calculator.Results().empty()) << "half-built results after failing at allocation " << allowed;
        run(calculator);
        ASSERT_TRUE(SameResults(calculator.ResultList(), expected))
            << "wrong results after failing at allocation " << allowed;
    }
    EXPECT_GT(failures, 0);
}

TEST(OutOfMemory, AFreshCalculatorRecoversFromAFailureAtAnyAllocation)
{
    FailAtEveryAllocation({}, CandidatesOfIndices({60, 62, 66, 70, 72, 75, 80, 84, 88, 90, 92, 95, 100}), 4700);
}

TEST(OutOfMemory, AFourResistorCalculationRecoversFromAFailureAtAnyAllocation)
{
    FailAtEveryAllocation({}, CandidatesOfIndices({60, 62, 66, 70, 72, 75, 80, 84, 88, 90, 92, 95, 100}), 4700,
                          FourResistorRequest{kAllFourResistorShapes, 100, {}});
}

TEST(OutOfMemory, AFullCalculationRecoversFromAFailureAtAnyAllocation)
{
    FailAtEveryAllocation({}, AllValues(), 4700);
}

TEST(OutOfMemory, ACalculatorThatNeedsMoreThanLastTimeRecovers)
{
    FailAtEveryAllocation(CandidatesOfIndices({72, 88}), AllValues(), 10000);
}

}  // namespace
