/*
 * Builds the form for typing a stock list and carries it through to the store. The constructor
 * fills the name field with a free name and routes Save to the overridden accept(), which reads
 * the values, checks the name and writes the list, in that order. The first step to fail shows its
 * message and returns before QDialog::accept(), so the dialog closes as accepted only after a
 * successful save.
 */
#include "app/stock/TypedStockListDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <vector>

#include "app/dialogs/MsgBox.h"
#include "app/stock/StockListFault.h"
#include "app/stock/StockListStore.h"
#include "engine/values/StockList.h"

namespace zorvik {

namespace {
// The field's name in what the reader's faults say ("Values, line 2: ...").
const QString kValuesField = QStringLiteral("Values");
}  // namespace

TypedStockListDialog::TypedStockListDialog(QWidget* parent, StockListStore& store, const QString& title)
    : QDialog(parent)
    , store_(store)
    , name_(new QLineEdit(this))
    , values_(new QPlainTextEdit(this))
{
    setWindowTitle(title);
    name_->setMaxLength(StockListStore::kLongestName);
    name_->setText(ProposedName());
    name_->selectAll();
    // Tab moves on to the next field; by default the editor would insert a tab character into the
    // values.
    values_->setTabChangesFocus(true);
    values_->setPlaceholderText(QStringLiteral("4k7, 10k, 22k 1%"));
    auto* hint
        = new QLabel(QStringLiteral("One value a line, or several parted by a comma and a blank (by a blank "
                                    "alone when each has its letter: 4k7 10k). A value "
                                    "without its tolerance is a 1\u00A0% part; write others after it: 10k\u00A00.1%. "
                                    "A # starts a comment."),
                     this);
    hint->setWordWrap(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Name:"), name_);
    fields->addRow(QStringLiteral("&Values:"), values_);
    fields->addRow(QString(), hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TypedStockListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TypedStockListDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // Wide enough for a line of values and a distributor's name, tall enough for a drawer's list.
    resize(fontMetrics().averageCharWidth() * 72, fontMetrics().height() * 20);
}

void TypedStockListDialog::accept()
{
    // Must outlive the call of `read` below, whose string_view points into these bytes without
    // copying them.
    const QByteArray text = values_->toPlainText().toUtf8();
    std::vector<TableValue> values;
    QString fault;
    int faultLine = 0;
    const auto read
        = [&text] { return ReadStockListText(std::string_view(text.constData(), static_cast<size_t>(text.size()))); };
    if (!ReadStockTable(kValuesField, read, values, fault, &faultLine)) {
        Refuse(QStringLiteral("Nothing was saved.\n\n%1").arg(fault));
        SelectValuesLine(faultLine);
        return;
    }
    // The trimmed name is the one checked, saved and later returned by SavedName(), so blanks
    // around it never reach the store.
    const QString name = name_->text().trimmed();
    if (const QString problem = store_.NameProblem(name); !problem.isEmpty()) {
        Refuse(problem + QStringLiteral(" Choose another name."));
        name_->setFocus();
        name_->selectAll();
        return;
    }
    QString reason;
    if (!store_.Save(name, values, reason)) {
        Refuse(QStringLiteral("The stock list \u201c%1\u201d could not be saved: %2").arg(name, reason));
        return;
    }
    // Set before the base call, which ends exec() and emits accepted(), so that whoever reacts to
    // either can already read the name.
    savedName_ = name;
    QDialog::accept();
}

QString TypedStockListDialog::ProposedName() const
{
    const QString base = QStringLiteral("New list");
    QString name = base;
    // If the store refuses "New list" and "New list 2", n reaches 3 and "New list 3" is tried
    // next. Any problem the store reports, not just a name in use, moves the loop on.
    for (int n = 2; !store_.NameProblem(name).isEmpty(); ++n) name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

void TypedStockListDialog::Refuse(const QString& message)
{
    ShowMessageBox(this, message, windowTitle(), QMessageBox::Critical);
}

void TypedStockListDialog::SelectValuesLine(int line)
{
    values_->setFocus();
    // accept() starts the fault's line at 0, so a fault without a line moves only the focus.
    if (line <= 0) return;
    QTextCursor cursor(values_->document()->findBlockByNumber(line - 1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    values_->setTextCursor(cursor);
}

}  // namespace zorvik
