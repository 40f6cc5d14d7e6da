#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zorvik {

// A configuration folder of the test's own for as long as it lives, so that the stock lists a
// test stores are the only ones the window finds.
class ConfigurationHome {
public:
    ConfigurationHome()
        : previous_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    }
    ~ConfigurationHome() { qputenv("XDG_CONFIG_HOME", previous_); }
    ConfigurationHome(const ConfigurationHome&) = delete;
    ConfigurationHome& operator=(const ConfigurationHome&) = delete;
    bool IsValid() const { return folder_.isValid(); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

}  // namespace zorvik
