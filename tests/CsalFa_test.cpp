// Tests of tree storage, links and the ancestry and family queries.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>
#include "tests/TesztSeged.h"

namespace {

using teszt::AllapotOf;
using teszt::KezzelEpitettFa;

TEST(CsalFaEpites, UresFaknakNincsTagjuk) {
  const TNevFa alap;
  const TNevFa nulla(0);
  EXPECT_EQ(alap.TagDb(), 0);
  EXPECT_EQ(alap.KapcsolatDb(), 0);
  EXPECT_EQ(alap.CsaladokSzama(), 0);
  EXPECT_EQ(alap.Osok(), std::vector<std::string>{""});
  EXPECT_EQ(AllapotOf(alap), AllapotOf(nulla));
}

TEST(CsalFaEpites, UjFaMindenTagjaDefinialatlan) {
  const CsalFa<TSzemely> fa(7);
  EXPECT_EQ(fa.TagDb(), 7);
  EXPECT_EQ(fa.KapcsolatDb(), 0);
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(fa.DefinialtTagE(i));
    EXPECT_EQ(fa.TagErtek(i).szam, 0);
    EXPECT_EQ(fa.TagErtek(i).nev, "");
    EXPECT_EQ(fa.TagSzuloje(i), 0);
    EXPECT_EQ(fa.OsSzulo(i), i);
  }
  EXPECT_EQ(fa.CsaladokSzama(), 0);
}

TEST(CsalFaEpites, BeillesztTagDefinialEsCsakAzErteketCsereli) {
  TNevFa fa(3);
  fa.BeillesztTag(1, "Anna");
  EXPECT_TRUE(fa.DefinialtTagE(1));
  EXPECT_EQ(fa.TagSzuloje(1), 0);
  EXPECT_EQ(fa.KapcsolatDb(), 0);

  fa.BeillesztTag(2, "Bela");
  fa.BeillesztKapcs(1, 2);
  fa.BeillesztTag(1, "Anita");  // a defined, linked member keeps its parent
  EXPECT_EQ(fa.TagErtek(1), "Anita");
  EXPECT_EQ(fa.TagSzuloje(1), 2);
  EXPECT_EQ(fa.KapcsolatDb(), 1);
  EXPECT_FALSE(fa.DefinialtTagE(3));
}

// Members added one by one follow those of the constructor, defined and
// without a parent, and stay whole when the table outgrows its room.
TEST(CsalFaEpites, UjTagAVegereKerul) {
  TNevFa fa(2);
  fa.BeillesztTag(1, "Anna");
  fa.Foglal(4);
  EXPECT_EQ(fa.TagDb(), 2);
  std::vector<std::string> nevek;
  for (int i = 3; i <= 40; ++i) {
    nevek.push_back("Tag" + std::string(30, 'x') + std::to_string(i));  // longer than a string holds in place
    EXPECT_EQ(fa.UjTag(nevek.back()), i);
  }
  EXPECT_EQ(fa.TagDb(), 40);
  EXPECT_FALSE(fa.DefinialtTagE(2));
  fa.BeillesztTag(2, "Bela");
  fa.BeillesztKapcs(40, 2);
  fa.BeillesztKapcs(2, 1);
  for (int i = 3; i <= 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(fa.DefinialtTagE(i));
    EXPECT_EQ(fa.TagErtek(i), nevek[static_cast<std::size_t>(i - 3)]);
    EXPECT_EQ(fa.TagSzuloje(i), i == 40 ? 2 : 0);
  }
  EXPECT_EQ(fa.OsSzulo(40), 1);
  EXPECT_EQ(fa.KapcsolatDb(), 2);
  EXPECT_EQ(fa.CsaladokSzama(), 38);
  const TNevFa masolat = fa;
  EXPECT_EQ(AllapotOf(masolat), AllapotOf(fa));
}

TEST(CsalFaEpites, KapcsolatDbAGyerekeketSzamolja) {
  TNevFa fa(3);
  for (int i = 1; i <= 3; ++i) fa.BeillesztTag(i, std::to_string(i));
  fa.BeillesztKapcs(1, 2);
  EXPECT_EQ(fa.KapcsolatDb(), 1);
  fa.BeillesztKapcs(1, 3);  // a new parent for the same child
  EXPECT_EQ(fa.TagSzuloje(1), 3);
  EXPECT_EQ(fa.KapcsolatDb(), 1);
  fa.BeillesztKapcs(1, 3);  // repeated
  EXPECT_EQ(fa.KapcsolatDb(), 1);
  fa.BeillesztKapcs(2, 3);
  EXPECT_EQ(fa.KapcsolatDb(), 2);
}

