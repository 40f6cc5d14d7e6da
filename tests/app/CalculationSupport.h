#pragma once

// What the tests of the Calculate command share: a watcher for the windows a calculation opens,
// a person's way of asking for a calculation, and the engine's own answer to compare with.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/dialogs/ProgressWindow.h"
#include "app/dialogs/SplashDlg.h"
#include "controls/CColorListCtrl.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/engine/networks/EngineTestSupport.h"

namespace zorvik {

// Looks at the top-level windows on every turn of any event loop, including the calculation's
// waits and the message boxes' own loops: records each message box ("caption|text") and each
// state of the progress window ("caption|status"), and hands every new message box to a policy.
class WindowWatcher {
public:
    using BoxPolicy = std::function<void(QMessageBox&)>;

    // By default a message box is closed at once, as a person pressing OK.
    explicit WindowWatcher(BoxPolicy policy = PressOk)
        : policy_(std::move(policy))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(0);
    }

    static void PressOk(QMessageBox& box) { QTest::mouseClick(box.buttons().first(), Qt::LeftButton); }
    static void LeaveOpen(QMessageBox&) { }

    QStringList messageBoxes;
    QStringList progressStates;
    // Called on each look while a progress window exists; for tests that act during the wait.
    std::function<void()> duringProgress;

private:
    void Look()
    {
        if (CSplashDlg* progress = CurrentProgressWindow()) {
            const QString state = progress->windowTitle() + '|' + progress->Controls().status->text();
            if (progressStates.isEmpty() || progressStates.last() != state) progressStates << state;
            if (duringProgress) duringProgress();
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible() || seen_.contains(box)) continue;
            seen_ << box;
            messageBoxes << box->windowTitle() + '|' + box->text();
            policy_(*box);
        }
    }

    BoxPolicy policy_;
    QTimer timer_;
    QList<QPointer<QMessageBox>> seen_;
};

// The main dialog's results list.
inline CColorListCtrl& ResultsOf(const CZorvikDlg& dialog)
{
    return *dialog.Controls().results;
}

// Sets the required value, ticks the given net-type buttons and presses "Calculate".
inline void Calculate(CZorvikDlg& dialog, const QString& required, const QList<int>& netTypeButtons)
{
    auto* field = dialog.Controls().requiredValue;
    field->selectAll();
    QTest::keyClicks(field, required);
    if (required.isEmpty()) field->clear();
    for (int id : netTypeButtons) {
        QWidget* button = ControlOf(dialog, id);
        if (!IsChecked(dialog, id)) Click(button);
    }
    QWidget* calculate = dialog.Controls().calculate;
    QVERIFY(calculate->isEnabled());
    Click(calculate);
}

// Clicks row `row` of a result list, in its second column.
inline void ClickRow(CColorListCtrl& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 1)).center());
}

// The engine's own results for a request with every value allowed at every position.
class EngineAnswer {
public:
    EngineAnswer(uint32_t mask, double required)
    {
        calculator_.r1Candidates = engine_test::AllValues();
        calculator_.r2Candidates = calculator_.r1Candidates;
        calculator_.r3Candidates = calculator_.r1Candidates;
        calculator_.Run(mask, required);
    }
    const ResultSet& Results() const { return calculator_.Results(); }
    const BaseValueTable& Values() const { return calculator_.BaseValues(); }

private:
    engine_test::QuietCalculator calculator_;
};

}  // namespace zorvik
