// A person's card: what the input records of a member and of its nearest kin, a line each.
#ifndef ESZKOZ_ADATLAP_H
#define ESZKOZ_ADATLAP_H

#include <cstdint>
#include <string>
#include <vector>

#include <szemely/TSzemely.h>

#include "eszkoz/Bemenet.h"

namespace eszkoz {

// One line of a card, "<cimke>: <ertek>": a text, or a member written in the
// member form (TagIr).
struct AdatlapSor {
  const char* cimke = "";
  std::string ertek;  // when tag is 0
  int tag = 0;
};

// How a card gives the siblings: a line each, or one line with an empty
// label where they stand, for a reader that finds them itself (the page: a
// line for every sibling of every member grows with the square of a
// family's size).
enum class Testverek : std::uint8_t { soronkent, helyuk };

// The card of member `i`, its first line the member itself. Of a GEDCOM
// input: szemely, nev, nem, szuletes (kereszteles), halal (temetes), apa,
// anya, testver, feltestver, and for each family as spouse hazastars,
// hazassag, valas and gyermek, each left out when it has nothing to say. Of
// a tree file: szemely, szulo, testver and gyermek.
// REQUIRES: 1 <= i <= be.csalad.TagDb().
std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<TSzemely>& be, Testverek t = Testverek::soronkent);
std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<std::string>& be, Testverek t = Testverek::soronkent);

}  // namespace eszkoz

#endif  // ESZKOZ_ADATLAP_H
