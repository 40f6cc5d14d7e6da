// The Board window through its controls: a parts list read, allowances and Keep edited, the
// consolidation shown and saved exactly as zorvik-calc consolidate prints it for the same board
// and choices, the refusals of what cannot be used, Cancel, the main window's button, the inputs
// kept in the session, and the question before unsaved work goes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <vector>

#include "app/board/BoardCandidates.h"
#include "app/board/BoardDialog.h"
#include "app/board/BoardRowTable.h"
#include "app/stock/StockListStore.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueText.h"
#include "listing/SiFigure.h"
#include "tests/app/ConfigurationHome.h"
#include "tests/app/ExportSupport.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/app/ModalRun.h"
#include "tests/app/ToolWindowSupport.h"
#include "tests/app/board/BoardDialogSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// What the question before unsaved work goes showed, if it came.
struct Question {
    bool asked = false;
    QString text;
    QList<QMessageBox::StandardButton> buttons;
};

// Answers the next modal window with `answer` when it is a message box, noting what it asked in
// `seen`. Call just before the action that may ask, and Settle after it.
void AnswerQuestionWith(QMessageBox::StandardButton answer, Question& seen)
{
    WhenModalWindowOpens([answer, &seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        seen.asked = true;
        seen.text = box->text() + QLatin1Char('\n') + box->informativeText();
        for (QAbstractButton* button : box->buttons()) seen.buttons << box->standardButton(button);
        if (QAbstractButton* chosen = box->button(answer)) chosen->click();
    });
}

// The rows of a test that answers the question with Cancel, then with Discard.
void AddCancelAndDiscardRows()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Cancel") << QMessageBox::Cancel;
    QTest::newRow("Discard") << QMessageBox::Discard;
}

// Lets an answer that found no question run, so that it does not meet a later box.
void Settle()
{
    QTest::qWait(20);
}

// One run of the program's windows on a session file of a test's own.
class SessionRun {
public:
    explicit SessionRun(const QString& sessionFile)
        : settings_(sessionFile, QSettings::IniFormat)
        , main_(std::make_unique<CZorvikDlg>())
    {
        main_->KeepSessionIn(&settings_);
        main_->show();
    }
    CZorvikDlg& Main() { return *main_; }
    BoardDialog* OpenBoardWindow()
    {
        QTest::mouseClick(main_->Controls().board, Qt::LeftButton);
        return main_->findChild<BoardDialog*>();
    }
    // Quit, as the user ends the program.
    void End() { QTest::mouseClick(main_->Controls().quit, Qt::LeftButton); }

private:
    QSettings settings_;
    std::unique_ptr<CZorvikDlg> main_;
};

}  // namespace

class BoardDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The window answers as zorvik-calc consolidate does for the same board and choices: the
    // summary, the new values, each row's result, and the saved csv byte for byte. An edit in the
    // window stands for the same edit in the file; the default allowance for --allow.
    void consolidatesAsTheCalculator_data()
    {
        QTest::addColumn<int>("editedRow");  // -1: none
        QTest::addColumn<QString>("typedAllowance");  // typed into that row; empty: none
        QTest::addColumn<bool>("ticksKeep");  // on that row
        QTest::addColumn<QString>("defaultAllowance");
        QTest::addColumn<QString>("candidates");
        QTest::addColumn<bool>("networks");
        QTest::addColumn<QStringList>("arguments");  // zorvik-calc's for the same choices

        QTest::newRow("the board's values and E96 by default")
            << -1 << "" << false << "1" << kBoardValuesAndE96 << false << QStringList{};
        QTest::newRow("an allowance typed into a row")
            << 3 << "10" << false << "1" << kBoardValuesAndE96 << false << QStringList{};
        QTest::newRow("Keep ticked on a row") << 7 << "" << true << "1" << kBoardValuesAndE96 << false << QStringList{};
        QTest::newRow("the default allowance reaches the rows without their own")
            << -1 << "" << false << "4" << kBoardValuesAndE96 << false << QStringList{"--allow", "4"};
        QTest::newRow("a typed allowance stays over the default")
            << 2 << "0.5" << false << "4" << kBoardValuesAndE96 << false << QStringList{"--allow", "4"};
        QTest::newRow("a series as candidates") << -1 << "" << false << "1"
                                                << "E192" << false << QStringList{"--values", "e192"};
        QTest::newRow("networks") << -1 << "" << false << "1" << kBoardValuesAndE96 << true
                                  << QStringList{"--networks"};
        QTest::newRow("a stock list as candidates, with networks")
            << 4 << "3" << false << "1"
            << "drawer" << true << QStringList{"--networks", "--values", "@"};
    }

    void consolidatesAsTheCalculator()
    {
        QFETCH(int, editedRow);
        QFETCH(QString, typedAllowance);
        QFETCH(bool, ticksKeep);
        QFETCH(QString, defaultAllowance);
        QFETCH(QString, candidates);
        QFETCH(bool, networks);
        QFETCH(QStringList, arguments);
        const ConfigurationHome home;
        const Files files;
        QVERIFY(home.IsValid() && files.IsValid());
        // The drawer of a small lab: the board's values are not all in it.
        StockListStore store(StockListStore::DefaultDirectory());
        QString reason;
        QVERIFY2(store.Save(QStringLiteral("drawer"),
                            {{22, 5}, {100, 1}, {1000, 1}, {2200, 1}, {4700, 1}, {4990, 1}, {10000, 1}, {12100, 0.1}},
                            reason),
                 qPrintable(reason));
        if (arguments.contains(QStringLiteral("@"))) arguments.last() = '@' + store.PathOf(QStringLiteral("drawer"));

        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        dialog.DefaultAllowance().setText(defaultAllowance);
        std::vector<FixtureRow> edited = kBoard;
        if (!typedAllowance.isEmpty()) {
            TypeAllowance(dialog.Rows(), editedRow, typedAllowance);
            edited[static_cast<size_t>(editedRow)].allow = typedAllowance;
        }
        if (ticksKeep) {
            ClickKeep(dialog.Rows(), editedRow);
            edited[static_cast<size_t>(editedRow)].keep = true;
        }
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(candidates));
        QCOMPARE(dialog.Candidates().currentText(), candidates);
        dialog.Networks().setChecked(networks);
        QVERIFY(ConsolidateAndWait(dialog));
        QVERIFY(!dialog.IsConsolidating());

        const QString board = files.Write(QStringLiteral("edited.csv"), BoardFile(edited));
        const QStringList table
            = QString::fromUtf8(CalculatorCsv(QStringList{"consolidate", board} + arguments)).split('\n');
        QVERIFY2(table.size() > 3, qPrintable(table.join('\n')));
        QCOMPARE(dialog.Status().text().split('\n').first(), table[0]);
        const QString valuesLine = table[2];
        QVERIFY(valuesLine.startsWith(QStringLiteral("Values: ")));
        QCOMPARE(dialog.NewValues().text(), valuesLine.mid(8));

        QVERIFY(dialog.SaveButton().isEnabled());
        const QString saved = files.Path(QStringLiteral("saved.csv"));
        {
            const FileDialogAnswer answer(saved);
            QTest::mouseClick(&dialog.SaveButton(), Qt::LeftButton);
        }
        const QByteArray csv = CalculatorCsv(QStringList{"consolidate", board, "--format", "csv"} + arguments);
        QVERIFY(!csv.isEmpty());
        QCOMPARE(ReadWhole(saved), csv);
        // Each row shows the result and error the csv gives it, in four significant digits.
        const QList<QByteArray> lines = csv.trimmed().split('\n');
        QCOMPARE(dialog.Rows().rowCount(), lines.size() - 1);
        for (int r = 0; r < dialog.Rows().rowCount(); ++r) {
            // From the end (result, error, package, tolerance last): the references may hold commas.
            const QList<QByteArray> cells = lines[r + 1].split(',');
            QCOMPARE(dialog.Rows().item(r, BoardRowTable::kResult)->text(),
                     QString::fromStdString(SiFigure(cells[cells.size() - 4].toDouble(), "\u03A9")));
            QCOMPARE(dialog.Rows().item(r, BoardRowTable::kError)->text(),
                     QString::fromStdString(SignificantFigure(cells[cells.size() - 3].toDouble())));
            QVERIFY(dialog.Rows()
                        .item(r, BoardRowTable::kParts)
                        ->text()
                        .startsWith(QString::fromUtf8(cells[cells.size() - 6])));
        }
    }

    // A parts list that does not read gives one message naming its row, and the board shown
    // before stays as it was, edits included.
    // The Board window offers the stock lists of the folder the main window was given, not the
    // user's own folder.
    void offersTheMainWindowsStockLists()
    {
        const QTemporaryDir stockFolder;
        QString reason;
        StockListStore store(stockFolder.path());
        QVERIFY2(store.Save(QStringLiteral("drawer"), {{1000.0, 1.0}, {2200.0, 1.0}}, reason), qPrintable(reason));
        CZorvikDlg main(nullptr, stockFolder.path());
        main.show();
        QTest::mouseClick(main.Controls().board, Qt::LeftButton);
        auto* board = main.findChild<BoardDialog*>();
        QVERIFY(board);
        QVERIFY(board->Candidates().findText(QStringLiteral("drawer"), Qt::MatchContains) >= 0);
        board->close();
    }

    void aFileThatDoesNotReadIsNamedAndTheBoardKept_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("named");  // a piece of the message

        QTest::newRow("no value column") << QByteArray("Reference,Footprint\nR1,0603\n")
                                         << "line 1: the header names no Value";
        QTest::newRow("the only resistor's value does not read")
            << QByteArray("Reference,Value\nC1,1u\nR2,abc\n") << "line 3: (R2)";
        QTest::newRow("an allowance above 50 %")
            << QByteArray("Reference,Value,Allow\nR1,1k,51\n") << "line 2: (R1) the allowance";
        QTest::newRow("no resistor at all") << QByteArray("Reference,Value\nC1,100n\n") << "no resistor";
    }

    void aFileThatDoesNotReadIsNamedAndTheBoardKept()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, named);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        TypeAllowance(dialog.Rows(), 1, QStringLiteral("7"));
        const int rows = dialog.Rows().rowCount();

        const MessageCatch message;
        QVERIFY(!dialog.OpenBoard(files.Write(QStringLiteral("bad.csv"), text)));
        QVERIFY2(message.text.startsWith(QStringLiteral("bad.csv: ")), qPrintable(message.text));
        QVERIFY2(message.text.contains(named), qPrintable(message.text));
        QVERIFY2(!message.text.contains('\n'), qPrintable(message.text));
        QCOMPARE(dialog.Rows().rowCount(), rows);
        QCOMPARE(dialog.Rows().item(1, BoardRowTable::kAllowance)->text(), QStringLiteral("7"));
        QVERIFY(ConsolidateAndWait(dialog));
        QVERIFY2(dialog.Status().text().contains(QStringLiteral("proven smallest")),
                 qPrintable(dialog.Status().text()));
    }

    // What cannot be used is refused by name before any solve, and the text stays to be corrected.
    void entriesThatCannotBeUsedAreRefusedByName_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");  // how the message starts

        QTest::newRow("an allowance that does not read") << "allowance"
                                                         << "five"
                                                         << "line 5 (R3): the allowance";
        QTest::newRow("an allowance above 50 %") << "allowance"
                                                 << "60"
                                                 << "line 5 (R3): the allowance";
        QTest::newRow("a default allowance below 0") << "default"
                                                     << "-1"
                                                     << "Default allowance:";
        QTest::newRow("a time limit of 0") << "time"
                                           << "0"
                                           << "Time limit:";
        QTest::newRow("a time limit that does not read") << "time"
                                                         << "ten"
                                                         << "Time limit:";
    }

    void entriesThatCannotBeUsedAreRefusedByName()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        if (field == QLatin1String("allowance")) TypeAllowance(dialog.Rows(), 1, text);
        if (field == QLatin1String("default")) dialog.DefaultAllowance().setText(text);
        if (field == QLatin1String("time")) dialog.TimeLimit().setText(text);

        QSignalSpy finished(&dialog, &BoardDialog::consolidationFinished);
        const MessageCatch message;
        QTest::mouseClick(&dialog.ConsolidateButton(), Qt::LeftButton);
        QVERIFY2(message.text.startsWith(named), qPrintable(message.text));
        QVERIFY(!dialog.IsConsolidating());
        QCOMPARE(finished.count(), 0);
        if (field == QLatin1String("allowance"))
            QCOMPARE(dialog.Rows().item(1, BoardRowTable::kAllowance)->text(), text);
        if (field == QLatin1String("default")) QCOMPARE(dialog.DefaultAllowance().text(), text);
        if (field == QLatin1String("time")) QCOMPARE(dialog.TimeLimit().text(), text);
    }

    // Candidates that cannot serve a row: one message naming each such row and its nearest
    // candidate, as zorvik-calc names them, and no outcome.
    void rowsNoCandidateServesAreNamed()
    {
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        const QString path = files.Write(QStringLiteral("probe.csv"), BoardFile(kBoard));
        QVERIFY(dialog.OpenBoard(path));
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(QStringLiteral("E6")));
        QProcess calculator;
        calculator.start(QStringLiteral(ZORVIK_CALC_BINARY), {"consolidate", path, "--values", "e6"});
        QVERIFY(calculator.waitForFinished(30000));
        const QStringList expected = QString::fromUtf8(calculator.readAllStandardError())
                                         .trimmed()
                                         .replace(QStringLiteral("zorvik-calc: "), QString())
                                         .split('\n');
        QVERIFY(expected.size() >= 2);

        const MessageCatch message;
        QVERIFY(ConsolidateAndWait(dialog));
        QCOMPARE(message.text.split('\n').mid(1), expected);
        QVERIFY(!dialog.SaveButton().isEnabled());
        QVERIFY(dialog.NewValues().text().isEmpty());
    }

    // The outcome stays as it was, unsaved, when the window is shown again: the candidate sets
    // offered anew on each showing are no change of the candidates.
    void theOutcomeStaysWhenTheWindowIsShownAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("hidden and shown") << "hide" << true;
        QTest::newRow("minimized and restored") << "minimize" << true;
        QTest::newRow("saved, closed and opened again") << "close" << false;
    }

    void theOutcomeStaysWhenTheWindowIsShownAgain()
    {
        QFETCH(QString, how);
        QFETCH(bool, unsaved);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(QStringLiteral("E96")));
        QVERIFY(ConsolidateAndWait(dialog));
        const QString status = dialog.Status().text();
        const QString values = dialog.NewValues().text();
        const QStringList parts = ShownParts(dialog.Rows());
        QVERIFY(!values.isEmpty());

        if (how == QLatin1String("hide")) dialog.hide();
        if (how == QLatin1String("minimize")) {
            dialog.showMinimized();
            QTRY_VERIFY(dialog.isMinimized());
        }
        if (how == QLatin1String("close")) {
            const FileDialogAnswer answer(files.Path(QStringLiteral("saved.csv")));
            QTest::mouseClick(&dialog.SaveButton(), Qt::LeftButton);
            QVERIFY(!dialog.HoldsUnsavedWork());
            dialog.close();
            QVERIFY(!dialog.isVisible());
        }
        QTest::qWait(20);
        if (how == QLatin1String("minimize"))
            dialog.showNormal();
        else
            dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.Candidates().currentText(), QStringLiteral("E96"));
        QCOMPARE(dialog.Status().text(), status);
        QCOMPARE(dialog.NewValues().text(), values);
        QCOMPARE(ShownParts(dialog.Rows()), parts);
        QVERIFY(dialog.SaveButton().isEnabled());
        QCOMPARE(dialog.HoldsUnsavedWork(), unsaved);
        QCOMPARE(GreyedServingCells(dialog.Rows()), 0);
    }

    // A stock list changed in the main window while the Board window is away is an input changed
    // when it is the candidates of the outcome shown: shown again, the window greys the outcome
    // when its list holds other values or is gone under its name, and keeps it current when
    // another list came.
    void aStockListChangedGreysTheOutcomeItGave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stale");
        QTest::newRow("saved again with other values") << "values" << true;
        QTest::newRow("the list removed") << "remove" << true;
        QTest::newRow("the list renamed") << "rename" << true;
        QTest::newRow("another list saved") << "other" << false;
    }

    void aStockListChangedGreysTheOutcomeItGave()
    {
        QFETCH(QString, change);
        QFETCH(bool, stale);
        const ConfigurationHome home;
        const Files files;
        QVERIFY(home.IsValid() && files.IsValid());
        TestToolContext tool;
        StockListStore& store = tool.Context().stockLists;
        const std::vector<TableValue> drawer{{22, 5},   {100, 1},  {1000, 1},  {2200, 1},
                                             {4700, 1}, {4990, 1}, {10000, 1}, {12100, 0.1}};
        QString reason;
        QVERIFY2(store.Save(QStringLiteral("drawer"), drawer, reason), qPrintable(reason));
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(QStringLiteral("drawer")));
        QCOMPARE(dialog.Candidates().currentText(), QStringLiteral("drawer"));
        dialog.Networks().setChecked(true);
        QVERIFY(ConsolidateAndWait(dialog));
        const QString status = dialog.Status().text();
        QVERIFY(dialog.SaveButton().isEnabled());

        dialog.hide();
        if (change == QLatin1String("values")) {
            std::vector<TableValue> more = drawer;
            more.push_back({47000, 1});
            QVERIFY2(store.Remove(QStringLiteral("drawer"), reason), qPrintable(reason));
            QVERIFY2(store.Save(QStringLiteral("drawer"), more, reason), qPrintable(reason));
        }
        if (change == QLatin1String("rename"))
            QVERIFY2(store.Rename(QStringLiteral("drawer"), QStringLiteral("bench drawer"), reason),
                     qPrintable(reason));
        if (change == QLatin1String("remove"))
            QVERIFY2(store.Remove(QStringLiteral("drawer"), reason), qPrintable(reason));
        if (change == QLatin1String("other"))
            QVERIFY2(store.Save(QStringLiteral("spares"), {{330, 5}}, reason), qPrintable(reason));
        QVERIFY(ShowAndWait(dialog));

        QCOMPARE(dialog.Status().text(), stale ? FromEarlierInputs(status) : status);
        QCOMPARE(GreyedServingCells(dialog.Rows()), stale ? ServingCells(dialog.Rows()) : 0);
        QCOMPARE(dialog.SaveButton().isEnabled(), !stale);
        QCOMPARE(dialog.NewValues().isEnabled(), !stale);
    }

    // Any input changed after a Consolidate asks another question: the outcome stays on screen,
    // greyed and marked as from earlier inputs, and cannot be saved, neither by Save nor from the
    // question before it goes; given back its earlier value, the input asks the outcome's
    // question again. The next Consolidate's outcome is current again.
    void anInputChangedGreysTheOutcome_data()
    {
        QTest::addColumn<QString>("input");
        for (const char* input :
             {"a row's allowance", "the allowance of selected rows", "a row's Keep", "the default allowance",
              "a point of the plot", "the candidates", "networks", "the time limit"})
            QTest::newRow(input) << QString::fromLatin1(input);
    }

    void anInputChangedGreysTheOutcome()
    {
        QFETCH(QString, input);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        QVERIFY(ConsolidateAndWait(dialog));
        const QString status = dialog.Status().text();
        const QString values = dialog.NewValues().text();
        const QStringList parts = ShownParts(dialog.Rows());
        QVERIFY(dialog.NewValues().isEnabled());
        QCOMPARE(GreyedServingCells(dialog.Rows()), 0);
        QVERIFY(dialog.Rows().palette().color(QPalette::Disabled, QPalette::Text)
                != dialog.Rows().palette().color(QPalette::Active, QPalette::Text));

        ChangeInput(dialog, input, false);
        QVERIFY(!dialog.IsConsolidating());  // Enter after typing only ends the typing
        QCOMPARE(dialog.Status().text(), FromEarlierInputs(status));
        QCOMPARE(dialog.NewValues().text(), values);
        QVERIFY(!dialog.NewValues().isEnabled());
        QCOMPARE(ShownParts(dialog.Rows()), parts);
        QCOMPARE(GreyedServingCells(dialog.Rows()), ServingCells(dialog.Rows()));
        QVERIFY(!dialog.SaveButton().isEnabled());
        QVERIFY(!dialog.SavePartsButton().isEnabled());
        QVERIFY(!dialog.SaveChangesButton().isEnabled());
        QVERIFY(dialog.HoldsUnsavedWork());
        Question question;
        AnswerQuestionWith(QMessageBox::Cancel, question);
        dialog.close();
        Settle();
        QVERIFY(question.asked);
        QVERIFY(!question.buttons.contains(QMessageBox::Save));
        QVERIFY2(question.text.contains(QStringLiteral("from earlier inputs")), qPrintable(question.text));
        QVERIFY(dialog.isVisible());

        ChangeInput(dialog, input, true);
        QCOMPARE(dialog.Status().text(), status);
        QVERIFY(dialog.SaveButton().isEnabled());
        QVERIFY(dialog.SavePartsButton().isEnabled());
        QVERIFY(dialog.SaveChangesButton().isEnabled());
        QCOMPARE(GreyedServingCells(dialog.Rows()), 0);

        ChangeInput(dialog, input, false);
        QVERIFY(ConsolidateAndWait(dialog));
        QVERIFY2(!dialog.Status().text().contains(QStringLiteral("earlier")), qPrintable(dialog.Status().text()));
        QVERIFY(dialog.NewValues().isEnabled());
        QVERIFY(dialog.SaveButton().isEnabled());
        QCOMPARE(GreyedServingCells(dialog.Rows()), 0);
    }

    // While a new Consolidate runs, the outcome before it stays, marked as from earlier inputs;
    // it is replaced when the run ends with a set, and kept when the run fails.
    void aNewConsolidateReplacesTheOutcomeWhenItEnds_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("a run that ends with a set") << false;
        QTest::newRow("a run no candidate set serves") << true;
    }

    void aNewConsolidateReplacesTheOutcomeWhenItEnds()
    {
        QFETCH(bool, fails);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("large.csv"), LargeBoard(60))));
        dialog.TimeLimit().setText(QStringLiteral("1"));
        QVERIFY(ConsolidateAndWait(dialog));
        const QString status = dialog.Status().text();
        const QString values = dialog.NewValues().text();
        const QStringList parts = ShownParts(dialog.Rows());

        if (fails)
            dialog.Candidates().setCurrentIndex(dialog.Candidates().findText(QStringLiteral("E6")));
        else
            dialog.Networks().setChecked(true);
        QSignalSpy finished(&dialog, &BoardDialog::consolidationFinished);
        const MessageCatch message;
        QTest::mouseClick(&dialog.ConsolidateButton(), Qt::LeftButton);
        QVERIFY(dialog.IsConsolidating());
        QCOMPARE(dialog.Status().text(), QStringLiteral("Consolidating\u2026\n") + FromEarlierInputs(status));
        QCOMPARE(dialog.NewValues().text(), values);
        QCOMPARE(ShownParts(dialog.Rows()), parts);
        QVERIFY(!dialog.SaveButton().isEnabled());
        QVERIFY(finished.wait(60000));

        QCOMPARE(message.text.isEmpty(), !fails);
        if (fails) {
            QCOMPARE(dialog.Status().text(), FromEarlierInputs(status));
            QCOMPARE(dialog.NewValues().text(), values);
            QCOMPARE(ShownParts(dialog.Rows()), parts);
            QVERIFY(!dialog.SaveButton().isEnabled());
        } else {
            QVERIFY2(dialog.Status().text().startsWith(QStringLiteral("60 positions")),
                     qPrintable(dialog.Status().text()));
            QVERIFY(!dialog.Status().text().contains(QStringLiteral("earlier")));
            QVERIFY(dialog.NewValues().text() != values);
            QVERIFY(dialog.SaveButton().isEnabled());
            QCOMPARE(GreyedServingCells(dialog.Rows()), 0);
        }
    }

    // Cancel keeps the best set the solver has found, marked as cut short by Cancel, savable; cancelled before
    // it found any, the window keeps what it showed.
    void cancelKeepsTheBestSetFoundSoFar_data()
    {
        QTest::addColumn<int>("positions");
        QTest::addColumn<int>("cancelAfterMs");
        QTest::addColumn<bool>("found");
        // With networks, sixty positions are far from proven after 300 ms; 2,000 take longer
        // than that to their first set.
        QTest::newRow("after the first set") << 60 << 300 << true;
        QTest::newRow("before any set") << 2000 << 0 << false;
    }

    void cancelKeepsTheBestSetFoundSoFar()
    {
        QFETCH(int, positions);
        QFETCH(int, cancelAfterMs);
        QFETCH(bool, found);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(dialog.OpenBoard(files.Write(QStringLiteral("large.csv"), LargeBoard(positions))));
        dialog.TimeLimit().setText(QStringLiteral("60"));
        QVERIFY(ConsolidateAndWait(dialog));
        const QString status = dialog.Status().text();
        const QString values = dialog.NewValues().text();

        dialog.Networks().setChecked(true);
        QSignalSpy finished(&dialog, &BoardDialog::consolidationFinished);
        QTest::mouseClick(&dialog.ConsolidateButton(), Qt::LeftButton);
        QTest::qWait(cancelAfterMs);
        QVERIFY(dialog.IsConsolidating());
        QTest::mouseClick(&dialog.CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.IsConsolidating());
        QVERIFY(finished.wait(10000));

        if (found) {
            const QString shown = dialog.Status().text();
            QVERIFY2(shown.startsWith(QStringLiteral("%1 positions").arg(positions)), qPrintable(shown));
            // The summary says what Cancel cut short: the proof, or the ties.
            QVERIFY2(shown.contains(QStringLiteral(" before Cancel")), qPrintable(shown));
            QVERIFY(!dialog.NewValues().text().isEmpty());
            QVERIFY(!ShownParts(dialog.Rows()).contains(QString()));
            QVERIFY(dialog.SaveButton().isEnabled());
            QCOMPARE(GreyedServingCells(dialog.Rows()), 0);
        } else {
            QCOMPARE(dialog.Status().text(), QStringLiteral("Cancelled.\n") + FromEarlierInputs(status));
            QCOMPARE(dialog.NewValues().text(), values);
            QVERIFY(!dialog.SaveButton().isEnabled());
        }
        QVERIFY(dialog.HoldsUnsavedWork());
    }

    // Cancel, and closing the window, stop a long solve: the window is ready for the next
    // Consolidate at once, which runs to its end, and the worker has ended soon after, so that
    // the window can go without waiting long.
    void cancelStopsTheSolveAndLeavesTheWindowReady_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("Cancel") << false;
        QTest::newRow("closing the window") << true;
    }

    void cancelStopsTheSolveAndLeavesTheWindowReady()
    {
        // The solver looks at the stop request between the nodes of its search.
        constexpr qint64 kLimitMs = 1000;
        QFETCH(bool, close);
        const Files files;
        TestToolContext tool;
        auto dialog = std::make_unique<BoardDialog>(nullptr, tool.Context());
        QVERIFY(ShowAndWait(*dialog));
        QVERIFY(dialog->OpenBoard(files.Write(QStringLiteral("large.csv"), LargeBoard(60))));
        dialog->Networks().setChecked(true);
        dialog->TimeLimit().setText(QStringLiteral("60"));
        QSignalSpy finished(dialog.get(), &BoardDialog::consolidationFinished);
        QTest::mouseClick(&dialog->ConsolidateButton(), Qt::LeftButton);
        QVERIFY(dialog->IsConsolidating());
        QVERIFY(dialog->CancelButton().isEnabled());
        QVERIFY(!dialog->OpenButton().isEnabled());
        QTest::qWait(300);  // the solver well into its search
        QVERIFY(dialog->IsConsolidating());
        if (close)
            dialog->close();
        else
            QTest::mouseClick(&dialog->CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog->IsConsolidating());
        QVERIFY(dialog->ConsolidateButton().isEnabled());
        QVERIFY(dialog->OpenButton().isEnabled());
        QCOMPARE(dialog->Status().text(), QStringLiteral("Cancelled."));
        // Cancelled, the solve still hands over what it found; closed, the window takes nothing.
        if (!close) QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);

        // The next solve's outcome is what is shown.
        dialog->Networks().setChecked(false);
        QVERIFY(ConsolidateAndWait(*dialog));
        QVERIFY2(dialog->Status().text().startsWith(QStringLiteral("60 positions")),
                 qPrintable(dialog->Status().text()));
        QVERIFY(dialog->SaveButton().isEnabled());

        dialog->Networks().setChecked(true);
        QTest::mouseClick(&dialog->ConsolidateButton(), Qt::LeftButton);
        QTest::qWait(300);
        QElapsedTimer closing;
        closing.start();
        dialog.reset();  // asks the solve to stop and leaves the worker to end on its own
        QVERIFY2(closing.elapsed() < kLimitMs,
                 qPrintable(QStringLiteral("the worker took %1 ms").arg(closing.elapsed())));
    }

    // The inputs come back in the next run's window, opened from the main window; a parts list
    // that is gone or no longer reads is named in the status line, without a message box, and
    // the other inputs still come back.
    void inputsComeBackInTheNextRun_data()
    {
        QTest::addColumn<QByteArray>("fileThen");  // the parts list at the next start; empty: gone
        QTest::addColumn<QString>("status");  // how the next run's status line starts; "as read": as the first's
        QTest::addColumn<int>("rows");

        QTest::newRow("the parts list read again")
            << BoardFile(kBoard) << "as read" << static_cast<int>(kBoard.size()) - 2;
        QTest::newRow("a parts list that is gone") << QByteArray() << "The parts list opened last, " << 0;
        QTest::newRow("a parts list that no longer reads")
            << QByteArray("Reference,Footprint\nR1,0603\n") << "The parts list opened last, " << 0;
    }

    void inputsComeBackInTheNextRun()
    {
        QFETCH(QByteArray, fileThen);
        QFETCH(QString, status);
        QFETCH(int, rows);
        const ConfigurationHome home;
        const Files files;
        QVERIFY(home.IsValid() && files.IsValid());
        const QString session = files.Path(QStringLiteral("session.conf"));
        const QString path = files.Write(QStringLiteral("probe.csv"), BoardFile(kBoard));
        const QRect place(70, 90, 990, 610);
        QString statusAsRead;
        {
            SessionRun first(session);
            BoardDialog* board = first.OpenBoardWindow();
            QVERIFY(board);
            QVERIFY(board->OpenBoard(path));
            statusAsRead = board->Status().text();
            board->DefaultAllowance().setText(QStringLiteral("3"));
            board->Candidates().setCurrentIndex(board->Candidates().findText(QStringLiteral("E192")));
            board->Networks().setChecked(true);
            board->TimeLimit().setText(QStringLiteral("4.5"));
            board->setGeometry(place);
            first.End();
        }
        if (fileThen.isEmpty())
            QVERIFY(QFile::remove(path));
        else
            files.Write(QStringLiteral("probe.csv"), fileThen);

        SessionRun next(session);
        const MessageCatch message;
        BoardDialog* board = next.OpenBoardWindow();
        QVERIFY(board);
        QVERIFY(QTest::qWaitForWindowExposed(board));
        QTest::qWait(20);
        QVERIFY2(message.text.isEmpty(), qPrintable(message.text));
        if (status == QLatin1String("as read"))
            QCOMPARE(board->Status().text(), statusAsRead);
        else
            QVERIFY2(board->Status().text().startsWith(status), qPrintable(board->Status().text()));
        if (rows == 0) QVERIFY(board->Status().text().contains(QStringLiteral("probe.csv")));
        QCOMPARE(board->Rows().rowCount(), rows);
        QCOMPARE(board->DefaultAllowance().text(), QStringLiteral("3"));
        QCOMPARE(board->Candidates().currentText(), QStringLiteral("E192"));
        QVERIFY(board->Networks().isChecked());
        QCOMPARE(board->TimeLimit().text(), QStringLiteral("4.5"));
        QCOMPARE(board->geometry(), place);
        // The default allowance restored reaches the rows without their own ("R4-R6").
        if (rows > 0) QCOMPARE(board->Rows().item(2, BoardRowTable::kAllowance)->text(), QStringLiteral("3"));
    }

    // Closing the window asks before unsaved work goes, and only then: Cancel keeps the window
    // and its rows, Discard closes it with the rows as the file gives them, Save writes the csv
    // and closes it with the work kept, unless the saving is cancelled. Save is offered only
    // when there is an outcome to save.
    void closingAsksBeforeUnsavedWorkGoes_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("escape");  // else the close box
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("offersSave");
        QTest::addColumn<bool>("savingCancelled");  // in the file dialog Save opens

        const auto Cancel = QMessageBox::Cancel;
        const auto Discard = QMessageBox::Discard;
        const auto Save = QMessageBox::Save;
        QTest::newRow("nothing changed: no question") << "none" << false << Cancel << false << false << false;
        QTest::newRow("a saved outcome: no question") << "saved outcome" << false << Cancel << false << false << false;
        QTest::newRow("an allowance typed, Cancel") << "allowance" << false << Cancel << true << false << false;
        QTest::newRow("an allowance typed, Escape, Cancel") << "allowance" << true << Cancel << true << false << false;
        QTest::newRow("an allowance typed, Discard") << "allowance" << false << Discard << true << false << false;
        QTest::newRow("Keep ticked, Discard") << "keep" << true << Discard << true << false << false;
        QTest::newRow("an outcome not saved, Cancel") << "outcome" << false << Cancel << true << true << false;
        QTest::newRow("an outcome not saved, Discard") << "outcome" << true << Discard << true << true << false;
        QTest::newRow("an edit and its outcome, Save") << "edited outcome" << false << Save << true << true << false;
        QTest::newRow("an outcome not saved, Save, the saving cancelled")
            << "outcome" << false << Save << true << true << true;
    }

    void closingAsksBeforeUnsavedWorkGoes()
    {
        QFETCH(QString, work);
        QFETCH(bool, escape);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(bool, offersSave);
        QFETCH(bool, savingCancelled);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        const QString asRead = dialog.Rows().item(1, BoardRowTable::kAllowance)->text();
        if (work == QLatin1String("allowance") || work == QLatin1String("edited outcome"))
            TypeAllowance(dialog.Rows(), 1, QStringLiteral("7"));
        if (work == QLatin1String("keep")) ClickKeep(dialog.Rows(), 1);
        if (work.endsWith(QLatin1String("outcome"))) QVERIFY(ConsolidateAndWait(dialog));
        if (work == QLatin1String("saved outcome")) {
            const FileDialogAnswer answerFile(files.Path(QStringLiteral("first.csv")));
            QTest::mouseClick(&dialog.SaveButton(), Qt::LeftButton);
        }
        const QString edited = dialog.Rows().item(1, BoardRowTable::kAllowance)->text();
        const Qt::CheckState keep = dialog.Rows().item(1, BoardRowTable::kKeep)->checkState();

        const QString saved = files.Path(QStringLiteral("saved.csv"));
        const FileDialogAnswer answerFile(savingCancelled ? QString() : saved);
        Question question;
        AnswerQuestionWith(answer, question);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        Settle();

        QCOMPARE(question.asked, asked);
        if (asked) {
            QVERIFY2(question.text.contains(QStringLiteral("Discard the changes to the board?")),
                     qPrintable(question.text));
            QCOMPARE(question.buttons.contains(QMessageBox::Save), offersSave);
            QVERIFY(question.buttons.contains(QMessageBox::Discard));
            QVERIFY(question.buttons.contains(QMessageBox::Cancel));
        }
        const bool kept = !asked || answer != QMessageBox::Discard;
        const bool stays = asked && (answer == QMessageBox::Cancel || savingCancelled);
        QCOMPARE(dialog.isVisible(), stays);
        QCOMPARE(dialog.Rows().rowCount(), static_cast<int>(kBoard.size()) - 2);
        QCOMPARE(dialog.Rows().item(1, BoardRowTable::kAllowance)->text(), kept ? edited : asRead);
        QCOMPARE(dialog.Rows().item(1, BoardRowTable::kKeep)->checkState(), kept ? keep : Qt::Unchecked);
        const bool hadOutcome = work.endsWith(QLatin1String("outcome"));
        QCOMPARE(dialog.SaveButton().isEnabled(), hadOutcome && kept);
        QCOMPARE(dialog.HoldsUnsavedWork(), stays);
        QCOMPARE(QFile::exists(saved), answer == QMessageBox::Save && !savingCancelled);
        if (QFile::exists(saved)) QVERIFY(ReadWhole(saved).startsWith("references,value,allow_pct,keep,"));
    }

    // Opening another parts list asks the same question first: Cancel opens nothing and keeps the
    // rows; Discard goes on to the file dialog and shows the new board.
    void openingAnotherPartsListAsksFirst_data() { AddCancelAndDiscardRows(); }

    void openingAnotherPartsListAsksFirst()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const Files files;
        TestToolContext tool;
        BoardDialog dialog(nullptr, tool.Context());
        QVERIFY(ShowAndWait(dialog));
        QVERIFY(OpenProbeBoard(dialog, files));
        TypeAllowance(dialog.Rows(), 1, QStringLiteral("7"));
        const QString other
            = files.Write(QStringLiteral("other.csv"), BoardFile({{"R1", "1k", "2"}, {"R2", "2k", ""}}));

        const FileDialogAnswer answerFile(other);
        Question question;
        AnswerQuestionWith(answer, question);
        QTest::mouseClick(&dialog.OpenButton(), Qt::LeftButton);
        Settle();

        QVERIFY(question.asked);
        const bool discarded = answer == QMessageBox::Discard;
        QCOMPARE(dialog.Rows().rowCount(), discarded ? 2 : static_cast<int>(kBoard.size()) - 2);
        QCOMPARE(dialog.Rows().item(1, BoardRowTable::kAllowance)->text(), discarded ? "1" : "7");
        QCOMPARE(dialog.HoldsUnsavedWork(), !discarded);
    }

    // Quitting the program with the Board window holding unsaved work asks the same question:
    // Cancel keeps the program running with the work, Discard ends it.
    void quittingAsksBeforeTheBoardsWorkGoes_data() { AddCancelAndDiscardRows(); }

    void quittingAsksBeforeTheBoardsWorkGoes()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        const Files files;
        const auto main = ShowMainDialog();
        QTest::mouseClick(main->Controls().board, Qt::LeftButton);
        auto* board = main->findChild<BoardDialog*>();
        QVERIFY(board);
        QVERIFY(OpenProbeBoard(*board, files));
        ClickKeep(board->Rows(), 3);

        Question question;
        AnswerQuestionWith(answer, question);
        QTest::mouseClick(main->Controls().quit, Qt::LeftButton);
        Settle();

        QVERIFY(question.asked);
        const bool running = answer == QMessageBox::Cancel;
        QCOMPARE(main->isVisible(), running);
        if (running) {
            QVERIFY(board->isVisible());
            QCOMPARE(board->Rows().item(3, BoardRowTable::kKeep)->checkState(), Qt::Checked);
        }
    }

    // The main window's "Board..." opens the window, and a second press brings the same one
    // forward rather than opening another.
    void mainWindowButtonOpensOneBoardWindow()
    {
        const auto main = ShowMainDialog();
        const auto openWindows = [] {
            QList<BoardDialog*> open;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* board = qobject_cast<BoardDialog*>(window); board && board->isVisible()) open << board;
            return open;
        };
        QCOMPARE(openWindows().size(), 0);
        QTest::mouseClick(main->Controls().board, Qt::LeftButton);
        QCOMPARE(openWindows().size(), 1);
        BoardDialog* first = openWindows().first();
        QTest::mouseClick(main->Controls().board, Qt::LeftButton);
        QCOMPARE(openWindows(), QList<BoardDialog*>{first});
        QCOMPARE(first->windowTitle(), QStringLiteral("Board"));
    }
};

ZORVIK_TEST_CLASS(BoardDialogTest)
#include "BoardDialogTest.moc"
