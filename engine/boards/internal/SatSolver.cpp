#include "engine/boards/internal/SatSolver.h"

#include <cadical.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace zorvik {

namespace {

class DeadlineTerminator : public CaDiCaL::Terminator {
public:
    DeadlineTerminator(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
        : deadline_(deadline)
        , stop_(std::move(stop))
    {
    }
    bool terminate() override { return stop_.stop_requested() || std::chrono::steady_clock::now() >= deadline_; }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::stop_token stop_;
};

// The sums a part of the counted literals reaches, ascending, each with a literal that holds when
// the true ones among them reach at least that sum; every sum from `cap` up counts as `cap`.
struct Sums {
    std::vector<size_t> sums;
    std::vector<int> atLeast;
};

// The sums two parts reach together: each part's alone and each pair of them, capped.
std::vector<size_t> MergedSums(const std::vector<size_t>& first, const std::vector<size_t>& second, size_t cap)
{
    std::vector<size_t> sums(first.begin(), first.end());
    sums.insert(sums.end(), second.begin(), second.end());
    for (size_t a : first) {
        for (size_t b : second) sums.push_back(std::min(a + b, cap));
    }
    std::sort(sums.begin(), sums.end());
    sums.erase(std::unique(sums.begin(), sums.end()), sums.end());
    return sums;
}

size_t MergeClauses(size_t first, size_t second, size_t merged)
{
    return first + second + first * second + merged - 1;
}

// Counts `literals` by halves, merged into the sums both reach: a part reaching at least a and the
// other at least b make at least a + b, and reaching a sum implies reaching every lower one.
Sums CountOf(SatSolver& solver, std::span<const WeightedLiteral> literals, size_t cap)
{
    if (literals.size() == 1) return {{std::min(literals[0].weight, cap)}, {literals[0].literal}};
    const size_t half = literals.size() / 2;
    const Sums first = CountOf(solver, literals.first(half), cap);
    const Sums second = CountOf(solver, literals.subspan(half), cap);
    Sums merged{MergedSums(first.sums, second.sums, cap), {}};
    for (size_t i = 0; i < merged.sums.size(); ++i) merged.atLeast.push_back(solver.NewVariable());
    const auto atLeast = [&](size_t sum) {
        return merged.atLeast[std::lower_bound(merged.sums.begin(), merged.sums.end(), std::min(sum, cap))
                              - merged.sums.begin()];
    };
    for (const Sums* part : {&first, &second}) {
        for (size_t i = 0; i < part->sums.size(); ++i) solver.AddClause({-part->atLeast[i], atLeast(part->sums[i])});
    }
    for (size_t i = 0; i < first.sums.size(); ++i) {
        for (size_t j = 0; j < second.sums.size(); ++j) {
            solver.AddClause({-first.atLeast[i], -second.atLeast[j], atLeast(first.sums[i] + second.sums[j])});
        }
    }
    for (size_t i = 1; i < merged.sums.size(); ++i) solver.AddClause({-merged.atLeast[i], merged.atLeast[i - 1]});
    return merged;
}

// The sums CountOf reaches for `weights`, and the clauses it adds; stops counting past `most`.
std::pair<std::vector<size_t>, size_t> CountShape(std::span<const size_t> weights, size_t cap, size_t most)
{
    if (weights.size() == 1) return {{std::min(weights[0], cap)}, 0};
    const size_t half = weights.size() / 2;
    const auto [first, firstClauses] = CountShape(weights.first(half), cap, most);
    if (firstClauses > most) return {{}, firstClauses};
    const auto [second, secondClauses] = CountShape(weights.subspan(half), cap, most);
    if (firstClauses + secondClauses > most || first.size() * second.size() > most) {
        return {{}, most + 1};
    }
    std::vector<size_t> merged = MergedSums(first, second, cap);
    const size_t clauses = firstClauses + secondClauses + MergeClauses(first.size(), second.size(), merged.size());
    return {std::move(merged), clauses};
}

}  // namespace

size_t CounterClauses(std::span<const size_t> weights, size_t most)
{
    if (weights.empty()) return 0;
    return std::min(CountShape(weights, most + 1, kMostCounterClauses).second, kMostCounterClauses + 1);
}

SatSolver::SatSolver()
    : solver_(std::make_unique<CaDiCaL::Solver>())
{
    // The last question of every search is one no set answers, and proving that takes the longest:
    // tuned for it, the proof of the fewest values for 60 positions with networks takes 0.72 s
    // instead of 0.88 s.
    solver_->configure("unsat");
    // Eliminating variables between the questions reworks the counters' clauses each time: without
    // it nine boards of 60 positions with networks were proven in 12.7 s together instead of
    // 16.0 s, none in more than 1.8 s.
    solver_->set("elim", 0);
    // The solver reports on standard output by default, which would spoil the program's own output.
    solver_->set("quiet", 1);
}

SatSolver::~SatSolver() = default;

int SatSolver::NewVariable()
{
    return ++variables_;
}

void SatSolver::AddClause(const std::vector<int>& literals)
{
    for (int literal : literals) solver_->add(literal);
    solver_->add(0);
}

void SatSolver::AddClause(std::initializer_list<int> literals)
{
    for (int literal : literals) solver_->add(literal);
    solver_->add(0);
}

SatSolver::Result SatSolver::Solve(const std::vector<int>& assumptions, std::chrono::steady_clock::time_point deadline,
                                   std::stop_token stop)
{
    DeadlineTerminator terminator(deadline, std::move(stop));
    if (terminator.terminate()) return Result::kStopped;
    for (int literal : assumptions) {
        if (literal != 0) solver_->assume(literal);
    }
    solver_->connect_terminator(&terminator);
    const int outcome = solver_->solve();
    solver_->disconnect_terminator();
    switch (outcome) {
    case 10: return Result::kSatisfiable;
    case 20: return Result::kUnsatisfiable;
    default: return Result::kStopped;
    }
}

bool SatSolver::IsTrue(int literal) const
{
    return solver_->val(literal) > 0;
}

AtMostCounter::AtMostCounter(SatSolver& solver, const std::vector<int>& literals, int most)
    : AtMostCounter(solver, Unweighted(literals), most)
{
}

AtMostCounter::AtMostCounter(SatSolver& solver, const std::vector<WeightedLiteral>& literals, int most)
{
    if (most < 0) throw std::invalid_argument("a counter counts to 0 or more");
    for (const WeightedLiteral& literal : literals) total_ += literal.weight;
    cap_ = static_cast<size_t>(most) + 1;
    if (literals.empty()) return;
    Sums count = CountOf(solver, literals, cap_);
    sums_ = std::move(count.sums);
    atLeast_ = std::move(count.atLeast);
}

std::vector<WeightedLiteral> AtMostCounter::Unweighted(const std::vector<int>& literals)
{
    std::vector<WeightedLiteral> weighted;
    for (int literal : literals) weighted.push_back({literal, 1});
    return weighted;
}

int AtMostCounter::AtMost(int count) const
{
    if (count < 0) throw std::out_of_range("a count below 0");
    if (static_cast<size_t>(count) >= total_) return 0;
    if (static_cast<size_t>(count) >= cap_) throw std::out_of_range("the counter does not count that far");
    // The lowest sum past `count` must not be reached.
    const auto above = std::upper_bound(sums_.begin(), sums_.end(), static_cast<size_t>(count));
    return above == sums_.end() ? 0 : -atLeast_[static_cast<size_t>(above - sums_.begin())];
}

}  // namespace zorvik
