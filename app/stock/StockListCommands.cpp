// A command never leaves its own item showing in the Series box: the window shows what its tree
// shows again, before any of these dialogs opens.
#include "app/stock/StockListCommands.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include "app/dialogs/MsgBox.h"
#include "app/stock/StockListFault.h"
#include "app/stock/StockListStore.h"
#include "app/stock/TypedStockListDialog.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {
const QString kFileFilter = QStringLiteral("Stock lists (*.txt *.csv);;All files (*)");

// A command's text without its dots, as the title of its dialogs.
QString TitleOf(int choice)
{
    // "Rename stock list..." in the box becomes "Rename stock list" over the dialog.
    return StockListCommandText(choice).remove(QStringLiteral("..."));
}

// The values of the stock list file at `path`, as ReadStockTable (StockListFault.h) gives them.
std::shared_ptr<const ValueTable> ReadStockFile(const QString& path, std::vector<TableValue>& values, QString& fault)
{
    // The read is handed over as a function, not done here, so that what it throws is caught
    // inside ReadStockTable and comes back as `fault`.
    return ReadStockTable(
        path, [&path] { return ReadStockListFile(QFile::encodeName(path).toStdString()); }, values, fault);
}
}  // namespace

QString StockListCommandText(int choice)
{
    switch (choice) {
    case kImportChoice: return QStringLiteral("Import stock list...");
    case kNewListChoice: return QStringLiteral("New list from values...");
    case kRenameChoice: return QStringLiteral("Rename stock list...");
    case kDeleteChoice: return QStringLiteral("Delete stock list...");
    // Item data that is no command, such as 0 or above, gives an empty text.
    default: return {};
    }
}

StockListCommands::StockListCommands(QWidget* parent, StockListStore& store)
    : parent_(parent)
    , store_(store)
{
}

std::shared_ptr<const ValueTable> StockListCommands::Table(const QString& name) const
{
    std::vector<TableValue> values;
    QString fault;
    // A list whose file is gone still gets a path from PathOf, the one it would be saved under, so
    // the loss shows up as a read failure and is told below. Only the table is handed on; `values`
    // ends with this call.
    std::shared_ptr<const ValueTable> table = ReadStockFile(store_.PathOf(name), values, fault);
    if (!table)
        ShowMessageBox(parent_, QStringLiteral("The stock list \u201c%1\u201d cannot be shown.\n\n%2").arg(name, fault),
                       QStringLiteral("Stock list"), QMessageBox::Critical);
    return table;
}

// The file is read before a name is asked for, so a bad file is refused before the user has typed
// anything. The values then wait in memory, and Save writes those without reading the file again.
QString StockListCommands::Import() const
{
    const QString title = TitleOf(kImportChoice);
    const QString path = QFileDialog::getOpenFileName(parent_, title, QDir::homePath(), kFileFilter);
    if (path.isEmpty()) return {};
    std::vector<TableValue> values;
    QString fault;
    // The table itself is dropped: making it is how a file with more different values than one
    // calculation takes is refused before it gets into the store.
    if (!ReadStockFile(path, values, fault)) {
        ShowMessageBox(parent_, QStringLiteral("Nothing was imported.\n\n%1").arg(fault), title, QMessageBox::Critical);
        return {};
    }
    // The file's name without its last suffix is the proposal: "my.parts.csv" offers "my.parts".
    // AskName checks it like typed text once the user accepts it.
    const QString name
        = AskName(title, QStringLiteral("Name of the new stock list:"), QFileInfo(path).completeBaseName());
    if (name.isEmpty()) return {};
    QString reason;
    // Save checks the name once more, so a list that took it since AskName's check is not
    // overwritten.
    if (!store_.Save(name, values, reason)) {
        ShowMessageBox(parent_,
                       QStringLiteral("The stock list \u201c%1\u201d could not be saved: %2\n\nNothing was imported.")
                           .arg(name, reason),
                       title, QMessageBox::Critical);
        return {};
    }
    return name;
}

QString StockListCommands::NewFromValues() const
{
    TypedStockListDialog dialog(parent_, store_, TitleOf(kNewListChoice));
    return dialog.exec() == QDialog::Accepted ? dialog.SavedName() : QString();
}

std::optional<StockListCommands::Renamed> StockListCommands::Rename(const QString& shown) const
{
    const QString title = TitleOf(kRenameChoice);
    const QString name
        = ListToChange(shown, title, QStringLiteral("Rename which stock list?"), QStringLiteral("Rename"));
    if (name.isEmpty()) return std::nullopt;
    // The old name goes in twice, as the text to edit and as the name to leave out of the check
    // for taken names. Without the second, changing "parts" to "Parts" would be refused as taken.
    const QString newName
        = AskName(title, QStringLiteral("New name of the stock list \u201c%1\u201d:").arg(name), name, name);
    // An unchanged name passes AskName's check for the same reason, so it is caught here and
    // counts as no change.
    if (newName.isEmpty() || newName == name) return std::nullopt;
    QString reason;
    if (!store_.Rename(name, newName, reason)) {
        ShowMessageBox(parent_,
                       QStringLiteral("The stock list \u201c%1\u201d could not be renamed: %2").arg(name, reason),
                       title, QMessageBox::Critical);
        return std::nullopt;
    }
    return Renamed{name, newName};
}

QString StockListCommands::Delete(const QString& shown) const
{
    const QString title = TitleOf(kDeleteChoice);
    // This picker is also the only confirmation: once its Delete button is pressed, the file is
    // removed with no further question.
    const QString name
        = ListToChange(shown, title, QStringLiteral("Delete which stock list? Its values are removed for good."),
                       QStringLiteral("Delete"));
    if (name.isEmpty()) return {};
    QString reason;
    if (!store_.Remove(name, reason)) {
        ShowMessageBox(parent_,
                       QStringLiteral("The stock list \u201c%1\u201d could not be deleted: %2").arg(name, reason),
                       title, QMessageBox::Critical);
        return {};
    }
    return name;
}

QString StockListCommands::AskName(const QString& title, const QString& prompt, const QString& proposal,
                                   const QString& keeping) const
{
    // Kept outside the loop, so that a refused name comes back in the field to be corrected. Each
    // answer is trimmed before the check: " parts " is taken as "parts".
    QString name = proposal;
    for (;;) {
        bool accepted = false;
        name = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, name, &accepted).trimmed();
        // Tested before the text: an empty text that was accepted goes on to NameProblem, which
        // refuses it, so an empty result always means the user gave up.
        if (!accepted) return {};
        const QString problem = store_.NameProblem(name, keeping);
        if (problem.isEmpty()) return name;
        ShowMessageBox(parent_, problem + QStringLiteral(" Choose another name."), title, QMessageBox::Critical);
    }
}

// With no lists stored no dialog opens, and the caller sees the same empty result as after a
// cancel.
QString StockListCommands::ListToChange(const QString& shown, const QString& title, const QString& question,
                                        const QString& okText) const
{
    const QStringList names = store_.Names();
    if (names.isEmpty()) return {};
    QInputDialog picker(parent_);
    picker.setWindowTitle(title);
    picker.setLabelText(question);
    picker.setComboBoxItems(names);
    // Not editable, so the answer is one of the names just read from the store.
    picker.setComboBoxEditable(false);
    // The list the box shows is the likely one.
    if (names.contains(shown)) picker.setTextValue(shown);
    picker.setOkButtonText(okText);
    return picker.exec() == QDialog::Accepted ? picker.textValue() : QString();
}

}  // namespace zorvik
