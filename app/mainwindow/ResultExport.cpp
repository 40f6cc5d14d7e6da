#include "app/mainwindow/ResultExport.h"

#include <sstream>

#include "engine/networks/ResultSet.h"
#include "listing/NetworkListing.h"

namespace zorvik {

QByteArray ResultCsv(const ResultSet& results, const ValueTable& values, const ResistorTolerances& tolerances,
                     size_t count)
{
    const ResistorLabels labels(values);
    std::ostringstream out;
    // The csv format holds the rows only; the request's value and shapes are not written.
    WriteNetworkCsv(ResultListing{results, labels, tolerances, 0.0, 0, count}, out);
    return QByteArray::fromStdString(out.str());
}

}  // namespace zorvik
