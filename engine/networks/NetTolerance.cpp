/*
 * Reduces a network two branches at a time: R1 and R2 become one equivalent resistance with its
 * own tolerance, which then meets R3 under the series or parallel rule. The overload without
 * tolerances looks them up in the table first.
 */
#include "engine/networks/NetTolerance.h"

namespace zorvik {

namespace {

double ValueAt(const ValueTable& values, int32_t index)
{
    // Tested before the look-up, because the -1 of an unused position must not index the table.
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

}  // namespace

double ParallelTolerance(double x, double y, double tx, double ty)
{
    // Formed from the absolute deviations of both branches, as the worst case adds them.
    const double g = Parallel(x, y);
    // For 100 ohms at 1 % beside 100 ohms at 5 %, g is 50 and the bracket 0.0001 + 0.0005, giving
    // 3 %.
    return ((x * tx / 100.0) / x / x + (y * ty / 100.0) / y / y) * g * g * 100.0 / g;
}

double SeriesTolerance(double x, double tx, double y, double ty)
{
    // The larger resistor weighs more: 100 ohms at 5 % with 900 ohms at 1 % gives 1400 / 1000 =
    // 1.4 %.
    return (x * tx + y * ty) / (x + y);
}

double NetTolerance(const NetResult& result, const ValueTable& values, double t1, double t2, double t3)
{
    const double a = ValueAt(values, result.r1);
    const double b = ValueAt(values, result.r2);
    const double c = ValueAt(values, result.r3);
    switch (result.type) {
    case NetNearest: return t1;
    case NetParallel: return ParallelTolerance(a, b, t1, t2);
    case NetSeries: return SeriesTolerance(a, t1, b, t2);
    case NetSeries3: return SeriesTolerance(a + b, SeriesTolerance(a, t1, b, t2), c, t3);
    case NetParallel3: return ParallelTolerance(Parallel(a, b), c, ParallelTolerance(a, b, t1, t2), t3);
    case NetSeriesParallel: return ParallelTolerance(a + b, c, SeriesTolerance(a, t1, b, t2), t3);
    case NetParallelSeries: return SeriesTolerance(Parallel(a, b), ParallelTolerance(a, b, t1, t2), c, t3);
    // NetUnset and combined shape bits end here.
    default: return 0.0;
    }
}

double NetTolerance(const NetResult& result, const ValueTable& values)
{
    return NetTolerance(result, values, ToleranceAt(values, result.r1), ToleranceAt(values, result.r2),
                        ToleranceAt(values, result.r3));
}

}  // namespace zorvik
