#pragma once

#include <optional>

class QLocale;

namespace zorvik {

// The user's decimal separator as one character, from the system locale. The engine's value
// parser works on 8-bit text, so a separator that is not a single ASCII character (an Arabic
// decimal sign, say) is reported as '.', which the parser then accepts.
char SystemDecimalSeparator();

// The separator that SystemDecimalSeparator reports for `locale`.
char DecimalSeparatorOf(const QLocale& locale);

// Makes SystemDecimalSeparator return `separator` until called with std::nullopt; for tests that
// must see a comma or a full stop whatever the machine's locale.
void OverrideSystemDecimalSeparator(std::optional<char> separator);

}  // namespace zorvik
