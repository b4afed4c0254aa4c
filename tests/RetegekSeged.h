// Helpers of the layout's stage tests: a whole graph laid into layers as one part.
#ifndef TESTS_RETEGEKSEGED_H
#define TESTS_RETEGEKSEGED_H

#include <cstddef>
#include <vector>

#include <genealogia/Elrendezes.h>

#include "genealogia/detail/Retegek.h"

namespace teszt {

// `g` in layers as one part, its nodes and edges all of it.
inline genealogia::detail::Retegzett Egeszben(const genealogia::Graf& g) {
  std::vector<int> csucsok(g.csucsok.size());
  for (std::size_t i = 0; i < csucsok.size(); ++i) csucsok[i] = static_cast<int>(i);
  std::vector<int> elek(g.elek.size());
  for (std::size_t k = 0; k < elek.size(); ++k) elek[k] = static_cast<int>(k);
  std::vector<int> helyi(g.csucsok.size(), -1);
  return genealogia::detail::Retegez(g, csucsok, elek, helyi);
}

}  // namespace teszt

#endif  // TESTS_RETEGEKSEGED_H
