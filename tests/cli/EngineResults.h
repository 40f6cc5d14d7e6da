#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/networks/ResistorCalculator.h"

namespace zorvik {

// The engine's own answer to a request, for comparing the command line's output against.
// R2 and R3 use R1's list unless lists are given for them.
class EngineResults {
public:
    EngineResults(uint32_t mask, double required, const std::vector<int>& r1, const std::vector<int>& r2,
                  const std::vector<int>& r3);
    EngineResults(uint32_t mask, double required, const std::vector<int>& r1)
        : EngineResults(mask, required, r1, r1, r1)
    {
    }
    // The same with R4's list and the four-resistor shapes of `four`; the CSV lines show R4.
    EngineResults(uint32_t mask, double required, const std::vector<int>& r1, const std::vector<int>& r2,
                  const std::vector<int>& r3, const std::vector<int>& r4, const FourResistorRequest& four);

    const ResultSet& Results() const { return calculator_->Results(); }

    // Result n as zorvik-calc's csv writes it, formatted here with snprintf("%.9f") and, for the
    // net tolerance, snprintf("%.2f").
    std::string CsvLine(size_t n) const;

private:
    std::ostream discard_{nullptr};  // timing lines are not under test here
    bool fourResistors_ = false;
    std::unique_ptr<ResistorCalculator> calculator_;
};

// Every index of the value table, 0 to 216.
std::vector<int> AllIndices();

}  // namespace zorvik
