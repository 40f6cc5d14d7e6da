/*
 * Runs zorvik-calc with its standard output attached to a sink that fails, and expects status 1
 * with a single error line. One table lists the outputs and another the sinks; the test takes its
 * parameters from every pairing of the two.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "tests/cli/CalcProcess.h"
#include "tests/cli/CaseName.h"

using namespace zorvik;

namespace {

struct OutputCase {
    const char* what;
    std::vector<std::string> arguments;
};

// Every way zorvik-calc writes to standard output: small and large listings in each format (a
// large one fails while the listing is still being written), the help and the version.
const OutputCase kOutputs[] = {
    {"a table", {"4k7", "--limit", "5"}},
    {"a csv listing", {"4k7", "--format", "csv"}},
    {"a json listing", {"4k7", "--format", "json"}},
    {"all results as a table", {"4k7", "--nets", "series,parallel", "--limit", "0"}},
    {"the help", {"--help"}},
    {"the version", {"--version"}},
};

// gtest prints a parameter through this operator when a case fails, instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const OutputCase& outputCase)
{
    return out << outputCase.what;
}

struct SinkCase {
    const char* what;
    OutputSink sink;
};

std::ostream& operator<<(std::ostream& out, const SinkCase& sinkCase)
{
    return out << sinkCase.what;
}

const SinkCase kFailingSinks[] = {{"a full disk", OutputSink::FullDevice}, {"a closed pipe", OutputSink::ClosedPipe}};

class FailedOutput : public testing::TestWithParam<std::tuple<OutputCase, SinkCase>> { };

TEST_P(FailedOutput, EndsWithStatus1AndOneLineOnStandardError)
{
    const auto& [output, sink] = GetParam();
    const CalcRun run = RunCalc(output.arguments, {}, sink.sink);
    EXPECT_EQ(run.exitStatus, 1);
    // Must stop the test here: on an empty text size() - 1 wraps round to npos, which is also what
    // find returns, so the one-line check below would pass.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // exactly one line
    // rfind from position 0 can match only at the start, so this tests a prefix; the message may
    // go on after it.
    EXPECT_EQ(run.err.rfind("zorvik-calc: cannot write to standard output", 0), 0u) << run.err;
}

// Six outputs by two sinks give twelve tests, named like "a table to a full disk" before CaseName
// converts the text.
INSTANTIATE_TEST_SUITE_P(Outputs, FailedOutput,
                         testing::Combine(testing::ValuesIn(kOutputs), testing::ValuesIn(kFailingSinks)),
                         [](const testing::TestParamInfo<FailedOutput::ParamType>& info) {
                             return CaseName(std::string(std::get<0>(info.param).what) + " to "
                                             + std::get<1>(info.param).what);
                         });

}  // namespace
