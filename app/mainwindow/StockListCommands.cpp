// The Series boxes' stock lists: showing one in a value tree, and the commands that import,
// rename and delete them. A command never leaves its own item showing in the box: the box goes
// back to what its tree shows.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include <stdexcept>

#include "app/dialogs/MsgBox.h"
#include "app/mainwindow/CZorvikDlg.h"
#include "app/mainwindow/SeriesChoices.h"
#include "app/stock/StockListFault.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {
const QString kFileFilter = QStringLiteral("Stock lists (*.txt *.csv);;All files (*)");

// A command's text without its dots, as the title of its dialogs.
QString TitleOf(int choice)
{
    return StockListCommandText(choice).remove(QStringLiteral("..."));
}

QString TooManyValuesText(const QString& path)
{
    return QStringLiteral("%1 holds more than %2 different values, more than one calculation takes.")
        .arg(QDir::toNativeSeparators(path))
        .arg(ValueTable::kMaxSize);
}

// The values of the stock list file at `path`, in a table of their own. Throws StockListError
// for a file that does not read as a stock list and std::invalid_argument for one with too many
// values.
std::shared_ptr<const ValueTable> ReadStockTable(const QString& path, std::vector<TableValue>& values)
{
    // encodeName turns the path into the byte form the system uses for file names. `values` is
    // filled even when Make then throws; OnImportStockList saves from it, while ShowStockList
    // needs only the table.
    values = ReadStockListFile(QFile::encodeName(path).toStdString());
    return ValueTable::Make(values);
}
}  // namespace

// Reads the file and builds its table before anything shown is touched, so on either fault the
// position keeps its tree and its entry in shownChoices_. The result tells RestorePosition whether
// the saved ticks apply.
bool CZorvikDlg::ShowStockList(int position, const QString& name)
{
    const QString path = stockLists_.PathOf(name);
    QString fault;
    try {
        std::vector<TableValue> values;
        std::shared_ptr<const ValueTable> table = ReadStockTable(path, values);
        // The groups are made before the call below, because that call moves `table` away and the
        // order in which arguments are evaluated is not fixed.
        const std::vector<ValueGroup> groups = DecadeGroups(*table, AllIndices(*table));
        FillValueTree(position, std::move(table), groups);
        // Must change together with the tree: SaveSession writes this name beside the ticks it
        // reads from that tree.
        shownChoices_[static_cast<size_t>(position)] = name;
        ShowTiedPositions();
        return true;
    } catch (const StockListError& error) {
        fault = StockListFaultText(path, error);
    } catch (const std::invalid_argument&) {
        fault = TooManyValuesText(path);
    }
    // One arg call fills both places, so a name that contains %2 is not filled in again.
    ShowMessageBox(this, QStringLiteral("The stock list \u201c%1\u201d cannot be shown.\n\n%2").arg(name, fault),
                   QStringLiteral("Stock list"), QMessageBox::Critical);
    return false;
}

// Checks the file, asks for a name, saves, then shows the list. Cancelling or a faulty file ends
// it before the store is changed.
void CZorvikDlg::OnImportStockList(int position)
{
    const QString title = TitleOf(kImportChoice);
    const QString path = QFileDialog::getOpenFileName(this, title, QDir::homePath(), kFileFilter);
    if (path.isEmpty()) return;
    std::vector<TableValue> values;
    // The table is thrown away: making it here is what refuses a file with too many values before
    // it is stored.
    try {
        (void)ReadStockTable(path, values);
    } catch (const StockListError& error) {
        ShowMessageBox(this, QStringLiteral("Nothing was imported.\n\n%1").arg(StockListFaultText(path, error)), title,
                       QMessageBox::Critical);
        return;
    } catch (const std::invalid_argument&) {
        ShowMessageBox(this, QStringLiteral("Nothing was imported.\n\n%1").arg(TooManyValuesText(path)), title,
                       QMessageBox::Critical);
        return;
    }
    // completeBaseName drops only the last suffix: parts.2k.csv proposes parts.2k.
    const QString name
        = AskStockListName(title, QStringLiteral("Name of the new stock list:"), QFileInfo(path).completeBaseName());
    if (name.isEmpty()) return;
    QString reason;
    if (!stockLists_.Save(name, values, reason)) {
        ShowMessageBox(this,
                       QStringLiteral("The stock list \u201c%1\u201d could not be saved: %2\n\nNothing was imported.")
                           .arg(name, reason),
                       title, QMessageBox::Critical);
        return;
    }
    // Shown as read back from the store, so the user sees at once what the next start will load.
    ShowStockList(position, name);
    // Runs even when ShowStockList failed, since the list is in the store by now and belongs in
    // the boxes.
    RefillSeriesCombos();
}

