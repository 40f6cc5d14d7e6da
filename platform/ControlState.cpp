/*
 * Reads and writes the text and check state of a widget whose type the caller need not know. Each
 * function tries the specific Qt classes first, then properties by name, and ends in a fallback:
 * the window title for text, unchecked or no action for check states.
 */
#include "ControlState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace {
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kPartlyChecked = 2;

// Tried in this order, so a widget with both properties answers by "text".
constexpr const char* kTextProperties[] = {"text", "title"};
constexpr const char* kCheckStateProperty = "checkState";

bool hasWritableProperty(const QWidget* control, const char* name)
{
    const int index = control->metaObject()->indexOfProperty(name);
    // A declared property is asked whether it can be written; a dynamic one is not in the
    // meta-object and counts as soon as it holds a value.
    return index >= 0 ? control->metaObject()->property(index).isWritable() : control->property(name).isValid();
}
}  // namespace

QString controlTextOf(const QWidget* control)
{
    if (!control) return {};
    if (const auto* comboBox = qobject_cast<const QComboBox*>(control)) return comboBox->currentText();
    for (const char* name : kTextProperties) {
        const QVariant text = control->property(name);
        if (text.isValid()) return text.toString();
    }
    return control->windowTitle();
}

void setControlTextOf(QWidget* control, const QString& text)
{
    if (!control) return;
    if (auto* comboBox = qobject_cast<QComboBox*>(control)) {
        // A combo box that is not editable selects the item with this text and keeps its selection
        // when none matches.
        comboBox->setCurrentText(text);
        return;
    }
    for (const char* name : kTextProperties) {
        // Without this test setProperty would add a dynamic "text" to a widget that has none, and
        // neither "title" nor the window title would be reached.
        if (hasWritableProperty(control, name)) {
            control->setProperty(name, text);
            return;
        }
    }
    control->setWindowTitle(text);
}

int checkStateOf(const QWidget* control)
{
    if (!control) return kUnchecked;
    // A check box is also a QAbstractButton, so it must be tested first: isChecked() cannot
    // express partly checked.
    if (const auto* checkBox = qobject_cast<const QCheckBox*>(control)) {
        switch (checkBox->checkState()) {
        case Qt::Checked: return kChecked;
        case Qt::PartiallyChecked: return kPartlyChecked;
        case Qt::Unchecked: return kUnchecked;
        }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->isChecked() ? kChecked : kUnchecked;
    const QVariant state = control->property(kCheckStateProperty);
    return state.isValid() ? state.toInt() : kUnchecked;
}

void setCheckStateOf(QWidget* control, int state)
{
    if (!control) return;
    if (auto* checkBox = qobject_cast<QCheckBox*>(control)) {
        // Tri-state mode stays on when a later call sets 0 or 1.
        if (state == kPartlyChecked) checkBox->setTristate(true);
        checkBox->setCheckState(state == kPartlyChecked ? Qt::PartiallyChecked
                                : state == kChecked     ? Qt::Checked
                                                        : Qt::Unchecked);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A plain push button has no check state; it is left as it is.
        if (button->isCheckable()) button->setChecked(state == kChecked);
        return;
    }
    // A widget without the property is left alone instead of gaining a dynamic one.
    if (hasWritableProperty(control, kCheckStateProperty)) control->setProperty(kCheckStateProperty, state);
}
