// Tests of every line of blood: against a naive model that enumerates every pair of lines of descent, on random
// families whose pedigrees collapse, and the bound of the search.
#include "genealogia/detail/VerVonalak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <szemely/TSzemely.h>

namespace {

using genealogia::detail::VerVonal;
using genealogia::detail::VerVonalak;
using genealogia::detail::VerVonalakOf;

// A member's value's name: a blank, then its index. (Appended, not added:
// g++ 12 misjudges the copies of operator+ at -O3, -Wrestrict.)
std::string Nev(int i) {
  std::string nev(1, ' ');
  nev += std::to_string(i);
  return nev;
}

// A family of `n` persons, each one's parents among those before it, few
// enough that cousins, siblings' children and an ancestor's other lines
// meet again and again.
csalfa::CsaladFa<TSzemely> Veletlen(std::mt19937& gen, int n) {
  csalfa::CsaladFa<TSzemely> cs(n);
  for (int i = 1; i <= n; ++i) cs.BeillesztTag(i, TSzemely(1900 + i, Nev(i)));
  for (int i = 3; i <= n; ++i) {
    const auto korabbi = [&] { return 1 + static_cast<int>(gen() % static_cast<unsigned>(i - 1)); };
    if (gen() % 6 != 0) cs.BeillesztApa(i, korabbi());
    if (gen() % 6 != 0) {
      const int anya = korabbi();
      if (anya != cs.Apja(i)) cs.BeillesztAnya(i, anya);
    }
  }
  return cs;
}

// Every line of descent up from `x`, as the persons on it, x first.
void Felfele(const csalfa::CsaladFa<TSzemely>& cs, std::vector<int>& ut, std::vector<std::vector<int>>& ki) {
  ki.push_back(ut);
  for (const int p : {cs.Apja(ut.back()), cs.Anyja(ut.back())}) {
    if (p == 0) continue;
    ut.push_back(p);
    Felfele(cs, ut, ki);
    ut.pop_back();
  }
}

// The naive model: each pair of lines up from A and from B that end in one
// person and share no other, as (ga, gb, side) with its common ancestors.
std::map<std::tuple<int, int, int>, std::set<int>> Naiv(const csalfa::CsaladFa<TSzemely>& cs, int a, int b) {
  std::vector<std::vector<int>> utakA;
  std::vector<std::vector<int>> utakB;
  std::vector<int> ut{a};
  Felfele(cs, ut, utakA);
  ut = {b};
  Felfele(cs, ut, utakB);
  std::map<std::tuple<int, int, int>, std::set<int>> ki;
  for (const std::vector<int>& x : utakA) {
    for (const std::vector<int>& y : utakB) {
      if (x.back() != y.back()) continue;
      const std::set<int> sx(x.begin(), x.end() - 1);
      if (std::any_of(y.begin(), y.end() - 1, [&](int p) { return sx.contains(p); })) continue;
      const int ga = static_cast<int>(x.size()) - 1;
      const int gb = static_cast<int>(y.size()) - 1;
      const int oldal = ga <= 1 && gb >= 2 ? (y[1] == cs.Apja(b) ? 1 : 2) : 0;
      ki[{ga, gb, oldal}].insert(x.back());
    }
  }
  return ki;
}

TEST(VerVonalak, NaivModellVeletlenCsaladokon) {
  std::mt19937 gen(42);
  for (int kor = 0; kor < 40; ++kor) {
    const int n = 6 + static_cast<int>(gen() % 16);
    const csalfa::CsaladFa<TSzemely> cs = Veletlen(gen, n);
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) {
        if (a == b) continue;
        SCOPED_TRACE(testing::Message() << kor << ": " << a << " -> " << b);
        const auto vart = Naiv(cs, a, b);
        const VerVonalak kapott = VerVonalakOf(cs, a, b);
        ASSERT_FALSE(kapott.korlatos);
        std::map<std::tuple<int, int, int>, const VerVonal*> vonalak;
        for (const VerVonal& v : kapott.vonalak) vonalak[{v.ga, v.gb, v.oldal}] = &v;
        ASSERT_EQ(vonalak.size(), kapott.vonalak.size());  // each once
        std::set<std::tuple<int, int, int>> vartKulcsok;
        for (const auto& [k, osok] : vart) vartKulcsok.insert(k);
        std::set<std::tuple<int, int, int>> kapottKulcsok;
        for (const auto& [k, v] : vonalak) kapottKulcsok.insert(k);
        ASSERT_EQ(kapottKulcsok, vartKulcsok);
        for (const auto& [k, v] : vonalak) {
          // The first ancestors in index order, at most four.
          const std::set<int>& osok = vart.at(k);
          const std::vector<int> elso(
              osok.begin(),
              std::next(osok.begin(), static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, osok.size()))));
          EXPECT_EQ(v->osok, elso);
          // Its path: up from A through parents to its first ancestor,
          // down through children to B, no one twice.
          const std::vector<int>& ut = v->ut;
          ASSERT_EQ(ut.size(), static_cast<std::size_t>(v->ga + v->gb + 1));
          EXPECT_EQ(ut.front(), a);
          EXPECT_EQ(ut.back(), b);
          EXPECT_EQ(ut[static_cast<std::size_t>(v->ga)], v->osok.front());
          EXPECT_EQ(std::set<int>(ut.begin(), ut.end()).size(), ut.size());
          for (std::size_t i = 0; i + 1 < ut.size(); ++i) {
            const bool fel = i < static_cast<std::size_t>(v->ga);
            const int gyerek = fel ? ut[i] : ut[i + 1];
            const int szulo = fel ? ut[i + 1] : ut[i];
            EXPECT_TRUE(cs.Apja(gyerek) == szulo || cs.Anyja(gyerek) == szulo) << i;
          }
          if (v->oldal != 0) {
            EXPECT_EQ(ut[ut.size() - 2], v->oldal == 1 ? cs.Apja(b) : cs.Anyja(b));
          }
        }
        // In order of the generations between them, then A's.
        EXPECT_TRUE(std::is_sorted(kapott.vonalak.begin(), kapott.vonalak.end(), [](const auto& x, const auto& y) {
          return std::tuple(x.ga + x.gb, x.ga, x.oldal) < std::tuple(y.ga + y.gb, y.ga, y.oldal);
        }));
      }
    }
  }
}

