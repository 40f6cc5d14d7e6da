// The Calculate command through the main window: the rows it lists, the notice, the progress
// window, the failure paths and repeated calculations.
#include <QEnterEvent>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <new>

#include "CColorListCtrl.h"
#include "DecimalSeparator.h"
#include "DetachedThread.h"
#include "PersistentWaitCursor.h"
#include "ValueText.h"
#include "test_main_calculation_support.h"

namespace {
// What row `row` of the list must show for result `result`.
QStringList ExpectedRow(int row, const NetResult& result, const BaseValueTable& values)
{
    // A negative index stands for a resistor that the net lacks. It gives an empty cell, so the
    // value table is not read before its start.
    const auto label = [&](int32_t index) {
        return index < 0 ? QString() : QString::fromStdString(FormatResistance(values[index].value));
    };
    // The rank counts from 1 while `row` counts from 0. The cells follow the list's column order:
    // rank, value, delta, R1, R2, R3 and net type, so R2 is column 4 and the type column 6.
    return {QString::number(row + 1),       QString::asprintf("%.9f", result.value),
            QString::asprintf("%2.9f", result.delta), label(result.r1),
            label(result.r2),               label(result.r3),
            QString::fromLatin1(NetTypeName(result.type))};
}

// Reads as many cells as the list has columns, so comparing with the seven cells of ExpectedRow
// also fails when a column is added or lost.
QStringList RowOf(const CColorListCtrl& list, int row)
{
    QStringList cells;
    for (int column = 0; column < list.GetColumnCount(); ++column) cells << list.GetItemText(row, column);
    return cells;
}

CColorListCtrl& ResultsOf(const CZorvikDlg& dialog) { return *dialog.ui().results; }

// Counts the pixels of the list whose colour is near `color`, as anti-aliased text draws it.
int PixelsNear(CColorListCtrl& list, const QColor& color)
{
    // grab() paints the widget into a pixmap, so the count covers what the list draws, including
    // text that belongs to no row.
    const QImage image = list.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by at most 39. For (220, 70, 0) that admits red 181 to 255,
            // green 31 to 109 and blue 0 to 39; edge pixels blended further into the background
            // are not counted.
            if (qAbs(pixel.red() - color.red()) < 40 && qAbs(pixel.green() - color.green()) < 40 &&
                qAbs(pixel.blue() - color.blue()) < 40)
                ++count;
        }
    return count;
}

// A main window whose worker runs out of memory.
class OutOfMemoryDlg : public CZorvikDlg {
protected:
    // Throws in place of the calculation, so the dialog's handling of a failed worker is tested
    // without using up memory.
    void RunCalculation() override { throw std::bad_alloc(); }
};
}  // namespace

