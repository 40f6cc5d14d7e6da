/*
 * Puts the line number before the reason in what() unless it is 0 or less.
 */
#include "engine/support/TextFileError.h"

namespace zorvik {

TextFileError::TextFileError(int line, const std::string& reason)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason)
    , line_(line)
    , reason_(reason)
{
}

}  // namespace zorvik
