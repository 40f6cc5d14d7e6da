#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Renders the embedded SVG file `resourcePath` (":/pictures/...", ":/icons/...") stretched over
// an image of exactly `pixelSize` pixels, anti-aliased, on a fully transparent background.
// Returns a null image when the file is missing or not valid SVG.
QImage RenderSvg(const QString& resourcePath, QSize pixelSize);
