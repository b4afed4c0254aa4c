// The layout's third stage: the nodes' coordinates, each layer placed at once in the order it has.
#ifndef GENEALOGIA_DETAIL_KOORDINATAK_H
#define GENEALOGIA_DETAIL_KOORDINATAK_H

#include <vector>

#include "genealogia/detail/Retegek.h"
#include "genealogia/detail/Sorrend.h"

namespace genealogia::detail {

struct Koordinatazott {
  std::vector<double> x;  // by node: its centre, from 0 at the left edge of the part
  std::vector<double> y;  // by layer: its centre line, from 0 at the top
  double szelesseg = 0;
  double magassag = 0;
};

// The coordinates of `r`'s nodes in the order `s`: the layers packed from
// the left, then in rounds each node pulled towards the weighted mean of
// its neighbours above and below, a whole layer placed at once: the places
// closest to those means that keep the order and the room between
// neighbours (weighted isotonic regression, by pooling adjacent violators,
// linear in the layer). Each layer is as high as its highest node, the rooms
// between layers equal.
// REQUIRES: `s` orders the layers of `r`.
Koordinatazott Koordinataz(const Retegzett& r, const Sorrendezett& s);

}  // namespace genealogia::detail

#endif  // GENEALOGIA_DETAIL_KOORDINATAK_H
