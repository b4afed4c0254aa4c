// The layout's last stage: parts packed into rows of about the whole's proportions.
#include "genealogia/detail/Csomagolas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace genealogia::detail {

// Greedy: each part goes on the current row or opens the next, and earlier rows are never
// revisited.
Csomagolt Csomagol(const std::vector<Pont>& meretek) {
  double terulet = 0;
  double legszelesebb = 0;
  for (const Pont& m : meretek) {
    terulet += (m.x + kReszKoz) * (m.y + kReszKoz);
    legszelesebb = std::max(legszelesebb, m.x);
  }
  // Three 100 by 100 parts count as 160 by 160 each, so the width is about 339: two fit, ending at
  // 260, and the third opens a row at y = 160.
  const double sorSzelesseg = std::max(legszelesebb, std::sqrt(terulet * 1.5));
  Csomagolt ki;
  ki.sarkok.resize(meretek.size());
  double x = 0;
  double y = 0;
  double sorMagassag = 0;
  for (std::size_t r = 0; r < meretek.size(); ++r) {
    if (x > 0 && x + meretek[r].x > sorSzelesseg) {
      y += sorMagassag + kReszKoz;
      x = 0;
      sorMagassag = 0;
    }
    ki.sarkok[r] = {x, y};
    x += meretek[r].x + kReszKoz;
    sorMagassag = std::max(sorMagassag, meretek[r].y);
    // `x` already includes the gap after this part.
    ki.szelesseg = std::max(ki.szelesseg, x - kReszKoz);
  }
  // The last row's height is not yet in `y`.
  ki.magassag = meretek.empty() ? 0 : y + sorMagassag;
  return ki;
}

}  // namespace genealogia::detail
