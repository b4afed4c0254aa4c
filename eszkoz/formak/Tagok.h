// A member for scripts: as a JSON object and as a tab-separated line.
#ifndef ESZKOZ_FORMAK_TAGOK_H
#define ESZKOZ_FORMAK_TAGOK_H

#include <string>

#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Bemenet.h"
#include "eszkoz/formak/Json.h"

namespace eszkoz {

// A person's sex as the tool's texts and scripts name it: "ferfi", "no",
// "egyeb" (GEDCOM 7's X), "ismeretlen" (U, or none recorded).
const char* NemSzava(gedcom::Nem nem);

// Writes the members of member i's object into the object open in `j`:
// index, and as the input knows them nev, of a GEDCOM person xref,
// vezeteknev, utonev, nem (NemSzava), szuletes and halal
// (each with datum, ev, ev2 of a range, hely, jelleg: which event the file
// records, and pontossag: "pontos", "korul", "elott", "utan", "kozott"), of a
// tree file's person its year as szuletes.ev.
// REQUIRES: 1 <= i <= be.csalad.TagDb().
void TagMezoi(JsonIro& j, int i, const Bemenet<TSzemely>& be);
void TagMezoi(JsonIro& j, int i, const Bemenet<std::string>& be);

// Member i as an object of its own.
template <class T>
void TagJson(JsonIro& j, int i, const Bemenet<T>& be) {
  j.Objektum();
  TagMezoi(j, i, be);
  j.Vege();
}

// The two members an answer is about, as the object's "a" and "b".
template <class T>
void KetTagJson(JsonIro& j, int a, int b, const Bemenet<T>& be) {
  j.Kulcs("a");
  TagJson(j, a, be);
  j.Kulcs("b");
  TagJson(j, b, be);
}

// The header of the tab-separated lines of `be`'s members, and member i's
// line, each without its line end: the fields TagMezoi writes, an event's
// as <event>_datum, <event>_ev and <event>_hely.
std::string TsvFejlec(const Bemenet<TSzemely>& be);
std::string TsvFejlec(const Bemenet<std::string>& be);
void TagTsv(std::string& ki, int i, const Bemenet<TSzemely>& be);
void TagTsv(std::string& ki, int i, const Bemenet<std::string>& be);

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_TAGOK_H
