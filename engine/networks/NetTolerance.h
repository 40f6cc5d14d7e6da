#pragma once

#include "engine/networks/NetResult.h"
#include "engine/values/ValueTable.h"

namespace zorvik {

// Worst-case tolerances of resistor networks, to first order. Resistances in ohms, tolerances
// in percent. Both rules give tx back when tx equals ty.

// Tolerance of X in parallel with Y: G * (tx / X + ty / Y), with G = X || Y.
double ParallelTolerance(double x, double y, double tx, double ty);
// Tolerance of X in series with Y: (X * tx + Y * ty) / (X + Y).
double SeriesTolerance(double x, double tx, double y, double ty);

// Tolerance of the network of `result`, given the tolerances of R1 to R4, by its shape: each
// series or parallel join of the shape's formula in turn. `values` is the table the result was
// calculated with. An unused position counts as 0 ohms; a type that is not a single shape gives 0.
double NetTolerance(const NetResult& result, const ValueTable& values, double t1, double t2, double t3,
                    double t4 = 0.0);

// The same with each resistor's own tolerance from `values`.
double NetTolerance(const NetResult& result, const ValueTable& values);

}  // namespace zorvik
