#pragma once

#include <QString>

class QSettings;
class QWidget;

namespace zorvik {

// A window's place, size and maximized state, for any window that keeps them in the session
// (in a group of its own). Restored, a window that would lie off every screen is moved onto one.
void SaveWindowPlace(QSettings& settings, const QWidget& window);
void RestoreWindowPlace(const QSettings& settings, QWidget& window);

// The flag kept at `key` when it reads "true" or "false"; anything else gives `fallback`.
[[nodiscard]] bool KeptFlag(const QSettings& settings, const QString& key, bool fallback);

}  // namespace zorvik
