#include <atomic>
#include <cstdlib>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

// The variables that name the numeric locale, in the order they take precedence.
std::string NumericLocaleNames()
{
    std::string names;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        names += value != nullptr ? value : "";
        names += '\n';
    }
    return names;
}

// The user's C++ locale; the global C locale is never switched, so every number the program
// prints keeps its full stop. A locale name the system does not know falls back to the full
// stop. Building a named locale takes tens of microseconds, too slow for a check on every
// keystroke, so it is built again only when the environment naming it has changed.
char LocaleDecimalSeparator()
{
    thread_local std::optional<std::string> cachedNames;
    thread_local char cachedSeparator = '.';
    std::string names = NumericLocaleNames();
    if (names != cachedNames) {
        try {
            cachedSeparator = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::runtime_error&) {
            cachedSeparator = '.';
        }
        cachedNames = std::move(names);
    }
    return cachedSeparator;
}

std::atomic<DecimalSeparatorSource> g_separatorSource{&LocaleDecimalSeparator};

}  // namespace

void SetDecimalSeparatorSource(DecimalSeparatorSource source)
{
    g_separatorSource.store(source != nullptr ? source : &LocaleDecimalSeparator);
}

char UserDecimalSeparator()
{
    return g_separatorSource.load()();
}

}  // namespace zorvik
