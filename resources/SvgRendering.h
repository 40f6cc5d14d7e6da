#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zorvik {

// Renders the SVG file `svgPath`, embedded (":/pictures/...", ":/icons/...") or on disk (the
// packaging's icon renderer), stretched over an image of exactly `pixelSize` pixels,
// anti-aliased, on a fully transparent background.
// Returns a null image when the file is missing or not valid SVG.
QImage RenderSvg(const QString& svgPath, QSize pixelSize);

}  // namespace zorvik
