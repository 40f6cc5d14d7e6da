#pragma once

#include <string_view>

namespace zorvik {

// What a lowercase m stands for in a resistance.
enum class LowercaseM {
    kMega,  // the Required field's rule: 1m is one megohm
    // Where the same window reads m as milli in voltages and currents: there 10m meaning 10 MΩ
    // would be a silent wrong part, so the text is refused.
    kRefused,
};

// Why ReadResistanceText refused a text.
enum class ResistanceTextFault {
    kNone,
    kUnreadable,
    kLowercaseM,  // it would read with m for mega, which LowercaseM::kRefused forbids
};

// Resistances written the ways ReadResistanceText reads, for messages.
inline constexpr const char* kResistanceExamples = "4k7, 4.7k, 4R7, 4700, 10 k\u03A9";
// What to write instead of a lowercase m, for messages on ResistanceTextFault::kLowercaseM.
inline constexpr const char* kLowercaseMAdvice
    = "write M for megohm (2M2); a lowercase m would be milli, as in volts and amperes";

// Reads a resistance in ohms as engineers write it:
//   - digits with at most one decimal mark, any one of `decimalMarks` (4.7, .47, 470);
//   - or a letter in the mark's place or after the number: R or r for ohms, k or K kilo, M mega,
//     g or G giga, m as `lowercaseM` says (4R7, R47, 1R02, 4K99, 10K2, 1M05, 47R, 4.7k, 10 k);
//   - then optionally the unit: Ω (U+03A9), Ω (U+2126), ohm or ohms in any letter case, with
//     or without blanks before it (10kΩ, 4.7 kohm, 220 ohm, 1 GOhm);
//   - blanks (spaces, tabs, no-break spaces) before and after.
// At least one digit is needed. The value is the double nearest the decimal value the text
// names (4K99 gives exactly the double of 4990, 1R02 that of 1.02), so every label
// ResistanceLabel and FormatResistance print reads back as the value it names; hundreds of
// digits give +infinity or 0, as a decimal reading would. Sets `ohms` and returns kNone, or
// returns the fault and leaves `ohms` untouched. Time linear in the text's length.
[[nodiscard]] ResistanceTextFault ReadResistanceText(std::string_view text, std::string_view decimalMarks,
                                                     LowercaseM lowercaseM, double& ohms);

// The text without the blanks ReadResistanceText allows around a value.
[[nodiscard]] std::string_view WithoutSurroundingBlanks(std::string_view text);

}  // namespace zorvik
