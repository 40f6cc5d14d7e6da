#pragma once

#include <QPixmap>
#include <QRgb>
#include <QSize>

namespace zorvik {

// The pictures of the six net-shape buttons, by resource id.
namespace PictureId {
inline constexpr int kSeriesParallel = 135;  // (R1 + R2) || R3
inline constexpr int kSeries = 136;  // R1 + R2
inline constexpr int kParallel = 137;  // R1 || R2
inline constexpr int kParallel3 = 138;  // R1 || R2 || R3
inline constexpr int kParallelSeries = 139;  // (R1 || R2) + R3
inline constexpr int kSeries3 = 141;  // R1 + R2 + R3
}  // namespace PictureId

// Pixels of this colour are the background of every picture; the button leaves them unpainted.
inline constexpr QRgb kPictureTransparentColor = qRgb(255, 0, 255);

// Size of picture `id` in logical pixels; an empty size for an unknown id.
QSize BitmapSize(int id);

// Picture `id` at BitmapSize(id) logical pixels, rendered with round(size * devicePixelRatio)
// device pixels and carrying that ratio, so it stays sharp on high-resolution screens. Its
// background is opaque kPictureTransparentColor. The drawings lie on the pixel grid, so at whole
// ratios every other pixel is opaque; at fractional ratios edge pixels are partly transparent
// rather than tinted with the background colour. Null for an unknown id or a ratio <= 0.
QPixmap LoadBitmap(int id, qreal devicePixelRatio = 1.0);

}  // namespace zorvik
