#pragma once

namespace zorvik::engine_test {

// What a value to be read holds before the reading: a text that is refused leaves it so.
inline constexpr double kUntouched = -12345.0;

}  // namespace zorvik::engine_test
