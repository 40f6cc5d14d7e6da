#pragma once

#include <cstddef>
#include <stop_token>
#include <vector>

namespace zorvik {

// A mixed-integer linear program, minimised by the CBC solver (COIN-OR Branch and Cut, through
// its C interface). Columns and rows are added one by one and handed to the solver in one piece.
class MipModel {
public:
    // A column's index; rows refer to columns by it.
    int AddBinary(double objective);
    int AddContinuous(double lower, double upper, double objective);
    // sum of coefficient * column over `terms` between `lower` and `upper` (either may be
    // +-infinity).
    struct Term {
        int column;
        double coefficient;
    };
    void AddRow(const std::vector<Term>& terms, double lower, double upper);

    size_t ColumnCount() const { return lower_.size(); }

    // What a solve found.
    struct Outcome {
        enum Status {
            kOptimal,  // proven: `solution` minimises the objective
            kStopped,  // the time ran out; `solution` is the best found, empty if none was
            kInfeasible,  // no solution exists
            kCancelled,  // `stop` was requested; nothing to read
        };
        Status status = kInfeasible;
        std::vector<double> solution;  // a value per column
        double objective = 0.0;
        double bound = 0.0;  // no solution has a smaller objective
    };

    // Minimises the objective within `seconds` of wall time. A stop request ends the search within
    // a node's work.
    [[nodiscard]] Outcome Solve(double seconds, std::stop_token stop) const;

private:
    std::vector<double> lower_, upper_, objective_;
    std::vector<char> integer_;
    std::vector<std::vector<Term>> rows_;
    std::vector<double> rowLower_, rowUpper_;
};

}  // namespace zorvik
