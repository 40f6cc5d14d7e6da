#pragma once

#include <QRect>
#include <QSize>

class QFont;

namespace zorvik {

// Dialog units of a dialog font, in which the templates give every position and size: the
// horizontal base unit is the font's average character width over the 52 Latin letters, the
// vertical one its height; a dialog unit is a quarter of the first and an eighth of the second. Layouts given in
// dialog units therefore keep their proportions with whatever font the desktop uses.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseUnitX, int baseUnitY);

    int BaseUnitX() const { return baseUnitX_; }

    // Pixels for a horizontal or vertical length in dialog units, rounded to nearest.
    int ToPixelsX(int dialogUnitsX) const;
    int ToPixelsY(int dialogUnitsY) const;
    // x, y, width and height are converted independently, as a dialog's control template is.
    QRect ToPixels(const QRect& dialogUnitRect) const;
    QSize ToPixels(const QSize& dialogUnitSize) const;

private:
    int baseUnitX_;
    int baseUnitY_;
};

// The font of a dialog designed for `pointSize`: the desktop's normal UI font, scaled by
// pointSize / 8, because the designs were made with an 8-point dialog font.
QFont DialogFont(int pointSize);

// number * numerator / denominator, rounded half away from zero; 0 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

}  // namespace zorvik
