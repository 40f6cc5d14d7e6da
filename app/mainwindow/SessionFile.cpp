/*
 * Decides where the session is stored and whether this run has one; a null session makes saving
 * and restoring do nothing.
 */
#include "app/mainwindow/SessionFile.h"

#include <QSettings>
#include <QStandardPaths>

namespace zorvik {

QString DefaultSessionFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zorvik/session.conf");
}

std::unique_ptr<QSettings> OpenSession(const QStringList& arguments)
{
    const QByteArray off = qgetenv("ZORVIK_NO_SETTINGS");
    // A value of 0 keeps the session on, but --no-settings still turns it off.
    if ((!off.isEmpty() && off != "0") || arguments.contains(QStringLiteral("--no-settings"))) return nullptr;
    return std::make_unique<QSettings>(DefaultSessionFile(), QSettings::IniFormat);
}

}  // namespace zorvik
