// The Board window's newer parts through its controls: the package and the new tolerance of each
// row, the rows the reader set apart, the plot of what the saving is worth (as zorvik-calc's
// --sweep and separate runs give it, its Cancel and stale rules, a click that sets the default
// allowance), an allowance typed for every selected row, and the parts list and the changes
// saved as zorvik-calc writes them, the parts list read never replaced without asking.
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <iterator>
#include <map>

#include "app/board/SetAsideRows.h"
#include "app/board/SweepPlot.h"
#include "engine/boards/BoardReader.h"
#include "engine/boards/BoardSweep.h"
#include "listing/FixedDecimal.h"
#include "tests/app/ExportSupport.h"
#include "tests/app/ToolWindowSupport.h"
#include "tests/app/board/BoardDialogSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// A grouped export with two packages, tolerances in a column of their own, a jumper, a DNP row,
// other parts, a row without references, one that does not read and one with a capacitor in it.
const QByteArray kExport = "\"Source:\",\"/home/ann/probe/probe.kicad_sch\"\r\n"
                           "Reference,Value,Footprint,Tolerance,Qty,DNP\r\n"
                           "\"R1,R2\",10k,R_0603,5%,2,\r\n"  // line 3
                           "R3,10k,R_0603,1%,1,\r\n"
                           "R4,10k,R_0402,,1,\r\n"  // line 5
                           "R5,4k7,R_0603,0.1%,1,\r\n"
                           "R6,4k64,R_0603,1%,1,\r\n"  // line 7
                           "R7,0R,R_0603,,1,\r\n"
                           "R8,1k,R_0402,,1,DNP\r\n"  // line 9
                           "\"C1,C2\",100n,C_0402,,2,\r\n"
                           "RN1,4x10k,R_Array,,1,\r\n"  // line 11
                           "RV1,10k,Trimmer,,1,\r\n"
                           "TH1,10k,NTC,,1,\r\n"  // line 13
                           ",PCB,,,1,\r\n"
                           "R9,RC0603FR-0710KL,R_0603,,1,\r\n"  // line 15
                           "\"C3,R10\",2k2,R_0603,,2,\r\n"
                           "Total,,,,12,\r\n";  // line 17

// Waits for the sweep that opening a parts list or changing an input started; false when none
// ended within a minute.
bool SweepAndWait(BoardDialog& dialog)
{
    QSignalSpy finished(&dialog, &BoardDialog::sweepFinished);
    return !dialog.IsSweeping() || finished.wait(60000);
}

bool OpenAndSweep(BoardDialog& dialog, const QString& path)
{
    QSignalSpy finished(&dialog, &BoardDialog::sweepFinished);
    if (!dialog.OpenBoard(path)) return false;
    return finished.count() > 0 || finished.wait(60000);
}

// One point of a sweep as zorvik-calc's csv gives it: lines_after, proven, fewest_possible.
QStringList PointCells(const BoardSweepPoint& point)
{
    const Consolidation& consolidation = *point.consolidation;
    return {QString::number(consolidation.linesAfter), consolidation.proven ? "yes" : "no",
            QString::number(consolidation.fewestPossible)};
}

// While it lives, answers the file dialogs and the questions that open, one after the other, with
// `answers`: a file dialog's is the path typed into it (empty: Cancel), a message box's the text
// of the button to press. Notes where each file dialog opened and what each box said.
class ModalAnswers {
public:
    explicit ModalAnswers(QStringList answers)
        : answers_(std::move(answers))
    {
        QObject::connect(&look_, &QTimer::timeout, [this] { Look(); });
        look_.start(5);
    }
    QStringList dialogsOpenedAt;  // folder and name
    QStringList boxTexts;

private:
    void Look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_) return;
        answered_ = modal;
        const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            dialogsOpenedAt << QDir(files->directory().absolutePath()).filePath(name->text());
            if (answer.isEmpty()) {
                QTimer::singleShot(0, files, [files] { files->reject(); });
                return;
            }
            QTimer::singleShot(0, name, [name, answer] {
                name->selectAll();
                QTest::keyClicks(name, answer);
                QTest::keyClick(name, Qt::Key_Return);
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxTexts << box->text();
            QTimer::singleShot(0, box, [box, answer] {
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == answer) return button->click();
                box->close();
            });
        }
    }

    QStringList answers_;
    QTimer look_;
    QWidget* answered_ = nullptr;
};

