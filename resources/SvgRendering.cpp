#include "resources/SvgRendering.h"

#include <QPainter>
#include <QSvgRenderer>

// The resource file is compiled into a static library, so nothing would pull its object file
// into a program; naming its initialiser here does, and registers the files before first use.
// Kept outside any namespace: the macro declares the initialiser, which lives in the global one.
static void RegisterEmbeddedFiles()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(zorvik_resources);
        return true;
    }();
    (void)registered;
}

namespace zorvik {

QImage RenderSvg(const QString& svgPath, QSize pixelSize)
{
    RegisterEmbeddedFiles();
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid() || pixelSize.isEmpty()) return {};
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    return image;
}

}  // namespace zorvik
