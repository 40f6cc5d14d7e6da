// The precision series in the main window: their trees, and calculations with them, alone, copied
// by "= R1" and mixed with the E24 table, down to each position's tolerance in the details.
#include <QTest>

#include <cmath>
#include <limits>
#include <set>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "engine/networks/NetTolerance.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueReading.h"
#include "tests/app/CalculationSupport.h"
#include "tests/app/StockListSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// The census in aSeriesFillsItsTreeByDecade compares these texts in order. The first nine headers
// each cover a full decade, and the last one holds the single value 1G.
const QStringList kDecadeHeaders{
    "1 - 10 Ohm",    "10 - 100 Ohm", "100 - 1K Ohm",   "1K - 10K Ohm",  "10K - 100K Ohm",
    "100K - 1M Ohm", "1M - 10M Ohm", "10M - 100M Ohm", "100M - 1G Ohm", "1G Ohm",
};

// Every value series `series` offers, in ohms.
std::vector<double> OhmsOf(SeriesKind series)
{
    // The expected values come straight from the engine's tables, not from the window, so the
    // tests have something independent to hold the results against.
    const auto table = SeriesTable(series);
    std::vector<double> ohms;
    // The inclusive bound also visits the entry after the last full decade, where the closing
    // value sits.
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade)
        for (int index : OfferedIndices(series, decade)) ohms.push_back((*table)[index].value);
    return ohms;
}

// The smallest |R1 + R2 - required| over every R1 and R2 the lists allow, tried one by one.
double BestSeriesError(const std::vector<double>& r1, const std::vector<double>& r2, double required)
{
    // Starting from infinity means an empty list yields infinity, which no displayed error can
    // match.
    double best = std::numeric_limits<double>::infinity();
    // Trying every pair stays affordable: E24 with E192 is 217 x 1729, about 375,000 sums.
    for (double a : r1)
        for (double b : r2) best = std::min(best, std::abs(a + b - required));
    return best;
}

// A resistor label in ohms; the R of "84R5" stands where the decimal point would.
double OhmsOfLabel(QString label)
{
    // The label is taken by value because replace() edits it in place: "84R5" becomes "84.5"
    // before it is read. Unreadable text gives -1, which matches no resistor value, so OffersValue
    // rejects it.
    double ohms = 0.0;
    return ReadValueText(label.replace('R', '.').toStdString(), ohms) ? ohms : -1.0;
}

bool OffersValue(const std::vector<double>& values, double ohms)
{
    // The margin is relative, so it grows with the value: 1e-9 ohm at 1 ohm, but 1 ohm at 1G. It
    // absorbs floating-point noise between a parsed label and the table entry.
    return std::any_of(values.begin(), values.end(), [ohms](double v) { return std::abs(v - ohms) <= 1e-9 * v; });
}

// R1's series, and R2's own series or "= R1" when empty.
void ChooseSeriesOf(CZorvikDlg& dialog, const QString& r1, const QString& r2)
{
    // An empty r2 returns early and leaves R2 following R1, as a new window is expected to start.
    // Otherwise the click has to release R2 from "= R1" before it gets its own series. Call this
    // once per new window, since it assumes that starting state.
    ChooseItem(dialog, 0, r1);
    if (r2.isEmpty()) return;
    QTest::mouseClick(dialog.Controls().sameAsR1ForR2, Qt::LeftButton);
    ChooseItem(dialog, 1, r2);
}

// Relies on the enumerators having the series number as their value, so "96" casts from 96. Text
// that is not a number would give 0, so callers must replace an empty R2 name first.
SeriesKind SeriesNamed(const QString& number)
{
    return static_cast<SeriesKind>(number.toInt());
}
}  // namespace

