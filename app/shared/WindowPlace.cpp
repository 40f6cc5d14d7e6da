#include "app/shared/WindowPlace.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace zorvik {

namespace {
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");
// How much of the window's top edge must lie on a screen for the user to reach it.
constexpr int kReachableWidth = 100;
constexpr int kReachableHeight = 20;

// `saved` moved, when its top edge lies on no screen, to the top left of the primary screen's
// free area; its size kept, but never below `minimum`.
QRect OnVisibleScreen(QRect saved, const QSize& minimum)
{
    saved.setSize(saved.size().expandedTo(minimum));
    const QRect topEdge(saved.left(), saved.top(), saved.width(), kReachableHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect reachable = screen->availableGeometry().intersected(topEdge);
        if (reachable.width() >= std::min(kReachableWidth, saved.width()) && reachable.height() > 0) return saved;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) saved.moveTopLeft(primary->availableGeometry().topLeft());
    return saved;
}
}  // namespace

void SaveWindowPlace(QSettings& settings, const QWidget& window)
{
    settings.setValue(kGeometryKey, window.normalGeometry());
    settings.setValue(kMaximizedKey, window.isMaximized());
}

void RestoreWindowPlace(const QSettings& settings, QWidget& window)
{
    const QRect geometry = settings.value(kGeometryKey).toRect();
    if (geometry.isValid()) window.setGeometry(OnVisibleScreen(geometry, window.minimumSize()));
    if (KeptFlag(settings, kMaximizedKey, false)) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

bool KeptFlag(const QSettings& settings, const QString& key, bool fallback)
{
    const QString text = settings.value(key).toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
}

}  // namespace zorvik
