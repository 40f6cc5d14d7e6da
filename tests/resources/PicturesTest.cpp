#include <QImage>
#include <QTest>

#include "resources/Pictures.h"
#include "tests/support/TestClasses.h"

using namespace zorvik;

namespace {

QImage DeviceImage(int id, qreal devicePixelRatio)
{
    return LoadBitmap(id, devicePixelRatio).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool ColumnHasDrawing(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != kPictureTransparentColor) return true;
    return false;
}

// A pixel that blends the key colour into the drawing: red and blue well above green. Keying
// removes only the exact colour, so such a pixel would stay on the button as a pink fringe.
bool IsMagentaTinted(QRgb pixel)
{
    return pixel != kPictureTransparentColor && qAlpha(pixel) > 0
        && qGreen(pixel) + 64 < std::min(qRed(pixel), qBlue(pixel));
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void eachPicture_data();
    void eachPicture();
    void doubleRatioIsTheSameDrawingWithTwiceThePixels_data() { eachPicture_data(); }
    void doubleRatioIsTheSameDrawingWithTwiceThePixels();
    void fractionalRatioLeavesNoPinkFringe_data() { eachPicture_data(); }
    void fractionalRatioLeavesNoPinkFringe();
    void picturesOfTheSameSizeDiffer();
    void unknownIdOrRatioGivesNothing_data();
    void unknownIdOrRatioGivesNothing();
};

void PicturesTest::eachPicture_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    QTest::newRow("136 R1+R2") << 136 << QSize(75, 32);
    QTest::newRow("137 R1||R2") << 137 << QSize(76, 40);
    QTest::newRow("138 R1||R2||R3") << 138 << QSize(76, 40);
    QTest::newRow("139 (R1||R2)+R3") << 139 << QSize(75, 40);
    QTest::newRow("141 R1+R2+R3") << 141 << QSize(96, 40);
    QTest::newRow("135 (R1+R2)||R3") << 135 << QSize(96, 40);
}

// Table size, key-coloured corners, and a drawing that spans the picture from the left
// terminal to the right one (a drawing rendered into the wrong rectangle fails here).
void PicturesTest::eachPicture()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    QCOMPARE(BitmapSize(id), size);
    const QPixmap pixmap = LoadBitmap(id);
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);

    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(image.pixel(corner), kPictureTransparentColor);
    QVERIFY(ColumnHasDrawing(image, 0));
    QVERIFY(ColumnHasDrawing(image, right));
}

// The drawing lies on the pixel grid, so at ratio 2 each picture pixel becomes a 2 x 2 block
// of the same colour: sharp edges, no blur and no half-covered pixels.
void PicturesTest::doubleRatioIsTheSameDrawingWithTwiceThePixels()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    const QPixmap pixmap = LoadBitmap(id, 2.0);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.size(), size * 2);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);

    const QImage single = DeviceImage(id, 1.0);
    const QImage doubled = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            if (doubled.pixel(x, y) != single.pixel(x / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 differs from its 1x pixel").arg(x).arg(y)));
}

void PicturesTest::fractionalRatioLeavesNoPinkFringe()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    const QImage image = DeviceImage(id, 1.5);
    QCOMPARE(image.size(), (QSizeF(size) * 1.5).toSize());
    QCOMPARE(image.pixel(0, 0), kPictureTransparentColor);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsMagentaTinted(image.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is tinted with the key colour").arg(x).arg(y)));
}

// Catches two ids mapped to the same drawing.
void PicturesTest::picturesOfTheSameSizeDiffer()
{
    QVERIFY(DeviceImage(PictureId::kParallel, 1.0) != DeviceImage(PictureId::kParallel3, 1.0));
    QVERIFY(DeviceImage(PictureId::kSeries3, 1.0) != DeviceImage(PictureId::kSeriesParallel, 1.0));
}

void PicturesTest::unknownIdOrRatioGivesNothing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("id 0") << 0 << 1.0;
    QTest::newRow("id 134, below the first") << 134 << 1.0;
    QTest::newRow("id 140, the gap") << 140 << 1.0;
    QTest::newRow("id 142, past the last") << 142 << 1.0;
    QTest::newRow("icon id 128") << 128 << 1.0;
    QTest::newRow("negative id") << -136 << 1.0;
    QTest::newRow("ratio 0") << 136 << 0.0;
    QTest::newRow("negative ratio") << 136 << -2.0;
}

void PicturesTest::unknownIdOrRatioGivesNothing()
{
    QFETCH(int, id);
    QFETCH(qreal, ratio);
    QVERIFY(LoadBitmap(id, ratio).isNull());
    if (ratio > 0) QVERIFY(BitmapSize(id).isEmpty());
}

ZORVIK_TEST_CLASS(PicturesTest)
#include "PicturesTest.moc"
