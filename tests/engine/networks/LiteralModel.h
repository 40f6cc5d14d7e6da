#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/networks/NetResult.h"
#include "engine/values/SeriesTables.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

namespace engine_test {

// The calculation written the slow, literal way, as an oracle for the engine: ordered maps for
// the pair tables, multimaps for every result set (equal keys keep insertion order), a tree set
// of triple keys, and the window walked step by step with its four phases. Records are plain
// values here.
class LiteralModel {
public:
    // Pair maps of every pair of `values` (by default the E24 table), made the slow way.
    explicit LiteralModel(const ValueTable& values = *SharedBaseValueTable())
    {
        for (int p = 0; p < values.size(); ++p) {
            for (int q = 0; q <= p; ++q) {
                const double a = values[q].value;
                const double b = values[p].value;
                const uint32_t key = static_cast<uint32_t>(p) << 16 | static_cast<uint32_t>(q);
                series_[key] = NetResult{NetSeries, p, q, -1, a + b, 0, 0};
                parallel_[key] = NetResult{NetParallel, p, q, -1, (a * b) / (a + b), 0, 0};
            }
        }
    }

    std::vector<NetResult> Calculate(const CandidateList& r1, const CandidateList& r2, const CandidateList& r3,
                                     uint32_t mask, double required) const
    {
        std::map<int, std::multimap<double, NetResult>> sets;
        if (mask & NetNearest) {
            for (const BaseValue& c : r1) {
                const double delta = c.value - required;
                sets[NetNearest].emplace(std::fabs(delta),
                                         NetResult{NetNearest, c.index, -1, -1, c.value, delta, std::fabs(delta)});
            }
        }
        for (const auto& [shape, table] : {std::pair{NetParallel, &parallel_}, std::pair{NetSeries, &series_}}) {
            if ((mask & shape) == 0) {
                continue;
            }
            for (const BaseValue& a : r1) {
                for (const BaseValue& b : r2) {
                    if (const std::optional<NetResult> pair = FormPair(*table, a, b, r1, r2)) {
                        NetResult result = *pair;
                        result.delta = result.value - required;
                        result.absDelta = std::fabs(result.delta);
                        sets[shape].emplace(result.absDelta, result);
                    }
                }
            }
        }
        for (NetType shape : {NetParallel3, NetSeries3, NetParallelSeries, NetSeriesParallel}) {
            if (mask & shape) {
                ThreeResistors(shape, r1, r2, r3, required, sets[shape]);
            }
        }
        std::multimap<double, NetResult> merged;
        for (NetType shape :
             {NetNearest, NetParallel, NetSeries, NetSeries3, NetSeriesParallel, NetParallel3, NetParallelSeries}) {
            for (const auto& entry : sets[shape]) {
                merged.insert(entry);
            }
        }
        std::vector<NetResult> results;
        for (const auto& entry : merged) {
            results.push_back(entry.second);
        }
        return results;
    }

private:
    static bool Holds(const CandidateList& list, const BaseValue& value)
    {
        return std::any_of(list.begin(), list.end(),
                           [&](const BaseValue& entry) { return entry.index == value.index; });
    }

    // R1 candidate a and R2 candidate b form a pair when a is not below b, and also when it is,
    // unless b is an R1 candidate and a an R2 candidate (then b and a form the pair). The record
    // shows a as R1 and b as R2, with the value the map holds for the two.
    static std::optional<NetResult> FormPair(const std::map<uint32_t, NetResult>& table, const BaseValue& a,
                                             const BaseValue& b, const CandidateList& r1, const CandidateList& r2)
    {
        if (a.index < b.index && Holds(r1, b) && Holds(r2, a)) {
            return std::nullopt;
        }
        const int larger = std::max(a.index, b.index);
        const int smaller = std::min(a.index, b.index);
        NetResult pair = table.at(static_cast<uint32_t>(larger) << 16 | static_cast<uint32_t>(smaller));
        pair.r1 = a.index;
        pair.r2 = b.index;
        return pair;
    }

    void ThreeResistors(NetType shape, const CandidateList& r1, const CandidateList& r2, const CandidateList& r3,
                        double required, std::multimap<double, NetResult>& out) const
    {
        const bool seriesPairs = shape == NetSeries3 || shape == NetSeriesParallel;
        const bool r3InSeries = shape == NetSeries3 || shape == NetParallelSeries;
        const bool symmetric = shape == NetSeries3 || shape == NetParallel3;
        const std::map<uint32_t, NetResult>& table = seriesPairs ? series_ : parallel_;
        std::multimap<double, NetResult> pairSet;
        for (const BaseValue& a : r1) {
            for (const BaseValue& b : r2) {
                if (const std::optional<NetResult> pair = FormPair(table, a, b, r1, r2)) {
                    pairSet.emplace(pair->value, *pair);
                }
            }
        }
        std::set<uint64_t> triples;
        for (const BaseValue& c : r3) {
            // An R3 with which no pair reaches the required value sends the window to the end of
            // the pair set that comes nearest: the smallest pairs in series, the largest in parallel.
            double target = 0;
            if (r3InSeries) {
                target = c.value > required ? 0.0 : required - c.value;
            } else {
                target = c.value <= required ? std::numeric_limits<double>::infinity()
                                             : 1.0 / (1.0 / required - 1.0 / c.value);
            }
            auto up = pairSet.lower_bound(target);
            auto down = up;
            int evaluated = 0;
            const auto evaluate = [&](const NetResult& pair) {
                ++evaluated;
                if (symmetric) {
                    int k[3] = {pair.r1, pair.r2, c.index};
                    std::sort(std::begin(k), std::end(k));
                    if (!triples
                             .insert(static_cast<uint64_t>(k[0]) << 32 | static_cast<uint64_t>(k[1]) << 16
                                     | static_cast<uint64_t>(k[2]))
                             .second) {
                        return;
                    }
                }
                const double value
                    = r3InSeries ? c.value + pair.value : (pair.value * c.value) / (pair.value + c.value);
                // Value minus required, as every other shape: the literal algorithm's required minus
                // value gave the three-resistor shapes the other sign.
                const double delta = value - required;
                out.emplace(std::fabs(delta),
                            NetResult{shape, pair.r1, pair.r2, c.index, value, delta, std::fabs(delta)});
            };
            for (int step = 0; step < 50 && evaluated < 100 && up != pairSet.end(); ++step) {
                evaluate((up++)->second);
            }
            for (int step = 0; step < 50 && evaluated < 100 && down != pairSet.begin(); ++step) {
                evaluate((--down)->second);
            }
            while (evaluated < 100 && up != pairSet.end()) {
                evaluate((up++)->second);
            }
            while (evaluated < 100 && down != pairSet.begin()) {
                evaluate((--down)->second);
            }
        }
    }

    std::map<uint32_t, NetResult> series_;
    std::map<uint32_t, NetResult> parallel_;
};

}  // namespace engine_test

}  // namespace zorvik
