// Kinship in Hungarian words: the words of each line of kinship, apart from the kinship itself.
#ifndef GENEALOGIA_SZAVAK_H
#define GENEALOGIA_SZAVAK_H

#include <string>
#include <vector>

#include <genealogia/Rokonsag.h>

namespace genealogia {

// How A is related to B when their nearest common ancestor is `ga`
// generations above A and `gb` above B: "szuloje" (A is B's parent, ga 0,
// gb 1), "unokaja", "testvere", "unokatestvere", "szulojenek testvere", ...
// REQUIRES: 0 <= ga and 0 <= gb.
std::string RokonsagSzavai(int ga, int gb);

// The words of each line of `r`, in its order, each text once: by A's sex
// where Hungarian has a word of its own ("apja", "felesege"), by who was born
// first among full siblings ("batyja", "occse").
std::vector<std::string> RokonsagSzavak(const Rokonsagok& r);

}  // namespace genealogia

#endif  // GENEALOGIA_SZAVAK_H