// A pedigree collapsed beyond the bound: the search stops, the lines found
// stand, and the answer says there may be more. Each generation is a couple
// that are the children of the couple before: every line up doubles.
TEST(VerVonalak, KorlatosKereses) {
  const int nemzedek = 30;
  csalfa::CsaladFa<TSzemely> cs(2 * nemzedek + 2);
  for (int i = 1; i <= cs.TagDb(); ++i) cs.BeillesztTag(i, TSzemely(0, Nev(i)));
  for (int g = 1; g <= nemzedek; ++g) {
    for (const int gy : {2 * g + 1, 2 * g + 2}) {
      cs.BeillesztApa(gy, 2 * g - 1);
      cs.BeillesztAnya(gy, 2 * g);
    }
  }
  const int a = 2 * nemzedek + 1;
  const int b = 2 * nemzedek + 2;
  const VerVonalak teljes = VerVonalakOf(cs, a, b);
  ASSERT_FALSE(teljes.vonalak.empty());
  EXPECT_EQ(teljes.vonalak.front().ga, 1);  // siblings
  const VerVonalak korlatos = VerVonalakOf(cs, a, b, true, 1000);
  EXPECT_TRUE(korlatos.korlatos);
  ASSERT_FALSE(korlatos.vonalak.empty());
  EXPECT_EQ(korlatos.vonalak.front().ga, 1);
  EXPECT_LE(korlatos.vonalak.size(), teljes.vonalak.size());
}

// Sixty generations each side, no more: a line of 61 generations down from
// one ancestor is not followed.
TEST(VerVonalak, Melyseg) {
  const int n = 64;
  csalfa::CsaladFa<TSzemely> cs(n);
  for (int i = 1; i <= n; ++i) cs.BeillesztTag(i, TSzemely(0, Nev(i)));
  for (int i = 2; i <= n; ++i) cs.BeillesztApa(i, i - 1);
  ASSERT_EQ(VerVonalakOf(cs, 1, 61).vonalak.size(), 1U);
  EXPECT_EQ(VerVonalakOf(cs, 1, 61).vonalak.front().gb, 60);
  EXPECT_TRUE(VerVonalakOf(cs, 1, 62).vonalak.empty());
}

}  // namespace
