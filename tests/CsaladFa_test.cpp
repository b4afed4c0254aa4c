// Tests of the family with both parents: its links, its queries against a naive model, its cycle check, deep lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <csalfa/CsaladFa.h>

namespace {

using csalfa::CsaladFa;
using csalfa::KozosOs;
using csalfa::Tavolsag;

// A pedigree of three generations:
//
//   1 Apa + 2 Anya          9 Mas (a second wife of 1)
//      |                        |
//   3 Fiu + 4 Meny    5 Lany + 6 Vo      8 Feltestver (1 and 9's)
//      |                 |
//   7 Unoka           10 Unoka2
//
// 3 and 5 are siblings, 8 their half-brother, 7 and 10 cousins; 3 and 4 a
// couple.
CsaladFa<std::string> Minta() {
  CsaladFa<std::string> fa(10);
  const char* nevek[] = {"Apa", "Anya", "Fiu", "Meny", "Lany", "Vo", "Unoka", "Feltestver", "Mas", "Unoka2"};
  for (int i = 1; i <= 10; ++i) fa.BeillesztTag(i, nevek[i - 1]);
  fa.BeillesztApa(3, 1);
  fa.BeillesztAnya(3, 2);
  fa.BeillesztApa(5, 1);
  fa.BeillesztAnya(5, 2);
  fa.BeillesztApa(8, 1);
  fa.BeillesztAnya(8, 9);
  fa.BeillesztApa(7, 3);
  fa.BeillesztAnya(7, 4);
  fa.BeillesztApa(10, 6);
  fa.BeillesztAnya(10, 5);
  return fa;
}

TEST(CsaladFa, KozosOsokEsTavolsagok) {
  const auto fa = Minta();
  EXPECT_EQ(fa.KapcsolatDb(), 10);
  const struct {
    int a, b;
    std::vector<KozosOs> vart;
  } esetek[] = {
      {7, 10, {{1, 2, 2}, {2, 2, 2}}},  // cousins: both grandparents
      {3, 5, {{1, 1, 1}, {2, 1, 1}}},   // siblings
      {3, 8, {{1, 1, 1}}},              // half-siblings: the father only
      {3, 4, {}},                       // a couple, no common ancestor
      {7, 1, {{1, 2, 0}}},              // an ancestor is its own nearest
      {7, 7, {{7, 0, 0}}},
      {10, 8, {{1, 2, 1}}},
      {4, 7, {{4, 0, 1}}},  // a mother line
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::Message() << e.a << " " << e.b);
    EXPECT_EQ(fa.KozosOsok(e.a, e.b), e.vart);
  }
  EXPECT_EQ(fa.Osok(7), (std::vector<Tavolsag>{{7, 0}, {3, 1}, {4, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(fa.Osok(7, 1), (std::vector<Tavolsag>{{7, 0}, {3, 1}, {4, 1}}));
  EXPECT_EQ(fa.Utodok(1), (std::vector<Tavolsag>{{1, 0}, {3, 1}, {5, 1}, {8, 1}, {7, 2}, {10, 2}}));
  EXPECT_EQ(fa.Utodok(2, 0), (std::vector<Tavolsag>{{2, 0}}));
  EXPECT_TRUE(fa.OseE(10, 2));
  EXPECT_FALSE(fa.OseE(10, 9));
  EXPECT_TRUE(fa.OseE(4, 4));
  // Each line as a tree of its own.
  EXPECT_EQ(fa.ApaiFa().TagSzuloje(10), 6);
  EXPECT_EQ(fa.AnyaiFa().TagSzuloje(10), 5);
  EXPECT_EQ(fa.AnyaiFa().TagErtek(10), "Unoka2");
  EXPECT_EQ(fa.AnyaiFa().KapcsolatDb(), 5);
}

// A parent replaced: the old one has the child no more.
TEST(CsaladFa, SzuloCsere) {
  auto fa = Minta();
  fa.BeillesztAnya(8, 2);
  EXPECT_EQ(fa.Anyja(8), 2);
  EXPECT_EQ(fa.Utodok(9), (std::vector<Tavolsag>{{9, 0}}));
  EXPECT_EQ(fa.KozosOsok(3, 8), (std::vector<KozosOs>{{1, 1, 1}, {2, 1, 1}}));
  EXPECT_EQ(fa.KapcsolatDb(), 10);
}

// A tree taken over as the father line: its values and parents, and the
// children lists a walk down needs.
TEST(CsaladFa, FabolApaiVonal) {
  TNevFa fa(4);
  for (int i = 1; i <= 3; ++i) fa.BeillesztTag(i, std::string(1, static_cast<char>('a' + i)));
  fa.BeillesztKapcs(2, 1);
  fa.BeillesztKapcs(3, 1);
  const CsaladFa<std::string> cs(std::move(fa));
  EXPECT_EQ(cs.TagDb(), 4);
  EXPECT_FALSE(cs.DefinialtTagE(4));
  EXPECT_EQ(cs.TagErtek(3), "d");
  EXPECT_EQ(cs.Apja(3), 1);
  EXPECT_EQ(cs.Anyja(3), 0);
  EXPECT_EQ(cs.KapcsolatDb(), 2);
  EXPECT_EQ(cs.Utodok(1), (std::vector<Tavolsag>{{1, 0}, {2, 1}, {3, 1}}));
}

// The naive model: parents as pairs, walks by repeated relaxation.
struct Modell {
  int n;
  std::vector<int> apa, anya;

  std::map<int, int> Felfele(int i) const {
    std::map<int, int> tav{{i, 0}};
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const auto& [t, d] : std::map<int, int>(tav)) {
        for (const int p : {apa[static_cast<std::size_t>(t)], anya[static_cast<std::size_t>(t)]}) {
          if (p == 0) continue;
          auto it = tav.find(p);
          if (it == tav.end() || it->second > d + 1) {
            tav[p] = d + 1;
            valtozott = true;
          }
        }
      }
    }
    return tav;
  }
  std::map<int, int> Lefele(int i) const {
    std::map<int, int> tav;
    for (int j = 1; j <= n; ++j) {
      const auto fel = Felfele(j);
      if (const auto it = fel.find(i); it != fel.end()) tav[j] = it->second;
    }
    return tav;
  }
};

std::vector<Tavolsag> Rendez(const std::map<int, int>& m, int maxTav) {
  std::vector<Tavolsag> v;
  for (const auto& [t, d] : m) {
    if (maxTav < 0 || d <= maxTav) v.push_back({t, d});
  }
  std::sort(v.begin(), v.end(), [](auto x, auto y) { return x.tav != y.tav ? x.tav < y.tav : x.tag < y.tag; });
  return v;
}

// Random pedigrees, parents always older (a lower index) so that none is
// refused, built in random order: every query as the model answers it.
TEST(CsaladFa, VeletlenCsaladokAModellSzerint) {
  std::mt19937 gen(5);
  for (int kor = 0; kor < 60; ++kor) {
    const int n = 1 + static_cast<int>(gen() % 25);
    Modell m{n, std::vector<int>(static_cast<std::size_t>(n) + 1), std::vector<int>(static_cast<std::size_t>(n) + 1)};
    CsaladFa<int> fa(n);
    for (int i = 1; i <= n; ++i) fa.BeillesztTag(i, i);
    std::vector<int> sorrend;
    for (int i = 2; i <= n; ++i) sorrend.push_back(i);
    std::shuffle(sorrend.begin(), sorrend.end(), gen);
    for (const int i : sorrend) {
      if (gen() % 4 != 0) {
        m.apa[static_cast<std::size_t>(i)] = 1 + static_cast<int>(gen() % static_cast<unsigned>(i - 1));
        fa.BeillesztApa(i, m.apa[static_cast<std::size_t>(i)]);
      }
      if (gen() % 4 != 0) {
        m.anya[static_cast<std::size_t>(i)] = 1 + static_cast<int>(gen() % static_cast<unsigned>(i - 1));
        fa.BeillesztAnya(i, m.anya[static_cast<std::size_t>(i)]);
      }
    }
    for (int a = 1; a <= n; ++a) {
      const auto fel = m.Felfele(a);
      const int maxTav = static_cast<int>(gen() % 4) - 1;
      ASSERT_EQ(fa.Osok(a, maxTav), Rendez(fel, maxTav)) << kor << " " << a;
      ASSERT_EQ(fa.Utodok(a, maxTav), Rendez(m.Lefele(a), maxTav)) << kor << " " << a;
      for (int b = 1; b <= n; ++b) {
        ASSERT_EQ(fa.OseE(a, b), fel.contains(b));
        const auto felB = m.Felfele(b);
        std::vector<KozosOs> vart;
        int legjobb = -1;
        for (const auto& [c, ga] : fel) {
          const auto it = felB.find(c);
          if (it == felB.end()) continue;
          if (legjobb < 0 || ga + it->second < legjobb) {
            legjobb = ga + it->second;
            vart.clear();
          }
          if (ga + it->second == legjobb) vart.push_back({c, ga, it->second});
        }
        ASSERT_EQ(fa.KozosOsok(a, b), vart) << kor << " " << a << " " << b;
        // Lowest: no other common ancestor descends from it.
        std::vector<KozosOs> legalsok;
        for (const auto& par : fel) {
          const int c = par.first;
          const int ga = par.second;
          const auto it = felB.find(c);
          if (it == felB.end()) continue;
          const auto lefele = m.Lefele(c);
          const bool legalso = std::none_of(lefele.begin(), lefele.end(), [&](const auto& d) {
            return d.first != c && fel.contains(d.first) && felB.contains(d.first);
          });
          if (legalso) legalsok.push_back({c, ga, it->second});
        }
        std::sort(legalsok.begin(), legalsok.end(), [](const KozosOs& x, const KozosOs& y) {
          return std::tuple(x.egyiktol + x.masiktol, x.egyiktol, x.os) <
                 std::tuple(y.egyiktol + y.masiktol, y.egyiktol, y.os);
        });
        ASSERT_EQ(fa.LegalsoKozosOsok(a, b), legalsok) << kor << " " << a << " " << b;
      }
    }
  }
}

// A million generations, each child's parent alternately its father and its
// mother: every walk iterative, linking from the founder down needs no walk.
TEST(CsaladFaMely, MillioNemzedekVaakozoSzulokkel) {
  constexpr int n = 1'000'000;
  CsaladFa<int> fa(n);
  for (int i = 1; i <= n; ++i) fa.BeillesztTag(i, i);
  for (int i = 2; i <= n; ++i) {
    if (i % 2 == 0) {
      fa.BeillesztApa(i, i - 1);
    } else {
      fa.BeillesztAnya(i, i - 1);
    }
  }
  EXPECT_TRUE(fa.OseE(n, 1));
  EXPECT_FALSE(fa.OseE(1, n));
  const auto osok = fa.Osok(n);
  ASSERT_EQ(osok.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(osok.back(), (Tavolsag{1, n - 1}));
  EXPECT_EQ(fa.Utodok(1).size(), static_cast<std::size_t>(n));
  EXPECT_EQ(fa.KozosOsok(n, n - 1), (std::vector<KozosOs>{{n - 1, 1, 0}}));
  EXPECT_EQ(fa.AnyaiFa().KapcsolatDb(), n / 2 - 1 + n % 2);
}

}  // namespace
