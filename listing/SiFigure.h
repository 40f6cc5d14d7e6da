#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// `value` rounded to `significant` digits (1 to 17) with trailing zeros kept, as an engineer reads
// a measurement: 362.5, -33.33, 0.0001234, 1.000 (for 0.99996). A zero is "0", never "-0"; a value
// too large or too small for plain digits (1e21 and above, below 1e-9) is written with an exponent.
[[nodiscard]] std::string SignificantFigure(double value, int significant = 4);

// `value` with `significant` digits and the SI prefix that leaves one to three digits before the
// point, then a space and the prefix and `unit`: 362.5 µA, 3.154 mW, 24.00 kΩ, -1.000 MΩ; a
// zero is "0 V". Rounding may carry into the next prefix (999.96 V is 1.000 kV). Outside pico to
// tera the figure is written with an exponent and no prefix. `unit` is UTF-8, and so is the text.
[[nodiscard]] std::string SiFigure(double value, std::string_view unit, int significant = 4);

}  // namespace zorvik
