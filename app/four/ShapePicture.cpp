/*
 * Draws a resistor network from the formula that names its shape. FormulaReader turns the text
 * into a tree of ShapeLayout parts, PartSize measures that tree from the resistors up, and
 * PaintPart walks it again to place boxes, wires and rails. PaintShape adds the two terminals and
 * fits the whole into an area; the icons and the ShapePicture widget both paint through it.
 * Measuring and painting share the constants below and must be changed together, or wires would
 * miss the boxes.
 */
#include "app/four/ShapePicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <string_view>

#include "engine/networks/NetResult.h"

namespace zorvik {

namespace {

// Units of the drawing, one a logical pixel, the measures of the main window's pictures.
constexpr int kResistorWidth = 20;
constexpr int kResistorHeight = 11;
// Counted from 0, so a box 11 rows high has five rows above it and five below; it has to follow
// kResistorHeight.
constexpr int kResistorMiddle = 5;  // the row the leads meet the box on
constexpr int kSeriesWire = 6;  // between two parts in series
constexpr int kParallelGap = 3;  // between two branches
constexpr int kRailInset = 4;  // from a parallel join's rail to its widest branch
constexpr int kTerminalSize = 5;
constexpr int kLead = 4;  // from a terminal to the network

const QColor kInk(0x1f, 0x29, 0x33);
const QColor kResistorFill(0xff, 0xf3, 0xcf);
const QColor kLabelInk(0x17, 0x40, 0x7f);

// Reads a formula of NetTypeName: terms joined by one kind of operator, a term a resistor "R1"
// or a bracketed formula; the names never mix operators without brackets.
class FormulaReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    explicit FormulaReader(std::string_view text)
        : text_(text)
    {
    }

    // Gathers all terms at one bracket level into a single flat part: R1 + R2 + R3 becomes one
    // series part of three, not nested pairs. For ((R1 || R2) + R3) || R4 the result is a parallel
    // part holding a series part and R4. A lone term is returned without a part around it.
    ShapeLayout Formula()
    {
        ShapeLayout first = Term();
        ShapeLayout joined;
        while (true) {
            SkipBlanks();
            ShapeLayout::Join join = ShapeLayout::Join::kResistor;
            if (Take("||"))
                join = ShapeLayout::Join::kParallel;
            else if (Take("+"))
                join = ShapeLayout::Join::kSeries;
            else
                break;
            // The first operator sets the join and moves the first term in; later ones only
            // append. After the move first is not read again, as parts is no longer empty.
            if (joined.parts.empty()) {
                joined.join = join;
                joined.parts.push_back(std::move(first));
            }
            joined.parts.push_back(Term());
        }
        return joined.parts.empty() ? first : joined;
    }

private:
    ShapeLayout Term()
    {
        SkipBlanks();
        if (Take("(")) {
            ShapeLayout inner = Formula();
            SkipBlanks();
            Take(")");
            return inner;
        }
        ShapeLayout resistor;
        // Reads a single digit, so '3' - '0' gives 3. Text that fits neither kind of term leaves
        // the number at its default.
        if (Take("R") && at_ < text_.size()) resistor.resistor = text_[at_++] - '0';
        return resistor;
    }

