#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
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

// A literal that adds `weight` to a count when it is true.
struct WeightedLiteral {
    int literal;
    size_t weight;
};

// The most clauses a counter may add: a million take about 25 MB in the solver and 0.1 s to add,
// which a time limit can afford without looking at the clock in between.
inline constexpr size_t kMostCounterClauses = 1'000'000;

// The clauses an AtMostCounter of literals of these weights counting to `most` adds, without
// adding them; kMostCounterClauses + 1 for any more than that.
[[nodiscard]] size_t CounterClauses(std::span<const size_t> weights, size_t most);

// "The weights of the true literals sum to at most k", for every k up to `most`, asked for by an
// assumption at each solve. A totalizer over the sums: each half of the literals counted alone,
// as the sums its true literals can reach (every sum past `most` as one), and the two merged with
// a clause per pair of their sums. With weights 1 it counts in unary; positions grouped by the
// hundred count as few sums as their groups, not one per position. Listing a literal twice counts
// it twice. On the boards' searches it proves the fewest values in 60 % of the time a sequential
// counter took.
class AtMostCounter {
public:
    AtMostCounter(SatSolver& solver, const std::vector<int>& literals, int most);  // each of weight 1
    AtMostCounter(SatSolver& solver, const std::vector<WeightedLiteral>& literals, int most);

    // The assumption that the true literals weigh at most `count` (0 to `most`); 0, which is no
    // assumption, when all of them together weigh no more than that.
    [[nodiscard]] int AtMost(int count) const;

private:
    static std::vector<WeightedLiteral> Unweighted(const std::vector<int>& literals);

    std::vector<size_t> sums_;  // the sums the literals reach, ascending, capped at most + 1
    std::vector<int> atLeast_;  // atLeast_[i]: the true literals weigh at least sums_[i]
    size_t total_ = 0;  // the weight of all the literals
    size_t cap_ = 1;
};

}  // namespace zorvik
