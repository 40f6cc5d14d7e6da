#pragma once

#include <QRect>

class QWidget;
struct ControlTemplate;

// Makes the widget for one control of a dialog template at `pixelRect` in `parent`, with the
// template's caption and styles applied (disabled, hidden, alignment, sunken edge, tab stop).
// A drop-down combo box keeps its natural height; `pixelRect` gives its list's height.
// Custom controls come from the ControlClassRegistry; nullptr when the class is unknown.
QWidget* CreateTemplateControl(const ControlTemplate& control, const QRect& pixelRect, QWidget* parent);

// Whether a control of this template takes the focus with Tab.
bool IsTabStop(const ControlTemplate& control);
