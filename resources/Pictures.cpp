/*
 * Looks up a picture id in a fixed table of logical sizes and SVG paths, and renders the drawing
 * as a colour-keyed pixmap. BitmapSize and LoadBitmap share that table, so the reported size and
 * the rendered one cannot drift apart.
 */
#include "resources/Pictures.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <iterator>

#include "resources/SvgRendering.h"

namespace zorvik {

namespace {

struct PictureFile {
    int id;
    QSize size;
    const char* path;
};

const PictureFile kPictureFiles[] = {
    {PictureId::kSeriesParallel, {96, 40}, ":/pictures/picture-135-series-parallel.svg"},
    {PictureId::kSeries, {75, 32}, ":/pictures/picture-136-series.svg"},
    {PictureId::kParallel, {76, 40}, ":/pictures/picture-137-parallel.svg"},
    {PictureId::kParallel3, {76, 40}, ":/pictures/picture-138-parallel3.svg"},
    {PictureId::kParallelSeries, {75, 40}, ":/pictures/picture-139-parallel-series.svg"},
    {PictureId::kSeries3, {96, 40}, ":/pictures/picture-141-series3.svg"},
};

const PictureFile* FindPicture(int id)
{
    const auto found = std::find_if(std::begin(kPictureFiles), std::end(kPictureFiles),
                                    [id](const PictureFile& file) { return file.id == id; });
    return found == std::end(kPictureFiles) ? nullptr : found;
}

// Only pixels the drawing left untouched become the key colour; a partly covered edge pixel
// keeps its own colour and alpha, so keying never leaves a pink fringe.
void FillUntouchedPixels(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // The cast relies on RenderSvg returning a 32-bit format. Its pixels are premultiplied,
        // but the opaque key colour has the same value in either form.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace_if(
            line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 0; }, kPictureTransparentColor);
    }
}

}  // namespace

QSize BitmapSize(int id)
{
    const PictureFile* file = FindPicture(id);
    return file ? file->size : QSize();
}

QPixmap LoadBitmap(int id, qreal devicePixelRatio)
{
    const PictureFile* file = FindPicture(id);
    // The negated comparison also rejects a NaN ratio, which "<= 0" would let through.
    if (!file || !(devicePixelRatio > 0)) return {};
    // For example, 75 x 32 at ratio 1.5 gives 112.5 x 48, rounded to 113 x 48 device pixels.
    QImage image = RenderSvg(QString::fromLatin1(file->path), (QSizeF(file->size) * devicePixelRatio).toSize());
    if (image.isNull()) return {};
    FillUntouchedPixels(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Without the ratio, those 113 device pixels would count as 113 logical ones.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace zorvik
