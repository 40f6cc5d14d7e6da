#include "engine/values/ValueReading.h"

#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

constexpr char kScriptSeparator = '.';

std::string QuotedCharacter(char c)
{
    return {'\'', c, '\''};
}

// The full stop, and the user's separator when it is another.
std::string ScriptSeparators()
{
    std::string separators(1, kScriptSeparator);
    const char own = UserDecimalSeparator();
    if (own != kScriptSeparator) separators += own;
    return separators;
}

}  // namespace

bool ReadRequiredField(std::string_view text, double& value)
{
    const char separator = UserDecimalSeparator();
    return ParseRequiredValue(text, value, separator)
        || ReadResistanceText(text, std::string_view(&separator, 1), LowercaseM::kMega, value)
        == ResistanceTextFault::kNone;
}

bool ReadValueText(std::string_view text, double& value)
{
    return ReadValueText(text, LowercaseM::kMega, value) == ResistanceTextFault::kNone;
}

ResistanceTextFault ReadValueText(std::string_view text, LowercaseM lowercaseM, double& value)
{
    const std::string separators = ScriptSeparators();
    if (lowercaseM == LowercaseM::kMega) {
        // A text holding one of the separators is rejected by the reading with the other, which
        // takes it for a foreign character, so the order of the two readings changes no result.
        for (char separator : separators)
            if (ParseRequiredValue(text, value, separator)) return ResistanceTextFault::kNone;
    }
    return ReadResistanceText(text, separators, lowercaseM, value);
}

std::string AcceptedSeparators()
{
    std::string separators = QuotedCharacter(kScriptSeparator);
    const char own = UserDecimalSeparator();
    if (own != kScriptSeparator) separators += " or " + QuotedCharacter(own);
    return separators;
}

}  // namespace zorvik
