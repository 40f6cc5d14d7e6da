#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "engine/networks/FourResistorSearch.h"
#include "engine/networks/NetResult.h"
#include "engine/networks/NetworkRequest.h"
#include "engine/networks/ResultSet.h"
#include "engine/values/BaseValueTable.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// Finds networks of one, two, three or four resistors whose equivalent resistance (ohms) comes
// nearest a required value. The candidate lists are drawn from one value table (the
// BaseValueTable of E24 values unless SetValueTable says otherwise), whose pair tables the
// searches look pairs up in. Owns the four candidate lists and every result record. Not safe for concurrent use: set
// the table, fill the candidate lists, call Reset and Calculate on one thread, read Results()
// after Calculate has returned.
class ResistorCalculator {
public:
    // Takes the process's BaseValueTable and makes sure its pair tables are built. Timing lines
    // go to standard output until SetTimingStream says otherwise.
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

    // The same, and the best networks of the four-resistor shapes of `four` (FourResistorSearch)
    // from the R1 to R4 lists, with their own timing line "R4 calculation" after the others'.
    // They are merged after the other shapes: of equal |delta|, the shapes of up to three
    // resistors come first, then the four-resistor networks in their search's order. Returns
    // false, with Results() empty, when a stop was requested through `four.stop` before the
    // calculation finished; the shapes of up to three resistors are stopped only between them.
    bool Calculate(uint32_t mask, double required, const FourResistorRequest& four);

    // All results of the last calculation, best first; valid until the next Reset(). Their
    // indices refer to the table that was set when Calculate ran.
    const ResultSet& Results() const;

    // The E24 table, whatever table is set.
    const BaseValueTable& BaseValues() const;

    // The table the candidate lists are drawn from from now on; the calculator keeps it alive.
    // Its pair tables are built by the first calculation that needs them (inside the first pair
    // search's timed section) unless an earlier calculation with the same table built them. The
    // pair tables of the table replaced are freed unless another user holds them.
    // Change it only together with the lists, and read results with the table they came from.
    void SetValueTable(std::shared_ptr<const ValueTable> values);
    const ValueTable& Values() const;

    // The table of `request` and its four lists, as SetValueTable and the four lists would set
    // them; `request` keeps the tolerances the results are read with.
    void Use(const NetworkRequest& request);

    // The values each position may use: copies of entries of Values(), walked in list order.
    // The R2 list is read by the two-, three- and four-resistor shapes, the R3 list by the
    // latter two, the R4 list by the four-resistor shapes only.
    CandidateList r1Candidates;
    CandidateList r2Candidates;
    CandidateList r3Candidates;
    CandidateList r4Candidates;

private:
    struct Impl;

    void MergeResults();
    // Gives the system back what a far larger earlier calculation left unused.
    void ReleaseSpareMemory();

    std::unique_ptr<Impl> impl_;  // behind a pointer so the search data structures stay private
    ResultSet results_;
};

}  // namespace zorvik
