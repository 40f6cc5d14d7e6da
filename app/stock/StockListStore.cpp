#include "app/stock/StockListStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include "engine/values/StockList.h"

namespace zorvik {

namespace {
const QString kSuffix = QStringLiteral(".txt");
// The main window's Series boxes show the series' numbers, the Dividers window's leg boxes their
// names (E96); a list named like either could not be told from the series.
const QStringList kSeriesNumbers{QStringLiteral("24"), QStringLiteral("12"), QStringLiteral("6"),
                                 QStringLiteral("48"), QStringLiteral("96"), QStringLiteral("192")};

bool IsSeriesName(const QString& name)
{
    const bool named = name.startsWith(QLatin1Char('E'), Qt::CaseInsensitive);
    return kSeriesNumbers.contains(named ? name.mid(1) : name);
}

bool HoldsForbiddenCharacter(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format;
    });
}

// One value a line, with its tolerance, so that a list reads back exactly as it was imported.
QByteArray StockListText(const std::vector<TableValue>& values)
{
    QByteArray text("# Zorvik stock list: ohms and tolerance\n");
    for (const TableValue& value : values)
        text += QByteArray::number(value.ohms, 'g', 12) + ' ' + QByteArray::number(value.tolerance, 'g', 12) + "%\n";
    return text;
}
}  // namespace

StockListStore::StockListStore(QString directory)
    : directory_(std::move(directory))
{
}

QString StockListStore::DefaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zorvik/stock-lists");
}

QStringList StockListStore::Names() const
{
    QStringList names;
    for (const QString& file : QDir(directory_).entryList({QLatin1Char('*') + kSuffix}, QDir::Files | QDir::Readable)) {
        const QString name = file.chopped(kSuffix.size());
        // A file put there by hand under a name the window would refuse is left alone.
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !HoldsForbiddenCharacter(name)
            && !IsSeriesName(name))
            names << name;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString StockListStore::NameProblem(const QString& name, const QString& keeping) const
{
    if (name.trimmed().isEmpty()) return QStringLiteral("The name is empty.");
    if (name.trimmed() != name) return QStringLiteral("The name begins or ends with a space.");
    if (name.startsWith(QLatin1Char('.'))) return QStringLiteral("The name begins with a full stop.");
    if (HoldsForbiddenCharacter(name))
        return QStringLiteral("The name holds a slash, a backslash or a control character.");
    if (name.size() > kLongestName) return QStringLiteral("The name is longer than %1 characters.").arg(kLongestName);
    if (IsSeriesName(name)) return QStringLiteral("%1 is the name of a series.").arg(name);
    for (const QString& taken : Names())
        if (taken.compare(name, Qt::CaseInsensitive) == 0 && taken != keeping)
            return QStringLiteral("There is a stock list named \u201c%1\u201d already.").arg(taken);
    return {};
}

std::vector<TableValue> StockListStore::Values(const QString& name) const
{
    return ReadStockListFile(QFile::encodeName(PathOf(name)).toStdString());
}

bool StockListStore::Save(const QString& name, const std::vector<TableValue>& values, QString& reason)
{
    reason = NameProblem(name);
    if (!reason.isEmpty()) return false;
    if (!QDir().mkpath(directory_)) {
        reason = QStringLiteral("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(directory_));
        return false;
    }
    QSaveFile file(NewPathOf(name));
    const QByteArray text = StockListText(values);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool StockListStore::Rename(const QString& name, const QString& newName, QString& reason)
{
    reason = NameProblem(newName, name);
    if (!reason.isEmpty()) return false;
    QFile file(PathOf(name));
    if (!file.rename(NewPathOf(newName))) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool StockListStore::Remove(const QString& name, QString& reason)
{
    QFile file(PathOf(name));
    if (!file.remove()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

QString StockListStore::PathOf(const QString& name) const
{
    // The file as Names() found it, its suffix in any case; else one whose name differs from the
    // list's only in letter case, as a file copied by hand or from another system may.
    const QStringList files = QDir(directory_).entryList({QLatin1Char('*') + kSuffix}, QDir::Files);
    QString found;
    for (const QString& file : files) {
        const QString fileName = file.chopped(kSuffix.size());
        if (fileName == name) return directory_ + QLatin1Char('/') + file;
        if (found.isEmpty() && fileName.compare(name, Qt::CaseInsensitive) == 0) found = file;
    }
    return found.isEmpty() ? NewPathOf(name) : directory_ + QLatin1Char('/') + found;
}

QString StockListStore::NewPathOf(const QString& name) const
{
    return directory_ + QLatin1Char('/') + name + kSuffix;
}

}  // namespace zorvik
