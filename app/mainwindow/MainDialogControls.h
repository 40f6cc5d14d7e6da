#pragma once

#include <array>
#include <cstdint>

#include "NetResult.h"
#include "Pictures.h"

// Control ids of the main dialog (template 102).
namespace MainControl {
inline constexpr int kRequiredValue = 1000;
inline constexpr int kKeypad = 1039;
inline constexpr int kCalculate = 1019;
inline constexpr int kSeriesR1 = 1009;
inline constexpr int kSeriesR2 = 1010;
inline constexpr int kSeriesR3 = 1011;
inline constexpr int kTreeR1 = 1001;
inline constexpr int kTreeR2 = 1002;
inline constexpr int kTreeR3 = 1003;
inline constexpr int kSameAsR1ForR2 = 1036;
inline constexpr int kSameAsR1ForR3 = 1037;
inline constexpr int kResults = 1017;
inline constexpr int kDetailR1 = 1020;
inline constexpr int kDetailR2 = 1021;
inline constexpr int kDetailR3 = 1022;
inline constexpr int kToleranceR1 = 1032;
inline constexpr int kToleranceR2 = 1034;
inline constexpr int kToleranceR3 = 1035;
inline constexpr int kError = 1024;
inline constexpr int kNetType = 1025;
inline constexpr int kNetTolerance = 1038;
inline constexpr int kAbout = 1016;
inline constexpr int kQuit = 2;
}  // namespace MainControl

// A net-type picture button: its control, its picture and the shape it selects.
struct NetTypeButton {
    int controlId;
    int pictureId;
    uint32_t netType;
};

// In the order the mask is built from them.
inline constexpr std::array<NetTypeButton, 6> kNetTypeButtons{{
    {1026, PictureId::kSeries, NetSeries},
    {1028, PictureId::kParallel, NetParallel},
    {1029, PictureId::kParallel3, NetParallel3},
    {1027, PictureId::kParallelSeries, NetParallelSeries},
    {1030, PictureId::kSeries3, NetSeries3},
    {1031, PictureId::kSeriesParallel, NetSeriesParallel},
}};

// One resistor position: its series selector and its value tree.
struct ResistorPosition {
    int seriesId;
    int treeId;
};

inline constexpr std::array<ResistorPosition, 3> kResistorPositions{{
    {MainControl::kSeriesR1, MainControl::kTreeR1},
    {MainControl::kSeriesR2, MainControl::kTreeR2},
    {MainControl::kSeriesR3, MainControl::kTreeR3},
}};

// The system-menu command that opens the About box; the window system keeps the low four bits.
inline constexpr unsigned kAboutSystemCommand = 0x0010;
