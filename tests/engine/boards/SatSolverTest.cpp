// The SAT solver's wrapper (engine/boards/internal/SatSolver.h): its counter against the count it
// promises, and its deadline and stop request.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <vector>

#include "engine/boards/internal/SatSolver.h"

using namespace zorvik;

namespace {

using Clock = std::chrono::steady_clock;

// Set once as the test program starts and shared by the solves that are meant to reach an answer,
// so the hour covers the whole run and not each solve.
const Clock::time_point kNoDeadline = Clock::now() + std::chrono::hours(1);

struct CounterCase {
    const char* behaviour;
    int literals;
    int forcedTrue;  // the first this many literals are made true by unit clauses
    bool twice;  // the forced literals are listed twice in the counter
    // The reach the counter is built with. A limit above it is accepted only once it is at least
    // the number of literals, as in the last case: reach 1, limit 3, three literals.
    int most;
    int atMost;
    bool satisfiable;
};

const CounterCase kCounterCases[] = {
    {"fewer true than allowed", 7, 2, false, 5, 3, true},
    {"exactly as many as allowed", 7, 3, false, 5, 3, true},
    {"one more than allowed", 7, 4, false, 5, 3, false},
    {"none allowed, none forced", 4, 0, false, 2, 0, true},
    {"none allowed, one forced", 4, 1, false, 2, 0, false},
    {"up to the counter's reach", 9, 5, false, 5, 5, true},
    {"past the counter's reach is refused at its reach", 9, 6, false, 5, 5, false},
    {"a literal listed twice counts twice", 5, 2, true, 4, 3, false},
    {"twice, within the count", 5, 2, true, 4, 4, true},
    {"as many allowed as there are literals asks nothing", 3, 3, false, 1, 3, true},
};

TEST(SatSolverTest, CounterAllowsExactlyTheCountAskedFor)
{
    for (const CounterCase& c : kCounterCases) {
        SatSolver solver;
        std::vector<int> variables;
        for (int i = 0; i < c.literals; ++i) variables.push_back(solver.NewVariable());
        std::vector<int> counted = variables;
        for (int i = 0; i < c.forcedTrue; ++i) {
            solver.AddClause({variables[i]});
            // The second listing makes a true literal weigh two. With 5 variables and 2 forced,
            // the counter sees 7 entries of which 4 are true, so a limit of 3 fails and 4 holds.
            if (c.twice) counted.push_back(variables[i]);
        }
        const AtMostCounter counter(solver, counted, c.most);
        // The limit goes in as an assumption of this one solve, not as a clause, so it adds
        // nothing lasting to the solver.
        const SatSolver::Result result = solver.Solve({counter.AtMost(c.atMost)}, kNoDeadline, {});
        EXPECT_EQ(result == SatSolver::Result::kSatisfiable, c.satisfiable) << c.behaviour;
        // Without a satisfying assignment there are no values to read back.
        if (result != SatSolver::Result::kSatisfiable) continue;
        int trueCount = 0;
        // Summing over the counted list, not the variables, counts a repeated literal as often as
        // the counter does. The unforced variables are the solver's choice, so this catches a
        // counter that lets too many of them be true.
        for (int variable : counted) trueCount += solver.IsTrue(variable) ? 1 : 0;
        EXPECT_LE(trueCount, c.atMost) << c.behaviour;
    }
}

// Every assignment of a few weighted literals against every count: sums that coincide, sums past
// the counter's reach, and a weight past it on its own.
TEST(SatSolverTest, WeightedCounterAllowsExactlyTheWeightAskedFor)
{
    // 3 + 7 and 5 + 5 both make 10, and 100 alone exceeds the reach of 12.
    const std::vector<size_t> weights{3, 5, 5, 7, 100};
    constexpr int kMost = 12;
    for (unsigned assignment = 0; assignment < (1u << weights.size()); ++assignment) {
        SatSolver solver;
        std::vector<WeightedLiteral> literals;
        size_t weight = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            const int variable = solver.NewVariable();
            const bool isTrue = (assignment >> i & 1) != 0;
            // Each variable is fixed one way or the other, which leaves the counter's limit as the
            // sole reason a solve can fail.
            solver.AddClause({isTrue ? variable : -variable});
            literals.push_back({variable, weights[i]});
            weight += isTrue ? weights[i] : 0;
        }
        const AtMostCounter counter(solver, literals, kMost);
        // One solver answers all 13 limits. Assignment 9 sets bits 0 and 3, weight 3 + 7 = 10:
        // limits 0 to 9 must fail and 10 to 12 hold. With the 100 set, every limit fails.
        for (int count = 0; count <= kMost; ++count) {
            const SatSolver::Result result = solver.Solve({counter.AtMost(count)}, kNoDeadline, {});
            EXPECT_EQ(result == SatSolver::Result::kSatisfiable, weight <= static_cast<size_t>(count))
                << "assignment " << assignment << ", at most " << count;
        }
    }
}

TEST(SatSolverTest, AssumptionsHoldForOneSolveOnly)
{
    SatSolver solver;
    std::vector<int> variables;
    for (int i = 0; i < 6; ++i) variables.push_back(solver.NewVariable());
    solver.AddClause(variables);
    solver.AddClause({variables[0], variables[1]});
    // This pair and the one above share no variable, so at least two must be true: a limit of 1 is
    // impossible and 2 is enough.
    solver.AddClause({variables[2], variables[3]});
    const AtMostCounter counter(solver, variables, 3);
    EXPECT_EQ(solver.Solve({counter.AtMost(1)}, kNoDeadline, {}), SatSolver::Result::kUnsatisfiable);
    EXPECT_EQ(solver.Solve({counter.AtMost(2)}, kNoDeadline, {}), SatSolver::Result::kSatisfiable);
    // Asking for 1 again after the looser limit succeeded shows that neither answer stays behind
    // in the solver.
    EXPECT_EQ(solver.Solve({counter.AtMost(1)}, kNoDeadline, {}), SatSolver::Result::kUnsatisfiable);
}

TEST(SatSolverTest, CountsBeyondTheCounterAreRefused)
{
    SatSolver solver;
    const std::vector<int> variables{solver.NewVariable(), solver.NewVariable(), solver.NewVariable()};
    const AtMostCounter counter(solver, variables, 1);
    // 2 is past the reach of 1 yet below the three literals, so it is a real limit that this
    // counter cannot express.
    EXPECT_THROW((void)counter.AtMost(2), std::out_of_range);
    EXPECT_THROW((void)counter.AtMost(-1), std::out_of_range);
    EXPECT_THROW(AtMostCounter(solver, variables, -1), std::invalid_argument);
}

TEST(SatSolverTest, APassedDeadlineOrAStopRequestStopsTheSolve)
{
    SatSolver solver;
    const int variable = solver.NewVariable();
    solver.AddClause({variable});
    // The single unit clause is trivial to satisfy, so kStopped here means the deadline counts
    // even when an answer is at hand.
    EXPECT_EQ(solver.Solve({}, Clock::now() - std::chrono::seconds(1), {}), SatSolver::Result::kStopped);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(solver.Solve({}, kNoDeadline, stop.get_token()), SatSolver::Result::kStopped);
    // The same solver still answers after two stopped solves; a default token can never ask for a
    // stop.
    EXPECT_EQ(solver.Solve({}, kNoDeadline, {}), SatSolver::Result::kSatisfiable);
}

}  // namespace
