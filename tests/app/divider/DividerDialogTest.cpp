// The Dividers window through its controls: what it lists against the engine's own search, the
// yield and histogram of a regulator's feedback divider, the refusal of bad input, and the main
// window's button that opens it, and what its list gives other programs.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <numeric>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/divider/DividerDialog.h"
#include "app/divider/DividerInputPanel.h"
#include "app/divider/DividerPlot.h"
#include "app/stock/StockListStore.h"
#include "engine/dividers/DividerLegTable.h"
#include "engine/dividers/DividerMonteCarlo.h"
#include "engine/dividers/DividerPipeline.h"
#include "engine/dividers/DividerSearch.h"
#include "engine/values/BaseValueTable.h"
#include "engine/values/SeriesTables.h"
#include "listing/SiFigure.h"
#include "tests/app/ConfigurationHome.h"
#include "tests/app/ExportSupport.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/app/ModalRun.h"
#include "tests/app/ToolWindowSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// The list's columns this test reads.
constexpr int kTopColumn = 1;
constexpr int kBottomColumn = 2;
constexpr int kRatioColumn = 3;
constexpr int kVoutColumn = 4;
constexpr int kErrorColumn = 5;
constexpr int kTotalColumn = 6;
constexpr int kWorstMinColumn = 7;
constexpr int kWorstMaxColumn = 8;
constexpr int kYieldColumn = 9;
constexpr int kCurrentColumn = 11;
constexpr int kTopPowerColumn = 12;
constexpr int kBottomPowerColumn = 13;

// A figure as the list writes it, "33.10 k\u03A9", "362.5 \u00B5A" or "0.2750", as a number;
// NaN for any other text.
double CellFigure(const QString& text)
{
    const QString number = text.section(QLatin1Char(' '), 0, 0);
    const QString unit = text.section(QLatin1Char(' '), 1);
    bool read = false;
    const double value = number.toDouble(&read);
    if (!read || unit.size() > 2) return std::nan("");
    if (unit.size() < 2) return value;
    const QString prefixes = QStringLiteral("pn\u00B5m kMGT");
    const qsizetype power = prefixes.indexOf(unit.front());
    return power < 0 ? std::nan("") : value * std::pow(1000.0, static_cast<double>(power - 4));
}

// Row `row` of a CSV file, split at its commas.
QStringList CsvRow(const QByteArray& csv, int row)
{
    return QString::fromUtf8(csv).split(QLatin1Char('\n')).value(row).split(QLatin1Char(','));
}

// A click as the window system delivers it, to whatever widget lies there, so that a control
// covered by another or cut off from the mouse does not take it. It falls near the left end,
// where a radio button's indicator is: a radio button takes clicks on its indicator and text only.
void ClickThroughWindow(QWidget* control)
{
    QWidget* window = control->window();
    const QPoint nearLeftEnd(std::min(control->width(), control->height()) / 2, control->height() / 2);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, nearLeftEnd));
}

// Shows the window and waits until it takes clicks from the window system.
bool ShowAndWait(DividerDialog& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Both legs from `series` ("E24"), with or without two resistors each.
void ChooseLegs(const DividerInputControls& c, const QString& series, bool pairs)
{
    for (size_t leg = 0; leg < 2; ++leg) {
        c.series[leg]->setCurrentIndex(c.series[leg]->findText(series));
        c.twoPerLeg[leg]->setChecked(pairs);
    }
}

// Presses Calculate and waits for the listing; false when none came.
bool CalculateAndWait(DividerDialog& dialog)
{
    QSignalSpy finished(&dialog, &DividerDialog::calculationFinished);
    ClickThroughWindow(&dialog.CalculateButton());
    return finished.count() > 0 || finished.wait(60000);
}

// Asks for 12 V to 3.3 V, both legs from `choice` (a series such as "E24", or a stock list's name).
void AskTwelveToThreeThree(const DividerInputControls& c, const QString& choice, bool pairs)
{
    ClickThroughWindow(c.vinVoutMode);
    c.vin->setText(QStringLiteral("12"));
    c.vout->setText(QStringLiteral("3.3"));
    ChooseLegs(c, choice, pairs);
}

// Puts the engine's best dividers for 12 V to 3.3 V from `legs`, with the default bounds, into
// `best` and checks that the list holds as many, the best one first.
void CompareWithEnginesBest(const CColorListCtrl& list, const LegTable& legs, std::vector<DividerResult>& best)
{
    DividerRequestText text;
    text.vin = "12";
    text.vout = "3.3";
    best = RunDividerRequest(ReadDividerRequest(text), legs, legs, 1000).results;
    QVERIFY(!best.empty());
    QCOMPARE(list.GetItemCount(), static_cast<int>(best.size()));
    QCOMPARE(list.GetItemText(0, kTopColumn), QString::fromStdString(legs.Label(best[0].top)));
    QCOMPARE(list.GetItemText(0, kBottomColumn), QString::fromStdString(legs.Label(best[0].bottom)));
}

// The line edit of the input panel a data row names.
QLineEdit* FieldNamed(const DividerInputControls& c, const QString& name)
{
    const std::array<std::pair<const char*, QLineEdit*>, 16> fields{{{"ratio", c.ratio},
                                                                     {"vin", c.vin},
                                                                     {"vref", c.vref},
                                                                     {"vout", c.vout},
                                                                     {"minTotal", c.minTotal},
                                                                     {"maxTotal", c.maxTotal},
                                                                     {"minCurrent", c.minCurrent},
                                                                     {"maxCurrent", c.maxCurrent},
                                                                     {"within", c.withinPercent},
                                                                     {"vrefTolerance", c.vrefTolerance},
                                                                     {"minVref", c.minVref},
                                                                     {"maxVref", c.maxVref},
                                                                     {"pinCurrent", c.pinCurrent},
                                                                     {"minParallel", c.minParallel},
                                                                     {"maxParallel", c.maxParallel},
                                                                     {"none", nullptr}}};
    for (const auto& [key, field] : fields)
        if (name == QLatin1String(key)) return field;
    return nullptr;
}

QRadioButton* ModeNamed(const DividerInputControls& c, const QString& name)
{
    if (name == QLatin1String("ratio")) return c.ratioMode;
    if (name == QLatin1String("feedback")) return c.feedbackMode;
    return c.vinVoutMode;
}

}  // namespace

class DividerDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    // The list's first row is the engine's best divider for the same target and legs, and its
    // yield is the share of the engine's default Monte Carlo run within the limits.
    void firstRowIsTheEnginesBest_data()
    {
        QTest::addColumn<bool>("pairs");
        QTest::newRow("12 V to 3.3 V, one E24 resistor a leg") << false;
        QTest::newRow("12 V to 3.3 V, two E24 resistors a leg") << true;
    }

    void firstRowIsTheEnginesBest()
    {
        QFETCH(bool, pairs);
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        AskTwelveToThreeThree(dialog.Inputs().Controls(), QStringLiteral("E24"), pairs);
        QVERIFY(CalculateAndWait(dialog));

        const DividerTarget target = DividerTarget::FromVinVout(12, 3.3);
        const LegTable legs = LegTable::OfTable(*SeriesTable(SeriesKind::E24), pairs);
        std::vector<DividerResult> best;
        const CColorListCtrl& list = dialog.Results();
        CompareWithEnginesBest(list, legs, best);
        if (QTest::currentTestFailed()) return;
        const std::vector<double> outputs
            = SimulateOutputs(target, legs.Parts(best[0].top), legs.Parts(best[0].bottom), MonteCarloSettings{});
        QCOMPARE(list.GetItemText(0, kYieldColumn), QString::number(100 * YieldWithin(outputs, 3.3, 2.0), 'f', 2));
    }

    // A leg may use one of the user's stock lists: the list offers the stored list's values at
    // their own tolerances, and a list spoilt after the window opened is refused by the leg's name.
    void stockListLegsUseTheListsValues()
    {
        const ConfigurationHome home;
        QVERIFY(home.IsValid());
        StockListStore store(StockListStore::DefaultDirectory());
        const std::vector<TableValue> drawer{{1000, 1}, {2200, 1}, {3300, 0.5}, {4990, 1}, {10000, 2}};
        QString reason;
        QVERIFY2(store.Save(QStringLiteral("drawer"), drawer, reason), qPrintable(reason));

        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        AskTwelveToThreeThree(c, QStringLiteral("drawer"), true);
        QCOMPARE(c.series[0]->currentText(), QStringLiteral("drawer"));
        QVERIFY(CalculateAndWait(dialog));

        const std::shared_ptr<const ValueTable> table = ValueTable::Make(drawer);
        std::vector<DividerResult> best;
        CompareWithEnginesBest(dialog.Results(), LegTable::OfTable(*table, true), best);
        if (QTest::currentTestFailed()) return;

        QFile spoilt(store.PathOf(QStringLiteral("drawer")));
        QVERIFY(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spoilt.write("4k7\nfour\n");
        spoilt.close();
        // Shown again, the window sees the list written anew: its results are from earlier inputs.
        QVERIFY(!dialog.ShowsEarlierInputs());
        dialog.hide();
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(dialog.ShowsEarlierInputs());
        QString message;
        WhenModalWindowOpens([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
        });
        ClickThroughWindow(&dialog.CalculateButton());
        QVERIFY2(message.startsWith(QStringLiteral("Top leg:")) && message.contains(QStringLiteral("line 2")),
                 qPrintable(message));
        QVERIFY(!dialog.IsCalculating());
    }

    // The legs' selectors follow the lists imported, renamed and deleted while the window was
    // closed; a list deleted while it is open is refused by the leg's name without "line 0".
    void stockListChoicesFollowTheStore()
    {
        const ConfigurationHome home;
        QVERIFY(home.IsValid());
        StockListStore store(StockListStore::DefaultDirectory());
        const std::vector<TableValue> drawer{{1000, 1}, {2200, 1}, {3300, 1}};
        QString reason;
        QVERIFY2(store.Save(QStringLiteral("drawer"), drawer, reason), qPrintable(reason));

        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        QVERIFY(c.series[0]->findText(QStringLiteral("drawer")) >= 0);
        QVERIFY(c.series[0]->findText(QStringLiteral("bench")) < 0);
        dialog.close();
        QVERIFY2(store.Save(QStringLiteral("bench"), drawer, reason), qPrintable(reason));
        QVERIFY2(store.Rename(QStringLiteral("drawer"), QStringLiteral("shelf"), reason), qPrintable(reason));
        QVERIFY(ShowAndWait(dialog));
        for (const char* name : {"bench", "shelf"}) QVERIFY2(c.series[1]->findText(QString::fromUtf8(name)) >= 0, name);
        QVERIFY(c.series[1]->findText(QStringLiteral("drawer")) < 0);

        AskTwelveToThreeThree(c, QStringLiteral("bench"), false);
        QVERIFY2(store.Remove(QStringLiteral("bench"), reason), qPrintable(reason));
        QString message;
        WhenModalWindowOpens([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
        });
        ClickThroughWindow(&dialog.CalculateButton());
        QVERIFY2(message.startsWith(QStringLiteral("Top leg:")) && !message.contains(QStringLiteral("line 0")),
                 qPrintable(message));
    }

    // A 1 % reference with 5 % resistors cannot hold ±2 % every time, nor miss it every time;
    // the histogram of the selected divider counts every build and says the same yield.
    void feedbackWithToleranceShowsYieldAndHistogram()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        ClickThroughWindow(c.feedbackMode);
        c.vref->setText(QStringLiteral("800m"));
        c.vout->setText(QStringLiteral("3.3"));
        c.vrefTolerance->setText(QStringLiteral("1"));
        c.withinPercent->setText(QStringLiteral("2"));
        QVERIFY(CalculateAndWait(dialog));
        QVERIFY(dialog.Results().GetItemCount() > 0);

        bool read = false;
        const double yield = dialog.Results().GetItemText(0, kYieldColumn).toDouble(&read);
        QVERIFY(read);
        QVERIFY2(yield > 0 && yield < 100, qPrintable(QString::number(yield)));

        QTest::mouseClick(dialog.Results().viewport(), Qt::LeftButton, {},
                          dialog.Results().visualRect(dialog.Results().model()->index(0, 1)).center());
        const std::optional<DividerPicture>& picture = dialog.Plot().Picture();
        QVERIFY(picture.has_value());
        const OutputHistogram& histogram = picture->histogram;
        QCOMPARE(static_cast<int>(histogram.counts.size()), kHistogramBins);
        const uint64_t builds = std::accumulate(histogram.counts.begin(), histogram.counts.end(), uint64_t{0})
            + histogram.below + histogram.above;
        QCOMPARE(builds, static_cast<uint64_t>(MonteCarloSettings{}.builds));
        QVERIFY(histogram.low <= picture->lowLimit && picture->highLimit <= histogram.high);
        QCOMPARE(QString::number(picture->yieldPercent, 'f', 2), dialog.Results().GetItemText(0, kYieldColumn));
    }

    void badInputIsRefusedByName_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("empty Vin") << "vinVout"
                                   << "vin"
                                   << ""
                                   << "Vin";
        QTest::newRow("Vin not a number") << "vinVout"
                                          << "vin"
                                          << "twelve"
                                          << "Vin";
        QTest::newRow("Vin with an unknown prefix") << "vinVout"
                                                    << "vin"
                                                    << "12q"
                                                    << "Vin";
        QTest::newRow("Vout above Vin") << "vinVout"
                                        << "vout"
                                        << "15"
                                        << "Vout";
        QTest::newRow("Vout equal to Vin") << "vinVout"
                                           << "vout"
                                           << "12"
                                           << "Vout";
        QTest::newRow("negative Vout") << "vinVout"
                                       << "vout"
                                       << "-3.3"
                                       << "Vout";
        QTest::newRow("ratio of 1") << "ratio"
                                    << "ratio"
                                    << "1"
                                    << "Ratio";
        QTest::newRow("ratio of 0") << "ratio"
                                    << "ratio"
                                    << "0"
                                    << "Ratio";
        QTest::newRow("ratio above 1") << "ratio"
                                       << "ratio"
                                       << "1.5"
                                       << "Ratio";
        QTest::newRow("feedback Vout below Vref") << "feedback"
                                                  << "vout"
                                                  << "500m"
                                                  << "Vout";
        QTest::newRow("empty Vref") << "feedback"
                                    << "vref"
                                    << ""
                                    << "Vref";
        QTest::newRow("unreadable total bound") << "vinVout"
                                                << "minTotal"
                                                << "ten k"
                                                << "Total min";
        QTest::newRow("a lowercase m in a total bound, milli beside volts") << "vinVout"
                                                                            << "maxTotal"
                                                                            << "2m2"
                                                                            << "Total max";
        QTest::newRow("total min above max") << "vinVout"
                                             << "minTotal"
                                             << "1M"
                                             << "Total";
        QTest::newRow("unreadable current bound") << "vinVout"
                                                  << "maxCurrent"
                                                  << "1mA"
                                                  << "Current max";
        QTest::newRow("zero current bound") << "vinVout"
                                            << "minCurrent"
                                            << "0"
                                            << "Current min";
        QTest::newRow("output limits of 0 %") << "vinVout"
                                              << "within"
                                              << "0"
                                              << "Output limits";
        QTest::newRow("output limits above 100 %") << "vinVout"
                                                   << "within"
                                                   << "150"
                                                   << "Output limits";
        QTest::newRow("empty output limits") << "vinVout"
                                             << "within"
                                             << ""
                                             << "Output limits";
        QTest::newRow("negative Vref tolerance") << "feedback"
                                                 << "vrefTolerance"
                                                 << "-1"
                                                 << "Vref tolerance";
        QTest::newRow("Vref tolerance above the stock lists' highest") << "feedback"
                                                                       << "vrefTolerance"
                                                                       << "60"
                                                                       << "Vref tolerance";
        QTest::newRow("a total bound without a digit") << "vinVout"
                                                       << "minTotal"
                                                       << "k"
                                                       << "Total min";
        QTest::newRow("a Vref range above the typical Vref") << "feedback"
                                                             << "minVref"
                                                             << "900m"
                                                             << "Vref range";
        QTest::newRow("an unreadable pin current") << "feedback"
                                                   << "pinCurrent"
                                                   << "1 uA"
                                                   << "FB pin current";
        QTest::newRow("a parallel bound without a digit") << "vinVout"
                                                          << "maxParallel"
                                                          << "M"
                                                          << "Parallel max";
        QTest::newRow("a ratio no values make") << "ratio"
                                                << "ratio"
                                                << "1e-12"
                                                << "Ratio";
        QTest::newRow("a ratio that is not a normal number") << "ratio"
                                                             << "ratio"
                                                             << "1e-310"
                                                             << "Ratio";
        QTest::newRow("volts whose figures overflow") << "vinVout"
                                                      << "vin"
                                                      << "1e200"
                                                      << "Vin";
        QTest::newRow("Vin far above any Vout") << "vinVout"
                                                << "vin"
                                                << "1e99"
                                                << "Vin";
        QTest::newRow("Vin with its unit twice") << "vinVout"
                                                 << "vin"
                                                 << "12 VV"
                                                 << "Vin";
        QTest::newRow("Vout a prefix alone") << "vinVout"
                                             << "vout"
                                             << "m"
                                             << "Vout";
        QTest::newRow("Vref in amperes") << "feedback"
                                         << "vref"
                                         << "800 mA"
                                         << "Vref";
    }

    // Each refusal comes as a message that starts with the field's name; nothing is calculated
    // and the field keeps what was typed, to be corrected.
    void badInputIsRefusedByName()
    {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        ClickThroughWindow(ModeNamed(c, mode));
        c.vin->setText(QStringLiteral("12"));
        c.vref->setText(QStringLiteral("800m"));
        c.vout->setText(QStringLiteral("3.3"));
        c.maxTotal->setText(QStringLiteral("100k"));
        QLineEdit* edit = FieldNamed(c, field);
        QVERIFY(edit);
        edit->setText(text);

        QString message;
        WhenModalWindowOpens([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
        });
        QSignalSpy finished(&dialog, &DividerDialog::calculationFinished);
        ClickThroughWindow(&dialog.CalculateButton());
        QVERIFY2(message.startsWith(named + QLatin1Char(':')), qPrintable(message));
        QVERIFY(!dialog.IsCalculating());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(dialog.Results().GetItemCount(), 0);
        QCOMPARE(edit->text(), text);
    }

    // Beside volts and amperes a lowercase m is milli: in a resistance it is refused with the
    // advice to write M, which reads; values written with R and units read as they do anywhere.
    void totalBoundsAsEngineersWriteThem()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        c.minTotal->setText(QStringLiteral("10 k\u03A9"));
        c.maxTotal->setText(QStringLiteral("2m2"));
        QString message;
        WhenModalWindowOpens([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
        });
        ClickThroughWindow(&dialog.CalculateButton());
        QVERIFY2(message.startsWith(QStringLiteral("Total max: '2m2' holds a lowercase m: write M for megohm")),
                 qPrintable(message));

        c.maxTotal->setText(QStringLiteral("2M2"));
        QVERIFY(CalculateAndWait(dialog));
        QVERIFY(dialog.Results().GetItemCount() > 0);
        for (int row = 0; row < dialog.Results().GetItemCount(); ++row) {
            const double total = CellFigure(dialog.Results().GetItemText(row, kTotalColumn));
            QVERIFY2(total >= 9999.99 && total <= 2.20001e6,
                     qPrintable(dialog.Results().GetItemText(row, kTotalColumn)));
        }
    }

    // The saved file is what zorvik-calc divider writes for the same request, yields included.
    void csvFileMatchesTheCalculator_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("given");  // the ratio, Vin or Vref, as the mode reads it
        QTest::addColumn<QString>("vrefTolerance");
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("12 V to 3.3 V, E24") << "vinVout"
                                            << "12"
                                            << "0"
                                            << "E24" << false << QStringList{"--vin", "12", "--vout", "3.3"};
        QTest::newRow("feedback, 1 % reference, two E12 a leg")
            << "feedback"
            << "800m"
            << "1"
            << "E12" << true
            << QStringList{"--vref", "800m", "--vout", "3.3", "--vref-tolerance", "1", "--top", "e12", "--legs", "2"};
        QTest::newRow("ratio 0.275, E96") << "ratio"
                                          << "0.275"
                                          << "0"
                                          << "E96" << false << QStringList{"--ratio", "0.275", "--top", "e96"};
    }

    void csvFileMatchesTheCalculator()
    {
        QFETCH(QString, mode);
        QFETCH(QString, given);
        QFETCH(QString, vrefTolerance);
        QFETCH(QString, series);
        QFETCH(bool, pairs);
        QFETCH(QStringList, arguments);
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        ClickThroughWindow(ModeNamed(c, mode));
        FieldNamed(c,
                   mode == QLatin1String("ratio")          ? QStringLiteral("ratio")
                       : mode == QLatin1String("feedback") ? QStringLiteral("vref")
                                                           : QStringLiteral("vin"))
            ->setText(given);
        c.vout->setText(QStringLiteral("3.3"));
        c.vrefTolerance->setText(vrefTolerance);
        ChooseLegs(c, series, pairs);
        QVERIFY(CalculateAndWait(dialog));

        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dividers.csv"));
        ChooseFromContextMenu(dialog.Results(), 0, QStringLiteral("Save as CSV..."), path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray expected = CalculatorCsv(QStringList{"divider"} + arguments
                                                  + QStringList{"--mc", "10000", "--within", "2", "--format", "csv"});
        QVERIFY(!expected.isEmpty());
        QCOMPARE(saved.readAll(), expected);
    }

    // Cancel, and closing the window, stop a long run at once: the window takes events all along
    // (no pause of the event loop over 100 ms), is ready for the next Calculate, and the worker
    // has ended within 100 ms, so that the window can go without waiting. Both while the legs are
    // built (E192 with two resistors a leg takes seconds the first time, its pair tables most of
    // it; a cancelled build keeps none of them, so each run here builds them anew) and in the
    // search once they stand.
    void cancelAndCloseStopARunWithoutBlocking_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("inTheSearch");
        QTest::newRow("Cancel while the legs are built") << false << false;
        QTest::newRow("closing the window while the legs are built") << true << false;
        QTest::newRow("Cancel in the search") << false << true;
        QTest::newRow("closing the window in the search") << true << true;
    }

    void cancelAndCloseStopARunWithoutBlocking()
    {
        // The promise is the shipped program's; under a sanitizer every step runs several times
        // slower, so there the same test allows four times as long.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        constexpr qint64 kLimitMs = 400;
#else
        constexpr qint64 kLimitMs = 100;
#endif
        QFETCH(bool, close);
        QFETCH(bool, inTheSearch);
        TestToolContext tool;
        auto dialog = std::make_unique<DividerDialog>(nullptr, tool.Context());
        QVERIFY(ShowAndWait(*dialog));
        const DividerInputControls& c = dialog->Inputs().Controls();
        ClickThroughWindow(c.feedbackMode);
        ChooseLegs(c, QStringLiteral("E192"), true);
        c.minTotal->clear();
        c.maxTotal->clear();
        // The event loop's longest pause, measured by a timer that asks to run every 10 ms.
        QElapsedTimer sinceTick;
        qint64 longestPause = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestPause = std::max(longestPause, sinceTick.restart()); });
        ticks.start(10);
        sinceTick.start();
        ClickThroughWindow(&dialog->CalculateButton());
        QVERIFY(dialog->IsCalculating());
        QVERIFY(dialog->CancelButton().isEnabled());
        if (inTheSearch)
            QTRY_VERIFY_WITH_TIMEOUT(dialog->Progress().value() > 0, 60000);  // past building the legs
        else
            QTest::qWait(20);  // the worker well into the build
        QVERIFY(dialog->IsCalculating());
        if (close)
            dialog->close();
        else
            QTest::mouseClick(&dialog->CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsCalculating());
        QVERIFY(dialog->CalculateButton().isEnabled());
        QTest::qWait(50);
        ticks.stop();
        QVERIFY2(longestPause < kLimitMs, qPrintable(QStringLiteral("the event loop paused %1 ms").arg(longestPause)));
        QElapsedTimer closing;
        closing.start();
        dialog.reset();  // joins the worker
        QVERIFY2(closing.elapsed() < kLimitMs,
                 qPrintable(QStringLiteral("the worker took %1 ms").arg(closing.elapsed())));
    }

    // The window fits a small screen at scale 1 and shows every input without clipping there.
    void fitsASmallScreen()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const QSize smallest = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
        QVERIFY2(smallest.width() <= 960 && smallest.height() <= 600,
                 qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
        dialog.resize(960, 600);
        QTest::qWait(50);
        const QWidget& inputs = dialog.Inputs();
        QVERIFY(inputs.height() >= inputs.minimumSizeHint().height());
        QVERIFY(inputs.width() >= inputs.minimumSizeHint().width());
    }

    // In feedback mode the legs are named by the pins they join.
    void feedbackNamesTheLegsByTheirPins()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        ClickThroughWindow(c.feedbackMode);
        QCOMPARE(c.legNames[0]->text(), QStringLiteral("Top (Vout\u2013FB)"));
        QCOMPARE(c.legNames[1]->text(), QStringLiteral("Bottom (FB\u2013GND)"));
        ClickThroughWindow(c.vinVoutMode);
        QCOMPARE(c.legNames[0]->text(), QStringLiteral("Top (Vin\u2013Vout)"));
        QCOMPARE(c.legNames[1]->text(), QStringLiteral("Bottom (Vout\u2013GND)"));
    }

    // A click on a column's title sorts the rows by it, a second click turns the order round;
    // the rank column keeps each divider's rank. Figures sort by their number, whatever prefix
    // they are written with (9.100 k\u03A9 before 10.00 k\u03A9, 900.0 \u00B5A before 1.000 mA).
    void aColumnTitleSortsTheRows_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("total") << kTotalColumn;
        QTest::newRow("current") << kCurrentColumn;
    }

    void aColumnTitleSortsTheRows()
    {
        QFETCH(int, column);
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        // Dividers of every decade from 1k to 1M, whose figures take different prefixes.
        dialog.Inputs().Controls().allDecades->setChecked(true);
        QVERIFY(CalculateAndWait(dialog));
        CColorListCtrl& list = dialog.Results();
        QHeaderView& header = *list.horizontalHeader();
        const auto figures = [&] {
            std::vector<double> shown;
            for (int row = 0; row < list.GetItemCount(); ++row) {
                shown.push_back(CellFigure(list.GetItemText(row, column)));
                if (std::isnan(shown.back())) qWarning() << "not a figure:" << list.GetItemText(row, column);
            }
            return shown;
        };
        const int rows = list.GetItemCount();
        QVERIFY(rows > 10);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
        std::vector<double> ascending = figures();
        QCOMPARE(static_cast<int>(ascending.size()), rows);
        QVERIFY(std::none_of(ascending.begin(), ascending.end(), [](double figure) { return std::isnan(figure); }));
        QVERIFY(std::is_sorted(ascending.begin(), ascending.end()));
        // A sort by the text would have put them in another order.
        QStringList texts;
        for (int row = 0; row < rows; ++row) texts << list.GetItemText(row, column);
        QVERIFY(!std::is_sorted(texts.begin(), texts.end()));
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 5, header.height() / 2));
        std::vector<double> descending = figures();
        QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
        QStringList ranks;
        for (int row = 0; row < rows; ++row) ranks << list.GetItemText(row, 0);
        ranks.sort();
        ranks.removeDuplicates();
        QCOMPARE(ranks.size(), rows);
    }

    // The current and each leg's power are those of the csv: Vin / total and I^2 R. The list
    // writes them, the output, the worst case and the total with four digits and their prefix
    // (12 V over 24K + 9K1 = 33.10 k\u03A9 draws 362.5 \u00B5A), the file in full.
    void showsCurrentAndLegPower()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        AskTwelveToThreeThree(dialog.Inputs().Controls(), QStringLiteral("E24"), false);
        QVERIFY(CalculateAndWait(dialog));
        CColorListCtrl& list = dialog.Results();
        QVERIFY(list.GetItemCount() > 0);
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dividers.csv"));
        ChooseFromContextMenu(list, 0, QStringLiteral("Save as CSV..."), path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList first = CsvRow(saved.readAll(), 1);
        QCOMPARE(first.value(0), QStringLiteral("1"));
        const double total = first.value(5).toDouble();
        const double current = first.value(9).toDouble();
        const double topPower = first.value(10).toDouble();
        const double bottomPower = first.value(11).toDouble();
        QVERIFY(std::abs(current / (12.0 / total) - 1) < 1e-6);
        // The legs' powers add up to the divider's: Vin * I.
        QVERIFY(std::abs((topPower + bottomPower) / (12.0 * current) - 1) < 1e-5);
        QVERIFY(topPower > bottomPower);  // the top leg drops 8.7 V of the 12

        const std::array<std::pair<int, const char*>, 7> shown{{{kVoutColumn, "3.299 V"},
                                                                {kTotalColumn, "33.10 k\u03A9"},
                                                                {kWorstMinColumn, "3.065 V"},
                                                                {kWorstMaxColumn, "3.544 V"},
                                                                {kCurrentColumn, "362.5 \u00B5A"},
                                                                {kTopPowerColumn, "3.154 mW"},
                                                                {kBottomPowerColumn, "1.196 mW"}}};
        const std::array<const char*, 7> units{"V", "\u03A9", "V", "V", "A", "W", "W"};
        const std::array<int, 7> fileColumns{6, 5, 7, 8, 9, 10, 11};
        for (size_t n = 0; n < shown.size(); ++n) {
            const auto& [column, text] = shown[n];
            QCOMPARE(list.GetItemText(0, column), QString::fromUtf8(text));
            QCOMPARE(list.GetItemText(0, column),
                     QString::fromStdString(SiFigure(first.value(fileColumns[n]).toDouble(), units[n])));
        }
        // Errors keep four digits, trailing zeros too, so that a column of them reads alike.
        QCOMPARE(list.GetItemText(0, kErrorColumn), QStringLiteral("-0.02746"));
        QCOMPARE(list.GetItemText(4, kErrorColumn), QStringLiteral("1.010"));
        // The cells carry their units, so the titles do not.
        for (const auto& [column, title] :
             std::array<std::pair<int, const char*>, 4>{{{kTotalColumn, "Total"},
                                                         {kCurrentColumn, "Current"},
                                                         {kTopPowerColumn, "P top"},
                                                         {kBottomPowerColumn, "P bottom"}}})
            QCOMPARE(list.model()->headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(title));
        const QString selected = dialog.SelectedText().text();
        for (const char* figure : {"33.10 k\u03A9", "3.299 V", "362.5 \u00B5A", "3.154 mW", "1.196 mW"})
            QVERIFY2(selected.contains(QString::fromUtf8(figure)), qPrintable(selected));
    }

    // A ratio has no volts, current or power: the worst case is a plain figure, those cells empty.
    void aRatioShowsNoVolts()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        ClickThroughWindow(c.ratioMode);
        c.ratio->setText(QStringLiteral("0.275"));
        QVERIFY(CalculateAndWait(dialog));
        const CColorListCtrl& list = dialog.Results();
        QVERIFY(list.GetItemCount() > 0);
        for (int column : {kVoutColumn, kCurrentColumn, kTopPowerColumn, kBottomPowerColumn})
            QCOMPARE(list.GetItemText(0, column), QString());
        bool read = false;
        const double low = list.GetItemText(0, kWorstMinColumn).toDouble(&read);
        QVERIFY2(read, qPrintable(list.GetItemText(0, kWorstMinColumn)));
        QVERIFY(low < list.GetItemText(0, kRatioColumn).toDouble());
        QCOMPARE(dialog.Plot().Picture()->inputNode, QStringLiteral("In"));
    }

    // Closed and opened again from the main window, the window still holds what was typed and
    // found.
    void keepsInputsAndResultsWhenClosedAndReopened()
    {
        const auto main = ShowMainDialog();
        QTest::mouseClick(main->Controls().divider, Qt::LeftButton);
        DividerDialog* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* divider = qobject_cast<DividerDialog*>(top); divider && divider->isVisible()) window = divider;
        QVERIFY(window);
        window->Inputs().Controls().vin->setText(QStringLiteral("15"));
        QVERIFY(CalculateAndWait(*window));
        const int rows = window->Results().GetItemCount();
        const QString first = window->Results().GetItemText(0, kTopColumn);
        window->close();
        QTest::mouseClick(main->Controls().divider, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Inputs().Controls().vin->text(), QStringLiteral("15"));
        QCOMPARE(window->Results().GetItemCount(), rows);
        QCOMPARE(window->Results().GetItemText(0, kTopColumn), first);
    }

    void contextMenuCopiesTheSelectedRow()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(CalculateAndWait(dialog));
        CColorListCtrl& list = dialog.Results();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(3, 1)).center());
        ChooseFromContextMenu(list, 3, QStringLiteral("Copy row"));
        QStringList cells;
        for (int column = 0; column < list.GetColumnCount(); ++column) cells << list.GetItemText(3, column);
        QCOMPARE(QGuiApplication::clipboard()->text(), cells.join('\t') + '\n');
    }

    // The same actions as the main window's list: Ctrl+C copies the whole selected row, not the
    // one cell the list would copy by itself, and nothing while no row is selected.
    void ctrlCCopiesTheSelectedRow()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(CalculateAndWait(dialog));
        CColorListCtrl& list = dialog.Results();
        list.setFocus();
        list.clearSelection();
        QCOMPARE(list.GetSelectedItem(), -1);
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 3)).center());
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QStringList cells;
        for (int column = 0; column < list.GetColumnCount(); ++column) cells << list.GetItemText(2, column);
        QCOMPARE(QGuiApplication::clipboard()->text(), cells.join('\t') + '\n');
    }

    // The main window's "Divider..." opens the window, and a second press brings the same one
    // forward rather than opening another.
    void mainWindowButtonOpensOneDividersWindow()
    {
        const auto main = ShowMainDialog();
        const auto openWindows = [] {
            QList<DividerDialog*> open;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* divider = qobject_cast<DividerDialog*>(window); divider && divider->isVisible())
                    open << divider;
            return open;
        };
        QCOMPARE(openWindows().size(), 0);
        QTest::mouseClick(main->Controls().divider, Qt::LeftButton);
        QCOMPARE(openWindows().size(), 1);
        DividerDialog* first = openWindows().first();
        QTest::mouseClick(main->Controls().divider, Qt::LeftButton);
        QCOMPARE(openWindows(), QList<DividerDialog*>{first});
        QCOMPARE(first->windowTitle(), QStringLiteral("Dividers"));
    }

    // Any change of what the input panel holds greys the list, the picture and the selected
    // divider's text and says they are from earlier inputs, and they cannot be copied; the
    // change undone, they answer the inputs again. The picture keeps the mode of its result.
    void resultsFromEarlierInputsAreGreyed()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        AskTwelveToThreeThree(c, QStringLiteral("E24"), false);
        QVERIFY(CalculateAndWait(dialog));
        CColorListCtrl& list = dialog.Results();
        QVERIFY(list.GetItemCount() > 1);
        const QString firstTop = list.GetItemText(0, kTopColumn);
        const QVariant greyText = list.palette().color(QPalette::Disabled, QPalette::Text);
        const auto shownAsEarlier = [&](bool earlier, const char* change) {
            const QString status = dialog.Status().text();
            const QVariant cellText = list.model()->data(list.model()->index(1, kVoutColumn), Qt::ForegroundRole);
            QVERIFY2(dialog.ShowsEarlierInputs() == earlier, change);
            QVERIFY2(dialog.Plot().Greyed() == earlier, change);
            QVERIFY2(dialog.SelectedText().isEnabled() != earlier, change);
            QVERIFY2(status.contains(QStringLiteral("from earlier inputs")) == earlier, qPrintable(status));
            QVERIFY2((cellText == greyText) == earlier, change);
            QCOMPARE(list.GetItemText(0, kTopColumn), firstTop);
        };
        // Each change, made and undone.
        const std::vector<std::pair<const char*, std::function<void(bool)>>> changes{
            {"the mode", [&](bool made) { ClickThroughWindow(made ? c.feedbackMode : c.vinVoutMode); }},
            {"Vin", [&](bool made) { c.vin->setText(made ? QStringLiteral("15") : QStringLiteral("12")); }},
            {"Vout", [&](bool made) { c.vout->setText(made ? QStringLiteral("3.30") : QStringLiteral("3.3")); }},
            {"a field of another mode",
             [&](bool made) { c.ratio->setText(made ? QStringLiteral("0.4") : QStringLiteral("0.5")); }},
            {"a leg's series",
             [&](bool made) {
                 c.series[1]->setCurrentIndex(
                     c.series[1]->findText(made ? QStringLiteral("E12") : QStringLiteral("E24")));
             }},
            {"two resistors a leg", [&](bool made) { c.twoPerLeg[0]->setChecked(made); }},
            {"a total bound",
             [&](bool made) { c.minTotal->setText(made ? QStringLiteral("10k") : QStringLiteral("1k")); }},
            {"a current bound", [&](bool made) { c.maxCurrent->setText(made ? QStringLiteral("1m") : QString()); }},
            {"a parallel bound", [&](bool made) { c.minParallel->setText(made ? QStringLiteral("5k") : QString()); }},
            {"every decade", [&](bool made) { c.allDecades->setChecked(made); }},
            {"the output limits",
             [&](bool made) { c.withinPercent->setText(made ? QStringLiteral("1") : QStringLiteral("2")); }},
            {"the Vref tolerance",
             [&](bool made) { c.vrefTolerance->setText(made ? QStringLiteral("1") : QStringLiteral("0")); }},
            {"the pin current", [&](bool made) { c.pinCurrent->setText(made ? QStringLiteral("100n") : QString()); }},
        };
        for (const auto& [change, make] : changes) {
            make(true);
            shownAsEarlier(true, change);
            if (QTest::currentTestFailed()) return;
            make(false);
            shownAsEarlier(false, change);
            if (QTest::currentTestFailed()) return;
        }

        ClickThroughWindow(c.feedbackMode);
        QCOMPARE(dialog.Plot().Picture()->inputNode, QStringLiteral("Vin"));
        QCOMPARE(dialog.Plot().Picture()->tapNode, QStringLiteral("Vout"));
        // Another row shown keeps the result's mode and its greying.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 1)).center());
        QCOMPARE(dialog.Plot().Picture()->inputNode, QStringLiteral("Vin"));
        QVERIFY(dialog.Plot().Greyed());
        list.setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        // Nor does the list's menu open to copy or save them.
        bool menuOpened = false;
        QTimer::singleShot(50, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuOpened = true;
                popup->close();
            }
        });
        QTest::mouseClick(list.window()->windowHandle(), Qt::RightButton, {},
                          list.viewport()->mapTo(list.window(), list.visualRect(list.model()->index(1, 1)).center()));
        QTest::qWait(100);
        QVERIFY(!menuOpened);
    }

    // A run started replaces the results only when it ends: while it runs, and after a Cancel,
    // the results from earlier inputs stay, greyed. One ending after the inputs changed again
    // comes greyed itself.
    void aNewRunReplacesTheResultsWhenItEnds()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        AskTwelveToThreeThree(c, QStringLiteral("E24"), false);
        QVERIFY(CalculateAndWait(dialog));
        const int rows = dialog.Results().GetItemCount();
        const QString firstTop = dialog.Results().GetItemText(0, kTopColumn);
        // Long enough to cancel: two E192 resistors a leg without bounds.
        ChooseLegs(c, QStringLiteral("E192"), true);
        c.minTotal->clear();
        c.maxTotal->clear();
        QVERIFY(dialog.ShowsEarlierInputs());
        ClickThroughWindow(&dialog.CalculateButton());
        QVERIFY(dialog.IsCalculating());
        QCOMPARE(dialog.Results().GetItemCount(), rows);
        QVERIFY(dialog.ShowsEarlierInputs());
        QTest::mouseClick(&dialog.CancelButton(), Qt::LeftButton);
        QCOMPARE(dialog.Results().GetItemCount(), rows);
        QCOMPARE(dialog.Results().GetItemText(0, kTopColumn), firstTop);
        QVERIFY(dialog.ShowsEarlierInputs());
        QVERIFY2(dialog.Status().text().startsWith(QStringLiteral("Cancelled.")), qPrintable(dialog.Status().text()));
        QVERIFY(dialog.Status().text().contains(QStringLiteral("from earlier inputs")));

        ChooseLegs(c, QStringLiteral("E12"), false);
        QSignalSpy finished(&dialog, &DividerDialog::calculationFinished);
        ClickThroughWindow(&dialog.CalculateButton());
        c.vin->setText(QStringLiteral("15"));
        QVERIFY(finished.count() > 0 || finished.wait(60000));
        QVERIFY(dialog.ShowsEarlierInputs());
        c.vin->setText(QStringLiteral("12"));
        QVERIFY(!dialog.ShowsEarlierInputs());
        QVERIFY(!dialog.Plot().Greyed());
    }

    // Volts read with their unit and prefix as the calculator reads them: the same dividers as
    // plain numbers give, in every form.
    void voltageFieldsTakeTheirUnits_data()
    {
        QTest::addColumn<QString>("vin");
        QTest::addColumn<QString>("vout");
        QTest::addColumn<char>("separator");
        QTest::newRow("volts with a blank") << "12 V"
                                            << "3.3 V" << '.';
        QTest::newRow("volts without one") << "12V"
                                           << "3.3V" << '.';
        QTest::newRow("millivolts") << "12000 mV"
                                    << "3300m" << '.';
        QTest::newRow("kilovolts") << "0.012 kV"
                                   << "3300 mV" << '.';
        QTest::newRow("the system's decimal comma") << "12 V"
                                                    << "3,3 V" << ',';
    }

    void voltageFieldsTakeTheirUnits()
    {
        QFETCH(QString, vin);
        QFETCH(QString, vout);
        QFETCH(char, separator);
        OverrideSystemDecimalSeparator(separator);
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const DividerInputControls& c = dialog.Inputs().Controls();
        AskTwelveToThreeThree(c, QStringLiteral("E24"), false);
        c.vin->setText(vin);
        c.vout->setText(vout);
        QString message;
        WhenModalWindowOpens([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
        });
        const bool listed = CalculateAndWait(dialog);
        OverrideSystemDecimalSeparator('.');
        QVERIFY2(listed && message.isEmpty(), qPrintable(message));
        const LegTable legs = LegTable::OfTable(*SeriesTable(SeriesKind::E24), false);
        std::vector<DividerResult> best;
        CompareWithEnginesBest(dialog.Results(), legs, best);
        QCOMPARE(dialog.Results().GetItemText(0, kVoutColumn), QStringLiteral("3.299 V"));
    }

    // The window opens showing every input without scrolling, within a 1366 x 768 screen less
    // its task bar and the window's title bar.
    void opensShowingEveryInput()
    {
        TestToolContext tool;
        DividerDialog dialog(nullptr, tool.Context());
        const QSize opening = dialog.OpeningSize();
        QVERIFY2(opening.width() <= 1366 && opening.height() <= 728 - 32,
                 qPrintable(QStringLiteral("%1 x %2").arg(opening.width()).arg(opening.height())));
        // It opens so, unless the screen is smaller (the test's may be).
        QCOMPARE(dialog.size(), opening.boundedTo(dialog.screen()->availableGeometry().size()));
        dialog.resize(opening);
        QVERIFY(ShowAndWait(dialog));
        QTest::qWait(20);
        const QWidget& inputs = dialog.Inputs();
        QVERIFY2(inputs.height() >= inputs.sizeHint().height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(inputs.height()).arg(inputs.sizeHint().height())));
    }

    // Made larger and moved, the window reopens there in the next session.
    void reopensAtTheSizeItWasLeftAt()
    {
        const QTemporaryDir folder;
        const QString session = folder.filePath(QStringLiteral("session.ini"));
        const QRect place(40, 30, 1200, 700);
        const auto openDividers = [](CZorvikDlg& main) {
            QTest::mouseClick(main.Controls().divider, Qt::LeftButton);
            return main.findChild<DividerDialog*>();
        };
        {
            QSettings settings(session, QSettings::IniFormat);
            CZorvikDlg main;
            main.KeepSessionIn(&settings);
            main.show();
            DividerDialog* dividers = openDividers(main);
            QVERIFY(dividers);
            QVERIFY(QTest::qWaitForWindowExposed(dividers));
            QVERIFY(dividers->size() != place.size());
            dividers->setGeometry(place);
            QTest::mouseClick(main.Controls().quit, Qt::LeftButton);
        }
        QSettings settings(session, QSettings::IniFormat);
        CZorvikDlg main;
        main.KeepSessionIn(&settings);
        main.show();
        DividerDialog* dividers = openDividers(main);
        QVERIFY(dividers);
        QVERIFY(QTest::qWaitForWindowExposed(dividers));
        QCOMPARE(dividers->geometry(), place);
    }
};

ZORVIK_TEST_CLASS(DividerDialogTest)
#include "DividerDialogTest.moc"
