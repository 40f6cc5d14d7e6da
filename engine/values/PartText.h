#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// What a parts list's value cell or a distributor's description says of a resistor.
struct ResistorText {
    double ohms = 0.0;  // 0 for a jumper (0, 0R, 0R0, 0 Ω)
    std::optional<double> tolerancePercent;  // when the text gives it
    std::string package;  // the size code it names (0402, 1206), else empty
};

// A parts list's value cell with what exporters append to the value, in any order after it,
// parted by blanks, "/" or "_": a tolerance with its % sign (4k7 1%, 4k7_1%, 10k ±0.5 %) or as
// its letter (10K/F/1005: B 0.1 %, C 0.25 %, D 0.5 %, F 1 %, G 2 %, J 5 %, K 10 %), a size code
// of four digits, perhaps after a letter or two (0402, R0402), and a rating in watts (1/10W,
// 0.1W, 100mW), which is dropped. The value reads as ReadCellResistance does (4,7 kΩ, 4R7,
// 10 k); 0 is a jumper's. Throws StockListError naming `line` for a cell that does not read so
// (a manufacturer's part number, "~"), a value other than 0 outside a stock list's range and a
// tolerance outside above 0 to 50 %.
[[nodiscard]] ResistorText ReadResistorCell(std::string_view text, int line);

// What a distributor's or a parts list's description says of a resistor, when it describes one:
// a word RES or RESISTOR(S) in any letter case ("RES SMD 470 OHM 5% 1/8W 0805", "RES 0603 4.7K
// 100mW 1%", "Thick Film Resistors ±1% 10kΩ 0603"). Its value is the first word that reads as a
// resistance with a letter or unit (4.7K, 10kΩ) or a number followed by OHM(S) or Ω; its
// tolerance the first percentage; its package the first size code. std::nullopt for the
// description of anything else.
struct ResistorDescription {
    std::optional<double> ohms;
    std::optional<double> tolerancePercent;
    std::string package;
};
[[nodiscard]] std::optional<ResistorDescription> ReadResistorDescription(std::string_view text);

}  // namespace zorvik
