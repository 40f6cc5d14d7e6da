// The Calculate/Cancel/progress row every tool window shares: which button answers before,
// during and after a run, when the bar shows, and a bar that counts a run's steps.
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>
#include <chrono>

#include "app/shared/RunControls.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;
using namespace std::chrono_literals;

class RunControlsTest : public QObject {
    Q_OBJECT
private slots:
    // The run's button answers only between runs and is the window's default; Cancel only during
    // a run, unless the window says other work may be cancelled; the bar shows only during a run.
    void buttonsAndBarFollowTheRun_data()
    {
        QTest::addColumn<bool>("stepped");
        QTest::newRow("a busy bar") << false;
        QTest::newRow("a bar counting steps") << true;
    }

    void buttonsAndBarFollowTheRun()
    {
        QFETCH(bool, stepped);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        RunControls run(window, *column, QStringLiteral("Consolidate"));
        if (stepped) run.ShowSteps(100, 5ms, [] { return 40; });
        run.ShowRunning(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(run.RunButton().text(), QStringLiteral("Consolidate"));
        QVERIFY(run.RunButton().isDefault());
        QCOMPARE(run.RunButton().parentWidget(), &window);
        QCOMPARE(run.CancelButton().text(), QStringLiteral("Cancel"));
        QCOMPARE(run.Bar().maximum(), stepped ? 100 : 0);  // 0: busy
        QVERIFY(!run.Bar().isTextVisible());

        const struct {
            bool running;
            bool otherWorkCancellable;
        } states[]{{true, false}, {false, false}, {false, true}, {true, true}, {false, false}};
        for (const auto& state : states) {
            run.ShowRunning(state.running);
            if (state.otherWorkCancellable) run.ShowCancellable(true);
            QCOMPARE(run.RunButton().isEnabled(), !state.running);
            QCOMPARE(run.CancelButton().isEnabled(), state.running || state.otherWorkCancellable);
            QCOMPARE(run.Bar().isVisible(), state.running);
        }
    }

    // A bar counting steps starts each run at none done, follows what the run has done while it
    // goes, and stops reading once it ends.
    void aSteppedBarFollowsTheRun()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        RunControls run(window, *column, QStringLiteral("Calculate"));
        std::atomic<int> done{0};
        int reads = 0;
        run.ShowSteps(1000, 5ms, [&] {
            ++reads;
            return done.load();
        });
        run.ShowRunning(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (int pass = 0; pass < 2; ++pass) {
            done = 0;
            run.ShowRunning(true);
            QCOMPARE(run.Bar().value(), 0);
            done = 250;
            QTRY_COMPARE(run.Bar().value(), 250);
            done = 900;
            QTRY_COMPARE(run.Bar().value(), 900);
            run.ShowRunning(false);
            QCOMPARE(run.Bar().value(), 0);
            const int readsAtEnd = reads;
            done = 500;
            QTest::qWait(30);
            QCOMPARE(reads, readsAtEnd);
            QCOMPARE(run.Bar().value(), 0);
        }
    }
};

ZORVIK_TEST_CLASS(RunControlsTest)
#include "RunControlsTest.moc"
