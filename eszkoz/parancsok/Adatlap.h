// A person's card: what the input records of a member and of its nearest kin, a line each.
#ifndef ESZKOZ_PARANCSOK_ADATLAP_H
#define ESZKOZ_PARANCSOK_ADATLAP_H

#include <string>
#include <string_view>
#include <vector>

#include <genealogia/Adatlap.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Bemenet.h"

namespace eszkoz {

// One line of a card, "<cimke>: <ertek>": a text, or a member written in the
// member form (TagIr).
struct AdatlapSor {
  std::string_view cimke;
  std::string ertek;  // when tag is 0
  int tag = 0;
};

// The card of member `i` as the tool writes it (genealogia::AdatlapOf, of a
// tree file genealogia::FaAdatlapOf), each line's label and value as text,
// its first line the member itself, the line where the siblings stand (with
// Testverek::helyuk) with an empty label.
// REQUIRES: 1 <= i <= be.csalad.TagDb().
std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<TSzemely>& be,
                                     genealogia::Testverek t = genealogia::Testverek::soronkent);
std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<std::string>& be,
                                     genealogia::Testverek t = genealogia::Testverek::soronkent);

}  // namespace eszkoz

#endif  // ESZKOZ_PARANCSOK_ADATLAP_H
