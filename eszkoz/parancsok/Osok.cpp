// The osok and utodok commands: a member's ancestors or descendants, by generation.
#include <string>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {
namespace {

// Serves both directions: felfele picks the query and the JSON key, and everything else treats the
// two lists alike.
template <class T>
int Leszarmazas(const Argumentumok& a, bool felfele, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int tag = Tag(a.szavak[1], be);
  // Without --nemzedek the limit handed on is -1, not 0.
  const int maxTav = a.nemzedek.value_or(-1);
  const auto tagok = felfele ? be.csalad.Osok(tag, maxTav) : be.csalad.Utodok(tag, maxTav);
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    // The member asked about comes first under "tag", as an object of its own; the relatives
    // follow in an array whose key tells the direction.
    j.Objektum().Kulcs("tag");
    TagJson(j, tag, be);
    j.Kulcs(felfele ? "osok" : "utodok").Tomb();
    for (const csalfa::Tavolsag& t : tagok) {
      j.Objektum().Kulcs("tavolsag").Szam(t.tav);
      TagMezoi(j, t.tag, be);
      j.Vege();
      ki.Tovabb();
    }
    j.Vege().Vege();
    return kRendben;
  }
  if (a.forma == Forma::tsv) {
    // The distance column stands ahead of those TsvFejlec names, and the rows below keep that
    // order.
    ki << "tavolsag\t" << TsvFejlec(be) << '\n';
    for (const csalfa::Tavolsag& t : tagok) {
      ki.Szam(t.tav) << '\t';
      TagTsv(ki.Puffer(), t.tag, be);
      ki << '\n';
      ki.Tovabb();
    }
    return kRendben;
  }
  for (const csalfa::Tavolsag& t : tagok) {
    // A member at distance 2 gives a line of "2", a space and the member as TagIr writes it. An
    // empty list writes nothing.
    ki.Szam(t.tav) << ' ';
    TagIr(ki.Puffer(), t.tag, be);
    ki << '\n';
    ki.Tovabb();
  }
  return kRendben;
}

// Both commands take the same words and switches, so they differ only in felfele.
int Parancs(const std::vector<std::string>& szavak, bool felfele, Kornyezet& k) {
  const Argumentumok a =
      BemenetiParancssor(k, szavak, 2, szoveg::kFaEsTag, {Kapcsolo::nemzedek, Kapcsolo::json, Kapcsolo::tsv});
  return ErtekTipussal(a, [&](auto t) { return Leszarmazas<typename decltype(t)::type>(a, felfele, k); });
}

}  // namespace

int OsokParancs(const std::vector<std::string>& szavak, Kornyezet& k) { return Parancs(szavak, true, k); }
int UtodokParancs(const std::vector<std::string>& szavak, Kornyezet& k) { return Parancs(szavak, false, k); }

}  // namespace eszkoz
