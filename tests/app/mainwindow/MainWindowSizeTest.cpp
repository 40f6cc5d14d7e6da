// A larger main window: the results list takes the extra room and shows more rows, its columns
// share the extra width, the inputs stay at the top left, the details and the buttons beside
// them follow the bottom edge; the window never gets smaller than its design.
#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include "app/dialogs/SystemDecimalSeparator.h"
#include "tests/app/CalculationSupport.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// The list's rows that can be seen whole or in part.
int VisibleRows(const CColorListCtrl& list)
{
    const int last = list.rowAt(list.viewport()->height() - 1);
    return (last < 0 ? list.GetItemCount() - 1 : last) - list.rowAt(0) + 1;
}

int ColumnsWidth(const CColorListCtrl& list)
{
    return list.horizontalHeader()->length();
}
}  // namespace

class MainWindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CZorvikApp::SetUpWindowServices();
        OverrideSystemDecimalSeparator('.');
    }

    void extraRoomGoesToTheResults_data()
    {
        QTest::addColumn<int>("extraWidth");
        QTest::addColumn<int>("extraHeight");
        QTest::newRow("wider") << 400 << 0;
        QTest::newRow("taller") << 0 << 300;
        QTest::newRow("wider and taller, as maximized on a large screen") << 900 << 500;
        QTest::newRow("asked to be smaller stays as designed") << -200 << -100;
    }

    void extraRoomGoesToTheResults()
    {
        QFETCH(int, extraWidth);
        QFETCH(int, extraHeight);
        const auto dialog = ShowMainDialog();
        WindowWatcher noticesClosed;
        Calculate(*dialog, QStringLiteral("4k7"), {1026});
        const MainDialogUi& ui = dialog->Controls();
        const CColorListCtrl& list = *ui.results;
        QVERIFY(list.GetItemCount() > 100);

        const QSize designed = dialog->size();
        const QRect listBefore = list.geometry();
        const QRect pictureBefore = ui.netTypes[0]->geometry();
        const QRect fieldBefore = ui.requiredValue->geometry();
        const QRect detailBefore = ui.resistors[0]->geometry();
        const QRect quitBefore = ui.quit->geometry();
        const int rowsBefore = VisibleRows(list);
        const int columnsBefore = ColumnsWidth(list);

        dialog->resize(designed + QSize(extraWidth, extraHeight));
        const QSize grown(std::max(0, extraWidth), std::max(0, extraHeight));
        QCOMPARE(dialog->size(), designed + grown);
        QCOMPARE(list.geometry(), listBefore.adjusted(0, 0, grown.width(), grown.height()));
        QCOMPARE(ui.netTypes[0]->geometry(), pictureBefore);
        QCOMPARE(ui.requiredValue->geometry(), fieldBefore);
        QCOMPARE(ui.resistors[0]->geometry(), detailBefore.translated(0, grown.height()));
        QCOMPARE(ui.quit->geometry(), quitBefore.translated(grown.width(), grown.height()));
        QCOMPARE(ColumnsWidth(list), columnsBefore + grown.width());
        if (grown.height() > 0)
            QVERIFY2(VisibleRows(list) > rowsBefore, qPrintable(QString::number(VisibleRows(list))));
        else
            QCOMPARE(VisibleRows(list), rowsBefore);
    }
};

ZORVIK_TEST_CLASS(MainWindowSizeTest)
#include "MainWindowSizeTest.moc"
