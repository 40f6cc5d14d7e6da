/*
 * Passes icon requests to one replaceable function held for the whole process.
 */
#include "platform/IconProvider.h"

namespace zorvik {

namespace {
IconProviderFunction& InstalledProvider()
{
    static IconProviderFunction provider;
    return provider;
}
}  // namespace

void SetIconProvider(IconProviderFunction provider)
{
    InstalledProvider() = std::move(provider);
}

QIcon IconResource(int iconId)
{
    const IconProviderFunction& provider = InstalledProvider();
    // Calling an empty std::function throws, so it is tested first.
    return provider ? provider(iconId) : QIcon();
}

}  // namespace zorvik
