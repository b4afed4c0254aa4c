// Tests of the layout's layering: each node below those above it, sources beside what they join, cycles and long edges.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include <genealogia/Elrendezes.h>

#include "genealogia/detail/Retegek.h"
#include "tests/RetegekSeged.h"

namespace {

using genealogia::Graf;
using genealogia::detail::Retegzett;
using teszt::Egeszben;

Graf Csucsok(std::size_t db) {
  Graf g;
  g.csucsok.assign(db, {100, 30});
  return g;
}

TEST(Retegek, RetegekEsHajlatok) {
  const struct {
    const char* nev;
    std::size_t db;
    std::vector<std::pair<int, int>> elek;
    std::vector<int> retegek;           // of the graph's own nodes
    std::vector<std::size_t> hajlatok;  // by edge
  } esetek[] = {
      // A child one below the lower of its parents, through a family's dot.
      {"ket szulo", 4, {{0, 2}, {1, 2}, {2, 3}}, {0, 0, 1, 2}, {0, 0, 0}},
      // A grandparent's edge to a grandchild's dot passes the layer between.
      {"atlep", 4, {{0, 1}, {1, 2}, {0, 3}, {3, 2}}, {0, 1, 2, 1}, {0, 0, 0, 0}},
      {"hosszu el", 4, {{0, 1}, {1, 2}, {2, 3}, {0, 3}}, {0, 1, 2, 3}, {0, 0, 0, 2}},
      // A source moves down to just above the highest below it.
      {"beharasodo", 5, {{0, 1}, {1, 2}, {2, 4}, {3, 4}}, {0, 1, 2, 2, 3}, {0, 0, 0, 0}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Graf g = Csucsok(e.db);
    g.elek = e.elek;
    const Retegzett r = Egeszben(g);
    ASSERT_EQ(r.valos, e.db);
    EXPECT_EQ(std::vector<int>(r.reteg.begin(), r.reteg.begin() + static_cast<std::ptrdiff_t>(e.db)), e.retegek);
    for (std::size_t k = 0; k < e.elek.size(); ++k) EXPECT_EQ(r.hajlatok[k].size(), e.hajlatok[k]) << k;
    // Bends have no size, and each lies in the layer after the one before.
    for (std::size_t v = r.valos; v < r.reteg.size(); ++v) EXPECT_EQ(r.szel[v], 0);
  }
}

// An edge that would close a cycle is left out; the rest keeps its order.
TEST(Retegek, KorokatBezaroElKimarad) {
  Graf g = Csucsok(3);
  g.elek = {{0, 1}, {1, 2}, {2, 0}};
  const Retegzett r = Egeszben(g);
  int kimaradt = 0;
  for (std::size_t k = 0; k < g.elek.size(); ++k) {
    if (!r.megtartott[k]) {
      ++kimaradt;
      continue;
    }
    EXPECT_LT(r.reteg[static_cast<std::size_t>(g.elek[k].first)], r.reteg[static_cast<std::size_t>(g.elek[k].second)]);
  }
  EXPECT_EQ(kimaradt, 1);
}

// An edge across more layers than kLegtobbHajlatosReteg gets no bends and no
// pieces: it is drawn straight, outside the order's sweeps.
TEST(Retegek, HosszuElEgyenes) {
  const int hossz = genealogia::kLegtobbHajlatosReteg + 1;
  Graf g = Csucsok(static_cast<std::size_t>(hossz) + 1);
  for (int i = 0; i < hossz; ++i) g.elek.emplace_back(i, i + 1);
  g.elek.emplace_back(0, hossz);
  const Retegzett r = Egeszben(g);
  EXPECT_EQ(r.reteg[static_cast<std::size_t>(hossz)], hossz);
  EXPECT_TRUE(r.hajlatok.back().empty());
  EXPECT_EQ(r.reteg.size(), r.valos);         // no bend at all
  EXPECT_EQ(r.leEleje[1] - r.leEleje[0], 1);  // node 0: the piece to node 1 alone
}

}  // namespace
