// The network listings (listing/NetworkListing.h) of calculations small enough that every figure
// can be checked by hand: each format with and without R4, whole and cut short, byte for byte,
// and the cells the main window's rows show.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/networks/NetworkRequest.h"
#include "engine/networks/ResistorCalculator.h"
#include "listing/NetworkListing.h"

namespace zorvik {
namespace {

using Writer = void (*)(const ResultListing&, std::ostream&);

struct ListingCase {
    const char* name;
    std::vector<TableValue> values;  // every position's
    // A bit mask of network shapes, which may mix those with and without R4.
    uint32_t shapes;
    double required;
    size_t count;  // results listed; 0 for all
    Writer write;
    const char* written;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ListingCase; without it a failure would print the bytes of the struct.
void PrintTo(const ListingCase& c, std::ostream* out)
{
    *out << c.name;
}

// A calculation of `shapes` from the same values in every position, and its listing.
class Listed {
public:
    // Runs the whole calculation, so a test has only to ask for the listing. Members are
    // initialised in the order of their declaration, not of this list: request_ has to be declared
    // before labels_, which is built from its table.
    Listed(const std::vector<TableValue>& values, uint32_t shapes, double required, size_t count)
        : request_({values, values, values, values})
        , labels_(*request_.Table())
    {
        calculator_.SetTimingStream(discard_);
        calculator_.Use(request_);
        calculator_.Reset();
        // The mask is split in two: shapes without R4 go in the first argument, those with R4 in
        // the request of their own. NetSeries | NetSeries4 thus sends NetSeries one way and
        // NetSeries4 the other, and a mask without R4 shapes leaves the second part 0.
        calculator_.Calculate(shapes & ~kAllFourResistorShapes, required,
                              FourResistorRequest{shapes & kAllFourResistorShapes, 10, {}});
        const ResultSet& results = calculator_.Results();
        // The listing gets the undivided mask, which the JSON prints. The last value is true as
        // soon as one R4 shape is asked for, and it brings in the R4 column even for rows that
        // leave it empty.
        listing_.emplace(ResultListing{results, labels_, request_.Tolerances(), required, shapes,
                                       ListedCount(results, count), (shapes & kAllFourResistorShapes) != 0});
    }

