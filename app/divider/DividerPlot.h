#pragma once

#include <QWidget>

#include <optional>

#include "app/divider/DividerPicture.h"

class QPainter;
class QPaintEvent;

namespace zorvik {

// The selected divider drawn for a person to judge at a glance: on the left its schematic (the
// input node, the top leg, the tap, the bottom leg and ground, each leg as one resistor or two in
// series or in parallel, every resistor labelled), on the right the histogram of its random
// builds' outputs with the output limits, the target and the worst case marked and the yield
// written above. Empty until a divider is shown. Greyed, it is washed out under a line saying it
// is from earlier inputs.
class DividerPlot : public QWidget {
    Q_OBJECT
public:
    explicit DividerPlot(QWidget* parent = nullptr);

    void ShowDivider(DividerPicture picture);
    void Clear();
    // Washes the picture out and marks it as answering earlier inputs, or shows it as current.
    void SetGreyed(bool greyed);
    bool Greyed() const { return greyed_; }
    const std::optional<DividerPicture>& Picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawSchematic(QPainter& painter, const QRect& area) const;
    void DrawHistogram(QPainter& painter, const QRect& area) const;

    std::optional<DividerPicture> picture_;
    bool greyed_ = false;
};

}  // namespace zorvik
