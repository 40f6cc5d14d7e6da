/*
 * Exercises the window services on real widgets: a message box found by title and closed from
 * outside, the title search itself, posted close requests and immediate repainting. Two helpers
 * observe what happens inside calls that run events: Closer polls from a timer while the message
 * box is up, and PaintProbe records what was really painted. Two tests destroy a window while work
 * on it is pending, to check that it is then left alone.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

#include "platform/MessageBox.h"
#include "platform/RepaintNow.h"
#include "platform/TopLevelWindows.h"

using namespace zorvik;

namespace {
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

// Closes the window titled `title` through the public services as soon as it shows, and
// remembers what it found there.
struct Closer {
    QString title;
    bool foundMessageBox = false;
    QString text;
    // No QMessageBox icon has the value -1, so a box that was never found cannot pass for one with
    // an icon.
    int icon = -1;
    bool modal = false;
    QTimer timer;

    explicit Closer(const QString& windowTitle)
        : title(windowTitle)
    {
        // Runs inside the event loop of the open message box, because the test function itself is
        // blocked there. The lambda uses this object's members, and the timer is one of them, so
        // the connection ends with the Closer.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* window = FindTopLevelWindow(title);
            // The box may not be up yet; the timer keeps running and looks again 10 ms later.
            if (!window) return;
            timer.stop();
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                foundMessageBox = true;
                text = box->text();
                icon = box->icon();
                modal = box->isModal();
            }
            // Comes last, since the box's text, icon and modality have to be read while it still
            // exists.
            PostCloseRequest(window);
        });
        timer.start(10);
    }
};
}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxFoundByTitleClosesOnRequest_data();
    void messageBoxFoundByTitleClosesOnRequest();
    void findTopLevelWindowSeesOnlyVisibleWindowsWithThatExactTitle();
    void closeRequestForADestroyedWindowIsDropped();
    void repaintNowPaintsWithoutTheEventLoop();
    void repaintNowLeavesAWindowDestroyedMeanwhileAlone();
};

void WindowsTest::messageBoxFoundByTitleClosesOnRequest_data()
{
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("information") << MessageBoxStyle::kIconInformation << int(QMessageBox::Information);
    QTest::newRow("error") << MessageBoxStyle::kIconError << int(QMessageBox::Critical);
}

void WindowsTest::messageBoxFoundByTitleClosesOnRequest()
{
    QFETCH(unsigned, style);
    QFETCH(int, icon);
    QWidget owner;
    owner.show();
    // Has to exist before the call below, which returns only once something closes the box.
    Closer closer(QStringLiteral("Calculation finished"));
    QCOMPARE(ShowMessageBox(&owner, QStringLiteral("Calculation time: 0.015000"),
                            QStringLiteral("Calculation finished"), style),
             MessageBoxResult::kOk);
    QVERIFY(closer.foundMessageBox);
    QCOMPARE(closer.text, QStringLiteral("Calculation time: 0.015000"));
    QCOMPARE(closer.icon, icon);
    QVERIFY(closer.modal);
    QVERIFY(!FindTopLevelWindow(QStringLiteral("Calculation finished")));
}

void WindowsTest::findTopLevelWindowSeesOnlyVisibleWindowsWithThatExactTitle()
{
    QWidget shown;
    shown.setWindowTitle(QStringLiteral("Loading"));
    shown.show();
    QWidget hidden;
    hidden.setWindowTitle(QStringLiteral("Hidden"));
    QCOMPARE(FindTopLevelWindow(QStringLiteral("Loading")), &shown);
    QVERIFY(!FindTopLevelWindow(QStringLiteral("Hidden")));
    // A prefix and a different letter case: either would be found by a looser comparison than
    // exact equality.
    QVERIFY(!FindTopLevelWindow(QStringLiteral("Load")));
    QVERIFY(!FindTopLevelWindow(QStringLiteral("loading")));

    // A child widget is no top-level window, whatever its title.
    QWidget child(&shown);
    child.setWindowTitle(QStringLiteral("Child"));
    child.show();
    QVERIFY(!FindTopLevelWindow(QStringLiteral("Child")));
}

void WindowsTest::closeRequestForADestroyedWindowIsDropped()
{
    auto window = std::make_unique<QWidget>();
    window->show();
    // The request is still queued when the window is deleted, so processing events is the moment
    // it could reach a dead pointer.
    PostCloseRequest(window.get());
    window.reset();
    QCoreApplication::processEvents();

    QWidget survivor;
    survivor.show();
    // Shows that a request does close a living window; otherwise a PostCloseRequest that did
    // nothing would pass the check above.
    PostCloseRequest(&survivor);
    QVERIFY(survivor.isVisible());  // only when the event loop runs
    QTRY_VERIFY(!survivor.isVisible());
}

void WindowsTest::repaintNowPaintsWithoutTheEventLoop()
{
    PaintProbe probe;
    probe.resize(200, 40);
    probe.text = QStringLiteral("Init");
    probe.show();
    RepaintNow(&probe);
    QCOMPARE(probe.painted, QStringLiteral("Init"));

    const int paintsBefore = probe.paints;
    probe.text = QStringLiteral("Computing data...");
    // On its own this only schedules a paint, so without RepaintNow the probe would still hold
    // "Init".
    probe.update();
    RepaintNow(&probe);
    QCOMPARE(probe.painted, QStringLiteral("Computing data..."));
    QVERIFY(probe.paints > paintsBefore);
}

void WindowsTest::repaintNowLeavesAWindowDestroyedMeanwhileAlone()
{
    // The events it lets through may run a timer that destroys the very window to be painted.
    auto* probe = new PaintProbe;
    probe->show();
    const QPointer<QWidget> watched(probe);
    // Nothing else deletes the probe, and the timer can fire only if RepaintNow processes events.
    // The QPointer clears itself on destruction, so it can be asked afterwards when the raw
    // pointer no longer can.
    QTimer::singleShot(0, [probe] { delete probe; });
    RepaintNow(probe);
    QVERIFY(watched.isNull());
}

QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
