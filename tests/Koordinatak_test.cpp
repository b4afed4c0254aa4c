// Tests of the layout's coordinates: the order kept with room between neighbours, layers apart, neighbours pulled
// close.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include <genealogia/Elrendezes.h>

#include "genealogia/detail/Koordinatak.h"
#include "genealogia/detail/Retegek.h"
#include "genealogia/detail/Sorrend.h"
#include "tests/RetegekSeged.h"

namespace {

using genealogia::Graf;
using genealogia::detail::Koordinatazott;
using genealogia::detail::Retegzett;
using genealogia::detail::Sorrendezett;

struct Lefutott {
  Retegzett r;
  Sorrendezett s;
  Koordinatazott k;
};

Lefutott Lefuttat(const Graf& g) {
  Lefutott l{teszt::Egeszben(g), {}, {}};
  l.s = genealogia::detail::Sorrendez(l.r);
  l.k = genealogia::detail::Koordinataz(l.r, l.s);
  return l;
}

// Each layer keeps its order, with at least the room of kCsucsKoz between
// two boxes, half of it beside a bend; everything within the width, from 0;
// the layers' centre lines apart by their heights and kRetegKoz.
TEST(Koordinatak, SorrendEsTerkoz) {
  std::mt19937 gen(11);
  Graf g;
  for (int i = 0; i < 150; ++i) g.csucsok.push_back({60.0 + static_cast<double>(gen() % 100), 30});
  for (int i = 5; i < 150; ++i) g.elek.emplace_back(static_cast<int>(gen() % static_cast<unsigned>(i)), i);
  const Lefutott l = Lefuttat(g);
  const auto szel = [&](int v) { return l.r.szel[static_cast<std::size_t>(v)]; };
  for (const auto& reteg : l.s.retegek) {
    for (std::size_t i = 1; i < reteg.size(); ++i) {
      const int a = reteg[i - 1];
      const int b = reteg[i];
      const double koz = szel(a) == 0 || szel(b) == 0 ? genealogia::kCsucsKoz / 2 : genealogia::kCsucsKoz;
      EXPECT_GE(l.k.x[static_cast<std::size_t>(b)] - l.k.x[static_cast<std::size_t>(a)],
                (szel(a) + szel(b)) / 2 + koz - 1e-6);
    }
  }
  for (std::size_t v = 0; v < l.r.reteg.size(); ++v) {
    EXPECT_GE(l.k.x[v] - l.r.szel[v] / 2, -1e-6);
    EXPECT_LE(l.k.x[v] + l.r.szel[v] / 2, l.k.szelesseg + 1e-6);
  }
  for (std::size_t r = 1; r < l.k.y.size(); ++r) {
    EXPECT_GE(l.k.y[r] - l.k.y[r - 1], 30 + genealogia::kRetegKoz - 1e-6);
  }
}

// A child of one parent stands under it: the pull of the neighbours.
TEST(Koordinatak, GyermekASzuloAlatt) {
  Graf g;
  g.csucsok.assign(2, {100, 30});
  g.elek = {{0, 1}};
  const Lefutott l = Lefuttat(g);
  EXPECT_NEAR(l.k.x[0], l.k.x[1], 1e-6);
  EXPECT_NEAR(l.k.szelesseg, 100, 1e-6);
}

}  // namespace
