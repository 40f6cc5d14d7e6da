// The Networks of four window through its controls: what it lists and saves against zorvik-calc
// for the same inputs (one series for all four positions, a stock list, each position its own
// values), Cancel, the inputs kept in the session, and the refusal of inputs that cannot be used.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/four/FourNetworkDetails.h"
#include "app/four/FourResistorDialog.h"
#include "app/four/FourValueChoice.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "app/stock/StockListStore.h"
#include "tests/app/ExportSupport.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/app/ModalRun.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// zorvik-calc's names of the ten shapes, in the order of the window's boxes.
const std::array<const char*, FourResistorDialog::kShapes> kShapeNames{
    "series4",          "parallel4",        "pairs-parallel",         "pairs-series",
    "series3-parallel", "parallel3-series", "series-parallel-series", "parallel-series-parallel",
    "series-parallel3", "parallel-series3"};

constexpr int kR1Column = 3;

// A drawer of twelve parts, at the tolerances a stock file gives them.
const std::vector<TableValue> kDrawer{{10, 1},  {22, 5},     {47, 1},   {100, 1},  {220, 1},   {330, 2},
                                      {470, 1}, {1000, 0.5}, {2200, 1}, {4700, 1}, {10000, 1}, {47000, 5}};

// The window on a folder of stock lists of its own holding the drawer.
struct FourWindow {
    QTemporaryDir folder;
    StockListStore store{folder.path()};
    QString csvFolder;
    std::unique_ptr<FourResistorDialog> dialog;

    FourWindow()
    {
        QString reason;
        if (!store.Save(QStringLiteral("drawer"), kDrawer, reason)) qWarning("%s", qPrintable(reason));
        dialog = std::make_unique<FourResistorDialog>(nullptr, ToolWindowContext{store, csvFolder});
        dialog->show();
    }
};

// Chooses `text` in a value row, with a range for a series.
void Choose(FourValueChoice& choice, const QString& text, const QString& from = {}, const QString& to = {})
{
    choice.Values().setCurrentIndex(choice.Values().findText(text, Qt::MatchExactly));
    choice.From().setText(from);
    choice.To().setText(to);
}

// Ticks the shapes whose bits are set in `shapes` (bit n for the n-th box) and nothing else.
void TickShapes(FourResistorDialog& dialog, unsigned shapes)
{
    for (int n = 0; n < FourResistorDialog::kShapes; ++n) dialog.Shape(n).setChecked((shapes >> n & 1U) != 0);
}

QString NetsArgument(unsigned shapes)
{
    QStringList names;
    for (int n = 0; n < FourResistorDialog::kShapes; ++n)
        if ((shapes >> n & 1U) != 0) names << QString::fromLatin1(kShapeNames[static_cast<size_t>(n)]);
    return names.join(QLatin1Char(','));
}

// Presses Calculate and waits for the listing; false when none came.
bool CalculateAndWait(FourResistorDialog& dialog)
{
    QSignalSpy finished(&dialog, &FourResistorDialog::calculationFinished);
    dialog.CalculateButton().click();
    return finished.count() > 0 || finished.wait(60000);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the message box that Calculate opens, closed again.
QString MessageOfCalculate(FourResistorDialog& dialog)
{
    QString message;
    WhenModalWindowOpens([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
    });
    dialog.CalculateButton().click();
    return message;
}

}  // namespace

class FourResistorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    // The list holds zorvik-calc's networks for the same inputs, row for row, and Save as CSV
    // writes what zorvik-calc --format csv writes, byte for byte. "@drawer" stands for the stock
    // list's file; a position's choice is "text" or "text:from..to".
    void calculateGivesZorvikCalcsRows_data()
    {
        QTest::addColumn<QString>("required");
        QTest::addColumn<unsigned>("shapes");
        QTest::addColumn<QStringList>("positions");  // one for all four, or R1 to R4
        QTest::newRow("E12 from 1k to 10k, every shape, 4k99") << "4k99" << 0x3FFU << QStringList{"E12:1k..10k"};
        QTest::newRow("the whole E6, every shape, 123.4") << "123.4" << 0x3FFU << QStringList{"E6:.."};
        QTest::newRow("a drawer of twelve parts, every shape, 3k") << "3k" << 0x3FFU << QStringList{"@drawer"};
        QTest::newRow("a drawer of twelve parts, the pairs of pairs, 777") << "777" << 0x0CU << QStringList{"@drawer"};
        QTest::newRow("each position its own values, every shape, 1k5")
            << "1k5" << 0x3FFU << QStringList{"E6:100..10k", "@drawer", "E12:1k..", "E24:..470"};
        QTest::newRow("each position its own values, the chains, 47k")
            << "47k" << 0x3F0U << QStringList{"E96:10k..20k", "E6:1k..100k", "@drawer", "@drawer"};
    }

    void calculateGivesZorvikCalcsRows()
    {
        QFETCH(QString, required);
        QFETCH(unsigned, shapes);
        QFETCH(QStringList, positions);
        FourWindow window;
        FourResistorDialog& dialog = *window.dialog;
        dialog.SetRequiredValue(required);
        TickShapes(dialog, shapes);
        dialog.OwnValuesEach().setChecked(positions.size() > 1);
        QStringList arguments{required, QStringLiteral("--nets"), NetsArgument(shapes), QStringLiteral("--format"),
                              QStringLiteral("csv")};
        const QString drawerFile = window.store.PathOf(QStringLiteral("drawer"));
        for (int position = 0; position < 4; ++position) {
            const QString choice = positions[std::min(position, static_cast<int>(positions.size()) - 1)];
            const QString option = QStringLiteral("--r%1").arg(position + 1);
            if (choice == QLatin1String("@drawer")) {
                if (position < positions.size()) Choose(dialog.ValueChoice(position), QStringLiteral("drawer"));
                arguments << option << QLatin1Char('@') + drawerFile;
                continue;
            }
            const QString series = choice.section(QLatin1Char(':'), 0, 0);
            const QString range = choice.section(QLatin1Char(':'), 1);
            if (position < positions.size())
                Choose(dialog.ValueChoice(position), series, range.section(QStringLiteral(".."), 0, 0),
                       range.section(QStringLiteral(".."), 1));
            arguments << option << series.toLower() + QLatin1Char(':') + range;
        }
        QVERIFY(CalculateAndWait(dialog));

        const QByteArray expected = CalculatorCsv(arguments);
        QVERIFY2(expected.count('\n') > 1, qPrintable(arguments.join(QLatin1Char(' '))));
        CColorListCtrl& list = dialog.Results();
        QCOMPARE(list.GetItemCount(), expected.count('\n') - 1);
        const QList<QByteArray> first = expected.split('\n')[1].split(',');
        // The list's columns are the csv's (#, value, delta, R1 to R4, net, tolerance), cell for cell.
        QCOMPARE(list.GetColumnCount(), first.size());
        for (int column = 0; column < first.size(); ++column)
            QCOMPARE(list.GetItemText(0, column), QString::fromLatin1(first[column]));
        QCOMPARE(dialog.Details().Resistor(0).text(), QString::fromLatin1(first[kR1Column]));
        QCOMPARE(dialog.Details().NetTolerance().text(), QString::fromLatin1(first.last()) + QStringLiteral(" %"));

        QTemporaryDir saved;
        const QString path = saved.filePath(QStringLiteral("four.csv"));
        ChooseFromContextMenu(list, 0, QStringLiteral("Save as CSV..."), path);
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(ReadFile(path), expected);
        QCOMPARE(window.csvFolder, saved.path());
    }

    // Cancel makes the window ready at once and drops what the stopped search would have handed
    // over; the next Calculate runs whole.
    // "Four..." opens the window for the value the main window's Required field holds, and
    // brings the same window up again.
    void theMainWindowOpensItForItsRequiredValue()
    {
        CZorvikDlg main;
        main.show();
        main.Controls().requiredValue->setText(QStringLiteral("4k99"));
        QTest::mouseClick(main.Controls().four, Qt::LeftButton);
        auto* four = main.findChild<FourResistorDialog*>();
        QVERIFY(four);
        QCOMPARE(four->Required().text(), QStringLiteral("4k99"));
        four->close();
        main.Controls().requiredValue->setText(QStringLiteral("12k"));
        QTest::mouseClick(main.Controls().four, Qt::LeftButton);
        QCOMPARE(main.findChildren<FourResistorDialog*>().size(), 1);
        QCOMPARE(four->Required().text(), QStringLiteral("12k"));
        four->close();
    }

    void cancelStopsTheSearch()
    {
        FourWindow window;
        FourResistorDialog& dialog = *window.dialog;
        dialog.SetRequiredValue(QStringLiteral("4k99"));
        Choose(dialog.ValueChoice(0), QStringLiteral("E192"));
        QSignalSpy finished(&dialog, &FourResistorDialog::calculationFinished);
        dialog.CalculateButton().click();
        QVERIFY(dialog.IsCalculating());
        QVERIFY(!dialog.CalculateButton().isEnabled());
        QTest::qWait(20);
        dialog.CancelButton().click();
        QVERIFY(!dialog.IsCalculating());
        QVERIFY(dialog.CalculateButton().isEnabled());
        QCOMPARE(dialog.Status().text(), QStringLiteral("Cancelled."));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog.Results().GetItemCount(), 0);
        QTest::qWait(200);  // whatever the stopped worker posts arrives meanwhile, and is dropped
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog.Results().GetItemCount(), 0);

        Choose(dialog.ValueChoice(0), QStringLiteral("E12"), QStringLiteral("1k"), QStringLiteral("10k"));
        QVERIFY(CalculateAndWait(dialog));
        QCOMPARE(dialog.Results().GetItemCount(), 1000);
    }

    // Every input comes back in a new window from the session; a stock list gone since leaves
    // its row on E24.
    void inputsComeBackFromTheSession()
    {
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("session.ini")), QSettings::IniFormat);
        {
            FourWindow window;
            FourResistorDialog& dialog = *window.dialog;
            dialog.SetRequiredValue(QStringLiteral("4,99k"));
            dialog.OwnValuesEach().setChecked(true);
            Choose(dialog.ValueChoice(0), QStringLiteral("E96"), QStringLiteral("1k"), QStringLiteral("100k"));
            Choose(dialog.ValueChoice(1), QStringLiteral("drawer"));
            Choose(dialog.ValueChoice(2), QStringLiteral("E6"), QString(), QStringLiteral("2M2"));
            Choose(dialog.ValueChoice(3), QStringLiteral("E192"), QStringLiteral("10"));
            TickShapes(dialog, 0x2A5U);
            dialog.SaveInputs(settings);
        }
        FourWindow window;
        FourResistorDialog& dialog = *window.dialog;
        dialog.RestoreInputs(settings);
        QCOMPARE(dialog.Required().text(), QStringLiteral("4,99k"));
        QVERIFY(dialog.OwnValuesEach().isChecked());
        const std::array<std::array<const char*, 3>, 4> kept{
            {{"E96", "1k", "100k"}, {"drawer", "", ""}, {"E6", "", "2M2"}, {"E192", "10", ""}}};
        for (int row = 0; row < 4; ++row) {
            const FourValueChoice& choice = dialog.ValueChoice(row);
            QCOMPARE(choice.Values().currentText(), QString::fromLatin1(kept[static_cast<size_t>(row)][0]));
            QCOMPARE(choice.From().text(), QString::fromLatin1(kept[static_cast<size_t>(row)][1]));
            QCOMPARE(choice.To().text(), QString::fromLatin1(kept[static_cast<size_t>(row)][2]));
        }
        for (int n = 0; n < FourResistorDialog::kShapes; ++n)
            QCOMPARE(dialog.Shape(n).isChecked(), (0x2A5U >> n & 1U) != 0);

        QString reason;
        QVERIFY(window.store.Remove(QStringLiteral("drawer"), reason));
        FourResistorDialog later(nullptr, ToolWindowContext{window.store, window.csvFolder});
        later.RestoreInputs(settings);
        QCOMPARE(later.ValueChoice(1).Values().currentText(), QStringLiteral("E24"));
        QCOMPARE(later.ValueChoice(0).Values().currentText(), QStringLiteral("E96"));
    }

    // An input that cannot be used is refused in a message that names it, and the networks
    // listed stay.
    void unusableInputsAreRefused_data()
    {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<unsigned>("shapes");
        QTest::addColumn<QString>("message");
        QTest::newRow("a required value that is no resistance")
            << "4k7x"
            << ""
            << "" << 0x3FFU << QStringLiteral("Required: \u201c4k7x\u201d is no resistance");
        QTest::newRow("no required value") << ""
                                           << ""
                                           << "" << 0x3FFU << QStringLiteral("Required: \u201c\u201d");
        QTest::newRow("a negative required value") << "-100"
                                                   << ""
                                                   << "" << 0x3FFU << QStringLiteral("Required:");
        QTest::newRow("a bound that is no resistance")
            << "1k"
            << "1q"
            << "" << 0x3FFU << QStringLiteral("R1\u2013R4, From: \u201c1q\u201d is no resistance");
        QTest::newRow("From above To") << "1k"
                                       << "10k"
                                       << "1k" << 0x3FFU << QStringLiteral("R1\u2013R4: From 10k lies above To 1k");
        QTest::newRow("no shape ticked") << "1k"
                                         << ""
                                         << "" << 0U << QStringLiteral("Shapes: tick at least one");
    }

    void unusableInputsAreRefused()
    {
        QFETCH(QString, required);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(unsigned, shapes);
        QFETCH(QString, message);
        FourWindow window;
        FourResistorDialog& dialog = *window.dialog;
        dialog.SetRequiredValue(QStringLiteral("1k"));
        Choose(dialog.ValueChoice(0), QStringLiteral("E6"), QStringLiteral("100"), QStringLiteral("10k"));
        QVERIFY(CalculateAndWait(dialog));
        const int listed = dialog.Results().GetItemCount();
        QVERIFY(listed > 0);

        dialog.SetRequiredValue(required);
        Choose(dialog.ValueChoice(0), QStringLiteral("E6"), from, to);
        TickShapes(dialog, shapes);
        const QString shown = MessageOfCalculate(dialog);
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QVERIFY(!dialog.IsCalculating());
        QCOMPARE(dialog.Results().GetItemCount(), listed);
        QCOMPARE(dialog.Required().text(), required);
    }

    // With "Each position its own values" the rows of R2 to R4 show and are read; without it
    // the first row serves all four, and the others are hidden.
    void eachPositionsRowShowsOnlyWhenAsked()
    {
        FourWindow window;
        FourResistorDialog& dialog = *window.dialog;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.ValueChoice(1).Values().isVisible());
        dialog.OwnValuesEach().setChecked(true);
        for (int row = 1; row < 4; ++row) QVERIFY(dialog.ValueChoice(row).Values().isVisible());
        dialog.OwnValuesEach().setChecked(false);
        QVERIFY(!dialog.ValueChoice(3).Values().isVisible());
    }
};

ZORVIK_TEST_CLASS(FourResistorDialogTest)
#include "FourResistorDialogTest.moc"
