#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/divider/DividerWindowRequest.h"
#include "app/stock/StockListStore.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSettings;

namespace zorvik {

// A field of the Dividers window that holds what cannot be used; the message names the field.
class DividerInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The controls of the input panel, for the window and its tests.
struct DividerInputControls {
    QRadioButton* ratioMode;
    QRadioButton* vinVoutMode;
    QRadioButton* feedbackMode;
    QLineEdit* ratio;
    QLineEdit* vin;
    QLineEdit* vref;
    QLineEdit* vout;
    // Top leg, then bottom leg: its name, which follows the mode, and the series, then the
    // user's stock lists.
    std::array<QLabel*, 2> legNames;
    std::array<QComboBox*, 2> series;
    std::array<QCheckBox*, 2> twoPerLeg;
    QLineEdit* minTotal;
    QLineEdit* maxTotal;
    QLineEdit* minCurrent;
    QLineEdit* maxCurrent;
    QLineEdit* minParallel;
    QLineEdit* maxParallel;
    QCheckBox* allDecades;
    QLineEdit* withinPercent;
    QLineEdit* vrefTolerance;
    QLineEdit* minVref;
    QLineEdit* maxVref;
    QLineEdit* pinCurrent;
};

// The left side of the Dividers window: what the divider must do (mode and voltages), the values
// of each leg, the bounds on total resistance and current, and the tolerances that decide the
// worst case and the yield. Only the fields the chosen mode reads are enabled.
class DividerInputPanel : public QWidget {
    Q_OBJECT
public:
    // The legs offer the lists of `stockLists`, which outlives the panel.
    explicit DividerInputPanel(StockListStore& stockLists, QWidget* parent = nullptr);

    const DividerInputControls& Controls() const { return controls_; }

    // The request the fields describe. Throws DividerInputError naming the first field that is
    // empty where a value is needed, unreadable or out of range; the fields stay as they are.
    [[nodiscard]] DividerWindowRequest ReadRequest() const;

    // Offers the stock lists as they are now, imported, renamed or deleted since; a leg keeps its
    // list while the list is there.
    void RefreshStockLists();

    // The fields' texts, the mode and each leg's choice into `settings` (at its present group),
    // and back. A value that does not fit its control (a mode or leg choice that is not
    // offered, a text where a list is) leaves the control as it is; a leg's stock list that no
    // longer exists leaves that leg on its first series.
    void SaveState(QSettings& settings) const;
    void RestoreState(const QSettings& settings);

    // Everything the panel holds (the mode, every field's text, each leg's choice and its stock
    // list's file as it is now, the check boxes), as one piece that compares equal while nothing
    // of it has changed.
    [[nodiscard]] QStringList Snapshot() const;

signals:
    // After any change of what the panel holds, typed or set.
    void edited();

private:
    void ConnectReactions();
    void EnableFieldsOfMode();
    DividerMode Mode() const;
    // The engine's reading of the fields' texts, its refusal naming the window's field.
    static DividerRequest ReadFields(const DividerRequestText& text);
    // The values of stock list `name`; throws DividerInputError naming `leg` when it cannot be read.
    std::vector<TableValue> ReadStockList(const QString& name, const char* leg) const;
    // The text fields with the names their texts are kept under.
    std::vector<std::pair<QString, QLineEdit*>> NamedFields() const;

    // The lists the leg selectors offer, as they were at the last RefreshStockLists.
    StockListStore& stockLists_;
    DividerInputControls controls_{};
};

}  // namespace zorvik
