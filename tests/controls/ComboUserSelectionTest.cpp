#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "controls/ComboUserSelection.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

class ComboUserSelectionTest : public QObject {
    Q_OBJECT
private slots:
    void notifiesOnlyTheUsersSelection();
};

void ComboUserSelectionTest::notifiesOnlyTheUsersSelection()
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    QStringList log;
    ConnectUserSelection(combo, &window, [&log] { log << QStringLiteral("selection"); });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int series : {24, 12, 6}) combo->addItem(QString::number(series), series);
    combo->setCurrentIndex(-1);
    QVERIFY(!combo->currentData().isValid());
    combo->setCurrentIndex(0);
    QCOMPARE(combo->currentData().toInt(), 24);
    QCoreApplication::processEvents();
    QVERIFY(log.isEmpty());

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentData().toInt(), 12);
    QCOMPARE(log, QStringList({"selection"}));

    // A choice from the drop-down list with the mouse.
    log.clear();
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The list ignores a release that comes within a double-click time of its opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint lastItem = list->visualRect(combo->model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, lastItem);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentData().toInt(), 6);
    QCOMPARE(log, QStringList({"selection"}));

    // The program's selection is silent, and the user then picking that same item changes nothing.
    log.clear();
    combo->setCurrentIndex(1);
    QCoreApplication::processEvents();
    emit combo->activated(1);
    QTest::keyClick(combo, Qt::Key_Up);  // 12 -> 24
    QCOMPARE(log, QStringList({"selection"}));
}

ZORVIK_TEST_CLASS(ComboUserSelectionTest)
#include "ComboUserSelectionTest.moc"
