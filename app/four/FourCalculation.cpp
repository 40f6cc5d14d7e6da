/*
 * Runs one four-resistor search and returns an outcome that owns the question, the candidates and
 * the calculator, from which the listing and the csv are then built.
 */
#include "app/four/FourCalculation.h"

#include <ostream>

#include "listing/NetworkListing.h"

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
    // The mask drops bits of question.shapes outside the four-resistor shapes.
    const FourResistorRequest request{question.shapes & kAllFourResistorShapes, FourResistorRequest::kDefaultNetworks,
                                      std::move(stop)};
    if (!calculator.Calculate(0, question.required, request)) return nullptr;
    return outcome;
}

// labels_ must stay declared before listing_, whose initialiser takes it already built.
FourListing::FourListing(const FourOutcome& outcome)
    : labels_(outcome.Values())
    , listing_{
          outcome.Networks(),        labels_, outcome.Tolerances(), outcome.question.required, outcome.question.shapes,
          outcome.Networks().size(), true}
{
}

void WriteFourCsv(const FourOutcome& outcome, std::ostream& out)
{
    // The temporary listing lives until this statement ends, so the reference from Listing() holds
    // throughout the write.
    WriteNetworkCsv(FourListing(outcome).Listing(), out);
}

}  // namespace zorvik
