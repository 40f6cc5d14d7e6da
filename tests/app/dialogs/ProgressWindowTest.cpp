#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "app/dialogs/ProgressWindow.h"
#include "app/dialogs/SplashDlg.h"
#include "tests/app/ControlById.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// What the screen shows of `window` now, without giving the event loop a turn: a text set but
// never painted still shows its old look here.
QImage OnScreen(QWidget* window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage FreshlyPainted(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
// Remembers the text it last painted, to tell a real repaint from a scheduled one.
class PaintProbe : public QWidget {
public:
    QString text;
    QString painted;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawText(rect(), text);
        painted = text;
        ++paints;
    }
};
}  // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { mainWindow_.show(); }
    void cleanup() { CloseProgressWindow(); }

    void showsLoadingAndInitCentredOverItsParent()
    {
        QCOMPARE(CurrentProgressWindow(), nullptr);
        ShowProgressWindow(&mainWindow_);
        CSplashDlg* window = CurrentProgressWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->parentWidget(), &mainWindow_);
        QCOMPARE(window->windowTitle(), QStringLiteral("Loading"));
        QCOMPARE(window->Controls().status->text(), QStringLiteral("Init"));
        QCOMPARE(window->Controls().cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(!window->windowIcon().isNull());
        // Centring rounds each half-size down, so the centres may differ by a pixel or two.
        QVERIFY((window->frameGeometry().center() - mainWindow_.frameGeometry().center()).manhattanLength() <= 4);
    }

    // The calculation sets the texts without returning to the event loop; each must be on the
    // screen before the next step.
    void everyTextIsOnScreenAtOnce()
    {
        ShowProgressWindow(&mainWindow_);
        CSplashDlg* window = CurrentProgressWindow();
        const QImage initial = OnScreen(window);
        QCOMPARE(initial, FreshlyPainted(window));

        SetProgressCaption("Calculating...");
        QCOMPARE(window->windowTitle(), QStringLiteral("Calculating..."));
        for (const char* status :
             {"Collecting data...", "Select nets...", "Select resistors...", "Computing data..."}) {
            SetProgressStatus(status);
            QCOMPARE(window->Controls().status->text(), QString(status));
            const QImage shown = OnScreen(window);
            QVERIFY2(shown == FreshlyPainted(window), status);
            QVERIFY(shown != initial);
        }
    }

    void closingClearsTheCurrentWindowAndTheNextStartsAfresh()
    {
        ShowProgressWindow(&mainWindow_);
        QPointer<CSplashDlg> first = CurrentProgressWindow();
        SetProgressCaption("Calculating...");
        SetProgressStatus("Computing data...");
        CloseProgressWindow();
        QCOMPARE(CurrentProgressWindow(), nullptr);
        QVERIFY(first.isNull());

        ShowProgressWindow(&mainWindow_);
        QVERIFY(CurrentProgressWindow());
        QCOMPARE(CurrentProgressWindow()->windowTitle(), QStringLiteral("Loading"));
        QCOMPARE(CurrentProgressWindow()->Controls().status->text(), QStringLiteral("Init"));
    }

    void aSecondShowReplacesTheOpenWindow()
    {
        ShowProgressWindow(&mainWindow_);
        QPointer<CSplashDlg> first = CurrentProgressWindow();
        ShowProgressWindow(&mainWindow_);
        QVERIFY(first.isNull());
        QCOMPARE(mainWindow_.findChildren<CSplashDlg*>().size(), 1);
    }

    void withoutAWindowTheStepsDoNothing()
    {
        SetProgressCaption("Calculating...");
        SetProgressStatus("Computing data...");
        CloseProgressWindow();
        QCOMPARE(CurrentProgressWindow(), nullptr);
        QVERIFY(mainWindow_.findChildren<CSplashDlg*>().isEmpty());
    }

    void theWindowGoesWithItsParent()
    {
        auto* parent = new QWidget;
        parent->show();
        ShowProgressWindow(parent);
        delete parent;
        QCOMPARE(CurrentProgressWindow(), nullptr);
        SetProgressStatus("Computing data...");
        CloseProgressWindow();
    }

    // The calculation cannot be stopped: Cancel, Escape, Enter and the close box leave it open.
    void cancelHasNoEffect()
    {
        ShowProgressWindow(&mainWindow_);
        CSplashDlg* window = CurrentProgressWindow();
        QTest::mouseClick(ControlOf(*window, 2), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Return);
        window->close();
        QCOMPARE(CurrentProgressWindow(), window);
        QVERIFY(window->isVisible());
    }

    void repaintNowPaintsWithoutTheEventLoop()
    {
        PaintProbe probe;
        probe.resize(200, 40);
        probe.text = QStringLiteral("Init");
        probe.show();
        RepaintNow(&probe);
        QCOMPARE(probe.painted, QStringLiteral("Init"));

        const int paintsBefore = probe.paints;
        probe.text = QStringLiteral("Computing data...");
        probe.update();
        RepaintNow(&probe);
        QCOMPARE(probe.painted, QStringLiteral("Computing data..."));
        QVERIFY(probe.paints > paintsBefore);
    }

    void repaintNowLeavesAWindowDestroyedMeanwhileAlone()
    {
        // The events it lets through may run a timer that destroys the very window to be painted.
        auto* probe = new PaintProbe;
        probe->show();
        const QPointer<QWidget> watched(probe);
        QTimer::singleShot(0, [probe] { delete probe; });
        RepaintNow(probe);
        QVERIFY(watched.isNull());
    }

private:
    QWidget mainWindow_;
};

ZORVIK_TEST_CLASS(ProgressWindowTest)
#include "ProgressWindowTest.moc"
