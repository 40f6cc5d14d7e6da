#pragma once

#include <algorithm>
#include <vector>

#include "engine/dividers/DividerRequest.h"
#include "engine/values/BaseValueTable.h"

namespace zorvik {

// The values one divider leg may use: a whole series or, when `stock` holds values, those of one
// of the user's stock lists; each resistor alone or, with `pairs`, two of them in series or in
// parallel.
struct LegChoice {
    SeriesKind series = SeriesKind::E24;
    std::vector<TableValue> stock;
    bool pairs = false;

    bool operator==(const LegChoice& other) const
    {
        return series == other.series && pairs == other.pairs && stock.size() == other.stock.size()
            && std::equal(stock.begin(), stock.end(), other.stock.begin(),
                          [](const TableValue& a, const TableValue& b) {
                              return a.ohms == b.ohms && a.tolerance == b.tolerance;
                          });
    }
};

// Everything the Dividers window asks the engine for, read and checked from its fields: the
// request both the window and zorvik-calc divider run, and the values of each leg.
struct DividerWindowRequest {
    DividerRequest divider;
    LegChoice top{};
    LegChoice bottom{};
};

}  // namespace zorvik
