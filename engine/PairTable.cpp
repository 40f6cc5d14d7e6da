#include "PairTable.h"

#include "StableRadixSort.h"

SeriesPairTable::SeriesPairTable(const BaseValueTable& values)
    : PairTable(values, NetSeries, [](double smaller, double larger) { return smaller + larger; })
{
}

ParallelPairTable::ParallelPairTable(const BaseValueTable& values)
    : PairTable(values, NetParallel,
                [](double smaller, double larger) { return (smaller * larger) / (smaller + larger); })
{
}

void PairTable::SortByValue()
{
    // The records are in key order, so a stable sort by value leaves equal values in key order.
    byValue_.reserve(records_.size());
    for (const NetResult& record : records_) {
        byValue_.push_back(PairCandidate{record.value, record.r1, record.r2});
    }
    std::vector<PairCandidate> scratch;
    StableRadixSort(byValue_, scratch, [](const PairCandidate& pair) { return pair.value; });
}
