#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stop_token>

#include "engine/networks/NetworkRequest.h"
#include "engine/networks/ResistorCalculator.h"
#include "listing/ResultListing.h"

namespace zorvik {

// What one Calculate of the Networks of four window asks: the required resistance, the
// four-resistor shapes (NetType bits) and the values of R1 to R4.
struct FourQuestion {
    double required = 0.0;  // ohms
    uint32_t shapes = 0;
    std::array<PositionValues, NetworkRequest::kPositions> positions;
};

// What one Calculate found: the question, the table and lists it was calculated with, and the
// calculator that holds the networks, best first.
struct FourOutcome {
    FourQuestion question;
    std::unique_ptr<NetworkRequest> candidates;
    std::unique_ptr<ResistorCalculator> calculator;

    const ResultSet& Networks() const { return calculator->Results(); }
    const ValueTable& Values() const { return calculator->Values(); }
    const ResistorTolerances& Tolerances() const { return candidates->Tolerances(); }
};

// The FourResistorRequest::kDefaultNetworks best networks of `question`, as zorvik-calc --nets
// finds them for the same shapes and values; nullptr once a stop is requested on `stop`. Plain
// C++, run on the window's worker thread. Throws std::length_error when the positions' values
// together are more than one table holds, std::bad_alloc when memory runs out.
[[nodiscard]] std::shared_ptr<const FourOutcome> CalculateFour(const FourQuestion& question, std::stop_token stop);

// Every network of an outcome as the listings write them, with the labels they are written with:
// the window's rows and its csv come from the same cells as zorvik-calc's. Lives no longer than
// the outcome.
class FourListing {
public:
    explicit FourListing(const FourOutcome& outcome);
    FourListing(const FourListing&) = delete;
    FourListing& operator=(const FourListing&) = delete;

    const ResultListing& Listing() const { return listing_; }

private:
    ResistorLabels labels_;
    ResultListing listing_;
};

// The networks of `outcome` in zorvik-calc's csv format, with its r4 column.
void WriteFourCsv(const FourOutcome& outcome, std::ostream& out);

}  // namespace zorvik
