/*
 * Cuts a text at its commas into views that borrow the caller's characters, so that text must
 * outlive them.
 */
#include "cli/TextSplit.h"

namespace zorvik {

std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (;;) {
        const size_t comma = text.find(',');
        pieces.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return pieces;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace zorvik
