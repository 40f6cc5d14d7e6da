// The parts-list reader of board consolidation on any bytes, as a file the user picks may hold.
// Input: the text of the file. It must give resistor positions, each listed once, with values in
// range and allowances from 0 to 50 %, rows skipped for one-line reasons, or refuse with a line
// of the text and a one-line reason.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/boards/BoardReader.h"
#include "engine/boards/BoardReferences.h"
#include "engine/values/ValueTable.h"
#include "fuzz/FuzzCheck.h"

using namespace zorvik;

namespace {

constexpr double kDefaultAllowance = 1.0;

// Lines as the reader counts them: LF, CRLF and a lone CR each end one.
int LinesIn(std::string_view text)
{
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
    }
    return lines;
}

void CheckBoard(const Board& board)
{
    FuzzCheck(!board.rows.empty(), "a board that reads holds a resistor");
    std::set<std::string> positions;
    for (const BoardRow& row : board.rows) {
        FuzzCheck(!row.positions.empty(), "every row names a position");
        for (const std::string& position : row.positions) {
            const ReferenceKind kind = KindOfReference(position);
            FuzzCheck(kind == ReferenceKind::kResistor || kind == ReferenceKind::kResistorLike,
                      "every position is a resistor's");
            FuzzCheck(positions.insert(position).second, "every position is listed once");
        }
        FuzzCheck(row.ohms >= ValueTable::kLowestOhms && row.ohms <= ValueTable::kHighestOhms, "every value in range");
        FuzzCheck(row.allowancePercent >= 0 && row.allowancePercent <= 50, "every allowance from 0 to 50 %");
        FuzzCheck(row.valueCell.begin >= row.text.begin && row.valueCell.end <= row.text.end,
                  "the value cell lies in its row");
    }
    for (const SkippedRow& skipped : board.skipped)
        FuzzCheck(skipped.reason.find('\n') == std::string::npos, "a skipped row's reason is one line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckBoard(ReadBoardText(text, kDefaultAllowance));
    } catch (const BoardError& error) {
        const std::string message = error.what();
        FuzzCheck(error.Line() >= 0 && error.Line() <= LinesIn(text), "a refusal names a line of the text, or 0");
        FuzzCheck(!message.empty() && message.find('\n') == std::string::npos, "a refusal's message is one line");
    }
    return 0;
}
