#include "BaseValueTable.h"

namespace {

// Position m of this list is a value's position within its decade (IEC 60063, E24).
constexpr std::array<double, 24> kE24Mantissas = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};
constexpr int kValuesPerDecade = static_cast<int>(kE24Mantissas.size());
constexpr double kGigaohm = 1000000000.0;

}  // namespace

int SeriesStride(SeriesKind series)
{
    return kValuesPerDecade / static_cast<int>(series);
}

BaseValueTable::BaseValueTable()
{
    // The multiplier grows by repeated multiplication, and each value is one product, so the
    // first decade keeps the binary rounding of 0.1 (1.2000000000000002) that labels rely on.
    double multiplier = 0.1;
    int index = 0;
    for (int decade = 0; decade < kDecades; ++decade) {
        for (double mantissa : kE24Mantissas) {
            entries_[static_cast<std::size_t>(index)] = BaseValue{index, mantissa * multiplier};
            ++index;
        }
        multiplier *= 10;
    }
    entries_[kLastIndex] = BaseValue{kLastIndex, kGigaohm};
}

std::vector<int> BaseValueTable::OfferedIndices(SeriesKind series, int decade)
{
    std::vector<int> indices;
    if (decade == kDecades) {
        indices.push_back(kLastIndex);  // the 1 gigaohm group belongs to every series
        return indices;
    }
    const int first = decade * kValuesPerDecade;
    for (int index = first; index < first + kValuesPerDecade; index += SeriesStride(series)) {
        indices.push_back(index);
    }
    return indices;
}

void CopyCandidates(const CandidateList& from, CandidateList& to)
{
    to.insert(to.end(), from.begin(), from.end());
}
