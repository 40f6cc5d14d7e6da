#include "engine/networks/internal/BestNetworks.h"

#include <algorithm>
#include <utility>

namespace zorvik {

namespace {

// The heap's order: a network counts as greater, nearer the top, when it is worse.
bool Better(const FourResistorNetwork& a, const FourResistorNetwork& b)
{
    return a.absDelta < b.absDelta || (a.absDelta == b.absDelta && a.tie < b.tie);
}

}  // namespace

void BestNetworks::Keep(const FourResistorNetwork& network)
{
    if (networks_.size() == capacity_) {
        std::pop_heap(networks_.begin(), networks_.end(), Better);
        networks_.back() = network;
    } else {
        networks_.push_back(network);
    }
    std::push_heap(networks_.begin(), networks_.end(), Better);
}

std::vector<FourResistorNetwork> BestNetworks::TakeSorted()
{
    std::sort_heap(networks_.begin(), networks_.end(), Better);
    return std::exchange(networks_, {});
}

}  // namespace zorvik
