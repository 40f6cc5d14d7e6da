#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class QPainter;

namespace zorvik {

struct BoardSweep;

// "What the saving is worth": the BOM lines after consolidation (up) at each allowance of a
// sweep (across, evenly spaced: 0, 1, 2, 5, 10, 20 %), the lines before as a dashed line. A
// proven point is a filled dot; a point only bounded within the time limit is a hollow one with
// a bar down to the bound; an allowance no candidate serves is a cross on the axis. The default
// allowance shows as a vertical line. A click on a point asks for its allowance
// (allowanceChosen), and so do Enter and Space on the point the Left and Right keys pick (ringed
// while the plot has the focus), unless the plot is greyed: it then answers earlier inputs. Drawn
// with vector strokes and the widget's font, so it is sharp at any scale.
class SweepPlot : public QWidget {
    Q_OBJECT
public:
    explicit SweepPlot(QWidget* parent = nullptr);

    // The sweep drawn; nullptr draws the axes alone.
    void ShowSweep(std::shared_ptr<const BoardSweep> sweep);
    // In the colour of disabled text, and deaf to clicks, while `greyed`.
    void SetGreyed(bool greyed);
    [[nodiscard]] bool IsGreyed() const { return greyed_; }
    // The line of the default allowance; none when it is outside the sweep's allowances.
    void SetChosenAllowance(std::optional<double> percent);

    [[nodiscard]] const BoardSweep* Sweep() const { return sweep_.get(); }
    [[nodiscard]] int PointCount() const;
    // Where the point of the sweep's `index`-th allowance (below PointCount) is drawn, in the
    // widget's coordinates: its dot, or its cross when no candidate serves it.
    [[nodiscard]] QPointF PointCenter(int index) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void allowanceChosen(double percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The plot's frame in the widget and its scales, from the widget's size and font.
    struct Layout {
        QRectF area;  // inside the axes
        double linesTop = 1.0;  // the BOM lines at the area's top
        double lineStep = 1.0;  // between the labelled lines
    };
    [[nodiscard]] Layout Measure() const;
    [[nodiscard]] double X(const Layout& layout, double index) const;
    [[nodiscard]] static double Y(const Layout& layout, double lines);
    // The allowance whose column of the plot holds `where`, or -1; while greyed always -1.
    [[nodiscard]] int PointAt(QPointF where) const;
    // PointAt, when a candidate serves that allowance.
    [[nodiscard]] int ServedPointAt(QPointF where) const;
    [[nodiscard]] QString PointText(int index) const;
    void DrawAxes(QPainter& painter, const Layout& layout) const;
    void DrawPoints(QPainter& painter, const Layout& layout) const;
    void DrawLegend(QPainter& painter, const Layout& layout) const;

    std::shared_ptr<const BoardSweep> sweep_;
    bool greyed_ = false;
    std::optional<double> chosen_;
    int picked_ = 0;  // the point the keys move to and take
};

}  // namespace zorvik
