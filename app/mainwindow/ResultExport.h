#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace zorvik {

class ResistorTolerances;
class ResultSet;
class ValueTable;

// The first `count` results as zorvik-calc writes them with --format csv: the header
// "rank,value,delta,r1,r2,r3,net,tolerance", "%.9f" numbers, resistor labels, net names and
// "%.2f" net tolerances. `values` is the table the results were calculated with, `tolerances`
// its positions' tolerances.
QByteArray ResultCsv(const ResultSet& results, const ValueTable& values, const ResistorTolerances& tolerances,
                     size_t count);

}  // namespace zorvik
