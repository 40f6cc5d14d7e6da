#pragma once

#include <QIcon>

#include <functional>

namespace zorvik {

// Icons by numeric resource id. The platform layer cannot reach the program's resources, so
// the application installs a provider at start-up; icon controls of dialog templates and the
// dialogs' window icons ask it.
using IconProviderFunction = std::function<QIcon(int iconId)>;

void SetIconProvider(IconProviderFunction provider);
// The icon with this id, or a null QIcon when no provider is set or it knows no such icon.
QIcon IconResource(int iconId);

}  // namespace zorvik
