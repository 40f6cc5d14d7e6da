#pragma once

#include <QGroupBox>

class QPaintEvent;

namespace zorvik {

// A group box drawn as the dialog designs expect: an etched frame whose top line runs through
// the middle of the title. Qt's styles put the title above the frame instead, which moves the
// frame a whole text line down from where the template places it.
class EtchedGroupBox : public QGroupBox {
public:
    explicit EtchedGroupBox(const QString& title, QWidget* parent = nullptr);

    // A group box laid out around controls it holds as their parent, as windows built with
    // layouts use it. Unlike the frame of a template, which lies behind its sibling controls,
    // it lets clicks through to its children.
    [[nodiscard]] static EtchedGroupBox* Holding(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zorvik
