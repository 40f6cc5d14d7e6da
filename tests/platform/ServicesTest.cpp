/*
 * Tests small platform services one by one: tick arithmetic, the decimal separator, detached
 * threads, busy cursors and window timers. Several of them keep process-wide state, so the tests
 * put back an overridden separator and let their busy cursors end before they finish. Threads
 * report through a promise, while timers need the event loop, which the QTRY macros and qWait keep
 * running.
 */
#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "platform/BusyCursor.h"
#include "platform/DetachedThread.h"
#include "platform/SystemDecimalSeparator.h"
#include "platform/TickCount.h"
#include "platform/WindowTimers.h"

using namespace zorvik;

class ServicesTest : public QObject {
    Q_OBJECT
private slots:
    void elapsedTicksIsTheUnsignedDifference_data();
    void elapsedTicksIsTheUnsignedDifference();
    void tickCounterWrapsAndElapsedTimeStaysRight();
    void decimalSeparatorOfLocales_data();
    void decimalSeparatorOfLocales();
    void decimalSeparatorOverride();
    void threadRunsItsProcedureWithTheArgument();
    void failedThreadStartIsReportedAndRunsNothing();
    void busyCursorsNest();
    void reapplyRestoresTheBusyCursorOnlyWhileOneLives();
    void confinedBusyCursorShowsOverItsWindowOnly_data();
    void confinedBusyCursorShowsOverItsWindowOnly();
    void timersFireWithTheirIds();
    void timerStoppedInItsCallbackFiresOnce();
    void startingAnIdAgainReplacesItsTimer();
};

void ServicesTest::elapsedTicksIsTheUnsignedDifference_data()
{
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<uint>("elapsed");
    QTest::newRow("same reading") << 1000u << 1000u << 0u;
    QTest::newRow("plain") << 10u << 25u << 15u;
    // 16 ticks lead up to the wrap and 16 follow it, so modulo 2^32 the difference is 0x20, or 32.
    QTest::newRow("across the wrap") << 0xFFFFFFF0u << 0x10u << 0x20u;
    QTest::newRow("from the last value to 0") << 0xFFFFFFFFu << 0u << 1u;
    QTest::newRow("end before start is almost a full turn") << 5u << 4u << 0xFFFFFFFFu;
}

void ServicesTest::elapsedTicksIsTheUnsignedDifference()
{
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(uint, elapsed);
    QCOMPARE(ElapsedTicks(start, end), elapsed);
}

// Sets the counter 21 ms before it returns to 0 and lets it run across. If start is read at once
// and end is 30, the elapsed time is 21 + 30 = 51 ms, although end is the smaller number.
void ServicesTest::tickCounterWrapsAndElapsedTimeStaysRight()
{
    constexpr uint32_t kBeforeWrap = 0xFFFFFFFFu - 20;
    SetTickCountForTesting(kBeforeWrap);
    const uint32_t start = TickCountMs();
    QVERIFY(start - kBeforeWrap < 10);  // it reads what it was set to, and counts on from there
    // A reading below start can only mean that the counter has wrapped.
    QTRY_VERIFY_WITH_TIMEOUT(TickCountMs() < start, 2000);
    QTest::qWait(30);
    const uint32_t end = TickCountMs();
    // The upper bound leaves room for a slow machine, yet still shows that counting resumed near
    // 0.
    QVERIFY(end >= 30 && end < 1000);
    const uint32_t elapsed = ElapsedTicks(start, end);
    QVERIFY2(elapsed >= 50 && elapsed < 2000, qPrintable(QString::number(elapsed)));
}

void ServicesTest::decimalSeparatorOfLocales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ',';
    QTest::newRow("C") << QLocale::c() << '.';
    // The Arabic decimal sign is not an 8-bit character; the parser gets a full stop instead.
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void ServicesTest::decimalSeparatorOfLocales()
{
    QFETCH(QLocale, locale);
    QFETCH(char, separator);
    QCOMPARE(DecimalSeparatorOf(locale), separator);
}

