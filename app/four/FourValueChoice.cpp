/*
 * Handles one row of controls that picks resistor values, either a series cut to a range or a
 * stock list. The item data of the combo box tells the two apart, and both EnableRange and Read
 * branch on it. Read turns the controls into values and reports input it cannot use by throwing
 * FourInputError. Restore selects only what the combo box already offers, so the stock lists have
 * to be offered first.
 */
#include "app/four/FourValueChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/stock/StockListFault.h"
#include "app/stock/StockListStore.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/StockList.h"
#include "engine/values/ValueReading.h"

namespace zorvik {

namespace {

// The enumerators' numbers are used directly, after the E in an entry's text and as its item data,
// which Read casts back to a SeriesKind.
constexpr std::array<SeriesKind, 6> kSeries{SeriesKind::E6,  SeriesKind::E12, SeriesKind::E24,
                                            SeriesKind::E48, SeriesKind::E96, SeriesKind::E192};
const QString kDefaultSeries = QStringLiteral("E24");
// Item data of a stock list; a series carries its number.
constexpr int kStockListItem = -1;
// A kept text longer than this is no bound the user typed.
constexpr int kLongestBoundText = 32;

const QString kChoiceKey = QStringLiteral("%1Values");
const QString kFromKey = QStringLiteral("%1From");
const QString kToKey = QStringLiteral("%1To");

QLineEdit* NewBoundField(const QString& placeholder, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000.00k")) * 2);
    return field;
}

// A missing key or a value that is no string leaves the field as it is; a kept empty text clears
// it, which opens that end of the range.
void RestoreBound(const QSettings& settings, const QString& key, QLineEdit& field)
{
    const QVariant text = settings.value(key);
    if (text.typeId() == QMetaType::QString && text.toString().size() <= kLongestBoundText)
        field.setText(text.toString());
}

}  // namespace

FourValueChoice::FourValueChoice(const QString& name, QGridLayout& grid, int row)
{
    // The grid must already belong to a widget, as that widget becomes the parent of all the row's
    // controls.
    QWidget* parent = grid.parentWidget();
    nameLabel_ = new QLabel(parent);
    SetName(name);
    values_ = new QComboBox(parent);
    from_ = NewBoundField(QStringLiteral("lowest"), parent);
    dots_ = new QLabel(QStringLiteral(".."), parent);
    to_ = NewBoundField(QStringLiteral("highest"), parent);
    from_->setToolTip(QStringLiteral("The series' values from this one on (1k, 4.7k); empty: from 1 \u03A9"));
    to_->setToolTip(QStringLiteral("The series' values up to this one (100k, 1M); empty: up to 1 G\u03A9"));
    grid.addWidget(nameLabel_, row, 0);
    grid.addWidget(values_, row, 1);
    grid.addWidget(from_, row, 2);
    grid.addWidget(dots_, row, 3);
    grid.addWidget(to_, row, 4);
    OfferStockLists({});
    // This class is no QObject, so from_ serves as the context of the connection. It is made after
    // the first fill, hence the direct call below.
    QObject::connect(values_, &QComboBox::currentIndexChanged, from_, [this] { EnableRange(); });
    EnableRange();
}

void FourValueChoice::OfferStockLists(const QStringList& names)
{
    // Read before the clear, which would lose it. On the first call the box is empty and the
    // default is taken.
    const QString chosen = values_->count() > 0 ? values_->currentText() : kDefaultSeries;
    values_->clear();
    for (SeriesKind series : kSeries)
        values_->addItem(QStringLiteral("E%1").arg(static_cast<int>(series)), static_cast<int>(series));
    for (const QString& name : names) values_->addItem(name, kStockListItem);
    const int offered = values_->findText(chosen, Qt::MatchExactly);
    // findText gives -1 for a name that is gone: a row set to a stock list deleted since goes back
    // to E24.
    values_->setCurrentIndex(offered >= 0 ? offered : values_->findText(kDefaultSeries));
}

void FourValueChoice::EnableRange()
{
    const bool series = values_->currentData().toInt() != kStockListItem;
    for (QWidget* control : std::initializer_list<QWidget*>{from_, dots_, to_}) control->setEnabled(series);
}

// An empty or blank field is no error but an open end, for which the caller chooses the number;
// other text must read as a resistance.
double FourValueChoice::Bound(const QLineEdit& field, const QString& fieldName, double missing) const
{
    const QString text = field.text().trimmed();
    if (text.isEmpty()) return missing;
    double ohms = 0.0;
    if (!ReadValueText(text.toStdString(), ohms)) {
        throw FourInputError(QStringLiteral("%1, %2: \u201c%3\u201d is no resistance; write it like %4")
                                 .arg(name_, fieldName, text, QString::fromLatin1(kValueExamples))
                                 .toStdString());
    }
    return ohms;
}

PositionValues FourValueChoice::Read(const StockListStore& stockLists) const
{
    const int item = values_->currentData().toInt();
    if (item != kStockListItem) {
        // The infinities stand for open ends, so the comparison below can fail only when both
        // fields are filled. From 10k with To 1k throws, as 10000 > 1000, while equal bounds pass.
        const double from = Bound(*from_, QStringLiteral("From"), -INFINITY);
        const double to = Bound(*to_, QStringLiteral("To"), INFINITY);
        if (from > to) {
            throw FourInputError(QStringLiteral("%1: From %2 lies above To %3")
                                     .arg(name_, from_->text().trimmed(), to_->text().trimmed())
                                     .toStdString());
        }
        return SeriesValuesWithin(static_cast<SeriesKind>(item), from, to);
    }
    const QString list = values_->currentText();
    try {
        return stockLists.Values(list);
    } catch (const StockListError& error) {
        // Turned into a FourInputError, the only type OnCalculate catches, with the row, the list
        // and the reason in its message.
        throw FourInputError(QStringLiteral("%1: the stock list \u201c%2\u201d cannot be read (%3)")
                                 .arg(name_, list, StockListFaultText(stockLists.PathOf(list), error))
                                 .toStdString());
    }
}

// The bare name is kept for error messages; only the label gets the colon.
void FourValueChoice::SetName(const QString& name)
{
    name_ = name;
    nameLabel_->setText(name + QLatin1Char(':'));
}

void FourValueChoice::SetVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{nameLabel_, values_, from_, dots_, to_})
        control->setVisible(visible);
}

void FourValueChoice::Save(QSettings& settings, const QString& prefix) const
{
    // Kept as text and not as an index, since the entries' positions shift when stock lists come
    // and go. The bounds are saved even while a stock list leaves them disabled.
    settings.setValue(kChoiceKey.arg(prefix), values_->currentText());
    settings.setValue(kFromKey.arg(prefix), from_->text());
    settings.setValue(kToKey.arg(prefix), to_->text());
}

void FourValueChoice::Restore(const QSettings& settings, const QString& prefix)
{
    const int offered = values_->findText(settings.value(kChoiceKey.arg(prefix)).toString(), Qt::MatchExactly);
    if (offered >= 0) values_->setCurrentIndex(offered);
    RestoreBound(settings, kFromKey.arg(prefix), *from_);
    RestoreBound(settings, kToKey.arg(prefix), *to_);
}

}  // namespace zorvik
