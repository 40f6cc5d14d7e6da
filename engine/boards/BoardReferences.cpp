/*
 * Turns the text of a references cell into single references and classes a reference by its
 * letters. SplitReferences cuts the cell at separators, copies plain items and hands an item with
 * a dash to AppendRange, which writes out its numbers. Ranges and KindOfReference both rely on
 * ReadNumbered, which accepts only letters followed by a number that ends the text.
 */
#include "engine/boards/BoardReferences.h"

#include <charconv>
#include <stdexcept>
#include <utility>

namespace zorvik {

namespace {

// Line ends too: a tool may wrap a long list of references inside its quoted cell.
constexpr std::string_view kReferenceSeparators = ",; \t\r\n";
// Word processors and some exports write a range's dash as an en dash (U+2013).
constexpr std::string_view kRangeDashes[] = {"-", "\xE2\x80\x93"};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A reference cut into its letters and its number ("R12" is "R" and 12).
struct NumberedReference {
    std::string_view letters;
    int number = 0;
};

bool ReadNumbered(std::string_view text, NumberedReference& reference)
{
    // The scan stops at the first digit, so the number is never negative; a name without digits
    // fails here.
    size_t digits = 0;
    while (digits < text.size() && !IsDigit(text[digits])) ++digits;
    if (digits == text.size()) return false;
    const std::from_chars_result read
        = std::from_chars(text.data() + digits, text.data() + text.size(), reference.number);
    // The number must fit an int and reach the end of the text: "R12a" stops at the "a" and fails.
    // `letters` is a view into `text`, set only on success.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) return false;
    reference.letters = text.substr(0, digits);
    return true;
}

// Where the dash of a range stands in `item`, and how many bytes it takes; npos when none.
std::pair<size_t, size_t> FindRangeDash(std::string_view item)
{
    // A hyphen anywhere wins over an en dash. "R1–R4" gives position 2 and length 3, so its second
    // end starts at byte 5.
    for (std::string_view dash : kRangeDashes)
        if (const size_t at = item.find(dash); at != std::string_view::npos) return {at, dash.size()};
    return {std::string_view::npos, 0};
}

void AppendRange(std::string_view range, size_t dash, size_t dashLength, std::vector<std::string>& references)
{
    const std::string quoted = "\"" + std::string(range) + "\"";
    NumberedReference first;
    NumberedReference last;
    // Cutting at the first dash leaves "R4-R6" as the last end of "R1-R4-R6", which does not read.
    if (!ReadNumbered(range.substr(0, dash), first) || !ReadNumbered(range.substr(dash + dashLength), last)) {
        throw std::invalid_argument("the range " + quoted + " does not read; write it as R1-R4");
    }
    if (!last.letters.empty() && last.letters != first.letters) {
        throw std::invalid_argument("the range " + quoted + " mixes two kinds of part");
    }
    if (last.number < first.number) throw std::invalid_argument("the range " + quoted + " runs backwards");
    // The difference is one less than the count: R1-R1000 (999) passes, R1-R1001 (1000) is
    // refused. Checking before the loop keeps a mistyped end from filling the list.
    if (last.number - first.number >= kLargestReferenceRange) {
        throw std::invalid_argument("the range " + quoted + " names more than " + std::to_string(kLargestReferenceRange)
                                    + " parts");
    }
    // The first end's letters serve the whole range, so "R7-9" gives R7, R8 and R9.
    for (int number = first.number; number <= last.number; ++number) {
        references.push_back(std::string(first.letters) + std::to_string(number));
    }
}

}  // namespace

std::vector<std::string> SplitReferences(std::string_view cell)
{
    std::vector<std::string> references;
    size_t start = 0;
    while (start < cell.size()) {
        const size_t end = std::min(cell.find_first_of(kReferenceSeparators, start), cell.size());
        const std::string_view item = cell.substr(start, end - start);
        // After the last item this passes the cell's end, which ends the loop.
        start = end + 1;
        // Neighbouring separators, as in "R1, R2", leave an empty item between them.
        if (item.empty()) continue;
        const auto [dash, dashLength] = FindRangeDash(item);
        if (dash == std::string_view::npos) {
            references.emplace_back(item);
        } else {
            AppendRange(item, dash, dashLength, references);
        }
    }
    return references;
}

bool IsResistorReference(std::string_view reference)
{
    return reference.size() >= 2 && reference[0] == 'R' && IsDigit(reference[1]);
}

ReferenceKind KindOfReference(std::string_view reference)
{
    // This comes first because ReadNumbered would reject "R12a", which still counts as a resistor.
    if (IsResistorReference(reference)) return ReferenceKind::kResistor;
    NumberedReference numbered;
    if (!ReadNumbered(reference, numbered)) return ReferenceKind::kOther;
    const std::string_view letters = numbered.letters;
    if (letters == "RN") return ReferenceKind::kResistorArray;
    if (letters == "RV" || letters == "VR") return ReferenceKind::kTrimmer;
    if (letters == "RT" || letters == "TH") return ReferenceKind::kThermistor;
    // RN, RV and RT have returned by now, so this takes the remaining pairs such as RA, but not
    // RL.
    const bool resistorLike
        = letters.size() == 2 && letters[0] == 'R' && letters[1] >= 'A' && letters[1] <= 'Z' && letters[1] != 'L';
    return resistorLike ? ReferenceKind::kResistorLike : ReferenceKind::kOther;
}

}  // namespace zorvik
