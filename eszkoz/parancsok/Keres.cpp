// The keres command: the members whose name holds a text, case and accents aside.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <genealogia/Kereses.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {
namespace {

// The text a search looks in: a person's name, a name tree's word.
std::string_view Szovege(const TSzemely& sz) { return sz.nev; }
// Overload resolution picks the person's or the word's version from T at compile time, so Keres
// needs no branch on it.
std::string_view Szovege(const std::string& szo) { return szo; }

// Walks the members once and writes each hit as it is found; only the number of hits waits for the
// end.
template <class T>
int Keres(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const genealogia::Minta minta(a.szavak[1]);
  Kimenet ki(k.ki);
  // Engaged only for JSON, so the loop can test json itself. Declared after ki, whose buffer it
  // writes to, and therefore destroyed before it.
  std::optional<JsonIro> json;
  if (a.forma == Forma::json) {
    json.emplace(ki.Puffer());
    json->Objektum().Kulcs("minta").Szoveg(a.szavak[1]).Kulcs("tagok").Tomb();
  } else if (a.forma == Forma::tsv) {
    ki << TsvFejlec(be) << '\n';
  }
  std::size_t talalat = 0;
  for (int i = 1; i <= be.csalad.TagDb(); ++i) {
    // An index up to TagDb() may have no defined member; it is passed over before its value is
    // read.
    if (!be.csalad.DefinialtTagE(i)) continue;
    const T ertek = be.csalad.TagErtek(i);
    if (!minta.BenneE(Szovege(ertek))) continue;
    ++talalat;
    if (json) {
      TagJson(*json, i, be);
    } else if (a.forma == Forma::tsv) {
      TagTsv(ki.Puffer(), i, be);
      ki << '\n';
    } else {
      TagIr(ki.Puffer(), i, be);
      ki << '\n';
    }
    ki.Tovabb();
  }
  if (json) {
    json->Vege().Kulcs("talalatok").Szam(static_cast<std::int64_t>(talalat)).Vege();
  } else if (a.forma == Forma::szoveg) {
    // TSV ends with its last row, so the total goes to text and JSON alone. No hit gives 0 and
    // still returns kRendben.
    ki << szoveg::kTalalatok << ": ";
    ki.Szam(talalat) << '\n';
  }
  return kRendben;
}

}  // namespace

int KeresParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 2, szoveg::kFaEsMinta, {Kapcsolo::json, Kapcsolo::tsv});
  return ErtekTipussal(a, [&](auto t) { return Keres<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
