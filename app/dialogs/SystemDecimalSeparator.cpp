/*
 * Returns the forced separator while one is set, and otherwise queries the system locale again on
 * each call.
 */
#include "app/dialogs/SystemDecimalSeparator.h"

#include <QLocale>

namespace zorvik {

namespace {
std::optional<char>& SeparatorOverride()
{
    static std::optional<char> value;
    return value;
}
}  // namespace

char DecimalSeparatorOf(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    // Both tests must hold: a comma (0x2C) passes, while the single character U+066B exceeds the
    // ASCII range and gives '.'.
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80) return static_cast<char>(separator.at(0).unicode());
    return '.';
}

char SystemDecimalSeparator()
{
    if (const std::optional<char>& forced = SeparatorOverride()) return *forced;
    return DecimalSeparatorOf(QLocale::system());
}

void OverrideSystemDecimalSeparator(std::optional<char> separator)
{
    SeparatorOverride() = separator;
}

}  // namespace zorvik
