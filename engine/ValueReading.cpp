#include "engine/ValueReading.h"

#include "engine/ValueText.h"

namespace zorvik {

namespace {

constexpr char kScriptSeparator = '.';

std::string QuotedCharacter(char c)
{
    return {'\'', c, '\''};
}

}  // namespace

bool ReadValueText(std::string_view text, double& value)
{
    // A text holding one of the separators is rejected by the reading with the other, which
    // takes it for a foreign character, so the order of the two readings changes no result.
    if (ParseRequiredValue(text, value, kScriptSeparator)) return true;
    const char own = UserDecimalSeparator();
    return own != kScriptSeparator && ParseRequiredValue(text, value, own);
}

std::string AcceptedSeparators()
{
    std::string separators = QuotedCharacter(kScriptSeparator);
    const char own = UserDecimalSeparator();
    if (own != kScriptSeparator) separators += " or " + QuotedCharacter(own);
    return separators;
}

}  // namespace zorvik
