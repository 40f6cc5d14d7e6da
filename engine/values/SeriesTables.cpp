#include "engine/values/SeriesTables.h"

#include <array>

namespace zorvik {

namespace {

// The E192 numbers of one decade (IEC 60063). E96 is every second of them and E48 every fourth;
// 920 is the standard's own number where rounding the geometric series would give 919.
constexpr std::array<int, 192> kE192Numbers = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Values per decade of the table `series` draws from.
int TableValuesPerDecade(SeriesKind series)
{
    return static_cast<int>(series) * SeriesStride(series);
}

// The table of a three-digit series: every `stride`-th E192 number of each decade.
class PreciseSeriesTable : public ValueTable {
public:
    PreciseSeriesTable(int stride, double tolerance)
        : ValueTable(Entries(stride), Tolerances(stride, tolerance))
    {
    }

private:
    static std::vector<BaseValue> Entries(int stride)
    {
        std::vector<BaseValue> entries;
        double multiplier = 1;  // 10^decade, exact
        for (int decade = 0; decade < BaseValueTable::kDecades; ++decade) {
            for (size_t m = 0; m < kE192Numbers.size(); m += static_cast<size_t>(stride)) {
                // The product is a whole number, so the one division rounds to the double nearest
                // the decimal value (1.02, not 102 * 0.01 = 1.0200000000000000178...).
                const double ohms = kE192Numbers[m] * multiplier / 100;
                entries.push_back(BaseValue{static_cast<int32_t>(entries.size()), ohms});
            }
            multiplier *= 10;
        }
        entries.push_back(BaseValue{static_cast<int32_t>(entries.size()), ValueTable::kHighestOhms});
        return entries;
    }

    static std::vector<double> Tolerances(int stride, double tolerance)
    {
        const size_t perDecade = kE192Numbers.size() / static_cast<size_t>(stride);
        return std::vector<double>(BaseValueTable::kDecades * perDecade + 1, tolerance);
    }
};

}  // namespace

std::shared_ptr<const BaseValueTable> SharedBaseValueTable()
{
    static const auto e24 = std::make_shared<const BaseValueTable>();
    return e24;
}

std::shared_ptr<const ValueTable> SeriesTable(SeriesKind series)
{
    static const auto e48 = std::make_shared<const PreciseSeriesTable>(4, 2.0);
    static const auto e96 = std::make_shared<const PreciseSeriesTable>(2, 1.0);
    static const auto e192 = std::make_shared<const PreciseSeriesTable>(1, 0.5);
    switch (series) {
    case SeriesKind::E48: return e48;
    case SeriesKind::E96: return e96;
    case SeriesKind::E192: return e192;
    default: return SharedBaseValueTable();
    }
}

std::vector<int> OfferedIndices(SeriesKind series, int decade)
{
    const int perDecade = TableValuesPerDecade(series);
    std::vector<int> indices;
    if (decade == BaseValueTable::kDecades) {
        indices.push_back(BaseValueTable::kDecades * perDecade);  // the 1 gigaohm group belongs to every series
        return indices;
    }
    const int first = decade * perDecade;
    for (int index = first; index < first + perDecade; index += SeriesStride(series)) {
        indices.push_back(index);
    }
    return indices;
}

std::vector<int> SeriesIndices(SeriesKind series)
{
    std::vector<int> indices;
    // Decade kDecades is the 1 gigaohm group, which every series offers.
    for (int decade = 0; decade <= BaseValueTable::kDecades; ++decade) {
        const std::vector<int> offered = OfferedIndices(series, decade);
        indices.insert(indices.end(), offered.begin(), offered.end());
    }
    return indices;
}

std::vector<TableValue> SeriesValuesWithin(SeriesKind series, double min, double max)
{
    constexpr double kRelativeMatch = 1e-9;
    const std::shared_ptr<const ValueTable> table = SeriesTable(series);
    std::vector<TableValue> values;
    for (int index : SeriesIndices(series)) {
        const double value = (*table)[index].value;
        if (value >= min * (1 - kRelativeMatch) && value <= max * (1 + kRelativeMatch))
            values.push_back({value, table->Tolerance(index)});
    }
    return values;
}

}  // namespace zorvik
