#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace zorvik {

class StockListStore;
class ValueTable;

// The stock-list commands of a Series box, told apart from its series and stock lists by their
// negative item data.
inline constexpr int kImportChoice = -1;
inline constexpr int kRenameChoice = -2;
inline constexpr int kDeleteChoice = -3;
inline constexpr int kNewListChoice = -4;

// The box's text of a stock-list command; also the title of the dialogs it opens, without the dots.
[[nodiscard]] QString StockListCommandText(int choice);

// The user's side of a StockListStore: reading a stock list for a value tree, and the import,
// new list, rename and delete commands with their dialogs. Every refusal and failure is told to the user
// in a message box over `parent`, and leaves the store as it was.
class StockListCommands {
public:
    StockListCommands(QWidget* parent, StockListStore& store);

    // The values of stock list `name` in a table of their own; null, after telling the user why,
    // when the list cannot be read or holds more values than one calculation takes.
    [[nodiscard]] std::shared_ptr<const ValueTable> Table(const QString& name) const;

    // Asks for a file and a name, and saves the file's values as a new stock list. The new
    // list's name; empty when nothing was imported.
    [[nodiscard]] QString Import() const;
    // Asks for a name and the values, typed as a stock list file holds them, and saves them as a
    // new stock list (TypedStockListDialog). The new list's name; empty when nothing was saved.
    [[nodiscard]] QString NewFromValues() const;
    struct Renamed {
        QString from;
        QString to;
    };
    // Asks which list (offering `shown` first) and its new name; nothing when nothing changed.
    [[nodiscard]] std::optional<Renamed> Rename(const QString& shown) const;
    // Asks which list (offering `shown` first) and deletes it. Its name; empty when nothing was
    // deleted.
    [[nodiscard]] QString Delete(const QString& shown) const;

private:
    // A stock list's name from the user, asked again until the store takes it; empty when the
    // user gave up. `keeping` as for StockListStore::NameProblem.
    QString AskName(const QString& title, const QString& prompt, const QString& proposal,
                    const QString& keeping = QString()) const;
    // The stock list a command is about, picked by the user from every list with `shown`
    // offered first; empty when there is none or the user gave up.
    QString ListToChange(const QString& shown, const QString& title, const QString& question,
                         const QString& okText) const;

    QWidget* parent_;
    StockListStore& store_;
};

}  // namespace zorvik
