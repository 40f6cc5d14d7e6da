// The session the main window keeps between runs: each item comes back at the next start; a
// settings file that cannot be read or holds nonsense gives the defaults; a stock list that no
// longer exists gives the series 24 and a notice; ZORVIK_NO_SETTINGS and --no-settings keep
// nothing.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "app/divider/DividerDialog.h"
#include "app/divider/DividerInputPanel.h"
#include "app/mainwindow/SessionFile.h"
#include "tests/app/CalculationSupport.h"
#include "tests/app/ExportSupport.h"
#include "tests/app/StockListSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// One run of the program's window on a session file and a stock-list folder of a test's own.
class Run {
public:
    // The window gets a pointer to the settings, and the session is attached before show(), so a
    // test first sees the window with its session already in place.
    Run(const QString& sessionFile, const QString& stockFolder)
        : settings_(sessionFile, QSettings::IniFormat)
        , dialog_(std::make_unique<CZorvikDlg>(nullptr, stockFolder))
    {
        dialog_->KeepSessionIn(&settings_);
        dialog_->show();
    }
    CZorvikDlg& Dialog() { return *dialog_; }
    const MainDialogUi& Ui() const { return dialog_->Controls(); }
    // Clicks the main window's own button and then looks the dialog up by type in the window's
    // object tree. The result belongs to the main window, so it is good only while this Run lives.
    DividerDialog* OpenDividers()
    {
        Click(Ui().divider);
        return dialog_->findChild<DividerDialog*>();
    }
    // Quit, as the user ends the program.
    void End() { Click(Ui().quit); }

private:
    // Declared before dialog_, so it is built first and destroyed last: the window holds a pointer
    // to it and must not outlive it.
    QSettings settings_;
    std::unique_ptr<CZorvikDlg> dialog_;
};

// Saved as a stock list by init(), chosen by this name in the selectors, and quoted in the notice
// about a list that is gone.
const QString kStockListName = QStringLiteral("Drawer");

// The window as it starts without a session.
void VerifyDefaults(Run& run)
{
    // A failed check returns from this helper alone, so the calling test goes on with its next
    // statement.
    const MainDialogUi& ui = run.Ui();
    QCOMPARE(ui.requiredValue->text(), QString());
    for (const CPictureButton* button : ui.netTypes) QVERIFY(!button->isChecked());
    for (size_t position : kResistorPositions) {
        QCOMPARE(ui.series[position]->currentText(), QStringLiteral("24"));
        // 217 is 24 values in each of nine decades plus the single value 1G: 9 * 24 + 1.
        QCOMPARE(ui.values[position]->DisplayText(), QStringLiteral("All 217"));
    }
    QVERIFY(ui.sameAsR1ForR2->isChecked());
    QVERIFY(ui.sameAsR1ForR3->isChecked());
    // With no geometry taken from a session the window opens at its smallest allowed size.
    QCOMPARE(run.Dialog().size(), run.Dialog().minimumSize());
}
}  // namespace

