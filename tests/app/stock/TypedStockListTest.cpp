// A stock list typed in place through "New list from values..." in a Series box: saved and
// chosen as an imported one is, and refused with everything typed kept.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/stock/StockListStore.h"
#include "app/stock/TypedStockListDialog.h"
#include "tests/app/CalculationSupport.h"
#include "tests/app/StockListSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// Drives the dialog for typing a stock list through a real window and checks the store, the
// message boxes and the Series boxes afterwards. Each test arms a WhenShown handler first and only
// then chooses the command, because the handler is what fills in and closes the dialog that the
// choice opens. A refused Save is recorded while the dialog is still open, then compared after
// ChooseItem has returned. No state passes between tests: each one makes its own StockListWindow
// and reads its folder.
const QString kCommand = QStringLiteral("New list from values...");

// The dialog's fields, as a person sees them.
struct TypedListFields {
    // These pointers belong to the dialog, so a TypedListFields must not outlive it.
    QLineEdit* name;
    QPlainTextEdit* values;
    QPushButton* save;

    // Finds the fields by type alone, so a second line edit or text edit in the dialog could make
    // these tests type into the wrong one. The dialog must have a button box, as it is used at
    // once to fetch Save.
    explicit TypedListFields(TypedStockListDialog& dialog)
        : name(dialog.findChild<QLineEdit*>())
        , values(dialog.findChild<QPlainTextEdit*>())
        , save(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save))
    {
    }
    // Setting the text drops any earlier selection in both fields, so a selection seen after Save
    // was made by the dialog in answer to it.
    void Type(const QString& nameText, const QString& valuesText) const
    {
        name->setText(nameText);
        values->setPlainText(valuesText);
    }
    void Save() const { QTest::mouseClick(save, Qt::LeftButton); }
};

// What the dialog showed after a refused Save.
struct AfterRefusal {
    // Stays false when Save closes the dialog or when no dialog appears, so checking it first
    // tells a refusal from both.
    bool open = false;
    QString name;
    QString values;
    QString selected;  // in the values
    bool nameHasFocus = false;
};

// Types `name` and `values` in the next "New list" dialog and presses Save; when the dialog is
// still open after that, notes what it shows in `after` and cancels it.
void TypeAndSave(const QString& name, const QString& values, AfterRefusal* after = nullptr, QString* proposed = nullptr)
{
    // Runs after TypeAndSave has returned. The strings are therefore captured as copies, while
    // `after` and `proposed` are copied as pointers and must point to variables that live until
    // the dialog has closed.
    WhenShown<TypedStockListDialog>([=](TypedStockListDialog& dialog) {
        const TypedListFields fields(dialog);
        if (proposed) *proposed = fields.name->text();
        fields.Type(name, values);
        fields.Save();
        // A Save that was accepted has closed the dialog, which leaves nothing to note or cancel.
        if (!dialog.isVisible()) return;
        if (after) {
            *after = {true, fields.name->text(), fields.values->toPlainText(),
                      fields.values->textCursor().selectedText(), dialog.focusWidget() == fields.name};
        }
        dialog.reject();
    });
}

// Asks a new store on the window's folder, so the answer shows what was stored there and not what
// the window displays.
QStringList StoredNames(const StockListWindow& window)
{
    return StockListStore(window.ListFolder()).Names();
}
}  // namespace