TEST(CsalFaEpites, AtkotesKorNelkulMegengedett) {
  // 1 under 2 under 3. Moving 1 up under 3 frees it, after which 2 may go under 1.
  CsalFa<int> fa(3);
  for (int i = 1; i <= 3; ++i) fa.BeillesztTag(i, i);
  fa.BeillesztKapcs(1, 2);
  fa.BeillesztKapcs(2, 3);
  fa.BeillesztKapcs(1, 3);
  fa.BeillesztKapcs(2, 1);
  EXPECT_EQ(fa.TagSzuloje(2), 1);
  EXPECT_EQ(fa.OsSzulo(2), 3);
  EXPECT_EQ(fa.KapcsolatDb(), 2);
}

TEST(CsalFaEpites, AMasolatFuggetlen) {
  TNevFa forras = KezzelEpitettFa();
  TNevFa masolat = forras;
  const auto eredeti = AllapotOf(forras);

  masolat.BeillesztTag(6, "Os Eva");
  masolat.BeillesztKapcs(2, 6);
  masolat.BeillesztTag(1, "mas");
  EXPECT_EQ(AllapotOf(forras), eredeti);

  const auto masolatAllapota = AllapotOf(masolat);
  forras.BeillesztTag(7, "X");
  forras.BeillesztKapcs(4, 7);
  EXPECT_EQ(AllapotOf(masolat), masolatAllapota);

  TNevFa ertekadott;
  ertekadott = forras;
  EXPECT_EQ(AllapotOf(ertekadott), AllapotOf(forras));
}

TEST(CsalFaEpites, AzAthelyezettFaUresenMarad) {
  TNevFa forras = KezzelEpitettFa();
  const auto eredeti = AllapotOf(forras);
  TNevFa cel(std::move(forras));
  EXPECT_EQ(AllapotOf(cel), eredeti);
  EXPECT_EQ(AllapotOf(forras), AllapotOf(TNevFa()));  // NOLINT(bugprone-use-after-move)

  // Assignment empties its source as well, rather than handing it the old tree.
  TNevFa masik(3);
  masik.BeillesztTag(2, "regi");
  masik = std::move(cel);
  EXPECT_EQ(AllapotOf(masik), eredeti);
  EXPECT_EQ(AllapotOf(cel), AllapotOf(TNevFa()));  // NOLINT(bugprone-use-after-move)
  TNevFa& onmaga = masik;
  masik = std::move(onmaga);
  EXPECT_EQ(AllapotOf(masik), eredeti);
}

// The demonstration's hand-built tree, step by step, against its listings.
TEST(CsalFaKezzel, LepesenkentAKezzelEpitettFa) {
  TNevFa fa(7);
  fa.BeillesztTag(1, "KaB");
  EXPECT_EQ(fa.OsSzulo(1), 1);
  fa.BeillesztTag(2, "M");
  fa.BeillesztKapcs(1, 2);
  EXPECT_EQ(fa.KapcsolatDb(), 1);
  fa.BeillesztTag(4, "Ro");
  fa.BeillesztTag(3, "RoRo");
  fa.BeillesztKapcs(3, 4);
  EXPECT_EQ(fa.KapcsolatDb(), 2);
  fa.BeillesztTag(5, "DN");
  fa.BeillesztKapcs(5, 4);
  EXPECT_EQ(fa.KapcsolatDb(), 3);

  const std::vector<int> osSzulok{2, 2, 4, 4, 4, 6, 7};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(fa.OsSzulo(i), osSzulok[static_cast<std::size_t>(i - 1)]) << i;
  EXPECT_EQ(fa.CsaladokSzama(), 2);
  EXPECT_EQ(fa.Osok(), (std::vector<std::string>{"", "M", "Ro"}));

  fa.BeillesztTag(6, "Os Eva");
  fa.BeillesztKapcs(2, 6);
  fa.BeillesztKapcs(4, 6);
  EXPECT_EQ(fa.KapcsolatDb(), 5);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(fa.OsSzulo(i), 6) << i;
  EXPECT_EQ(fa.OsSzulo(7), 7);
  EXPECT_TRUE(fa.OseE(1, 6));
  EXPECT_TRUE(fa.OseE(3, 6));
  EXPECT_TRUE(fa.OseE(5, 6));
  EXPECT_EQ(fa.CsaladokSzama(), 1);
  EXPECT_EQ(fa.Osok(), (std::vector<std::string>{"", "Os Eva"}));
}

