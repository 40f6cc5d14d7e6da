#pragma once

#include <QRect>

class QWidget;

namespace zorvik {

struct ControlTemplate;

// Makes the widget for one control of a dialog template at `pixelRect` in `parent`, with the
// template's caption and styles applied (disabled, hidden, alignment, sunken edge, tab stop).
// A drop-down combo box keeps its natural height; `pixelRect` gives its list's height.
// `create`, when given, makes the widget in place of the kind's standard Qt control; a Custom
// control without it is not made (nullptr).
QWidget* CreateTemplateControl(const ControlTemplate& control, const QRect& pixelRect, QWidget* parent,
                               QWidget* (*create)(QWidget* parent) = nullptr);

// Whether a control of this template takes the focus with Tab.
bool IsTabStop(const ControlTemplate& control);

}  // namespace zorvik
