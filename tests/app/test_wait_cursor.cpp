/*
 * Checks that a wait counts as active while at least one of two nested CPersistentWaitCursor
 * objects lives, whichever ends first, and that a plain BusyCursor does not count. The override
 * cursor belongs to the whole application, so a cursor left behind by one row would fail the
 * opening checks of the next.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

#include "PersistentWaitCursor.h"

namespace {
bool BusyCursorShown()
{
    // Qt returns null when no override cursor is set, so the pointer is tested before its shape.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
}  // namespace

class WaitCursorTest : public QObject {
    Q_OBJECT
private slots:
    void nestedCursorsLastUntilBothEnd_data()
    {
        QTest::addColumn<bool>("outerEndsFirst");
        QTest::newRow("inner ends first") << false;
        QTest::newRow("outer ends first") << true;
    }
    void nestedCursorsLastUntilBothEnd()
    {
        QFETCH(bool, outerEndsFirst);
        QVERIFY(!WaitCursorActive());
        QVERIFY(!BusyCursorShown());

        // Held by pointer because locals would always end in reverse order, inner first.
        auto outer = std::make_unique<CPersistentWaitCursor>();
        QVERIFY(WaitCursorActive());
        QVERIFY(BusyCursorShown());
        auto inner = std::make_unique<CPersistentWaitCursor>();
        QVERIFY(WaitCursorActive());

        (outerEndsFirst ? outer : inner).reset();
        QVERIFY(WaitCursorActive());
        QVERIFY(BusyCursorShown());

        (outerEndsFirst ? inner : outer).reset();
        QVERIFY(!WaitCursorActive());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Another busy cursor shows the same cursor but is not a calculation's.
    void onlyPersistentCursorsCount()
    {
        BusyCursor busy;
        QVERIFY(BusyCursorShown());
        QVERIFY(!WaitCursorActive());
    }
};

QTEST_MAIN(WaitCursorTest)
#include "test_wait_cursor.moc"
