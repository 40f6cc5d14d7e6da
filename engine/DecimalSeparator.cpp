#include <atomic>
#include <locale>
#include <stdexcept>

#include "ValueText.h"

namespace {

// The user's C++ locale, built afresh so that a change of the environment is seen at the next
// call; the global C locale is never switched, so every number the program prints keeps its
// full stop. A locale name the system does not know falls back to the full stop.
char LocaleDecimalSeparator()
{
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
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
