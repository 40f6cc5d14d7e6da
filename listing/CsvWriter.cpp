/*
 * Scans the field once, then appends it to the caller's line either untouched or wrapped in
 * quotes.
 */
#include "listing/CsvWriter.h"

namespace zorvik {

void AppendCsvField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace zorvik
