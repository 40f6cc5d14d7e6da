#pragma once

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseValueTable.h"
#include "ResistorCalculator.h"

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

inline CandidateList CandidatesOfIndices(const std::vector<int>& indices)
{
    static const BaseValueTable table;
    CandidateList list;
    for (int index : indices) {
        list.push_back(table[index]);
    }
    return list;
}

inline CandidateList AllValues()
{
    std::vector<int> indices;
    for (int i = 0; i < BaseValueTable::kSize; ++i) {
        indices.push_back(i);
    }
    return CandidatesOfIndices(indices);
}

// Every field equal, the doubles exactly.
inline bool SameResult(const NetResult& a, const NetResult& b)
{
    return a.type == b.type && a.r1 == b.r1 && a.r2 == b.r2 && a.r3 == b.r3 && a.value == b.value &&
           a.delta == b.delta && a.absDelta == b.absDelta;
}

// A stream that swallows everything without allocating.
class NullStream : public std::ostream {
public:
    NullStream() : std::ostream(nullptr) {}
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