void CZorvikDlg::OnRenameStockList(int position)
{
    const QString title = TitleOf(kRenameChoice);
    const QString name
        = StockListToChange(position, title, QStringLiteral("Rename which stock list?"), QStringLiteral("Rename"));
    if (name.isEmpty()) return;
    const QString newName
        = AskStockListName(title, QStringLiteral("New name of the stock list \u201c%1\u201d:").arg(name), name, name);
    if (newName.isEmpty() || newName == name) return;
    QString reason;
    if (!stockLists_.Rename(name, newName, reason)) {
        ShowMessageBox(this, QStringLiteral("The stock list \u201c%1\u201d could not be renamed: %2").arg(name, reason),
                       title, QMessageBox::Critical);
        return;
    }
    // The values are the same under the new name, so the trees stay as they are; only the names
    // change, in each position that shows the list.
    for (QString& shown : shownChoices_)
        if (shown == name) shown = newName;
    RefillSeriesCombos();
}

void CZorvikDlg::OnDeleteStockList(int position)
{
    const QString title = TitleOf(kDeleteChoice);
    const QString name = StockListToChange(position, title,
                                           QStringLiteral("Delete which stock list? Its values are removed for good."),
                                           QStringLiteral("Delete"));
    if (name.isEmpty()) return;
    QString reason;
    // The store goes first: when the list cannot be removed, the trees are left showing it.
    if (!stockLists_.Remove(name, reason)) {
        ShowMessageBox(this, QStringLiteral("The stock list \u201c%1\u201d could not be deleted: %2").arg(name, reason),
                       title, QMessageBox::Critical);
        return;
    }
    // Any of the positions may show the deleted list, not just the one whose box gave the command,
    // and each of those falls back to E24.
    for (int other = 0; other < static_cast<int>(shownChoices_.size()); ++other)
        if (shownChoices_[static_cast<size_t>(other)] == name) ShowSeries(other, SeriesKind::E24);
    RefillSeriesCombos();
}

QString CZorvikDlg::AskStockListName(const QString& title, const QString& prompt, const QString& proposal,
                                     const QString& keeping)
{
    QString name = proposal;
    for (;;) {
        bool accepted = false;
        // A refused name is offered again for editing, as getText starts from `name`. Trimming
        // comes before the check, so " kit " is judged and returned as "kit".
        name = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, name, &accepted).trimmed();
        // An empty result means cancelled, and both callers then stop without a change.
        if (!accepted) return {};
        const QString problem = stockLists_.NameProblem(name, keeping);
        if (problem.isEmpty()) return name;
        ShowMessageBox(this, problem + QStringLiteral(" Choose another name."), title, QMessageBox::Critical);
    }
}

QString CZorvikDlg::StockListToChange(int position, const QString& title, const QString& question,
                                      const QString& okText)
{
    const QStringList names = stockLists_.Names();
    // With no lists there is nothing to ask, and the empty result reads as a cancel.
    if (names.isEmpty()) return {};
    QInputDialog picker(this);
    picker.setWindowTitle(title);
    picker.setLabelText(question);
    picker.setComboBoxItems(names);
    // Without free text, the answer is one of the names listed above.
    picker.setComboBoxEditable(false);
    // The list the box shows is the likely one.
    const QString& shown = shownChoices_[static_cast<size_t>(position)];
    if (names.contains(shown)) picker.setTextValue(shown);
    picker.setOkButtonText(okText);
    return picker.exec() == QDialog::Accepted ? picker.textValue() : QString();
}

}  // namespace zorvik
