#include "engine/values/StockEntry.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/support/PrintableText.h"
#include "engine/values/CsvCells.h"
#include "engine/values/PartText.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {

// What parts a value from its tolerance in a list without header, besides blanks.
constexpr std::string_view kListSeparators = ",;\t";
// A list without header means the same in every locale: the full stop is its only decimal mark.
constexpr std::string_view kListDecimalMarks = ".";
// A value cell of a column file holds one value, so a comma there can only be a decimal mark.
constexpr std::string_view kCellDecimalMarks = ".,";
constexpr std::string_view kPlusMinus = "\xC2\xB1";  // ±

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Narrower than WithoutSurroundingBlanks, which also strips no-break spaces; RefuseField uses this
// to find where the last word of a field begins.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A tolerance as written: an optional ±, a number in percent, an optional % sign.
struct ToleranceText {
    // Set last, once the whole text has been read. Check it before the other two: "x%" leaves it
    // false although percentSign is already true.
    bool readable = false;
    bool percentSign = false;
    double percent = 0.0;
};

ToleranceText ReadTolerance(std::string_view text, std::string_view decimalMarks)
{
    ToleranceText tolerance;
    text = WithoutSurroundingBlanks(text);
    if (text.starts_with(kPlusMinus)) text = WithoutSurroundingBlanks(text.substr(kPlusMinus.size()));
    if (text.ends_with('%')) {
        tolerance.percentSign = true;
        text = WithoutSurroundingBlanks(text.substr(0, text.size() - 1));
    }
    std::string number;
    bool marked = false;
    for (char c : text) {
        if (IsDigit(c)) {
            number += c;
        } else if (decimalMarks.find(c) != std::string_view::npos && !marked) {
            // from_chars knows only the full stop, so whichever mark was written is stored as one:
            // "0,5" becomes "0.5" where the comma is allowed.
            number += '.';
            marked = true;
        } else {
            return tolerance;
        }
    }
    // True for an empty text and for a lone mark, neither of which holds a digit.
    if (number.find_first_not_of('.') == std::string::npos) return tolerance;
    // A number out of a double's range leaves percent at 0, which Checked then refuses.
    std::from_chars(number.data(), number.data() + number.size(), tolerance.percent, std::chars_format::fixed);
    tolerance.readable = true;
    return tolerance;
}

[[noreturn]] void RefuseValue(std::string_view valueText, ResistanceTextFault fault, int line)
{
    if (fault == ResistanceTextFault::kLowercaseM) {
        throw StockListError(line, "the value " + Quoted(valueText) + " holds a lowercase m: " + kLowercaseMAdvice);
    }
    throw StockListError(
        line, "cannot read the value " + Quoted(valueText) + "; write a resistance such as " + kResistanceExamples);
}

[[noreturn]] void RefuseTolerance(std::string_view toleranceText, int line)
{
    throw StockListError(line,
                         "cannot read the tolerance " + Quoted(toleranceText)
                             + "; write a percentage such as 1%, \u00B1 0.5 % or \u00B11%");
}

// "4,7" and "1k 0.5": a number after the value that is no tolerance, since it has no % sign.
[[noreturn]] void RefuseBareNumber(std::string_view content, int line)
{
    throw StockListError(line, Quoted(content) + ": write 4.7 for a decimal value, or 4k7; a tolerance needs %");
}

double ValueOf(std::string_view valueText, std::string_view decimalMarks, int line)
{
    double ohms = 0.0;
    const ResistanceTextFault fault = ReadResistanceText(valueText, decimalMarks, LowercaseM::kRefused, ohms);
    if (fault != ResistanceTextFault::kNone) RefuseValue(valueText, fault, line);
    return ohms;
}

