#pragma once

#include <QStringList>

#include <memory>

class QSettings;

namespace zorvik {

// Where the main window keeps the user's session between runs (what is kept: CZorvikDlg::
// SaveSession).

// XDG_CONFIG_HOME/zorvik/session.conf (~/.config when the variable is unset), beside the stock
// lists.
[[nodiscard]] QString DefaultSessionFile();

// The session of this run, in DefaultSessionFile; null, so that nothing is read or written, when
// the environment sets ZORVIK_NO_SETTINGS (to anything but empty or 0) or `arguments` hold
// --no-settings. A file that cannot be read or holds nonsense is no obstacle: what cannot be
// used is left at its default.
[[nodiscard]] std::unique_ptr<QSettings> OpenSession(const QStringList& arguments);

}  // namespace zorvik
