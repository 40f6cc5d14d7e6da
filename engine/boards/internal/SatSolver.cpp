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

// Unary counts of `literals`, capped at `cap`: element j holds when at least j + 1 of them do. Each
// half is counted alone and the two counts merged: at least i of one and j of the other make at
// least i + j.
std::vector<int> CountOf(SatSolver& solver, std::span<const int> literals, size_t cap)
{
    if (literals.size() <= 1) return {literals.begin(), literals.end()};
    const size_t half = literals.size() / 2;
    const std::vector<int> first = CountOf(solver, literals.first(half), cap);
    const std::vector<int> second = CountOf(solver, literals.subspan(half), cap);
    std::vector<int> count(std::min(first.size() + second.size(), cap));
    for (int& atLeast : count) atLeast = solver.NewVariable();
    for (size_t i = 0; i <= first.size(); ++i) {
        for (size_t j = 0; j <= second.size(); ++j) {
            if (i + j == 0) continue;
            std::vector<int> clause;
            if (i > 0) clause.push_back(-first[i - 1]);
            if (j > 0) clause.push_back(-second[j - 1]);
            clause.push_back(count[std::min(i + j, count.size()) - 1]);
            solver.AddClause(clause);
        }
    }
    return count;
}

// What CountOf makes of `literals` literals: its count's length and the clauses it adds.
std::pair<size_t, size_t> CountShape(size_t literals, size_t cap)
{
    if (literals <= 1) return {literals, 0};
    const auto [first, firstClauses] = CountShape(literals / 2, cap);
    const auto [second, secondClauses] = CountShape(literals - literals / 2, cap);
    return {std::min(first + second, cap), firstClauses + secondClauses + (first + 1) * (second + 1) - 1};
}

}  // namespace

size_t CounterClauses(size_t literals, size_t most)
{
    return CountShape(literals, most + 1).second;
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
    : literals_(literals.size())
{
    if (most < 0) throw std::invalid_argument("a counter counts to 0 or more");
    atLeast_ = CountOf(solver, literals, static_cast<size_t>(most) + 1);
}

int AtMostCounter::AtMost(int count) const
{
    if (count < 0) throw std::out_of_range("a count below 0");
    if (static_cast<size_t>(count) >= literals_) return 0;
    if (static_cast<size_t>(count) >= atLeast_.size()) throw std::out_of_range("the counter does not count that far");
    return -atLeast_[static_cast<size_t>(count)];
}

}  // namespace zorvik
