#include "engine/boards/Consolidation.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/boards/internal/ConsolidationProblem.h"
#include "engine/values/SeriesTables.h"

namespace zorvik {

std::vector<double> DefaultCandidates(const Board& board)
{
    std::vector<double> candidates;
    for (const BoardRow& row : board.rows) candidates.push_back(row.ohms);
    const std::shared_ptr<const ValueTable> e96 = SeriesTable(SeriesKind::E96);
    for (int i = 0; i < e96->size(); ++i) candidates.push_back((*e96)[i].value);
    return candidates;
}

namespace {

// The set of the fewest values that serve every position alone at the lowest cost; nullopt when
// stopped first.
std::optional<ValueSet> CheapestSingles(const ConsolidationProblem& problem,
                                        const std::vector<IntervalDemand>& intervals, const Deadline& deadline,
                                        std::stop_token stop)
{
    const std::optional<std::vector<size_t>> cheapest = CheapestFewestValues(
        problem.Values(), intervals, [&](size_t demand, size_t value) { return problem.SingleCost(demand, value); },
        deadline.SearchEnd(), std::move(stop));
    if (!cheapest) return std::nullopt;
    return problem.SetOf(*cheapest);
}

// A board without networks: each position's values are an interval of the list, and the fewest
// values and their ties follow exactly from IntervalCover.
Consolidation ConsolidateSingles(const ConsolidationProblem& problem, const Board& board, const Deadline& deadline,
                                 std::stop_token stop)
{
    const std::vector<IntervalDemand> intervals = *problem.IntervalDemands();
    const std::optional<ValueSet> cheapest = CheapestSingles(problem, intervals, deadline, stop);
    Consolidation consolidation
        = problem.Outcome(cheapest ? *cheapest : problem.SetOf(FewestStabbingValues(intervals)), board);
    consolidation.proven = true;
    consolidation.tiesSettled = cheapest.has_value();
    consolidation.fewestPossible = consolidation.values.size();
    return consolidation;
}

// The ties among the sets of `size` values: when that few values serve every position alone, no
// set of that size needs a network, and the interval program settles the ties exactly, in
// polynomial time; else the SAT search weighs set after set.
CoverSearch::Ties SettleTies(const ConsolidationProblem& problem, CoverSearch& search, const ValueSet& start,
                             const Deadline& deadline, std::stop_token stop)
{
    const size_t size = SizeOf(start);
    if (const std::optional<std::vector<IntervalDemand>> intervals = problem.IntervalDemands();
        intervals && FewestStabbingValues(*intervals).size() == size) {
        const std::optional<ValueSet> cheapest = CheapestSingles(problem, *intervals, deadline, stop);
        return {cheapest.value_or(start), cheapest.has_value()};
    }
    return search.SettleTies(
        start, size, [&](const ValueSet& set) { return problem.TieCostOf(set); }, deadline.SearchEnd(), stop);
}

// The greedy start of a board too large to search, with the bound of its near values.
Consolidation GreedyOutcome(const ConsolidationProblem& problem, const Board& board, const ValueSet& greedy)
{
    Consolidation consolidation = problem.Outcome(greedy, board);
    consolidation.fewestPossible = std::min(problem.NearValuesApart(), consolidation.values.size());
    consolidation.proven = consolidation.fewestPossible == consolidation.values.size();
    return consolidation;
}

// A board with networks, by the SAT search from a greedy start.
Consolidation ConsolidateWithNetworks(const ConsolidationProblem& problem, const Board& board, const Deadline& deadline,
                                      std::stop_token stop)
{
    const ValueSet greedy = problem.GreedyStart(deadline, stop);
    if (!problem.Searchable() || deadline.Passed()
        || CounterClauses(std::vector<size_t>(problem.UsedValueCount(), 1), SizeOf(greedy)) > kMostCounterClauses) {
        return GreedyOutcome(problem, board, greedy);
    }
    CoverSearch search(problem.Values(), problem.CoverDemands(), SizeOf(greedy), deadline.SearchEnd(), stop);
    if (!search.Built()) return GreedyOutcome(problem, board, greedy);
    const CoverSearch::Fewest fewest = search.FewestValues(greedy, deadline.SearchEnd(), stop);
    ValueSet chosen = fewest.set;
    // The ties matter only among sets proven smallest; without that proof there is no time left.
    bool tiesSettled = false;
    if (fewest.proven && !stop.stop_requested()) {
        const CoverSearch::Ties ties = SettleTies(problem, search, chosen, deadline, stop);
        chosen = ties.set;
        tiesSettled = ties.settled;
    }
    Consolidation consolidation = problem.Outcome(chosen, board);
    consolidation.proven = fewest.proven;
    consolidation.tiesSettled = tiesSettled;
    consolidation.fewestPossible = std::min(fewest.bound, consolidation.values.size());
    return consolidation;
}

}  // namespace

namespace {

// The rows of one package, as a board of their own.
struct PackageGroup {
    Board board;
    std::vector<size_t> rows;  // each row's index in the whole board
};

// A group per package in the order the board first names it; rows without a package form one.
std::vector<PackageGroup> GroupsByPackage(const Board& board)
{
    std::vector<PackageGroup> groups;
    std::map<std::string, size_t> groupOf;
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const auto [entry, added] = groupOf.emplace(board.rows[r].package, groups.size());
        if (added) groups.emplace_back();
        groups[entry->second].board.rows.push_back(board.rows[r]);
        groups[entry->second].rows.push_back(r);
    }
    return groups;
}

// Puts a group's consolidation into the whole board's.
void Merge(const PackageGroup& group, const Consolidation& part, Consolidation& whole)
{
    for (size_t r = 0; r < group.rows.size(); ++r) whole.rows[group.rows[r]] = part.rows[r];
    whole.values.insert(whole.values.end(), part.values.begin(), part.values.end());
    whole.proven = whole.proven && part.proven;
    whole.tiesSettled = whole.tiesSettled && part.tiesSettled;
    whole.fewestPossible += part.fewestPossible;
    whole.linesAfter += part.values.size();
}

// Every part of a value in a package takes the tightest tolerance its positions there have: a
// 5 % position may take the board's 1 % part of its new value, never the other way round.
void TightenTolerances(const Board& board, Consolidation& consolidation)
{
    std::map<std::pair<std::string, double>, double> tightest;
    const auto partsOf = [](const RowServing& serving) {
        return serving.net == Combination::kSingle ? std::vector<double>{serving.r1}
                                                   : std::vector<double>{serving.r1, serving.r2};
    };
    for (size_t r = 0; r < board.rows.size(); ++r) {
        const BoardRow& row = board.rows[r];
        if (!row.tolerancePercent) continue;
        for (double part : partsOf(consolidation.rows[r])) {
            const auto [entry, added] = tightest.emplace(std::pair(row.package, part), *row.tolerancePercent);
            if (!added) entry->second = std::min(entry->second, *row.tolerancePercent);
        }
    }
    for (size_t r = 0; r < board.rows.size(); ++r) {
        RowServing& serving = consolidation.rows[r];
        for (double part : partsOf(serving)) {
            const auto found = tightest.find(std::pair(board.rows[r].package, part));
            if (found == tightest.end()) continue;
            serving.tolerancePercent = std::min(serving.tolerancePercent.value_or(found->second), found->second);
        }
    }
}

}  // namespace

