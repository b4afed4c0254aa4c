// A layered drawing of a family, the tool's own: generations in layers, crossings reduced, coordinates in linear time.
#ifndef GENEALOGIA_ELRENDEZES_H
#define GENEALOGIA_ELRENDEZES_H

#include <cstdint>
#include <utility>
#include <vector>

namespace genealogia {

// What is laid out: nodes with their sizes, and edges each from its upper end
// (a parent, a spouse) to its lower end (a child, a family).
struct Graf {
  struct Meret {
    double szelesseg = 0;
    double magassag = 0;
  };
  std::vector<Meret> csucsok;
  std::vector<std::pair<int, int>> elek;
};

struct Pont {
  double x = 0;
  double y = 0;
};

// Where everything went. Each connected part of the graph is laid out by
// itself, in layers from the top down, and the parts are packed into rows
// in the order of their first nodes.
struct Elrendezes {
  std::vector<Pont> helyek;             // by node: its centre
  std::vector<int> retegek;             // by node: its layer within its part, 0 at the top
  std::vector<std::vector<Pont>> utak;  // by edge: the bends of an edge across several layers, top down
  double szelesseg = 0;
  double magassag = 0;
  // Pairs of edge pieces that cross between two adjacent layers, an edge
  // across several layers counted piece by piece (one drawn straight not).
  std::int64_t keresztezesek = 0;
};

// The most layers an edge passes through at bends of its own; a longer one
// is drawn straight, outside the order's sweeps. (An edge a bend a layer
// makes the bends of a family whose lines are recorded to very different
// depths grow with the square of its generations: 1.8 million for 16,000
// persons over 1,700 layers, and minutes of layout.)
inline constexpr int kLegtobbHajlatosReteg = 16;

// The horizontal room between two neighbours of a layer, and the vertical
// room between two layers, in the units of the nodes' sizes.
inline constexpr double kCsucsKoz = 14;
inline constexpr double kRetegKoz = 30;

// Lays `g` out. A node's layer is one below the lowest of the nodes above it
// (a node with none above sits just above the highest below it, so a spouse
// who marries in stands beside the other); an edge across several layers
// passes each of them at a bend, up to kLegtobbHajlatosReteg layers. The order within each layer comes from
// sweeps of barycentres and swaps of neighbours, the best order kept; the
// coordinates then pull each node towards its neighbours, layer by layer,
// each layer placed at once as close as its order allows. An edge that would
// close a cycle is left out of the layout (it is drawn straight, if at all).
// O(E log E) a sweep, a fixed number of sweeps, E counting each layer an edge
// crosses.
// REQUIRES: every edge's ends are nodes of `g`.
Elrendezes Elrendez(const Graf& g);

// The pairs that cross among edges between two adjacent layers, each edge
// given by its ends' places in the upper and the lower layer; edges that
// share an end do not cross. O(E log E).
std::int64_t KeresztezesDb(std::vector<std::pair<int, int>> elek);

}  // namespace genealogia

#endif  // GENEALOGIA_ELRENDEZES_H
