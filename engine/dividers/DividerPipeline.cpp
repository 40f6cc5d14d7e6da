#include "engine/dividers/DividerPipeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/dividers/DividerMonteCarlo.h"

namespace zorvik {

namespace {

// What the dividers of one decade family share: both legs' shapes and each resistor's mantissa
// and decade, counted from the first top resistor's decade. Two dividers whose resistors are
// all the same ones times the same power of ten have the same key.
class DecadeFamily {
public:
    DecadeFamily(const LegParts& top, const LegParts& bottom)
    {
        const int base = Place(top.resistors[0].ohms).first;
        size_t next = 0;
        key_[next++] = static_cast<int64_t>(top.shape) * 4 + static_cast<int64_t>(bottom.shape);
        for (const LegParts* leg : {&top, &bottom}) {
            for (int part = 0; part < leg->count; ++part) {
                const auto [decade, mantissa] = Place(leg->resistors[static_cast<size_t>(part)].ohms);
                key_[next++] = static_cast<int64_t>(decade - base) * kMantissaEnd + mantissa;
            }
        }
    }

    auto operator<=>(const DecadeFamily&) const = default;

private:
    // Mantissas to seven digits, 1000000 to 9999999: stock values are given to a few digits, so
    // this tells them apart while the arithmetic's own noise in scaling by ten cannot.
    static constexpr int64_t kMantissaEnd = 10000000;

    static std::pair<int, int64_t> Place(double ohms)
    {
        int decade = static_cast<int>(std::floor(std::log10(ohms)));
        int64_t mantissa = std::llround(ohms / std::pow(10.0, decade) * (kMantissaEnd / 10));
        if (mantissa >= kMantissaEnd) {
            mantissa /= 10;
            ++decade;
        }
        return {decade, mantissa};
    }

    std::array<int64_t, 5> key_{};
};

// `results`, best first, without those of a family a better one already stands for; at most `count`.
std::vector<DividerResult> OnePerFamily(const std::vector<DividerResult>& results, const LegTable& top,
                                        const LegTable& bottom, size_t count)
{
    std::vector<DividerResult> listed;
    std::set<DecadeFamily> seen;
    for (const DividerResult& result : results) {
        if (listed.size() == count) break;
        if (seen.insert(DecadeFamily(top.Parts(result.top), bottom.Parts(result.bottom))).second)
            listed.push_back(result);
    }
    return listed;
}

// The best `count` dividers, one per decade family unless the request lists all: the search
// asks for more until it has `count` families or has found every divider there is.
std::vector<DividerResult> ListedDividers(const DividerRequest& request, const LegTable& top, const LegTable& bottom,
                                          size_t count, const std::stop_token& stop, const DividerProgress& progress)
{
    if (request.allDecades) return FindDividers(request.target, top, bottom, request.limits, count, stop, progress);
    const size_t all = top.size() * bottom.size();
    // A family spans at most the nine decades of the values; most span three or four.
    size_t asked = std::min(all, count * 4);
    for (;;) {
        const std::vector<DividerResult> found
            = FindDividers(request.target, top, bottom, request.limits, asked, stop, progress);
        std::vector<DividerResult> listed = OnePerFamily(found, top, bottom, count);
        if (listed.size() == count || found.size() < asked || asked == all) return listed;
        asked = std::min(all, asked * 4);
    }
}

DividerRow RowOf(const DividerRequest& request, const DividerResult& result, const LegTable& top,
                 const LegTable& bottom, const std::stop_token& stop)
{
    const LegParts topParts = top.Parts(result.top);
    const LegParts bottomParts = bottom.Parts(result.bottom);
    DividerRow row{top.Label(result.top), bottom.Label(result.bottom),
                   FiguresOf(request.target, result, topParts, bottomParts, request.feedback), std::nullopt};
    if (request.yield) {
        row.yield = SimulateYield(request.target, topParts, bottomParts, *request.yield, stop);
    }
    return row;
}

}  // namespace

DividerFindings RunDividerRequest(const DividerRequest& request, const LegTable& top, const LegTable& bottom,
                                  size_t count, std::stop_token stop, const DividerProgress& progress)
{
    // The search takes the first half of the progress when a Monte Carlo run takes the second.
    const double searched = request.yield ? 0.5 : 1.0;
    const auto searchProgress = [&progress, searched](double done) {
        if (progress) progress(done * searched);
    };
    DividerFindings findings;
    findings.results = ListedDividers(request, top, bottom, count, stop, searchProgress);
    if (stop.stop_requested()) return {};
    const double builds = request.yield ? static_cast<double>(request.yield->settings.builds) : 0.0;
    if (builds * static_cast<double>(findings.results.size()) > kMostBuildsInAll) {
        throw DividerRequestError(DividerField::Builds,
                                  std::to_string(request.yield->settings.builds) + " builds of each of "
                                      + std::to_string(findings.results.size())
                                      + " listed dividers exceed 1000000000 builds in all; ask for fewer of either");
    }
    findings.rows.reserve(findings.results.size());
    for (const DividerResult& result : findings.results) {
        findings.rows.push_back(RowOf(request, result, top, bottom, stop));
        if (stop.stop_requested()) return {};
        if (progress) {
            const double done
                = static_cast<double>(findings.rows.size()) / static_cast<double>(findings.results.size());
            progress(searched + done * (1.0 - searched));
        }
    }
    return findings;
}

std::vector<double> SimulatedOutputsOf(const DividerRequest& request, const DividerResult& result, const LegTable& top,
                                       const LegTable& bottom)
{
    MonteCarloSettings settings;
    settings.feedback = request.feedback;
    return SimulateOutputs(request.target, top.Parts(result.top), bottom.Parts(result.bottom),
                           request.yield ? request.yield->settings : settings);
}

}  // namespace zorvik