    void SkipBlanks()
    {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    // Moves on only after a full match, so a failed try costs nothing and at_ stays within the
    // text. At the end substr gives an empty view, which matches no token.
    bool Take(std::string_view token)
    {
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// Series adds widths and takes the greatest height; parallel does the reverse. Three resistors in
// series need 3 * 20 + 2 * 6 = 72 by 11, two in parallel 20 + 2 * 4 = 28 by 2 * 11 + 3 = 25.
QSize PartSize(const ShapeLayout& part)
{
    if (part.join == ShapeLayout::Join::kResistor) return {kResistorWidth, kResistorHeight};
    int width = 0;
    int height = 0;
    for (const ShapeLayout& inner : part.parts) {
        const QSize size = PartSize(inner);
        if (part.join == ShapeLayout::Join::kSeries) {
            width += size.width();
            height = std::max(height, size.height());
        } else {
            width = std::max(width, size.width());
            height += size.height();
        }
    }
    const int joins = static_cast<int>(part.parts.size()) - 1;
    if (part.join == ShapeLayout::Join::kSeries) return {width + joins * kSeriesWire, height};
    return {width + 2 * kRailInset, height + joins * kParallelGap};
}

// The row of a part's drawing its leads meet it on.
int MiddleRow(const ShapeLayout& part)
{
    // Two resistors in parallel are 25 high, so their leads run on row 12, the middle of the gap
    // between the boxes.
    return part.join == ShapeLayout::Join::kResistor ? kResistorMiddle : PartSize(part).height() / 2;
}

// Fills a rectangle one pixel high instead of drawing a line, so that antialiasing does not blur
// it at full scale.
void Wire(QPainter& painter, int x, int y, int length)
{
    if (length > 0) painter.fillRect(QRect(x, y, length, 1), kInk);
}

void Rail(QPainter& painter, int x, int top, int bottom)
{
    // Both end rows belong to the rail, hence the + 1.
    painter.fillRect(QRect(x, top, 1, bottom - top + 1), kInk);
}

void PaintResistor(QPainter& painter, int number, const QPoint& at)
{
    const QRect box(at, QSize(kResistorWidth, kResistorHeight));
    // The border is what remains of the ink once the smaller fill is painted over it.
    painter.fillRect(box, kInk);
    painter.fillRect(box.adjusted(1, 1, -1, -1), kResistorFill);
    QFont font = painter.font();
    // Set in pixels, so the label keeps its proportion to the box and scales with the drawing: 11
    // - 3 = 8 fits inside the border.
    font.setPixelSize(kResistorHeight - 3);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kLabelInk);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("R%1").arg(number));
}

// Draws `part` with its top left corner at `at`.
void PaintPart(QPainter& painter, const ShapeLayout& part, const QPoint& at)
{
    if (part.join == ShapeLayout::Join::kResistor) {
        PaintResistor(painter, part.resistor, at);
        return;
    }
    const QSize size = PartSize(part);
    const int middle = at.y() + MiddleRow(part);
    if (part.join == ShapeLayout::Join::kSeries) {
        int x = at.x();
        for (const ShapeLayout& inner : part.parts) {
            // False for the first part only, so wires are drawn between parts and not before them.
            if (x > at.x()) {
                Wire(painter, x, middle, kSeriesWire);
                x += kSeriesWire;
            }
            // Shifts each part so that its own lead row falls on the common one: beside a parallel
            // pair with its middle on row 12, a single resistor starts at row 12 - 5 = 7.
            PaintPart(painter, inner, QPoint(x, middle - MiddleRow(inner)));
            x += PartSize(inner).width();
        }
        return;
    }
    const int left = at.x();
    const int right = at.x() + size.width() - 1;
    int y = at.y();
    int firstRow = 0;
    int lastRow = 0;
    for (const ShapeLayout& inner : part.parts) {
        const QSize innerSize = PartSize(inner);
        // Centres a narrower branch, and the two wires fill what is left. With a series pair as
        // the widest branch the part is 46 + 8 = 54 wide, so a single resistor starts at 17, with
        // a wire of 17 before it and one of 16 up to the right rail.
        const int innerLeft = left + (size.width() - innerSize.width()) / 2;
        const int row = y + MiddleRow(inner);
        Wire(painter, left, row, innerLeft - left);
        Wire(painter, innerLeft + innerSize.width(), row, right - innerLeft - innerSize.width());
        PaintPart(painter, inner, QPoint(innerLeft, y));
        // The rails reach from the first branch's lead row to the last one's, so they do not stick
        // out past the outer wires.
        if (y == at.y()) firstRow = row;
        lastRow = row;
        y += innerSize.height() + kParallelGap;
    }
    Rail(painter, left, firstRow, lastRow);
    Rail(painter, right, firstRow, lastRow);
    // Junctions where the leads from outside meet the rails.
    painter.fillRect(QRect(left - 1, middle - 1, 3, 3), kInk);
    painter.fillRect(QRect(right - 1, middle - 1, 3, 3), kInk);
}

void PaintTerminal(QPainter& painter, int x, int middle)
{
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel shift puts the one-pixel pen on pixel centres; a circle 4 across plus the
    // pen's width then covers kTerminalSize pixels.
    painter.drawEllipse(QRectF(x + 0.5, middle - kTerminalSize / 2 + 0.5, kTerminalSize - 1, kTerminalSize - 1));
}

// Paints the icon from its layout at each size asked for, so it stays sharp on a high-density
// screen, where a stored bitmap would be stretched.
class ShapeIconEngine : public QIconEngine {
public:
    explicit ShapeIconEngine(int32_t code)
        : code_(code)
        , layout_(LayoutOfShape(code))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        if (mode == QIcon::Disabled) painter->setOpacity(0.45);
        PaintShape(*painter, layout_, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` counts device pixels: the drawing keeps its logical size, drawn `scale` times as fine.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size);
        // Set before the painter opens, so that it works in logical coordinates: 100 device pixels
        // at a scale of 2 are painted as 50.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), (QSizeF(size) / scale).toSize()), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new ShapeIconEngine(code_); }

private:
    int32_t code_;
    ShapeLayout layout_;
};

// The size of the largest of the ten four-resistor drawings, so that a picture that shows
// each in turn keeps its place.
QSize LargestFourResistorDrawing()
{
    QSize largest;
    // Walks the shape codes by doubling, one bit at a time, which relies on the shapes having
    // neighbouring bits.
    for (uint32_t code = NetSeries4; code <= NetParallelSeries3; code <<= 1)
        largest = largest.expandedTo(ShapeDrawingSize(LayoutOfShape(static_cast<int32_t>(code))));
    return largest;
}

}  // namespace

ShapeLayout LayoutOfShape(int32_t code)
{
    ShapeLayout layout = FormulaReader(NetTypeName(code)).Formula();
    // A name with no formula in it parses to a lone resistor numbered 0; it is drawn as R1.
    if (layout.join == ShapeLayout::Join::kResistor && layout.resistor == 0) layout.resistor = 1;
    return layout;
}

QSize ShapeDrawingSize(const ShapeLayout& layout)
{
    const QSize network = PartSize(layout);
    // Each side adds a terminal and its lead, 2 * (5 + 4) = 18 in all, so a single resistor's
    // drawing is 38 by 11.
    return {network.width() + 2 * (kTerminalSize + kLead), std::max(network.height(), kTerminalSize)};
}

void PaintShape(QPainter& painter, const ShapeLayout& layout, const QRect& area)
{
    const QSize size = ShapeDrawingSize(layout);
    // Paired with the restore at the end, as the parts change the font, pen, brush and transform
    // of a painter that belongs to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // At most 1, so a large area gets a centred drawing and not a magnified one. A drawing 76 wide
    // in an area 38 wide is halved, in height too, which keeps its proportions.
    const double scale = std::min(
        {1.0, area.width() / static_cast<double>(size.width()), area.height() / static_cast<double>(size.height())});
    // Whole-pixel offsets at its own scale, so that the edges stay on the pixel grid.
    painter.translate(area.x() + (area.width() - static_cast<int>(size.width() * scale)) / 2,
                      area.y() + (area.height() - static_cast<int>(size.height() * scale)) / 2);
    painter.scale(scale, scale);
    const int middle = size.height() / 2;
    const QSize network = PartSize(layout);
    const int networkLeft = kTerminalSize + kLead;
    PaintTerminal(painter, 0, middle);
    Wire(painter, kTerminalSize, middle, kLead);
    PaintPart(painter, layout, QPoint(networkLeft, middle - MiddleRow(layout)));
    Wire(painter, networkLeft + network.width(), middle, kLead);
    PaintTerminal(painter, networkLeft + network.width() + kLead, middle);
    painter.restore();
}

QIcon ShapeIcon(int32_t code)
{
    // The icon takes ownership of the engine and deletes it.
    return QIcon(new ShapeIconEngine(code));
}

ShapePicture::ShapePicture(QWidget* parent)
    : QWidget(parent)
{
    // Together with a sizeHint that does not depend on the shape shown, this keeps the layout
    // around the picture still when the shape changes.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ShapePicture::ShowShape(int32_t code)
{
    code_ = code;
    layout_ = LayoutOfShape(code);
    update();
}

QSize ShapePicture::sizeHint() const
{
    return LargestFourResistorDrawing();
}

void ShapePicture::paintEvent(QPaintEvent*)
{
    // With no shape set the widget stays blank.
    if (code_ == NetUnset) return;
    QPainter painter(this);
    PaintShape(painter, layout_, rect());
}

}  // namespace zorvik
