#pragma once

#include <array>
#include <cstdint>

#include "engine/networks/NetResult.h"
#include "resources/Pictures.h"

namespace zorvik {

// A net-type picture button (MainDialogUi::netTypes): its picture and the shape it selects.
struct NetTypeButton {
    int pictureId;
    uint32_t netType;
};

// In the order the mask is built from them.
inline constexpr std::array<NetTypeButton, 6> kNetTypeButtons{{
    {PictureId::kSeries, NetSeries},
    {PictureId::kParallel, NetParallel},
    {PictureId::kParallel3, NetParallel3},
    {PictureId::kParallelSeries, NetParallelSeries},
    {PictureId::kSeries3, NetSeries3},
    {PictureId::kSeriesParallel, NetSeriesParallel},
}};

// The system-menu command that opens the About box; the window system keeps the low four bits.
inline constexpr unsigned kAboutSystemCommand = 0x0010;

}  // namespace zorvik
