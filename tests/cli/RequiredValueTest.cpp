// REQUIRED as engineers write it: each written form gives the very listing of its plain form.
#include <gtest/gtest.h>

#include "tests/cli/CalcProcess.h"

using namespace zorvik;

namespace {

// Both texts are passed as REQUIRED in otherwise equal runs.
struct WrittenRequired {
    const char* written;
    const char* plain;
};

TEST(RequiredValue, WrittenFormsGiveTheListingOfThePlainValue)
{
    // The letter may stand in for the decimal point, as in 4R7 for 4.7. U+03A9 is the Greek omega
    // and U+2126 the ohm sign, two characters that look alike.
    const WrittenRequired cases[] = {
        {"4R7", "4.7"},       {"R47", "0.47"},    {"1R02", "1.02"}, {"4K99", "4.99k"}, {"10 k\u03A9", "10k"},
        {"4.7 kohm", "4.7k"}, {"220 ohm", "220"}, {"1 GOhm", "1G"}, {" 4k7 ", "4k7"},  {"10k\u2126", "10k"},
    };
    for (const WrittenRequired& c : cases) {
        // json repeats the required value and writes numbers in round-trip form, so even a
        // last-bit difference would show.
        const std::vector<std::string> options{"--nets", "series,parallel", "--limit", "5", "--format", "json"};
        std::vector<std::string> written{c.written};
        std::vector<std::string> plain{c.plain};
        written.insert(written.end(), options.begin(), options.end());
        plain.insert(plain.end(), options.begin(), options.end());
        const CalcRun writtenRun = RunCalc(written);
        const CalcRun plainRun = RunCalc(plain);
        // Without a good plain run, two failed runs with equal output would pass as a match.
        ASSERT_EQ(plainRun.exitStatus, 0) << c.plain << ": " << plainRun.err;
        EXPECT_EQ(writtenRun.exitStatus, 0) << c.written << ": " << writtenRun.err;
        EXPECT_EQ(writtenRun.out, plainRun.out) << c.written;
    }
}

}  // namespace
