// The rokon command: how one member is related to another, in words.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <genealogia/Rokonsag.h>
#include <genealogia/Szavak.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {

namespace {

// "a(z) 12. tag" and, of a GEDCOM input, " (Bence Kovacs)".
template <class T>
void Tagja(Kimenet& ki, int i, const Bemenet<T>& be) {
  ki << "a(z) ";
  ki.Szam(i) << ". tag";
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      ki << " (";
      csalfa::LathatoHozzafuz(ki.Puffer(), NevSzovege(be.csalad.TagErtek(i)));
      ki << ')';
    }
  }
}

template <class T>
int Rokon(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int egyik = Tag(a.szavak[1], be);
  const int masik = Tag(a.szavak[2], be);
  std::vector<std::string> szavak;
  if (egyik == masik) {
    szavak.emplace_back("ugyanaz");
  } else if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.ketSzulo) {
      szavak =
          genealogia::RokonsagSzavak(genealogia::RokonsagaOf({be.csalad, be.szemelyek, be.csaladok}, egyik, masik));
    }
  }
  // A tree file's words, and one line's, come from the first nearest common
  // ancestor, in index order.
  if (!be.ketSzulo && szavak.empty()) {
    const std::vector<csalfa::KozosOs> osok = be.csalad.KozosOsok(egyik, masik);
    if (!osok.empty()) szavak.push_back(genealogia::RokonsagSzavai(osok.front().egyiktol, osok.front().masiktol));
  }
  if (szavak.empty()) szavak.emplace_back("nem rokonok");
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum();
    KetTagJson(j, egyik, masik, be);
    j.Kulcs("rokonsagok").Tomb();
    for (const std::string& sz : szavak) j.Szoveg(sz);
    j.Vege().Vege();
    return kRendben;
  }
  for (const std::string& sz : szavak) {
    ki << "rokonsag: ";
    Tagja(ki, egyik, be);
    ki << ' ';
    Tagja(ki, masik, be);
    ki << ' ' << sz << '\n';
  }
  return kRendben;
}

}  // namespace

int RokonParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 3, "egy fafajlt es ket tagot", {Kapcsolo::json});
  return ErtekTipussal(a, [&](auto t) { return Rokon<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