Consolidation Consolidate(const Board& board, const ConsolidationRequest& request, std::stop_token stop)
{
    if (stop.stop_requested()) throw ConsolidationCancelled();
    const Deadline deadline(request.timeLimitSeconds);
    const std::vector<PackageGroup> groups = GroupsByPackage(board);
    std::vector<ConsolidationProblem> problems;
    std::vector<UnservedRow> unserved;
    for (const PackageGroup& group : groups) {
        try {
            problems.emplace_back(group.board, request, deadline, stop);
        } catch (const UnservableBoard& unservable) {
            for (UnservedRow row : unservable.Rows()) {
                row.row = group.rows[row.row];
                unserved.push_back(row);
            }
        }
    }
    if (!unserved.empty()) {
        std::sort(unserved.begin(), unserved.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
        throw UnservableBoard(std::move(unserved));
    }
    Consolidation consolidation;
    consolidation.rows.resize(board.rows.size());
    consolidation.proven = true;
    consolidation.tiesSettled = true;
    for (size_t g = 0; g < groups.size(); ++g) {
        Merge(groups[g],
              request.networks ? ConsolidateWithNetworks(problems[g], groups[g].board, deadline, stop)
                               : ConsolidateSingles(problems[g], groups[g].board, deadline, stop),
              consolidation);
    }
    std::sort(consolidation.values.begin(), consolidation.values.end());
    consolidation.values.erase(std::unique(consolidation.values.begin(), consolidation.values.end()),
                               consolidation.values.end());
    TightenTolerances(board, consolidation);
    consolidation.stopped = stop.stop_requested();
    if (consolidation.stopped) consolidation.tiesSettled = false;
    return consolidation;
}

}  // namespace zorvik
