/*
 * Folds a network's worst-case tolerance from its resistors upwards. Each resistor becomes a Part,
 * and each series or parallel join turns two Parts into one that can feed the next join. The
 * overload with four tolerances picks the joins by shape, while the shorter one first reads each
 * resistor's own tolerance from the table and then calls it.
 */
#include "engine/networks/NetTolerance.h"

namespace zorvik {

namespace {

double ValueAt(const ValueTable& values, int32_t index)
{
    // A negative index marks an unused position and must not reach the table.
    return index < 0 ? 0.0 : values[index].value;
}

double ToleranceAt(const ValueTable& values, int32_t index)
{
    return index < 0 ? 0.0 : values.Tolerance(index);
}

double Parallel(double x, double y)
{
    return 1.0 / (1.0 / x + 1.0 / y);
}

// A resistor or a part of a network: its resistance and its tolerance.
struct Part {
    double ohms;
    double tolerance;
};

Part Series(const Part& x, const Part& y)
{
    return {x.ohms + y.ohms, SeriesTolerance(x.ohms, x.tolerance, y.ohms, y.tolerance)};
}

Part Parallel(const Part& x, const Part& y)
{
    return {Parallel(x.ohms, y.ohms), ParallelTolerance(x.ohms, y.ohms, x.tolerance, y.tolerance)};
}

}  // namespace

double ParallelTolerance(double x, double y, double tx, double ty)
{
    // Formed from the absolute deviations of both branches, as the worst case adds them.
    const double g = Parallel(x, y);
    // 100 ohms at 5 percent beside 100 ohms at 1 percent: 0.0005 + 0.0001 = 0.0006, times 50 * 50
    // gives a deviation of 1.5 ohms, which is 3 percent of 50 ohms.
    return ((x * tx / 100.0) / x / x + (y * ty / 100.0) / y / y) * g * g * 100.0 / g;
}

double SeriesTolerance(double x, double tx, double y, double ty)
{
    return (x * tx + y * ty) / (x + y);
}

double NetTolerance(const NetResult& result, const ValueTable& values, double t1, double t2, double t3, double t4)
{
    // All four parts are made whatever the shape; one the shape does not use is never joined, so
    // its 0 ohms enters no division.
    const Part a{ValueAt(values, result.r1), t1};
    const Part b{ValueAt(values, result.r2), t2};
    const Part c{ValueAt(values, result.r3), t3};
    const Part d{ValueAt(values, result.r4), t4};
    switch (result.type) {
    case NetNearest: return t1;
    case NetParallel: return Parallel(a, b).tolerance;
    case NetSeries: return Series(a, b).tolerance;
    case NetSeries3: return Series(Series(a, b), c).tolerance;
    case NetParallel3: return Parallel(Parallel(a, b), c).tolerance;
    case NetSeriesParallel: return Parallel(Series(a, b), c).tolerance;
    case NetParallelSeries: return Series(Parallel(a, b), c).tolerance;
    case NetSeries4: return Series(Series(a, b), Series(c, d)).tolerance;
    case NetParallel4: return Parallel(Parallel(a, b), Parallel(c, d)).tolerance;
    case NetPairsParallel: return Parallel(Series(a, b), Series(c, d)).tolerance;
    case NetPairsSeries: return Series(Parallel(a, b), Parallel(c, d)).tolerance;
    case NetSeries3Parallel: return Parallel(Series(Series(a, b), c), d).tolerance;
    case NetParallel3Series: return Series(Parallel(Parallel(a, b), c), d).tolerance;
    // With 100, 100, 200 and 100 ohms, R4 at 4 percent and the others at 1: 200 ohms at 1, then
    // 100 at 1, then 200 at 2.5 percent.
    case NetSeriesParallelSeries: return Series(Parallel(Series(a, b), c), d).tolerance;
    case NetParallelSeriesParallel: return Parallel(Series(Parallel(a, b), c), d).tolerance;
    case NetSeriesParallel3: return Parallel(Parallel(Series(a, b), c), d).tolerance;
    case NetParallelSeries3: return Series(Series(Parallel(a, b), c), d).tolerance;
    default: return 0.0;
    }
}

double NetTolerance(const NetResult& result, const ValueTable& values)
{
    return NetTolerance(result, values, ToleranceAt(values, result.r1), ToleranceAt(values, result.r2),
                        ToleranceAt(values, result.r3), ToleranceAt(values, result.r4));
}

}  // namespace zorvik
