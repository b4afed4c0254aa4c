// Tests of the tool's own layout: layers, room between boxes, crossings counted and reduced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <genealogia/Elrendezes.h>

namespace {

using genealogia::Elrendez;
using genealogia::Elrendezes;
using genealogia::Graf;
using genealogia::Pont;

// Crossings between two layers by the definition: every pair of edges,
// their ends in opposite orders.
std::int64_t NaivKeresztezes(const std::vector<std::pair<int, int>>& elek) {
  std::int64_t db = 0;
  for (std::size_t i = 0; i < elek.size(); ++i) {
    for (std::size_t j = i + 1; j < elek.size(); ++j) {
      const auto [a1, b1] = elek[i];
      const auto [a2, b2] = elek[j];
      if ((a1 < a2 && b1 > b2) || (a1 > a2 && b1 < b2)) ++db;
    }
  }
  return db;
}

TEST(Elrendezes, KeresztezesDbMintNaivan) {
  std::mt19937 gen(5);
  for (int kor = 0; kor < 300; ++kor) {
    const int fent = 1 + static_cast<int>(gen() % 12);
    const int lent = 1 + static_cast<int>(gen() % 12);
    std::vector<std::pair<int, int>> elek(gen() % 40);
    for (auto& e : elek)
      e = {static_cast<int>(gen() % static_cast<unsigned>(fent)),
           static_cast<int>(gen() % static_cast<unsigned>(lent))};
    EXPECT_EQ(genealogia::KeresztezesDb(elek), NaivKeresztezes(elek));
  }
}

// A generated family drawn as the page draws one with both parents: a node
// a person (a box), a node a family (a dot) that its spouses and children
// join. Parents come from the persons before, as in an export.
Graf Csalad(int szemelyDb, std::uint32_t mag, bool korokkel = false) {
  std::mt19937 gen(mag);
  Graf g;
  g.csucsok.assign(static_cast<std::size_t>(szemelyDb), {120, 36});
  for (int i = 4; i < szemelyDb; ++i) {
    if (gen() % 10 < 3) continue;  // married in, or a founder
    const int apa = static_cast<int>(gen() % static_cast<unsigned>(i));
    const int anya = static_cast<int>(gen() % static_cast<unsigned>(i));
    const auto c = static_cast<int>(g.csucsok.size());
    g.csucsok.push_back({6, 6});
    g.elek.emplace_back(apa, c);
    if (anya != apa) g.elek.emplace_back(anya, c);
    g.elek.emplace_back(c, i);
    if (korokkel && gen() % 4 == 0) g.elek.emplace_back(i, apa == 0 ? 1 : 0);
  }
  return g;
}

// A forest: each member under one of those before it, or a root.
Graf Erdo(int n, std::uint32_t mag) {
  std::mt19937 gen(mag);
  Graf g;
  for (int i = 0; i < n; ++i) {
    g.csucsok.push_back({40.0 + static_cast<double>(gen() % 100), 20.0 + static_cast<double>(gen() % 30)});
    if (i > 0 && gen() % 8 != 0) g.elek.emplace_back(static_cast<int>(gen() % static_cast<unsigned>(i)), i);
  }
  return g;
}

// What every layout must hold: no two boxes overlap, anywhere; every edge
// runs down, through a bend in each layer it crosses; and the crossings it
// reports are those its coordinates draw.
void Ervenyes(const Graf& g, const Elrendezes& e, bool kormentes) {
  const std::size_t n = g.csucsok.size();
  ASSERT_EQ(e.helyek.size(), n);
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = a + 1; b < n; ++b) {
      const auto& ma = g.csucsok[a];
      const auto& mb = g.csucsok[b];
      const bool kulon = std::abs(e.helyek[a].x - e.helyek[b].x) >= (ma.szelesseg + mb.szelesseg) / 2 ||
                         std::abs(e.helyek[a].y - e.helyek[b].y) >= (ma.magassag + mb.magassag) / 2;
      ASSERT_TRUE(kulon) << "a(z) " << a << ". es a(z) " << b << ". csucs fedi egymast";
    }
    EXPECT_GE(e.helyek[a].x - g.csucsok[a].szelesseg / 2, -1e-6);
    EXPECT_LE(e.helyek[a].x + g.csucsok[a].szelesseg / 2, e.szelesseg + 1e-6);
  }
  // The pieces between adjacent layers, by the upper layer's y.
  std::vector<std::pair<double, std::pair<Pont, Pont>>> darabok;
  for (std::size_t k = 0; k < g.elek.size(); ++k) {
    const auto [a, b] = g.elek[k];
    const int hossz = e.retegek[static_cast<std::size_t>(b)] - e.retegek[static_cast<std::size_t>(a)];
    if (kormentes) {
      EXPECT_GE(hossz, 1) << "a(z) " << k << ". el nem lefele tart";
    }
    if (hossz < 1) continue;
    if (hossz > genealogia::kLegtobbHajlatosReteg) {
      EXPECT_TRUE(e.utak[k].empty()) << "a(z) " << k << ". el egyenes";
      continue;
    }
    EXPECT_EQ(e.utak[k].size(), static_cast<std::size_t>(hossz - 1));
    std::vector<Pont> ut{e.helyek[static_cast<std::size_t>(a)]};
    ut.insert(ut.end(), e.utak[k].begin(), e.utak[k].end());
    ut.push_back(e.helyek[static_cast<std::size_t>(b)]);
    for (std::size_t i = 0; i + 1 < ut.size(); ++i) {
      EXPECT_LT(ut[i].y, ut[i + 1].y);
      darabok.push_back({ut[i].y, {ut[i], ut[i + 1]}});
    }
  }
  std::int64_t keresztezes = 0;
  for (std::size_t i = 0; i < darabok.size(); ++i) {
    for (std::size_t j = i + 1; j < darabok.size(); ++j) {
      const auto& [p1, q1] = darabok[i].second;
      const auto& [p2, q2] = darabok[j].second;
      if (p1.y != p2.y || q1.y != q2.y) continue;
      if ((p1.x - p2.x) * (q1.x - q2.x) < 0) ++keresztezes;
    }
  }
  EXPECT_EQ(e.keresztezesek, keresztezes);
}

