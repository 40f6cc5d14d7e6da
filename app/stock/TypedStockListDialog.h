#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace zorvik {

class StockListStore;

// Asks for a new stock list's name and its values, typed as a stock list file holds them (one
// value a line, or several parted by commas: 4k7, 10k, 22k 1%), and saves them in the store on
// Save. Values that do not read, a name the store refuses and a failed save are told in a message
// box; the dialog then stays open with everything typed kept, the fault's line or the name
// selected.
class TypedStockListDialog : public QDialog {
    Q_OBJECT
public:
    TypedStockListDialog(QWidget* parent, StockListStore& store, const QString& title);

    // The name the list was saved under, once the dialog was accepted.
    const QString& SavedName() const { return savedName_; }

    void accept() override;

private:
    // The first of "New list", "New list 2", ... the store takes.
    QString ProposedName() const;
    void Refuse(const QString& message);
    // Puts the focus in the values and selects their line `line` (from 1), when there is one.
    void SelectValuesLine(int line);

    StockListStore& store_;
    QLineEdit* name_;
    QPlainTextEdit* values_;
    QString savedName_;
};

}  // namespace zorvik
