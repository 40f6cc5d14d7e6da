#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

#include "controls/CColorListCtrl.h"
#include "controls/CheckTreeCombo.h"
#include "tests/controls/SampleFills.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

// How long the main window's two big fills take: a value tree of 217 values under 10 headers
// and a results list of 1000 rows of 7 columns, each driven the way the window drives it.
// The figures are printed, not asserted; each benchmark then checks what the fill produced.

class ControlFillBenchmarkTest : public QObject {
    Q_OBJECT
private slots:
    void valueTree();
    void resultList();
};

void ControlFillBenchmarkTest::valueTree()
{
    CheckTreeCombo tree;
    tree.EnableCheckBoxes();
    int checkChanges = 0;
    QObject::connect(&tree, &CheckTreeCombo::checkChanged, &tree, [&] { ++checkChanges; });
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    QBENCHMARK
    {
        checkChanges = 0;
        FillSampleValueTree(tree);
        QCoreApplication::processEvents();
    }

    QCOMPARE(tree.DropDownTree()->topLevelItemCount(), 10);
    QCOMPARE(checkChanges, 217);
    int walked = 0;
    int values = 0;
    for (auto item = tree.GetFirstCheckedItem(); item; item = tree.GetNextCheckedItem(item)) {
        ++walked;
        if (tree.GetItemData(item) >= 0) QCOMPARE(tree.GetItemData(item), values++);
    }
    QCOMPARE(walked, 227);
    QCOMPARE(values, 217);
    QCOMPARE(tree.DisplayText(), QString("All 217"));
    QCOMPARE(tree.GetItemPath(tree.DropDownTree()->topLevelItem(1)->child(0)), QString("10 - 100 Ohm/10R"));
}

void ControlFillBenchmarkTest::resultList()
{
    CColorListCtrl list;
    list.resize(800, 300);
    list.SetExtendedStyle(ListExtendedStyle::kFullRowSelect | ListExtendedStyle::kGridLines);
    for (int column = 0; column < 7; ++column)
        list.InsertColumn(column, QString::number(column), 100, Qt::AlignHCenter);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    QBENCHMARK
    {
        FillSampleResultList(list);
        QCoreApplication::processEvents();
    }

    QCOMPARE(list.GetItemCount(), 1000);
    QCOMPARE(list.GetItemText(999, 0), QString("1000"));
    QCOMPARE(list.GetItemText(0, 2), QString("-120.000000000"));
    QCOMPARE(list.GetItemText(999, 6), QString("(R1 || R2) + R3"));
}

ZORVIK_TEST_CLASS(ControlFillBenchmarkTest)
#include "ControlFillBenchmarkTest.moc"
