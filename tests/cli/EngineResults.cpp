/*
 * Computes a request by calling the engine directly, so that tests can compare the program's
 * output with it. The constructor copies table entries into the four candidate lists, then resets
 * and runs the calculator; CsvLine formats one of the results it holds, with unused resistors as
 * empty fields.
 */
#include "tests/cli/EngineResults.h"

#include <cstdio>
#include <numeric>

#include "engine/networks/NetTolerance.h"
#include "engine/values/ValueText.h"

namespace zorvik {

namespace {

void Fill(const BaseValueTable& table, const std::vector<int>& indices, CandidateList& list)
{
    list.clear();
    for (int index : indices) list.push_back(table[index]);
}

std::string LabelOrEmpty(int32_t index)
{
    return index < 0 ? std::string() : BaseValueLabel(index);
}

}  // namespace

EngineResults::EngineResults(uint32_t mask, double required, const std::vector<int>& r1, const std::vector<int>& r2,
                             const std::vector<int>& r3)
    : EngineResults(mask, required, r1, r2, r3, {}, FourResistorRequest{})
{
}

EngineResults::EngineResults(uint32_t mask, double required, const std::vector<int>& r1, const std::vector<int>& r2,
                             const std::vector<int>& r3, const std::vector<int>& r4, const FourResistorRequest& four)
    : fourResistors_((four.shapes & kAllFourResistorShapes) != 0)
    , calculator_(std::make_unique<ResistorCalculator>())
{
    // discard_ has no buffer, so what is written to it is dropped; declared before calculator_, it
    // also outlives it.
    calculator_->SetTimingStream(discard_);
    const BaseValueTable& table = calculator_->BaseValues();
    // The lists must be filled before Calculate, which is not passed them.
    Fill(table, r1, calculator_->r1Candidates);
    Fill(table, r2, calculator_->r2Candidates);
    Fill(table, r3, calculator_->r3Candidates);
    Fill(table, r4, calculator_->r4Candidates);
    calculator_->Reset();
    calculator_->Calculate(mask, required, four);
}

std::string EngineResults::CsvLine(size_t n) const
{
    const NetResult& result = Results()[n];
    // %.9f takes at most 320 characters (sign, 309 digits, point, 9 decimals), so two of them with
    // rank and commas fit.
    char numbers[800];
    std::snprintf(numbers, sizeof numbers, "%zu,%.9f,%.9f,", n + 1, result.value, result.delta);
    char tolerance[400];
    std::snprintf(tolerance, sizeof tolerance, ",%.2f", NetTolerance(result, calculator_->Values()));
    // In a four-resistor run the comma stays even when R4 is unused, which keeps the columns
    // aligned.
    const std::string r4 = fourResistors_ ? LabelOrEmpty(result.r4) + "," : "";
    return numbers + LabelOrEmpty(result.r1) + "," + LabelOrEmpty(result.r2) + "," + LabelOrEmpty(result.r3) + "," + r4
        + NetTypeName(result.type) + tolerance;
}

std::vector<int> AllIndices()
{
    std::vector<int> indices(BaseValueTable::kSize);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

}  // namespace zorvik
