// Tests of the layout's ordering: every layer a permutation of its nodes, crossings as few as the known best.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include <genealogia/Elrendezes.h>

#include "genealogia/detail/Retegek.h"
#include "genealogia/detail/Sorrend.h"
#include "tests/RetegekSeged.h"

namespace {

using genealogia::Graf;
using genealogia::detail::Retegzett;
using genealogia::detail::Sorrendez;
using genealogia::detail::Sorrendezett;
using teszt::Egeszben;

// The crossings of an order counted by the definition, layer by layer.
std::int64_t Naivan(const Retegzett& r, const Sorrendezett& s) {
  std::int64_t db = 0;
  for (std::size_t l = 0; l + 1 < s.retegek.size(); ++l) {
    std::vector<std::pair<int, int>> darabok;
    for (const int v : s.retegek[l]) {
      const auto vi = static_cast<std::size_t>(v);
      for (int j = r.leEleje[vi]; j < r.leEleje[vi + 1]; ++j) {
        darabok.emplace_back(s.hely[vi], s.hely[static_cast<std::size_t>(r.le[static_cast<std::size_t>(j)])]);
      }
    }
    for (std::size_t a = 0; a < darabok.size(); ++a) {
      for (std::size_t b = a + 1; b < darabok.size(); ++b) {
        const auto [a1, a2] = darabok[a];
        const auto [b1, b2] = darabok[b];
        if ((a1 < b1 && a2 > b2) || (a1 > b1 && a2 < b2)) ++db;
      }
    }
  }
  return db;
}

TEST(Sorrend, LegkevesebbKeresztezes) {
  const struct {
    const char* nev;
    std::size_t db;
    std::vector<std::pair<int, int>> elek;
    std::int64_t keresztezes;
  } esetek[] = {
      // Two families whose children were listed crosswise untangle.
      {"kereszben", 6, {{0, 3}, {0, 5}, {1, 2}, {1, 4}}, 0},
      // Every order of K(3,3) crosses C(3,2) * C(3,2) times.
      {"K33", 6, {{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}}, 9},
      {"fa", 7, {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}, 0},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Graf g;
    g.csucsok.assign(e.db, {60, 20});
    g.elek = e.elek;
    const Retegzett r = Egeszben(g);
    const Sorrendezett s = Sorrendez(r);
    EXPECT_EQ(s.keresztezesek, e.keresztezes);
    EXPECT_EQ(Naivan(r, s), s.keresztezesek);
  }
}

// On generated families: each layer holds its own nodes once, each node's
// place is where the layer has it, and the count is the order's own.
TEST(Sorrend, RetegenkentPermutacio) {
  for (const unsigned mag : {1U, 2U, 3U}) {
    std::mt19937 gen(mag);
    Graf g;
    g.csucsok.assign(200, {100, 30});
    for (int i = 5; i < 200; ++i) {
      g.elek.emplace_back(static_cast<int>(gen() % static_cast<unsigned>(i)), i);
      if (gen() % 2 == 0) g.elek.emplace_back(static_cast<int>(gen() % static_cast<unsigned>(i)), i);
    }
    const Retegzett r = Egeszben(g);
    const Sorrendezett s = Sorrendez(r);
    std::vector<int> latott(r.reteg.size(), 0);
    for (std::size_t l = 0; l < s.retegek.size(); ++l) {
      for (std::size_t i = 0; i < s.retegek[l].size(); ++i) {
        const auto v = static_cast<std::size_t>(s.retegek[l][i]);
        EXPECT_EQ(r.reteg[v], static_cast<int>(l));
        EXPECT_EQ(s.hely[v], static_cast<int>(i));
        ++latott[v];
      }
    }
    EXPECT_TRUE(std::all_of(latott.begin(), latott.end(), [](int db) { return db == 1; }));
    EXPECT_EQ(Naivan(r, s), s.keresztezesek);
  }
}

}  // namespace
