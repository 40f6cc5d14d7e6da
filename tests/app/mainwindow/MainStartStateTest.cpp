// The main window as it opens: inputs, value trees, results list, system menu and layout.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/mainwindow/ResultList.h"
#include "controls/CColorListCtrl.h"
#include "platform/SystemMenu.h"
#include "tests/app/MainDialogSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

// Checks the main window as it is before anyone has touched it. Nearly every test opens a fresh
// window through ShowMainDialog() and reads its controls, so the tests share no state and can run
// in any order. The value trees are checked twice, once for their headers and counts and once for
// the order in which the ticked values come out. The column test does without the window and sets
// up a list of its own, and the last two tests walk through the controls by focus and by geometry.
class MainStartStateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CZorvikApp::SetUpWindowServices(); }

    void inputsStartEmptyWithRTwoAndRThreeFollowingROne()
    {
        const auto dialog = ShowMainDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Zorvik"));
        QVERIFY(!dialog->windowIcon().isNull());
        QCOMPARE(dialog->Controls().requiredValue->text(), QString());
        QCOMPARE(dialog->focusWidget(), dialog->Controls().requiredValue);
        // There is neither a required value nor a ticked net type yet, and a calculation needs
        // both.
        QVERIFY(!dialog->Controls().calculate->isEnabled());
        for (const CPictureButton* button : dialog->Controls().netTypes) QVERIFY(!button->isChecked());
        for (const QComboBox* selector : dialog->Controls().series) {
            // The series, then the stock-list command; the tests' configuration holds no stock lists.
            QStringList items;
            // The order matters as well as the texts, since other tests choose a series by its
            // position in this list.
            for (int n = 0; n < selector->count(); ++n) items << selector->itemText(n);
            QCOMPARE(items,
                     (QStringList{"24", "12", "6", "48", "96", "192", "", "Import stock list...",
                                  "New list from values..."}));
            QCOMPARE(selector->currentText(), QStringLiteral("24"));
            // These entries carry their series number as data, equal to the number in their text.
            for (int n = 0; n < 3; ++n) QCOMPARE(selector->itemData(n).toInt(), selector->itemText(n).toInt());
        }
        QCOMPARE(dialog->Controls().sameAsR1ForR2->isChecked(), true);
        QCOMPARE(dialog->Controls().sameAsR1ForR3->isChecked(), true);
        QVERIFY(dialog->Controls().series[0]->isEnabled());
        QVERIFY(dialog->Controls().values[0]->isEnabled());
        // Positions 1 and 2 are R2 and R3, locked because their "= R1" boxes start ticked.
        for (size_t position : {1, 2}) {
            QVERIFY2(!dialog->Controls().series[position]->isEnabled(), qPrintable(QString::number(position)));
            QVERIFY2(!dialog->Controls().values[position]->isEnabled(), qPrintable(QString::number(position)));
        }
    }

    void everyTreeHoldsEveryValueTicked()
    {
        const auto dialog = ShowMainDialog();
        // Nine full decades and a last header for the single value 1G.
        const QStringList headers{
            "1 - 10 Ohm",    "10 - 100 Ohm", "100 - 1K Ohm",   "1K - 10K Ohm",  "10K - 100K Ohm",
            "100K - 1M Ohm", "1M - 10M Ohm", "10M - 100M Ohm", "100M - 1G Ohm", "1G Ohm",
        };
        for (const CheckTreeCombo* treeOfPosition : dialog->Controls().values) {
            const CheckTreeCombo& tree = *treeOfPosition;
            const TreeCensus census = CensusOf(tree);
            QCOMPARE(census.headerTexts, headers);
            QCOMPARE(census.values, 217);
            QCOMPARE(census.checkedValues, 217);
            // The tenth header has one child, at table index 9 * 24 = 216. Headers carry -1, so a
            // header can't be mistaken for a table entry.
            QTreeWidgetItem* gigaohm = HeaderOf(tree, "1G Ohm");
            QCOMPARE(gigaohm->childCount(), 1);
            QCOMPARE(tree.GetItemData(gigaohm), -1);
            QCOMPARE(tree.GetItemData(gigaohm->child(0)), 216);
            QCOMPARE(tree.GetCheck(gigaohm), Qt::Checked);
            QCOMPARE(tree.DisplayText(), QStringLiteral("All 217"));
        }
    }

    void treeValuesAscendWithTheirTableIndices()
    {
        // Calculation reads the ticked values in tree order; they must come out ascending, and
        // every decade k must start at table entry 24k.
        const auto dialog = ShowMainDialog();
        const CheckTreeCombo& tree = *dialog->Controls().values[0];
        // Counts the values alone: a header must carry -1 and is passed over. Since the expected
        // index grows by one with each value, decade 2 has to begin at 48, and the final 217 shows
        // that no value was left out.
        int expected = 0;
        for (CheckTreeCombo::Item item = tree.GetFirstCheckedItem(); item; item = tree.GetNextCheckedItem(item)) {
            // Either sign marks a header: it has children, or it stands at the top level.
            if (item->childCount() > 0 || item->parent() == nullptr) {
                QCOMPARE(tree.GetItemData(item), -1);
                continue;
            }
            QCOMPARE(tree.GetItemData(item), expected);
            ++expected;
        }
        QCOMPARE(expected, 217);
    }

    void resultsListIsEmptyAndSaysPressCalculateInGreen()
    {
        const auto dialog = ShowMainDialog();
        auto* list = dialog->Controls().results;
        QVERIFY(list);
        QCOMPARE(list->GetItemCount(), 0);
        QCOMPARE(list->GetColumnCount(), 7);
        QVERIFY(list->GetExtendedStyle().testFlag(ListExtendedStyle::kFullRowSelect));
        QVERIFY(list->GetExtendedStyle().testFlag(ListExtendedStyle::kGridLines));
        // Anti-aliased text seldom hits the exact colour; count the pixels of its hue.
        const QImage image = list->grab().toImage();
        int green = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel of red 100, green 200 and blue 100 counts. White does not, because its
                // red is too high, and neither does grey, whose green and blue are equal.
                if (pixel.green() > 150 && pixel.red() < 120 && pixel.green() - pixel.blue() > 50) ++green;
            }
        QVERIFY2(green > 20, "the empty list's message is not drawn in green");
    }

    void columnWidthsShareTheUsableWidth_data()
    {
        QTest::addColumn<int>("usableWidth");
        QTest::addColumn<QList<int>>("widths");
        // The first six columns get 4, 10, 10, 9, 9 and 9 parts of 64, truncated: 9 * 800 / 64 =
        // 112.5 gives 112. "Net" takes what is left up to two pixels below the usable width: 798 -
        // 636 = 162.
        QTest::newRow("W 800") << 800 << QList<int>{50, 125, 125, 112, 112, 112, 162};
        // 4 * 513 / 64 = 32.06 and 10 * 513 / 64 = 80.16: truncated, the rest goes to "Net".
        QTest::newRow("W 513") << 513 << QList<int>{32, 80, 80, 72, 72, 72, 103};
    }

    void columnWidthsShareTheUsableWidth()
    {
        QFETCH(int, usableWidth);
        QFETCH(QList<int>, widths);
        CColorListCtrl list;
        // The width of a scroll bar depends on the style, so it is asked for and added. With a bar
        // of 16 pixels, a usable width of 800 makes a list 818 wide.
        const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
        list.resize(usableWidth + 2 + scrollBar, 200);
        // Called after the resize, because the columns are shared out from the width the list has.
        SetUpResultColumns(list);
        QList<int> actual;
        for (int column = 0; column < list.GetColumnCount(); ++column) actual << list.columnWidth(column);
        QCOMPARE(actual, widths);
        const QStringList titles{"#", "Value", "Delta", "R1", "R2", "R3", "Net"};
        for (int column = 0; column < 7; ++column)
            QCOMPARE(list.model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
    }

    void systemMenuEndsWithTheAboutEntry()
    {
        const auto dialog = ShowMainDialog();
        const QList<QAction*> actions = dialog->WindowMenu()->Menu()->actions();
        // Keeps the index of the last entry but one from falling below zero.
        QVERIFY(actions.size() >= 2);
        QVERIFY(actions[actions.size() - 2]->isSeparator());
        QCOMPARE(actions.last()->text(), QStringLiteral("&About Zorvik..."));
        QCOMPARE(actions.last()->data().toUInt(), 16u);
    }

    void tabVisitsTheEnabledControlsInTemplateOrder()
    {
        const auto dialog = ShowMainDialog();
        dialog->activateWindow();
        // An inactive window has no focus widget in the application, and the key clicks below
        // would have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // Ids in the order Tab reaches them, which is not their numeric order. Controls that start
        // disabled are left out, such as Calculate with the id 1019.
        const QList<int> expected{1039, 1026, 1028, 1029, 1027, 1030, 1031, 1009, 1001,
                                  1036, 1037, 1017, 1042, 1041, 1040, 1016, 2,    1000};
        QWidget* start = dialog->Controls().requiredValue;
        start->setFocus();
        for (int id : expected) {
            // Tab goes to the widget that has the focus now. A control may pass its focus to a
            // widget inside it, so a descendant of the expected control is accepted too.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == ControlOf(*dialog, id)
                         || ControlOf(*dialog, id)->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QStringLiteral("expected the focus on %1").arg(id)));
        }
    }

    void noTwoControlsOverlap()
    {
        // Labels have no size in the design; theirs must not reach into their neighbours.
        const auto dialog = ShowMainDialog();
        QList<QWidget*> controls;
        for (QObject* child : dialog->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // Group boxes are left out since they are drawn around other controls; hidden children
            // and separate windows take no room in the layout.
            if (widget && widget->isVisible() && !widget->isWindow() && !qobject_cast<QGroupBox*>(widget))
                controls << widget;
        }
        // Makes sure that the filter has left enough controls for the comparison to mean
        // something.
        QVERIFY(controls.size() > 40);
        // Starting b after a compares each pair once and no control with itself.
        for (int a = 0; a < controls.size(); ++a)
            for (int b = a + 1; b < controls.size(); ++b)
                QVERIFY2(!controls[a]->geometry().intersects(controls[b]->geometry()),
                         qPrintable(QStringLiteral("%1 \"%2\" overlaps %3 \"%4\"")
                                        .arg(controls[a]->metaObject()->className(),
                                             controls[a]->property("text").toString(),
                                             controls[b]->metaObject()->className(),
                                             controls[b]->property("text").toString())));
    }
};

ZORVIK_TEST_CLASS(MainStartStateTest)
#include "MainStartStateTest.moc"
