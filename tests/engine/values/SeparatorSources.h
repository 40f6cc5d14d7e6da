#pragma once

namespace zorvik::engine_test {

// Sources for SetDecimalSeparatorSource that fix the user's decimal separator for a test,
// whatever the locale of the machine it runs on.
inline char FullStop()
{
    return '.';
}

inline char Comma()
{
    return ',';
}

}  // namespace zorvik::engine_test
