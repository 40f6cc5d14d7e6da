#pragma once

#include <string_view>

namespace zorvik {

// The words parts lists mark their rows with, in any letter case.

// A cell that says yes: yes, y, x, true or 1.
[[nodiscard]] bool IsYes(std::string_view cell);
// A cell that says no: empty, no, n, false or 0.
[[nodiscard]] bool IsNo(std::string_view cell);

// Whether a row is marked not to be fitted: its value is a marker (DNP, DNF, NF, NP, NC, do not
// fit / populate / place, not fitted, no stuff, NA, NA(...), NA/...) or holds DNP or DNF as a word
// (10k/DNP); its DNP column holds any text but a no; its Fitted, Populate or Stuff column says no
// or holds a marker; or its Note column holds a marker. A cell the file lacks is empty.
[[nodiscard]] bool IsNotFitted(std::string_view value, std::string_view notFittedColumn, std::string_view fittedColumn,
                               std::string_view noteColumn);

// A jumper's value or footprint: it starts with Jumper or SolderJumper (Jumper:SolderJumper-2_...).
[[nodiscard]] bool IsJumperText(std::string_view cell);

}  // namespace zorvik
