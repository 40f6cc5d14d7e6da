/*
 * Turns the key colour into transparency once, at construction, and afterwards hands out the
 * picture at the ratio asked for. One rescaled copy is cached, so alternating between two foreign
 * ratios rescales on each call.
 */
#include "controls/TransparentPicture.h"

#include <QImage>

#include <cmath>

namespace zorvik {

TransparentPicture::TransparentPicture(const QPixmap& picture, QColor transparent)
{
    if (picture.isNull()) return;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // The mask drops alpha on both sides, so only red, green and blue decide a match.
    const QRgb key = transparent.rgb() & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
        }
    }
    image.setDevicePixelRatio(picture.devicePixelRatio());
    picture_ = QPixmap::fromImage(image);
}

QPixmap TransparentPicture::ForRatio(qreal ratio) const
{
    if (picture_.isNull() || qFuzzyCompare(picture_.devicePixelRatio(), ratio)) return picture_;
    if (!rescaled_.isNull() && qFuzzyCompare(rescaled_.devicePixelRatio(), ratio)) return rescaled_;

    const QSizeF logical = LogicalSize();
    const QSize target(std::lround(logical.width() * ratio), std::lround(logical.height() * ratio));
    // A 16 x 16 picture of ratio 1 becomes 32 x 32 at ratio 2, a whole multiple, but 24 x 24 at
    // 1.5, which is smoothed.
    const bool wholeMultiple = target.width() % picture_.width() == 0 && target.height() % picture_.height() == 0;
    rescaled_ = picture_.scaled(target, Qt::IgnoreAspectRatio,
                                wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    rescaled_.setDevicePixelRatio(ratio);
    return rescaled_;
}

}  // namespace zorvik
