// The stock-list reader on any bytes, as a file the user picks may hold.
// Input: the text of the file. The reader gets the fuzzer's own buffer, so a read past its end is
// caught; it must give values in range or refuse with a line of the text and a one-line reason,
// read the same whatever the user's decimal separator, and take a time linear in the text's
// length, a line as long as the whole text included.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/values/StockList.h"
#include "engine/values/ValueText.h"
#include "fuzz/FuzzCheck.h"

using namespace zorvik;

namespace {

// The input, repeated to this length, is read once more: a reading that is not linear in the
// length shows there, where a short input hides it.
constexpr size_t kRepeatedLength = 8 * 1024;
// The time a reading may take, by the thread's processor time so that a busy machine does not
// count: this much and this much a byte, ten times what the sanitized reader takes. A reading
// that took longer is timed again, since a first call's allocations may; one whose time grows
// with the square of the length stays slow (the line-by-line reader of old took a tenth of a
// second on such a text before sanitizers).
constexpr double kBaseSeconds = 0.05;
constexpr double kSecondsPerByte = 3e-6;
constexpr int kTimings = 3;

char g_separator = '.';

char FuzzedSeparator()
{
    return g_separator;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What one reading gave: the values, or the refusal's line and message.
struct Reading {
    std::vector<TableValue> values;
    int line = -1;
    std::string message;

    bool operator==(const Reading& other) const
    {
        return line == other.line && message == other.message
            && std::equal(values.begin(), values.end(), other.values.begin(), other.values.end(),
                          [](const TableValue& a, const TableValue& b) {
                              return a.ohms == b.ohms && a.tolerance == b.tolerance;
                          });
    }
};

Reading Read(std::string_view text)
{
    Reading reading;
    try {
        reading.values = ReadStockListText(text);
    } catch (const StockListError& error) {
        reading.line = error.Line();
        reading.message = error.what();
    }
    return reading;
}

// Lines as the reader counts them: LF, CRLF and a lone CR each end one.
int LinesIn(std::string_view text)
{
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
    }
    return lines;
}

void CheckReading(const Reading& reading, std::string_view text)
{
    if (reading.line < 0) {
        FuzzCheck(!reading.values.empty(), "a list that reads holds a value");
        for (const TableValue& value : reading.values) {
            FuzzCheck(value.ohms >= ValueTable::kLowestOhms && value.ohms <= ValueTable::kHighestOhms,
                      "every value in the stock range");
            FuzzCheck(value.tolerance > 0 && value.tolerance <= kHighestTolerance, "every tolerance in its range");
        }
        return;
    }
    FuzzCheck(reading.line <= LinesIn(text), "a refusal names a line of the text, or 0 for the whole");
    FuzzCheck(!reading.message.empty() && reading.message.find('\n') == std::string::npos,
              "a refusal's message is one line");
    FuzzCheck(reading.message.size() < 1000, "a refusal's message quotes a short part of the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SetDecimalSeparatorSource(&FuzzedSeparator);
    g_separator = '.';
    const Reading reading = Read(text);
    CheckReading(reading, text);
    g_separator = ',';
    FuzzCheck(Read(text) == reading, "a file means the same whatever the user's decimal separator");
    SetDecimalSeparatorSource(nullptr);

    if (size == 0) return 0;
    std::string repeated;
    while (repeated.size() < kRepeatedLength) repeated.append(text);
    const double budget = kBaseSeconds + kSecondsPerByte * static_cast<double>(repeated.size());
    double seconds = budget + 1;
    for (int timing = 0; timing < kTimings && seconds > budget; ++timing) {
        const double start = ThreadSeconds();
        const Reading repeatedReading = Read(repeated);
        seconds = ThreadSeconds() - start;
        CheckReading(repeatedReading, repeated);
    }
    FuzzCheck(seconds <= budget, "a reading takes a time linear in the text's length");
    return 0;
}
