/*
 * Judges from the text of single cells whether a parts list row is fitted, is a jumper, or says
 * yes or no. Each cell is lowercased and then compared with fixed word lists, as a whole, word by
 * word or by its beginning. IsNotFitted combines these tests over four columns of a row, and no
 * state is kept between calls.
 */
#include "engine/boards/BoardMarkers.h"

#include <algorithm>
#include <span>
#include <string>

namespace zorvik {

namespace {

// Entries in these tables must be lower case, since only the cell is lowercased before the
// comparison.
constexpr std::string_view kYes[] = {"yes", "y", "x", "true", "1"};
constexpr std::string_view kNo[] = {"", "no", "n", "false", "0"};
constexpr std::string_view kNotFittedMarkers[]
    = {"dnp",        "dnf",           "nf",       "np", "nc",  "do not fit", "do not populate", "do not place",
       "not fitted", "not populated", "no stuff", "na", "n/a", "not mounted"};
// Words that mark a row wherever they stand in its value; the short markers (NF, NC, NA) only
// mark a whole cell, as they may be part of a value's text.
constexpr std::string_view kNotFittedWords[] = {"dnp", "dnf"};
constexpr std::string_view kJumperPrefixes[] = {"jumper", "solderjumper"};

std::string Lowercase(std::string_view text)
{
    std::string lower;
    // Only A to Z change, whatever the locale; the bytes of UTF-8 letters pass through as they
    // are.
    for (char c : text) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

bool IsOneOf(std::string_view cell, std::span<const std::string_view> words)
{
    const std::string lower = Lowercase(cell);
    return std::find(words.begin(), words.end(), lower) != words.end();
}

bool IsMarker(std::string_view cell)
{
    const std::string lower = Lowercase(cell);
    return IsOneOf(lower, kNotFittedMarkers) || lower.starts_with("na(") || lower.starts_with("na/");
}

bool HoldsMarkerWord(std::string_view cell)
{
    const std::string lower = Lowercase(cell);
    std::string word;
    // The step past the end supplies a blank that closes the last word: 10k/DNP yields k at the
    // slash and dnp at that extra step.
    for (size_t i = 0; i <= lower.size(); ++i) {
        const char c = i < lower.size() ? lower[i] : ' ';
        if (c >= 'a' && c <= 'z') {
            word += c;
            continue;
        }
        if (IsOneOf(word, kNotFittedWords)) return true;
        word.clear();
    }
    return false;
}

}  // namespace

bool IsYes(std::string_view cell)
{
    return IsOneOf(cell, kYes);
}

bool IsNo(std::string_view cell)
{
    return IsOneOf(cell, kNo);
}

bool IsNotFitted(std::string_view value, std::string_view notFittedColumn, std::string_view fittedColumn,
                 std::string_view noteColumn)
{
    if (IsMarker(value) || HoldsMarkerWord(value)) return true;
    if (!IsNo(notFittedColumn)) return true;
    // IsNo also accepts an empty cell, so without the first test every row of a list lacking this
    // column would count as not fitted.
    if (!fittedColumn.empty() && (IsNo(fittedColumn) || IsMarker(fittedColumn) || HoldsMarkerWord(fittedColumn)))
        return true;
    return IsMarker(noteColumn) || HoldsMarkerWord(noteColumn);
}

bool IsJumperText(std::string_view cell)
{
    const std::string lower = Lowercase(cell);
    return std::any_of(std::begin(kJumperPrefixes), std::end(kJumperPrefixes),
                       [&](std::string_view prefix) { return lower.starts_with(prefix); });
}

}  // namespace zorvik
