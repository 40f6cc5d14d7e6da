// Taking results out of the window: Ctrl+C, the list's context menu and the csv file, which
// must read as zorvik-calc writes the same request.
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "controls/CColorListCtrl.h"
#include "tests/app/CalculationSupport.h"
#include "tests/app/ExportSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// Builds the text a copied row must have: seven cells with tabs between them and one line break at
// the end.
QString RowText(const CColorListCtrl& list, int row)
{
    QStringList cells;
    for (int column = 0; column < 7; ++column) cells << list.GetItemText(row, column);
    return cells.join('\t') + '\n';
}
}  // namespace

class MainExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        // Copied cells and the csv file contain decimals, so the separator is fixed rather than
        // taken from the machine.
        OverrideSystemDecimalSeparator('.');
    }

    void ctrlCCopiesTheSelectedRow()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026, 1029});
        CColorListCtrl& list = ResultsOf(*dialog);
        // A marker: Ctrl+C with no row selected must leave the clipboard as it was.
        QGuiApplication::clipboard()->setText("untouched");
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
        // Clicks a cell in the middle of row 2, yet the whole row is copied, so the selection goes
        // by rows and not by cells.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 3)).center());
        QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), RowText(list, 2));
    }

    void contextMenuCopiesOneRowOrAll()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1027});
        CColorListCtrl& list = ResultsOf(*dialog);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(4, 1)).center());
        QKeySequence shown;
        ChooseFromContextMenu(list, 4, "Copy row", {}, &shown);
        QCOMPARE(QGuiApplication::clipboard()->text(), RowText(list, 4));
        QCOMPARE(shown, QKeySequence(QKeySequence::Copy));  // Ctrl+C stands beside the entry

        ChooseFromContextMenu(list, 4, "Copy all rows");
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), list.GetItemCount() + 2);  // titles, rows, and the empty rest after the last break
        QCOMPARE(lines.first(), QStringLiteral("#\tValue\tDelta\tR1\tR2\tR3\tNet"));
        QCOMPARE(lines[1] + '\n', RowText(list, 0));
        QCOMPARE(lines[list.GetItemCount()] + '\n', RowText(list, list.GetItemCount() - 1));
    }

    void csvFileMatchesTheCalculator_data()
    {
        // `nets` must name the same shapes for the command-line calculator as `buttons` does for
        // the window.
        QTest::addColumn<QString>("required");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("nets");
        QTest::newRow("4k7, R1 + R2") << "4k7" << QList<int>{1026} << "series";
        QTest::newRow("every shape, first 1000") << "2.2M" << QList<int>{1026, 1028, 1029, 1027, 1030, 1031} << "all";
    }

    void csvFileMatchesTheCalculator()
    {
        QFETCH(QString, required);
        QFETCH(QList<int>, buttons);
        QFETCH(QString, nets);
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, required, buttons);
        QTemporaryDir folder;
        const QString path = folder.filePath("results.csv");
        ChooseFromContextMenu(ResultsOf(*dialog), 0, "Save as CSV...", path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The limit of 1000 equals the length at which the window's list stops; without it the
        // second row's files would differ in length.
        const QByteArray expected = CalculatorCsv({required, "--nets", nets, "--format", "csv", "--limit", "1000"});
        // Catches a calculator run that yielded nothing, which would otherwise match an empty
        // file.
        QVERIFY(!expected.isEmpty());
        // The file was opened without text translation, so the match is byte for byte, line ends
        // included.
        QCOMPARE(saved.readAll(), expected);
    }

    void unwritableFileIsNamedWithTheReason()
    {
        const auto dialog = ShowMainDialog();
        WindowWatcher watcher;
        Calculate(*dialog, "4k7", {1026});
        CColorListCtrl& list = ResultsOf(*dialog);
        const int rows = list.GetItemCount();
        // The folder does not exist, so opening the file fails whatever rights the user has.
        const QString path = QStringLiteral("/nonexistent-folder-of-zorvik/results.csv");
        ChooseFromContextMenu(list, 0, "Save as CSV...", path);
        // Keeps processing events until the second box arrives, as it may open after the menu call
        // has returned. The first box was the calculation's notice.
        QTRY_COMPARE(watcher.messageBoxes.size(), 2);
        const QString box = watcher.messageBoxes.last();
        QVERIFY2(box.startsWith("Save as CSV|") && box.contains(path) && box.contains("No such file or directory"),
                 qPrintable(box));
        QCOMPARE(list.GetItemCount(), rows);
        QVERIFY(!QFile::exists(path));
    }

    void emptyListOffersNothingToCopy()
    {
        const auto dialog = ShowMainDialog();
        CColorListCtrl& list = ResultsOf(*dialog);
        QStringList enabled;
        // An open menu can keep the click below from returning, so a timer looks at it from inside
        // the event loop. It fires every 5 ms until a menu is found, notes the enabled entries,
        // closes the menu and stops itself.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : popup->actions())
                    if (action->isEnabled()) enabled << action->text();
                popup->close();
                look.stop();
            }
        });
        look.start(5);
        // Sent to the window handle and not to the widget, because Qt creates the context menu
        // event while it handles a window's mouse input. The point is therefore converted to
        // window coordinates.
        QTest::mouseClick(list.window()->windowHandle(), Qt::RightButton, {},
                          list.viewport()->mapTo(list.window(), QPoint(30, 30)));
        // The timer stops only after it has seen a menu. Without this check an absent menu would
        // pass as one with no enabled entries.
        QTRY_VERIFY(!look.isActive());
        QCOMPARE(enabled, QStringList());
    }
};

ZORVIK_TEST_CLASS(MainExportTest)
#include "MainExportTest.moc"
