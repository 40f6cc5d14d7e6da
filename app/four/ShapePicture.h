#pragma once

#include <QIcon>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <vector>

class QPainter;
class QRect;

namespace zorvik {

// How a network shape's resistors are joined, read from its display name (NetTypeName): a
// resistor, or parts in series or in parallel, nested as the formula's brackets nest them.
struct ShapeLayout {
    enum class Join { kResistor, kSeries, kParallel };
    Join join = Join::kResistor;
    int resistor = 0;  // 1 for R1 to 4 for R4, for a resistor
    std::vector<ShapeLayout> parts;  // for a series or parallel join
};

// The layout of shape `code`; a single resistor R1 for a code that is no shape.
[[nodiscard]] ShapeLayout LayoutOfShape(int32_t code);

// The drawing's size in logical pixels at its own scale: one unit a pixel, as the main window's
// shape pictures are drawn, so that every edge lies on a whole pixel at whole scale factors.
[[nodiscard]] QSize ShapeDrawingSize(const ShapeLayout& layout);

// Draws the shape as the main window's pictures show theirs (terminals, wires, a framed box
// named R1 to R4 for each resistor), centred in `area` at its own size, or smaller where `area`
// is too small. Vector drawing, so it is as sharp as the painter's device at any scale.
void PaintShape(QPainter& painter, const ShapeLayout& layout, const QRect& area);

// An icon of shape `code` that paints afresh at whatever size and scale it is asked for.
[[nodiscard]] QIcon ShapeIcon(int32_t code);

// A picture of one shape, as large as its drawing; shows no shape until told one.
class ShapePicture : public QWidget {
public:
    explicit ShapePicture(QWidget* parent = nullptr);

    // Shows shape `code`, or nothing for NetUnset.
    void ShowShape(int32_t code);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t code_ = 0;
    ShapeLayout layout_;
};

}  // namespace zorvik
