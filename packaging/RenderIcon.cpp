// Build tool: renders one SVG drawing as a square PNG, for the fixed-size icons of the
// hicolor theme. Desktops that draw no SVG icons, and menus at 16 pixels, read these.
//
//   zorvik-render-icon DRAWING.svg OUTPUT.png SIZE
//
// Exit status 0 on success, 1 when the drawing cannot be read or the PNG not written,
// 2 on bad usage.

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "resources/SvgRendering.h"

int main(int argc, char* argv[])
{
    // A build machine may have no display; the drawing needs fonts at most.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool sizeIsNumber = false;
    const int size = arguments.size() == 4 ? arguments[3].toInt(&sizeIsNumber) : 0;
    if (!sizeIsNumber || size <= 0) {
        std::fputs("usage: zorvik-render-icon DRAWING.svg OUTPUT.png SIZE\n", stderr);
        return 2;
    }

    const QImage icon = zorvik::RenderSvg(arguments[1], QSize(size, size));
    if (icon.isNull()) {
        std::fprintf(stderr, "zorvik-render-icon: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    if (!icon.save(arguments[2], "PNG")) {
        std::fprintf(stderr, "zorvik-render-icon: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