void ServicesTest::decimalSeparatorOverride()
{
    const char system = DecimalSeparatorOf(QLocale::system());
    QCOMPARE(SystemDecimalSeparator(), system);
    // Picks a character that differs from the system's, so the override shows whatever locale the
    // machine has.
    const char other = system == ',' ? '.' : ',';
    OverrideSystemDecimalSeparator(other);
    QCOMPARE(SystemDecimalSeparator(), other);
    // An empty optional lifts the override, so later callers get the system's separator again.
    OverrideSystemDecimalSeparator(std::nullopt);
    QCOMPARE(SystemDecimalSeparator(), system);
}

namespace {
// Carries the result from the started thread to the waiting test. A promise takes a value only
// once, so each probe serves a single run.
struct ThreadProbe {
    std::promise<int> ran;
};

// The argument must point to a living ThreadProbe. The 42 reaches the test only if the pointer
// came through unchanged.
unsigned RecordRun(void* argument)
{
    static_cast<ThreadProbe*>(argument)->ran.set_value(42);
    return 1;
}
}  // namespace

void ServicesTest::threadRunsItsProcedureWithTheArgument()
{
    ThreadProbe probe;
    std::future<int> ran = probe.ran.get_future();
    QVERIFY(StartDetachedThread(RecordRun, &probe));
    // The time limit turns a thread that never ran into a failure; get() alone would block
    // forever.
    QCOMPARE(ran.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QCOMPARE(ran.get(), 42);
}

void ServicesTest::failedThreadStartIsReportedAndRunsNothing()
{
    // Static storage lets the lambda use the counter without capturing it, so it still converts to
    // a plain function pointer. It is atomic because a wrongly started thread would increment it
    // while the test reads it.
    static std::atomic<int> runs{0};
    const auto countRun = [](void*) -> unsigned {
        ++runs;
        return 1;
    };
    FailNextThreadStartForTesting();
    QVERIFY(!StartDetachedThread(countRun, nullptr));

    // Only the next start fails; the one after it runs, and only it.
    ThreadProbe probe;
    std::future<int> ran = probe.ran.get_future();
    QVERIFY(StartDetachedThread(RecordRun, &probe));
    QCOMPARE(ran.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Checked only after the second thread has reported, which gives a wrongly started first one
    // time to show itself.
    QCOMPARE(runs.load(), 0);
}

void ServicesTest::busyCursorsNest()
{
    QVERIFY(!BusyCursor::IsActive());
    QVERIFY(!QGuiApplication::overrideCursor());
    // Held by pointer so that the test can end it at a chosen moment, after the inner one has
    // gone.
    auto outer = std::make_unique<BusyCursor>();
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    {
        BusyCursor inner;
        QVERIFY(BusyCursor::IsActive());
    }
    // The end of the inner cursor must not take the outer one's wait cursor with it.
    QVERIFY(BusyCursor::IsActive());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    outer.reset();
    QVERIFY(!BusyCursor::IsActive());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void ServicesTest::reapplyRestoresTheBusyCursorOnlyWhileOneLives()
{
    {
        BusyCursor busy;
        // Replaces the top override cursor without adding one, as other code might do while work
        // is in progress.
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
        BusyCursor::Reapply();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // With no BusyCursor alive, this must not set an override, since nothing would remove it
    // later.
    BusyCursor::Reapply();
    QVERIFY(!QGuiApplication::overrideCursor());
}

void ServicesTest::confinedBusyCursorShowsOverItsWindowOnly_data()
{
    QTest::addColumn<int>("busyCursors");
    QTest::addColumn<bool>("windowHasACursor");
    QTest::newRow("one busy cursor") << 1 << false;
    QTest::newRow("two nested busy cursors") << 2 << false;
    QTest::newRow("window with a cursor of its own") << 1 << true;
    QTest::newRow("nothing busy") << 0 << false;
}

// While the confinement lives, the application-wide override gives way to a wait cursor on one
// window. With two busy cursors, both overrides must vanish at once and both must return
// afterwards, which the final loop shows by ending them one at a time.
void ServicesTest::confinedBusyCursorShowsOverItsWindowOnly()
{
    QFETCH(int, busyCursors);
    QFETCH(bool, windowHasACursor);
    QWidget window;
    if (windowHasACursor) window.setCursor(Qt::CrossCursor);
    // Read before anything changes: the cross for a window with its own cursor, otherwise the
    // default shape. The window must show it again once the confinement ends.
    const Qt::CursorShape windowShape = window.cursor().shape();
    QWidget otherWindow;
    std::vector<std::unique_ptr<BusyCursor>> busy;
    for (int n = 0; n < busyCursors; ++n) busy.push_back(std::make_unique<BusyCursor>());
    {
        const BusyCursorConfinedTo confined(&window);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // With nothing busy, the confinement has to leave the window's cursor alone.
        QCOMPARE(window.cursor().shape(), busyCursors > 0 ? Qt::WaitCursor : windowShape);
        QCOMPARE(otherWindow.cursor().shape(), Qt::ArrowCursor);
    }
    QCOMPARE(window.cursor().shape(), windowShape);
    // Each busy cursor is back, and ends as before.
    for (int n = busyCursors; n > 0; --n) {
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        busy.pop_back();
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void ServicesTest::timersFireWithTheirIds()
{
    auto window = std::make_unique<QWidget>();
    // Declared before the timers, so it outlives the callback that refers to it.
    QList<unsigned> fired;
    WindowTimers timers(window.get(), [&fired](unsigned timerId) { fired << timerId; });
    timers.Start(100, 10);
    timers.Start(7, 10);
    QVERIFY(timers.IsActive(100) && timers.IsActive(7));
    QTRY_VERIFY(fired.contains(100u) && fired.contains(7u));
    // Stop returns true only for a running timer: the second call for 100 and the call for 55,
    // which was never started, give false.
    QVERIFY(timers.Stop(100));
    QVERIFY(!timers.IsActive(100));
    QVERIFY(!timers.Stop(100));
    QVERIFY(!timers.Stop(55));
    fired.clear();
    // Two more entries show that timer 7 repeats and that stopping 100 did not disturb it.
    QTRY_VERIFY(fired.size() >= 2);
    QVERIFY(!fired.contains(100u));
}

void ServicesTest::timerStoppedInItsCallbackFiresOnce()
{
    QWidget window;
    int fired = 0;
    // The callback needs the object's name before the object exists. It captures the pointer by
    // reference, so it sees the value assigned below, well before the first timer event.
    WindowTimers* timers = nullptr;
    timers = new WindowTimers(&window, [&](unsigned timerId) {
        ++fired;
        timers->Stop(timerId);
    });
    timers->Start(100, 5);
    QTRY_COMPARE(fired, 1);
    // Ten intervals of 5 ms pass here, enough for a timer that survived its own Stop to fire
    // again.
    QTest::qWait(50);
    QCOMPARE(fired, 1);
    QVERIFY(!timers->IsActive(100));
}

void ServicesTest::startingAnIdAgainReplacesItsTimer()
{
    QWidget window;
    int fired = 0;
    WindowTimers timers(&window, [&fired](unsigned) { ++fired; });
    timers.Start(100, 60000);
    timers.Start(100, 10);
    // Only the 10 ms interval can fire within the wait; had the first 60000 ms one been kept, this
    // would time out.
    QTRY_VERIFY(fired >= 1);
    timers.Start(100, 60000);
    // No events are processed between Start and this reset, so a later count can only come from a
    // 10 ms timer left running.
    fired = 0;
    QTest::qWait(50);
    QCOMPARE(fired, 0);
}

// Supplies main with an application object, which the widgets, cursors and timers above need.
QTEST_MAIN(ServicesTest)
#include "ServicesTest.moc"
