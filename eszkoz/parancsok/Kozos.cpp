// The kozos command: the nearest common ancestors of two members, over both parents.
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

// Loads the tree, resolves both members, then writes one list of ancestors in the form asked for.
// Finding no common ancestor is a result, not an error: it still returns kRendben.
template <class T>
int Kozos(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int egyik = Tag(a.szavak[1], be);
  const int masik = Tag(a.szavak[2], be);
  const std::vector<csalfa::KozosOs> osok = be.csalad.KozosOsok(egyik, masik);
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum();
    KetTagJson(j, egyik, masik, be);
    j.Kulcs("kozosOsok").Tomb();
    for (const csalfa::KozosOs& os : osok) {
      // The two distances and the ancestor's own fields share one object, so TagMezoi adds to the
      // object opened here.
      j.Objektum().Kulcs("egyiktol").Szam(os.egyiktol).Kulcs("masiktol").Szam(os.masiktol);
      TagMezoi(j, os.os, be);
      j.Vege();
    }
    j.Vege().Vege();
    return kRendben;
  }
  if (a.forma == Forma::tsv) {
    // The two distance columns stand ahead of those TsvFejlec names, so each row must write both
    // distances before TagTsv.
    ki << "egyiktol\tmasiktol\t" << TsvFejlec(be) << '\n';
    for (const csalfa::KozosOs& os : osok) {
      ki.Szam(os.egyiktol) << '\t';
      ki.Szam(os.masiktol) << '\t';
      TagTsv(ki.Puffer(), os.os, be);
      ki << '\n';
    }
    return kRendben;
  }
  // Only the text form says that there is none; JSON then has an empty kozosOsok array, and TSV
  // its header alone.
  if (osok.empty()) ki << szoveg::kNincsKozosOs << '\n';
  for (const csalfa::KozosOs& os : osok) {
    ki << szoveg::kKozosOs << ": ";
    TagIr(ki.Puffer(), os.os, be);
    ki << '\n' << szoveg::kTavolsag << ": ";
    // Distances 2 and 3 are written as "2", kEs, "3", kNemzedek, the first counted from egyik.
    ki.Szam(os.egyiktol) << ' ' << szoveg::kEs << ' ';
    ki.Szam(os.masiktol) << ' ' << szoveg::kNemzedek << '\n';
  }
  return kRendben;
}

}  // namespace

int KozosParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 3, szoveg::kFaEsKetTag, {Kapcsolo::json, Kapcsolo::tsv});
  return ErtekTipussal(a, [&](auto t) { return Kozos<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