// The ancestor matrix that the demonstration prints for the hand-built tree:
// rows are descendants, columns candidate ancestors.
TEST(CsalFaKezzel, OsMatrix) {
  const TNevFa fa = KezzelEpitettFa();
  // clang-format off
  const std::vector<std::string> oseE{
      "1100000",
      "0100000",
      "0011000",
      "0001000",
      "0001100",
      "0000010",
      "0000001",
  };
  // clang-format on
  for (int utod = 1; utod <= 7; ++utod) {
    for (int os = 1; os <= 7; ++os) {
      SCOPED_TRACE(testing::Message() << "utod " << utod << ", os " << os);
      const bool vart = oseE[static_cast<std::size_t>(utod - 1)][static_cast<std::size_t>(os - 1)] == '1';
      EXPECT_EQ(fa.OseE(utod, os), vart);
      EXPECT_EQ(fa.ValodiOseE(utod, os), vart && utod != os);
    }
  }
}

TEST(CsalFaKezzel, OsokAGyokereketIndexSorrendbenAdja) {
  CsalFa<TSzemely> fa(7);
  fa.BeillesztTag(7, {23, "GK"});
  fa.BeillesztTag(4, {0, "MMM"});
  fa.BeillesztTag(1, {55, "KaB"});
  fa.BeillesztKapcs(1, 4);
  const auto osok = fa.Osok();
  ASSERT_EQ(osok.size(), 3U);
  EXPECT_EQ(osok[0].szam, 0);
  EXPECT_EQ(osok[0].nev, "");
  EXPECT_EQ(osok[1].nev, "MMM");
  EXPECT_EQ(osok[2].nev, "GK");
  EXPECT_EQ(fa.CsaladokSzama(), 2);
}

TEST(CsalFaKezzel, KozosOs) {
  // 1 under 2, 3 and 5 under 4; 6 and 7 undefined.
  const TNevFa fa = KezzelEpitettFa();
  const struct {
    int egyik, masik, vart;
  } esetek[] = {
      {1, 2, 2}, {2, 1, 2}, {1, 1, 1}, {3, 5, 4}, {5, 3, 4}, {3, 4, 4},
      {1, 3, 0}, {6, 6, 6}, {6, 7, 0}, {6, 2, 0}, {5, 5, 5},
  };
  for (const auto& e : esetek) EXPECT_EQ(fa.KozosOs(e.egyik, e.masik), e.vart) << e.egyik << ' ' << e.masik;
  TNevFa egyesitett = fa;
  egyesitett.BeillesztTag(6, "Os Eva");
  egyesitett.BeillesztKapcs(2, 6);
  egyesitett.BeillesztKapcs(4, 6);
  EXPECT_EQ(egyesitett.KozosOs(1, 5), 6);
  EXPECT_EQ(egyesitett.KozosOs(3, 6), 6);
}

// A reproducible forest of `n` members: some undefined, the rest linked under
// earlier members or left as roots.
CsalFa<int> VeletlenErdo(int n, std::uint32_t mag) {
  std::mt19937 gen(mag);
  CsalFa<int> fa(n);
  for (int i = 1; i <= n; ++i) {
    if (gen() % 6 != 0) fa.BeillesztTag(i, i * 10);
  }
  for (int i = 2; i <= n; ++i) {
    const int szulo = 1 + static_cast<int>(gen() % static_cast<std::uint32_t>(i - 1));
    if (fa.DefinialtTagE(i) && fa.DefinialtTagE(szulo) && gen() % 4 != 0) fa.BeillesztKapcs(i, szulo);
  }
  return fa;
}

// The parent chain from `x` up to its root, walked by hand.
std::vector<int> Lanc(const CsalFa<int>& fa, int x) {
  std::vector<int> lanc{x};
  while (fa.TagSzuloje(lanc.back()) != 0) lanc.push_back(fa.TagSzuloje(lanc.back()));
  return lanc;
}

class CsalFaTulajdonsag : public testing::TestWithParam<std::uint32_t> {};

