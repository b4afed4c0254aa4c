// Relationships in words, from the generations that part two members from their common ancestor.
#ifndef ESZKOZ_ROKON_H
#define ESZKOZ_ROKON_H

#include <string>

namespace eszkoz {

// How A is related to B when their nearest common ancestor is `ga`
// generations above A and `gb` above B: "szuloje" (A is B's parent, ga 0,
// gb 1), "unokaja", "testvere", "unokatestvere", "szulojenek testvere", ...
// REQUIRES: 0 <= ga and 0 <= gb.
std::string RokonsagSzavai(int ga, int gb);

}  // namespace eszkoz

#endif  // ESZKOZ_ROKON_H
