#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// Kinds of control a dialog template can hold. Custom controls (picture buttons, tree combos,
// colour lists) are made by a factory registered under their class name (ControlClassRegistry).
enum class ControlKind {
    PushButton,
    DefaultPushButton,
    Edit,
    Static,       // a text label; see the alignment styles
    GroupBox,
    CheckBox,     // automatic check box
    ComboBox,     // drop-down list; the template height is that of the dropped-down list
    ListView,     // report list
    Icon,         // an icon resource; caption holds its numeric id
    EtchedLine,   // a sunken separator line
    Custom,       // made by the factory registered under ControlTemplate::className
};

// Style bits of one control.
namespace ControlStyle {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kGroupStart = 1u << 0;   // starts a tab group
inline constexpr unsigned kDisabled = 1u << 1;
inline constexpr unsigned kCentred = 1u << 2;      // centred text
inline constexpr unsigned kRightAligned = 1u << 3;
inline constexpr unsigned kSunken = 1u << 4;       // sunken edge
inline constexpr unsigned kNoTabStop = 1u << 5;
inline constexpr unsigned kNoPrefix = 1u << 6;     // "&" shown as it is
inline constexpr unsigned kAutoHScroll = 1u << 7;
inline constexpr unsigned kHidden = 1u << 8;
}  // namespace ControlStyle

// One control: id (0 or -1 for labels that nobody addresses), kind, caption, position and size
// in dialog units, style bits, and the registered class name of a custom control.
struct ControlTemplate {
    int id;
    ControlKind kind;
    QString caption;
    QRect rect;
    unsigned style = ControlStyle::kNone;
    QString className = {};
};

namespace DialogStyle {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kCaption = 1u << 0;      // title bar with close box
inline constexpr unsigned kFrameless = 1u << 1;    // no caption, no border
inline constexpr unsigned kCentred = 1u << 2;      // centred over the parent or the screen
}  // namespace DialogStyle

// A whole dialog: resource id, caption, size in dialog units, the point size the layout was
// designed for (the desktop's normal font is used, scaled by pointSize / 8), style and controls
// in tab order.
struct DialogTemplate {
    int id;
    QString caption;
    QSize size;
    int pointSize = 8;
    unsigned style = DialogStyle::kCaption;
    std::vector<ControlTemplate> controls;
};