// Qt Test runs each private slot as a test, once per row of its matching _data slot, and every run
// builds its own window, so no choice carries over. With Q_OBJECT in a .cpp file, the .moc include
// has to stay below the class.
class TestSeriesSwitching : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once, before the first test creates a window.
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    // The second value of a decade tells the series apart (IEC 60063: 1.05, 1.02, 1.01).
    void aSeriesFillsItsTreeByDecade_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("perDecade");
        QTest::addColumn<QString>("secondKilohmValue");
        QTest::newRow("48") << "48" << 48 << "1K05";
        QTest::newRow("96") << "96" << 96 << "1K02";
        QTest::newRow("192") << "192" << 192 << "1K01";
    }

    void aSeriesFillsItsTreeByDecade()
    {
        QFETCH(QString, series);
        QFETCH(int, perDecade);
        QFETCH(QString, secondKilohmValue);
        StockListWindow window;
        const MainDialogUi& ui = window.dialog->Controls();
        ChooseItem(*window.dialog, 0, series);
        QCOMPARE(ui.series[0]->currentText(), series);
        const TreeCensus census = CensusOf(*ui.values[0]);
        QCOMPARE(census.headerTexts, kDecadeHeaders);
        // Nine full decades plus the single 1G value: 433 for E48, 865 for E96 and 1729 for E192.
        QCOMPARE(census.values, 9 * perDecade + 1);
        // A newly chosen series starts with all its values ticked.
        QCOMPARE(census.checkedValues, census.values);
        QTreeWidgetItem* kilohms = HeaderOf(*ui.values[0], "1K - 10K Ohm");
        QCOMPARE(kilohms->childCount(), perDecade);
        QCOMPARE(kilohms->child(0)->text(0), QStringLiteral("1K"));
        QCOMPARE(kilohms->child(1)->text(0), secondKilohmValue);
        QCOMPARE(HeaderOf(*ui.values[0], "1G Ohm")->childCount(), 1);
        // Back to E24: the tree of today, the E24 table's indices in its items.
        ChooseItem(*window.dialog, 0, "24");
        // 9 x 24 + 1 values.
        QCOMPARE(CensusOf(*ui.values[0]).values, 217);
        // Item data counts on across decades: the first decade takes indices 0 to 23, so the
        // second one starts at 24.
        QCOMPARE(ui.values[0]->GetItemData(HeaderOf(*ui.values[0], "10 - 100 Ohm")->child(0)), 24);
    }

    // Every row draws each resistor from its own position's series, and the best row is the
    // best pair of those two lists.
    void positionsCalculateWithTheirOwnSeries_data()
    {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");  // empty: "= R1"
        QTest::addColumn<QString>("required");
        QTest::newRow("E96, R2 = R1") << "96"
                                      << ""
                                      << "1234.5";
        QTest::newRow("E96 with E24") << "96"
                                      << "24"
                                      << "1234.5";
        QTest::newRow("E24 with E192") << "24"
                                       << "192"
                                       << "77777";
        QTest::newRow("E48 with E12") << "48"
                                      << "12"
                                      << "3k3";
    }

    void positionsCalculateWithTheirOwnSeries()
    {
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(QString, required);
        StockListWindow window;
        ChooseSeriesOf(*window.dialog, r1, r2);
        WindowWatcher watcher;
        Calculate(*window.dialog, required, {kSeriesButton});

        const std::vector<double> r1Values = OhmsOf(SeriesNamed(r1));
        // Mirrors ChooseSeriesOf: an empty name means R2 draws from R1's list.
        const std::vector<double> r2Values = OhmsOf(SeriesNamed(r2.isEmpty() ? r1 : r2));
        const CColorListCtrl& list = *window.dialog->Controls().results;
        // Without this check an empty list would pass the loop untested, and row 0 is read
        // afterwards.
        QVERIFY(list.GetItemCount() > 0);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            // Column 3 holds R1's label and column 4 holds R2's. The label is passed as the
            // failure message, so a stray value can be identified.
            QVERIFY2(OffersValue(r1Values, OhmsOfLabel(list.GetItemText(row, 3))),
                     qPrintable(list.GetItemText(row, 3)));
            QVERIFY2(OffersValue(r2Values, OhmsOfLabel(list.GetItemText(row, 4))),
                     qPrintable(list.GetItemText(row, 4)));
        }
        double ohms = 0.0;
        QVERIFY(ReadValueText(required.toStdString(), ohms));
        const double best = BestSeriesError(r1Values, r2Values, ohms);
        // Column 2 shows the row's error, which may be negative, so its magnitude is compared. The
        // 1e-6 margin allows for rounding in the displayed text. This also requires the best pair
        // to be listed first.
        QVERIFY2(std::abs(std::abs(list.GetItemText(0, 2).toDouble()) - best) <= 1e-6,
                 qPrintable(list.GetItemText(0, 2) + " against " + QString::number(best, 'f', 9)));
    }

    void detailsShowEachPositionsTolerance_data()
    {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        // Expected tolerances are in percent, one for each resistor position.
        QTest::addColumn<double>("t1");
        QTest::addColumn<double>("t2");
        QTest::newRow("E96, R2 = R1") << "96"
                                      << "" << 1.0 << 1.0;
        QTest::newRow("E192 with E24") << "192"
                                       << "24" << 0.5 << 5.0;
        QTest::newRow("E48 with E96") << "48"
                                      << "96" << 2.0 << 1.0;
        QTest::newRow("E24, as always") << "24"
                                        << "" << 5.0 << 5.0;
    }

    void detailsShowEachPositionsTolerance()
    {
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(double, t1);
        QFETCH(double, t2);
        StockListWindow window;
        ChooseSeriesOf(*window.dialog, r1, r2);
        WindowWatcher watcher;
        Calculate(*window.dialog, "4990", {kSeriesButton});
        CColorListCtrl& list = *window.dialog->Controls().results;
        const MainDialogUi& ui = window.dialog->Controls();
        // The tolerance of each position is the same in both rows, but the net tolerance is worked
        // out from the row's own resistors, so a second row shows that the details follow the
        // click. The calculation must list at least six rows.
        for (int row : {0, 5}) {
            ClickRow(list, row);
            const double a = OhmsOfLabel(list.GetItemText(row, 3));
            const double b = OhmsOfLabel(list.GetItemText(row, 4));
            // Two decimals are always shown, so 0.5 is expected as "0.50%".
            QCOMPARE(ui.tolerances[0]->text(), QString::asprintf("%2.2f%%", t1));
            QCOMPARE(ui.tolerances[1]->text(), QString::asprintf("%2.2f%%", t2));
            // The expected net value is computed from the ohms read off the clicked row, each
            // paired with its own position's tolerance.
            QCOMPARE(ui.netTolerance->text(), QString::asprintf("%2.2f%%", SeriesTolerance(a, t1, b, t2)));
        }
    }
};

ZORVIK_TEST_CLASS(TestSeriesSwitching)
#include "SeriesSwitchingTest.moc"
