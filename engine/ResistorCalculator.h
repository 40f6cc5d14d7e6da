#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "BaseValueTable.h"
#include "NetResult.h"
#include "ResultSet.h"

// Finds networks of one, two or three standard resistors whose equivalent resistance (ohms)
// comes nearest a required value. Owns the value table, the precomputed pair tables, the three
// candidate lists and every result record. Not safe for concurrent use: fill the candidate lists,
// call Reset and Calculate on one thread, read Results() after Calculate has returned.
class ResistorCalculator {
public:
    // Builds the value table and both pair tables. Timing lines go to standard output.
    ResistorCalculator();
    ~ResistorCalculator();
    ResistorCalculator(const ResistorCalculator&) = delete;
    ResistorCalculator& operator=(const ResistorCalculator&) = delete;

    // Where Calculate writes its timing lines; the stream must outlive the calculator's use of it.
    void SetTimingStream(std::ostream& stream);

    // Returns every result record to the pool and empties all result sets.
    void Reset();

    // Runs the searches whose bits are set in `mask` (0x01..0x40; other bits ignored) for
    // `required` ohms and merges their results by ascending |delta|. Must follow Reset().
    // Throws std::bad_alloc when memory runs out; the calculator is then ready for Reset().
    void Calculate(uint32_t mask, double required);

    // All results of the last calculation, best first; valid until the next Reset().
    const ResultSet& Results() const;

    const BaseValueTable& BaseValues() const;

    CandidateList r1Candidates;
    CandidateList r2Candidates;
    CandidateList r3Candidates;

private:
    struct Impl;
    Impl* impl_;  // owned; kept behind a pointer so the search data structures stay private
};
