#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

#include "engine/networks/NetworkRequest.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSettings;

namespace zorvik {

class StockListStore;

// An input of the Networks of four window that cannot be used; the message names the input.
class FourInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values one or more positions of the window draw from: a series from E6 to E192 within an
// optional range From..To (what zorvik-calc takes as e24:1k..100k), or one of the user's stock
// lists, each value with its own tolerance. One row of the window's values grid: its name, the
// choice and the range's two fields, which only a series reads.
class FourValueChoice {
public:
    // Puts the row's controls on row `row` of `grid`, whose widget parents them; E24 chosen.
    // `name` (R1 ... R4) names the row in its label and its messages.
    FourValueChoice(const QString& name, QGridLayout& grid, int row);

    // Offers the series, then the stock lists `names`; the choice stays while it is offered,
    // else the row goes back to E24.
    void OfferStockLists(const QStringList& names);

    // The values chosen, ascending within a series. Throws FourInputError naming the row when a
    // bound does not read as a resistance or From lies above To, and when the stock list cannot
    // be read.
    [[nodiscard]] PositionValues Read(const StockListStore& stockLists) const;

    void SetName(const QString& name);
    void SetVisible(bool visible);

    // The choice's text and both bounds under `prefix` in `settings`, and back; a choice no longer
    // offered, or a kept text no one typed, leaves the control as it is.
    void Save(QSettings& settings, const QString& prefix) const;
    void Restore(const QSettings& settings, const QString& prefix);

    QComboBox& Values() const { return *values_; }
    QLineEdit& From() const { return *from_; }
    QLineEdit& To() const { return *to_; }

private:
    void EnableRange();
    // The bound in `field` in ohms; `missing` when the field is empty.
    [[nodiscard]] double Bound(const QLineEdit& field, const QString& fieldName, double missing) const;
    QString name_;  // R1 to R4, or R1\u2013R4 for all four
    QLabel* nameLabel_;
    QComboBox* values_;
    QLineEdit* from_;
    QLabel* dots_;
    QLineEdit* to_;
};

}  // namespace zorvik
