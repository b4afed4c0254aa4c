// The layout's first stage: a connected part of a graph in layers, its long edges through bends.
#ifndef GENEALOGIA_DETAIL_RETEGEK_H
#define GENEALOGIA_DETAIL_RETEGEK_H

#include <cstddef>
#include <vector>

#include <genealogia/Elrendezes.h>

namespace genealogia::detail {

// A connected part in layers: its nodes renumbered from 0, the graph's own
// first (in the order of the part's), then the bends its long edges pass
// through, each a node of no size; the edges between adjacent layers as
// pieces, listed from both ends.
struct Retegzett {
  std::size_t valos = 0;                   // the graph's own nodes: 0 .. valos - 1
  std::vector<bool> megtartott;            // by the part's edge: laid out, closing no cycle
  std::vector<int> reteg;                  // by node: its layer, 0 at the top
  std::vector<double> szel, mag;           // by node: its width and height
  std::vector<std::vector<int>> hajlatok;  // by the part's edge: its bends, top down
  // Each node's neighbours above (below) as offsets into one table each,
  // with the weight of the piece to each.
  std::vector<int> felEleje, fel, leEleje, le;
  std::vector<double> felSuly, leSuly;
  int retegDb = 0;
};

// The part of `g` whose nodes are `csucsok` and edges `elek` (numbers of
// g's), in layers: each node one below the lowest above it, in a topological
// order of the edges that close no cycle (one that would is left out);
// sources then move down beside what they join. An edge becomes pieces
// between adjacent layers through a bend in each layer it crosses, up to
// kLegtobbHajlatosReteg layers; a longer one is left to be drawn straight.
// `helyi` gets each of g's nodes of the part its number in the part.
// REQUIRES: every edge of `elek` joins two nodes of `csucsok`, and helyi.size() == g.csucsok.size().
Retegzett Retegez(const Graf& g, const std::vector<int>& csucsok, const std::vector<int>& elek,
                  std::vector<int>& helyi);

}  // namespace genealogia::detail

#endif  // GENEALOGIA_DETAIL_RETEGEK_H