TEST_P(CsalFaTulajdonsag, AQueryk) {
  const int n = 40;
  const CsalFa<int> fa = VeletlenErdo(n, GetParam());
  int gyokerek = 0;
  int kapcsolt = 0;
  for (int x = 1; x <= n; ++x) {
    const std::vector<int> lanc = Lanc(fa, x);
    EXPECT_EQ(fa.OsSzulo(x), lanc.back()) << x;
    EXPECT_TRUE(fa.OseE(x, fa.OsSzulo(x))) << x;
    if (fa.DefinialtTagE(x) && fa.TagSzuloje(x) == 0) ++gyokerek;
    if (fa.TagSzuloje(x) != 0) ++kapcsolt;
    for (int y = 1; y <= n; ++y) {
      const bool lancon = std::find(lanc.begin(), lanc.end(), y) != lanc.end();
      EXPECT_EQ(fa.OseE(x, y), lancon) << x << ' ' << y;
      EXPECT_EQ(fa.ValodiOseE(x, y), fa.OseE(x, y) && x != y) << x << ' ' << y;
      // The nearest common ancestor: the first member of x's chain on y's.
      const std::vector<int> masik = Lanc(fa, y);
      const auto kozos = std::find_if(lanc.begin(), lanc.end(),
                                      [&](int z) { return std::find(masik.begin(), masik.end(), z) != masik.end(); });
      EXPECT_EQ(fa.KozosOs(x, y), kozos == lanc.end() ? 0 : *kozos) << x << ' ' << y;
      if (x != y) {
        EXPECT_FALSE(fa.OseE(x, y) && fa.OseE(y, x)) << x << ' ' << y;
      }
    }
  }
  EXPECT_EQ(fa.CsaladokSzama(), gyokerek);
  EXPECT_EQ(fa.Osok().size(), static_cast<std::size_t>(gyokerek) + 1);
  EXPECT_EQ(fa.KapcsolatDb(), kapcsolt);
}

INSTANTIATE_TEST_SUITE_P(Erdok, CsalFaTulajdonsag, testing::Values(1U, 2U, 3U, 42U, 2026U));

// Ten million generations: the walks must not grow the stack.
TEST(CsalFaMely, TizmillioNemzedek) {
  constexpr int n = 10'000'000;
  CsalFa<char> fa(n);
  for (int i = 1; i <= n; ++i) fa.BeillesztTag(i, 'x');
  for (int i = 1; i < n; ++i) fa.BeillesztKapcs(i, i + 1);  // each new parent is still a root
  EXPECT_EQ(fa.KapcsolatDb(), n - 1);
  EXPECT_EQ(fa.OsSzulo(1), n);
  EXPECT_TRUE(fa.OseE(1, n));
  EXPECT_FALSE(fa.OseE(n, 1));
  EXPECT_TRUE(fa.ValodiOseE(1, n - 1));
  EXPECT_EQ(fa.CsaladokSzama(), 1);
  EXPECT_EQ(fa.KozosOs(1, 2), 2);
  EXPECT_EQ(fa.KozosOs(n, 1), n);
  EXPECT_EQ(fa.KozosOs(5, n - 1), n - 1);
}

// A million generations linked root first (each newcomer under the deepest
// member) and youngest first (each newcomer above the oldest): both orders
// are linear, about as fast as a million children of one root linked beside
// them. A walk per link would take hours; the bound, a ratio, leaves room
// for a Debug or sanitizer build on a busy machine.
TEST(CsalFaMely, MillioNemzedekMindketIranybanLinearis) {
  constexpr int n = 1'000'000;
  const double alap = teszt::Masodperc([&] {
    CsalFa<char> fa(n);
    for (int i = 1; i <= n; ++i) fa.BeillesztTag(i, 'x');
    for (int i = 2; i <= n; ++i) fa.BeillesztKapcs(i, 1);
    EXPECT_EQ(fa.CsaladokSzama(), 1);
  });
  for (const bool gyokertol : {true, false}) {
    SCOPED_TRACE(gyokertol ? "a gyokertol" : "a legfiatalabbtol");
    CsalFa<char> fa(n);
    const double ido = teszt::Masodperc([&] {
      for (int i = 1; i <= n; ++i) fa.BeillesztTag(i, 'x');
      for (int i = 2; i <= n; ++i) {
        if (gyokertol) {
          fa.BeillesztKapcs(i, i - 1);
        } else {
          fa.BeillesztKapcs(i - 1, i);
        }
      }
    });
    EXPECT_LT(ido, 20 * alap) << ido << " s, a root's children " << alap << " s";
    EXPECT_EQ(fa.OsSzulo(gyokertol ? n : 1), gyokertol ? 1 : n);
    EXPECT_EQ(fa.CsaladokSzama(), 1);
  }
}

}  // namespace