TEST(Elrendezes, CsaladokErvenyesek) {
  for (const std::uint32_t mag : {1U, 2U, 3U, 4U}) {
    for (const int n : {1, 2, 10, 60, 250}) {
      const Graf g = Csalad(n, mag);
      Ervenyes(g, Elrendez(g), true);
    }
  }
}

TEST(Elrendezes, ErdoKeresztezesNelkul) {
  for (const std::uint32_t mag : {1U, 2U, 3U}) {
    const Graf g = Erdo(300, mag);
    const Elrendezes e = Elrendez(g);
    Ervenyes(g, e, true);
    EXPECT_EQ(e.keresztezesek, 0) << mag;
    for (const auto& [a, b] : g.elek) {
      EXPECT_EQ(e.retegek[static_cast<std::size_t>(b)], e.retegek[static_cast<std::size_t>(a)] + 1);
    }
  }
}

TEST(Elrendezes, ABeHazasodoAHazastarsaMellett) {
  // 0 and 1 have 2, who marries 3, who has no parents here: 3 stands in
  // 2's layer, beside 2.
  Graf g;
  g.csucsok = {{100, 30}, {100, 30}, {100, 30}, {100, 30}, {100, 30}, {6, 6}, {6, 6}};
  g.elek = {{0, 5}, {1, 5}, {5, 2}, {2, 6}, {3, 6}, {6, 4}};
  const Elrendezes e = Elrendez(g);
  Ervenyes(g, e, true);
  EXPECT_EQ(e.retegek[3], e.retegek[2]);
  EXPECT_EQ(e.retegek[0], 0);
  EXPECT_EQ(e.retegek[4], 4);
  EXPECT_NEAR(std::abs(e.helyek[3].x - e.helyek[2].x), 100 + genealogia::kCsucsKoz, 1e-6);
  // A family's dot sits between its spouses, a child under it.
  EXPECT_NEAR(e.helyek[6].x, (e.helyek[2].x + e.helyek[3].x) / 2, 1.0);
}

TEST(Elrendezes, KorokatBezaroElekKimaradnak) {
  for (const std::uint32_t mag : {7U, 8U}) {
    const Graf g = Csalad(80, mag, true);
    const Elrendezes e = Elrendez(g);
    Ervenyes(g, e, false);
  }
  Graf kor;
  kor.csucsok.assign(3, {50, 20});
  kor.elek = {{0, 1}, {1, 2}, {2, 0}};
  const Elrendezes e = Elrendez(kor);
  EXPECT_EQ(e.retegek, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(e.utak[2].empty());
}

TEST(Elrendezes, KeresztezesCsokken) {
  // Two families whose children were listed crosswise: the layout untangles them.
  Graf g;
  g.csucsok.assign(6, {60, 20});
  g.elek = {{0, 3}, {0, 5}, {1, 2}, {1, 4}};
  EXPECT_EQ(Elrendez(g).keresztezesek, 0);
  // Every order of K(3,3) over two layers crosses C(3,2) * C(3,2) times.
  Graf teljes;
  teljes.csucsok.assign(6, {60, 20});
  for (int a = 0; a < 3; ++a) {
    for (int b = 3; b < 6; ++b) teljes.elek.emplace_back(a, b);
  }
  EXPECT_EQ(Elrendez(teljes).keresztezesek, 9);
}

// A family whose lines are recorded to very different depths (parents among
// the 60 before, one in five a founder: over a thousand generations for
// 16,000 persons) has edges across hundreds of layers; their bends stay
// linear in the edges, so the layout does, where a bend in every layer made
// them, and the time, grow with the square of the generations.
TEST(Elrendezes, HosszuElekHajlataiKorlatosak) {
  for (const int n : {4000, 16000}) {
    SCOPED_TRACE(n);
    std::mt19937 gen(7);
    Graf g;
    g.csucsok.assign(static_cast<std::size_t>(n), {120, 36});
    for (int i = 30; i < n; ++i) {
      if (gen() % 5 == 0) continue;
      const auto c = static_cast<int>(g.csucsok.size());
      g.csucsok.push_back({6, 6});
      g.elek.emplace_back(std::max(0, i - 1 - static_cast<int>(gen() % 60)), c);
      g.elek.emplace_back(std::max(0, i - 1 - static_cast<int>(gen() % 60)), c);
      g.elek.emplace_back(c, i);
    }
    const Elrendezes e = Elrendez(g);
    std::size_t hajlatok = 0;
    int melyseg = 0;
    for (const auto& ut : e.utak) hajlatok += ut.size();
    for (const int r : e.retegek) melyseg = std::max(melyseg, r);
    EXPECT_GT(melyseg, n / 30);
    EXPECT_LE(hajlatok, static_cast<std::size_t>(genealogia::kLegtobbHajlatosReteg - 1) * g.elek.size());
  }
}

}  // namespace
