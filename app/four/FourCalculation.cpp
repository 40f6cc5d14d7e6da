#include "app/four/FourCalculation.h"

#include <ostream>

#include "listing/CsvWriter.h"
#include "listing/ResultListing.h"

namespace zorvik {

std::shared_ptr<const FourOutcome> CalculateFour(const FourQuestion& question, std::stop_token stop)
{
    auto outcome = std::make_shared<FourOutcome>();
    outcome->question = question;
    outcome->candidates = std::make_unique<NetworkRequest>(question.positions);
    outcome->calculator = std::make_unique<ResistorCalculator>();
    ResistorCalculator& calculator = *outcome->calculator;
    // No buffer: every timing line is dropped. The calculator writes only while Calculate runs.
    std::ostream discard(nullptr);
    calculator.SetTimingStream(discard);
    const NetworkRequest& candidates = *outcome->candidates;
    calculator.Use(candidates);
    calculator.Reset();
    const FourResistorRequest request{question.shapes & kAllFourResistorShapes, FourResistorRequest::kDefaultNetworks,
                                      std::move(stop)};
    if (!calculator.Calculate(0, question.required, request)) return nullptr;
    return outcome;
}

void WriteFourCsv(const FourOutcome& outcome, std::ostream& out)
{
    const ResistorLabels labels(outcome.Values());
    const ResultSet& networks = outcome.Networks();
    const ResultListing listing{
        networks,        labels, outcome.Tolerances(), outcome.question.required, outcome.question.shapes,
        networks.size(), true};
    WriteCsv(listing, out);
}

}  // namespace zorvik
