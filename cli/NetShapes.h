#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A network shape as the command line names it (--nets) and the engine codes it.
struct NetShapeName {
    std::string_view name;  // "series-parallel"
    uint32_t code;          // NetType bit(s); "all" is the or of the main window's six shapes
};

// Every name --nets accepts, in the order the help lists them.
std::span<const NetShapeName> NetShapeNames();

// Reads a comma-separated list of shape names into a request mask.
// Throws UsageError naming `argument` for an empty or unknown name.
uint32_t ParseNetShapes(std::string_view list, const std::string& argument);

// The help's table of shape names with their display names and codes, one line each.
std::string NetShapesHelp();
