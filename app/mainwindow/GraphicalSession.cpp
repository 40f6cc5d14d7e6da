#include "app/mainwindow/GraphicalSession.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace zorvik {

namespace {

bool EnvironmentNames(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A message of the toolkit during the start, formatted as its own handler prints it (with the
// category, such as "qt.qpa.xcb: ").
struct HeldMessage {
    QtMsgType type;
    QString text;
};
QList<HeldMessage> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    heldMessages.append({type, qFormatLogMessage(type, context, text)});
    if (type != QtFatalMsg) return;
    // The toolkit says what failed (a display it cannot reach, a missing platform plug-in); our
    // line after it only points at the way round.
    for (const HeldMessage& message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
    std::fprintf(stderr, "%s\n", ToolkitFailedMessage());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

bool GraphicalSessionAvailable()
{
    return EnvironmentNames("DISPLAY") || EnvironmentNames("WAYLAND_DISPLAY") || EnvironmentNames("QT_QPA_PLATFORM");
}

const char* ToolkitFailedMessage()
{
    return "zorvik: the window cannot be shown (the reason is above); use zorvik-calc to calculate in a terminal";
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

}  // namespace zorvik
