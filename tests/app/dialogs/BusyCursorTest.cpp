/*
 * Checks that the wait cursor stays up for as long as at least one busy cursor object lives. The
 * tests create and destroy such objects in chosen orders and compare BusyCursor::IsActive with
 * Qt's override cursor. That override belongs to the whole application, so a test has to end with
 * none set or the next one starts from a wrong state. The confinement test moves the wait cursor
 * from the application to one window and back.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include "app/dialogs/BusyCursor.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {
// overrideCursor returns null when no override is set, so the pointer is tested before the shape
// is read.
bool BusyCursorShown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
}  // namespace

class BusyCursorTest : public QObject {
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
        // Both branches convert to a pointer to BusyCursor, the type outer has as well. That lets
        // the two resets below pick either object with one expression.
        std::unique_ptr<BusyCursor> inner
            = innerIsPlainBusyCursor ? std::make_unique<BusyCursor>() : std::make_unique<CPersistentWaitCursor>();
        QVERIFY(BusyCursor::IsActive());

        (outerEndsFirst ? outer : inner).reset();
        // One object is left at this point, the inner one if outerEndsFirst is true. It alone has
        // to keep the cursor up, whichever kind it is.
        QVERIFY(BusyCursor::IsActive());
        QVERIFY(BusyCursorShown());

        (outerEndsFirst ? inner : outer).reset();
        QVERIFY(!BusyCursor::IsActive());
        // Stricter than BusyCursorShown, which would also be false for a leftover override of
        // another shape.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void busyCursorsNest()
    {
        QVERIFY(!BusyCursor::IsActive());
        QVERIFY(!QGuiApplication::overrideCursor());
        auto outer = std::make_unique<BusyCursor>();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor inner;
            QVERIFY(BusyCursor::IsActive());
        }
        QVERIFY(BusyCursor::IsActive());
        // QVERIFY leaves the test on failure, which keeps the next line from reading a shape
        // through a null pointer.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        outer.reset();
        QVERIFY(!BusyCursor::IsActive());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void reapplyRestoresTheBusyCursorOnlyWhileOneLives()
    {
        {
            BusyCursor busy;
            // changeOverrideCursor replaces the current override without adding one, so busy still
            // has exactly one override to end.
            QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
            BusyCursor::Reapply();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // With no busy cursor alive, Reapply must not set an override, because no object would be
        // left to remove it.
        BusyCursor::Reapply();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void confinedBusyCursorShowsOverItsWindowOnly_data()
    {
        QTest::addColumn<int>("busyCursors");
        QTest::addColumn<bool>("windowHasACursor");
        QTest::newRow("one busy cursor") << 1 << false;
        QTest::newRow("two nested busy cursors") << 2 << false;
        QTest::newRow("window with a cursor of its own") << 1 << true;
        QTest::newRow("nothing busy") << 0 << false;
    }

    void confinedBusyCursorShowsOverItsWindowOnly()
    {
        QFETCH(int, busyCursors);
        QFETCH(bool, windowHasACursor);
        QWidget window;
        if (windowHasACursor) window.setCursor(Qt::CrossCursor);
        // Read before confinement, as the value to expect again once it ends: a cross in the row
        // with a cursor of its own, otherwise the default.
        const Qt::CursorShape windowShape = window.cursor().shape();
        QWidget otherWindow;
        std::vector<std::unique_ptr<BusyCursor>> busy;
        for (int n = 0; n < busyCursors; ++n) busy.push_back(std::make_unique<BusyCursor>());
        {
            const BusyCursorConfinedTo confined(&window);
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            // With nothing busy, confinement must leave the window's cursor as it was instead of
            // showing a wait cursor.
            QCOMPARE(window.cursor().shape(), busyCursors > 0 ? Qt::WaitCursor : windowShape);
            QCOMPARE(otherWindow.cursor().shape(), Qt::ArrowCursor);
        }
        QCOMPARE(window.cursor().shape(), windowShape);
        // Each busy cursor is back, and ends as before.
        for (int n = busyCursors; n > 0; --n) {
            // With two busy cursors this runs twice, with two and then one still alive. Both
            // passes must find the wait cursor; only the last pop_back may clear it.
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            busy.pop_back();
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

ZORVIK_TEST_CLASS(BusyCursorTest)
#include "BusyCursorTest.moc"
