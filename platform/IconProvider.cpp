#include "platform/IconProvider.h"

namespace zorvik {

namespace {
IconProviderFunction& installedProvider()
{
    static IconProviderFunction provider;
    return provider;
}
}  // namespace

void SetIconProvider(IconProviderFunction provider) { installedProvider() = std::move(provider); }

QIcon IconResource(int iconId)
{
    const IconProviderFunction& provider = installedProvider();
    return provider ? provider(iconId) : QIcon();
}

}  // namespace zorvik
