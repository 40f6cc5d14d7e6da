#pragma once

#include <QIcon>

namespace zorvik {

// The program's icons, by resource id.
namespace IconId {
inline constexpr int kApplication = 128;
inline constexpr int kProgress = 152;
}  // namespace IconId

// Icon `id` holding one pixmap for each of the common sizes 16, 24, 32, 48, 64, 128 and 256
// pixels, all rendered from its vector drawing; QIcon picks among them for the size and the
// screen's pixel ratio asked for. A null icon for an unknown id.
QIcon LoadIcon(int id);

}  // namespace zorvik
