#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "BaseValueTable.h"
#include "NetResult.h"
#include "ResultSet.h"

// Finds networks of one, two or three standard resistors whose equivalent resistance (ohms)
// comes nearest a required value. Owns the value table, the precomputed pair tables, the three
// candidate lists and every result record. Not safe for concurrent use: fill the candidate lists,
// call Reset and Calculate on one thread, read Results() after Calculate has returned.
class ResistorCalculator {
public:
    // Builds the value table and both pair tables. Timing lines go to standard output until
    // SetTimingStream says otherwise.
    ResistorCalculator();
    ~ResistorCalculator();
    ResistorCalculator(const ResistorCalculator&) = delete;
    ResistorCalculator& operator=(const ResistorCalculator&) = delete;

    // Where Calculate writes its timing lines; the stream must outlive the calculator's use of it.
    void SetTimingStream(std::ostream& stream);

    // Returns every result record to the pool and empties all result sets.
    void Reset();

    // Runs the searches whose bits are set in `mask` (0x01..0x40; other bits ignored) for
    // `required` ohms (not negative; 0 and +infinity are searched like any other value) and
    // merges their results by ascending |delta|. Equal |delta| keep the shape order Nearest R,
    // R1 || R2, R1 + R2, R1 + R2 + R3, (R1 + R2) || R3, R1 || R2 || R3, (R1 || R2) + R3, and
    // within a shape the order its search produced them. Writes one timing line per search, a
    // "Sort results" line and a "Time for Calc resistors" line. Must follow Reset().
    // Throws std::bad_alloc when memory runs out; Results() is then empty and the calculator is
    // ready for Reset().
    void Calculate(uint32_t mask, double required);

    // All results of the last calculation, best first; valid until the next Reset().
    const ResultSet& Results() const;

    const BaseValueTable& BaseValues() const;

    // The values each position may use: copies of BaseValueTable entries, walked in list order.
    // The R2 list is read by the two- and three-resistor shapes, the R3 list by the latter only.
    CandidateList r1Candidates;
    CandidateList r2Candidates;
    CandidateList r3Candidates;

private:
    struct Impl;

    void MergeResults();

    std::unique_ptr<Impl> impl_;  // behind a pointer so the search data structures stay private
    ResultSet results_;
};
