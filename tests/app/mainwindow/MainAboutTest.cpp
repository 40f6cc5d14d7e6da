// The About box from the main window: the "About" button, the system menu entry and the range
// of system commands that reach it.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/dialogs/AboutDlg.h"
#include "platform/SystemMenu.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// The version text an action showed in an About box, or the empty text when none opened.
QString AboutTextShownBy(const std::function<void()>& action)
{
    QString versionText;
    bool looked = false;
    WhenModalWindowOpens([&](QWidget* modal) {
        looked = true;
        if (auto* about = dynamic_cast<CAboutDlg*>(modal)) versionText = about->Controls().version->text();
    });
    action();
    // An action that opened nothing returns at once; the look then happens on the next turn.
    if (!QTest::qWaitFor([&] { return looked; })) return QStringLiteral("(nothing happened)");
    return versionText;
}

// Chooses the system-menu entry with this command id, as a mouse would.
void ChooseSystemCommand(CZorvikDlg& dialog, unsigned commandId)
{
    QMenu* menu = dialog.WindowMenu()->Menu();
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toUInt() == commandId) action->trigger();
}
}  // namespace

class MainAboutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CZorvikApp::SetUpWindowServices(); }

    void aboutButtonShowsTheShortVersionText()
    {
        const auto dialog = ShowMainDialog();
        QWidget* button = dialog->Controls().about;
        const QString text = AboutTextShownBy([&] { QTest::mouseClick(button, Qt::LeftButton); });
        QCOMPARE(text, QStringLiteral("Zorvik v3.0.0.101 b 11.10.2016"));
    }

    void systemMenuEntryShowsTheLongVersionText()
    {
        // Alt+Space opens the window's own system menu; Up from the top wraps to its last
        // entry, "&About Zorvik...".
        const auto dialog = ShowMainDialog();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QMenu* menu = dialog->WindowMenu()->Menu();
        QTest::keyClick(dialog.get(), Qt::Key_Space, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("&About Zorvik..."));
        const QString text = AboutTextShownBy([&] { QTest::keyClick(menu, Qt::Key_Return); });
        QCOMPARE(text, QStringLiteral("Zorvik Version 3.0.0.101 b 11.10.2016"));
    }

    void everyCommandOfTheAboutRangeOpensTheAboutBox_data()
    {
        QTest::addColumn<unsigned>("command");
        QTest::addColumn<bool>("opensAbout");
        QTest::newRow("0x000F, just below") << 0x000Fu << false;
        for (unsigned command = 0x0010; command <= 0x001F; ++command)
            QTest::addRow("0x%04X", command) << command << true;
        QTest::newRow("0x0020, just above") << 0x0020u << false;
        QTest::newRow("0xF010, move") << 0xF010u << false;
    }

    void everyCommandOfTheAboutRangeOpensTheAboutBox()
    {
        QFETCH(unsigned, command);
        QFETCH(bool, opensAbout);
        const auto dialog = ShowMainDialog();
        if (command != 0x0010) dialog->WindowMenu()->AppendCommand(command, QStringLiteral("test command"));
        const QString text = AboutTextShownBy([&] { ChooseSystemCommand(*dialog, command); });
        QCOMPARE(text, opensAbout ? QStringLiteral("Zorvik Version 3.0.0.101 b 11.10.2016") : QString());
        QVERIFY(dialog->isVisible());
    }

    // The window's menu opens over whichever control has the focus; Space with Alt must not
    // also reach a focused push button, as it did once a modal box had closed.
    void altSpaceOpensTheMenuAndPressesNoButton_data()
    {
        QTest::addColumn<int>("focused");
        QTest::newRow("Quit") << 2;
        QTest::newRow("About") << 1016;
        QTest::newRow("keypad") << 1039;
    }

    void altSpaceOpensTheMenuAndPressesNoButton()
    {
        QFETCH(int, focused);
        CZorvikDlg dialog;
        bool menuOpened = false;
        bool stillOpen = false;
        QStringList otherWindows;
        QTimer closeOthers;
        QObject::connect(&closeOthers, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window != &dialog && window->isVisible() && qobject_cast<QDialog*>(window)) {
                    otherWindows << window->windowTitle();
                    window->close();
                }
        });
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        QTimer::singleShot(0, &dialog, [&] {
            // About, closed with Escape: no window is active now, as under a bare X server. Then
            // the focus on the button and Alt+Space, as the window system delivers keys.
            WhenModalWindowOpens([](QWidget* about) { QTest::keyClick(about, Qt::Key_Escape); });
            QTest::mouseClick(dialog.Controls().about, Qt::LeftButton);
            ControlOf(dialog, focused)->setFocus(Qt::TabFocusReason);
            closeOthers.start(20);
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Space, Qt::AltModifier);
            QMenu* menu = dialog.WindowMenu()->Menu();
            menuOpened = QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000);
            menu->close();
            QTest::qWait(100);
            stillOpen = dialog.isVisible();
            dialog.done(-1);
        });
        dialog.exec();
        QVERIFY(stillOpen);
        QCOMPARE(otherWindows, QStringList());
        QVERIFY(menuOpened);
    }

    void closeCommandOfTheSystemMenuStillEndsTheDialog()
    {
        CZorvikDlg dialog;
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        QTimer::singleShot(0, &dialog, [&] { ChooseSystemCommand(dialog, SystemCommand::kClose); });
        QCOMPARE(dialog.exec(), 2);
    }
};

ZORVIK_TEST_CLASS(MainAboutTest)
#include "MainAboutTest.moc"
