// Every line of blood between two persons: each pair of generation counts a common ancestor joins them by, along two
// lines of descent that share no one but the ancestor, with the ancestors and one path of each.
#ifndef GENEALOGIA_DETAIL_VERVONALAK_H
#define GENEALOGIA_DETAIL_VERVONALAK_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <szemely/TSzemely.h>

namespace genealogia::detail {

// The deepest line followed on either side, in generations.
inline constexpr int kVerMelyseg = 60;

// The steps a search of lines may take over the persons: past it, the lines
// found so far stand, and the answer says there may be more.
inline constexpr std::size_t kVerMunka = 4'000'000;

// Through which parent of B a line reaches B: 0 none said, 1 the father, 2 the mother.
struct VerVonal {
  int ga = 0;  // generations from the common ancestor down to A
  int gb = 0;  // and down to B
  int oldal = 0;
  // Its common ancestors in index order, at most four (a fourth: there are
  // more than three).
  std::vector<int> osok;
  // One path of it: A, up to the first ancestor, down to B.
  std::vector<int> ut;
};

struct VerVonalak {
  // In order of ga + gb, then ga, then the side.
  std::vector<VerVonal> vonalak;
  bool korlatos = false;  // the search stopped at kVerMunka
};

// Every line of blood between `a` and `b` (distinct members of `cs`), up to
// kVerMelyseg generations each side. With `oldalak`, a line of an ancestor of
// B or of an ancestor's sibling (ga at most 1, gb at least 2) is one for each
// parent of B it can run through.
VerVonalak VerVonalakOf(const csalfa::CsaladFa<TSzemely>& cs, int a, int b, bool oldalak = true,
                        std::size_t munka = kVerMunka);

}  // namespace genealogia::detail

#endif  // GENEALOGIA_DETAIL_VERVONALAK_H
