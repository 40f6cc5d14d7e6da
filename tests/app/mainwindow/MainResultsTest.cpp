// The results list and the details area: selecting rows by mouse and keys, header clicks, and
// the tolerances of each kind of net.
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/mainwindow/ResultDetails.h"
#include "controls/CColorListCtrl.h"
#include "engine/networks/NetTolerance.h"
#include "engine/values/ValueText.h"
#include "resources/dialogs/DialogTemplates.h"
#include "tests/app/CalculationSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
void ClickHeader(CColorListCtrl& list, int column)
{
    // The viewport receives a header's mouse events, and sectionViewportPosition allows for
    // scrolling. Clicking the middle keeps away from the section edges, where a press would start
    // a resize: a section at 100 that is 60 wide is clicked at 130.
    QHeaderView* header = list.horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
}

// The details area as texts, "-" marking a disabled control.
QStringList Details(const TemplateDialog<MainDialogUi>& dialog)
{
    QStringList texts;
    // The order matters, not the numbers: three resistor values, their three tolerances, the
    // error, the net type, the tolerance of the whole net. DetailsOfRow lists its texts in the
    // same order.
    for (int id : {1020, 1021, 1022, 1032, 1034, 1035, 1024, 1025, 1038}) {
        const QLabel* label = ControlOf<QLabel>(dialog, id);
        // A disabled label showing 0.00 reads "-0.00" and a disabled empty one "-". An enabled
        // label with a negative number starts with "-" too, so the mark is only clear together
        // with the expected text.
        texts << (label->isEnabled() ? "" : "-") + label->text();
    }
    return texts;
}

// What the details area must show for the selected row, read from the row's own cells.
QStringList DetailsOfRow(const CColorListCtrl& list, int row, int resistors)
{
    // Cells 3, 4 and 5 hold R1, R2 and R3. "-0.00" is a disabled label showing 0.00, not a
    // negative value.
    const QString r3 = resistors == 3 ? list.GetItemText(row, 5) : "-0.00";
    const QString r2 = resistors >= 2 ? list.GetItemText(row, 4) : "-0.00";
    // Cell 2 is the error and cell 6 the net type. The last entry is 5.00% for every net shape,
    // because each combining rule is a weighted average: three resistors of 5% always give 5%.
    return {list.GetItemText(row, 3),
            r2,
            r3,
            "5.00%",
            "5.00%",
            resistors == 3 ? "5.00%" : "-",
            list.GetItemText(row, 2),
            list.GetItemText(row, 6),
            "5.00%"};
}
}  // namespace

class MainResultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    void detailsStartWithTheTemplateTexts()
    {
        const auto dialog = ShowMainDialog();
        // Only the last three labels start enabled. The extra parentheses keep the commas in the
        // braces from splitting the macro's arguments.
        QCOMPARE(Details(*dialog),
                 (QStringList{"-R1", "-R2", "-R3", "-R1 tolerance %", "-R2 tolerance %", "-R3 tolerance %", "+-xxx", "",
                              "R3 tolerance %"}));
    }

    void selectingRowsShowsTheirDetails_data()
    {
        // The control id of the net type to tick. The ids do not follow the order of the shapes,
        // so each row pairs its id with the number of resistors by hand.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("resistors");
        QTest::newRow("R1 + R2") << 1026 << 2;
        QTest::newRow("R1 || R2") << 1028 << 2;
        QTest::newRow("R1 || R2 || R3") << 1029 << 3;
        QTest::newRow("(R1 || R2) + R3") << 1027 << 3;
        QTest::newRow("R1 + R2 + R3") << 1030 << 3;
        QTest::newRow("(R1 + R2) || R3") << 1031 << 3;
    }

    void selectingRowsShowsTheirDetails()
    {
        QFETCH(int, button);
        QFETCH(int, resistors);
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {button});
        CColorListCtrl& list = ResultsOf(*dialog);
        // Rows 3, 4 and 5 are used below, so at least six are needed.
        QVERIFY(list.GetItemCount() > 5);

        ClickRow(list, 3);
        QCOMPARE(Details(*dialog), DetailsOfRow(list, 3, resistors));
        // Each row the arrow keys reach shows its details.
        list.setFocus();
        for (int row : {4, 5}) {
            QTest::keyClick(&list, Qt::Key_Down);
            QCOMPARE(list.GetSelectedItem(), row);
            QCOMPARE(Details(*dialog), DetailsOfRow(list, row, resistors));
        }
        // Moves back from row 5 to row 4, so the details must also follow the selection upwards.
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(Details(*dialog), DetailsOfRow(list, 4, resistors));
    }

    void negativeErrorKeepsItsSign()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026});
        CColorListCtrl& list = ResultsOf(*dialog);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            // Which rows have a negative error depends on the calculation, so the first one found
            // is used.
            if (!list.GetItemText(row, 2).startsWith('-')) continue;
            ClickRow(list, row);
            QCOMPARE(dialog->Controls().error->text(), list.GetItemText(row, 2));
            // A minus sign, the whole part and exactly nine decimals, as in -0.012345678.
            QVERIFY(dialog->Controls().error->text().contains(QRegularExpression(R"(^-\d+\.\d{9}$)")));
            return;
        }
        // Reached only if the loop found no such row; without it the test would pass having
        // checked nothing.
        QFAIL("no row with a negative error");
    }

    void emptySpaceAndLostSelectionLeaveTheDetails()
    {
        // One value only, so one row and room below it.
        const auto dialog = ShowMainDialog();
        CheckTreeCombo& tree = *dialog->Controls().values[0];
        // Without a recursive flag findItems returns the top-level headers only, so unchecking
        // them is meant to clear the values below as well. The single result row checked further
        // down depends on that.
        for (CheckTreeCombo::Item header : tree.DropDownTree()->findItems("*", Qt::MatchWildcard))
            tree.SetCheck(header, CheckAction::Uncheck);
        // Child 16 is the 17th value of the decade, counting 1K as child 0: 4K7, as the details
        // confirm below.
        tree.SetCheck(HeaderOf(tree, "1K - 10K Ohm")->child(16), CheckAction::Check);
        WindowWatcher watcher;
        Calculate(*dialog, "10k", {1026});
        CColorListCtrl& list = ResultsOf(*dialog);
        QCOMPARE(list.GetItemCount(), 1);
        ClickRow(list, 0);
        const QStringList shown = Details(*dialog);
        QCOMPARE(shown.first(), QStringLiteral("4K7"));
        // Ten pixels above the bottom edge lies below the only row, so the click hits no item.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, list.viewport()->height() - 10));
        QCOMPARE(Details(*dialog), shown);
        // Changes the selection without any row becoming selected, which must not clear the
        // labels.
        list.clearSelection();
        QCOMPARE(Details(*dialog), shown);
    }

    void newCalculationClearsTheDetailsOfTheOldResult()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        // A net of three resistors, so selecting a row enables all nine labels. That is why the
        // cleared texts are expected as "" and not as "-".
        Calculate(*dialog, "4k7", {1030});
        ClickRow(ResultsOf(*dialog), 2);
        QCOMPARE(Details(*dialog), DetailsOfRow(ResultsOf(*dialog), 2, 3));
        QTest::mouseClick(dialog->Controls().calculate, Qt::LeftButton);
        // The texts go; whether a control is enabled stays as the old result left it.
        QCOMPARE(Details(*dialog), (QStringList{"", "", "", "", "", "", "", "", ""}));
    }

    void headerClicksRefillInTheSameOrder()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026, 1031});
        CColorListCtrl& list = ResultsOf(*dialog);
        QStringList firstColumn;
        // The error column serves as a fingerprint of the row order, despite the variable's name.
        // Two net types are ticked, so the list mixes both shapes.
        for (int row = 0; row < list.GetItemCount(); ++row) firstColumn << list.GetItemText(row, 2);
        ClickRow(list, 7);
        const QStringList selectedDetails = Details(*dialog);
        for (int column : {2, 0}) {
            ClickHeader(list, column);
            QStringList after;
            for (int row = 0; row < list.GetItemCount(); ++row) after << list.GetItemText(row, 2);
            QCOMPARE(after, firstColumn);
            // The refill drops the selection, yet the details keep showing the row that was
            // selected before the click.
            QCOMPARE(list.GetSelectedItem(), -1);
            QCOMPARE(Details(*dialog), selectedDetails);
        }
    }

    void oneResistorNetShowsOneLabel()
    {
        // The window never asks for "Nearest R", but the engine can give it.
        struct DetailsOnly : TemplateDialog<MainDialogUi> {
            // Builds the labels from the dialog template alone, without the main window's own
            // behaviour, so ShowResultDetails can be called directly with a result made by hand.
            DetailsOnly()
                : TemplateDialog(MainDialogTemplate())
            {
            }
        } details;
        const BaseValueTable values;
        // Index 88 is 4K7: 1K is index 72 and 4K7 lies 16 steps above it. -1 stands for the
        // resistors that this net does not have.
        ShowResultDetails(details.Controls(), NetResult{NetNearest, 88, -1, -1, 4700.0, 0.0, 0.0}, values);
        // R2's value is disabled but its tolerance is not; only R3's tolerance goes blank and
        // disabled.
        QCOMPARE(Details(details),
                 (QStringList{"4K7", "-0.00", "-0.00", "5.00%", "5.00%", "-", "0.000000000", "Nearest R", "5.00%"}));
    }

    void combiningRules_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // The two functions take their arguments in different orders: ParallelTolerance both
        // values and then both tolerances, SeriesTolerance each value followed by its own
        // tolerance.
        QTest::newRow("parallel of equal values averages") << ParallelTolerance(100, 100, 1, 5) << 3.0;
        // 100 || 300 is 75, and 75 * (1/100 + 5/300) = 2. The smaller resistor carries more of the
        // current, so its 1% counts three times as much as the 5%.
        QTest::newRow("parallel weighs the smaller branch") << ParallelTolerance(100, 300, 1, 5) << 2.0;
        // (100 * 1 + 300 * 5) / 400 = 4: in series the larger value counts more.
        QTest::newRow("series weighs the larger value") << SeriesTolerance(100, 1, 300, 5) << 4.0;
        QTest::newRow("equal tolerances stay") << SeriesTolerance(47, 5, 4700, 5) << 5.0;
    }

    void combiningRules()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY(qAbs(actual - expected) < 1e-12);
    }

    void netToleranceByShape_data()
    {
        // R1 = 100 (index 48), R2 = 330 (index 60), R3 = 1K (index 72).
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("expected");
        const double a = 100, b = 330, c = 1000;
        // Three different tolerances, so that mixing up two resistors changes the result.
        const double t1 = 1, t2 = 2, t3 = 5;
        const double ab = 1 / (1 / a + 1 / b);
        QTest::newRow("Nearest R") << int(NetNearest) << t1;
        // 100 || 330 is about 76.74, which gives about 1.23%.
        QTest::newRow("R1 || R2") << int(NetParallel) << ab * (t1 / a + t2 / b);
        QTest::newRow("R1 + R2") << int(NetSeries) << (a * t1 + b * t2) / (a + b);
        QTest::newRow("R1 + R2 + R3") << int(NetSeries3) << (a * t1 + b * t2 + c * t3) / (a + b + c);
        const double abc = 1 / (1 / a + 1 / b + 1 / c);
        QTest::newRow("R1 || R2 || R3") << int(NetParallel3) << abc * (t1 / a + t2 / b + t3 / c);
        const double s = a + b, sc = 1 / (1 / s + 1 / c);
        // The series pair acts as one branch of 430 with about 1.77%. Dividing by s twice first
        // forms that tolerance and then weighs it as a parallel branch; with 1K at 5% the net has
        // about 2.74%.
        QTest::newRow("(R1 + R2) || R3") << int(NetSeriesParallel) << sc * ((a * t1 + b * t2) / s / s + t3 / c);
        // ab * (t1 / a + t2 / b) is the pair's tolerance, and the second ab weighs it by the
        // pair's value in the series sum: about 4.73%.
        QTest::newRow("(R1 || R2) + R3") << int(NetParallelSeries) << (ab * ab * (t1 / a + t2 / b) + c * t3) / (ab + c);
    }

    void netToleranceByShape()
    {
        QFETCH(int, type);
        QFETCH(double, expected);
        const BaseValueTable values;
        // The expected values assume these three resistors, so a table with shifted indices fails
        // here and not as a puzzling tolerance.
        QCOMPARE(values[48].value, 100.0);
        QCOMPARE(values[60].value, 330.0);
        QCOMPARE(values[72].value, 1000.0);
        // All three indices are set even for nets of one or two resistors, so the test also shows
        // that the unused ones are ignored. The numbers left at 0 must not matter either.
        const NetResult result{type, 48, 60, 72, 0.0, 0.0, 0.0};
        QVERIFY2(qAbs(NetTolerance(result, values, 1, 2, 5) - expected) < 1e-9,
                 qPrintable(QString::number(NetTolerance(result, values, 1, 2, 5), 'g', 17)));
    }
};

ZORVIK_TEST_CLASS(MainResultsTest)
#include "MainResultsTest.moc"