    // The constructor has filled the optional, so it can be dereferenced. The reference is good
    // only as long as this object, which is why the tests keep it in a named variable.
    const ResultListing& Listing() const { return *listing_; }

private:
    // A stream without a buffer drops what is written to it, which keeps the timing lines out of
    // the test output.
    std::ostream discard_{nullptr};
    NetworkRequest request_;
    ResistorLabels labels_;
    ResistorCalculator calculator_;
    // Optional because the listing can be made only after the calculation, in the constructor's
    // body.
    std::optional<ResultListing> listing_;
};

class NetworkListingFormat : public testing::TestWithParam<ListingCase> { };

TEST_P(NetworkListingFormat, WritesTheListing)
{
    const ListingCase& c = GetParam();
    // Each case calculates afresh, so no results carry over from one to the next.
    const Listed listed(c.values, c.shapes, c.required, c.count);
    std::ostringstream out;
    c.write(listed.Listing(), out);
    EXPECT_EQ(out.str(), c.written);
}

// Resistance and tolerance in percent. The order of the two resistors does not count, so two
// values give three series results and three parallel ones, the 6 of the cut table. Results are
// ranked by distance from the required value: 2000 and 4400 are both 1200 away from 3200, and the
// smaller comes first.
const std::vector<TableValue> kTwoValues{{1000, 1.0}, {2200, 5.0}};
// With a single value each shape has one result, so series of two and of four make 2 in all. Its
// index in the JSON is 72, as three decades of 24 standard values come before 1K; 2K2 is eight
// further on, at 80.
const std::vector<TableValue> kOneK{{1000, 1.0}};

// 1K at 1 % and 2K2 at 5 %: 2K2 + 1K is 3200 at (2200 * 5 + 1000 * 1) / 3200 = 3.75 %, 2K2 || 1K is
// 687.5 at 687.5 * (5 / 2200 + 1 / 1000) = 2.25 %. Four 1K in series make 4000.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkListingFormat,
    testing::Values(ListingCase{"csvEmptyR3", kTwoValues, NetSeries, 3200, 0, WriteNetworkCsv,
                                "rank,value,delta,r1,r2,r3,net,tolerance\n"
                                "1,3200.000000000,0.000000000,2K2,1K,,R1 + R2,3.75\n"
                                "2,2000.000000000,-1200.000000000,1K,1K,,R1 + R2,1.00\n"
                                "3,4400.000000000,1200.000000000,2K2,2K2,,R1 + R2,5.00\n"},
                    ListingCase{"tableCutShort", kTwoValues, NetSeries | NetParallel, 3200, 2, WriteNetworkTable,
                                "#           Value            Delta  R1   R2  R3  Net\n"
                                "1  3200.000000000      0.000000000  2K2  1K      R1 + R2\n"
                                "2  2000.000000000  -1200.000000000  1K   1K      R1 + R2\n"
                                "Showing 2 of 6 results; --limit 0 prints all.\n"},
                    ListingCase{"jsonCutShort", kTwoValues, NetParallel, 700, 1, WriteNetworkJson,
                                "{\"required\":700,\"mask\":2,\"total\":3,\"results\":[\n"
                                "{\"rank\":1,\"value\":687.5,\"delta\":-12.5,\"r1\":\"2K2\",\"r2\":\"1K\",\"r3\":null,"
                                "\"r1Index\":80,\"r2Index\":72,\"r3Index\":-1,\"net\":\"R1 || R2\",\"tolerance\":2.25,"
                                "\"r1Tolerance\":5,\"r2Tolerance\":1,\"r3Tolerance\":null}]}\n"},
                    ListingCase{"csvFour", kOneK, NetSeries | NetSeries4, 4000, 0, WriteNetworkCsv,
                                "rank,value,delta,r1,r2,r3,r4,net,tolerance\n"
                                "1,4000.000000000,0.000000000,1K,1K,1K,1K,R1 + R2 + R3 + R4,1.00\n"
                                "2,2000.000000000,-2000.000000000,1K,1K,,,R1 + R2,1.00\n"},
                    ListingCase{"tableFourCutShort", kOneK, NetSeries | NetSeries4, 4000, 1, WriteNetworkTable,
                                "#           Value        Delta  R1  R2  R3  R4  Net\n"
                                "1  4000.000000000  0.000000000  1K  1K  1K  1K  R1 + R2 + R3 + R4\n"
                                "Showing 1 of 2 results; a larger --limit prints more.\n"},
                    ListingCase{"jsonFour", kOneK, NetSeries4, 4000, 0, WriteNetworkJson,
                                "{\"required\":4000,\"mask\":256,\"total\":1,\"results\":[\n"
                                "{\"rank\":1,\"value\":4000,\"delta\":0,\"r1\":\"1K\",\"r2\":\"1K\",\"r3\":\"1K\","
                                "\"r4\":\"1K\",\"r1Index\":72,\"r2Index\":72,\"r3Index\":72,\"r4Index\":72,"
                                "\"net\":\"R1 + R2 + R3 + R4\",\"tolerance\":1.00,\"r1Tolerance\":1,\"r2Tolerance\":1,"
                                "\"r3Tolerance\":1,\"r4Tolerance\":1}]}\n"}),
    [](const testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// The main window shows the table's titles and cells; an unused position is an empty cell.
TEST(NetworkListingRow, HoldsTheTableCellsUnderItsTitles)
{
    const Listed listed(kTwoValues, NetSeries, 3200, 0);
    // False asks for the titles without R4.
    EXPECT_EQ(NetworkTitles(false), (std::vector<std::string>{"#", "Value", "Delta", "R1", "R2", "R3", "Net"}));
    // Rows count from 0 but ranks from 1, so row 1 shows rank 2. The empty R3 cell has to be
    // there, or the network would move under the wrong title.
    EXPECT_EQ(NetworkRowCells(listed.Listing(), 1),
              (std::vector<std::string>{"2", "2000.000000000", "-1200.000000000", "1K", "1K", "", "R1 + R2"}));
}

}  // namespace
}  // namespace zorvik
