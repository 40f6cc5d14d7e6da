#pragma once

#include <QFlags>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zorvik {

// Kinds of control a dialog template can hold. The kind decides how a control is placed; which
// class it is made of follows from the member it is bound to (see ControlBinding).
enum class ControlKind {
    PushButton,
    DefaultPushButton,
    Edit,
    Static,  // a text label; see the alignment styles
    GroupBox,
    CheckBox,  // automatic check box
    ComboBox,  // drop-down list; the template height is that of the dropped-down list
    Icon,  // an icon resource; caption holds its numeric id
    EtchedLine,  // a sunken separator line
    Custom,  // a control of the bound member's own class, at the template rectangle
};

// Style bits of one control.
enum class ControlStyle : unsigned {
    kNone = 0,
    kGroupStart = 1u << 0,  // starts a tab group
    kDisabled = 1u << 1,
    kCentred = 1u << 2,  // centred text
    kRightAligned = 1u << 3,
    kSunken = 1u << 4,  // sunken edge
    kNoTabStop = 1u << 5,
    kNoPrefix = 1u << 6,  // "&" shown as it is
    kAutoHScroll = 1u << 7,
    kHidden = 1u << 8,
    // Where a control goes when a resizable dialog (DialogStyle::kResizable) is made larger than
    // its template: by default it keeps its place and size relative to the top-left corner.
    kFollowsBottom = 1u << 9,  // keeps its distance to the bottom edge
    kFollowsRight = 1u << 10,  // keeps its distance to the right edge
    kTakesExtraWidth = 1u << 11,  // its right edge keeps its distance
    kTakesExtraHeight = 1u << 12,  // its bottom edge keeps its distance
};
Q_DECLARE_FLAGS(ControlStyles, ControlStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlStyles)

// One control: id (-1 for labels that nobody addresses), kind, caption, position and size in
// dialog units, and style bits.
struct ControlTemplate {
    int id;
    ControlKind kind;
    QString caption;
    QRect rect;
    ControlStyles style = ControlStyle::kNone;
};

// Which member of a dialog's `Ui` struct a control fills, and how a control of a class Qt does
// not make for its kind is made. Written with Bind or BindAt, so a misspelt member or a member
// of another struct does not compile.
template <class Ui> struct ControlBinding {
    QWidget* (*create)(QWidget* parent) = nullptr;  // null: the standard Qt control of the kind
    void (*assign)(Ui& ui, QWidget* control) = nullptr;
    QWidget* (*get)(const Ui& ui) = nullptr;
};

// A row of a dialog template: the control and the member it binds to (none for labels).
template <class Ui> struct ControlRow : ControlTemplate {
    ControlBinding<Ui> member = {};
};

enum class DialogStyle : unsigned {
    kNone = 0,
    kCaption = 1u << 0,  // title bar with close box
    kFrameless = 1u << 1,  // no caption, no border
    kCentred = 1u << 2,  // centred over the parent or the screen
    // The user can make the window larger than the template (never smaller) and maximize it;
    // the controls follow their ControlStyle::kFollows... and kTakesExtra... bits.
    kResizable = 1u << 3,
};
Q_DECLARE_FLAGS(DialogStyles, DialogStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogStyles)

// The window of a dialog: resource id, caption, size in dialog units, the point size the layout
// was designed for (the desktop's normal font is used, scaled by pointSize / 8) and style.
struct DialogFrame {
    int id;
    QString caption;
    QSize size;
    int pointSize = 8;
    DialogStyles style = DialogStyle::kCaption;
};

// A whole dialog: its window and its controls in tab order, bound to the members of `Ui`.
template <class Ui> struct DialogTemplate : DialogFrame {
    std::vector<ControlRow<Ui>> controls;
};

namespace detail {
template <class MemberPointer> struct MemberOf;
template <class Owner, class Type> struct MemberOf<Type Owner::*> {
    using Ui = Owner;
    using Member = Type;
};

// The classes the dialog makes itself for the standard kinds; a member of any other class
// makes its control with `new Class(parent)`.
template <class Control, class... Classes> inline constexpr bool kOneOf = (std::is_same_v<Control, Classes> || ...);
template <class Control>
inline constexpr bool kStandardControl
    = kOneOf<Control, QPushButton, QLineEdit, QLabel, QCheckBox, QComboBox, QGroupBox, QFrame, QWidget>;

template <class Control> constexpr auto CreatorOf()
{
    if constexpr (kStandardControl<Control>) {
        return static_cast<QWidget* (*)(QWidget*)>(nullptr);
    } else {
        return +[](QWidget* parent) -> QWidget* { return new Control(parent); };
    }
}
}  // namespace detail

// The binding of a control to `Member`, a pointer member of a Ui struct:
// Bind<&MainDialogUi::calculate>().
template <auto Member> ControlBinding<typename detail::MemberOf<decltype(Member)>::Ui> Bind()
{
    using Ui = typename detail::MemberOf<decltype(Member)>::Ui;
    using Control = std::remove_pointer_t<typename detail::MemberOf<decltype(Member)>::Member>;
    return {detail::CreatorOf<Control>(),
            [](Ui& ui, QWidget* control) { ui.*Member = qobject_cast<Control*>(control); },
            [](const Ui& ui) -> QWidget* { return ui.*Member; }};
}

// The binding of a control to element `Index` of `Member`, a std::array of pointers:
// BindAt<&MainDialogUi::netTypes, 0>().
template <auto Member, std::size_t Index> ControlBinding<typename detail::MemberOf<decltype(Member)>::Ui> BindAt()
{
    using Ui = typename detail::MemberOf<decltype(Member)>::Ui;
    using Control = std::remove_pointer_t<typename detail::MemberOf<decltype(Member)>::Member::value_type>;
    return {detail::CreatorOf<Control>(),
            [](Ui& ui, QWidget* control) { (ui.*Member)[Index] = qobject_cast<Control*>(control); },
            [](const Ui& ui) -> QWidget* { return (ui.*Member)[Index]; }};
}

}  // namespace zorvik
