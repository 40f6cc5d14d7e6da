// The Calculate command through the main window: the rows it lists, the notice, the progress
// window, the failure paths and repeated calculations.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QEnterEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/dialogs/BusyCursor.h"
#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/mainwindow/ResultList.h"
#include "controls/CColorListCtrl.h"
#include "engine/values/ValueText.h"
#include "tests/app/CalculationSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// What row `row` of the list must show for result `result`.
QStringList ExpectedRow(int row, const NetResult& result, const BaseValueTable& values)
{
    // An index below 0 gives an empty cell, so a result whose `r3` is -1 is expected with a blank
    // R3 column; 0 and above pick a value from `values`.
    const auto label = [&](int32_t index) {
        return index < 0 ? QString() : QString::fromStdString(FormatResistance(values[index].value));
    };
    return {QString::number(row + 1),
            QString::asprintf("%.9f", result.value),
            QString::asprintf("%2.9f", result.delta),
            label(result.r1),
            label(result.r2),
            label(result.r3),
            QString::fromLatin1(NetTypeName(result.type))};
}

// Asks the list for its own column count, so the comparison with the seven cells of ExpectedRow
// also fails when a column is added or missing.
QStringList RowOf(const CColorListCtrl& list, int row)
{
    QStringList cells;
    for (int column = 0; column < list.GetColumnCount(); ++column) cells << list.GetItemText(row, column);
    return cells;
}

// Counts the pixels of the list whose colour is near `color`, as anti-aliased text draws it.
int PixelsNear(CColorListCtrl& list, const QColor& color)
{
    // grab() draws the whole widget, header and frame included, so the count covers more than the
    // rows.
    const QImage image = list.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by up to 39. For (220, 70, 0) a pixel of (200, 90, 30)
            // counts, with differences of 20, 20 and 30; (220, 110, 0) does not, because its green
            // is off by 40.
            if (qAbs(pixel.red() - color.red()) < 40 && qAbs(pixel.green() - color.green()) < 40
                && qAbs(pixel.blue() - color.blue()) < 40)
                ++count;
        }
    return count;
}

// A main window whose worker runs out of memory.
class OutOfMemoryDlg : public CZorvikDlg {
protected:
    // Replaces the base class's work completely, so the calculator is left with no results that a
    // later refill could list.
    void RunCalculation() override { throw std::bad_alloc(); }
};

// A main window whose system refuses the worker thread once `refuseThread` is set.
class ThreadRefusingDlg : public CZorvikDlg {
public:
    // Starts as false so that a first calculation can succeed and leave results behind before the
    // thread is refused.
    bool refuseThread = false;

protected:
    void StartCalculationThread() override
    {
        // This is the error the constructor of std::thread reports when the system cannot give it
        // a thread.
        if (refuseThread) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        CZorvikDlg::StartCalculationThread();
    }
};

// A main window whose worker first calls `Throw`, and calculates when that throws nothing.
class ThrowingWorkerDlg : public CZorvikDlg {
public:
    // Must be set before a calculation starts, because calling an empty std::function throws
    // std::bad_function_call. It runs on the worker's thread, so it must not touch widgets.
    std::function<void()> Throw;

protected:
    void RunCalculation() override
    {
        // An exception leaves the method here and skips the real calculation; a normal return goes
        // on to it.
        Throw();
        CZorvikDlg::RunCalculation();
    }
};

// A main window whose calculator writes its timing lines into `stream`.
class TimingStreamDlg : public CZorvikDlg {
public:
    // A std::ostream cannot be copied, so the stream has to outlive the dialog. The test below
    // declares it first, and it is therefore destroyed last.
    explicit TimingStreamDlg(std::ostream& stream) { SetTimingStream(stream); }
};

