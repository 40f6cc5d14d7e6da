// Importing, renaming and deleting stock lists through the Series boxes, and lists kept for the
// next start.
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QWheelEvent>

#include "app/stock/StockListStore.h"
#include "tests/app/CalculationSupport.h"
#include "tests/app/StockListSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
const QByteArray kDrawerFile
    = "value,tolerance\n# the drawer under the bench\n4k99,1%\n10k2 0.5%\n\n0.47;5%\n1G\n4k7\n";
// The lists' values by decade, as the tree shows them.
const QStringList kDrawerHeaders{"0.1 - 1 Ohm", "1K - 10K Ohm", "10K - 100K Ohm", "1G Ohm"};
const QStringList kSeriesItems{"24", "12", "6", "48", "96", "192"};

// Picks `file` in the next file dialog.
void PickFile(const QString& file)
{
    WhenShown<QFileDialog>([file](QFileDialog& files) {
        files.selectFile(file);
        static_cast<QDialog&>(files).accept();
    });
}

// Picks `file` in the file dialog and answers the name question with `name`, or keeps the name
// proposed when `name` is empty; `proposed` gets the proposal.
void AnswerImport(const QString& file, const QString& name, QString* proposed = nullptr)
{
    PickFile(file);
    WhenShown<QInputDialog>([name, proposed](QInputDialog& ask) {
        if (proposed) *proposed = ask.textValue();
        if (!name.isEmpty()) ask.setTextValue(name);
        ask.accept();
    });
}

void Import(StockListWindow& window, size_t position, const QString& file, const QString& name = QString())
{
    AnswerImport(file, name);
    ChooseItem(*window.dialog, position, "Import stock list...");
}

// Where the text of item `row` of an opened list begins: the first column of its row, left to
// right, whose pixels differ from the row's first.
int TextLeftOf(QAbstractItemView& list, int row)
{
    const QRect item = list.visualRect(list.model()->index(row, 0)).intersected(list.viewport()->rect());
    const QImage picture = list.viewport()->grab(item).toImage();
    const QRgb background = picture.pixel(0, picture.height() / 2);
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) != background) return item.left() + x * item.width() / picture.width();
    return item.right();
}

QStringList ValueLabelsOf(const CheckTreeCombo& tree)
{
    QStringList labels;
    const QTreeWidget* widget = tree.DropDownTree();
    for (int h = 0; h < widget->topLevelItemCount(); ++h)
        for (int v = 0; v < widget->topLevelItem(h)->childCount(); ++v)
            labels << widget->topLevelItem(h)->child(v)->text(0);
    return labels;
}
}  // namespace

class TestStockListImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CZorvikApp::SetUpWindowServices(); }

    void importedListFillsTheTreeAndJoinsEveryBox()
    {
        StockListWindow window;
        const QString file = window.WriteFile("drawer.csv", kDrawerFile);
        QString proposed;
        AnswerImport(file, QString(), &proposed);
        ChooseItem(*window.dialog, 0, "Import stock list...");

        QCOMPARE(proposed, QStringLiteral("drawer"));
        QCOMPARE(StockListStore(window.ListFolder()).Names(), QStringList{"drawer"});
        const MainDialogUi& ui = window.dialog->Controls();
        QCOMPARE(ui.series[0]->currentText(), QStringLiteral("drawer"));
        const TreeCensus census = CensusOf(*ui.values[0]);
        QCOMPARE(census.headerTexts, kDrawerHeaders);
        QCOMPARE(census.checkedValues, 5);
        // 1 gigaohm carries the label the series trees give it.
        const QString gigaohm = HeaderOf(*ui.values[1], "1G Ohm")->child(0)->text(0);
        QCOMPARE(ValueLabelsOf(*ui.values[0]), (QStringList{"0.47", "4K7", "4K99", "10K2", gigaohm}));
        for (size_t position : kResistorPositions) {
            QCOMPARE(ItemsOf(*ui.series[position]),
                     kSeriesItems
                         + (QStringList{"", "drawer", "", "Import stock list...", "New list from values...",
                                        "Rename stock list...", "Delete stock list..."}));
            // The other boxes keep what they showed.
            if (position != 0) QCOMPARE(CensusOf(*ui.values[position]).values, 217);
        }
    }

    void badFileImportsNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("unreadable value") << QByteArray("value\n4k99\n4k7x\n") << ", line 3: ";
        QTest::newRow("tolerance out of range") << QByteArray("# ok\n4k99 60%\n") << ", line 2: ";
        QTest::newRow("value out of range") << QByteArray("4k99\n2G\n") << ", line 2: ";
        QTest::newRow("no values") << QByteArray("# nothing yet\n") << ": ";
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                              "4\0k\0"
                                              "7\0",
                                              8)
                                << ": is UTF-16; save it as UTF-8";
        QTest::newRow("a comma decimal") << QByteArray("4,7\n") << ", line 1: '4,7': write 4.7 for a decimal value";
        QTest::newRow("a quoted first line") << QByteArray("\"-4k7\"\n") << ", line 1: cannot read the value '-4k7'";
        QTest::newRow("a lowercase m") << QByteArray("1M\r\n10m\r\n")
                                       << ", line 2: the value '10m' holds a lowercase m";
    }

    void badFileImportsNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        StockListWindow window;
        const QString file = window.WriteFile("bad-list.txt", text);
        PickFile(file);
        WindowWatcher watcher;
        ChooseItem(*window.dialog, 0, "Import stock list...");

        QCOMPARE(watcher.messageBoxes.size(), 1);
        const QString message = watcher.messageBoxes.first();
        QVERIFY2(message.startsWith("Import stock list|Nothing was imported."), qPrintable(message));
        QVERIFY2(message.contains(file + where), qPrintable(message));
        QCOMPARE(StockListStore(window.ListFolder()).Names(), QStringList());
        QVERIFY(!QFileInfo::exists(window.ListFolder()));
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("24"));
        QCOMPARE(CensusOf(*window.dialog->Controls().values[0]).values, 217);
    }

    // A parts list as a spreadsheet saves it in a comma-decimal locale: a byte-order mark, CRLF
    // line ends, semicolons, quoted cells and comma decimals; 4,7 kΩ is listed twice, and counts
    // with the wider of its tolerances, as zorvik-calc counts it.
    void partsListExportIsImportedAsItComes()
    {
        StockListWindow window;
        Import(window, 0,
               window.WriteFile("parts.csv",
                                "\xEF\xBB\xBF\"#\";\"Name\";\"Value\";\"Tol\"\r\n"
                                "\"1\";\"R1\";\"4,7 k\xCE\xA9\";\"1 %\"\r\n"
                                "\"2\";\"R2\";\"4,7 k\xCE\xA9\";\"5 %\"\r\n"
                                "\"3\";\"R3\";\"1R5\";\"\"\r\n"));
        const MainDialogUi& ui = window.dialog->Controls();
        QCOMPARE(ui.series[0]->currentText(), QStringLiteral("parts"));
        QCOMPARE(ValueLabelsOf(*ui.values[0]), (QStringList{"1R5", "4K7"}));

        WindowWatcher watcher;
        Calculate(*window.dialog, "4k7", {1026});  // R1 + R2, R2 = R1
        QTRY_VERIFY(ResultsOf(*window.dialog).GetItemCount() > 0);
        CColorListCtrl& list = ResultsOf(*window.dialog);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 1)).center());
        QCOMPARE(list.GetItemText(0, 3), QStringLiteral("4K7"));
        QCOMPARE(ControlOf<QLabel>(*window.dialog, 1032)->text(), QStringLiteral("5.00%"));
    }

    // A name the store refuses is asked for again, with the reason, until one fits.
    void refusedNameIsAskedAgain()
    {
        StockListWindow window;
        const QString file = window.WriteFile("96.txt", kDrawerFile);
        QStringList proposals;
        PickFile(file);
        WhenShown<QInputDialog>([&proposals](QInputDialog& ask) {
            proposals << ask.textValue();
            ask.accept();
        });
        WindowWatcher watcher([&proposals](QMessageBox& box) {
            WhenShown<QInputDialog>([&proposals](QInputDialog& ask) {
                proposals << ask.textValue();
                ask.setTextValue(" bench ");
                ask.accept();
            });
            WindowWatcher::PressOk(box);
        });
        ChooseItem(*window.dialog, 0, "Import stock list...");

        QCOMPARE(proposals, (QStringList{"96", "96"}));
        QCOMPARE(watcher.messageBoxes,
                 QStringList{"Import stock list|96 is the name of a series. Choose another name."});
        QCOMPARE(StockListStore(window.ListFolder()).Names(), QStringList{"bench"});
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("bench"));
    }

    void cancelledImportLeavesTheBoxAsItWas()
    {
        StockListWindow window;
        ChooseItem(*window.dialog, 0, "96");
        WhenShown<QFileDialog>([](QFileDialog& files) { files.reject(); });
        ChooseItem(*window.dialog, 0, "Import stock list...");
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("96"));
        QCOMPARE(CensusOf(*window.dialog->Controls().values[0]).values, 9 * 96 + 1);
    }

    // Keys and the wheel on the closed box step through the series and lists but stop before the
    // commands: a file dialog must not open because a wheel was turned one notch too far.
    void steppingThroughTheBoxRunsNoCommand_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::newRow("arrow keys") << false;
        QTest::newRow("wheel") << true;
    }

    void steppingThroughTheBoxRunsNoCommand()
    {
        QFETCH(bool, wheel);
        StockListWindow window;
        Import(window, 0, window.WriteFile("drawer.csv", kDrawerFile));
        QComboBox* selector = window.dialog->Controls().series[0];
        ChooseItem(*window.dialog, 0, "192");
        // Any dialog that opens is counted and closed, so that a fault fails the test instead of
        // leaving it waiting.
        int dialogsOpened = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&dialogsOpened] {
            auto* opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!opened || !opened->isVisible()) return;
            ++dialogsOpened;
            opened->reject();
        });
        closer.start(0);
        window.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.dialog.get()));
        selector->setFocus();
        for (int step = 0; step < 4; ++step) {
            if (wheel) {
                const QPointF inside = selector->rect().center();
                QWheelEvent turn(inside, selector->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(selector, &turn);
            } else {
                QTest::keyClick(selector, Qt::Key_Down);
            }
            QTest::qWait(0);
        }
        QCOMPARE(dialogsOpened, 0);
        QCOMPARE(selector->currentText(), QStringLiteral("drawer"));
        QCOMPARE(CensusOf(*window.dialog->Controls().values[0]).headerTexts, kDrawerHeaders);
    }

    // The box keeps the narrow size of the design; its opened list is as wide as its longest name,
    // for lists there at the start as for one imported while the window is open, and with so many
    // lists that the opened list needs a scroll bar.
    void openedListShowsLongNamesWhole_data()
    {
        QTest::addColumn<int>("shortLists");
        QTest::newRow("a few lists") << 1;
        QTest::newRow("a list longer than the screen") << 40;
    }

    void openedListShowsLongNamesWhole()
    {
        QFETCH(int, shortLists);
        StockListWindow window;
        StockListStore store(window.ListFolder());
        QString reason;
        QVERIFY(store.Save(QStringLiteral("DigiKey reel 0603 1%"), {{4700, 1}}, reason));
        for (int n = 0; n < shortLists; ++n) QVERIFY(store.Save(QStringLiteral("L%1").arg(n), {{4700, 1}}, reason));
        window.Reopen();
        const QString imported = QStringLiteral("Drawer under the bench, left of the scope");
        Import(window, 1, window.WriteFile("shelf.txt", "100\n220\n"), imported);
        const MainDialogUi& ui = window.dialog->Controls();
        for (size_t position : kResistorPositions) {
            QComboBox& selector = *ui.series[position];
            const QSize closed = selector.size();
            selector.showPopup();
            QAbstractItemView& list = *selector.view();
            QTRY_VERIFY(list.isVisible());
            for (const QString& name : {QStringLiteral("DigiKey reel 0603 1%"), imported}) {
                const int row = selector.findText(name, Qt::MatchExactly);
                list.scrollTo(selector.model()->index(row, 0));
                const int textWidth = list.fontMetrics().horizontalAdvance(name);
                const int textLeft = TextLeftOf(list, row);
                QVERIFY2(textLeft + textWidth <= list.viewport()->width(),
                         qPrintable(QStringLiteral("%1 needs %2 + %3 px, the list shows %4")
                                        .arg(name)
                                        .arg(textLeft)
                                        .arg(textWidth)
                                        .arg(list.viewport()->width())));
            }
            selector.hidePopup();
            QCOMPARE(selector.size(), closed);
        }
    }

    void listsAreThereAtTheNextStart()
    {
        StockListWindow window;
        Import(window, 0, window.WriteFile("drawer.csv", kDrawerFile));
        window.Reopen();
        const MainDialogUi& ui = window.dialog->Controls();
        for (size_t position : kResistorPositions) {
            QCOMPARE(ui.series[position]->currentText(), QStringLiteral("24"));
            QVERIFY(ItemsOf(*ui.series[position]).contains("drawer"));
        }
        QTest::mouseClick(ui.sameAsR1ForR3, Qt::LeftButton);
        ChooseItem(*window.dialog, 2, "drawer");
        QCOMPARE(CensusOf(*ui.values[2]).headerTexts, kDrawerHeaders);
        QCOMPARE(CensusOf(*ui.values[0]).values, 217);
    }

    // A list spoilt by hand after the import is reported when chosen, and the box stays where it was.
    void spoiltListIsReportedWhenChosen()
    {
        StockListWindow window;
        Import(window, 0, window.WriteFile("drawer.csv", kDrawerFile));
        const QString stored = StockListStore(window.ListFolder()).PathOf("drawer");
        QFile file(stored);
        QVERIFY(file.open(QIODevice::Append));
        file.write("4k7x\n");
        file.close();
        window.Reopen();
        ChooseItem(*window.dialog, 0, "48");
        WindowWatcher watcher;
        ChooseItem(*window.dialog, 0, "drawer");
        QCOMPARE(watcher.messageBoxes.size(), 1);
        // After the store's comment line and the five values.
        QVERIFY2(watcher.messageBoxes.first().contains(stored + ", line 7: "),
                 qPrintable(watcher.messageBoxes.first()));
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("48"));
        QCOMPARE(CensusOf(*window.dialog->Controls().values[0]).values, 9 * 48 + 1);
    }

    void renameAndDeleteFromTheBox()
    {
        StockListWindow window;
        Import(window, 0, window.WriteFile("drawer.csv", kDrawerFile));
        Import(window, 0, window.WriteFile("shelf.txt", "100\n220\n"));
        const MainDialogUi& ui = window.dialog->Controls();
        QCOMPARE(ui.series[0]->currentText(), QStringLiteral("shelf"));

        // The list the box shows is offered first.
        QString offered;
        WhenShown<QInputDialog>([&offered](QInputDialog& picker) {
            offered = picker.textValue();
            WhenShown<QInputDialog>([](QInputDialog& ask) {
                ask.setTextValue("top shelf");
                ask.accept();
            });
            picker.accept();
        });
        ChooseItem(*window.dialog, 0, "Rename stock list...");
        QCOMPARE(offered, QStringLiteral("shelf"));
        QCOMPARE(StockListStore(window.ListFolder()).Names(), (QStringList{"drawer", "top shelf"}));
        QCOMPARE(ui.series[0]->currentText(), QStringLiteral("top shelf"));
        QCOMPARE(ItemsOf(*ui.series[1]).mid(6, 4), (QStringList{"", "drawer", "top shelf", ""}));
        QCOMPARE(CensusOf(*ui.values[0]).values, 2);

        WhenShown<QInputDialog>([](QInputDialog& picker) {
            picker.setTextValue("top shelf");
            picker.accept();
        });
        ChooseItem(*window.dialog, 0, "Delete stock list...");
        QCOMPARE(StockListStore(window.ListFolder()).Names(), QStringList{"drawer"});
        // The box that showed the deleted list goes back to the first series.
        QCOMPARE(ui.series[0]->currentText(), QStringLiteral("24"));
        QCOMPARE(CensusOf(*ui.values[0]).values, 217);
        QVERIFY(!ItemsOf(*ui.series[0]).contains("top shelf"));
    }
};

ZORVIK_TEST_CLASS(TestStockListImport)
#include "StockListImportTest.moc"
