// The layout's second stage: the order of each layer, crossings reduced.
#ifndef GENEALOGIA_DETAIL_SORREND_H
#define GENEALOGIA_DETAIL_SORREND_H

#include <cstdint>
#include <vector>

#include "genealogia/detail/Retegek.h"

namespace genealogia::detail {

struct Sorrendezett {
  std::vector<std::vector<int>> retegek;  // by layer: its nodes in order
  std::vector<int> hely;                  // by node: its place in its layer
  // Pairs of pieces that cross between two adjacent layers in this order.
  std::int64_t keresztezesek = 0;
};

// An order of each layer of `r`: a depth-first walk over the links both
// ways first, so that what belongs together starts together; then rounds of
// a sweep down and a sweep up, each layer ordered by the barycentres of its
// neighbours in the layer before, then neighbours swapped where that crosses
// less; the order that crossed least is kept. O(E log E) a round, a fixed
// number of rounds.
Sorrendezett Sorrendez(const Retegzett& r);

}  // namespace genealogia::detail

#endif  // GENEALOGIA_DETAIL_SORREND_H
