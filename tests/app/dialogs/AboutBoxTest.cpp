/*
 * Opens the about box and checks what it shows and how it ends. Where the box runs modally, a
 * callback is handed to WhenModalWindowOpens before the blocking call, and it reads or drives the
 * box from inside that run. The tests of credits, fit and icon need no modal run: they build a
 * CAboutDlg on the stack and inspect its labels directly.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "app/dialogs/AboutDlg.h"
#include "resources/Icons.h"
#include "tests/app/ControlById.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:

    // Qt Test calls the slot with the _data suffix first, then the plain slot once per row. QFETCH
    // looks a column up by name, so name and type must match the addColumn call.
    void versionTextOfEachOpener_data()
    {
        QTest::addColumn<AboutOpener>("opener");
        QTest::addColumn<QString>("expected");
        QTest::newRow("system menu") << AboutOpener::SystemMenu << "Zorvik Version 3.0.0.101 b 11.10.2016";
        QTest::newRow("About button") << AboutOpener::AboutButton << "Zorvik v3.0.0.101 b 11.10.2016";
    }
    void versionTextOfEachOpener()
    {
        QFETCH(AboutOpener, opener);
        QFETCH(QString, expected);
        QString shown, title;
        // Registered before ShowAboutBox, which returns only after the click ends the box. The
        // texts are copied out while the box is open, because the test keeps no pointer to it
        // afterwards.
        WhenModalWindowOpens([&](QWidget* modal) {
            auto* about = dynamic_cast<CAboutDlg*>(modal);
            QVERIFY(about);
            shown = about->Controls().version->text();
            title = about->windowTitle();
            QTest::mouseClick(ControlOf(*about, 1), Qt::LeftButton);
        });
        ShowAboutBox(nullptr, opener);
        QCOMPARE(shown, expected);
        QCOMPARE(title, QStringLiteral("About Zorvik"));
    }

    void endsByOkEnterEscapeAndCloseBox_data()
    {
        QTest::addColumn<QString>("how");
        // The expected return value of exec. 1 equals QDialog::Accepted, but 2 is not Qt's usual 0
        // for a rejected dialog, so Escape and the close box both have to produce the dialog's own
        // code.
        QTest::addColumn<int>("result");
        QTest::newRow("OK clicked") << "ok" << 1;
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("Escape") << "escape" << 2;
        QTest::newRow("close box") << "close" << 2;
    }
    void endsByOkEnterEscapeAndCloseBox()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        CAboutDlg about;
        about.SetVersionText(AboutVersionText(AboutOpener::AboutButton));
        WhenModalWindowOpens([&](QWidget*) {
            QCOMPARE(about.focusWidget(), ControlOf(about, 1));
            if (how == "ok") QTest::mouseClick(ControlOf(about, 1), Qt::LeftButton);
            // The key goes to the dialog and not to the focused button, so this row covers the
            // dialog's own key handling.
            if (how == "enter") QTest::keyClick(&about, Qt::Key_Return);
            if (how == "escape") QTest::keyClick(&about, Qt::Key_Escape);
            if (how == "close") about.close();
        });
        QCOMPARE(about.exec(), result);
        QVERIFY(!about.isVisible());
    }

    void creditsNameQtAndItsLicence()
    {
        CAboutDlg about;
        const auto labels = about.findChildren<QLabel*>();
        const auto kits = std::find_if(labels.begin(), labels.end(), [](QLabel* label) {
            return label->text().startsWith("Used libraries and classes:\n");
        });
        QVERIFY(kits != labels.end());
        const QStringList lines = (*kits)->text().split('\n');
        // Five lines are the heading plus four entries. The loop below starts at 1 to skip the
        // heading, which has no leading tab.
        QCOMPARE(lines.size(), 5);
        for (int line = 1; line < lines.size(); ++line) QVERIFY2(lines[line].startsWith('\t'), qPrintable(lines[line]));
        QVERIFY(lines.last().contains("Qt 6"));
        QVERIFY(lines.last().contains("LGPL v3"));
    }

    // Catches a credit line or version text that wraps or runs past its static and so gets cut.
    void everyTextFitsItsStatic()
    {
        CAboutDlg about;
        // The system menu wording is the longer of the two version texts, so it is the harder one
        // to fit.
        about.SetVersionText(AboutVersionText(AboutOpener::SystemMenu));
        about.show();
        for (QLabel* label : about.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            // Text is wrapped at the label's own width, yet the result may be larger than the
            // rectangle passed in. An unbreakable word shows up as excess width, and too many
            // lines as excess height.
            const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), label->size()),
                                                      Qt::TextWordWrap | Qt::TextExpandTabs, label->text());
            const int lines = label->text().count('\n') + 1;
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(QString("\"%1\" needs %2x%3, has %4x%5")
                                    .arg(label->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->width())
                                    .arg(label->height())));
            // Wrapped text can still fit a tall label, so the height is also held to the number of
            // written lines. With a line spacing of 16, five lines may take 5 * 16 + 1 = 81
            // pixels; a sixth line would exceed that.
            QVERIFY2(needed.height() <= lines * metrics.lineSpacing() + 1, qPrintable(label->text() + " wraps"));
        }
    }

    void showsTheApplicationIcon()
    {
        CAboutDlg about;
        about.show();
        QVERIFY(!about.windowIcon().isNull());
        const QLabel* icon = about.Controls().icon;
        // The expected size comes from the style, as it differs between platforms. Converting both
        // pixmaps to images below compares their pixels.
        const int size = about.style()->pixelMetric(QStyle::PM_LargeIconSize);
        QCOMPARE(icon->size(), QSize(size, size));
        QCOMPARE(icon->pixmap().toImage(), LoadIcon(IconId::kApplication).pixmap(size, size).toImage());
    }
};

ZORVIK_TEST_CLASS(AboutBoxTest)
#include "AboutBoxTest.moc"
