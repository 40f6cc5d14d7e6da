// The precise series, listed values of any kind and stock files as selections, end to end: the
// labels and tolerances the run reports, and stock files refused with their file and line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/values/SeriesTables.h"
#include "engine/values/StockList.h"
#include "tests/cli/CalcProcess.h"
#include "tests/cli/TemporaryFile.h"

using namespace zorvik;

namespace {

using Json = nlohmann::json;

using StockFile = TemporaryFile;

// A resistor as the json output lists it.
struct Listed {
    std::string label;
    double tolerance;
    bool operator==(const Listed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Listed& listed)
{
    return out << listed.label << " at " << listed.tolerance << " %";
}

Json RunJson(std::vector<std::string> arguments)
{
    for (const char* option : {"--limit", "0", "--format", "json"}) arguments.emplace_back(option);
    const CalcRun run = RunCalc(arguments);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    return run.exitStatus == 0 ? Json::parse(run.out) : Json::object({{"results", Json::array()}});
}

// R1's list as "Nearest R" reports it: with 0 ohms required the listing is in value order.
std::vector<Listed> R1List(const std::string& selection)
{
    std::vector<Listed> listed;
    const Json document = RunJson({"0", "--nets", "nearest", "--r1", selection});
    for (const Json& result : document["results"]) {
        listed.push_back({result["r1"].get<std::string>(), result["r1Tolerance"].get<double>()});
    }
    return listed;
}

struct ListCase {
    const char* selection;
    std::vector<Listed> expected;
};

TEST(StockSelection, SeriesRangesAndListsGiveTheseLabelsAndTolerances)
{
    const ListCase cases[] = {
        {"e48:1k..1k1", {{"1K", 2}, {"1K05", 2}, {"1K1", 2}}},
        {"E96:1k..1k1", {{"1K", 1}, {"1K02", 1}, {"1K05", 1}, {"1K07", 1}, {"1K1", 1}}},
        {"e192:9k8..10k1", {{"9K88", 0.5}, {"10K", 0.5}, {"10K1", 0.5}}},
        {"e96:..1.05", {{"1", 1}, {"1R02", 1}, {"1R05", 1}}},
        {"e192:999M..", {{"1 GOhm", 0.5}}},
        // A listed E24 value stays that entry at 5 %; any other is a 1 % stock value.
        {"4k99,4k7,0.47,1G,10k2,4700,1.2",
         {{"0.47", 1}, {"1R2", 5}, {"4K7", 5}, {"4K99", 1}, {"10K2", 1}, {"1 GOhm", 5}}},
        {"0.01,4999", {{"0.01", 1}, {"4K999", 1}}},
        // Values and bounds as engineers write them, the labels the listing prints among them.
        {"4R7,1R02,10 k\u03A9,4K99 ohm,1 GOhm", {{"1R02", 1}, {"4R7", 5}, {"4K99", 1}, {"10K", 5}, {"1 GOhm", 5}}},
        {"e96:4R7..4R99", {{"4R75", 1}, {"4R87", 1}, {"4R99", 1}}},
        {"e24:1m..1M2", {{"1M", 5}, {"1M1", 5}, {"1M2", 5}}},  // zorvik-calc's m is mega, as REQUIRED's
    };
    for (const ListCase& c : cases) EXPECT_EQ(R1List(c.selection), c.expected) << c.selection;
}

TEST(StockSelection, StockFileValuesKeepTheirOwnTolerances)
{
    const StockFile file("value,tolerance\n# drawer 3\n4k99, 0.1%\n10k2\n4k7 5%\n100 2%  # the blue ones\n10k2 0.5%\n");
    // 10k2 is listed twice; it counts with the wider of its tolerances.
    EXPECT_EQ(R1List(file.Selection()), (std::vector<Listed>{{"100", 2}, {"4K7", 5}, {"4K99", 0.1}, {"10K2", 1}}));
}

TEST(StockSelection, EachPositionKeepsTheToleranceOfItsOwnSource)
{
    // 1k is an E96 value at 1 % for R1 and an E24 value at 5 % for R2: R1 + R2 = 1k + 1k.
    const Json document = RunJson({"2k", "--nets", "series", "--r1", "e96:1k..1k", "--r2", "1k"});
    ASSERT_EQ(document["results"].size(), 1u);
    const Json& result = document["results"][0];
    EXPECT_EQ(result["r1"], "1K");
    EXPECT_EQ(result["r2"], "1K");
    EXPECT_EQ(result["r1Tolerance"], Json(1.0));
    EXPECT_EQ(result["r2Tolerance"], Json(5.0));
    EXPECT_EQ(result["r3Tolerance"], Json(nullptr));
    EXPECT_EQ(result["tolerance"], Json(3.0));  // equal resistors in series: the mean
    const CalcRun csv = RunCalc({"2k", "--nets", "series", "--r1", "e96:1k..1k", "--r2", "1k", "--format", "csv"});
    EXPECT_EQ(csv.out, "rank,value,delta,r1,r2,r3,net,tolerance\n1,2000.000000000,0.000000000,1K,1K,,R1 + R2,3.00\n");
}

struct PositionToleranceCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<Listed> expected;  // R1, R2 and R3 of the one network the lists form
    double tolerance;
};

// An R1 below its R2 stays R1, and each resistor keeps the tolerance of the position that holds
// it, in the resistors' and in the network's tolerance.
TEST(StockSelection, APairWithR1BelowR2KeepsEachPositionsTolerance)
{
    const PositionToleranceCase cases[] = {
        // (1000 * 1 % + 2200 * 5 %) / 3200
        {"1 % R1 below a 5 % R2",
         {"3k2", "--nets", "series", "--r1", "e96:1k..1k", "--r2", "2k2"},
         {{"1K", 1}, {"2K2", 5}},
         3.75},
        // (2200 * 5 % + 10000 * 1 %) / 12200
        {"5 % R1 below a 1 % R2",
         {"12k2", "--nets", "series", "--r1", "2k2", "--r2", "e96:10k..10k"},
         {{"2K2", 5}, {"10K", 1}},
         1.72},
        // 3.75 % of 3200 ohms in parallel with 0.5 % of 10000 ohms: 3.75 % * 10000 / 13200 + 0.5 % * 3200 / 13200
        {"(R1 + R2) || R3 with R1 below R2",
         {"2424", "--nets", "series-parallel", "--r1", "e96:1k..1k", "--r2", "2k2", "--r3", "e192:10k..10k"},
         {{"1K", 1}, {"2K2", 5}, {"10K", 0.5}},
         2.96},
    };
    for (const PositionToleranceCase& c : cases) {
        const Json document = RunJson(c.arguments);
        ASSERT_EQ(document["results"].size(), 1u) << c.name;
        const Json& result = document["results"][0];
        std::vector<Listed> listed;
        for (const auto& [label, tolerance] :
             {std::pair{"r1", "r1Tolerance"}, std::pair{"r2", "r2Tolerance"}, std::pair{"r3", "r3Tolerance"}}) {
            if (!result[tolerance].is_null()) {
                listed.push_back({result[label].get<std::string>(), result[tolerance].get<double>()});
            }
        }
        EXPECT_EQ(listed, c.expected) << c.name;
        EXPECT_EQ(result["tolerance"], Json(c.tolerance)) << c.name;
    }
}

// The best |delta| of R1 + R2 and of R1 || R2 over every two values of one list, the list both
// positions use.
double BruteForceBest(const std::vector<double>& values, double required, bool parallel)
{
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < values.size(); ++i) {
        for (size_t j = 0; j <= i; ++j) {
            const double a = values[i];
            const double b = values[j];
            const double net = parallel ? 1.0 / (1.0 / a + 1.0 / b) : a + b;
            best = std::min(best, std::fabs(net - required));
        }
    }
    return best;
}

