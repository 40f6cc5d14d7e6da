/*
 * Parses the json output of zorvik-calc and compares it field by field with the engine's own
 * results for the same request. A second group of checks works on the raw text instead, because
 * parsing would hide how a number was written: NumberText cuts the number out of a line and
 * SignificantDigits tells whether a shorter form could have been tried. The last test covers a
 * request that no network meets.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/networks/NetResult.h"
#include "engine/networks/NetTolerance.h"
#include "engine/values/ValueText.h"
#include "tests/cli/CalcProcess.h"
#include "tests/cli/EngineResults.h"

using namespace zorvik;

namespace {

using Json = nlohmann::json;

// A resistor's tolerance: null where the position is unused, else the E24 table's 5 %.
void ExpectE24Tolerance(const Json& field, int32_t index)
{
    if (index < 0) {
        EXPECT_TRUE(field.is_null()) << field;
    } else {
        // Json compares numbers by value across integer and floating types, so 5 and 5.0 both
        // pass.
        EXPECT_EQ(field, Json(5.0));
    }
}

void ExpectLabel(const Json& field, int32_t index)
{
    if (index < 0) {
        EXPECT_TRUE(field.is_null()) << field;
    } else {
        // The assertion leaves only this helper, but it does so before get, which throws when the
        // field is not a string.
        ASSERT_TRUE(field.is_string()) << field;
        EXPECT_EQ(field.get<std::string>(), BaseValueLabel(index));
    }
}

TEST(JsonOutput, FieldsAndTypesMatchTheEngine)
{
    const CalcRun run = RunCalc({"4k7", "--nets", "nearest,all", "--r1", "e12", "--limit", "300", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Json document = Json::parse(run.out);

    std::vector<int> e12;
    // E12 is every second entry of the E24 table; stepping from 0 by 2 also reaches 216, the
    // gigaohm entry, which e12 includes, for 109 values in all.
    for (int index = 0; index < BaseValueTable::kSize; index += 2) e12.push_back(index);
    const EngineResults engine(NetNearest | kAllTwoAndThreeResistorShapes, 4700, e12);

    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document.size(), 4u);
    EXPECT_TRUE(document["required"].is_number());
    EXPECT_EQ(document["required"].get<double>(), 4700.0);
    EXPECT_TRUE(document["mask"].is_number_integer());
    // Seven bits, for "Nearest R" and the two- and three-resistor shapes; as a literal it also
    // fails if the constants are renumbered.
    EXPECT_EQ(document["mask"].get<int>(), 0x7F);
    // total counts all results found, not the 300 that --limit lets through.
    EXPECT_EQ(document["total"].get<size_t>(), engine.Results().size());
    const Json& results = document["results"];
    ASSERT_TRUE(results.is_array());
    ASSERT_EQ(results.size(), 300u);

    std::set<int32_t> typesSeen;
    const BaseValueTable e24;
    for (size_t n = 0; n < results.size(); ++n) {
        SCOPED_TRACE("result " + std::to_string(n + 1));
        const Json& result = results[n];
        const NetResult& expected = engine.Results()[n];
        // Rank, value, delta, net and tolerance make 5, and label, index and tolerance for each of
        // three resistors make 9. An extra field, such as one for R4, fails here.
        EXPECT_EQ(result.size(), 14u);
        EXPECT_EQ(result["rank"].get<size_t>(), n + 1);
        ASSERT_TRUE(result["value"].is_number());
        ASSERT_TRUE(result["delta"].is_number());
        EXPECT_EQ(result["value"].get<double>(), expected.value);  // round trip: bit for bit
        EXPECT_EQ(result["delta"].get<double>(), expected.delta);
        ExpectLabel(result["r1"], expected.r1);
        ExpectLabel(result["r2"], expected.r2);
        ExpectLabel(result["r3"], expected.r3);
        EXPECT_TRUE(result["r1Index"].is_number_integer());
        EXPECT_EQ(result["r1Index"].get<int32_t>(), expected.r1);
        EXPECT_EQ(result["r2Index"].get<int32_t>(), expected.r2);
        EXPECT_EQ(result["r3Index"].get<int32_t>(), expected.r3);
        EXPECT_EQ(result["net"].get<std::string>(), NetTypeName(expected.type));
        // The net tolerance as the csv writes it, "%.2f", read back as a number.
        char tolerance[400];
        std::snprintf(tolerance, sizeof tolerance, "%.2f", NetTolerance(expected, e24));
        ASSERT_TRUE(result["tolerance"].is_number());
        EXPECT_EQ(result["tolerance"].get<double>(), std::strtod(tolerance, nullptr));
        ExpectE24Tolerance(result["r1Tolerance"], expected.r1);
        ExpectE24Tolerance(result["r2Tolerance"], expected.r2);
        ExpectE24Tolerance(result["r3Tolerance"], expected.r3);
        typesSeen.insert(expected.type);
    }
    // One, two and three resistors must all be in the listing for the null and -1 checks to bite.
    EXPECT_EQ(typesSeen.count(NetNearest), 1u);
    // Two resistors form only two shapes, so with "Nearest R" at most three kinds lack an R3; five
    // kinds prove that at least two shapes with three resistors were checked.
    EXPECT_GE(typesSeen.size(), 5u);
}

// Significant digits of a decimal number text: 4700 has two, 0.0250 has two, 1.5e-08 two.
int SignificantDigits(std::string_view text)
{
    std::string digits;
    // Cuts the exponent off first, so that 1.5e-08 leaves the digits 15 and not 1508.
    for (char c : text.substr(0, text.find_first_of("eE"))) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    const size_t first = digits.find_first_not_of('0');
    // Zero has no significant digit to find; counting it as one makes the caller skip it.
    if (first == std::string::npos) return 1;
    const size_t last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
}

// The number text after "key": in one line of the output.
std::string NumberText(const std::string& line, const std::string& key)
{
    // Skips the key, its two quotes and the colon, so the key must occur in the line and the
    // number must end at a comma or brace. Searching with the quotes keeps a longer key from
    // matching.
    const size_t start = line.find("\"" + key + "\":") + key.size() + 3;
    return line.substr(start, line.find_first_of(",}", start) - start);
}

TEST(JsonOutput, NumbersAreInTheirShortestRoundTripForm)
{
    const CalcRun run = RunCalc({"4k7", "--r1", "e12", "--limit", "0", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    size_t longer = 0;
    for (size_t n = 1; n < lines.size(); ++n) {
        for (const char* key : {"value", "delta"}) {
            const std::string text = NumberText(lines[n], key);
            const double number = std::strtod(text.c_str(), nullptr);
            const int digits = SignificantDigits(text);
            // One digit cannot be shortened, and the precision below would become -1, which printf
            // treats as not given: six decimals could then read back equal and count as a failure.
            if (digits == 1) continue;
            char shorter[64];
            // %e puts one digit before the point, so digits - 2 decimals give one significant
            // digit fewer than the text has. For 4700, digits is 2 and the result 5e+03 reads back
            // as 5000, so 4700 was already shortest.
            std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, number);
            // Counts each number that could be shorter but reports only the first five.
            if (std::strtod(shorter, nullptr) == number && ++longer <= 5) {
                ADD_FAILURE() << key << " " << text << " could be " << shorter;
            }
        }
    }
    EXPECT_EQ(longer, 0u);
    // Guards against passing on a listing too small to prove anything.
    EXPECT_GT(lines.size(), 10000u);
}

// An empty candidate list is not an error: the run still exits with 0 and gives total 0 and an
// empty array, not null.
TEST(JsonOutput, NoMatchGivesAnEmptyResultsArray)
{
    // E6 offers nothing from 1k1 to 1k4: R2 has no value to pair with.
    const CalcRun run = RunCalc({"4k7", "--nets", "parallel", "--r1", "1k", "--r2", "e6:1k1..1k4", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Json document = Json::parse(run.out);
    EXPECT_EQ(document["mask"].get<int>(), NetParallel);
    EXPECT_EQ(document["total"].get<int>(), 0);
    EXPECT_EQ(document["results"], Json::array());
}

}  // namespace
