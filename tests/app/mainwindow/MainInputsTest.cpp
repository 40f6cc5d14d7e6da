// The main window's inputs: the rule that enables "Calculate", series changes and the "= R1"
// boxes. The keys that end the window, or do not, are MainKeysTest's.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "controls/CPictureButton.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
void ClickButton(CZorvikDlg& dialog, int id)
{
    Click(ControlOf(dialog, id));
}

// Sends real key presses, so the field's validation and change handling run as they do for a user.
void TypeRequired(CZorvikDlg& dialog, const QString& text)
{
    auto* field = dialog.Controls().requiredValue;
    field->setFocus();
    // Selecting everything and pressing Backspace empties the field first, so an empty `text`
    // leaves it empty and the rest is not appended to older input.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

}  // namespace

class MainInputsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    // `buttonsClicked` is a sequence of clicks and not a set: 1028 twice ends with nothing ticked,
    // while 1028, 1029, 1028 leaves 1029 ticked.
    void calculateNeedsAcceptedTextAndANetType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("buttonsClicked");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty text, no net type") << "" << QList<int>{} << false;
        QTest::newRow("empty text reads as 0") << "" << QList<int>{1026} << true;
        QTest::newRow("4k7, no net type") << "4k7" << QList<int>{} << false;
        QTest::newRow("4k7, series") << "4k7" << QList<int>{1026} << true;
        QTest::newRow("4.7K, three-resistor shape") << "4.7K" << QList<int>{1031} << true;
        QTest::newRow("2M2, every shape") << "2M2" << QList<int>{1026, 1028, 1029, 1027, 1030, 1031} << true;
        QTest::newRow("letter other than k, m, g") << "4x7" << QList<int>{1026} << false;
        QTest::newRow("two multipliers") << "4k7k" << QList<int>{1026, 1028} << false;
        QTest::newRow("two separators") << "4.7.1" << QList<int>{1026} << false;
        QTest::newRow("comma under a full-stop locale") << "4,7" << QList<int>{1026} << false;
        QTest::newRow("no bound on the value") << "999999g" << QList<int>{1030} << true;
        QTest::newRow("RKM with R for the decimal mark") << "4R7" << QList<int>{1026} << true;
        QTest::newRow("a unit after blanks") << "10 kohm" << QList<int>{1026} << true;
        QTest::newRow("a label as the lists print it") << "1 GOhm" << QList<int>{1027} << true;
        QTest::newRow("blanks around the value") << " 4k7 " << QList<int>{1026} << true;
        QTest::newRow("a unit without a number") << "ohm" << QList<int>{1026} << false;
        QTest::newRow("a blank inside the number") << "4 7" << QList<int>{1026} << false;
        QTest::newRow("last net type unticked again") << "4k7" << QList<int>{1028, 1028} << false;
        QTest::newRow("one of two unticked") << "4k7" << QList<int>{1028, 1029, 1028} << true;
    }

    // Calculate is enabled only when the text is accepted and at least one net type is ticked. An
    // empty text counts as accepted because it reads as 0.
    void calculateNeedsAcceptedTextAndANetType()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, buttonsClicked);
        QFETCH(bool, enabled);
        const auto dialog = ShowMainDialog();
        // Both orders of input must come to the same state.
        TypeRequired(*dialog, text);
        for (int id : buttonsClicked) ClickButton(*dialog, id);
        QCOMPARE(dialog->Controls().calculate->isEnabled(), enabled);

        // A fresh window takes the same input with the clicks first, so the rule must be evaluated
        // after changes of either kind.
        const auto other = ShowMainDialog();
        for (int id : buttonsClicked) ClickButton(*other, id);
        TypeRequired(*other, text);
        QCOMPARE(other->Controls().calculate->isEnabled(), enabled);
    }

    // While Calculate is unavailable, the field and the button say why.
    void unavailableCalculateSaysWhy_data()
    {
        // `fieldTip` and `marked` depend on the text alone, `calculateTip` on both conditions. An
        // empty tip means there is nothing to explain.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("buttonsClicked");
        QTest::addColumn<QString>("fieldTip");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("calculateTip");
        const QString noNetType = QStringLiteral("Choose at least one net type.");
        const QString noValue = QStringLiteral("Type the required value first.");
        QTest::newRow("accepted, a net type") << "4k7" << QList<int>{1026} << "" << false << "";
        QTest::newRow("accepted, no net type") << "4k7" << QList<int>{} << "" << false << noNetType;
        QTest::newRow("empty, which reads as 0") << "" << QList<int>{1026} << "" << false << "";
        QTest::newRow("a comma under a full-stop locale")
            << "4,7k" << QList<int>{1026} << QStringLiteral("\u20184,7k\u2019: write 4k7, 4.7k or 4700") << true
            << noValue;
        // When both conditions fail, Calculate's tip names the missing net type, while the field
        // still marks the text and quotes it.
        QTest::newRow("two multipliers, no net type")
            << "4k7k" << QList<int>{} << QStringLiteral("\u20184k7k\u2019: write 4k7, 4.7k or 4700") << true
            << noNetType;
    }

    void unavailableCalculateSaysWhy()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, buttonsClicked);
        QFETCH(QString, fieldTip);
        QFETCH(bool, marked);
        QFETCH(QString, calculateTip);
        const auto dialog = ShowMainDialog();
        TypeRequired(*dialog, text);
        for (int id : buttonsClicked) ClickButton(*dialog, id);
        const QLineEdit& field = *dialog->Controls().requiredValue;
        QCOMPARE(field.toolTip(), fieldTip);
        // Red text must appear exactly when the row says so; a field left red after accepted input
        // fails as well.
        QCOMPARE(field.palette().color(QPalette::Text) == QColor(Qt::red), marked);
        QCOMPARE(dialog->Controls().calculate->toolTip(), calculateTip);
    }

    // If the rule read the buttons before the click had toggled them, the first tick would leave
    // Calculate disabled and the last untick would leave it enabled.
    void aClickTogglesTheButtonBeforeTheRuleReadsIt()
    {
        const auto dialog = ShowMainDialog();
        TypeRequired(*dialog, "100");
        ClickButton(*dialog, 1027);
        QVERIFY(IsChecked(*dialog, 1027));
        QVERIFY(dialog->Controls().calculate->isEnabled());
        auto* button = ControlOf<CPictureButton>(*dialog, 1030);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(IsChecked(*dialog, 1030));
        // 1030 is still ticked, so Calculate stays enabled; the next Space unticks that one too
        // and disables it.
        ClickButton(*dialog, 1027);
        QVERIFY(dialog->Controls().calculate->isEnabled());
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(!dialog->Controls().calculate->isEnabled());
    }

    void treesSeriesAndSameAsROneLeaveCalculateAlone()
    {
        const auto dialog = ShowMainDialog();
        TypeRequired(*dialog, "4k7");
        ClickButton(*dialog, 1026);
        QVERIFY(dialog->Controls().calculate->isEnabled());
        CheckTreeCombo& tree = *dialog->Controls().values[0];
        for (CheckTreeCombo::Item header : tree.DropDownTree()->findItems("*", Qt::MatchWildcard))
            tree.SetCheck(header, CheckAction::Uncheck);
        // Even with no R1 value ticked Calculate stays available; such a calculation simply ends
        // with no rows.
        QCOMPARE(CensusOf(tree).checkedValues, 0);
        ChooseSeries(*dialog, 0, 2);
        Click(dialog->Controls().sameAsR1ForR2);
        QVERIFY(dialog->Controls().calculate->isEnabled());

        // The reverse case: with neither a text nor a net type, changing a series or an "= R1" box
        // must not enable Calculate.
        const auto idle = ShowMainDialog();
        ChooseSeries(*idle, 0, 1);
        Click(idle->Controls().sameAsR1ForR3);
        QVERIFY(!idle->Controls().calculate->isEnabled());
    }

    // The counts are nine decades plus the single value 1G: 9 x 24 + 1 = 217, 9 x 12 + 1 = 109 and
    // 9 x 6 + 1 = 55. The item data are positions in the table of the 24 series, where the ninth
    // decade covers 192 to 215. The 12 series takes every second position and ends at 214, the 6
    // series every fourth and ends at 212.
    void aSeriesRebuildsItsOwnTreeOnly_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("lastBelowOneGigaohm");
        QTest::newRow("24") << 0 << 217 << 215;
        QTest::newRow("12") << 1 << 109 << 214;
        QTest::newRow("6") << 2 << 55 << 212;
    }

    void aSeriesRebuildsItsOwnTreeOnly()
    {
        QFETCH(int, index);
        QFETCH(int, values);
        QFETCH(int, lastBelowOneGigaohm);
        // Each position gets a new window, so the trees changed for one cannot influence the
        // counts of the next.
        for (size_t position : kResistorPositions) {
            const auto dialog = ShowMainDialog();
            // A position that follows R1 has its selector locked; free it first.
            if (position == 1) Click(dialog->Controls().sameAsR1ForR2);
            if (position == 2) Click(dialog->Controls().sameAsR1ForR3);
            // Go elsewhere first, so that choosing `index` is always a change.
            ChooseSeries(*dialog, position, index == 2 ? 1 : 2);
            // Leaves one value unticked before the rebuild, so the full tick count below shows
            // that a new series starts with every value ticked.
            UntickFirstValue(*dialog->Controls().values[position]);
            ChooseSeries(*dialog, position, index);

            for (size_t other : kResistorPositions) {
                const CheckTreeCombo& tree = *dialog->Controls().values[other];
                const TreeCensus census = CensusOf(tree);
                // Only the changed position may have the new count; the other two keep the 217
                // values of the 24 series.
                const int expected = other == position ? values : 217;
                QCOMPARE(census.headers, 10);
                QCOMPARE(census.values, expected);
                QCOMPARE(census.checkedValues, expected);
                QCOMPARE(HeaderOf(tree, "1G Ohm")->childCount(), 1);
                QTreeWidgetItem* secondDecade = HeaderOf(tree, "10 - 100 Ohm");
                // Headers carry -1 because they are no value themselves; the children carry their
                // position in the value table, which is 24 for the first value from 10 Ohm up.
                QCOMPARE(tree.GetItemData(secondDecade), -1);
                QCOMPARE(tree.GetItemData(secondDecade->child(0)), 24);
                QTreeWidgetItem* ninthDecade = HeaderOf(tree, "100M - 1G Ohm");
                QCOMPARE(tree.GetItemData(ninthDecade->child(ninthDecade->childCount() - 1)),
                         other == position ? lastBelowOneGigaohm : 215);
            }
            // Only the test of R2 itself unticked this box; working on R1 or R3 must leave it
            // ticked.
            QCOMPARE(dialog->Controls().sameAsR1ForR2->isChecked(), position != 1);
        }
    }

    // A wheel turned to scroll past the selector must not rebuild the tree and lose the ticks.
    void wheelChangesTheSeriesOnlyWithTheFocus_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("checkedValues");
        QTest::newRow("without the focus: series and ticks stay") << false << 0 << 217 << 216;
        QTest::newRow("with the focus: the next series, every value ticked") << true << 1 << 109 << 109;
    }

    // The first value is unticked beforehand, so a rebuild shows in the tick count: 216 of 217
    // means the tree was left alone, 109 of 109 that it was built anew.
    void wheelChangesTheSeriesOnlyWithTheFocus()
    {
        QFETCH(bool, focused);
        QFETCH(int, index);
        QFETCH(int, values);
        QFETCH(int, checkedValues);
        const auto dialog = ShowMainDialog();
        dialog->activateWindow();
        // A widget reports the focus only in an active window, so the test has to wait for
        // activation before it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        CheckTreeCombo& tree = *dialog->Controls().values[0];
        UntickFirstValue(tree);
        QComboBox* selector = dialog->Controls().series[0];
        (focused ? static_cast<QWidget*>(selector) : dialog->Controls().requiredValue)->setFocus();

        const QPointF inside = selector->rect().center();
        // An angle of -120 is one notch of an ordinary wheel turned down, which moves a combo box
        // to the next entry, here from index 0 to 1.
        QWheelEvent wheel(inside, selector->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(selector, &wheel);
        QCOMPARE(selector->currentIndex(), index);
        // The wheel must not give the selector the focus either, or a second notch would change
        // the series.
        QCOMPARE(selector->hasFocus(), focused);
        const TreeCensus census = CensusOf(tree);
        QCOMPARE(census.values, values);
        QCOMPARE(census.checkedValues, checkedValues);
    }

    // A position tied by "= R1" uses R1's values, so its greyed boxes show R1's series and tick
    // count and follow them; untied, it shows its own again.
    void tiedBoxesShowAndFollowROne_data()
    {
        // The series are chosen by index, and the row names tell which one an index selects: 4 is
        // 96, 1 is 12, 5 is 192 and 0 is 24.
        QTest::addColumn<int>("r1Series");
        QTest::addColumn<bool>("untickInROne");
        QTest::addColumn<bool>("untieRThree");
        QTest::newRow("R1 on 96") << 4 << false << false;
        QTest::newRow("R1 on 12 with a value unticked") << 1 << true << false;
        QTest::newRow("R1 on 192, R3 untied shows its own") << 5 << false << true;
        QTest::newRow("R1 unticked on 24, R3 untied shows its own") << 0 << true << true;
    }

    void tiedBoxesShowAndFollowROne()
    {
        QFETCH(int, r1Series);
        QFETCH(bool, untickInROne);
        QFETCH(bool, untieRThree);
        const auto dialog = ShowMainDialog();
        const MainDialogUi& ui = dialog->Controls();
        // Read before anything changes, so it is the text an untied R3 must show again after R1
        // has moved on.
        const QString ownCount = ui.values[2]->DisplayText();
        if (untieRThree) Click(ui.sameAsR1ForR3);
        ChooseSeries(*dialog, 0, r1Series);
        if (untickInROne) UntickFirstValue(*ui.values[0]);
        QCOMPARE(ui.series[0]->currentIndex(), r1Series);

        for (size_t position : {size_t{1}, size_t{2}}) {
            // R2 stays tied in every row, and R3 unless the row unties it.
            const bool tied = position == 1 || !untieRThree;
            // A tied selector shows R1's series; an untied R3 shows 24, the series it started
            // with.
            QCOMPARE(ui.series[position]->currentText(), tied ? ui.series[0]->currentText() : QStringLiteral("24"));
            QCOMPARE(ui.values[position]->DisplayText(), tied ? ui.values[0]->DisplayText() : ownCount);
            QCOMPARE(ui.values[position]->isEnabled(), !tied);
        }
        // With one value unticked the display changes to a partial count containing " of ", and
        // the tied R2 must show it too.
        if (untickInROne) QVERIFY(ui.values[1]->DisplayText().contains(QStringLiteral(" of ")));
    }

    void sameAsROneLocksAndFreesTheInputsWithoutChangingThem_data()
    {
        // `box` is the control number of the "= R1" box, and `position` counts the resistors from
        // 0, so R2 is 1.
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("position");
        QTest::newRow("R2") << 1036 << 1;
        QTest::newRow("R3") << 1037 << 2;
    }

    void sameAsROneLocksAndFreesTheInputsWithoutChangingThem()
    {
        QFETCH(int, box);
        QFETCH(int, position);
        const auto dialog = ShowMainDialog();
        QComboBox* selector = dialog->Controls().series[static_cast<size_t>(position)];
        CheckTreeCombo* tree = dialog->Controls().values[static_cast<size_t>(position)];
        // The boxes start out ticked, so this first click unties the position and unlocks its
        // inputs.
        ClickButton(*dialog, box);
        QVERIFY(!IsChecked(*dialog, box));
        QVERIFY(selector->isEnabled());
        QVERIFY(tree->isEnabled());

        ChooseSeries(*dialog, static_cast<size_t>(position), 1);
        // The 12 series has 109 values, so 108 stay ticked. This is the state that must survive
        // being tied and untied.
        UntickFirstValue(*tree);
        ClickButton(*dialog, box);
        QVERIFY(IsChecked(*dialog, box));
        QVERIFY(!selector->isEnabled());
        QVERIFY(!tree->isEnabled());
        // A locked selector takes no keys.
        ChooseSeries(*dialog, static_cast<size_t>(position), 2);

        // Unties the position again. The series must still be 12, which also shows that the
        // attempt to choose index 2 while locked had no effect.
        ClickButton(*dialog, box);
        QVERIFY(tree->isEnabled());
        QCOMPARE(selector->currentText(), QStringLiteral("12"));
        const TreeCensus census = CensusOf(*tree);
        QCOMPARE(census.values, 109);
        QCOMPARE(census.checkedValues, 108);
    }
};

ZORVIK_TEST_CLASS(MainInputsTest)
#include "MainInputsTest.moc"