// "1,000" means a thousand as often as one: digits that do not start with 0, a comma and exactly
// three digits. Which one is meant cannot be told, so such a cell is refused with both ways to
// write it.
void RefuseThousandsOrDecimal(std::string_view text, int line)
{
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || text[0] == '0' || text.size() - comma - 1 != 3) return;
    const std::string_view whole = text.substr(0, comma);
    const std::string_view thousandths = text.substr(comma + 1);
    const auto digitsOnly = [](std::string_view part) { return std::all_of(part.begin(), part.end(), IsDigit); };
    if (!digitsOnly(whole) || !digitsOnly(thousandths)) return;

    std::string fraction(thousandths);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    const std::string thousand = std::string(whole) + std::string(thousandths);
    const std::string decimal = std::string(whole) + (fraction.empty() ? "" : "." + fraction);
    throw StockListError(line,
                         "the value " + Quoted(text) + " may be " + thousand + " or " + decimal + ": write " + thousand
                             + " or " + std::string(whole) + "k" + fraction + ", or " + std::string(whole) + "."
                             + std::string(thousandths) + " for "
                             + (decimal == "1" ? std::string("one ohm") : decimal + " ohms"));
}

// A value and a tolerance of a list without header, the tolerance with its % sign.
TableValue ListEntry(std::string_view valueText, std::string_view toleranceText, std::string_view content, int line)
{
    const double ohms = ValueOf(valueText, kListDecimalMarks, line);
    const ToleranceText tolerance = ReadTolerance(toleranceText, kListDecimalMarks);
    if (!tolerance.readable) RefuseTolerance(toleranceText, line);
    if (!tolerance.percentSign) RefuseBareNumber(content, line);
    return CheckedTableValue(ohms, tolerance.percent, valueText, toleranceText, line);
}

// Where the tolerance at the end of `field` begins ("4k7 1%", "4.7 kΩ ± 0.5 %", "4k7±1%"):
// a number and its % sign, after blanks or a ±. npos when the field does not end so.
size_t TrailingToleranceStart(std::string_view field)
{
    // For "4k7 1%" the walk drops the % sign, then the 1, which leaves "4k7 " with 4 bytes;
    // trimmed it has 3, so the tolerance starts at 3. In "4k7%" only the 7 is dropped and no blank
    // or ± comes before it, so the result is npos.
    if (!field.ends_with('%')) return std::string_view::npos;
    // The trim also takes blanks off the front, which would shift the offsets returned below, so
    // `field` must come without leading blanks. Both callers trim it first.
    std::string_view rest = WithoutSurroundingBlanks(field.substr(0, field.size() - 1));
    const size_t numberEnd = rest.size();
    while (!rest.empty() && (IsDigit(rest.back()) || rest.back() == '.')) rest.remove_suffix(1);
    if (rest.size() == numberEnd) return std::string_view::npos;
    const size_t numberStart = rest.size();
    rest = WithoutSurroundingBlanks(rest);
    if (rest.ends_with(kPlusMinus)) return rest.size() - kPlusMinus.size();
    return rest.size() < numberStart ? rest.size() : std::string_view::npos;
}

// Why a field that is neither a value nor a value and its tolerance does not read. When blanks
// part a value from what follows, that part is the fault.
[[noreturn]] void RefuseField(std::string_view field, std::string_view content, int line)
{
    // `blank` ends just behind the last space or tab, or at 0 when there is none: for "1k 0.5" it
    // is 3, the head is "1k" and the tail "0.5".
    size_t blank = field.size();
    while (blank > 0 && !IsBlank(field[blank - 1])) --blank;
    if (blank > 0) {
        const std::string_view tail = field.substr(blank);
        double ohms = 0.0;
        const std::string_view head = WithoutSurroundingBlanks(field.substr(0, blank));
        // The tail is blamed only when the head reads as a value by itself; otherwise the whole
        // field is reported as an unreadable value.
        if (ReadResistanceText(head, kListDecimalMarks, LowercaseM::kRefused, ohms) == ResistanceTextFault::kNone) {
            const ToleranceText tolerance = ReadTolerance(tail, kListDecimalMarks);
            if (tolerance.readable && !tolerance.percentSign) RefuseBareNumber(content, line);
            if (tail.find('%') != std::string_view::npos) RefuseTolerance(tail, line);
        }
    }
    double ohms = 0.0;
    // The field is read once more only for its fault, so that a lowercase m gets its own advice.
    // The caller has already seen this same read fail.
    RefuseValue(field, ReadResistanceText(field, kListDecimalMarks, LowercaseM::kRefused, ohms), line);
}

// Digits with at most a full stop among them, as a field is written before a decimal comma.
bool IsBareNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string_view::npos;
}