// Qt Test runs a test once for each row of the function with the same name plus `_data`, and
// QFETCH takes that row's columns by name.
class TestTypedStockList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CZorvikApp::SetUpWindowServices(); }

    // Made from R3's box, the list is chosen there; the other boxes offer it and keep their own.
    void typedListIsSavedAndChosenInItsBox()
    {
        StockListWindow window;
        const MainDialogUi& ui = window.dialog->Controls();
        // Frees R3 to differ from R1: the checks below find 5 values in R3's tree and still 217 in
        // R1's.
        QTest::mouseClick(ui.sameAsR1ForR3, Qt::LeftButton);
        QString proposed;
        TypeAndSave(" drawer 3 ", "4k7, 10k, 22k 0.5%\n# the bag\n100 5%\n\n1M5", nullptr, &proposed);
        WindowWatcher watcher;
        ChooseItem(*window.dialog, 2, kCommand);

        QCOMPARE(watcher.messageBoxes, QStringList());
        QCOMPARE(proposed, QStringLiteral("New list"));
        QCOMPARE(StoredNames(window), QStringList{"drawer 3"});
        const std::vector<TableValue> stored = StockListStore(window.ListFolder()).Values("drawer 3");
        const std::vector<std::pair<double, double>> expected{
            {4700, 1}, {10000, 1}, {22000, 0.5}, {100, 5}, {1.5e6, 1}};
        // A failed QCOMPARE leaves the test, so the loop never indexes past a shorter list. The
        // loop also pins the order as typed.
        QCOMPARE(stored.size(), expected.size());
        for (size_t n = 0; n < expected.size(); ++n) {
            QCOMPARE(stored[n].ohms, expected[n].first);
            QCOMPARE(stored[n].tolerance, expected[n].second);
        }
        QCOMPARE(ui.series[2]->currentText(), QStringLiteral("drawer 3"));
        QCOMPARE(CensusOf(*ui.values[2]).values, 5);
        QCOMPARE(ui.series[0]->currentText(), QStringLiteral("24"));
        // 217 is 9 * 24 + 1, the full tree of series 24.
        QCOMPARE(CensusOf(*ui.values[0]).values, 217);
        for (size_t position : kResistorPositions) QVERIFY(ItemsOf(*ui.series[position]).contains("drawer 3"));
    }

    // A value that does not read is named with how to write it; the dialog stays open with the
    // name and the values as typed, the line at fault selected.
    void badValuesAreRefusedWithTheTextKept_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("selected");
        QTest::newRow("an unreadable value in a line of values")
            << "4k7, 10k\n1k, 4q7, 22k"
            << "Values, line 2: cannot read the value '4q7'; write a resistance such as 4k7"
            << "1k, 4q7, 22k";
        // A comma followed by a space separates values, as in the row above; in 4,7 it is taken
        // for a decimal comma and refused.
        QTest::newRow("a comma decimal") << "4,7\n10k"
                                         << "Values, line 1: '4,7': write 4.7 for a decimal value"
                                         << "4,7";
        QTest::newRow("a tolerance without its % sign")
            << "100\n4k7 0.5"
            << "Values, line 2: '4k7 0.5': write 4.7 for a decimal value, or 4k7; a tolerance needs %"
            << "4k7 0.5";
        QTest::newRow("a lowercase m") << "2m2"
                                       << "Values, line 1: the value '2m2' holds a lowercase m: write M"
                                       << "2m2";
        QTest::newRow("a value out of range") << "1k\n\n2G 1%"
                                              << "Values, line 3: the value '2G' lies outside"
                                              << "2G 1%";
        // No single line is at fault, so the message has no line number and nothing is selected.
        QTest::newRow("nothing typed") << "# later\n"
                                       << "Values: holds no value"
                                       << "";
    }

    void badValuesAreRefusedWithTheTextKept()
    {
        QFETCH(QString, values);
        QFETCH(QString, message);
        QFETCH(QString, selected);
        StockListWindow window;
        AfterRefusal after;
        TypeAndSave("bench", values, &after);
        WindowWatcher watcher;
        ChooseItem(*window.dialog, 0, kCommand);

        QCOMPARE(watcher.messageBoxes.size(), 1);
        const QString shown = watcher.messageBoxes.first();
        // The watcher records title and text joined by a bar. Only the start is compared, so a row
        // may give just the beginning of its message.
        QVERIFY2(shown.startsWith("New list from values|Nothing was saved.\n\n" + message), qPrintable(shown));
        QVERIFY(after.open);
        QCOMPARE(after.name, QStringLiteral("bench"));
        QCOMPARE(after.values, values);
        QCOMPARE(after.selected, selected);
        QCOMPARE(StoredNames(window), QStringList());
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("24"));
    }

    // As on import, a name the store refuses is told and asked again: the dialog stays open
    // with the name selected and the values kept, and a name that fits then saves them.
    void refusedNameIsAskedAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "  "
                               << "The name is empty.";
        // The message quotes the stored spelling, not the typed one.
        QTest::newRow("taken, letter case aside") << "new LIST"
                                                  << "There is a stock list named \u201cNew list\u201d already.";
        QTest::newRow("a series' name") << "E96"
                                        << "E96 is the name of a series.";
        QTest::newRow("with a slash") << "drawer 3/4"
                                      << "The name holds a slash";
    }

    void refusedNameIsAskedAgain()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        StockListWindow window;
        QString reason;
        // Saved before the window is reopened, so that the list is there from its start and the
        // name New list is taken.
        QVERIFY(StockListStore(window.ListFolder()).Save("New list", {{100, 1}}, reason));
        window.Reopen();

        const QString values = QStringLiteral("4k7, 10k");
        QString proposed;
        AfterRefusal after;
        // TypeAndSave would cancel after the first refusal, so this handler saves twice in the
        // same dialog. Capturing by reference works because the dialog closes before ChooseItem
        // returns.
        WhenShown<TypedStockListDialog>([&](TypedStockListDialog& dialog) {
            const TypedListFields fields(dialog);
            proposed = fields.name->text();
            fields.Type(name, values);
            fields.Save();
            // Here `selected` holds the selection in the name field, not in the values.
            after = {dialog.isVisible(), fields.name->text(), fields.values->toPlainText(), fields.name->selectedText(),
                     dialog.focusWidget() == fields.name};
            // Only the name is replaced, so the second Save has to use the values kept from the
            // first.
            fields.name->setText("bench");
            fields.Save();
            // Closes a dialog that refused the second name too, so the checks below fail instead
            // of the test waiting.
            if (dialog.isVisible()) dialog.reject();
        });
        WindowWatcher watcher;
        ChooseItem(*window.dialog, 0, kCommand);

        QCOMPARE(proposed, QStringLiteral("New list 2"));
        // One box for two Saves: the second was accepted without a message.
        QCOMPARE(watcher.messageBoxes.size(), 1);
        QVERIFY2(watcher.messageBoxes.first().startsWith("New list from values|" + message),
                 qPrintable(watcher.messageBoxes.first()));
        QVERIFY(after.open);
        QCOMPARE(after.values, values);
        QCOMPARE(after.name, name);
        QCOMPARE(after.selected, name);
        QVERIFY(after.nameHasFocus);
        // The store sorts without regard to letter case, which puts bench before New list.
        QCOMPARE(StoredNames(window), (QStringList{"bench", "New list"}));
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("bench"));
    }

    void cancelledDialogSavesNothing()
    {
        StockListWindow window;
        ChooseItem(*window.dialog, 0, "96");
        WhenShown<TypedStockListDialog>([](TypedStockListDialog& dialog) {
            // Both fields would pass a Save, so only the cancelling keeps the list out of the
            // store.
            TypedListFields(dialog).Type("bench", "4k7");
            dialog.reject();
        });
        ChooseItem(*window.dialog, 0, kCommand);
        QCOMPARE(StoredNames(window), QStringList());
        QCOMPARE(window.dialog->Controls().series[0]->currentText(), QStringLiteral("96"));
        QCOMPARE(CensusOf(*window.dialog->Controls().values[0]).values, 9 * 96 + 1);
    }
};

ZORVIK_TEST_CLASS(TestTypedStockList)
#include "TypedStockListTest.moc"
