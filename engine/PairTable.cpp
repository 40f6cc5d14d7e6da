#include "PairTable.h"

SeriesPairTable::SeriesPairTable(const BaseValueTable& values)
    : PairTable(values, NetSeries, [](double smaller, double larger) { return smaller + larger; })
{
}

ParallelPairTable::ParallelPairTable(const BaseValueTable& values)
    : PairTable(values, NetParallel,
                [](double smaller, double larger) { return (smaller * larger) / (smaller + larger); })
{
}