// Keeps what was written to it and, separately, what of that had been flushed.
class FlushRecorder : public std::stringbuf {
public:
    // A snapshot of the last flush. Text written later is in str() but not in here, so the two are
    // equal only when nothing waits to be flushed.
    std::string flushed;

protected:
    int sync() override
    {
        // Flushing the std::ostream on top ends up here. str() returns everything written since
        // the start, so the snapshot grows from one calculation to the next. The 0 returned below
        // means success; -1 would set the stream's badbit and stop later output.
        flushed = str();
        return 0;
    }
};

// A main window whose worker takes half a second and counts the workers, and how many ran at once.
class CountingWorkersDlg : public CZorvikDlg {
public:
    // Atomic because the worker counts it up on its own thread while the test resets and reads it
    // on the main one.
    std::atomic<int> started{0};
    std::atomic<int> mostAtOnce{0};

protected:
    void RunCalculation() override
    {
        ++started;
        // The atomic increment returns the new number, so two overlapping workers get 1 and 2 and
        // cannot both see the same count.
        const int atOnce = ++running_;
        // Raises the maximum without a lock. With 1 stored and `atOnce` 2 the exchange stores 2
        // and the loop ends; with 2 stored and `atOnce` 1 it ends at once. When another thread
        // changes the value in between, compare_exchange_weak loads the new one into `most` and
        // the comparison is made again.
        for (int most = mostAtOnce; atOnce > most && !mostAtOnce.compare_exchange_weak(most, atOnce);) { }
        // Stretches the time in which a second worker could overlap. It blocks the worker's thread
        // only, so the main thread stays free to handle events.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        CZorvikDlg::RunCalculation();
        --running_;
    }

private:
    std::atomic<int> running_{0};
};

// What reaches the window while a calculation waits for its worker, other than the user's own
// input, which stays queued.
enum class DuringWait { AccessiblePress, TimerClick, QueuedClick, HeaderClick };

// Meant to be called from a watcher's `duringProgress`, while the command is still waiting. The
// timer and the queued call act on a later turn of the event loop, after this function has
// returned; the header click is delivered before it returns.
void Interfere(CZorvikDlg& dialog, DuringWait what)
{
    auto* calculate = dialog.Controls().calculate;
    CColorListCtrl& list = *dialog.Controls().results;
    switch (what) {
    case DuringWait::AccessiblePress:
        // Goes the way a screen reader does, through the button's accessible interface and its
        // press action, so the test sends no mouse or key event.
        QAccessible::queryAccessibleInterface(calculate)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        break;
    case DuringWait::TimerClick: QTimer::singleShot(0, calculate, &QAbstractButton::click); break;
    case DuringWait::QueuedClick:
        // The queued connection has to be named: the automatic one would call click() at once, as
        // caller and button live on the same thread.
        QMetaObject::invokeMethod(calculate, &QAbstractButton::click, Qt::QueuedConnection);
        break;
    case DuringWait::HeaderClick:
        // The point lies 5 pixels inside the left edge of column 2, Delta, in the coordinates of
        // the header's viewport.
        QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(list.columnViewportPosition(2) + 5, 5));
        break;
    }
}
}  // namespace

// Makes the enumeration known to Qt's meta-type system, through which the columns of a data table
// are stored and fetched.
Q_DECLARE_METATYPE(DuringWait)
using Thrower = std::function<void()>;
// Rows have to wrap their lambdas in Thrower(...), since QTest checks each cell's type against its
// column and a bare lambda has a type of its own.
Q_DECLARE_METATYPE(Thrower)

class MainCalculateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        // Fixes the full stop as decimal separator, so that inputs such as "1.5M" read the same
        // whatever the locale of the machine.
        OverrideSystemDecimalSeparator('.');
    }

    // Each row states one request twice: text and buttons go to the window, mask and ohms to the
    // engine. Both halves must agree, as "1.5M" and 1.5e6 do, or the comparison is between
    // different questions.
    void listShowsTheEnginesResultsInOrder_data()
    {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<uint32_t>("mask");
        QTest::addColumn<double>("ohms");
        QTest::newRow("4k7, R1 + R2") << "4k7" << QList<int>{1026} << uint32_t(NetSeries) << 4700.0;
        QTest::newRow("1.5M, R1 || R2 and (R1 || R2) + R3")
            << "1.5M" << QList<int>{1028, 1027} << uint32_t(NetParallel | NetParallelSeries) << 1.5e6;
        QTest::newRow("every shape: 1000 of many rows") << "33k" << QList<int>{1026, 1028, 1029, 1027, 1030, 1031}
                                                        << uint32_t(kAllTwoAndThreeResistorShapes) << 33000.0;
    }

    // Puts the same request to the window and directly to the engine, then compares the rows cell
    // by cell in the engine's order, so a differently sorted list fails too.
    void listShowsTheEnginesResultsInOrder()
    {
        QFETCH(QString, required);
        QFETCH(QList<int>, buttons);
        QFETCH(uint32_t, mask);
        QFETCH(double, ohms);
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, required, buttons);

        const EngineAnswer engine(mask, ohms);
        const CColorListCtrl& list = *dialog->Controls().results;
        // The list stops at 1000 rows: 300 results give 300 rows, 2500 give 1000. The template
        // argument is needed because size() and the literal have different types.
        QCOMPARE(list.GetItemCount(), int(std::min<size_t>(engine.Results().size(), 1000)));
        for (int row = 0; row < list.GetItemCount(); ++row)
            QCOMPARE(RowOf(list, row), ExpectedRow(row, engine.Results()[size_t(row)], engine.Values()));
        const QModelIndex rank = list.model()->index(0, 0);
        QCOMPARE(list.model()->data(rank, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
        QCOMPARE(list.model()->data(rank, Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 250));
        // The Value column supplies no background, which converts to an invalid QColor, so the
        // view paints it from its palette. The rank column above has fixed colours.
        QVERIFY(!list.model()->data(list.model()->index(0, 1), Qt::BackgroundRole).value<QColor>().isValid());
        QVERIFY(!(list.model()->flags(rank) & Qt::ItemIsEditable));
        // One calculation ends in exactly one box, the notice; an additional error box would make
        // this 2.
        QCOMPARE(watcher.messageBoxes.size(), 1);
    }

    // The watcher leaves the box alone here, so Calculate can return only if the notice goes away
    // without a click.
    void noticeTellsTheTimeAndClosesByItself()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher(WindowWatcher::LeaveOpen);
        // Started before the command, so the measured time also holds the calculation and can only
        // be longer than the notice's own 2 s. The limit of 1900 leaves 100 ms for an early timer.
        QElapsedTimer clock;
        clock.start();
        Calculate(*dialog, "4k7", {1026});
        // The list is filled only after the notice has gone, 2 s after it came.
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(watcher.messageBoxes.size(), 1);
        // The watcher joins title and text with `|`, which is escaped here because it means "or"
        // in a pattern. Six decimals after a leading 0 are required: 0.012345 matches, 1.012345
        // does not, so the calculation must also take less than a second.
        static const QRegularExpression notice(R"(^Calculation finished\|Calculation time: 0\.\d{6}$)");
        QVERIFY2(notice.match(watcher.messageBoxes.first()).hasMatch(), qPrintable(watcher.messageBoxes.first()));
        QVERIFY(dialog->Controls().results->GetItemCount() > 0);
    }

    void progressWindowShowsEveryStepAndGoes()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026, 1030});
        const QStringList expected{
            "Loading|Init",
            "Calculating...|Init",
            "Calculating...|Collecting data...",
            "Calculating...|Select nets...",
            "Calculating...|Select resistors...",
            "Calculating...|Computing data...",
        };
        // Compares the whole list, so a step that is missing, repeated or out of order fails. The
        // part after each `|` is the status text.
        QCOMPARE(watcher.progressStates, expected);
        QVERIFY(!CurrentProgressWindow());
    }

    void windowCannotBeClosedWhileCalculating()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        int closeAttempts = 0;
        // The hook runs while the progress window is up, which puts each close() in the middle of
        // the command.
        watcher.duringProgress = [&] {
            ++closeAttempts;
            dialog->close();
        };
        Calculate(*dialog, "4k7", {1026});
        // Without this the test would pass even if the hook had never run, since a window nobody
        // tried to close is visible anyway.
        QVERIFY(closeAttempts > 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->Controls().results->GetItemCount() > 0);
    }

    // Busy over everything while the worker runs; while a box is up, over the main window only,
    // so the box's OK button shows the normal pointer.
    void busyCursorCoversTheWaitAndOnlyTheMainWindowUnderABox_data()
    {
        QTest::addColumn<bool>("workerFails");
        QTest::newRow("the notice") << false;
        QTest::newRow("an error box") << true;
    }

    void busyCursorCoversTheWaitAndOnlyTheMainWindowUnderABox()
    {
        QFETCH(bool, workerFails);
        // One class serves both rows: when `Throw` returns, the calculation ends with the notice,
        // and when it throws, with an error box.
        ThrowingWorkerDlg dialog;
        dialog.Throw = [workerFails] {
            if (workerFails) throw std::runtime_error("failed");
        };
        dialog.show();
        // overrideCursor() is null when no override is set. That reads as the arrow here, so the
        // check for null near the end of the test is needed to tell the two apart.
        const auto shape = [](const QCursor* cursor) { return cursor ? cursor->shape() : Qt::ArrowCursor; };
        QList<Qt::CursorShape> duringWait;
        QStringList underBox;
        WindowWatcher watcher([&](QMessageBox& box) {
            // The shapes are written as Qt's enumeration numbers, 0 for the arrow and 3 for the
            // wait cursor, so the expected line is "override 0, main window 3, box 0, OK 0".
            underBox << QStringLiteral("override %1, main window %2, box %3, OK %4")
                            .arg(shape(QGuiApplication::overrideCursor()))
                            .arg(dialog.cursor().shape())
                            .arg(box.cursor().shape())
                            .arg(box.buttons().first()->cursor().shape());
            // Comes after the recording, because the box has to be open while its cursors are
            // read. A handler given to the watcher closes the box itself.
            WindowWatcher::PressOk(box);
        });
        // The busy cursor starts just before the worker does, while the status says so.
        watcher.duringProgress = [&] {
            if (CurrentProgressWindow()->Controls().status->text() == "Computing data...")
                duringWait << shape(QGuiApplication::overrideCursor());
        };
        Calculate(dialog, "4k7", {1026});
        // all_of is true for an empty range, so the check after this one means something only once
        // a shape has been recorded.
        QVERIFY(!duringWait.isEmpty());
        QVERIFY(
            std::all_of(duringWait.begin(), duringWait.end(), [](Qt::CursorShape s) { return s == Qt::WaitCursor; }));
        // %3 stands twice, as the box and its OK button must both show the arrow. The list has one
        // entry, so a second box would fail as well.
        QCOMPARE(underBox,
                 QStringList{QStringLiteral("override %1, main window %2, box %3, OK %3")
                                 .arg(Qt::ArrowCursor)
                                 .arg(Qt::WaitCursor)
                                 .arg(Qt::ArrowCursor)});
        // Null says more than an arrow would: each override cursor that was set has been taken
        // back.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    }

    // Checks both sides of the window's reaction to an enter event: during a wait it restores the
    // busy cursor, and without one it sets none.
    void pointerEnteringTheWindowGetsTheBusyCursorBack()
    {
        const auto dialog = ShowMainDialog();
        {
            CPersistentWaitCursor waitCursor;
            // Replaces the shape of the current override without adding another, so a single
            // restore still removes it when the block ends.
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), dialog->mapToGlobal(QPointF(10, 10)));
            // sendEvent delivers the event before it returns, so the cursor can be checked on the
            // next line.
            QApplication::sendEvent(dialog.get(), &enter);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // The wait cursor object was destroyed at the end of the block, and its override must have
        // gone with it.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), dialog->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(dialog.get(), &enter);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void emptyROneTreeEndsWithTheNoMatchMessage()
    {
        const auto dialog = ShowMainDialog();
        CheckTreeCombo& tree = *dialog->Controls().values[0];
        // Without the recursive flag findItems returns top-level items only, here the decade
        // headers. Unticking a header unticks the values below it, which leaves R1 without any
        // value.
        for (CheckTreeCombo::Item header : tree.DropDownTree()->findItems("*", Qt::MatchWildcard))
            tree.SetCheck(header, CheckAction::Uncheck);
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026});
        CColorListCtrl& list = *dialog->Controls().results;
        QCOMPARE(list.GetItemCount(), 0);
        QCOMPARE(watcher.messageBoxes.size(), 1);
        // Not "Calculating....   Please wait." in orange-red any more, but the list's normal text.
        QCOMPARE(PixelsNear(list, QColor(220, 70, 0)), 0);
        QCOMPARE(PixelsNear(list, QColor(0, 220, 120)), 0);
        // The counts of 0 above would also hold for a list that draws nothing, so this asks for
        // more than 20 pixels in the text colour as well.
        QVERIFY2(PixelsNear(list, list.palette().color(QPalette::Text)) > 20, "no empty message in the text colour");
        // Drawn as a list like it with that message in the default colour is drawn.
        CColorListCtrl reference;
        // Font, size, extended style and columns are made equal first; otherwise the pictures
        // could differ for reasons other than the message.
        reference.setFont(list.font());
        reference.resize(list.size());
        reference.SetExtendedStyle(list.GetExtendedStyle());
        SetUpResultColumns(reference);
        // A default-constructed QColor is invalid and stands for the list's default colour.
        reference.SetEmptyMessage("No network matches the chosen values.", QColor());
        QCOMPARE(list.viewport()->grab().toImage(), reference.viewport()->grab().toImage());
    }

    // The wait keeps the windows painted, so timers, queued calls and accessibility actions get
    // through; none of them may start a second worker or refill the list from a calculator
    // that the worker is filling.
    void calculateAndRefillWaitForTheWorker_data()
    {
        QTest::addColumn<DuringWait>("what");
        QTest::newRow("Calculate pressed by an accessibility client") << DuringWait::AccessiblePress;
        QTest::newRow("Calculate clicked by a timer") << DuringWait::TimerClick;
        QTest::newRow("Calculate clicked by a queued call") << DuringWait::QueuedClick;
        QTest::newRow("column header clicked") << DuringWait::HeaderClick;
    }

    // Calculates once undisturbed, then interferes a single time during a second calculation, and
    // checks that one worker ran and the list shows the second request.
    void calculateAndRefillWaitForTheWorker()
    {
        QFETCH(DuringWait, what);
        CountingWorkersDlg dialog;
        dialog.show();
        WindowWatcher watcher;
        // Leaves results in the calculator and rows in the list, so that a header click during the
        // next wait would have something to show.
        Calculate(dialog, "4k7", {1026});
        // Drops the first worker from the count. `mostAtOnce` may stay, since a lone worker leaves
        // it at 1.
        dialog.started = 0;

        bool interfered = false;
        int mostRowsDuringWait = 0;
        watcher.duringProgress = [&] {
            // Taken on every call of the hook and kept as a maximum, so a list filled for a moment
            // during the wait is noticed too.
            mostRowsDuringWait = std::max(mostRowsDuringWait, dialog.Controls().results->GetItemCount());
            if (interfered || CurrentProgressWindow()->Controls().status->text() != "Computing data...") return;
            // Set before the interference, so that a nested call of this hook, should the click
            // process events, does not interfere again.
            interfered = true;
            Interfere(dialog, what);
        };
        // No buttons are passed because they toggle: R1 + R2 is still ticked from the first call,
        // and clicking it again would untick it.
        Calculate(dialog, "1k", {});
        // Whatever was pressed late has had its turn by now.
        QTest::qWait(200);

        QVERIFY(interfered);
        // A click that was merely postponed until the first worker had ended would make this 2,
        // even though `mostAtOnce` stayed at 1.
        QCOMPARE(dialog.started.load(), 1);
        QCOMPARE(dialog.mostAtOnce.load(), 1);
        QCOMPARE(mostRowsDuringWait, 0);
        // One notice for each of the two commands; a third would betray an additional calculation.
        QCOMPARE(watcher.messageBoxes.size(), 2);
        const EngineAnswer engine(NetSeries, 1000.0);
        QCOMPARE(dialog.Controls().results->GetItemCount(), int(std::min<size_t>(engine.Results().size(), 1000)));
        // The first row must belong to 1k, which rules out rows left over from the 4k7
        // calculation.
        QCOMPARE(RowOf(*dialog.Controls().results, 0), ExpectedRow(0, engine.Results()[0], engine.Values()));
    }

    // Calculates once normally and then again with the thread refused: the list and the net type
    // text are emptied, but the earlier results survive in the calculator.
    void threadThatCannotStartIsReported()
    {
        ThreadRefusingDlg dialog;
        dialog.show();
        WindowWatcher watcher;
        Calculate(dialog, "4k7", {1026});
        const int rowsBefore = dialog.Controls().results->GetItemCount();
        // Selecting a row fills the net type text. Only because it is filled here does the later
        // check for an empty text show that the failure cleared it.
        dialog.Controls().results->selectRow(0);
        QVERIFY(!dialog.Controls().netType->text().isEmpty());

        dialog.refuseThread = true;
        QTest::mouseClick(dialog.Controls().calculate, Qt::LeftButton);
        QCOMPARE(watcher.messageBoxes.size(), 2);
        QCOMPARE(watcher.messageBoxes.last(), QStringLiteral("Failed|pthread_create() failed for processing thread"));
        QCOMPARE(dialog.Controls().results->GetItemCount(), 0);
        QCOMPARE(dialog.Controls().netType->text(), QString());
        QVERIFY(!CurrentProgressWindow());
        QVERIFY(!BusyCursor::IsActive());
        // The calculator still holds the earlier results; a header click lists them again.
        QTest::mouseClick(dialog.Controls().results->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(dialog.Controls().results->columnViewportPosition(2) + 5, 5));
        QCOMPARE(dialog.Controls().results->GetItemCount(), rowsBefore);
    }

    void workerOutOfMemoryShowsAnErrorAndNoRows()
    {
        OutOfMemoryDlg dialog;
        dialog.show();
        WindowWatcher watcher;
        Calculate(dialog, "4k7", {1026});
        QCOMPARE(watcher.messageBoxes.size(), 1);
        // Only the title is fixed; the text after `|` may be worded freely.
        QVERIFY2(watcher.messageBoxes.first().startsWith("Calculation failed|"),
                 qPrintable(watcher.messageBoxes.first()));
        QCOMPARE(dialog.Controls().results->GetItemCount(), 0);
        // No calculation succeeded before, so sorting by the first column must find nothing to
        // list.
        QTest::mouseClick(dialog.Controls().results->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(dialog.Controls().results->GetItemCount(), 0);
        QVERIFY(!BusyCursor::IsActive());
    }

    void workerExceptionIsReportedAndEndsNothingElse_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("message");
        QTest::newRow("standard exception") << Thrower([] { throw std::runtime_error("pair table missing"); })
                                            << "Calculation failed|The calculation failed: pair table missing";
        QTest::newRow("logic error") << Thrower([] { throw std::out_of_range("index 300"); })
                                     << "Calculation failed|The calculation failed: index 300";
        // An int has no what(), so this row needs a handler for any type and a message without
        // details.
        QTest::newRow("not an exception class")
            << Thrower([] { throw 42; }) << "Calculation failed|The calculation failed for a reason it did not name.";
    }

    // An exception that leaves a std::thread's function ends the whole program, so it has to be
    // caught on the worker and reported by the window.
    void workerExceptionIsReportedAndEndsNothingElse()
    {
        QFETCH(Thrower, thrower);
        QFETCH(QString, message);
        ThrowingWorkerDlg dialog;
        dialog.Throw = thrower;
        dialog.show();
        WindowWatcher watcher;
        Calculate(dialog, "4k7", {1026});
        // Comparing the whole list also rules out a "Calculation finished" notice after the error.
        QCOMPARE(watcher.messageBoxes, QStringList{message});
        QCOMPARE(dialog.Controls().results->GetItemCount(), 0);
        QVERIFY(!BusyCursor::IsActive());
        // The window goes on: the next calculation runs normally.
        dialog.Throw = [] {};
        // The text and the ticked net type are still in place, so a plain click is enough; passing
        // the button to Calculate again would untick it.
        QTest::mouseClick(dialog.Controls().calculate, Qt::LeftButton);
        QCOMPARE(watcher.messageBoxes.size(), 2);
        QVERIFY(watcher.messageBoxes.last().startsWith("Calculation finished|"));
        QVERIFY(dialog.Controls().results->GetItemCount() > 0);
    }

    // A pipe or a file must hold the timing lines of every calculation at once, not only when
    // the program ends.
    void timingLinesAreFlushedAfterEachCalculation()
    {
        FlushRecorder recorder;
        std::ostream stream(&recorder);
        TimingStreamDlg dialog(stream);
        dialog.show();
        WindowWatcher watcher;
        Calculate(dialog, "4k7", {1026});
        QCOMPARE(QString::fromStdString(recorder.flushed).count("Time for Calc resistors"), 1);
        // Equality means that nothing was written after the last flush.
        QCOMPARE(recorder.flushed, recorder.str());
        QTest::mouseClick(dialog.Controls().calculate, Qt::LeftButton);
        // The recorder keeps the first calculation's lines, so the second one brings the count to
        // 2.
        QCOMPARE(QString::fromStdString(recorder.flushed).count("Time for Calc resistors"), 2);
        QCOMPARE(recorder.flushed, recorder.str());
    }

    void secondCalculationStartsAfresh()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026, 1030});
        // R2 on its own values now: only 10 - 100 Ohm.
        QTest::mouseClick(dialog->Controls().sameAsR1ForR2, Qt::LeftButton);
        CheckTreeCombo& tree = *dialog->Controls().values[1];
        for (CheckTreeCombo::Item header : tree.DropDownTree()->findItems("*", Qt::MatchWildcard))
            tree.SetCheck(header, header->text(0) == "10 - 100 Ohm" ? CheckAction::Check : CheckAction::Uncheck);
        // Unticks both shapes of the first calculation, so that only the R1 || R2 button pressed
        // by the next call is in force.
        for (int shape : {1026, 1030}) QTest::mouseClick(ControlOf(*dialog, shape), Qt::LeftButton);
        Calculate(*dialog, "1k", {1028});

        QStringList secondDecade;
        // The decade from 10 to 100 Ohm starts at index 24 and holds 24 values, so its labels are
        // those of indexes 24 to 47.
        for (int index = 24; index < 48; ++index) secondDecade << QString::fromStdString(BaseValueLabel(index));
        const CColorListCtrl& list = *dialog->Controls().results;
        QVERIFY(list.GetItemCount() > 0);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            // Column 6 is the net and column 4 the R2 value. A row left from the first calculation
            // would show another net, and an ignored tree would show R2 values outside the decade.
            QCOMPARE(list.GetItemText(row, 6), QStringLiteral("R1 || R2"));
            QVERIFY2(secondDecade.contains(list.GetItemText(row, 4)), qPrintable(list.GetItemText(row, 4)));
        }
        QCOMPARE(watcher.messageBoxes.size(), 2);
    }
};

ZORVIK_TEST_CLASS(MainCalculateTest)
#include "MainCalculateTest.moc"
