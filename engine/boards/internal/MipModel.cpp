#include "engine/boards/internal/MipModel.h"

#include <Cbc_C_Interface.h>
#include <dlfcn.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorvik {

namespace {

// The solver's library is opened on the first solve, not linked: loading it and the twenty
// libraries it needs would add milliseconds to every start of the program, which seldom solves.
class CbcLibrary {
public:
    static const CbcLibrary& Get()
    {
        static const CbcLibrary library;
        return library;
    }

    decltype(&Cbc_newModel) newModel = nullptr;
    decltype(&Cbc_deleteModel) deleteModel = nullptr;
    decltype(&Cbc_loadProblem) loadProblem = nullptr;
    decltype(&Cbc_setInteger) setInteger = nullptr;
    decltype(&Cbc_setLogLevel) setLogLevel = nullptr;
    decltype(&Cbc_setParameter) setParameter = nullptr;
    decltype(&Cbc_setMaximumSeconds) setMaximumSeconds = nullptr;
    decltype(&Cbc_addCutCallback) addCutCallback = nullptr;
    decltype(&Cbc_solve) solve = nullptr;
    decltype(&Cbc_isProvenInfeasible) isProvenInfeasible = nullptr;
    decltype(&Cbc_isProvenOptimal) isProvenOptimal = nullptr;
    decltype(&Cbc_bestSolution) bestSolution = nullptr;
    decltype(&Cbc_getObjValue) getObjValue = nullptr;
    decltype(&Cbc_getBestPossibleObjValue) getBestPossibleObjValue = nullptr;
    decltype(&OsiCuts_addRowCut) addRowCut = nullptr;

private:
    static constexpr const char* kName = "libCbcSolver.so.3";

    CbcLibrary()
        : handle_(dlopen(kName, RTLD_NOW | RTLD_LOCAL))
    {
        if (handle_ == nullptr) {
            throw std::runtime_error(std::string("the solver library ") + kName + " cannot be loaded: " + dlerror());
        }
        Find(newModel, "Cbc_newModel");
        Find(deleteModel, "Cbc_deleteModel");
        Find(loadProblem, "Cbc_loadProblem");
        Find(setInteger, "Cbc_setInteger");
        Find(setLogLevel, "Cbc_setLogLevel");
        Find(setParameter, "Cbc_setParameter");
        Find(setMaximumSeconds, "Cbc_setMaximumSeconds");
        Find(addCutCallback, "Cbc_addCutCallback");
        Find(solve, "Cbc_solve");
        Find(isProvenInfeasible, "Cbc_isProvenInfeasible");
        Find(isProvenOptimal, "Cbc_isProvenOptimal");
        Find(bestSolution, "Cbc_bestSolution");
        Find(getObjValue, "Cbc_getObjValue");
        Find(getBestPossibleObjValue, "Cbc_getBestPossibleObjValue");
        Find(addRowCut, "OsiCuts_addRowCut");
    }

    template <class Function> void Find(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        if (function == nullptr) {
            throw std::runtime_error(std::string("the solver library ") + kName + " lacks " + name);
        }
    }

    void* handle_;  // kept open for the program's life
};

struct CbcModelDeleter {
    void operator()(Cbc_Model* model) const { CbcLibrary::Get().deleteModel(model); }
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
    CbcLibrary::Get().addRowCut(osiCuts, 1, &column, &coefficient, 'G', 2.0);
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

MipModel::Outcome MipModel::Solve(double seconds, std::stop_token stop) const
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

    const CbcLibrary& cbc = CbcLibrary::Get();
    CbcModelPointer model(cbc.newModel());
    cbc.loadProblem(model.get(), columns, static_cast<int>(rows_.size()), starts.data(), indices.data(),
                    elements.data(), lower_.data(), upper_.data(), objective_.data(), rowLower_.data(),
                    rowUpper_.data());
    for (int column = 0; column < columns; ++column) {
        if (integer_[column]) cbc.setInteger(model.get(), column);
    }
    cbc.setLogLevel(model.get(), 0);
    cbc.setParameter(model.get(), "timeMode", "elapsed");
    // The solver's heuristics run before its search without looking at the clock: on a board of
    // 60 positions with networks they held it seconds past its limit, and they seldom improved on
    // the first set the caller finds.
    cbc.setParameter(model.get(), "heuristicsOnOff", "off");
    cbc.setMaximumSeconds(model.get(), std::max(seconds, 0.0));
    StopCut stopCut{stop};
    cbc.addCutCallback(model.get(), CutWhenStopped, "stop", &stopCut);
    cbc.solve(model.get());

    Outcome outcome;
    if (stopCut.cut || stop.stop_requested()) {
        outcome.status = Outcome::kCancelled;
        return outcome;
    }
    if (cbc.isProvenInfeasible(model.get())) return outcome;
    const double* solution = cbc.bestSolution(model.get());
    if (solution) {
        outcome.solution.assign(solution, solution + columns);
        outcome.objective = cbc.getObjValue(model.get());
    }
    outcome.status = cbc.isProvenOptimal(model.get()) ? Outcome::kOptimal : Outcome::kStopped;
    outcome.bound = outcome.status == Outcome::kOptimal ? outcome.objective : cbc.getBestPossibleObjValue(model.get());
    return outcome;
}

}  // namespace zorvik
