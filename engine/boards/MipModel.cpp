#include "engine/boards/MipModel.h"

#include <Cbc_C_Interface.h>

#include <cmath>
#include <memory>
#include <string>

namespace zorvik {

namespace {

struct CbcModelDeleter {
    void operator()(Cbc_Model* model) const { Cbc_deleteModel(model); }
};
using CbcModelPointer = std::unique_ptr<Cbc_Model, CbcModelDeleter>;

// CBC's C interface offers no way to end a search from outside, but it asks a cut callback for
// cuts at every node it processes: once a stop is requested, the callback cuts every node off
// with a row no solution meets, and the search ends at once. The caller then knows the outcome
// is no optimum, whatever CBC reports.
struct StopCut {
    std::stop_token stop;
    bool cut = false;
};

void CutWhenStopped(void* /*osiSolver*/, void* osiCuts, void* data)
{
    StopCut& stopCut = *static_cast<StopCut*>(data);
    if (!stopCut.stop.stop_requested()) return;
    stopCut.cut = true;
    // Column 0 is no more than 1 in every model: asking for 2 leaves no solution.
    const int column = 0;
    const double coefficient = 1.0;
    OsiCuts_addRowCut(osiCuts, 1, &column, &coefficient, 'G', 2.0);
}

}  // namespace

int MipModel::AddBinary(double objective)
{
    const int column = AddContinuous(0.0, 1.0, objective);
    integer_.back() = 1;
    return column;
}

int MipModel::AddContinuous(double lower, double upper, double objective)
{
    lower_.push_back(lower);
    upper_.push_back(upper);
    objective_.push_back(objective);
    integer_.push_back(0);
    return static_cast<int>(lower_.size() - 1);
}

void MipModel::AddRow(const std::vector<Term>& terms, double lower, double upper)
{
    rows_.push_back(terms);
    rowLower_.push_back(lower);
    rowUpper_.push_back(upper);
}

MipModel::Outcome MipModel::Solve(double seconds, const std::vector<double>& start, std::stop_token stop) const
{
    // Column-wise, as CBC loads a problem.
    const int columns = static_cast<int>(lower_.size());
    std::vector<std::vector<std::pair<int, double>>> byColumn(lower_.size());
    for (size_t row = 0; row < rows_.size(); ++row) {
        for (const Term& term : rows_[row]) byColumn[term.column].push_back({static_cast<int>(row), term.coefficient});
    }
    std::vector<CoinBigIndex> starts{0};
    std::vector<int> indices;
    std::vector<double> elements;
    for (const auto& column : byColumn) {
        for (const auto& [row, coefficient] : column) {
            indices.push_back(row);
            elements.push_back(coefficient);
        }
        starts.push_back(static_cast<CoinBigIndex>(indices.size()));
    }

    CbcModelPointer model(Cbc_newModel());
    Cbc_loadProblem(model.get(), columns, static_cast<int>(rows_.size()), starts.data(), indices.data(),
                    elements.data(), lower_.data(), upper_.data(), objective_.data(), rowLower_.data(),
                    rowUpper_.data());
    for (int column = 0; column < columns; ++column) {
        if (integer_[column]) Cbc_setInteger(model.get(), column);
    }
    Cbc_setLogLevel(model.get(), 0);
    Cbc_setParameter(model.get(), "timeMode", "elapsed");
    Cbc_setMaximumSeconds(model.get(), std::max(seconds, 0.0));
    if (!start.empty()) {
        std::vector<int> first(start.size());
        for (size_t column = 0; column < start.size(); ++column) first[column] = static_cast<int>(column);
        Cbc_setMIPStartI(model.get(), static_cast<int>(start.size()), first.data(), start.data());
    }
    StopCut stopCut{stop};
    Cbc_addCutCallback(model.get(), CutWhenStopped, "stop", &stopCut);
    Cbc_solve(model.get());

    Outcome outcome;
    if (stopCut.cut || stop.stop_requested()) {
        outcome.status = Outcome::kCancelled;
        return outcome;
    }
    if (Cbc_isProvenInfeasible(model.get())) return outcome;
    const double* solution = Cbc_bestSolution(model.get());
    if (solution) {
        outcome.solution.assign(solution, solution + columns);
        outcome.objective = Cbc_getObjValue(model.get());
    }
    outcome.status = Cbc_isProvenOptimal(model.get()) ? Outcome::kOptimal : Outcome::kStopped;
    outcome.bound = outcome.status == Outcome::kOptimal ? outcome.objective : Cbc_getBestPossibleObjValue(model.get());
    return outcome;
}

}  // namespace zorvik
