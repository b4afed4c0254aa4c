// A person's card: what a GEDCOM file records of a member and of its nearest kin, a line each.
#ifndef ESZKOZ_ADATLAP_H
#define ESZKOZ_ADATLAP_H

#include <szemely/TSzemely.h>

#include "eszkoz/Bemenet.h"
#include "eszkoz/Kimenet.h"

namespace eszkoz {

// Writes the card of member `i` of the GEDCOM input `be`, lines of
// "<cimke>: <ertek>", each left out when it has nothing to say: szemely, nev,
// nem, szuletes (kereszteles), halal (temetes), apa, anya, testver,
// feltestver, and for each family as spouse hazastars, hazassag, valas and
// gyermek.
// REQUIRES: be.gedcom, and 1 <= i <= be.csalad.TagDb().
void GedcomAdatlap(Kimenet& ki, int i, const Bemenet<TSzemely>& be);

}  // namespace eszkoz

#endif  // ESZKOZ_ADATLAP_H
