// The keys and buttons that end the main window, or do not: Enter asks for the calculation the
// field is filled in for and never ends the program; Escape, Quit and the close box do, after a
// question when the Dividers window holds results.
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/divider/DividerDialog.h"
#include "tests/app/CalculationSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// exec's result when the test had to end a window that stayed open.
constexpr int kStayedOpen = -1;

// Presses Escape, Quit or the close box of the main window.
void AskToEnd(CZorvikDlg& dialog, const QString& how)
{
    // Escape goes to the input field, where the focus would be in use, so the test also covers the
    // key's way from there to the window. A `how` that matches none of the three names does
    // nothing.
    if (how == "escape") QTest::keyClick(dialog.Controls().requiredValue, Qt::Key_Escape);
    if (how == "quit") Click(dialog.Controls().quit);
    if (how == "close") dialog.close();
}

// Opens the Dividers window from the main window and, when `calculate`, lists dividers in it
// (its start-up inputs, 12 V to 3.3 V, give some).
DividerDialog* OpenDividers(CZorvikDlg& dialog, bool calculate)
{
    Click(dialog.Controls().divider);
    auto* dividers = dialog.findChild<DividerDialog*>();
    // Null means that the click opened no window; the caller checks for it.
    if (!dividers || !calculate) return dividers;
    // Connected before the click, so a calculation that finishes during the click is counted as
    // well.
    QSignalSpy finished(dividers, &DividerDialog::calculationFinished);
    dividers->CalculateButton().click();
    // wait() looks for a further signal, so calling it after the only one had arrived would sit
    // out the full minute. A timeout is not reported here; it shows when the caller compares
    // HoldsResults().
    if (finished.count() == 0) finished.wait(60000);
    return dividers;
}
}  // namespace

class MainKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    void keysEndTheWindowOrNot_data()
    {
        // `how` picks the branch in the test, `result` is what exec() must return, and
        // `listsResults` tells whether the results list must have rows afterwards.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("listsResults");
        QTest::newRow("Enter in the field calculates and the window stays") << "enter-field" << kStayedOpen << true;
        QTest::newRow("Enter in the field with Calculate disabled does nothing")
            << "enter-field-disabled" << kStayedOpen << false;
        QTest::newRow("Enter on a focused net-type button ticks it") << "enter-net-type" << kStayedOpen << false;
        QTest::newRow("Enter on the list does not end the window") << "enter-list" << kStayedOpen << false;
        // 2 is the window's own end code. It differs from QDialog's Rejected (0) and Accepted (1)
        // and from kStayedOpen, so each way of ending can be told apart.
        QTest::newRow("Escape ends") << "escape" << 2 << false;
        QTest::newRow("Quit ends") << "quit" << 2 << false;
        QTest::newRow("close box ends") << "close" << 2 << false;
        QTest::newRow("Enter on a focused Quit presses it") << "enter-quit" << 2 << false;
    }

    void keysEndTheWindowOrNot()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(bool, listsResults);
        CZorvikDlg dialog;
        WindowWatcher noticesClosed;
        // exec() blocks, so the keys are sent from a zero timer, which fires once exec's event
        // loop is running.
        QTimer::singleShot(0, &dialog, [&] {
            QWidget* field = dialog.Controls().requiredValue;
            if (how == "enter-field" || how == "enter-field-disabled") {
                QTest::keyClicks(field, "4k7");
                // The only difference between the two rows: with no net type ticked "Calculate"
                // stays disabled, and Enter must then list nothing.
                if (how == "enter-field") Click(ControlOf(dialog, kSeriesButton));
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
            } else if (how == "enter-net-type") {
                QWidget* button = ControlOf(dialog, kSeriesButton);
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
                QVERIFY(IsChecked(dialog, kSeriesButton));
            } else if (how == "enter-list") {
                dialog.Controls().results->setFocus();
                QTest::keyClick(dialog.Controls().results, Qt::Key_Return);
            } else if (how == "enter-quit") {
                dialog.Controls().quit->setFocus();
                QTest::keyClick(dialog.Controls().quit, Qt::Key_Return);
            } else {
                AskToEnd(dialog, how);
            }
            // A window that survived the key is ended here with -1. That makes exec() return and
            // turns "stayed open" into a value the data row can name.
            if (dialog.isVisible()) dialog.done(kStayedOpen);
        });
        QCOMPARE(dialog.exec(), result);
        // The dialog lives on the stack, so its list can still be read after exec() has returned.
        QCOMPARE(ResultsOf(dialog).GetItemCount() > 0, listsResults);
    }

    // Ending the program would lose the Dividers window's results: it asks once, and Escape in
    // the question keeps everything.
    void dividerResultsAreNotLostUnasked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dividerWindow");
        QTest::addColumn<bool>("dividerResults");
        // Either the key to press in the question ("escape", "enter") or the caption of the button
        // to click; empty where no question is expected.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ends");
        QTest::newRow("no Dividers window: Escape ends unasked") << "escape" << false << false << "" << false << true;
        QTest::newRow("Dividers window without results: Quit ends unasked")
            << "quit" << true << false << "" << false << true;
        QTest::newRow("divider results, Escape, Escape in the question keeps the window")
            << "escape" << true << true << "escape" << true << false;
        QTest::newRow("divider results, Quit, Cancel keeps the window")
            << "quit" << true << true << "cancel" << true << false;
        // The two "close" entries differ: the first is the main window's close box, the second the
        // question's Close button.
        QTest::newRow("divider results, close box, Close ends") << "close" << true << true << "close" << true << true;
        // Enter presses the question's default button, so this row pins the default to the choice
        // that loses nothing.
        QTest::newRow("divider results, Escape, Enter in the question keeps the window")
            << "escape" << true << true << "enter" << true << false;
    }

    void dividerResultsAreNotLostUnasked()
    {
        QFETCH(QString, how);
        QFETCH(bool, dividerWindow);
        QFETCH(bool, dividerResults);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ends);
        const auto dialog = ShowMainDialog();
        // A QPointer turns null if the Dividers window is destroyed, so the check at the end can
        // tell a lost window from a kept one.
        QPointer<DividerDialog> dividers;
        if (dividerWindow) {
            dividers = OpenDividers(*dialog, dividerResults);
            QVERIFY(dividers);
            // Confirms the starting state first; otherwise a calculation that gave nothing would
            // look like a missing question.
            QCOMPARE(dividers->HoldsResults(), dividerResults);
        }
        QStringList questions;
        // Must exist before AskToEnd, since the question is answered while that call is still
        // running. Every box adds its text, so asking twice makes the list too long and fails the
        // comparison.
        WindowWatcher watcher([&](QMessageBox& box) {
            questions << box.text();
            if (answer == "escape") QTest::keyClick(&box, Qt::Key_Escape);
            if (answer == "enter") QTest::keyClick(&box, Qt::Key_Return);
            for (QAbstractButton* button : box.buttons())
                if (button->text().compare(answer, Qt::CaseInsensitive) == 0) Click(button);
        });
        AskToEnd(*dialog, how);
        const QStringList expected{QStringLiteral("Close Zorvik? The divider results will be lost.")};
        QCOMPARE(questions, asked ? expected : QStringList{});
        QCOMPARE(!dialog->isVisible(), ends);
        if (!ends) {
            QVERIFY(dividers && dividers->HoldsResults());
            // A QDialog's result is 0 until something ends it, so this shows that no end code was
            // set behind the window that stayed.
            QCOMPARE(dialog->result(), 0);
        }
    }
};

ZORVIK_TEST_CLASS(MainKeysTest)
#include "MainKeysTest.moc"
