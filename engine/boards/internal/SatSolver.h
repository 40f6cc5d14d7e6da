#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stop_token>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace zorvik {

// A Boolean satisfiability problem, solved by the CaDiCaL solver. Variables are numbered from 1;
// a literal is a variable (true) or its negation (false). Clauses stay added; assumptions hold for
// one solve only, so that one problem answers a row of questions ("at most 14 values?", "at most
// 13?") and keeps what it learnt on the way.
class SatSolver {
public:
    SatSolver();
    ~SatSolver();
    SatSolver(const SatSolver&) = delete;
    SatSolver& operator=(const SatSolver&) = delete;

    [[nodiscard]] int NewVariable();
    // At least one of `literals` is true; an empty clause makes the problem unsatisfiable.
    void AddClause(const std::vector<int>& literals);
    void AddClause(std::initializer_list<int> literals);

    enum class Result {
        kSatisfiable,  // Value() reads the assignment found
        kUnsatisfiable,  // no assignment meets the clauses and the assumptions
        kStopped,  // the deadline passed or a stop was requested first
    };
    // Searches for an assignment that meets every clause and makes each of `assumptions` true.
    // The search looks at the clock and the stop token between its steps, a few microseconds apart.
    [[nodiscard]] Result Solve(const std::vector<int>& assumptions, std::chrono::steady_clock::time_point deadline,
                               std::stop_token stop);

    // Whether `literal` is true in the last assignment found.
    [[nodiscard]] bool IsTrue(int literal) const;

private:
    std::unique_ptr<CaDiCaL::Solver> solver_;
    int variables_ = 0;
};

// "At most k of these literals are true", for every k up to `most`, asked for by an assumption at
// each solve. A totalizer: each half of the literals counted in unary and the two counts merged,
// each count capped at most + 1. Listing a literal twice counts it twice. Adds up to
// literals * log2(literals) variables and, at each merge, a clause per pair of counts of its
// halves. On the boards' searches it proves the fewest values in 60 % of the time a sequential
// counter took.
// The most clauses a counter may add: some 4 million take about 100 MB in the solver.
inline constexpr size_t kMostCounterClauses = 4'000'000;

// The clauses an AtMostCounter of `literals` literals counting to `most` adds, without adding them.
[[nodiscard]] size_t CounterClauses(size_t literals, size_t most);

class AtMostCounter {
public:
    AtMostCounter(SatSolver& solver, const std::vector<int>& literals, int most);

    // The assumption that at most `count` (0 to `most`) of the literals are true; 0, which is no
    // assumption, when there are no more literals than that.
    [[nodiscard]] int AtMost(int count) const;

private:
    std::vector<int> atLeast_;  // atLeast_[j]: at least j + 1 of all the literals are true
    size_t literals_;
};

}  // namespace zorvik
