/*
 * Phrases the covering problem as clauses for a SAT solver, searches for a smallest set of values,
 * then for the cheapest set of a given size. The constructor adds the clauses of each demand and
 * then a counter over the value variables. FewestValues lowers the counter's limit until no
 * smaller set exists; SettleTies first lowers the number of positions on networks, then enumerates
 * the sets that remain and compares their costs. Both share one solver, and the sets SettleTies
 * excludes stay excluded, so FewestValues has to run first.
 */
#include "engine/boards/internal/CoverSearch.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

namespace zorvik {

namespace {

// A pair of a value with itself needs that one value only, so it counts as lone alongside the
// singles.
bool IsLone(const ServingOption& option)
{
    return option.r2 < 0 || option.r2 == option.r1;
}

// A variable for each value some option uses, numbered first; 0 for the others.
std::vector<int> ValueVariables(SatSolver& solver, size_t valueCount, const std::vector<CoverDemand>& demands)
{
    std::vector<int> variable(valueCount, 0);
    for (const CoverDemand& demand : demands) {
        for (const ServingOption& option : demand.options) {
            for (int value : {option.r1, option.r2}) {
                if (value >= 0 && variable[value] == 0) variable[value] = solver.NewVariable();
            }
        }
    }
    return variable;
}

std::vector<int> UsedValueVariables(const std::vector<int>& variables)
{
    std::vector<int> present;
    std::copy_if(variables.begin(), variables.end(), std::back_inserter(present), [](int v) { return v != 0; });
    return present;
}

}  // namespace

// Initialising valueVariable_ uses solver_ and demands_, so the class has to declare both before
// it.
CoverSearch::CoverSearch(std::span<const double> values, std::vector<CoverDemand> demands, size_t mostValues,
                         std::chrono::steady_clock::time_point deadline, std::stop_token stop)
    : values_(values)
    , demands_(std::move(demands))
    , valueVariable_(ValueVariables(solver_, values.size(), demands_))
{
    constexpr size_t kDemandsBetweenClockReads = 32;
    for (size_t d = 0; d < demands_.size(); ++d) {
        // Time running out leaves valueCount_ unset. FewestValues and SettleTies dereference it,
        // so neither may run on a model cut short here.
        if (d % kDemandsBetweenClockReads == 0
            && (stop.stop_requested() || std::chrono::steady_clock::now() >= deadline))
            return;
        AddDemand(demands_[d]);
    }
    valueCount_.emplace(solver_, UsedValueVariables(valueVariable_), static_cast<int>(mostValues));
}

void CoverSearch::AddDemand(const CoverDemand& demand)
{
    std::set<int> lone;
    for (const ServingOption& option : demand.options) {
        if (IsLone(option)) lone.insert(option.r1);
    }
    // A pair with a lone value needs more than that value alone: no smallest set needs it.
    std::map<int, std::set<int>> partnersOf;
    for (const ServingOption& option : demand.options) {
        if (IsLone(option) || lone.contains(option.r1) || lone.contains(option.r2)) continue;
        // Distance is by ratio: for 30 + 70 at 100 ohms the logarithms give 1.20 and 0.36, so 70
        // is the nearer. Grouping pairs by their nearer value takes one variable per group instead
        // of one per pair.
        const bool firstNearer = std::abs(std::log(values_[option.r1] / demand.ohms))
            <= std::abs(std::log(values_[option.r2] / demand.ohms));
        const auto [nearer, partner] = firstNearer ? std::pair(option.r1, option.r2) : std::pair(option.r2, option.r1);
        partnersOf[nearer].insert(partner);
    }
    std::set<int> anchors = lone;
    std::vector<int> served;
    for (int value : lone) served.push_back(valueVariable_[value]);
    for (const auto& [nearer, partners] : partnersOf) {
        anchors.insert(nearer);
        // A pair of the nearer value and one of its partners.
        const int pair = solver_.NewVariable();
        served.push_back(pair);
        // The implication runs one way: a true pair variable forces the nearer value and some
        // partner. The solver may leave it false when both are taken, which does no harm, as
        // `served` needs just one true literal.
        solver_.AddClause({-pair, valueVariable_[nearer]});
        std::vector<int> withPartner{-pair};
        for (int partner : partners) withPartner.push_back(valueVariable_[partner]);
        solver_.AddClause(withPartner);
    }
    // Each demand needs at least one option: an empty clause cannot be satisfied, and DemandsApart
    // reads the last anchor of every demand.
    solver_.AddClause(served);
    anchors_.emplace_back(anchors.begin(), anchors.end());
}

CoverSearch::Fewest CoverSearch::FewestValues(ValueSet start, std::chrono::steady_clock::time_point deadline,
                                              std::stop_token stop)
{
    Fewest fewest{std::move(start)};
    // The start set has to serve every demand, as it is the answer if nothing smaller turns up.
    // From 8 values the solver is asked for at most 7; if it finds 5, the next question is 4, and
    // a no proves 5.
    for (;;) {
        const size_t size = SizeOf(fewest.set);
        if (size == 0) break;  // nothing to serve
        const SatSolver::Result result
            = solver_.Solve({valueCount_->AtMost(static_cast<int>(size - 1))}, deadline, stop);
        if (result == SatSolver::Result::kUnsatisfiable) break;
        if (result == SatSolver::Result::kStopped) {
            // Even without an answer from the solver, the set is proven smallest when as many
            // demands lie apart as it has values.
            fewest.bound = std::min(DemandsApart(), size);
            fewest.proven = fewest.bound == size;
            return fewest;
        }
        fewest.set = SetFound();
    }
    fewest.proven = true;
    fewest.bound = SizeOf(fewest.set);
    return fewest;
}

CoverSearch::Ties CoverSearch::SettleTies(ValueSet start, size_t size,
                                          const std::function<double(const ValueSet&)>& cost,
                                          std::chrono::steady_clock::time_point deadline, std::stop_token stop)
{
    Ties ties{std::move(start)};
    double lowest = cost(ties.set);
    const size_t startNetworks = NetworkPositions(ties.set);
    // Each demand no single of the set serves, weighing the positions it stands for.
    std::vector<WeightedLiteral> onNetwork;
    std::vector<size_t> weights;
    for (const CoverDemand& demand : demands_) {
        // `single` can be true only if a value serving the demand alone is taken; a demand with no
        // such option gets the clause -single and so counts as on a network in every solution.
        const int single = solver_.NewVariable();
        std::vector<int> bySingle{-single};
        for (const ServingOption& option : demand.options) {
            if (option.net == Combination::kSingle) bySingle.push_back(valueVariable_[option.r1]);
        }
        solver_.AddClause(bySingle);
        onNetwork.push_back({-single, demand.positions});
        weights.push_back(demand.positions);
    }
    // A count of more sums than the solver can hold: the ties stay as the start set has them.
    if (CounterClauses(weights, startNetworks) > kMostCounterClauses) return ties;
    const AtMostCounter networkCount(solver_, onNetwork, static_cast<int>(startNetworks));
    const int mostValues = valueCount_->AtMost(static_cast<int>(size));
    const auto consider = [&] {
        ValueSet set = SetFound();
        const double setCost = cost(set);
        if (setCost < lowest) {
            lowest = setCost;
            ties.set = std::move(set);
        }
    };
    // The fewest positions on networks: each time fewer than the last set found.
    size_t networks = startNetworks;
    while (networks > 0) {
        const SatSolver::Result result
            = solver_.Solve({mostValues, networkCount.AtMost(static_cast<int>(networks - 1))}, deadline, stop);
        if (result == SatSolver::Result::kStopped) return ties;
        if (result == SatSolver::Result::kUnsatisfiable) break;
        consider();
        // Recomputed from the set, since the solver may leave `single` false where a single does
        // serve: the true count can be lower than the limit just met.
        networks = NetworkPositions(SetFound());
    }
    // Then every set with that few, each excluded once it has been costed.
    const int mostNetworks = networkCount.AtMost(static_cast<int>(networks));
    for (;;) {
        const SatSolver::Result result = solver_.Solve({mostValues, mostNetworks}, deadline, stop);
        if (result == SatSolver::Result::kStopped) return ties;
        if (result == SatSolver::Result::kUnsatisfiable) break;
        consider();
        Exclude(SetFound());
    }
    ties.settled = true;
    return ties;
}

ValueSet CoverSearch::SetFound() const
{
    ValueSet set(values_.size(), 0);
    for (size_t value = 0; value < values_.size(); ++value) {
        set[value] = valueVariable_[value] != 0 && solver_.IsTrue(valueVariable_[value]);
    }
    return set;
}

size_t SizeOf(const ValueSet& set)
{
    return static_cast<size_t>(std::count(set.begin(), set.end(), 1));
}

size_t CoverSearch::NetworkPositions(const ValueSet& set) const
{
    size_t positions = 0;
    for (const CoverDemand& demand : demands_) {
        const bool bySingle = std::any_of(demand.options.begin(), demand.options.end(), [&](const ServingOption& o) {
            return o.net == Combination::kSingle && set[o.r1];
        });
        if (!bySingle) positions += demand.positions;
    }
    return positions;
}

// Demands whose anchors are apart each need a value of their own. Anchors lie near their demand's
// value, so they are taken as intervals of the value list are for the most that are apart: the
// one ending lowest first.
size_t CoverSearch::DemandsApart() const
{
    std::vector<const std::vector<int>*> byEnd;
    for (const std::vector<int>& anchors : anchors_) byEnd.push_back(&anchors);
    std::sort(byEnd.begin(), byEnd.end(), [](const auto* a, const auto* b) { return a->back() < b->back(); });
    std::vector<char> claimed(values_.size(), 0);
    size_t apart = 0;
    for (const std::vector<int>* anchors : byEnd) {
        // With anchors {2, 3}, {3, 4} and {5}, the first claims 2 and 3, the second shares 3 and
        // is skipped, and the third counts, giving 2. Skipping a demand can only lower the bound,
        // so it stays valid.
        if (std::any_of(anchors->begin(), anchors->end(), [&](int value) { return claimed[value]; })) continue;
        for (int value : *anchors) claimed[value] = 1;
        ++apart;
    }
    return apart;
}

// The clause asks for at least one of the set's values to be absent, so it rules out the set's
// supersets too. When SettleTies is given the fewest values that serve, no such superset fits its
// value limit.
void CoverSearch::Exclude(const ValueSet& set)
{
    std::vector<int> notAll;
    for (size_t value = 0; value < set.size(); ++value) {
        if (set[value]) notAll.push_back(-valueVariable_[value]);
    }
    solver_.AddClause(notAll);
}

}  // namespace zorvik
