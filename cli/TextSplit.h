#pragma once

#include <string_view>
#include <vector>

namespace zorvik {

// The pieces of `text` between commas, empty pieces included ("a,,b" gives "a", "", "b");
// the empty text gives one empty piece, so a caller rejects it like any other empty item.
std::vector<std::string_view> SplitAtCommas(std::string_view text);

}  // namespace zorvik
