/*
 * Checks that two overlapping busy cursors act as one: the wait cursor must stay until both
 * objects are gone, whichever goes first. Four data rows pair each end order with each inner type,
 * and the test body runs once per row. It reads both IsActive and the application's override
 * cursor, which must be clear before and after.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

#include "platform/BusyCursor.h"

using namespace zorvik;

namespace {
bool BusyCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
}  // namespace

class WaitCursorTest : public QObject {
    Q_OBJECT
private slots:
    // A calculation's busy cursor and any other busy cursor share one count.
    void nestedCursorsLastUntilBothEnd_data()
    {
        QTest::addColumn<bool>("outerEndsFirst");
        QTest::addColumn<bool>("innerIsPlainBusyCursor");
        QTest::newRow("inner ends first") << false << false;
        QTest::newRow("outer ends first") << true << false;
        QTest::newRow("plain inner ends first") << false << true;
        QTest::newRow("outer ends before a plain inner") << true << true;
    }
    void nestedCursorsLastUntilBothEnd()
    {
        QFETCH(bool, outerEndsFirst);
        QFETCH(bool, innerIsPlainBusyCursor);
        QVERIFY(!BusyCursor::IsActive());
        QVERIFY(!BusyCursorShown());

        std::unique_ptr<BusyCursor> outer = std::make_unique<CPersistentWaitCursor>();
        QVERIFY(BusyCursor::IsActive());
        QVERIFY(BusyCursorShown());
        // The branches differ in type; the derived pointer converts to the base one, which becomes
        // the type of the whole expression.
        std::unique_ptr<BusyCursor> inner
            = innerIsPlainBusyCursor ? std::make_unique<BusyCursor>() : std::make_unique<CPersistentWaitCursor>();
        QVERIFY(BusyCursor::IsActive());

        (outerEndsFirst ? outer : inner).reset();
        QVERIFY(BusyCursor::IsActive());
        QVERIFY(BusyCursorShown());

        (outerEndsFirst ? inner : outer).reset();
        QVERIFY(!BusyCursor::IsActive());
        // Null means no override is left at all, which is stricter than the shape no longer being
        // the wait cursor.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(WaitCursorTest)
#include "WaitCursorTest.moc"
