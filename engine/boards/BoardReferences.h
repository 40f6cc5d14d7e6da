#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The most references one range may name ("R1-R5000" is a typing slip, not a board).
inline constexpr int kLargestReferenceRange = 1000;

// The references of a parts-list cell, each on its own: they are parted by commas, semicolons,
// blanks or line ends ("R1,R2,R5", "R1 R2", "R1, R2"), and a range names every number between its ends,
// which share their letters ("R1-R4" gives R1, R2, R3, R4; "R7-9" R7, R8, R9); its dash may be
// an en dash (U+2013, as word processors write it). Throws
// std::invalid_argument with a reason for a range whose ends do not read, differ in their
// letters, run backwards or span more than kLargestReferenceRange references.
[[nodiscard]] std::vector<std::string> SplitReferences(std::string_view cell);

// A resistor's reference: R followed by a digit (R1, R12a). RN arrays, RV trimmers and every
// other part are not.
[[nodiscard]] bool IsResistorReference(std::string_view reference);

// What a reference names, by its letters.
enum class ReferenceKind {
    kResistor,  // R1
    kResistorLike,  // R and one other letter (RA1, RB2): what some tools call resistors in a row of them
    kResistorArray,  // RN1
    kTrimmer,  // RV1, VR1
    kThermistor,  // RT1, TH1
    kOther,  // C1, U2, JP1, L3, RL1 (a relay) and every reference without a number
};
[[nodiscard]] ReferenceKind KindOfReference(std::string_view reference);

}  // namespace zorvik
