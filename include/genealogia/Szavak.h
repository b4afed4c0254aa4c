// Kinship in Hungarian words: the words of each line of kinship, apart from the kinship itself.
#ifndef GENEALOGIA_SZAVAK_H
#define GENEALOGIA_SZAVAK_H

#include <string>
#include <vector>

#include <genealogia/Rokonsag.h>

namespace genealogia {

// How A is related to B when their nearest common ancestor is `ga`
// generations above A and `gb` above B, in words of either sex: "szülője"
// (A is B's parent: ga 0, gb 1), "unokája", "testvére", "unokatestvére",
// "másodunokatestvére" (ga = gb = 3); a descendant of B's relative,
// "unokatestvérének gyermeke" (3, 2); a relative of B's ancestor,
// "nagyszülőjének testvére" (1, 3); beyond the fifth generation
// "<k>. nemzedékbeli őse", "<k>. nemzedékbeli leszármazottja", beyond the
// tenth degree "<n>. unokatestvére".
// REQUIRES: 0 <= ga and 0 <= gb.
std::string RokonsagSzavai(int ga, int gb);

// The words of each line of `r`, in its order, each text once: by A's sex
// where Hungarian has a word of its own ("apja", "felesége"), by who was born
// first among full siblings ("bátyja", "öccse").
std::vector<std::string> RokonsagSzavak(const Rokonsagok& r);

// The words of line `v` of `r`, as RokonsagSzavak writes them.
std::string VonalSzavai(const Rokonsagok& r, const RokonsagiVonal& v);

// The word of one step of a path, what `q` is to `p`: "apja", "lánya",
// "férje", "testvére", "örökbefogadó anyja"; empty where they are not kin by
// one step.
// REQUIRES: p and q are distinct members of r.csalad.
std::string LepesSzava(const Rokonsag& r, int p, int q);

}  // namespace genealogia

#endif  // GENEALOGIA_SZAVAK_H
