/*
 * Cuts resistor text into words and settles what each one is by trying readings in a fixed order,
 * so a word goes to the first that accepts it. ReadResistorCell is strict: the value leads, and a
 * word after it that fits no reading raises a StockListError. ReadResistorDescription searches
 * free text, keeps the first usable find of each kind and passes over the rest. Both cut with
 * Words and try values with ReadsAsResistance.
 */
#include "engine/values/PartText.h"

#include <algorithm>
#include <vector>

#include "engine/support/PrintableText.h"
#include "engine/values/ResistanceText.h"
#include "engine/values/StockEntry.h"
#include "engine/values/StockList.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

namespace {

// Space, tab and the no-break spaces exporters put between a number and its unit.
constexpr std::string_view kBlanks[] = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};
constexpr std::string_view kPlusMinus = "\xC2\xB1";  // ±
// The tolerance letters of part numbers and value cells, with their percent.
struct ToleranceLetter {
    char letter;
    double percent;
};
constexpr ToleranceLetter kToleranceLetters[]
    = {{'B', 0.1}, {'C', 0.25}, {'D', 0.5}, {'F', 1}, {'G', 2}, {'J', 5}, {'K', 10}};
// Descriptions name the unit as a word after the number ("470 OHM").
constexpr std::string_view kUnitWords[]
    = {"ohm", "ohms", "kohm", "kohms", "mohm", "mohms", "\xCE\xA9", "\xE2\x84\xA6", "k\xCE\xA9", "M\xCE\xA9"};
constexpr std::string_view kSizeCodeMetric01005 = "01005";

// ASCII only; std::isdigit would be undefined for the negative char values that UTF-8 bytes can
// have.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Changes ASCII letters only, so the bytes of a UTF-8 sign such as Ω come through intact.
std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// Gives the length in bytes of the blank at `i`, 0 when there is none; the no-break spaces take
// two and three bytes, which the caller must step over whole.
size_t BlankAt(std::string_view text, size_t i)
{
    for (std::string_view blank : kBlanks)
        if (text.substr(i).starts_with(blank)) return blank.size();
    return 0;
}