TEST(StockSelection, FirstResultOfAnE96AndAStockRunIsTheBruteForceBest)
{
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    std::vector<double> e96Values;
    for (int i = 0; i < e96->size(); ++i) e96Values.push_back((*e96)[i].value);
    const std::vector<double> stock{4.99e3, 10.2e3, 330, 0.47, 12.1e3, 7.5e3, 22.1e3, 1.5e6};
    const StockFile file("4k99\n10k2\n330\n0.47\n12k1\n7k5\n22k1\n1M5\n");

    struct RunCase {
        const char* nets;
        std::string selection;
        const std::vector<double>& values;
        bool parallel;
    };
    const RunCase cases[] = {
        {"series", "e96", e96Values, false},
        {"parallel", "e96", e96Values, true},
        {"series", file.Selection(), stock, false},
        {"parallel", file.Selection(), stock, true},
    };
    for (const RunCase& c : cases) {
        const double required = 12345.6;
        const CalcRun run
            = RunCalc({"12345.6", "--nets", c.nets, "--r1", c.selection, "--limit", "1", "--format", "json"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const Json first = Json::parse(run.out)["results"][0];
        // The engine forms a parallel pair's value its own way, which may differ in the last bits.
        const double best = BruteForceBest(c.values, required, c.parallel);
        EXPECT_NEAR(std::fabs(first["delta"].get<double>()), best, 1e-9 * required) << c.nets << " " << c.selection;
    }
}

// "1 1 1 ... 1" of `length` bytes: every blank a place where a tolerance could begin.
std::string OneLineOfBlanksAndOnes(size_t length)
{
    std::string line;
    while (line.size() + 2 <= length) line += "1 ";
    return line.substr(0, length - 1) + "1";
}

struct BadFileCase {
    const char* what;
    std::string text;
    const char* message;  // what follows the file name in the error line
};

TEST(StockSelection, BadStockFilesAreRefusedNamingTheFileAndLine)
{
    const BadFileCase cases[] = {
        {"unreadable value", "4k99\n\n4k9x 1%\n", " line 3: cannot read the value '4k9x'"},
        {"value out of range", "# ohms\n2G\n", " line 2: the value '2G' lies outside 0.01 ohm to 1G"},
        {"tolerance out of range", "value,tolerance\n4k7,60%\n", " line 2: the tolerance '60%' lies outside"},
        {"a third column", "4k7,5%,bag 2\n", " line 1: '4k7,5%,bag 2' holds more than a value and a tolerance"},
        {"empty file", "", ": holds no value"},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "4\0k\0"
                     "7\0",
                     8),
         ": is UTF-16; save it as UTF-8"},
        {"a comma decimal", "4,7\n", " line 1: '4,7': write 4.7 for a decimal value, or 4k7; a tolerance needs %"},
        {"a first line that does not read", "-4k7\n10k\n", " line 1: cannot read the value '-4k7'"},
        {"a lowercase m", "4k7\r\n10m 1%\r\n", " line 2: the value '10m' holds a lowercase m: write M for megohm"},
        {"a megabyte on one line", OneLineOfBlanksAndOnes(kLargestStockFile), " line 1: cannot read the value '1 1 1"},
    };
    for (const BadFileCase& c : cases) {
        const StockFile file(c.text);
        const CalcRun run = RunCalc({"4k7", "--r3", file.Selection()});
        EXPECT_EQ(run.exitStatus, 2) << c.what;
        EXPECT_EQ(run.out, "") << c.what;
        const std::string start = "zorvik-calc: --r3: stock list '" + file.Path() + "'" + c.message;
        EXPECT_EQ(run.err.rfind(start, 0), 0u) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.what << ": " << run.err;
    }
}

