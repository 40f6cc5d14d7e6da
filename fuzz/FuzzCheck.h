#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zorvik {

// A broken promise ends the run at once, with the input saved by the fuzzer (or named by the
// corpus replay), so that it can be turned into a test.
inline void FuzzCheck(bool holds, std::string_view promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
        std::abort();
    }
}

}  // namespace zorvik
