#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zorvik {

// One row of a board's parts list: one or more resistor positions that share a value.
struct BoardRow {
    int line = 0;  // in the file, from 1
    std::string references;  // as the file writes them ("R1,R2,R5", "R1-R4")
    std::vector<std::string> positions;  // each reference on its own (R1, R2, R3, R4)
    std::string valueText;  // as the file writes it
    double ohms = 0.0;
    double allowancePercent = 1.0;  // the deviation the positions tolerate; 0 asks for the value itself
    bool allowanceGiven = false;  // the file gives the allowance; else it is the reader's default
    bool keep = false;  // the positions keep their value exactly
};

// What the reader tells about a row it read otherwise than the file may mean, one line of text.
struct BoardNotice {
    int line = 0;  // in the file, from 1
    std::string text;  // names the row's references
};

// A board's resistor positions as its parts list names them, in the file's order.
struct Board {
    std::vector<BoardRow> rows;
    std::vector<BoardNotice> notices;  // in the file's order
    size_t unpopulatedRows = 0;  // marked do-not-populate, skipped
    size_t otherPartRows = 0;  // references that are no resistors (C1, RN1, RV2), skipped

    [[nodiscard]] size_t PositionCount() const;
    // The distinct values of the rows.
    [[nodiscard]] size_t ValueCount() const;
};

}  // namespace zorvik