class TestMainCalculate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once, before the first test makes a dialog. The point is fixed as decimal separator
        // because the expected texts are written with one, whatever the user's locale.
        CZorvikApp::SetUpWindowServices();
        overrideUserDecimalSeparator('.');
    }

    void listShowsTheEnginesResultsInOrder_data()
    {
        // `buttons` and `mask` describe the same net shapes, once as control ids to click and once
        // for the engine, and `ohms` is `required` as a number: "4k7" is 4700.0. A new row must
        // keep both pairs in step, or the window and the engine answer different questions.
        QTest::addColumn<QString>("required");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<uint32_t>("mask");
        QTest::addColumn<double>("ohms");
        QTest::newRow("4k7, R1 + R2") << "4k7" << QList<int>{1026} << uint32_t(NetSeries) << 4700.0;
        QTest::newRow("1.5M, R1 || R2 and (R1 || R2) + R3")
            << "1.5M" << QList<int>{1028, 1027} << uint32_t(NetParallel | NetParallelSeries) << 1.5e6;
        QTest::newRow("every shape: 1000 of many rows") << "33k" << QList<int>{1026, 1028, 1029, 1027, 1030, 1031}
                                                         << uint32_t(kAllWindowShapes) << 33000.0;
    }

    void listShowsTheEnginesResultsInOrder()
    {
        QFETCH(QString, required);
        QFETCH(QList<int>, buttons);
        QFETCH(uint32_t, mask);
        QFETCH(double, ohms);
        const auto dialog = ShowMainDialog();
        // Made before Calculate because the notice opens and closes within that call; a later
        // watcher would miss it.
        WindowWatcher watcher;
        Calculate(*dialog, required, buttons);

        // The expected rows come from the engine, asked directly with the mask and the ohms, not
        // through the window's input fields.
        const EngineAnswer engine(mask, ohms);
        const CColorListCtrl& list = ResultsOf(*dialog);
        // The list stops at 1000 rows: 40 results give 40 rows, 2500 give 1000.
        QCOMPARE(list.GetItemCount(), int(std::min<size_t>(engine.Results().size(), 1000)));
        for (int row = 0; row < list.GetItemCount(); ++row)
            QCOMPARE(RowOf(list, row), ExpectedRow(row, engine.Results()[size_t(row)], engine.Values()));
        // Only the rank cell has a background of its own; the cell beside it must return no valid
        // colour, which leaves it to the view's default.
        const QModelIndex rank = list.model()->index(0, 0);
        QCOMPARE(list.model()->data(rank, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
        QCOMPARE(list.model()->data(rank, Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 250));
        QVERIFY(!list.model()->data(list.model()->index(0, 1), Qt::BackgroundRole).value<QColor>().isValid());
        QVERIFY(!(list.model()->flags(rank) & Qt::ItemIsEditable));
        QCOMPARE(watcher.messageBoxes.size(), 1);
    }

    void noticeTellsTheTimeAndClosesByItself()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher(WindowWatcher::LeaveOpen);
        QElapsedTimer clock;
        clock.start();
        Calculate(*dialog, "4k7", {1026});
        // The list is filled only after the notice has gone, 2 s after it came.
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(watcher.messageBoxes.size(), 1);
        // The watcher joins caption and text with a bar. The pattern accepts only times below one
        // second, such as 0.015000.
        static const QRegularExpression notice(R"(^Calculation finished\|Calculation time: 0\.\d{6}$)");
        QVERIFY2(notice.match(watcher.messageBoxes.first()).hasMatch(), qPrintable(watcher.messageBoxes.first()));
        QVERIFY(ResultsOf(*dialog).GetItemCount() > 0);
    }

    void progressWindowShowsEveryStepAndGoes()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026, 1030});
        // Each entry is the window's title, a bar and its status text. The title changes while the
        // status is still "Init", hence two entries with that status.
        const QStringList expected{
            "Loading|Init",
            "Calculating...|Init",
            "Calculating...|Collecting data...",
            "Calculating...|Select nets...",
            "Calculating...|Select resistors...",
            "Calculating...|Computing data...",
        };
        QCOMPARE(watcher.progressStates, expected);
        QVERIFY(!CurrentProgressWindow());
    }

    void windowCannotBeClosedWhileCalculating()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        int closeAttempts = 0;
        watcher.duringProgress = [&] {
            ++closeAttempts;
            dialog->close();
        };
        Calculate(*dialog, "4k7", {1026});
        // Without this check the test would also pass if the hook had never run and nobody had
        // tried to close the window.
        QVERIFY(closeAttempts > 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(ResultsOf(*dialog).GetItemCount() > 0);
    }

    void busyCursorCoversTheWaitAndTheNotice()
    {
        const auto dialog = ShowMainDialog();
        QList<Qt::CursorShape> shapes;
        const auto record = [&] {
            // With no override cursor set the pointer is null; recording an arrow then makes the
            // check below fail instead of crashing here.
            const QCursor* cursor = QGuiApplication::overrideCursor();
            shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
        };
        // A watcher with its own handler leaves the answer to it, so the handler presses OK after
        // taking its sample.
        WindowWatcher watcher([&](QMessageBox& box) {
            record();
            WindowWatcher::PressOk(box);
        });
        // The busy cursor starts just before the worker does, while the status says so.
        watcher.duringProgress = [&] {
            if (CurrentProgressWindow()->controlText(1038) == "Computing data...") record();
        };
        Calculate(*dialog, "4k7", {1026});
        // std::all_of is true for an empty list, so the number of samples has to be checked first.
        QVERIFY(shapes.size() >= 2);
        QVERIFY(std::all_of(shapes.begin(), shapes.end(), [](Qt::CursorShape shape) { return shape == Qt::WaitCursor; }));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void pointerEnteringTheWindowGetsTheBusyCursorBack()
    {
        const auto dialog = ShowMainDialog();
        {
            CPersistentWaitCursor waitCursor;
            // Replaces the top override cursor without adding one, as if something else had
            // changed the pointer during the wait. The enter event must then restore the busy
            // shape.
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), dialog->mapToGlobal(QPointF(10, 10)));
            QApplication::sendEvent(dialog.get(), &enter);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The wait ended with the block above, so the same event must now leave the pointer alone.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), dialog->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(dialog.get(), &enter);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void emptyROneTreeEndsWithTheCalculatingMessage()
    {
        const auto dialog = ShowMainDialog();
        CheckTreeCombo& tree = *dialog->ui().values[0];
        // Without Qt::MatchRecursive findItems returns only top-level items, so the loop unchecks
        // the range headers and not single values.
        for (CheckTreeCombo::Item header : tree.DropDownTree()->findItems("*", Qt::MatchWildcard))
            tree.SetCheck(header, CheckAction::Uncheck);
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026});
        CColorListCtrl& list = ResultsOf(*dialog);
        QCOMPARE(list.GetItemCount(), 0);
        QCOMPARE(watcher.messageBoxes.size(), 1);
        // The two colours cannot be confused: near this one red is at least 181, near the other at
        // most 39.
        QVERIFY2(PixelsNear(list, QColor(220, 70, 0)) > 20, "no orange-red empty message");
        QCOMPARE(PixelsNear(list, QColor(0, 220, 120)), 0);
    }

    void threadThatCannotStartIsReported()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026});
        const int rowsBefore = ResultsOf(*dialog).GetItemCount();
        ResultsOf(*dialog).selectRow(0);
        // Makes sure there is a text to clear, since the empty text expected after the failure
        // would otherwise prove nothing.
        QVERIFY(!dialog->ui().netType->text().isEmpty());

        failNextThreadStartForTesting();
        // Clicks the button directly, so the input and the chosen shapes stay as the first run
        // left them.
        QTest::mouseClick(dialog->ui().calculate, Qt::LeftButton);
        // One box is the first run's notice, the other the failure; a failed start brings no
        // second notice.
        QCOMPARE(watcher.messageBoxes.size(), 2);
        QCOMPARE(watcher.messageBoxes.last(), QStringLiteral("Failed|pthread_create() failed for processing thread"));
        QCOMPARE(ResultsOf(*dialog).GetItemCount(), 0);
        QCOMPARE(dialog->ui().netType->text(), QString());
        QVERIFY(!CurrentProgressWindow());
        QVERIFY(!WaitCursorActive());
        // The calculator still holds the earlier results; a header click lists them again.
        QTest::mouseClick(ResultsOf(*dialog).horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(ResultsOf(*dialog).columnViewportPosition(2) + 5, 5));
        QCOMPARE(ResultsOf(*dialog).GetItemCount(), rowsBefore);
    }

    void workerOutOfMemoryShowsAnErrorAndNoRows()
    {
        OutOfMemoryDlg dialog;
        dialog.show();
        WindowWatcher watcher;
        Calculate(dialog, "4k7", {1026});
        QCOMPARE(watcher.messageBoxes.size(), 1);
        QVERIFY2(watcher.messageBoxes.first().startsWith("Calculation failed|"), qPrintable(watcher.messageBoxes.first()));
        QCOMPARE(ResultsOf(dialog).GetItemCount(), 0);
        // This dialog has no earlier results to fall back on, so the header click that lists rows
        // again after a failed thread start must list none here.
        QTest::mouseClick(ResultsOf(dialog).horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ResultsOf(dialog).GetItemCount(), 0);
        QVERIFY(!WaitCursorActive());
    }

    void secondCalculationStartsAfresh()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026, 1030});
        // R2 on its own values now: only 10 - 100 Ohm.
        QTest::mouseClick(dialog->ui().sameAsR1ForR2, Qt::LeftButton);
        CheckTreeCombo& tree = *dialog->ui().values[1];
        for (CheckTreeCombo::Item header : tree.DropDownTree()->findItems("*", Qt::MatchWildcard))
            tree.SetCheck(header, header->text(0) == "10 - 100 Ohm" ? CheckAction::Check : CheckAction::Uncheck);
        // The shape buttons toggle: a second click turns off the two shapes of the first run,
        // leaving only the one chosen next.
        for (int shape : {1026, 1030}) QTest::mouseClick(dialog->control(shape), Qt::LeftButton);
        Calculate(*dialog, "1k", {1028});

        QStringList secondDecade;
        // With 24 values to a decade, indices 0 to 23 are the first decade and 24 to 47 the one
        // from 10 to 100 Ohm.
        for (int index = 24; index < 48; ++index) secondDecade << QString::fromStdString(BaseValueLabel(index));
        const CColorListCtrl& list = ResultsOf(*dialog);
        // An empty list would pass the loop below without a single check.
        QVERIFY(list.GetItemCount() > 0);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            QCOMPARE(list.GetItemText(row, 6), QStringLiteral("R1 || R2"));
            QVERIFY2(secondDecade.contains(list.GetItemText(row, 4)), qPrintable(list.GetItemText(row, 4)));
        }
        QCOMPARE(watcher.messageBoxes.size(), 2);
    }

};

// Creates a QApplication, which widgets need; the guiless variant would not do here.
QTEST_MAIN(TestMainCalculate)
#include "test_main_calculate.moc"
