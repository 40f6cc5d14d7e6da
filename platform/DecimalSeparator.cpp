/*
 * Picks the decimal separator character from an override shared by the whole process, or from the
 * system locale when none is set.
 */
#include "platform/DecimalSeparator.h"

#include <QLocale>

namespace zorvik {

namespace {
std::optional<char>& separatorOverride()
{
    static std::optional<char> value;
    return value;
}
}  // namespace

char DecimalSeparatorOf(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    // Only one ASCII unit fits a char unchanged; U+066B, for example, yields '.'.
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80) return static_cast<char>(separator.at(0).unicode());
    return '.';
}

char userDecimalSeparator()
{
    if (const std::optional<char>& forced = separatorOverride()) return *forced;
    return DecimalSeparatorOf(QLocale::system());
}

void overrideUserDecimalSeparator(std::optional<char> separator) { separatorOverride() = separator; }

}  // namespace zorvik
