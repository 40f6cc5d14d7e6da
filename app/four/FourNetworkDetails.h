#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace zorvik {

class ShapePicture;
struct FourOutcome;
struct NetResult;

// The details of the network selected in the Networks of four window: its picture, each
// resistor with its tolerance, the net's value, its error and its worst-case tolerance.
class FourNetworkDetails : public QWidget {
public:
    explicit FourNetworkDetails(QWidget* parent = nullptr);

    // Shows `network`, one of `outcome`'s networks.
    void ShowNetwork(const FourOutcome& outcome, const NetResult& network);
    void Clear();

    const QLabel& Resistor(int position) const { return *resistors_[static_cast<size_t>(position)]; }
    const QLabel& Tolerance(int position) const { return *tolerances_[static_cast<size_t>(position)]; }
    const QLabel& Error() const { return *error_; }
    const QLabel& NetTolerance() const { return *netTolerance_; }
    const QLabel& Net() const { return *net_; }

private:
    ShapePicture* picture_;
    std::array<QLabel*, 4> resistors_;
    std::array<QLabel*, 4> tolerances_;
    QLabel* net_;
    QLabel* value_;
    QLabel* error_;
    QLabel* netTolerance_;
};

}  // namespace zorvik
