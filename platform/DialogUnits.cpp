#include "platform/DialogUnits.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <cstdint>
#include <cstdlib>

namespace zorvik {

namespace {
// The average-width sample: all 52 Latin letters, so that a font's narrow and wide
// letters weigh in as they do in ordinary text.
constexpr char kAverageWidthSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kSampleLength = sizeof(kAverageWidthSample) - 1;
// Dialog templates were designed with an 8-point font; other sizes scale from it.
constexpr double kDesignPointSize = 8.0;
}  // namespace

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return 0;
    const int64_t product = int64_t{number} * numerator;
    const int64_t half = std::abs(int64_t{denominator}) / 2;
    // Division truncates toward zero, so a product moved half a denominator away from zero
    // rounds its halves away from zero.
    return static_cast<int>((product + (product < 0 ? -half : half)) / denominator);
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    baseUnitX_ = MulDiv(metrics.horizontalAdvance(QLatin1String(kAverageWidthSample)), 1, kSampleLength);
    baseUnitY_ = metrics.height();
}

DialogUnits::DialogUnits(int baseUnitX, int baseUnitY)
    : baseUnitX_(baseUnitX)
    , baseUnitY_(baseUnitY)
{
}

int DialogUnits::ToPixelsX(int dialogUnitsX) const
{
    return MulDiv(dialogUnitsX, baseUnitX_, 4);
}

int DialogUnits::ToPixelsY(int dialogUnitsY) const
{
    return MulDiv(dialogUnitsY, baseUnitY_, 8);
}

QRect DialogUnits::ToPixels(const QRect& dialogUnitRect) const
{
    return QRect(ToPixelsX(dialogUnitRect.x()), ToPixelsY(dialogUnitRect.y()), ToPixelsX(dialogUnitRect.width()),
                 ToPixelsY(dialogUnitRect.height()));
}

QSize DialogUnits::ToPixels(const QSize& dialogUnitSize) const
{
    return QSize(ToPixelsX(dialogUnitSize.width()), ToPixelsY(dialogUnitSize.height()));
}

QFont DialogFont(int pointSize)
{
    QFont font = QApplication::font();
    const double scale = pointSize / kDesignPointSize;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

}  // namespace zorvik
