// A long session's memory: the calculator hands its result records back to its pool on every
// Reset, so repeating a full calculation must not make the process grow.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <cstdio>

#include "engine/networks/NetResult.h"
#include "tests/engine/networks/EngineTestSupport.h"

using namespace zorvik;

namespace {

using engine_test::AllValues;
using engine_test::QuietCalculator;

// Every shape of the main window, every standard value in every position: the largest
// calculation the window can ask for (over a hundred thousand results).
constexpr uint32_t kWindowShapes
    = NetParallel | NetSeries | NetSeries3 | NetParallel3 | NetSeriesParallel | NetParallelSeries;
// Required values far apart, so that the result sets differ in size from one run to the next.
constexpr std::array kRequired{4700.0, 1.0, 1e9, 333.3, 0.0, 56e3, 2.2e6};

// Peak resident set of the process so far, in kilobytes.
long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool BuiltWithAllocationSanitizer()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
    return false;
#endif
}

TEST(RepeatedCalculation, ThousandFullCalculationsKeepPeakMemoryFlat)
{
    if (BuiltWithAllocationSanitizer()) {
        // The sanitizer keeps freed memory in quarantine and grows by design; its leak check
        // covers this build instead.
        GTEST_SKIP() << "peak memory is the sanitizer's, not the program's";
    }
    QuietCalculator calculator;
    calculator.r1Candidates = AllValues();
    calculator.r2Candidates = AllValues();
    calculator.r3Candidates = AllValues();

    size_t run = 0;
    const auto calculateUpTo = [&](size_t runs) {
        for (; run < runs; ++run) {
            calculator.Run(kWindowShapes, kRequired[run % kRequired.size()]);
            ASSERT_GT(calculator.Results().size(), 100000u);
        }
    };
    calculateUpTo(10);
    const long afterTen = PeakResidentKb();
    calculateUpTo(1000);
    const long afterThousand = PeakResidentKb();

    std::printf("peak resident set: %ld KiB after 10 calculations, %ld KiB after 1000\n", afterTen, afterThousand);
    // 1 MiB of slack for the allocator's own bookkeeping: a calculation that kept just 30 of
    // its records (about 1 KiB) would pass it by the thousandth run, and one that did not
    // recycle at all would grow by megabytes each time.
    EXPECT_LE(afterThousand - afterTen, 1024)
        << "after 10: " << afterTen << " KiB, after 1000: " << afterThousand << " KiB";
}

}  // namespace
