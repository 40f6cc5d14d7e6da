#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <optional>

#include "tests/cli/CalcProcess.h"

using namespace zorvik;

namespace {

bool HasCommaDecimal(const char* name)
{
    try {
        return std::use_facet<std::numpunct<char>>(std::locale(name)).decimal_point() == ',';
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The environment of a user whose decimal separator is the comma: an installed locale when
// there is one, else one compiled from the system's locale sources into a private folder
// (LOCPATH). None when the machine has neither.
std::optional<std::vector<EnvSetting>> CommaLocaleEnvironment()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"}) {
        if (HasCommaDecimal(name)) return std::vector<EnvSetting>{std::string("LC_ALL=") + name};
    }
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return std::nullopt;
    static const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("zorvik-locale-" + std::to_string(getpid()));
    const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' 2>/dev/null";
    std::filesystem::create_directories(folder);
    if (!std::filesystem::exists(folder / "de_DE.UTF-8") && std::system(command.c_str()) != 0) return std::nullopt;
    return std::vector<EnvSetting>{"LOCPATH=" + folder.string(), "LC_ALL=de_DE.UTF-8"};
}

class CommaLocale : public testing::Test {
protected:
    static void SetUpTestSuite() { environment_ = CommaLocaleEnvironment(); }
    static void TearDownTestSuite()
    {
        if (environment_ && environment_->front().rfind("LOCPATH=", 0) == 0) {
            std::filesystem::remove_all(environment_->front().substr(8));
        }
    }
    void SetUp() override
    {
        if (!environment_) GTEST_SKIP() << "no comma-decimal locale here; the engine's tests choose the separator";
    }
    static CalcRun Run(const std::vector<std::string>& arguments) { return RunCalc(arguments, *environment_); }

    static inline std::optional<std::vector<EnvSetting>> environment_;
};

TEST_F(CommaLocale, ReadsTheCommaButPrintsTheFullStop)
{
    const CalcRun run
        = Run({"4,7k", "--nets", "nearest", "--r1", "e24:1,5..4k7", "--limit", "1", "--format", "csv", "--timing"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "rank,value,delta,r1,r2,r3,net,tolerance\n1,4700.000000000,0.000000000,4K7,,,Nearest R,5.00\n");
    for (const std::string& line : LinesOf(run.err)) {
        EXPECT_EQ(line.find(','), std::string::npos) << line;  // timing numbers keep the full stop too
        // The closing "Time for" line writes its number in the shorter of fixed and scientific
        // form, which for a very fast run (2e-05) has no separator at all; the others are fixed.
        if (line.rfind("Time for ", 0) != 0) {
            EXPECT_NE(line.find('.'), std::string::npos) << line;
        }
    }

    const CalcRun small = Run({"2,2", "--nets", "nearest", "--r1", "e24:2,2..2,2", "--format", "json"});
    ASSERT_EQ(small.exitStatus, 0) << small.err;
    EXPECT_NE(small.out.find("\"required\":2.2,"), std::string::npos) << small.out;
}

TEST_F(CommaLocale, RejectedRequiredNamesBothSeparators)
{
    const CalcRun run = Run({"4.7,1"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("REQUIRED"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("'.' or ','"), std::string::npos) << run.err;
}

// A stock file means the same on every machine: the full stop is its decimal mark, and 4,7 is
// refused alike, whatever the user's separator.
TEST_F(CommaLocale, AStockFileMeansTheSameWhateverTheUsersSeparator)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("zorvik-comma-stock-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "good.txt") << "4.7\n10k 0.5%\n";
    std::ofstream(folder / "bad.txt") << "4k7\n4,7\n";
    for (const char* file : {"good.txt", "bad.txt"}) {
        const std::vector<std::string> arguments{"4k7", "--nets", "nearest", "--r1", "@" + (folder / file).string()};
        const CalcRun here = Run(arguments);
        const CalcRun plain = RunCalc(arguments);
        EXPECT_EQ(here.exitStatus, plain.exitStatus) << file;
        EXPECT_EQ(here.out, plain.out) << file;
        EXPECT_EQ(here.err, plain.err) << file;
    }
    EXPECT_NE(RunCalc({"4k7", "--r1", "@" + (folder / "bad.txt").string()}).err.find("line 2: '4,7': write 4.7"),
              std::string::npos);
    std::filesystem::remove_all(folder);
}

// A script written with the full stop must mean the same for every user.
class FullStopInEveryLocale : public CommaLocale, public testing::WithParamInterface<std::vector<std::string>> { };

TEST_P(FullStopInEveryLocale, GivesTheListingOfTheCLocale)
{
    const CalcRun here = Run(GetParam());
    const CalcRun plain = RunCalc(GetParam());
    ASSERT_EQ(plain.exitStatus, 0) << plain.err;
    EXPECT_EQ(here.exitStatus, 0) << here.err;
    EXPECT_EQ(here.out, plain.out);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FullStopInEveryLocale,
    testing::Values(std::vector<std::string>{"4.7k", "--nets", "nearest", "--limit", "3"},
                    std::vector<std::string>{"0.5", "--nets", "nearest", "--r1", "e24:1.5..4.7k", "--format", "csv"},
                    std::vector<std::string>{"2.2", "--nets", "series", "--r1", "2.2k,1.5,8.2M", "--format", "json"},
                    std::vector<std::string>{"1.2k", "--nets", "parallel", "--r1", "e12:.1k..4.7k"}));

}  // namespace
