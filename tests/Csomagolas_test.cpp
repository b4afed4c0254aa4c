// Tests of the layout's packing: parts in rows, never overlapping, in their order, the whole of balanced proportions.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

#include <genealogia/Elrendezes.h>

#include "genealogia/detail/Csomagolas.h"

namespace {

using genealogia::Pont;
using genealogia::detail::Csomagol;
using genealogia::detail::Csomagolt;
using genealogia::detail::kReszKoz;

TEST(Csomagolas, SorokbanAtfedesNelkul) {
  std::mt19937 gen(3);
  for (int kor = 0; kor < 20; ++kor) {
    std::vector<Pont> meretek(1 + gen() % 40);
    for (Pont& m : meretek) m = {10.0 + static_cast<double>(gen() % 400), 10.0 + static_cast<double>(gen() % 300)};
    const Csomagolt c = Csomagol(meretek);
    ASSERT_EQ(c.sarkok.size(), meretek.size());
    for (std::size_t a = 0; a < meretek.size(); ++a) {
      EXPECT_LE(c.sarkok[a].x + meretek[a].x, c.szelesseg + 1e-6);
      EXPECT_LE(c.sarkok[a].y + meretek[a].y, c.magassag + 1e-6);
      for (std::size_t b = a + 1; b < meretek.size(); ++b) {
        const bool kulon = c.sarkok[a].x + meretek[a].x + kReszKoz <= c.sarkok[b].x + 1e-6 ||
                           c.sarkok[b].y >= c.sarkok[a].y + meretek[a].y + kReszKoz - 1e-6;
        EXPECT_TRUE(kulon) << a << " " << b;
      }
    }
  }
}

TEST(Csomagolas, Szelek) {
  EXPECT_EQ(Csomagol({}).magassag, 0);
  // One part: where it is, as large as it is.
  const Csomagolt egy = Csomagol({{300, 200}});
  EXPECT_EQ(egy.sarkok[0].x, 0);
  EXPECT_EQ(egy.szelesseg, 300);
  EXPECT_EQ(egy.magassag, 200);
  // Many equal parts: about half as wide again as high, not one long row.
  const Csomagolt sok = Csomagol(std::vector<Pont>(100, {100, 100}));
  EXPECT_GT(sok.szelesseg, sok.magassag);
  EXPECT_LT(sok.szelesseg, 3 * sok.magassag);
}

}  // namespace
