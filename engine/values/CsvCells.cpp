/*
 * Cuts one line of a CSV file into cells, reads a cell's text and finds which separator a line
 * uses. Cutting and counting share one walk over the separators outside quotes, so both agree on
 * where a cell ends. The cells are views into the line, which must outlive them; CellText makes a
 * string of its own.
 */
#include "engine/values/CsvCells.h"

#include <array>

#include "engine/values/ResistanceText.h"

namespace zorvik {

namespace {

constexpr char kQuote = '"';

// Calls `atSeparator(position)` for every separator of `line` outside quotes. A quote opens a
// quoted part anywhere in a cell and the next quote closes it, so a doubled quote inside a
// quoted cell closes and opens again at once.
template <class AtSeparator>
void ForEachSeparator(std::string_view line, std::string_view separators, AtSeparator atSeparator)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kQuote) {
            quoted = !quoted;
        } else if (!quoted && separators.find(line[i]) != std::string_view::npos) {
            atSeparator(i);
        }
    }
}

}  // namespace

std::vector<std::string_view> SplitCells(std::string_view line, std::string_view separators)
{
    std::vector<std::string_view> cells;
    size_t start = 0;
    ForEachSeparator(line, separators, [&](size_t separator) {
        cells.push_back(line.substr(start, separator - start));
        start = separator + 1;
    });
    // After a final separator `start` equals the line's size, which substr accepts: "4k7," gives
    // "4k7" and an empty cell, and an empty line gives one empty cell.
    cells.push_back(line.substr(start));
    return cells;
}

std::string CellText(std::string_view cell)
{
    std::string text;
    bool quoted = false;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != kQuote) {
            text += cell[i];
        } else if (quoted && i + 1 < cell.size() && cell[i + 1] == kQuote) {
            text += kQuote;
            ++i;
        } else {
            quoted = !quoted;
        }
    }
    // Trimming comes after the quotes are gone, so blanks just inside them go too: `" 4k7 "` gives
    // 4k7.
    return std::string(WithoutSurroundingBlanks(text));
}

char MostFrequentSeparator(std::string_view line, std::string_view separators)
{
    std::array<size_t, 256> counts{};
    ForEachSeparator(line, separators,
                     [&](size_t separator) { ++counts[static_cast<unsigned char>(line[separator])]; });
    char most = '\0';
    size_t mostCount = 0;
    for (char separator : separators) {
        const size_t count = counts[static_cast<unsigned char>(separator)];
        // Strictly more, so a tie keeps the earlier separator and a count of 0 leaves '\0' in
        // place.
        if (count > mostCount) {
            most = separator;
            mostCount = count;
        }
    }
    return most;
}

bool HoldsOnlyEmptyCells(std::string_view line, char separator)
{
    for (std::string_view cell : SplitCells(line, std::string_view(&separator, 1)))
        if (!CellText(cell).empty()) return false;
    return true;
}

}  // namespace zorvik