// The words of a text parted by blanks and any of `separators`.
std::vector<std::string> Words(std::string_view text, std::string_view separators)
{
    // The last element is the word being built. A separator opens a new one only when that word
    // has text, so runs of separators give no empty words, and text without words gives an empty
    // list.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < text.size();) {
        const size_t blank = BlankAt(text, i);
        if (blank > 0 || separators.find(text[i]) != std::string_view::npos) {
            if (!words.back().empty()) words.emplace_back();
            i += std::max<size_t>(blank, 1);
        } else {
            words.back() += text[i++];
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// A rating in watts: 1/10W, 0.1W, 100mW, 1W.
bool IsPowerRating(std::string_view word)
{
    if (!word.ends_with('W') && !word.ends_with('w')) return false;
    word.remove_suffix(1);
    if (word.ends_with('m') || word.ends_with('k')) word.remove_suffix(1);
    // The digit test is needed because all_of holds for an empty rest: without it a lone "W" or
    // "mW" would pass.
    return std::any_of(word.begin(), word.end(), IsDigit)
        && std::all_of(word.begin(), word.end(), [](char c) { return IsDigit(c) || c == '.' || c == '/'; });
}

// A size code: four digits, perhaps after a letter or two (0603, R0402, C1206), or 01005.
std::optional<std::string> SizeCode(std::string_view word)
{
    // This code has five digits, so the four-digit test below would refuse it.
    if (word == kSizeCodeMetric01005) return std::string(word);
    size_t letters = 0;
    while (letters < word.size() && IsLetter(word[letters])) ++letters;
    const std::string_view digits = word.substr(letters);
    if (letters > 2 || digits.size() != 4 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
    return std::string(digits);
}

std::optional<double> ToleranceOfLetter(std::string_view word)
{
    if (word.size() != 1) return std::nullopt;
    for (const ToleranceLetter& letter : kToleranceLetters)
        if (letter.letter == word[0]) return letter.percent;
    return std::nullopt;
}

// The words of a value cell: parted by blanks, "_" and "/" (but for a rating such as 1/10W),
// with a lone ± joined to the number after it and a lone % to the number before.
std::vector<std::string> CellWords(std::string_view text)
{
    std::vector<std::string> words;
    for (const std::string& word : Words(text, "_")) {
        // Tested before the cut at "/", which would turn 1/10W into "1" and "10W".
        if (IsPowerRating(word)) {
            words.push_back(word);
            continue;
        }
        for (std::string& part : Words(word, "/")) {
            // "10k ± 0.5 %" arrives as four words: "0.5" joins the "±" before it, then "%" joins
            // "±0.5", leaving "10k" and "±0.5%".
            if (part == "%" && !words.empty()) {
                words.back() += part;
            } else if (!words.empty() && words.back() == kPlusMinus) {
                words.back() += part;
            } else {
                words.push_back(std::move(part));
            }
        }
    }
    return words;
}

bool ReadsAsResistance(std::string_view text, double& ohms)
{
    return ReadResistanceText(text, ".,", LowercaseM::kRefused, ohms) == ResistanceTextFault::kNone;
}

bool IsUnitWord(std::string_view word)
{
    // The lowercase form matches any ASCII spelling, such as OHM or KOhm. The word as written is
    // compared too, because MΩ lowercases to mΩ, which is not in the list.
    const std::string lower = Lowercase(word);
    return std::any_of(std::begin(kUnitWords), std::end(kUnitWords),
                       [&](std::string_view unit) { return lower == unit || word == unit; });
}

}  // namespace

ResistorText ReadResistorCell(std::string_view text, int line)
{
    text = WithoutSurroundingBlanks(text);
    const std::vector<std::string> words = CellWords(text);
    ResistorText read;
    double ohms = 0.0;
    // A unit or letter standing apart from its number belongs to the value ("4.7 kΩ", "10 k").
    size_t next = 1;
    // A cell of nothing but blanks, "_" or "/" has no words; its text then stands in as the value,
    // so words[0] is not touched.
    std::string valueText = words.empty() ? std::string(text) : words[0];
    // Only a second word without digits can join, which keeps a size or percentage apart. This
    // comes before the tolerance letters are tried, so the K of "10 K" is the multiplier, not 10
    // %.
    if (words.size() > 1 && std::none_of(words[1].begin(), words[1].end(), IsDigit)
        && ReadsAsResistance(words[0] + words[1], ohms)) {
        valueText = words[0] + " " + words[1];
        next = 2;
    }
    if (!ReadsAsResistance(valueText, ohms)) {
        read.ohms = ReadCellResistance(text, line);  // the whole cell's fault, or its value after all
        return read;
    }
    read.ohms = ReadCellResistance(valueText, line);
    std::string toleranceText;
    // Later words overwrite earlier ones of the same kind: "10k 5% F" ends with 1 %.
    for (size_t w = next; w < words.size(); ++w) {
        const std::string& word = words[w];
        double percent = 0.0;
        if (word.find('%') != std::string::npos) {
            if (!ReadPercentCell(word, percent)) {
                throw StockListError(line,
                                     "cannot read the tolerance " + Quoted(word) + " in " + Quoted(text)
                                         + "; write a percentage such as 1% or \u00B1 0.5 %");
            }
            read.tolerancePercent = percent;
            toleranceText = word;
        } else if (const std::optional<double> lettered = ToleranceOfLetter(word)) {
            read.tolerancePercent = *lettered;
            toleranceText = word;
        } else if (std::optional<std::string> size = SizeCode(word)) {
            read.package = std::move(*size);
        } else if (!IsPowerRating(word)) {
            throw StockListError(line,
                                 "cannot read " + Quoted(word) + " after the value in " + Quoted(text)
                                     + "; only a tolerance (1%, F), a size (0603) or a rating (1/10W) may follow");
        }
    }
    // A jumper's 0 lies outside the table's range and skips this check. The result is dropped, as
    // the call serves only to refuse bad values. Without a tolerance in the text, the default of
    // TableValue is used for the check, while read.tolerancePercent stays empty.
    if (read.ohms != 0.0) {
        (void)CheckedTableValue(read.ohms, read.tolerancePercent.value_or(TableValue{}.tolerance), valueText,
                                toleranceText, line);
    }
    return read;
}

std::optional<ResistorDescription> ReadResistorDescription(std::string_view text)
{
    // "/" does not part words here, so a rating such as 1/8W stays whole.
    const std::vector<std::string> words = Words(text, ",;\r\n");
    const bool resistor = std::any_of(words.begin(), words.end(), [](const std::string& word) {
        const std::string lower = Lowercase(word);
        // "res" must be the whole word, so "reset" does not count; "resistor" may have an ending,
        // as in "Resistors".
        return lower == "res" || lower.starts_with("resistor");
    });
    if (!resistor) return std::nullopt;
    ResistorDescription description;
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string& word = words[w];
        double read = 0.0;
        if (word.find('%') != std::string::npos) {
            // A percentage that cannot be read or is out of range is skipped without an error, and
            // a later one can still fill the field.
            if (!description.tolerancePercent && ReadPercentCell(word, read) && read > 0.0 && read <= kHighestTolerance)
                description.tolerancePercent = read;
        } else if (std::optional<std::string> size = SizeCode(word)) {
            // Size codes are taken before values are tried, so 0805 is not read as a resistance; a
            // second code is ignored.
            if (description.package.empty()) description.package = std::move(*size);
        } else if (!description.ohms) {
            const bool unitAfter = w + 1 < words.size() && IsUnitWord(words[w + 1]);
            const bool bareNumber
                = std::all_of(word.begin(), word.end(), [](char c) { return IsDigit(c) || c == '.' || c == ','; });
            // In "RES SMD 470 OHM 5%", "470" is tried as "470OHM" and gives 470. A number with no
            // unit after it is passed over, since it could count something other than ohms.
            if (unitAfter && ReadsAsResistance(word + words[w + 1], read)) {
                description.ohms = read;
            } else if (!bareNumber && ReadsAsResistance(word, read)) {
                description.ohms = read;
            }
        }
    }
    // A resistor whose value was not found still gives a description, with `ohms` empty; callers
    // must check that field as well as the outer optional.
    return description;
}

}  // namespace zorvik
