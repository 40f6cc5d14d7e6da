#pragma once

#include <QByteArray>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zorvik {

// A configuration folder of the test's own for as long as it lives, so that the stock lists a
// test stores are the only ones the window finds. The toolkit's own settings (the file dialog's
// history) go there too: the toolkit reads the configuration folder once per process, so without
// being told each time it would keep writing into the first test's folder after that was removed,
// making it anew and leaving it behind.
class ConfigurationHome {
public:
    ConfigurationHome()
        : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        SetToolkitSettingsFolder(folder_.path());
    }
    ~ConfigurationHome()
    {
        qputenv("XDG_CONFIG_HOME", previous_);
        SetToolkitSettingsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ConfigurationHome(const ConfigurationHome&) = delete;
    ConfigurationHome& operator=(const ConfigurationHome&) = delete;
    bool IsValid() const { return folder_.isValid(); }

private:
    static void SetToolkitSettingsFolder(const QString& folder)
    {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder);
    }

    QTemporaryDir folder_;
    QByteArray previous_;
};

}  // namespace zorvik
