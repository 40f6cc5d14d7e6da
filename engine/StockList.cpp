#include "engine/StockList.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/PrintableText.h"
#include "engine/ValueReading.h"
#include "engine/ValueText.h"

namespace zorvik {

namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";
// What may stand between the value and its tolerance: blanks, or a CSV file's field separator.
constexpr std::string_view kFieldSeparators = " \t\v\f\r,;";

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The line without its comment and surrounding blanks.
std::string_view Content(std::string_view line)
{
    return Trimmed(line.substr(0, line.find('#')));
}

bool IsDecimalSeparator(char c)
{
    return c == '.' || c == UserDecimalSeparator();
}

// A first line such as "value,tolerance" or "Ohms": any value starts with a digit or a separator.
bool IsHeader(std::string_view content)
{
    return !std::isdigit(static_cast<unsigned char>(content[0])) && !IsDecimalSeparator(content[0]);
}

// A tolerance in percent, "1%", "0.5 %" or "2": digits with at most one decimal separator.
std::optional<double> ReadTolerance(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.back() == '%') text = Trimmed(text.substr(0, text.size() - 1));
    std::string number;
    bool separated = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
        } else if (IsDecimalSeparator(c) && !separated) {
            number += '.';
            separated = true;
        } else {
            return std::nullopt;
        }
    }
    if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    double tolerance = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), tolerance, std::chars_format::fixed);
    return tolerance;
}

std::optional<double> ReadValue(std::string_view text)
{
    double value = 0.0;
    if (!ReadValueText(text, value)) return std::nullopt;
    return value;
}

TableValue Checked(double ohms, double tolerance, std::string_view valueText, std::string_view toleranceText, int line)
{
    if (!(ohms >= ValueTable::kLowestOhms && ohms <= ValueTable::kHighestOhms)) {
        throw StockListError(line, "the value " + Quoted(valueText) + " lies outside 0.01 ohm to 1G");
    }
    if (!(tolerance > 0.0 && tolerance <= kHighestTolerance)) {
        throw StockListError(line, "the tolerance " + Quoted(toleranceText) + " lies outside above 0 % to 50 %");
    }
    return {ohms, tolerance};
}

// One line's value and tolerance. The whole line is tried as a value first, then each place
// where a separator run could part the value from the tolerance, from the left: a comma may be
// the user's decimal separator ("4,7k 5%") as well as the field separator ("4k7,5%").
TableValue ReadEntry(std::string_view content, int line)
{
    if (const std::optional<double> ohms = ReadValue(content)) {
        return Checked(*ohms, TableValue{}.tolerance, content, "", line);
    }
    std::optional<std::pair<std::string_view, std::string_view>> firstSplit;
    for (size_t cut = content.find_first_of(kFieldSeparators); cut != std::string_view::npos;
         cut = content.find_first_of(kFieldSeparators, cut + 1)) {
        const size_t rest = content.find_first_not_of(kFieldSeparators, cut);
        if (rest == std::string_view::npos) break;
        const std::string_view valueText = content.substr(0, cut);
        const std::string_view toleranceText = content.substr(rest);
        if (!firstSplit) firstSplit.emplace(valueText, toleranceText);
        const std::optional<double> ohms = ReadValue(valueText);
        const std::optional<double> tolerance = ReadTolerance(toleranceText);
        if (ohms && tolerance) return Checked(*ohms, *tolerance, valueText, toleranceText, line);
        cut = rest - 1;
    }
    const std::string_view valueText = firstSplit ? firstSplit->first : content;
    if (!ReadValue(valueText)) {
        throw StockListError(line,
                             "cannot read the value " + Quoted(valueText) + "; write it like the required value ("
                                 + kValueExamples + ")");
    }
    const std::string_view toleranceText = firstSplit->second;
    if (toleranceText.find_first_of(kFieldSeparators) != std::string_view::npos) {
        throw StockListError(line, Quoted(content) + " holds more than a value and a tolerance");
    }
    throw StockListError(
        line, "cannot read the tolerance " + Quoted(toleranceText) + "; write a percentage such as 1% or 0.5%");
}

}  // namespace

StockListError::StockListError(int line, const std::string& reason)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason)
    , line_(line)
    , reason_(reason)
{
}

std::vector<TableValue> ReadStockList(std::istream& text)
{
    std::string whole(kLargestStockFile + 1, '\0');
    text.read(whole.data(), static_cast<std::streamsize>(whole.size()));
    if (text.bad()) throw StockListError(0, "cannot be read");
    whole.resize(static_cast<size_t>(text.gcount()));
    if (whole.size() > kLargestStockFile) throw StockListError(0, "is larger than 1 MB, too large for a stock list");

    std::vector<TableValue> values;
    bool firstContent = true;
    int line = 0;
    for (std::string_view rest = whole; !rest.empty();) {
        const size_t end = rest.find('\n');
        const std::string_view content = Content(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++line;
        if (content.empty()) continue;
        const bool header = firstContent && IsHeader(content);
        firstContent = false;
        if (!header) values.push_back(ReadEntry(content, line));
    }
    if (values.empty()) throw StockListError(0, "holds no value; write one value a line, such as 4k99 or 10k2 0.5%");
    return values;
}

std::vector<TableValue> ReadStockListFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StockListError(0, std::string("cannot be opened: ") + std::strerror(errno));
    return ReadStockList(file);
}

}  // namespace zorvik
