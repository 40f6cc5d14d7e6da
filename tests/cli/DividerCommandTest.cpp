/*
 * Checks the divider command from the outside, by its exit status and by what it writes to
 * standard output and standard error. Runs go through RunCalc, mostly by way of RunDivider, which
 * puts the command word in front; ResultsOf adds the json format and hands back the parsed rows.
 * Two tables drive parameterized tests, one of requests that must be refused and one of rules that
 * each listed row must keep. The remaining tests compare exact text or set two runs beside each
 * other. The tests share nothing but constant tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/CalcProcess.h"
#include "tests/cli/CaseName.h"

namespace zorvik {
namespace {

using Json = nlohmann::json;
using Arguments = std::vector<std::string>;

CalcRun RunDivider(Arguments arguments)
{
    // The parameter is a copy, so the caller's list stays without the command word and can be run
    // again, as the seed test does with its request.
    arguments.insert(arguments.begin(), "divider");
    return RunCalc(arguments);
}

// The results of a json run, after checking that it succeeded.
Json ResultsOf(Arguments arguments)
{
    for (const char* extra : {"--format", "json"}) arguments.emplace_back(extra);
    const CalcRun run = RunDivider(arguments);
    // EXPECT and not ASSERT: gtest's fatal checks return without a value and so compile only in
    // functions that return void.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A failed run gives an empty array, so that the parser never sees its output. Callers have to
    // check the size or otherwise fail on no rows, because a loop over an empty array checks
    // nothing.
    return run.exitStatus == 0 ? Json::parse(run.out)["results"] : Json::array();
}

// Fifteen columns, without the line's end, which the tests add. An expected row therefore needs
// fourteen commas, also where its last fields are empty.
const char* const kHeader
    = "rank,ratio,error_pct,top,bottom,total,vout,vout_min,vout_max,current,p_top,p_bottom,yield_pct,yield_low,"
      "yield_high";

// One request that the command must refuse. The text in what also becomes the test's name, by way
// of CaseName, so it has to differ from case to case.
struct BadDividerCase {
    const char* what;
    Arguments arguments;
    const char* namedArgument;  // must appear in the error line
};

// gtest prints a parameter with this operator when a case fails; without it the message would show
// the struct's raw bytes. It is found by argument type, so it must stay in the namespace of
// BadDividerCase.
std::ostream& operator<<(std::ostream& out, const BadDividerCase& c)
{
    return out << c.what;
}

class BadDividerInput : public testing::TestWithParam<BadDividerCase> { };

// Every class of bad input leaves as the main command's does: status 2, one line on standard
// error that names the argument, nothing on standard output.
TEST_P(BadDividerInput, ExitsWithStatus2AndOneLineOnStandardErrorOnly)
{
    const CalcRun run = RunDivider(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    // This has to be fatal. For an empty string both sides of the next check would be npos, as
    // size() - 1 wraps round, and the check would pass.
    ASSERT_FALSE(run.err.empty());
    // The first line break is also the last character, so there is exactly one line and it is
    // complete.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(run.err.rfind("zorvik-calc: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(GetParam().namedArgument), std::string::npos) << run.err;
}

// Most cases break one rule and name the option at fault; the cases with a lowercase m pin a
// longer piece of the message. Some depend on their numbers: 5000m is 5 V, so that output equals
// its input. 1e-310 lies below the smallest normal double, about 2.2e-308. 1e200 squared, as a
// power would need, exceeds the largest, about 1.8e308. 10000000 builds for each of 200 dividers
// would make 2000000000 in all. An option without its value has to come last, or the next word
// would be taken for the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDividerInput,
    testing::Values(
        BadDividerCase{"no target", {}, "the target"}, BadDividerCase{"vin without vout", {"--vin", "12"}, "--vout"},
        BadDividerCase{"vref without vout", {"--vref", "0.8"}, "--vout"},
        BadDividerCase{"vout alone", {"--vout", "3.3"}, "--vout"},
        BadDividerCase{"ratio beside voltages", {"--ratio", "0.5", "--vout", "3.3"}, "--ratio"},
        BadDividerCase{"vin beside vref", {"--vin", "5", "--vref", "0.8", "--vout", "3.3"}, "--vin"},
        BadDividerCase{"ratio of 1", {"--ratio", "1"}, "--ratio"},
        BadDividerCase{"ratio of 0", {"--ratio", "0"}, "--ratio"},
        BadDividerCase{"negative ratio", {"--ratio", "-0.5"}, "--ratio"},
        BadDividerCase{"unreadable ratio", {"--ratio", "half"}, "--ratio"},
        BadDividerCase{"vout above vin", {"--vin", "3.3", "--vout", "5"}, "--vout"},
        BadDividerCase{"vout equal to vin", {"--vin", "5", "--vout", "5000m"}, "--vout"},
        BadDividerCase{"feedback vout below vref", {"--vref", "1.25", "--vout", "1"}, "--vout"},
        BadDividerCase{"a voltage of 0", {"--vin", "0", "--vout", "1"}, "--vin"},
        BadDividerCase{"a negative voltage", {"--vref", "-0.8", "--vout", "3.3"}, "--vref"},
        BadDividerCase{"an infinite voltage", {"--vin", "inf", "--vout", "3.3"}, "--vin"},
        BadDividerCase{"a voltage with its unit twice", {"--vin", "12VV", "--vout", "3.3"}, "--vin"},
        BadDividerCase{"a voltage with two prefixes", {"--vin", "12mm", "--vout", "3.3"}, "--vin"},
        BadDividerCase{"a prefix alone", {"--vin", "m", "--vout", "3.3"}, "--vin"},
        BadDividerCase{"an empty voltage", {"--vin", "", "--vout", "3.3"}, "--vin"},
        BadDividerCase{"three resistors a leg", {"--ratio", "0.5", "--legs", "3"}, "--legs"},
        BadDividerCase{"legs of 0", {"--ratio", "0.5", "--legs", "0"}, "--legs"},
        BadDividerCase{"an unknown top series", {"--ratio", "0.5", "--top", "e7"}, "--top"},
        BadDividerCase{"an unreadable bottom value", {"--ratio", "0.5", "--bottom", "4k7,x"}, "--bottom"},
        BadDividerCase{
            "a missing stock file", {"--ratio", "0.5", "--top", "@/nonexistent-folder-of-zorvik/a"}, "--top"},
        BadDividerCase{"a total without dots", {"--ratio", "0.5", "--total", "10k"}, "--total"},
        BadDividerCase{"a total with MIN above MAX", {"--ratio", "0.5", "--total", "100k..10k"}, "--total"},
        BadDividerCase{"an unreadable total bound", {"--ratio", "0.5", "--total", "1q..10k"}, "--total"},
        BadDividerCase{"a lowercase m in a total bound",
                       {"--ratio", "0.5", "--total", "10m.."},
                       "--total: '10m' holds a lowercase m: write M for megohm"},
        BadDividerCase{"a lowercase m in a leg's values",
                       {"--ratio", "0.5", "--top", "4k7,10m"},
                       "--top: '10m' holds a lowercase m: write M for megohm"},
        BadDividerCase{"a lowercase m in a leg's range",
                       {"--ratio", "0.5", "--bottom", "e12:1m.."},
                       "--bottom: the bound '1m' in 'e12:1m..' holds a lowercase m"},
        BadDividerCase{"a current without a voltage", {"--ratio", "0.5", "--current", "1m..2m"}, "--current"},
        BadDividerCase{"a current bound of 0", {"--vin", "5", "--vout", "1", "--current", "0..1m"}, "--current"},
        BadDividerCase{
            "a current with MIN above MAX", {"--vin", "5", "--vout", "1", "--current", "2m..1m"}, "--current"},
        BadDividerCase{"a reference tolerance without a reference",
                       {"--vin", "5", "--vout", "1", "--vref-tolerance", "1"},
                       "--vref-tolerance"},
        BadDividerCase{"a reference tolerance above 50 %",
                       {"--vref", "0.8", "--vout", "3.3", "--vref-tolerance", "51"},
                       "--vref-tolerance"},
        BadDividerCase{"a negative reference tolerance",
                       {"--vref", "0.8", "--vout", "3.3", "--vref-tolerance", "-1"},
                       "--vref-tolerance"},
        BadDividerCase{"a reference range without a reference",
                       {"--vin", "5", "--vout", "1", "--vref-range", "0.79..0.81"},
                       "--vref-range"},
        BadDividerCase{"a reference range that leaves out the reference",
                       {"--vref", "0.8", "--vout", "3.3", "--vref-range", "0.81..0.83"},
                       "--vref-range"},
        BadDividerCase{"a reference range without dots",
                       {"--vref", "0.8", "--vout", "3.3", "--vref-range", "0.81"},
                       "--vref-range"},
        BadDividerCase{
            "a pin current without a reference", {"--vin", "5", "--vout", "1", "--fb-current", "1u"}, "--fb-current"},
        BadDividerCase{"a pin current whose worst case overflows",
                       {"--vref", "0.8", "--vout", "3.3", "--fb-current", "1e300"},
                       "--fb-current"},
        BadDividerCase{
            "a negative pin current", {"--vref", "0.8", "--vout", "3.3", "--fb-current", "-1u"}, "--fb-current"},
        BadDividerCase{
            "a parallel bound with MIN above MAX", {"--ratio", "0.5", "--parallel", "10k..1k"}, "--parallel"},
        BadDividerCase{"a bound without a digit", {"--vin", "12", "--vout", "3", "--total", "k..m"}, "--total"},
        BadDividerCase{"a ratio no values can make", {"--ratio", "1e-12"}, "--ratio"},
        BadDividerCase{"a subnormal ratio", {"--ratio", "1e-310"}, "--ratio"},
        BadDividerCase{"volts whose figures overflow", {"--vin", "1e200", "--vout", "1"}, "--vin"},
        BadDividerCase{"more builds in all than a run makes",
                       {"--vin", "12", "--vout", "3.3", "--mc", "10000000", "--within", "2", "--limit", "200"},
                       "--mc"},
        BadDividerCase{"builds without limits", {"--ratio", "0.5", "--mc", "100"}, "--mc"},
        BadDividerCase{"limits without builds", {"--ratio", "0.5", "--within", "2"}, "--within"},
        BadDividerCase{"a seed without builds", {"--ratio", "0.5", "--seed", "7"}, "--seed"},
        BadDividerCase{"no builds", {"--ratio", "0.5", "--mc", "0", "--within", "2"}, "--mc"},
        BadDividerCase{"a fractional number of builds", {"--ratio", "0.5", "--mc", "1.5", "--within", "2"}, "--mc"},
        BadDividerCase{"too many builds", {"--ratio", "0.5", "--mc", "100000000", "--within", "2"}, "--mc"},
        BadDividerCase{"limits of 0 %", {"--ratio", "0.5", "--mc", "10", "--within", "0"}, "--within"},
        BadDividerCase{"a negative seed", {"--ratio", "0.5", "--mc", "10", "--within", "2", "--seed", "-1"}, "--seed"},
        BadDividerCase{"a limit that is no count", {"--ratio", "0.5", "--limit", "all"}, "--limit"},
        BadDividerCase{"all of billions of dividers", {"--ratio", "0.5", "--legs", "2", "--limit", "0"}, "--limit"},
        BadDividerCase{"an unknown format", {"--ratio", "0.5", "--format", "xml"}, "--format"},
        BadDividerCase{"an option without its value", {"--ratio", "0.5", "--top"}, "--top"},
        BadDividerCase{"an unknown option", {"--ratio", "0.5", "--r1", "e12"}, "--r1"},
        BadDividerCase{"a word after the options", {"--ratio", "0.5", "4k7"}, "4k7"}),
    [](const testing::TestParamInfo<BadDividerCase>& info) { return CaseName(info.param.what); });

// 5 V from 10 V with two 1K at 5 %: the worst case is 10 * 950 / (1050 + 950) = 4.75 V to
// 5.25 V, the current 10 V / 2000 ohms = 5 mA and each leg's power 5 mA squared times 1000 ohms.
// With the top 1K from E96 (1 %) the range narrows to 10 * 950 / (1010 + 950) = 4.84693878 V
// to 10 * 1050 / (990 + 1050) = 5.14705882 V: each leg keeps its own list's tolerance. Without a
// voltage the divider gives ratios and leaves the voltage fields empty. As feedback of a 2.5 V
// reference it gives 2.5 * (1 + 950 / 1050) = 4.76190476 V to 2.5 * (1 + 1050 / 950) =
// 5.26315789 V, all within 5.3 %, so every build counts: 500 of 500, whose 95 % Wilson interval
// is 500 / (500 + 1.96^2) = 99.237566 % to 100 %.
struct CsvRowCase {
    const char* what;
    Arguments arguments;
    // Everything the run prints after the header, without the line break. The comparison is with
    // the whole output, so a request must list exactly one divider.
    const char* row;
};

TEST(DividerCsv, WritesTheHeaderAndEachFieldExactly)
{
    // The figures not worked out above: the ratio case puts ratios in the worst-case columns, 950
    // / 2000 = 0.475 and 1050 / 2000 = 0.525. In the feedback case the 5 V output drives both
    // legs, so the current is 5 / 2000 = 0.0025 A and each leg's power 0.0025 squared times 1000 =
    // 0.00625 W.
    const CsvRowCase cases[] = {
        {"vin and vout",
         {"--vin", "10", "--vout", "5", "--top", "1k"},
         "1,0.5,0,1K,1K,2000,5,4.75,5.25,0.005,0.025,0.025,,,"},
        {"a precise top leg",
         {"--vin", "10", "--vout", "5", "--top", "e96:1k..1k", "--bottom", "1k"},
         "1,0.5,0,1K,1K,2000,5,4.84693878,5.14705882,0.005,0.025,0.025,,,"},
        {"ratio", {"--ratio", "0.5", "--top", "1k"}, "1,0.5,0,1K,1K,2000,,0.475,0.525,,,,,,"},
        {"feedback with yield",
         {"--vref", "2.5", "--vout", "5", "--top", "1k", "--mc", "500", "--within", "5.3"},
         "1,0.5,0,1K,1K,2000,5,4.76190476,5.26315789,0.0025,0.00625,0.00625,100,99.237566,100"},
    };
    for (const CsvRowCase& c : cases) {
        Arguments arguments = c.arguments;
        for (const char* extra : {"--format", "csv"}) arguments.emplace_back(extra);
        const CalcRun run = RunDivider(arguments);
        // Fatal inside the loop: a run that fails also ends the cases after it, whereas a wrong
        // row lets them go on.
        ASSERT_EQ(run.exitStatus, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, std::string(kHeader) + "\n" + c.row + "\n") << c.what;
    }
}

// What each option promises about the dividers it lets through, checked on every listed row.
struct RowRuleCase {
    const char* what;
    Arguments arguments;
    // A plain function pointer, so a lambda given here cannot capture anything. Each one has to
    // repeat the numbers of its own request.
    bool (*holds)(const Json& row);
};

// The label of a leg with two resistors joins them with " + " or " || ", so a space tells a pair
// from a single value such as 4K7.
bool IsSingle(const std::string& label)
{
    return label.find(' ') == std::string::npos;
}

// Each entry pairs a request with a condition on its rows. The bounds stand twice, in the
// arguments and in the lambda, and must be changed together. The last argument list an entry may
// hold is open to additions: the test appends a limit and the json format.
const RowRuleCase kRowRules[] = {
    {"one resistor a leg by default",
     {"--vin", "12", "--vout", "3.3"},
     [](const Json& row) { return IsSingle(row["top"]) && IsSingle(row["bottom"]); }},
    {"the total within its bounds",
     {"--vin", "12", "--vout", "3.3", "--legs", "2", "--total", "10k..22k"},
     [](const Json& row) { return row["total"] >= 10000.0 && row["total"] <= 22000.0; }},
    {"a total written with RKM and units",
     {"--vin", "12", "--vout", "3.3", "--legs", "2", "--total", "10 k\u03A9..22K0"},
     [](const Json& row) { return row["total"] >= 10000.0 && row["total"] <= 22000.0; }},
    {"a total with only a lower bound",
     {"--ratio", "0.1", "--total", "1M.."},
     [](const Json& row) { return row["total"] >= 1e6; }},
    {"the current within its bounds",
     {"--vin", "24", "--vout", "5", "--current", "100u..250u"},
     [](const Json& row) { return row["current"] >= 100e-6 && row["current"] <= 250e-6; }},
    {"the feedback current within its bounds, through both legs from the output",
     {"--vref", "0.6", "--vout", "1.8", "--legs", "2", "--current", "100u..120u"},
     [](const Json& row) {
         // The bounds on the current translate into totals: 1.8 V at 100 uA needs 18000 ohms, at
         // 120 uA 15000 ohms. Dividing the 0.6 V reference by the total instead would give 33 uA
         // for 18000 ohms, so the comparison shows which voltage the current was taken from.
         const double current = row["current"];
         const double throughBoth = row["vout"].get<double>() / row["total"].get<double>();
         // Nine significant digits are printed.
         return current >= 100e-6 && current <= 120e-6 && std::abs(current / throughBoth - 1) < 1e-8;
     }},
    {"bottom values from their own list",
     {"--ratio", "0.4", "--top", "e96", "--bottom", "1k,2k2"},
     [](const Json& row) { return row["bottom"] == "1K" || row["bottom"] == "2K2"; }},
    {"the worst case around the nominal output",
     {"--vref", "1.25", "--vout", "5", "--vref-tolerance", "2"},
     [](const Json& row) { return row["voutMin"] < row["vout"] && row["vout"] < row["voutMax"]; }},
    {"no yield without a Monte Carlo run",
     {"--vin", "5", "--vout", "2"},
     [](const Json& row) { return row["yieldPct"].is_null(); }},
    {"a yield between 0 and 100",
     {"--vin", "5", "--vout", "2", "--mc", "200", "--within", "1"},
     [](const Json& row) { return row["yieldPct"] >= 0.0 && row["yieldPct"] <= 100.0; }},
    {"the yield within its interval, the limits written with a percent sign",
     {"--vref", "0.8", "--vout", "3.3", "--vref-tolerance", "1", "--mc", "300", "--within", "2%"},
     [](const Json& row) {
         // The interval must keep some width even when every build passes: by the formula used for
         // the csv rows, 300 of 300 gives 300 / (300 + 1.96^2), about 98.74 %, as its lower end.
         return row["yieldLow"] <= row["yieldPct"] && row["yieldPct"] <= row["yieldHigh"]
             && row["yieldLow"] < row["yieldHigh"];
     }},
    {"the total within 1k..1M when nothing else bounds it",
     {"--vin", "12", "--vout", "3.3", "--legs", "2"},
     [](const Json& row) { return row["total"] >= 1e3 && row["total"] <= 1e6; }},
    {"Rtop || Rbottom within its bounds",
     {"--vref", "0.8", "--vout", "3.3", "--top", "e96", "--legs", "2", "--parallel", "5k..8k"},
     [](const Json& row) {
         // The row names its legs by labels, which may be pairs, so their values are worked back
         // from the total and the row's own output. With a 40000 ohm total and 3.2 V out, the
         // bottom is 40000 * 0.8 / 3.2 = 10000, the top 30000 and the two in parallel 30000 *
         // 10000 / 40000 = 7500 ohms. The bounds give way by 1e-8 because the inputs are rounded
         // figures.
         const double vout = row["vout"];
         const double total = row["total"];
         const double bottom = total * 0.8 / vout;
         const double parallel = (total - bottom) * bottom / total;
         return parallel >= 5000 * (1 - 1e-8) && parallel <= 8000 * (1 + 1e-8);
     }},
};

class DividerRowRule : public testing::TestWithParam<RowRuleCase> { };

TEST_P(DividerRowRule, HoldsForEveryListedDivider)
{
    Arguments arguments = GetParam().arguments;
    // No request in the table sets a limit of its own, so this one is given once.
    for (const char* extra : {"--limit", "50"}) arguments.emplace_back(extra);
    const Json results = ResultsOf(arguments);
    // Without this a request that lists nothing would pass, as the loop would have no row to
    // check. It also stops after a failed run, for which ResultsOf returns an empty array.
    ASSERT_FALSE(results.empty());
    for (const Json& row : results) EXPECT_TRUE(GetParam().holds(row)) << row;
}

INSTANTIATE_TEST_SUITE_P(Rules, DividerRowRule, testing::ValuesIn(kRowRules),
                         [](const testing::TestParamInfo<RowRuleCase>& info) { return CaseName(info.param.what); });

// --total any lifts the default bounds: 12 V to 3.3 V then starts with 24 ohms over 9R1, a
// total the default keeps out.
TEST(DividerDefaults, TotalAnyLiftsTheDefaultBounds)
{
    const Json bounded = ResultsOf({"--vin", "12", "--vout", "3.3", "--limit", "1"});
    const Json any = ResultsOf({"--vin", "12", "--vout", "3.3", "--limit", "1", "--total", "any"});
    ASSERT_EQ(bounded.size(), 1u);
    ASSERT_EQ(any.size(), 1u);
    // With the bounds the same ratio comes a thousand times larger, 24K over 9K1, which is 33100
    // ohms; without them it is 24 + 9.1 = 33.1 ohms.
    EXPECT_GE(bounded[0]["total"], 1e3);
    EXPECT_LT(any[0]["total"], 1e3);
    // Scaling both legs leaves the ratio alone: 9.1 / 33.1 and 9100 / 33100 are both 0.274924,
    // about 0.027 % below the 0.275 asked for.
    EXPECT_EQ(any[0]["errorPct"], bounded[0]["errorPct"]);
}

// A datasheet's 3M6 over 1M18 feedback pair lies above the default total: the empty table says
// that the default bounds it, and how to lift them.
TEST(DividerDefaults, AnEmptyListingNamesTheDefaultTotal)
{
    // The pair adds up to 3.6M + 1.18M = 4.78M, beyond the 1M limit, though its output, 0.8 * (1 +
    // 3.6 / 1.18) = 3.2407 V, is close to the target.
    const Arguments feedback{"--vref", "0.8", "--vout", "3.24", "--top", "3M6", "--bottom", "1M18"};
    EXPECT_EQ(RunDivider(feedback).out,
              "No divider matches with a total of 1k to 1M, the default without --total or "
              "--current; --total any lifts it.\n");
    Arguments any = feedback;
    for (const char* extra : {"--total", "any", "--format", "json"}) any.emplace_back(extra);
    const CalcRun lifted = RunDivider(any);
    ASSERT_EQ(lifted.exitStatus, 0) << lifted.err;
    // One value for each leg leaves a single possible pair.
    EXPECT_EQ(Json::parse(lifted.out)["results"].size(), 1u);
}

// By default a ratio stands once for all its decades; --all-decades lists each of them.
TEST(DividerDefaults, AllDecadesListsTheOtherDecadesOfARatio)
{
    // Writes each row as top/bottom and keeps the order of the listing, so the comparisons below
    // check the ranking as well.
    const auto ratios = [](const Json& results) {
        std::vector<std::string> shown;
        for (const Json& row : results)
            shown.push_back(row["top"].get<std::string>() + "/" + row["bottom"].get<std::string>());
        return shown;
    };
    const Json once = ResultsOf({"--vin", "12", "--vout", "3.3", "--limit", "3"});
    const Json all = ResultsOf({"--vin", "12", "--vout", "3.3", "--limit", "3", "--all-decades"});
    // Three different ratios, closest first. Against 0.275 they are off by about -0.03 %, -0.29 %
    // (6.8 / 24.8) and +0.70 % (18 / 65).
    EXPECT_EQ(ratios(once), (std::vector<std::string>{"24K/9K1", "18K/6K8", "47K/18K"}));
    // One ratio three times, with totals of 33.1k, 3.31k and 331k. The default total still applies
    // here, and the next decades either way, 331 ohms and 3.31M, fall outside it.
    EXPECT_EQ(ratios(all), (std::vector<std::string>{"24K/9K1", "2K4/910", "240K/91K"}));
}

TEST(DividerLegs, TwoResistorsALegComeInSeriesAndInParallel)
{
    const Json results = ResultsOf({"--vin", "12", "--vout", "3.3", "--legs", "2", "--total", "10k..100k"});
    bool series = false;
    bool parallel = false;
    for (const Json& row : results) {
        // Both legs are searched, and the flags stay set once a label of that kind has turned up.
        // An empty listing leaves them false and fails the test.
        for (const std::string& label : {row["top"].get<std::string>(), row["bottom"].get<std::string>()}) {
            series = series || label.find(" + ") != std::string::npos;
            parallel = parallel || label.find(" || ") != std::string::npos;
        }
    }
    EXPECT_TRUE(series);
    EXPECT_TRUE(parallel);
}

// Numbers written in different forms must ask for the same dividers; volts may carry their V.
struct SameRequestCase {
    Arguments first;
    Arguments second;
};

TEST(DividerQuantities, SiPrefixesAndExponentsMeanTheSame)
{
    // The lowercase m means milli in a voltage, a ratio or a current: 250m is 0.25 and 1m is 1e-3.
    // In a total it is refused, as the bad input cases show, so the last pair writes its upper
    // bound as 0.1M, which is 100000 ohms.
    const SameRequestCase cases[] = {
        {{"--vin", "12", "--vout", "3.3"}, {"--vin", "12000m", "--vout", "3300m"}},
        {{"--vref", "0.8", "--vout", "3.3"}, {"--vref", "800m", "--vout", "3.3"}},
        {{"--vin", "12", "--vout", "3.3"}, {"--vin", "12 V", "--vout", "3.3V"}},
        {{"--vref", "0.8", "--vout", "1200"}, {"--vref", "800 mV", "--vout", "1.2 kV"}},
        {{"--vin", "5", "--vout", "1", "--current", "100u..1m"},
         {"--vin", "5", "--vout", "1", "--current", "1e-4..1e-3"}},
        {{"--ratio", "0.25", "--total", "10k..100k"}, {"--ratio", "250m", "--total", "10000..0.1M"}},
    };
    for (const SameRequestCase& c : cases) {
        const CalcRun first = RunDivider(c.first);
        ASSERT_EQ(first.exitStatus, 0) << first.err;
        // The whole printed table has to agree, character for character, so the way a number was
        // typed must not show in it.
        EXPECT_EQ(RunDivider(c.second).out, first.out) << c.second[1];
    }
}

TEST(DividerMonteCarlo, TheSeedMakesRunsRepeatableAndChoosesTheBuilds)
{
    const Arguments request{"--vref",   "0.8", "--vout",  "3.3", "--vref-tolerance", "1",  "--mc", "300",
                            "--within", "2",   "--limit", "20",  "--format",         "csv"};
    const CalcRun run = RunDivider(request);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The request has no seed, so the builds must be repeatable by default too.
    EXPECT_EQ(RunDivider(request).out, run.out);
    Arguments seeded = request;
    for (const char* extra : {"--seed", "12345"}) seeded.emplace_back(extra);
    // Only the yield figures can differ here, so the limits must be tight enough for some builds
    // to fail. With limits that every build meets, as in the 5.3 % csv case, both seeds would
    // print 100.
    EXPECT_NE(RunDivider(seeded).out, run.out);
}

TEST(DividerOutput, NoMatchSaysSoInTheTableAndGivesTheHeaderAloneInCsv)
{
    // With a 1K top, a total of at least 10k needs a bottom of 9k or more. The ratio is then at
    // least 9000 / 10000 = 0.9, far from 0.5. As the total is given, the message is not the one
    // about the default.
    const Arguments none{"--ratio", "0.5", "--top", "1k", "--total", "10k..20k"};
    EXPECT_EQ(RunDivider(none).out, "No divider matches: the legs' values and the bounds give no divider.\n");
    Arguments csv = none;
    for (const char* extra : {"--format", "csv"}) csv.emplace_back(extra);
    EXPECT_EQ(RunDivider(csv).out, std::string(kHeader) + "\n");
}

TEST(DividerOutput, JsonNamesTheTargetAndNullsWhatDoesNotApply)
{
    const CalcRun run = RunDivider({"--ratio", "0.3", "--limit", "4", "--format", "json"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const Json document = Json::parse(run.out);
    EXPECT_EQ(document["mode"], "ratio");
    // An exact comparison of doubles: the printed text has to read back as the very number that
    // the literal 0.3 stands for.
    EXPECT_EQ(document["ratio"], 0.3);
    EXPECT_TRUE(document["vin"].is_null());
    ASSERT_EQ(document["results"].size(), 4u);
    for (const Json& row : document["results"]) {
        // The rows are const here, and a const Json does not create a missing key as null. A name
        // added to this list must be one that each row really holds.
        for (const char* key : {"vout", "current", "pTop", "pBottom", "yieldPct"})
            EXPECT_TRUE(row[key].is_null()) << key;
        // The worst case is filled in even without a voltage: it then holds a ratio, like the
        // 0.475 in the csv case for a ratio.
        EXPECT_TRUE(row["voutMin"].is_number());
    }
}

TEST(DividerHelp, BothHelpsListTheDividerOptions)
{
    // The main help is asked for without the command word, so this calls RunCalc itself.
    for (const Arguments& arguments : {Arguments{"divider", "--help"}, Arguments{"--help"}}) {
        const CalcRun help = RunCalc(arguments);
        EXPECT_EQ(help.exitStatus, 0);
        for (const char* option : {"--ratio", "--vin", "--vout", "--vref", "--top", "--bottom", "--legs", "--total",
                                   "--current", "--vref-tolerance", "--mc", "--within", "--seed"}) {
            EXPECT_NE(help.out.find(option), std::string::npos) << arguments.back() << " " << option;
        }
    }
}

}  // namespace
}  // namespace zorvik
