#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/networks/ResistorCalculator.h"
#include "engine/values/BaseValueTable.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

namespace engine_test {

// The table index of a standard value given in ohms, found by search so tests name values the
// way people do (4700, not 88).
inline int IndexOf(double ohms)
{
    static const BaseValueTable table;
    for (int i = 0; i < table.size(); ++i) {
        if (table[i].value == ohms || (ohms < 10 && std::abs(table[i].value - ohms) < 1e-9)) {
            return i;
        }
    }
    throw std::invalid_argument("not a standard value: " + std::to_string(ohms));
}

inline CandidateList CandidatesOf(std::initializer_list<double> ohms)
{
    static const BaseValueTable table;
    CandidateList list;
    for (double value : ohms) {
        list.push_back(table[IndexOf(value)]);
    }
    return list;
}

// The entries at `indices` of `table` (by default the E24 table), in that order.
inline CandidateList CandidatesOfIndices(const std::vector<int>& indices,
                                         const ValueTable& table = *SharedBaseValueTable())
{
    CandidateList list;
    for (int index : indices) {
        list.push_back(table[index]);
    }
    return list;
}

inline CandidateList AllValues(const ValueTable& table = *SharedBaseValueTable())
{
    std::vector<int> indices;
    for (int i = 0; i < table.size(); ++i) {
        indices.push_back(i);
    }
    return CandidatesOfIndices(indices, table);
}

// A drawer of stock values as people keep them: E24 values, precision values and odd ones from
// 0.01 ohm to 1 gigaohm, with their own tolerances, given out of order.
inline std::shared_ptr<const ValueTable> StockDrawer()
{
    return ValueTable::Make({
        {4700, 5},       {4990, 1},   {0.01, 1},    {0.047, 1},   {0.1, 1},     {0.47, 2},     {1, 5},
        {1.5, 5},        {2.2, 5},    {3.3, 1},     {4.99, 1},    {10, 5},      {12.1, 1},     {22, 5},
        {33.2, 1},       {47, 5},     {68, 5},      {100, 1},     {150, 5},     {220, 5},      {249, 0.1},
        {330, 5},        {470, 5},    {680, 5},     {1000, 1},    {1500, 5},    {2200, 5},     {3300, 5},
        {6800, 5},       {7777, 2},   {10000, 1},   {12345, 1},   {22000, 5},   {47000, 5},    {100000, 1},
        {220000, 5},     {470000, 5}, {1000000, 1}, {2200000, 5}, {4750000, 1}, {10000000, 5}, {100000000, 5},
        {1000000000, 5},
    });
}

// Every field equal, the doubles exactly.
inline bool SameResult(const NetResult& a, const NetResult& b)
{
    return a.type == b.type && a.r1 == b.r1 && a.r2 == b.r2 && a.r3 == b.r3 && a.r4 == b.r4 && a.value == b.value
        && a.delta == b.delta && a.absDelta == b.absDelta;
}

// A stream that swallows everything without allocating.
class NullStream : public std::ostream {
public:
    NullStream()
        : std::ostream(nullptr)
    {
    }
};

// A calculator whose timing lines go nowhere.
class QuietCalculator : public ResistorCalculator {
public:
    QuietCalculator() { SetTimingStream(sink_); }

    void Run(uint32_t mask, double required)
    {
        Reset();
        Calculate(mask, required);
    }

    std::vector<NetResult> ResultList() const
    {
        std::vector<NetResult> list;
        for (const NetResult& result : Results()) {
            list.push_back(result);
        }
        return list;
    }

private:
    NullStream sink_;
};

}  // namespace engine_test

}  // namespace zorvik
