#include "listing/CsvWriter.h"

#include <array>

#include "engine/networks/NetResult.h"
#include "listing/BufferedOutput.h"
#include "listing/FixedDecimal.h"

namespace zorvik {

void AppendCsvField(std::string& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void WriteCsv(const ResultListing& listing, std::ostream& out)
{
    BufferedOutput output(out);
    std::string& line = output.Text();
    line += listing.fourResistors ? "rank,value,delta,r1,r2,r3,r4,net,tolerance"
                                  : "rank,value,delta,r1,r2,r3,net,tolerance";
    output.EndLine();
    for (size_t n = 0; n < listing.count; ++n) {
        const NetResult& result = listing.results[n];
        line += std::to_string(n + 1);
        line += ',';
        AppendFixed9(line, result.value);
        line += ',';
        AppendFixed9(line, result.delta);
        const std::array<int32_t, ResistorTolerances::kPositions> resistors{result.r1, result.r2, result.r3, result.r4};
        for (size_t position = 0; position < ShownPositions(listing); ++position) {
            line += ',';
            AppendCsvField(line, listing.labels.Of(resistors[position]));
        }
        line += ',';
        AppendCsvField(line, NetTypeName(result.type));
        line += ',';
        AppendFixed(line, listing.tolerances.Net(result), kToleranceDecimals);
        output.EndLine();
    }
}

}  // namespace zorvik