// The values of a field of values parted by blanks, each written with its letter and optionally
// followed by its tolerance with its % sign ("4k7 10k 22k 1%"); nothing when the field is not
// written so. A bare number is no such value: after a value it is a tolerance without its % sign
// ("1k 0.5"), and "100 220" may be a mistyped line as well as two values.
std::optional<std::vector<TableValue>> BlankPartedValues(std::string_view field, int line)
{
    std::vector<std::string_view> tokens;
    for (size_t start = 0; start < field.size();) {
        size_t end = start;
        while (end < field.size() && !IsBlank(field[end])) ++end;
        if (end > start) tokens.push_back(field.substr(start, end - start));
        start = end + 1;
    }
    std::vector<TableValue> values;
    bool toleranceGiven = false;
    for (std::string_view token : tokens) {
        double ohms = 0.0;
        if (!IsBareNumber(token)
            && ReadResistanceText(token, kListDecimalMarks, LowercaseM::kRefused, ohms) == ResistanceTextFault::kNone) {
            values.push_back(CheckedTableValue(ohms, TableValue{}.tolerance, token, "", line));
            toleranceGiven = false;
            continue;
        }
        const ToleranceText tolerance = ReadTolerance(token, kListDecimalMarks);
        if (values.empty() || toleranceGiven || !tolerance.readable || !tolerance.percentSign) return std::nullopt;
        values.back() = CheckedTableValue(values.back().ohms, tolerance.percent, token, token, line);
        toleranceGiven = true;
    }
    if (values.size() < 2) return std::nullopt;
    return values;
}

// The values of one field of a list without header: a value, optionally followed by its
// tolerance after blanks or a ± ("4k7 1%", "4.7 kΩ ± 0.5 %"), or values parted by blanks
// (BlankPartedValues). `content` is what a refusal quotes.
std::vector<TableValue> ReadListField(const std::string& field, std::string_view content, int line)
{
    if (std::optional<std::vector<TableValue>> values = BlankPartedValues(field, line)) return *values;
    const size_t toleranceStart = TrailingToleranceStart(field);
    if (toleranceStart != std::string_view::npos) {
        const std::string_view fieldView = field;
        return {ListEntry(WithoutSurroundingBlanks(fieldView.substr(0, toleranceStart)),
                          WithoutSurroundingBlanks(fieldView.substr(toleranceStart)), content, line)};
    }
    double ohms = 0.0;
    if (ReadResistanceText(field, kListDecimalMarks, LowercaseM::kRefused, ohms) != ResistanceTextFault::kNone) {
        RefuseField(field, content, line);
    }
    return {CheckedTableValue(ohms, TableValue{}.tolerance, field, "", line)};
}

// Whether the fields of a line list values ("4k7, 10k, 22k 1%") rather than a value and its
// tolerance ("10k2,0.5%", "1k;0.1"). Of two fields, the second is a tolerance when it reads as
// one, % sign or not, as it has always been read; from three on, only a second field with its %
// sign makes a value and tolerance line (then one too many). A comma right between a bare number
// and a digit may be a decimal mark ("4,7k", "100,220"), so such a line lists nothing.
bool ListsValues(std::string_view content, const std::vector<std::string_view>& fields)
{
    if (fields.size() < 2) return false;
    const ToleranceText second = ReadTolerance(CellText(fields[1]), kListDecimalMarks);
    if (second.readable && (fields.size() == 2 || second.percentSign)) return false;
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
        const size_t separator = static_cast<size_t>(fields[i].data() - content.data()) + fields[i].size();
        const std::string_view before = fields[i];
        const std::string_view after = fields[i + 1];
        if (content[separator] == ',' && !before.empty() && IsDigit(before.back())
            && IsBareNumber(WithoutSurroundingBlanks(before)) && !after.empty() && IsDigit(after.front()))
            return false;
    }
    return true;
}

}  // namespace

TableValue CheckedTableValue(double ohms, double tolerance, std::string_view valueText, std::string_view toleranceText,
                             int line)
{
    if (!(ohms >= ValueTable::kLowestOhms && ohms <= ValueTable::kHighestOhms)) {
        throw StockListError(line, "the value " + Quoted(valueText) + " lies outside 0.01 ohm to 1G");
    }
    if (!(tolerance > 0.0 && tolerance <= kHighestTolerance)) {
        throw StockListError(line, "the tolerance " + Quoted(toleranceText) + " lies outside above 0 % to 50 %");
    }
    return {ohms, tolerance};
}

