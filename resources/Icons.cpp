/*
 * Maps an icon id to an embedded SVG path and renders that drawing once per listed size into one
 * QIcon.
 */
#include "resources/Icons.h"

#include <QPixmap>
#include <QString>

#include "resources/SvgRendering.h"

namespace zorvik {

namespace {

QString IconPath(int id)
{
    switch (id) {
    case IconId::kApplication: return QStringLiteral(":/icons/icon-128-zorvik.svg");
    case IconId::kProgress: return QStringLiteral(":/icons/icon-152-progress.svg");
    // The empty path marks an id without a drawing; LoadIcon then returns a null icon before
    // rendering.
    default: return {};
    }
}

const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon LoadIcon(int id)
{
    const QString path = IconPath(id);
    if (path.isEmpty()) return {};
    QIcon icon;
    for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(RenderSvg(path, QSize(size, size))));
    return icon;
}

}  // namespace zorvik
