/*
 * Checks that dialog units turn into pixels with the arithmetic the layouts count on: widths scale
 * by baseX / 4, heights by baseY / 8, and halves round away from zero. Qt Test calls a _data slot
 * first and then runs the test of the same name once per row. The early tests use fixed base units
 * and exact results; the later ones take their base units from real fonts, so they mostly check
 * relations and tolerances instead of fixed pixel counts.
 */
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include "platform/DialogUnits.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

class DialogUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void mulDivRoundsHalfAwayFromZero_data();
    void mulDivRoundsHalfAwayFromZero();
    void baseUnitsConvertExactly_data();
    void baseUnitsConvertExactly();
    void fontsAndSizes_data();
    void fontsAndSizes();
    void doublingTheFontDoublesTheLayout();
    void dialogFontScalesTheDesktopFont();
};

void DialogUnitsTest::mulDivRoundsHalfAwayFromZero_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 8 << 6 << 4 << 12;
    QTest::newRow("below half") << 9 << 13 << 8 << 15;  // 14.625
    // 5 * 3 / 2 is 7.5 and becomes 8. The next two rows reach -7.5, once through the number and
    // once through the denominator, and must give -8; adding a half and rounding down would give
    // -7.
    QTest::newRow("exactly half") << 5 << 3 << 2 << 8;  // 7.5
    QTest::newRow("negative half") << -5 << 3 << 2 << -8;
    QTest::newRow("negative denominator") << 5 << 3 << -2 << -8;
    // A zero denominator has to yield 0 instead of reaching a division.
    QTest::newRow("zero denominator") << 5 << 3 << 0 << 0;
    // The product is 6000000000, too large for a 32-bit int, although the quotient fits again.
    QTest::newRow("product beyond 32 bits") << 2000000000 << 3 << 4 << 1500000000;
}

void DialogUnitsTest::mulDivRoundsHalfAwayFromZero()
{
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, expected);
    QCOMPARE(MulDiv(number, numerator, denominator), expected);
}

void DialogUnitsTest::baseUnitsConvertExactly_data()
{
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QRect>("dialogUnits");
    QTest::addColumn<QRect>("pixels");
    // x, y, width and height round independently, each as its own length.
    QTest::newRow("required field, 6x13") << 6 << 13 << QRect(44, 9, 70, 14) << QRect(66, 15, 105, 23);
    // The width is 70 * 7 / 4 = 122.5, so 123: the half case, this time through DialogUnits.
    QTest::newRow("required field, 7x16") << 7 << 16 << QRect(44, 9, 70, 14) << QRect(77, 18, 123, 28);
    // x is 45 * 6 / 4 = 67.5, so 68, and the width is 28.5, so 29. Converting the right edge
    // instead, 64 * 6 / 4 = 96, would leave a width of only 28.
    QTest::newRow("keypad key, 6x13") << 6 << 13 << QRect(45, 62, 19, 14) << QRect(68, 101, 29, 23);
    QTest::newRow("one base unit each") << 9 << 21 << QRect(4, 8, 4, 8) << QRect(9, 21, 9, 21);
}

void DialogUnitsTest::baseUnitsConvertExactly()
{
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QRect, dialogUnits);
    QFETCH(QRect, pixels);
    const DialogUnits units(baseX, baseY);
    QCOMPARE(units.ToPixels(dialogUnits), pixels);
    // The QSize overload must round like the QRect one, or a window and a control of equal size
    // would differ.
    QCOMPARE(units.ToPixels(dialogUnits.size()), pixels.size());
}

void DialogUnitsTest::fontsAndSizes_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                                  QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans Condensed")}) {
        for (const int pointSize : {8, 10, 14, 24})
            QTest::addRow("%s %d", qPrintable(family), pointSize) << family << pointSize;
    }
}

// Whatever the font, a base unit is 4 horizontal and 8 vertical dialog units, the font's lines
// fit the 8-unit rows they were designed for, and words fit the widths they were designed for:
// the layout grows and shrinks with the font. (Captions full of digits or narrow letters can
// still outgrow a tight design with a font whose digits are wide; that is the font's shape.)
void DialogUnitsTest::fontsAndSizes()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFont font(family);
    font.setPointSize(pointSize);
    const QFontMetrics metrics(font);
    const DialogUnits units(font);

    const double averageWidth
        = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    // The base unit is a whole number of pixels, so it may lie up to half a pixel from the mean
    // letter width: a mean of 6.6 allows 7 but not 6.
    QVERIFY2(qAbs(units.BaseUnitX() - averageWidth) <= 0.5, qPrintable(QString::number(averageWidth)));
    QCOMPARE(units.ToPixelsX(4), units.BaseUnitX());
    QCOMPARE(units.ToPixelsY(8), metrics.height());

    struct Caption {
        const char* text;
        int widthInDialogUnits;
    };
    // Captions of the main window, with the widths they were designed in.
    for (const Caption caption :
         {Caption{"Select net types:", 72}, Caption{"Calculate", 56}, Caption{"Resistors", 40}}) {
        const int textWidth = metrics.horizontalAdvance(QString::fromLatin1(caption.text));
        // With a base width of 7 pixels, for example, the first caption may take 72 * 7 / 4 = 126
        // pixels.
        QVERIFY2(textWidth <= units.ToPixelsX(caption.widthInDialogUnits),
                 qPrintable(QStringLiteral("%1: %2 px > %3 px")
                                .arg(caption.text)
                                .arg(textWidth)
                                .arg(units.ToPixelsX(caption.widthInDialogUnits))));
    }
}

void DialogUnitsTest::doublingTheFontDoublesTheLayout()
{
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPointSize(9);
    QFont large = small;
    large.setPointSize(18);
    const QSize mainWindow(558, 338);
    const QSize smallPixels = DialogUnits(small).ToPixels(mainWindow);
    const QSize largePixels = DialogUnits(large).ToPixels(mainWindow);
    // The ratio is not exactly 2 because base units are whole pixels. Base widths of 7 and 15, for
    // instance, give 977 and 2093 pixels, a ratio of about 2.14, still inside the tolerance.
    QVERIFY(qAbs(largePixels.width() / double(smallPixels.width()) - 2.0) < 0.15);
    QVERIFY(qAbs(largePixels.height() / double(smallPixels.height()) - 2.0) < 0.15);
}

void DialogUnitsTest::dialogFontScalesTheDesktopFont()
{
    const QFont desktop = QApplication::font();
    for (const int pointSize : {8, 10, 12}) {
        const QFont font = DialogFont(pointSize);
        QCOMPARE(font.family(), desktop.family());
        // A size of 8 leaves the desktop size unchanged and others scale from there: with a 9
        // point desktop font, 10 gives 11.25. The comparison uses pointSizeF because pointSize
        // would lose the fraction.
        QCOMPARE(font.pointSizeF(), desktop.pointSizeF() * pointSize / 8.0);
    }
}

ZORVIK_TEST_CLASS(DialogUnitsTest)
#include "DialogUnitsTest.moc"