double ReadCellResistance(std::string_view text, int line)
{
    RefuseThousandsOrDecimal(text, line);
    return ValueOf(text, kCellDecimalMarks, line);
}

std::string_view ListContent(std::string_view line)
{
    // Without a '#', find gives npos and substr keeps the whole line. The cut ignores quotes, and
    // a line that is all comment comes back empty. The result is a view into `line`.
    return WithoutSurroundingBlanks(line.substr(0, line.find('#')));
}

std::vector<TableValue> ReadListLine(std::string_view content, int line)
{
    std::vector<std::string_view> fields = SplitCells(content, kListSeparators);
    // A spreadsheet saves a one-column list with an empty cell after each value ("4k7,").
    while (fields.size() > 1 && CellText(fields.back()).empty()) fields.pop_back();
    if (ListsValues(content, fields)) {
        std::vector<TableValue> values;
        values.reserve(fields.size());
        for (std::string_view field : fields) {
            const std::string text = CellText(field);
            const std::vector<TableValue> read = ReadListField(text, text, line);
            values.insert(values.end(), read.begin(), read.end());
        }
        return values;
    }
    if (fields.size() > 2) {
        throw StockListError(line,
                             Quoted(content)
                                 + " holds more than a value and a tolerance; several values on a line are "
                                   "parted by a comma and a blank: 4k7, 10k, 22k 1%");
    }
    if (fields.size() == 2) return {ListEntry(CellText(fields[0]), CellText(fields[1]), content, line)};
    return ReadListField(CellText(fields[0]), content, line);
}

std::vector<TableValue> ReadColumnLine(std::string_view content, const StockColumns& columns, int line)
{
    const std::vector<std::string_view> cells = SplitCells(content, std::string_view(&columns.separator, 1));
    const auto cell = [&](std::optional<size_t> column) {
        return column && *column < cells.size() ? CellText(cells[*column]) : std::string();
    };
    if (cells.size() == 1 && columns.value == 0) {
        const std::string text = CellText(cells[0]);
        RefuseThousandsOrDecimal(text, line);
        double ohms = 0.0;
        if (ReadResistanceText(text, kCellDecimalMarks, LowercaseM::kRefused, ohms) == ResistanceTextFault::kNone) {
            return {CheckedTableValue(ohms, TableValue{}.tolerance, text, "", line)};
        }
        return ReadListLine(ListContent(content), line);
    }
    std::optional<double> percent;
    const std::string toleranceText = cell(columns.tolerance);
    if (!toleranceText.empty()) {
        const ToleranceText tolerance = ReadTolerance(toleranceText, kCellDecimalMarks);
        if (!tolerance.readable) RefuseTolerance(toleranceText, line);
        percent = tolerance.percent;
    }
    if (!columns.value) {
        const std::string descriptionText = cell(columns.description);
        const std::optional<ResistorDescription> description = ReadResistorDescription(descriptionText);
        if (!description || !description->ohms) return {};  // a capacitor's, a connector's
        return {CheckedTableValue(*description->ohms,
                                  percent.value_or(description->tolerancePercent.value_or(TableValue{}.tolerance)),
                                  descriptionText, toleranceText, line)};
    }
    if (*columns.value >= cells.size()) {
        throw StockListError(line,
                             "has no value in column " + std::to_string(*columns.value + 1)
                                 + ", the column the header names for values");
    }
    const std::string valueText = cell(columns.value);
    return {CheckedTableValue(ReadCellResistance(valueText, line), percent.value_or(TableValue{}.tolerance), valueText,
                              toleranceText, line)};
}

// Neither throws nor applies the limits of Checked, so 0 or 80 passes and the range is left to the
// caller. An empty or unreadable cell leaves `percent` untouched.
bool ReadPercentCell(std::string_view text, double& percent)
{
    const ToleranceText read = ReadTolerance(text, kCellDecimalMarks);
    if (read.readable) percent = read.percent;
    return read.readable;
}

}  // namespace zorvik