// Tests the session by running the real window on one settings file, ending it, and opening a
// second window on the same file. The link between the two runs is what lies on disk below
// folder_, which init() empties before each test and data row. Other tests spoil that file, write
// a single key into it or delete a stock list between the runs, and look at how the next window
// opens. The last test needs no window: it asks OpenSession directly whether there is a session at
// all.
class MainSessionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The window services have to be set up before the first window. The fixed full stop lets
        // texts such as "1.25" and "3.3" be read alike whatever the system's locale.
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    // Qt Test calls this before each test function and each data row, so no row finds the session
    // or the exports of the row before.
    void init()
    {
        // This check must come first: an invalid temporary folder has an empty path, which QDir
        // takes as the current directory, and the next line would delete that.
        QVERIFY(folder_.isValid());
        QDir(folder_.path()).removeRecursively();
        // removeRecursively() also removes the folder itself, so it has to be made again.
        QDir().mkpath(folder_.path());
        QString reason;
        QVERIFY(StockListStore(StockFolder()).Save(kStockListName, {{47, 1}, {100, 1}, {2200, 5}}, reason));
    }

    // What one run sets comes back at the next, and is written again at its end.
    void eachItemComesBack_data()
    {
        // The text selects the branches below. A new row needs a branch that sets the item in the
        // first run and a check in the second.
        QTest::addColumn<QString>("item");
        QTest::newRow("Required text") << "required";
        QTest::newRow("ticked net types") << "net types";
        QTest::newRow("R1's series and unticked value") << "series";
        QTest::newRow("R3 untied by its = R1 box, with its own series") << "untied";
        QTest::newRow("R2's stock list") << "stock list";
        QTest::newRow("window place and size") << "window";
        QTest::newRow("Dividers window's inputs, mode and legs") << "dividers";
        QTest::newRow("last folder of Save as CSV") << "csv folder";
        QTest::newRow("last folder of the Dividers window's Save as CSV") << "dividers csv folder";
    }

    void eachItemComesBack()
    {
        QFETCH(QString, item);
        // The size must be one the window accepts unchanged, because the second run compares the
        // whole rectangle.
        const QRect place(40, 30, 1100, 700);
        const QString csvFolder = folder_.path() + QStringLiteral("/exports");
        {
            // The inner block destroys the first window and its QSettings before the second run
            // opens the file.
            Run first(SessionFile(), StockFolder());
            const MainDialogUi& ui = first.Ui();
            if (item == "required") QTest::keyClicks(ui.requiredValue, "4k7");
            if (item == "net types") {
                // These two ids are the buttons at positions 1 and 5 of netTypes, which the second
                // run expects ticked.
                Click(ControlOf(first.Dialog(), 1028));
                Click(ControlOf(first.Dialog(), 1031));
            }
            if (item == "series") {
                // Entry 4 of the selector is the series 96. It is chosen before the value is
                // unticked, since a new series fills the tree with ticked values again.
                ChooseSeries(first.Dialog(), 0, 4);
                UntickFirstValue(*ui.values[0]);
            }
            if (item == "untied") {
                // The box is cleared first because a tied selector is disabled. Entry 1 is then
                // the series 12.
                Click(ui.sameAsR1ForR3);
                ChooseSeries(first.Dialog(), 2, 1);
            }
            if (item == "stock list") {
                Click(ui.sameAsR1ForR2);
                ChooseItem(first.Dialog(), 1, kStockListName);
            }
            if (item == "window") first.Dialog().setGeometry(place);
            if (item == "dividers") {
                // The two legs get opposite settings: leg 1 has the other series and leg 0 has two
                // resistors. Legs swapped in the file would therefore show in the second run.
                const DividerInputControls& c = first.OpenDividers()->Inputs().Controls();
                c.feedbackMode->setChecked(true);
                c.vref->setText(QStringLiteral("1.25"));
                c.maxCurrent->setText(QStringLiteral("2m"));
                c.series[1]->setCurrentIndex(c.series[1]->findText(QStringLiteral("E96")));
                c.twoPerLeg[0]->setChecked(true);
            }
            if (item == "csv folder") {
                QVERIFY(QDir().mkpath(csvFolder));
                WindowWatcher noticesClosed;
                // The list needs rows before its context menu can save them. The net button ticked
                // for this stays ticked and so becomes part of the session too.
                Calculate(first.Dialog(), QStringLiteral("4k7"), {1026});
                ChooseFromContextMenu(*ui.results, 0, QStringLiteral("Save as CSV..."),
                                      csvFolder + QStringLiteral("/best.csv"));
                QVERIFY(QFile::exists(csvFolder + QStringLiteral("/best.csv")));
            }
            if (item == "dividers csv folder") {
                QVERIFY(QDir().mkpath(csvFolder));
                DividerDialog& dividers = *first.OpenDividers();
                const DividerInputControls& c = dividers.Inputs().Controls();
                c.vinVoutMode->setChecked(true);
                c.vin->setText(QStringLiteral("12"));
                c.vout->setText(QStringLiteral("3.3"));
                // The spy is connected before the click, so that a calculation that finishes
                // during the click is counted as well.
                QSignalSpy finished(&dividers, &DividerDialog::calculationFinished);
                Click(&dividers.CalculateButton());
                // wait() sees just the signals that come after it is called, hence the look at the
                // count first.
                QVERIFY(finished.count() > 0 || finished.wait(60000));
                ChooseFromContextMenu(dividers.Results(), 0, QStringLiteral("Save as CSV..."),
                                      csvFolder + QStringLiteral("/dividers.csv"));
                QVERIFY(QFile::exists(csvFolder + QStringLiteral("/dividers.csv")));
            }
            // Ending with divider results listed asks first; the answer here is to end.
            WindowWatcher closesOnQuestion([](QMessageBox& box) {
                for (QAbstractButton* button : box.buttons())
                    if (button->text().compare(QStringLiteral("Close"), Qt::CaseInsensitive) == 0) Click(button);
            });
            first.End();
            // Checked inside the block, while the window still exists, to show that Quit closed
            // it.
            QVERIFY(!first.Dialog().isVisible());
        }
        // Read back; its end writes the session again, so a third run would find the same.
        Run second(SessionFile(), StockFolder());
        const MainDialogUi& ui = second.Ui();
        if (item == "required") QCOMPARE(ui.requiredValue->text(), QStringLiteral("4k7"));
        // The csv row calculated with R1 + R2 ticked.
        for (size_t n = 0; n < ui.netTypes.size(); ++n)
            QCOMPARE(ui.netTypes[n]->isChecked(),
                     (item == "net types" && (n == 1 || n == 5)) || (item == "csv folder" && n == 0));
        // R2 and R3 repeat this text while they are tied. In the "series" row all three selectors
        // show 96; in the "untied" row R1 and R2 show 24 and R3 shows 12.
        const QString r1Series = item == "series" ? QStringLiteral("96") : QStringLiteral("24");
        QCOMPARE(ui.series[0]->currentText(), r1Series);
        // The series 96 has 9 * 96 + 1 = 865 values, and the first run unticked one of them.
        if (item == "series") QCOMPARE(ui.values[0]->DisplayText(), QStringLiteral("864 of 865"));
        // A tied position shows R1's series.
        QCOMPARE(ui.sameAsR1ForR3->isChecked(), item != "untied");
        QCOMPARE(ui.series[2]->currentText(), item == "untied" ? QStringLiteral("12") : r1Series);
        QCOMPARE(ui.sameAsR1ForR2->isChecked(), item != "stock list");
        QCOMPARE(ui.series[1]->currentText(), item == "stock list" ? kStockListName : r1Series);
        QCOMPARE(ui.series[1]->isEnabled(), item == "stock list");
        if (item == "window") QCOMPARE(second.Dialog().geometry(), place);
        if (item == "dividers") {
            const DividerInputControls& c = second.OpenDividers()->Inputs().Controls();
            QVERIFY(c.feedbackMode->isChecked());
            QVERIFY(c.vref->isEnabled());
            QCOMPARE(c.vref->text(), QStringLiteral("1.25"));
            QCOMPARE(c.maxCurrent->text(), QStringLiteral("2m"));
            QCOMPARE(c.series[0]->currentText(), QStringLiteral("E24"));
            QCOMPARE(c.series[1]->currentText(), QStringLiteral("E96"));
            QVERIFY(c.twoPerLeg[0]->isChecked());
            QVERIFY(!c.twoPerLeg[1]->isChecked());
        }
        second.End();
        if (item == "csv folder" || item == "dividers csv folder") {
            // Read after the second run has ended, so the folder has gone through one full reading
            // and writing. QSettings objects on the same file in one process share their changes,
            // so this works although second still exists. Both CSV rows use the same key.
            const QSettings written(SessionFile(), QSettings::IniFormat);
            QCOMPARE(written.value(QStringLiteral("csvFolder")).toString(), csvFolder);
        }
    }

    // A file that cannot be read or holds nonsense: the window starts as designed and ends
    // normally.
    void unusableSessionGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("spoil");
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13[[[=\n\x01@Rect(\n\xfe", 16) << "";
        // The values are of the wrong kind or out of range: 37 is no series the selectors offer,
        // and a rectangle of -5 by -5 has no area.
        QTest::newRow("nonsense values") << QByteArray("[General]\nrequired=@Variant(\\0\\0\\0\\x7f)\n"
                                                       "netTypes=banana\nsameAsR1ForR2=perhaps\n"
                                                       "[R1]\nchoice=37\nstockList=maybe\nunticked=1, 2\n"
                                                       "[R2]\nchoice=../../etc/passwd\nstockList=false\n"
                                                       "[window]\ngeometry=@Rect(0 0 -5 -5)\nmaximized=7\n")
                                         << "";
        // The content is valid on purpose. If the file were read after all, the Required field
        // would hold 4k7 and the check for an empty field would fail.
        QTest::newRow("unreadable file") << QByteArray("[General]\nrequired=4k7\n") << "unreadable";
        QTest::newRow("a folder where the file should be") << QByteArray() << "folder";
    }

    void unusableSessionGivesTheDefaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, spoil);
        // Opening a file for writing does not create its folder, so the path is made first.
        QVERIFY(QDir().mkpath(QFileInfo(SessionFile()).path()));
        if (spoil == "folder") {
            QVERIFY(QDir().mkpath(SessionFile()));
        } else {
            // The file object ends with this block, which closes it and puts the content on disk
            // before the rights change or a window reads it.
            QFile file(SessionFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        if (spoil == "unreadable") {
            QFile::setPermissions(SessionFile(), QFileDevice::Permissions{});
            // Permissions do not stop a privileged user, so the row is skipped where the file can
            // still be opened.
            if (QFile(SessionFile()).open(QIODevice::ReadOnly)) QSKIP("the tests run with rights that read any file");
        }
        // Created before the window, so that a message box shown during the start would be
        // recorded too.
        WindowWatcher noBoxes;
        Run run(SessionFile(), StockFolder());
        VerifyDefaults(run);
        QCOMPARE(noBoxes.messageBoxes, QStringList{});
        // Quit has to work also where the session cannot be written, as when a folder has the
        // file's name.
        run.End();
        QVERIFY(!run.Dialog().isVisible());
    }

    // A window kept where no screen is now comes back on one.
    void windowOffEveryScreenComesBackOnOne()
    {
        {
            // The block ends the QSettings object, which writes the file before the window opens.
            QSettings settings(SessionFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("window/geometry"), QRect(-9000, 7000, 1200, 800));
        }
        Run run(SessionFile(), StockFolder());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.contains(run.Dialog().geometry().topLeft()));
        // The saved size is kept except where the minimum is larger, taken separately for width
        // and height: a minimum of 1300 by 700 would give 1300 by 800.
        QCOMPARE(run.Dialog().size(), QSize(1200, 800).expandedTo(run.Dialog().minimumSize()));
    }

    // A stock list deleted outside the program: its positions use the series 24, and one line
    // says so for each.
    void vanishedStockListGivesTheSeries24()
    {
        {
            Run first(SessionFile(), StockFolder());
            // R2 needs its own selector, which is disabled while its box is ticked.
            Click(first.Ui().sameAsR1ForR2);
            ChooseItem(first.Dialog(), 1, kStockListName);
            ChooseItem(first.Dialog(), 0, kStockListName);
            first.End();
        }
        QVERIFY(QFile::remove(StockListStore(StockFolder()).PathOf(kStockListName)));
        // Must exist before the second window, whose start brings up the notice.
        WindowWatcher notices;
        Run second(SessionFile(), StockFolder());
        // Waits with the event loop running, as the notice may come after the constructor has
        // returned. One box has to report both positions.
        QTRY_COMPARE(notices.messageBoxes.size(), 1);
        // A recorded box reads "title|text"; this takes what follows the first bar.
        const QString notice = notices.messageBoxes.first().section('|', 1);
        QCOMPARE(notice,
                 QStringLiteral("The stock list \u201cDrawer\u201d no longer exists; R1 uses the series 24.\n"
                                "The stock list \u201cDrawer\u201d no longer exists; R2 uses the series 24."));
        for (size_t position : {size_t{0}, size_t{1}}) {
            QCOMPARE(second.Ui().series[position]->currentText(), QStringLiteral("24"));
            QCOMPARE(second.Ui().values[position]->DisplayText(), QStringLiteral("All 217"));
        }
        // Losing the list changes the choice alone: R2 does not fall back to being tied to R1.
        QVERIFY(!second.Ui().sameAsR1ForR2->isChecked());
    }

    // Whether a run keeps a session at all.
    void sessionIsOffWhenAskedFor_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("kept");
        // A null array stands for a variable that is not set, as opposed to one with a value.
        QTest::newRow("neither") << QByteArray() << QStringList{"zorvik"} << true;
        QTest::newRow("ZORVIK_NO_SETTINGS=1") << QByteArray("1") << QStringList{"zorvik"} << false;
        QTest::newRow("ZORVIK_NO_SETTINGS=0 keeps it") << QByteArray("0") << QStringList{"zorvik"} << true;
        QTest::newRow("--no-settings") << QByteArray() << QStringList{"zorvik", "--no-settings"} << false;
    }

    void sessionIsOffWhenAskedFor()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, arguments);
        QFETCH(bool, kept);
        const QByteArray before = qgetenv("ZORVIK_NO_SETTINGS");
        const QByteArray configuration = qgetenv("XDG_CONFIG_HOME");
        // Sends OpenSession to the test's folder in place of the user's own configuration, which
        // also makes the expected file name known.
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        if (variable.isNull())
            qunsetenv("ZORVIK_NO_SETTINGS");
        else
            qputenv("ZORVIK_NO_SETTINGS", variable);
        const std::unique_ptr<QSettings> session = OpenSession(arguments);
        // The environment belongs to the whole process, so it is written back before the first
        // check, which would leave the function on failure.
        qputenv("ZORVIK_NO_SETTINGS", before);
        qputenv("XDG_CONFIG_HOME", configuration);
        QCOMPARE(session != nullptr, kept);
        if (session) QCOMPARE(session->fileName(), folder_.path() + QStringLiteral("/zorvik/session.conf"));
    }

private:
    // The same place below the configuration folder that sessionIsOffWhenAskedFor expects from
    // OpenSession.
    QString SessionFile() const { return folder_.path() + QStringLiteral("/zorvik/session.conf"); }
    QString StockFolder() const { return folder_.path() + QStringLiteral("/zorvik/stock-lists"); }

    // Holds the session, the stock lists and the exported files; Qt deletes it with the test
    // object.
    QTemporaryDir folder_;
};

ZORVIK_TEST_CLASS(MainSessionTest)
#include "MainSessionTest.moc"
