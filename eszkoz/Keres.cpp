// The keres command: the members whose name holds a text, case and accents aside.
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Egyszerusites.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

// The text a search looks in: a person's name, a name tree's word.
std::string_view Szovege(const TSzemely& sz) { return sz.nev; }
std::string_view Szovege(const std::string& szo) { return szo; }

template <class T>
int Keres(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const std::string minta = Egyszerusit(a.szavak[1]);
  Kimenet ki(k.ki);
  std::size_t talalat = 0;
  for (int i = 1; i <= be.csalad.TagDb(); ++i) {
    if (!be.csalad.DefinialtTagE(i)) continue;
    const T ertek = be.csalad.TagErtek(i);
    if (Egyszerusit(Szovege(ertek)).find(minta) == std::string::npos) continue;
    ++talalat;
    TagIr(ki.Puffer(), i, be);
    ki << '\n';
    ki.Tovabb();
  }
  ki << "talalatok: ";
  ki.Szam(talalat) << '\n';
  return kRendben;
}

}  // namespace

int KeresParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 2, "egy fafajlt es egy mintat");
  return ErtekTipussal(a, [&](auto t) { return Keres<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
