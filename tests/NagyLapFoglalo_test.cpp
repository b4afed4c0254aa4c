// Tests of the allocator for large tables, and of trees whose tables it holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/detail/NagyLapFoglalo.h>
#include "tests/TesztSeged.h"

namespace {

using csalfa::detail::NagyLapFoglalo;

// Blocks on both sides of the threshold, and around a huge page: each can be
// written to its last byte and given back.
TEST(NagyLapFoglalo, BlokkokAKuszobKorul) {
  NagyLapFoglalo<std::uint64_t> foglalo;
  constexpr std::size_t kuszob = (std::size_t{16} << 20) / sizeof(std::uint64_t);
  for (const std::size_t n : {std::size_t{1}, kuszob - 1, kuszob, kuszob + 1, 3 * kuszob + 7}) {
    std::uint64_t* p = foglalo.allocate(n);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::uint64_t), 0U);
    p[0] = 1;
    p[n - 1] = n;
    EXPECT_EQ(p[n - 1], n);
    foglalo.deallocate(p, n);
  }
#if defined(__linux__)
  // The kernel's blocks check their length before they multiply it.
  EXPECT_THROW(static_cast<void>(foglalo.allocate(std::size_t(-1) / 4)), std::bad_array_new_length);
#endif
}

// A table large enough for the kernel's blocks: constructing, copying,
// moving, growing and loading give exactly what small tables give.
TEST(NagyLapFoglalo, NagyFaMintAKicsi) {
  constexpr int n = 400'000;  // about 19 MB of slots
  TNevFa fa(n);
  for (int i = 1; i <= n; ++i) fa.BeillesztTag(i, std::string(1, 't').append(std::to_string(i)));
  for (int i = 2; i <= n; ++i) fa.BeillesztKapcs(i, i / 2);
  EXPECT_EQ(fa.OsSzulo(n), 1);
  EXPECT_EQ(fa.KozosOs(4, 5), 2);
  EXPECT_EQ(fa.KozosOs(4, 6), 1);
  const auto allapot = teszt::AllapotOf(fa);

  TNevFa masolat = fa;
  EXPECT_EQ(teszt::AllapotOf(masolat), allapot);
  masolat.BeillesztTag(7, "mas");
  EXPECT_EQ(fa.TagErtek(7), "t7");
  TNevFa athelyezett = std::move(masolat);
  EXPECT_EQ(athelyezett.TagErtek(7), "mas");
  EXPECT_EQ(masolat.TagDb(), 0);  // NOLINT(bugprone-use-after-move)
  masolat = fa;
  EXPECT_EQ(teszt::AllapotOf(masolat), allapot);

  const teszt::IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("nagy.csfa");
  TNevFa betoltott;
  {
    const teszt::KonzolCsere konzol;
    ASSERT_TRUE(fa.CsalFaMent(fajl));
    betoltott.CsalFaFeltolt(fajl);
    EXPECT_EQ(konzol.Naplo(), "CsalFa(" + fajl + ") mentes.\nCsalFa(" + fajl + ") feltoltes.\n");
  }
  EXPECT_EQ(teszt::AllapotOf(betoltott), allapot);

  // A small tree from the large one's file, into the large one's place.
  {
    const teszt::KonzolCsere konzol;
    betoltott.CsalFaFeltolt(mappa.Fajl("kicsi.csfa", "2 1\na b\n1 2\n"));
  }
  EXPECT_EQ(betoltott.TagDb(), 2);
  EXPECT_EQ(betoltott.OsSzulo(1), 2);
}

}  // namespace
