// The layout's last stage: the parts of a drawing, each laid out on its own, packed into rows.
#ifndef GENEALOGIA_DETAIL_CSOMAGOLAS_H
#define GENEALOGIA_DETAIL_CSOMAGOLAS_H

#include <vector>

#include <genealogia/Elrendezes.h>

namespace genealogia::detail {

// The room between two parts packed side by side, and between two rows.
inline constexpr double kReszKoz = 60;

struct Csomagolt {
  std::vector<Pont> sarkok;  // by part: its top left corner
  double szelesseg = 0;
  double magassag = 0;
};

// Parts of the sizes `meretek` (x their width, y their height) packed into
// rows in their order, a part a place, the rows about half as wide again as
// the whole is high (and at least as wide as the widest part).
Csomagolt Csomagol(const std::vector<Pont>& meretek);

}  // namespace genealogia::detail

#endif  // GENEALOGIA_DETAIL_CSOMAGOLAS_H
