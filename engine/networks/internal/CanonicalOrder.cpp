/*
 * Decides whether an assignment of table indices to four positions is the one listed among its
 * equivalents. The constructor does the costly part once: it marks which positions may hold each
 * index and expands a few swaps per symmetry into full lists of orders. IsCanonical then only
 * reads those, rejecting an assignment as soon as a permitted reordering compares greater.
 */
#include "engine/networks/internal/CanonicalOrder.h"

#include <algorithm>
#include <initializer_list>

namespace zorvik {

namespace {

using Order = std::array<uint8_t, 4>;

constexpr Order kAsGiven{0, 1, 2, 3};
constexpr Order kSwapFirstPair{1, 0, 2, 3};
constexpr Order kSwapMiddle{0, 2, 1, 3};
constexpr Order kSwapSecondPair{0, 1, 3, 2};
constexpr Order kSwapPairs{2, 3, 0, 1};

// Every order that the given swaps make, one after another in any number, but the one given.
std::vector<Order> OrdersMadeBy(std::initializer_list<Order> swaps)
{
    std::vector<Order> orders{kAsGiven};
    // Indexed, since push_back may reallocate while the loop runs; it ends because four positions
    // have only 24 orders.
    for (size_t next = 0; next < orders.size(); ++next) {
        for (const Order& swap : swaps) {
            Order moved{};
            for (size_t p = 0; p < 4; ++p) moved[p] = orders[next][swap[p]];
            if (std::find(orders.begin(), orders.end(), moved) == orders.end()) orders.push_back(moved);
        }
    }
    orders.erase(orders.begin());
    return orders;
}

}  // namespace

CanonicalOrder::CanonicalOrder(const std::array<const CandidateList*, 4>& lists, int tableSize)
    : positions_(static_cast<size_t>(tableSize), 0)
{
    for (size_t p = 0; p < lists.size(); ++p) {
        for (const BaseValue& entry : *lists[p]) positions_[static_cast<size_t>(entry.index)] |= 1 << p;
    }
    // 0xF means all four lists hold the value, 0 none; a mask such as 0x7 makes IsCanonical check
    // every move.
    sameLists_
        = std::all_of(positions_.begin(), positions_.end(), [](uint8_t held) { return held == 0 || held == 0xF; });
    // Three neighbour swaps reach all 24 orders, so 23 are stored here.
    orders_[static_cast<size_t>(FourSymmetry::kAllFour)] = OrdersMadeBy({kSwapFirstPair, kSwapMiddle, kSwapSecondPair});
    orders_[static_cast<size_t>(FourSymmetry::kPairsAndTheirOrder)]
        = OrdersMadeBy({kSwapFirstPair, kSwapSecondPair, kSwapPairs});
    orders_[static_cast<size_t>(FourSymmetry::kFirstThree)] = OrdersMadeBy({kSwapFirstPair, kSwapMiddle});
    orders_[static_cast<size_t>(FourSymmetry::kBothPairs)] = OrdersMadeBy({kSwapFirstPair, kSwapSecondPair});
    orders_[static_cast<size_t>(FourSymmetry::kFirstPair)] = OrdersMadeBy({kSwapFirstPair});
}

bool CanonicalOrder::IsCanonical(FourSymmetry symmetry, const std::array<int32_t, 4>& indices) const
{
    for (const Order& order : orders_[static_cast<size_t>(symmetry)]) {
        std::array<int32_t, 4> moved{};
        bool allowed = true;
        for (size_t p = 0; p < 4; ++p) {
            moved[p] = indices[order[p]];
            allowed = allowed && (sameLists_ || (positions_[static_cast<size_t>(moved[p])] >> p & 1) != 0);
        }
        // Strictly greater, so equal resistors never reject themselves: under kFirstPair {5, 9, 2,
        // 2} yields to {9, 5, 2, 2}, while {9, 9, 2, 2} stands.
        if (allowed && moved > indices) return false;
    }
    return true;
}

}  // namespace zorvik
