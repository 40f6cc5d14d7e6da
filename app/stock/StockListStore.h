#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "engine/values/ValueTable.h"

namespace zorvik {

// The user's stock lists, each kept as one file "NAME.txt" in one directory, in the stock list
// format (engine/StockList.h) with every value's tolerance written out. Files are written whole
// or not at all (a crash while saving keeps the old file), so a list read back is always one
// that was saved. The directory is made on the first save.
class StockListStore {
public:
    // A store in `directory`; it need not exist yet.
    explicit StockListStore(QString directory);

    // XDG_CONFIG_HOME/zorvik/stock-lists (~/.config/zorvik/stock-lists when the variable is unset).
    [[nodiscard]] static QString DefaultDirectory();

    const QString& Directory() const { return directory_; }

    // The names of the stored lists in alphabetical order, letter case aside. A file put there by
    // hand under a name no list may have (beginning with a full stop, holding a control
    // character, named like a series) is not offered as a list.
    [[nodiscard]] QStringList Names() const;

    // Why `name` cannot name a new list, or the empty text when it can: it must not be empty, begin
    // or end with a space, begin with a full stop, hold a slash, a backslash or a control
    // character, be longer than kLongestName, be a series' number or name in any letter case
    // (96, E96, e24), or be taken already (letter case aside). `keeping` is a name left out of
    // the last check, for a rename that changes only the case of letters.
    [[nodiscard]] QString NameProblem(const QString& name, const QString& keeping = QString()) const;

    // The values of list `name`. Throws StockListError (engine/StockList.h) when the file is
    // missing or no longer reads as a stock list, with the line at fault.
    [[nodiscard]] std::vector<TableValue> Values(const QString& name) const;

    // Each returns false with a reason for a person in `reason` and leaves the store as it was.
    // Save refuses a name NameProblem objects to; Rename a new name it objects to.
    bool Save(const QString& name, const std::vector<TableValue>& values, QString& reason);
    bool Rename(const QString& name, const QString& newName, QString& reason);
    bool Remove(const QString& name, QString& reason);

    static constexpr int kLongestName = 64;

    // The file that holds list `name`: its own, whatever the letter case of its suffix, or one
    // whose name differs only in letter case; the file a new list of that name would be saved in
    // when there is none.
    [[nodiscard]] QString PathOf(const QString& name) const;

private:
    // The file Save and Rename write list `name` to.
    QString NewPathOf(const QString& name) const;

    QString directory_;
};

}  // namespace zorvik
