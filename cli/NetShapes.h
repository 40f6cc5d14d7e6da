#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// Reads a comma-separated list of shape names into a request mask.
// Throws UsageError naming `argument` for an empty or unknown name.
uint32_t ParseNetShapes(std::string_view list, const std::string& argument);

// The help's table of shape names with their display names and codes, one line each.
std::string NetShapesHelp();

}  // namespace zorvik
