#pragma once

#include <QString>

namespace zorvik {

// Texts the program looks up by number.
namespace StringId {
inline constexpr int kAboutMenuEntry = 101;
inline constexpr int kPressCalculate = 102;
inline constexpr int kCalculating = 103;
inline constexpr int kNoMatch = 104;
}  // namespace StringId

// The text of string `id`, or the empty text when there is none.
QString LoadString(int id);

}  // namespace zorvik