// The window's cell texts of one column, row by row.
QStringList Column(const QTableWidget& table, int column)
{
    QStringList cells;
    for (int r = 0; r < table.rowCount(); ++r) cells << table.item(r, column)->text();
    return cells;
}

}  // namespace

class BoardResultsTest : public QObject {
    Q_OBJECT

private slots:
    // The package and tolerance columns show only when the parts list names them; the tolerance
    // column shows each row's tolerance as read, then its tolerance afterwards, with the one it
    // had when the consolidation gives it a tighter one. A 5 % 10k takes the board's 1 % 10k in
    // its package, the 10k of another package stays its own line, a 0.1 % part keeps its
    // tolerance.
    void rowsShowPackagesAndNewTolerances()
    {
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("export.csv"), kExport)));
        BoardRowTable& rows = dialog.Rows();
        QVERIFY(!rows.isColumnHidden(BoardRowTable::kPackage));
        QVERIFY(!rows.isColumnHidden(BoardRowTable::kTolerance));
        QCOMPARE(Column(rows, BoardRowTable::kReferences), QStringList({"R1,R2", "R3", "R4", "R5", "R6", "C3,R10"}));
        QCOMPARE(Column(rows, BoardRowTable::kPackage),
                 QStringList({"R_0603", "R_0603", "R_0402", "R_0603", "R_0603", "R_0603"}));
        QCOMPARE(Column(rows, BoardRowTable::kTolerance), QStringList({"5", "1", "", "0.1", "1", ""}));

        dialog.DefaultAllowance().setText(QStringLiteral("5"));
        QVERIFY(ConsolidateAndWait(dialog));
        QCOMPARE(Column(rows, BoardRowTable::kParts), QStringList({"10K", "10K", "10K", "4K64", "4K64", "2K2"}));
        QCOMPARE(Column(rows, BoardRowTable::kTolerance),
                 QStringList({"1 (was 5)", "1", "", "0.1", "0.1 (was 1)", ""}));
        const QByteArray json
            = CalculatorCsv({"consolidate", files.Path("export.csv"), "--allow", "5", "--format", "json"});
        const QJsonArray expected = QJsonDocument::fromJson(json).object()["rows"].toArray();
        QCOMPARE(expected.size(), rows.rowCount());
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QJsonValue tolerance = expected[r].toObject()["tolerancePct"];
            QVERIFY(rows.item(r, BoardRowTable::kTolerance)
                        ->text()
                        .startsWith(tolerance.isNull() ? QString() : QString::number(tolerance.toDouble())));
        }

        // Nothing named: neither column shows.
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("plain.csv"), "Reference,Value\nR1,1k\nR2,2k2\n")));
        QVERIFY(rows.isColumnHidden(BoardRowTable::kPackage));
        QVERIFY(rows.isColumnHidden(BoardRowTable::kTolerance));
    }

    // Each row's result shows with its SI prefix and four significant digits, its error in percent
    // with four significant digits and its sign (the new value's deviation), trailing zeros kept;
    // the values stay as the parts list writes them. A 15k that may be 40 % off takes the 10k that
    // must stay: -33.33 %, not -33.3333333.
    void figuresShowFourDigitsAndTheirPrefix()
    {
        struct Expected {
            const char* value;
            const char* result;
            const char* error;
        };
        const std::vector<Expected> expected{
            {"10K", "10.00 k\u03A9", "0"}, {"15K", "10.00 k\u03A9", "-33.33"}, {"1M", "1.000 M\u03A9", "0"},
            {"4R7", "4.700 \u03A9", "0"},  {"0.1", "100.0 m\u03A9", "0"},      {"9K9", "10.00 k\u03A9", "1.010"},
        };
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("figures.csv"),
                                             BoardFile({{"R1", "10k", "0"},
                                                        {"R2", "15k", "40"},
                                                        {"R3", "1M", "0"},
                                                        {"R4", "4R7", "0"},
                                                        {"R5", "0R1", "0"},
                                                        {"R6", "9k9", "2"}}))));
        QVERIFY(ConsolidateAndWait(dialog));
        const BoardRowTable& rows = dialog.Rows();
        QCOMPARE(rows.rowCount(), static_cast<int>(expected.size()));
        for (int r = 0; r < rows.rowCount(); ++r) {
            const Expected& row = expected[static_cast<size_t>(r)];
            QCOMPARE(rows.item(r, BoardRowTable::kValue)->text(), QString::fromUtf8(row.value));
            QCOMPARE(rows.item(r, BoardRowTable::kResult)->text(), QString::fromUtf8(row.result));
            QCOMPARE(rows.item(r, BoardRowTable::kError)->text(), QString::fromUtf8(row.error));
        }
        QCOMPARE(rows.model()->headerData(BoardRowTable::kResult, Qt::Horizontal).toString(), QStringLiteral("Result"));
    }

    // Every row set apart is listed with its line, references and why, in the file's order, in a
    // section closed at first whose title counts them; it opens by its title. A board that sets
    // nothing apart shows no section.
    void rowsSetApartAreListedByLine()
    {
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("export.csv"), kExport)));
        SetAsideRows& section = dialog.SetAside();
        QVERIFY(section.isVisible());
        QVERIFY(!section.List().isVisible());
        QCOMPARE(section.Title().text(), QStringLiteral("Skipped rows (9), notices (1)"));
        QTest::mouseClick(&section.Title(), Qt::LeftButton);
        QVERIFY(section.List().isVisible());

        const QStringList lines{"8", "9", "10", "11", "12", "13", "14", "15", "16", "17"};
        const QStringList expectedWhy{"jumper (0R)",
                                      "not fitted (1k)",
                                      "other part: C1 is no resistor",
                                      "resistor array",
                                      "trimmer",
                                      "thermistor",
                                      "no references",
                                      "unreadable",
                                      "read with a notice: (C3,R10) C3 is no resistor",
                                      "other part: Total is no resistor"};
        QCOMPARE(Column(section.List(), SetAsideRows::kLine), lines);
        QCOMPARE(Column(section.List(), SetAsideRows::kReferences),
                 QStringList({"R7", "R8", "C1,C2", "RN1", "RV1", "TH1", "", "R9", "", "Total"}));
        const QStringList why = Column(section.List(), SetAsideRows::kWhy);
        for (int r = 0; r < why.size(); ++r) QVERIFY2(why[r].startsWith(expectedWhy[r]), qPrintable(why[r]));
        QVERIFY2(why[7].contains(QStringLiteral("RC0603FR-0710KL")), qPrintable(why[7]));
        QCOMPARE(why.size(), expectedWhy.size());

        QTest::mouseClick(&section.Title(), Qt::LeftButton);
        QVERIFY(!section.List().isVisible());
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("plain.csv"), "Reference,Value\nR1,1k\n")));
        QVERIFY(!section.isVisible());
    }

    // The plot holds what zorvik-calc consolidate --sweep prints for the same board, candidates
    // and networks: each allowance's BOM lines, proven or with its bound. (Candidates that do not
    // serve the board at 0 % make zorvik-calc refuse the sweep; see the next test.)
    void thePlotIsTheCalculatorsSweep_data()
    {
        QTest::addColumn<QString>("candidates");
        QTest::addColumn<bool>("networks");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the board's values and E96") << kBoardValuesAndE96 << false << QStringList{};
        QTest::newRow("networks") << kBoardValuesAndE96 << true << QStringList{"--networks"};
    }

    void thePlotIsTheCalculatorsSweep()
    {
        QFETCH(QString, candidates);
        QFETCH(bool, networks);
        QFETCH(QStringList, arguments);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const QString path = files.Write(QStringLiteral("probe.csv"), BoardFile(kBoard));
        QVERIFY(OpenAndSweep(dialog, path));
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(candidates));
        dialog.Networks().setChecked(networks);
        QVERIFY(SweepAndWait(dialog));

        const QStringList csv
            = QString::fromUtf8(
                  CalculatorCsv(QStringList{"consolidate", path, "--sweep", "--format", "csv"} + arguments))
                  .trimmed()
                  .split('\n');
        const BoardSweep* sweep = dialog.Plot().Sweep();
        QVERIFY(sweep);
        QVERIFY(!sweep->stopped);
        QCOMPARE(static_cast<int>(sweep->points.size()), csv.size() - 1);
        for (size_t p = 0; p < sweep->points.size(); ++p) {
            const QStringList cells = csv[static_cast<int>(p) + 1].split(',');
            QCOMPARE(sweep->points[p].allowancePercent, cells[0].toDouble());
            QVERIFY(sweep->points[p].consolidation);
            QCOMPARE(PointCells(sweep->points[p]), (QStringList{cells[1], cells[3], cells[4]}));
        }
        QVERIFY(!dialog.Plot().IsGreyed());
        QVERIFY(!dialog.IsSweeping());
        QCOMPARE(dialog.PlotStatus().text(), QStringLiteral("Click a point to take its allowance."));
    }

    // With candidates that do not hold the board's values, the allowances no candidate serves
    // within are left empty and the others still drawn, each as a separate zorvik-calc run at
    // that allowance gives it (exit 1 where none serves).
    void allowancesNoCandidateServesAreLeftEmpty()
    {
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const QString path = files.Write(QStringLiteral("plain.csv"),
                                         "Reference,Value\nR1,4k99\nR2,1k02\nR3,10k\n"
                                         "R4,9k76\nR5,47k\n");
        QVERIFY(OpenAndSweep(dialog, path));
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(QStringLiteral("E6")));
        QVERIFY(SweepAndWait(dialog));
        const BoardSweep* sweep = dialog.Plot().Sweep();
        QVERIFY(sweep);
        QCOMPARE(sweep->points.size(), std::size(kSweepAllowances));
        int unserved = 0;
        for (const BoardSweepPoint& point : sweep->points) {
            QProcess calculator;
            calculator.start(QStringLiteral(ZORVIK_CALC_BINARY),
                             {"consolidate", path, "--values", "e6", "--allow",
                              QString::fromStdString(General9(point.allowancePercent)), "--format", "json"});
            QVERIFY(calculator.waitForFinished(30000));
            QCOMPARE(calculator.exitCode() == 1, !point.consolidation.has_value());
            if (!point.consolidation) {
                ++unserved;
                continue;
            }
            const QJsonObject json = QJsonDocument::fromJson(calculator.readAllStandardOutput()).object();
            QCOMPARE(static_cast<int>(point.consolidation->linesAfter), json["linesAfter"].toInt());
            QCOMPARE(point.consolidation->proven, json["proven"].toBool());
        }
        QVERIFY(unserved > 0);
        QVERIFY(unserved < static_cast<int>(sweep->points.size()));
    }

    // A click on a point makes its allowance the default, as Enter does on the point the Left
    // and Right keys pick: the field shows it, the rows without their own take it and the
    // consolidation shown is from earlier inputs. A click beside the points changes nothing.
    void aPointChosenSetsTheDefaultAllowance_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("keys");
        for (int point = 0; point < static_cast<int>(std::size(kSweepAllowances)); ++point)
            QTest::addRow("%s %%, clicked", General9(kSweepAllowances[point]).c_str()) << point << false;
        QTest::newRow("5 %, by the keys") << 3 << true;
        QTest::newRow("0 %, by the keys") << 0 << true;
    }

    void aPointChosenSetsTheDefaultAllowance()
    {
        QFETCH(int, point);
        QFETCH(bool, keys);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenAndSweep(dialog, files.Write(QStringLiteral("probe.csv"), BoardFile(kBoard))));
        QVERIFY(ConsolidateAndWait(dialog));
        SweepPlot& plot = dialog.Plot();
        QCOMPARE(plot.PointCount(), static_cast<int>(std::size(kSweepAllowances)));

        QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(dialog.DefaultAllowance().text(), QStringLiteral("1"));
        const QString allowance = QString::fromStdString(General9(kSweepAllowances[point]));
        if (keys) {
            plot.setFocus();
            QTest::keyClick(&plot, Qt::Key_Right);  // from the first point
            QTest::keyClick(&plot, Qt::Key_Left);
            QTest::keyClick(&plot, Qt::Key_Left);  // stays at the first
            for (int step = 0; step < point; ++step) QTest::keyClick(&plot, Qt::Key_Right);
            QTest::keyClick(&plot, Qt::Key_Return);
            QVERIFY(!dialog.IsConsolidating());  // Enter went to the plot, not to Consolidate
        } else {
            QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.PointCenter(point).toPoint());
        }
        QCOMPARE(dialog.DefaultAllowance().text(), allowance);
        QCOMPARE(dialog.Rows().item(2, BoardRowTable::kAllowance)->text(),
                 allowance);  // R4-R6: no allowance of its own
        QCOMPARE(dialog.Rows().item(0, BoardRowTable::kAllowance)->text(), kBoard[0].allow);
        QCOMPARE(dialog.Status().text().contains(QStringLiteral("from earlier inputs")), allowance != "1");
        QCOMPARE(dialog.SaveButton().isEnabled(), allowance == "1");
    }

    // A point the sweep proved is a filled dot, one only bounded a hollow one: the middle of the
    // dot has the plot's mark colour, or the plot's background. Without networks every allowance
    // is proven; with networks and a short time limit a board of sixty positions is not.
    void provenAndBoundedPointsAreDrawnApart()
    {
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        dialog.TimeLimit().setText(QStringLiteral("0.3"));
        QVERIFY(OpenAndSweep(dialog, files.Write(QStringLiteral("large.csv"), LargeBoard(60))));
        SweepPlot& plot = dialog.Plot();
        const QColor mark = plot.palette().color(QPalette::Active, QPalette::Highlight);
        const QColor base = plot.palette().color(QPalette::Active, QPalette::Base);
        // How many points are drawn bounded; -1 when a point is not drawn as it is.
        const auto boundedDrawn = [&] {
            const QImage image = plot.grab().toImage();
            int bounded = 0;
            for (int p = 0; p < plot.PointCount(); ++p) {
                const Consolidation& consolidation = *plot.Sweep()->points[static_cast<size_t>(p)].consolidation;
                const QColor middle = image.pixelColor((plot.PointCenter(p) * image.devicePixelRatio()).toPoint());
                if (middle != (consolidation.proven ? mark : base)) return -1;
                if (!consolidation.proven) ++bounded;
            }
            return bounded;
        };
        QCOMPARE(plot.PointCount(), static_cast<int>(std::size(kSweepAllowances)));
        QCOMPARE(boundedDrawn(), 0);

        dialog.Networks().setChecked(true);
        QVERIFY(SweepAndWait(dialog));
        QCOMPARE(plot.PointCount(), static_cast<int>(std::size(kSweepAllowances)));
        QVERIFY2(boundedDrawn() > 0, "no point drawn bounded, or a point drawn otherwise than it is");
    }

    // Changing the candidates or networks sweeps again: meanwhile the plot is greyed, marked from
    // earlier inputs and deaf to clicks. The time limit, the default allowance and the rows' own
    // allowances ask no new sweep. Cancel stops a sweep and keeps the allowances it has done.
    void theSweepRunsAgainWhenCandidatesOrNetworksChange()
    {
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        dialog.TimeLimit().setText(QStringLiteral("60"));
        QVERIFY(OpenAndSweep(dialog, files.Write(QStringLiteral("large.csv"), LargeBoard(60))));
        QVERIFY(!dialog.Plot().IsGreyed());
        const BoardSweep* first = dialog.Plot().Sweep();

        TypeInto(dialog.TimeLimit(), QStringLiteral("50"));
        TypeInto(dialog.DefaultAllowance(), QStringLiteral("3"));
        TypeAllowance(dialog.Rows(), 1, QStringLiteral("7"));
        QVERIFY(!dialog.IsSweeping());
        QCOMPARE(dialog.Plot().Sweep(), first);

        QSignalSpy finished(&dialog, &BoardDialog::sweepFinished);
        dialog.Networks().setChecked(true);
        QVERIFY(dialog.IsSweeping());
        QVERIFY(dialog.Plot().IsGreyed());
        QVERIFY2(dialog.PlotStatus().text().startsWith(QStringLiteral("Consolidating at allowances")),
                 qPrintable(dialog.PlotStatus().text()));
        QVERIFY(dialog.CancelButton().isEnabled());
        QTest::mouseClick(&dialog.Plot(), Qt::LeftButton, {}, dialog.Plot().PointCenter(3).toPoint());
        QCOMPARE(dialog.DefaultAllowance().text(), QStringLiteral("3"));

        QTest::qWait(500);  // the sweep well into its first allowances with networks
        QTest::mouseClick(&dialog.CancelButton(), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
        QVERIFY(!dialog.IsSweeping());
        QVERIFY(!dialog.CancelButton().isEnabled());
        QVERIFY2(dialog.PlotStatus().text().startsWith(QStringLiteral("Cancelled")),
                 qPrintable(dialog.PlotStatus().text()));
        const BoardSweep* cancelled = dialog.Plot().Sweep();
        QVERIFY(cancelled != first);
        QVERIFY(cancelled->stopped);
        QVERIFY(cancelled->points.size() < std::size(kSweepAllowances));
        QVERIFY(!dialog.Plot().IsGreyed());

        dialog.Networks().setChecked(false);
        QVERIFY(SweepAndWait(dialog));
        QVERIFY(!dialog.Plot().Sweep()->stopped);
        QCOMPARE(dialog.Plot().Sweep()->points.size(), std::size(kSweepAllowances));
    }

    // An allowance typed while several rows are selected is each selected row's own, typed into
    // one's allowance or over another column of one; the rows not selected keep theirs. The
    // consolidation answers as zorvik-calc does for the file with those allowances.
    void anAllowanceTypedIsEverySelectedRows_data()
    {
        QTest::addColumn<int>("typedColumn");
        QTest::newRow("into the allowance") << static_cast<int>(BoardRowTable::kAllowance);
        QTest::newRow("over the references") << static_cast<int>(BoardRowTable::kReferences);
    }

    void anAllowanceTypedIsEverySelectedRows()
    {
        QFETCH(int, typedColumn);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        BoardRowTable& rows = dialog.Rows();
        const QList<int> selected{1, 2, 4};
        rows.setFocus();
        rows.setCurrentCell(selected.first(), typedColumn);
        for (int r : selected)
            rows.selectionModel()->select(rows.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClicks(rows.viewport()->focusWidget() ? rows.viewport()->focusWidget() : &rows, QStringLiteral("8"));
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = rows.viewport()->findChild<QLineEdit*>()) != nullptr && editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Return);

        std::vector<FixtureRow> edited = kBoard;
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QString expected = selected.contains(r) ? "8" : (kBoard[r].allow.isEmpty() ? "1" : kBoard[r].allow);
            QTRY_COMPARE(rows.item(r, BoardRowTable::kAllowance)->text(), expected);
            if (selected.contains(r)) edited[static_cast<size_t>(r)].allow = "8";
        }
        // Typed, they are the rows' own: a new default allowance leaves them.
        dialog.DefaultAllowance().setText(QStringLiteral("2"));
        QVERIFY(ConsolidateAndWait(dialog));
        QCOMPARE(rows.item(2, BoardRowTable::kAllowance)->text(), QStringLiteral("8"));
        QCOMPARE(rows.item(4, BoardRowTable::kAllowance)->text(), QStringLiteral("8"));
        const QString board = files.Write(QStringLiteral("edited.csv"), BoardFile(edited));
        const QStringList table = QString::fromUtf8(CalculatorCsv({"consolidate", board, "--allow", "2"})).split('\n');
        QCOMPARE(dialog.Status().text().split('\n').first(), table[0]);
    }

    // Save parts list... writes what zorvik-calc consolidate --write-parts writes for the same
    // board and choices, Save changes... what --write-changes writes, proposed beside the parts
    // list; the parts list saved reads back with every position at its new value.
    void savesThePartsListAndTheChangesAsTheCalculator_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("the parts list") << "parts"
                                        << "--write-parts"
                                        << "logger-consolidated.csv";
        QTest::newRow("the changes") << "changes"
                                     << "--write-changes"
                                     << "logger-changes.csv";
    }

    void savesThePartsListAndTheChangesAsTheCalculator()
    {
        QFETCH(QString, save);
        QFETCH(QString, option);
        QFETCH(QString, proposed);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const QString path = files.Write(QStringLiteral("logger.csv"),
                                         ReadWhole(QStringLiteral(ZORVIK_EXAMPLES "/logger-board-bom.csv")));
        QVERIFY(dialog.OpenBoard(path));
        QVERIFY(!dialog.SavePartsButton().isEnabled());
        QVERIFY(!dialog.SaveChangesButton().isEnabled());
        dialog.DefaultAllowance().setText(QStringLiteral("5"));
        QVERIFY(ConsolidateAndWait(dialog));
        QVERIFY(dialog.HoldsUnsavedWork());

        const QString saved = files.Path(QStringLiteral("saved.csv"));
        QPushButton& button = save == QLatin1String("parts") ? dialog.SavePartsButton() : dialog.SaveChangesButton();
        {
            const ModalAnswers answers({saved});
            QTest::mouseClick(&button, Qt::LeftButton);
            QCOMPARE(answers.dialogsOpenedAt, QStringList{files.Path(proposed)});
            QVERIFY(answers.boxTexts.isEmpty());
        }
        QVERIFY(!dialog.HoldsUnsavedWork());
        const QString calculated = files.Path(QStringLiteral("calculated.csv"));
        QVERIFY(!CalculatorCsv({"consolidate", path, "--allow", "5", option, calculated}).isEmpty());
        QCOMPARE(ReadWhole(saved), ReadWhole(calculated));
        QCOMPARE(ReadWhole(path), ReadWhole(QStringLiteral(ZORVIK_EXAMPLES "/logger-board-bom.csv")));
        if (save != QLatin1String("parts")) return;

        // The round trip: each position reads back with the value it now takes.
        const Board before = ReadBoardFile(path.toStdString(), 5);
        const Board after = ReadBoardFile(saved.toStdString(), 5);
        std::map<std::string, std::string> readBack;
        for (const BoardRow& row : after.rows)
            for (const std::string& position : row.positions) readBack[position] = ExactResistanceLabel(row.ohms);
        const QStringList parts = ShownParts(dialog.Rows());
        size_t positions = 0;
        for (size_t r = 0; r < before.rows.size(); ++r) {
            for (const std::string& position : before.rows[r].positions) {
                QCOMPARE(QString::fromStdString(readBack[position]), parts[static_cast<int>(r)]);
                ++positions;
            }
        }
        QCOMPARE(readBack.size(), positions);
        QCOMPARE(after.jumpers.size(), before.jumpers.size());
        QCOMPARE(after.notFitted.size(), before.notFitted.size());
    }

    // Choosing the parts list read asks first: Cancel goes back to the file dialog, at the same
    // folder and name, and leaves the parts list as it was; Replace writes the consolidated one
    // over it. Another file that exists is asked about too.
    void savingOverThePartsListAsksFirst_data()
    {
        QTest::addColumn<QString>("target");  // "input" or "other"
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::newRow("the parts list, Cancel") << "input"
                                                << "Cancel"
                                                << "Replace the parts list probe.csv with the consolidated one?";
        QTest::newRow("the parts list, Replace") << "input"
                                                 << "Replace"
                                                 << "Replace the parts list probe.csv with the consolidated one?";
        QTest::newRow("another file, Cancel") << "other"
                                              << "Cancel"
                                              << "other.csv already exists. Replace it?";
        QTest::newRow("another file, Replace") << "other"
                                               << "Replace"
                                               << "other.csv already exists. Replace it?";
    }

    void savingOverThePartsListAsksFirst()
    {
        QFETCH(QString, target);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const QString input = files.Write(QStringLiteral("probe.csv"), BoardFile(kBoard));
        const QString other = files.Write(QStringLiteral("other.csv"), "kept\n");
        QVERIFY(dialog.OpenBoard(input));
        dialog.DefaultAllowance().setText(QStringLiteral("10"));
        QVERIFY(ConsolidateAndWait(dialog));
        const QString chosen = target == QLatin1String("input") ? input : other;
        const QByteArray before = ReadWhole(chosen);
        const QString calculated = files.Path(QStringLiteral("calculated.csv"));
        QVERIFY(!CalculatorCsv({"consolidate", input, "--allow", "10", "--write-parts", calculated}).isEmpty());
        {
            const ModalAnswers answers({chosen, answer, QString()});
            QTest::mouseClick(&dialog.SavePartsButton(), Qt::LeftButton);
            QCOMPARE(answers.boxTexts, QStringList{question});
            QCOMPARE(answers.dialogsOpenedAt.size(), answer == QLatin1String("Cancel") ? 2 : 1);
            if (answer == QLatin1String("Cancel")) QCOMPARE(answers.dialogsOpenedAt[1], chosen);
        }
        const bool replaced = answer == QLatin1String("Replace");
        QCOMPARE(ReadWhole(chosen), replaced ? ReadWhole(calculated) : before);
        QVERIFY(ReadWhole(calculated) != before);
        QCOMPARE(dialog.HoldsUnsavedWork(), !replaced);
    }

    // A save that cannot be written, its folder gone or one no file can be made in, says why and
    // opens the file dialog again at the same folder and name; the next choice is written.
    void aFailedSaveSaysWhyAndAsksAgain_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("linkedTo");  // the unwritable path the chosen file is a link to
        QTest::addColumn<QByteArray>("written");  // how the file written at last begins
        const std::map<QString, QByteArray> saves{{"Save as CSV...", "references,value,allow_pct"},
                                                  {"Save parts list...", "\"Source:\""},
                                                  {"Save changes...", "reference,old,new,package,error_pct"}};
        for (const auto& [save, written] : saves) {
            QTest::addRow("%s, a folder that is gone", qPrintable(save)) << save << "gone/saved.csv" << written;
            // Not even root makes files there.
            QTest::addRow("%s, a read-only folder", qPrintable(save)) << save << "/proc/zorvik-saved.csv" << written;
        }
    }

    void aFailedSaveSaysWhyAndAsksAgain()
    {
        QFETCH(QString, save);
        QFETCH(QString, linkedTo);
        QFETCH(QByteArray, written);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        QVERIFY(ConsolidateAndWait(dialog));
        // A link to where the file cannot be written: the dialog sees a new file in a folder that is there.
        const QString link = files.Path(QStringLiteral("saved.csv"));
        QVERIFY(QFile::link(QDir::isAbsolutePath(linkedTo) ? linkedTo : files.Path(linkedTo), link));
        const QString next = files.Path(QStringLiteral("next.csv"));
        QPushButton* button = nullptr;
        for (QPushButton* saveButton : {&dialog.SaveButton(), &dialog.SavePartsButton(), &dialog.SaveChangesButton()})
            if (saveButton->text() == save) button = saveButton;
        QVERIFY(button);
        {
            const ModalAnswers answers({link, QString(), next});
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(answers.boxTexts.size(), 1);
            QVERIFY2(answers.boxTexts[0].startsWith(QStringLiteral("Could not save %1: ").arg(link)),
                     qPrintable(answers.boxTexts[0]));
            QCOMPARE(answers.dialogsOpenedAt.size(), 2);
            QCOMPARE(answers.dialogsOpenedAt[1], link);
        }
        QVERIFY2(ReadWhole(next).startsWith(written), ReadWhole(next).left(80).constData());
        QVERIFY(!dialog.HoldsUnsavedWork());
    }
};

ZORVIK_TEST_CLASS(BoardResultsTest)
#include "BoardResultsTest.moc"
