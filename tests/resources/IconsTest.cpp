/*
 * Checks the icons looked up by id: both known ids must offer the full set of sizes with a
 * plausible drawing in each, the two must look different, and other ids must give a null icon. The
 * class is registered by the macro at the end and run by name from a shared main.
 */
#include <QIcon>
#include <QImage>
#include <QTest>

#include "resources/Icons.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

// Share of fully opaque pixels, from 0 to 1; half-covered edge pixels do not count. The image must
// not be empty, as the division would then be by zero.
double OpaqueShare(const QImage& image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
    return double(opaque) / (image.width() * image.height());
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT
private slots:
    void eachIconHasEverySize_data();
    void eachIconHasEverySize();
    void iconsDiffer();
    void unknownIdGivesNullIcon_data();
    void unknownIdGivesNullIcon();
};

void IconsTest::eachIconHasEverySize_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("128 application") << IconId::kApplication;
    QTest::newRow("152 progress") << IconId::kProgress;
}

// Every common size is drawn for itself (not scaled from another): a solid drawing over a good
// part of the square, see-through in the corners so it sits on any title bar or task bar.
void IconsTest::eachIconHasEverySize()
{
    QFETCH(int, id);
    const QIcon icon = LoadIcon(id);
    QVERIFY(!icon.isNull());
    // Compared as a list, so the order counts too: smallest first.
    const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), expected);
    for (QSize size : expected) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), size);
        // At 16 x 16 this asks for at least 65 of the 256 pixels, since exactly 64 gives 0.25 and
        // fails.
        QVERIFY2(OpaqueShare(image) > 0.25, qPrintable(QString::number(OpaqueShare(image))));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, size.height() - 1)), 0);
    }
}

void IconsTest::iconsDiffer()
{
    const QSize size(32, 32);
    QVERIFY(LoadIcon(IconId::kApplication).pixmap(size).toImage()
            != LoadIcon(IconId::kProgress).pixmap(size).toImage());
}

void IconsTest::unknownIdGivesNullIcon_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("0") << 0;
    QTest::newRow("127") << 127;
    QTest::newRow("129") << 129;
    QTest::newRow("picture id 136") << 136;
    // The negated application id, which a lookup that ignored the sign would accept.
    QTest::newRow("negative") << -128;
}

void IconsTest::unknownIdGivesNullIcon()
{
    QFETCH(int, id);
    QVERIFY(LoadIcon(id).isNull());
}

ZORVIK_TEST_CLASS(IconsTest)
#include "IconsTest.moc"
