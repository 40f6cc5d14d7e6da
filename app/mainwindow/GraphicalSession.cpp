#include "GraphicalSession.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

bool EnvironmentNames(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", NoGraphicalSessionMessage());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, text});
}

}  // namespace

bool GraphicalSessionAvailable()
{
    return EnvironmentNames("DISPLAY") || EnvironmentNames("WAYLAND_DISPLAY") || EnvironmentNames("QT_QPA_PLATFORM");
}

const char* NoGraphicalSessionMessage()
{
    return "zorvik: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY can be used); "
           "zorvik needs a desktop, use zorvik-calc to calculate in a terminal";
}

std::unique_ptr<QApplication> CreateApplicationOrExit(int& argc, char** argv)
{
    const QtMessageHandler previousHandler = qInstallMessageHandler(HoldOrFail);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::as_const(heldMessages))
        qt_message_output(message.type, QMessageLogContext(), message.text);
    heldMessages.clear();
    return application;
}
