#include "app/mainwindow/ValueGroups.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zorvik {

namespace {
// From 0.01 ohm, the lowest stock value, to the table's last value, 1 gigaohm, which has a
// header of its own.
const QStringList kDecadeLabels{
    QStringLiteral("0.01 - 0.1 Ohm"), QStringLiteral("0.1 - 1 Ohm"),   QStringLiteral("1 - 10 Ohm"),
    QStringLiteral("10 - 100 Ohm"),   QStringLiteral("100 - 1K Ohm"),  QStringLiteral("1K - 10K Ohm"),
    QStringLiteral("10K - 100K Ohm"), QStringLiteral("100K - 1M Ohm"), QStringLiteral("1M - 10M Ohm"),
    QStringLiteral("10M - 100M Ohm"), QStringLiteral("100M - 1G Ohm"), QStringLiteral("1G Ohm"),
};
constexpr int kLowestDecadeExponent = -2;

// The position in kDecadeLabels of the decade `ohms` lies in. Table values can sit a few bits
// below their decimal (a 10 computed as 1 x 10 may not), so a value that close to the decade's
// start counts as its start.
int DecadeOf(double ohms)
{
    const int exponent = static_cast<int>(std::floor(std::log10(ohms) + 1e-9));
    return std::clamp(exponent - kLowestDecadeExponent, 0, static_cast<int>(kDecadeLabels.size()) - 1);
}
}  // namespace

std::vector<int> AllIndices(const ValueTable& table)
{
    std::vector<int> indices(static_cast<size_t>(table.size()));
    for (int index = 0; index < table.size(); ++index) indices[static_cast<size_t>(index)] = index;
    return indices;
}

std::vector<ValueGroup> DecadeGroups(const ValueTable& table, const std::vector<int>& indices)
{
    std::vector<ValueGroup> groups;
    int lastDecade = -1;
    for (int index : indices) {
        const int decade = DecadeOf(table[index].value);
        if (decade != lastDecade) groups.push_back({kDecadeLabels[decade], {}});
        groups.back().indices.push_back(index);
        lastDecade = decade;
    }
    return groups;
}

}  // namespace zorvik