// A column file as a schematic tool or a spreadsheet writes it, a value listed twice counting
// with the wider of its tolerances.
TEST(StockSelection, PartsListExportsAreReadAsTheyCome)
{
    const StockFile file("\xEF\xBB\xBF\"Source:\",\"/home/ann/amp.kicad_sch\"\r\n\"Component Count:\",\"3\"\r\n\r\n"
                         "\"Reference\",\"Value\",\"Footprint\",\"Tolerance\"\r\n"
                         "\"R1\",\"4k7\",\"R_0603\",\"1%\"\r\n"
                         "\"R2\",\"4.7 k\xCE\xA9\",\"R_0603\",\"\xC2\xB1"
                         "5 %\"\r\n"
                         "\"R3\",\"1R5\",\"R_0805\",\"\"\r\n");
    EXPECT_EQ(R1List(file.Selection()), (std::vector<Listed>{{"1R5", 1}, {"4K7", 5}}));
}

TEST(StockSelection, MoreValuesThanATableHoldsAreRefused)
{
    // E192 brings 1,729 values; 400 stock values between its own make more than 2,048.
    std::string text;
    for (int n = 0; n < 400; ++n) text += std::to_string(100000 + 2 * n + 1) + "\n";
    const StockFile file(text);
    const CalcRun run = RunCalc({"4k7", "--r1", "e192", "--r2", file.Selection()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err,
              "zorvik-calc: --r1, --r2 and --r3: together hold more than 2048 different values, more than "
              "one calculation takes\n");
}

}  // namespace
