#pragma once

#include <QColor>
#include <QPixmap>
#include <QSizeF>

namespace zorvik {

// A picture whose pixels of one colour are see-through (the bitmap convention of the dialog
// resources), ready to be drawn pixel for pixel on a screen of any device pixel ratio.
class TransparentPicture {
public:
    TransparentPicture() = default;
    // Pixels exactly of `transparent` colour become fully transparent; the picture's device
    // pixel ratio is kept, so a high-resolution picture keeps its logical size.
    TransparentPicture(const QPixmap& picture, QColor transparent);

    bool IsNull() const { return picture_.isNull(); }
    QSizeF LogicalSize() const { return picture_.deviceIndependentSize(); }

    // The picture with `ratio` device pixels per logical pixel. It is rescaled (and the
    // result kept for the next paint) only when its own ratio differs: whole multiples by
    // repeating pixels, which keeps lines sharp, other ratios smoothly.
    QPixmap ForRatio(qreal ratio) const;

private:
    QPixmap picture_;
    mutable QPixmap rescaled_;
};

}  // namespace zorvik
