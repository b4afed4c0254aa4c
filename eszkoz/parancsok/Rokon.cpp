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
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {

namespace {

std::string_view Vagott(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A member as a sentence names it: "<name> (<index>)", its name as the file
// writes it, slashes left out; a tree file's member by its value.
template <class T>
std::string Neve(int i, const Bemenet<T>& be) {
  std::string ki;
  if constexpr (std::is_same_v<T, TSzemely>) {
    const TSzemely ertek = be.csalad.TagErtek(i);
    const std::string_view nev = be.gedcom ? NevSzovege(ertek) : std::string_view(ertek.nev);
    csalfa::LathatoHozzafuz(ki, Vagott(nev));
  } else {
    csalfa::LathatoHozzafuz(ki, be.csalad.TagErtek(i));
  }
  if (ki.empty()) ki = szoveg::kNevtelen;
  ki += " (";
  ki += std::to_string(i);
  ki += ')';
  return ki;
}

template <class T>
int Rokon(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int egyik = Tag(a.szavak[1], be);
  const int masik = Tag(a.szavak[2], be);
  std::vector<std::string> szavak;
  if (egyik == masik) {
    // No kinship words: the sentence says it.
  } else if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.ketSzulo) {
      szavak =
          genealogia::RokonsagSzavak(genealogia::RokonsagaOf({be.csalad, be.szemelyek, be.csaladok}, egyik, masik));
    }
  }
  // A tree file's words, and one line's, come from the first nearest common
  // ancestor, in index order.
  if (!be.ketSzulo && szavak.empty() && egyik != masik) {
    const std::vector<csalfa::KozosOs> osok = be.csalad.KozosOsok(egyik, masik);
    if (!osok.empty()) szavak.push_back(genealogia::RokonsagSzavai(osok.front().egyiktol, osok.front().masiktol));
  }
  const std::string a1 = Neve(egyik, be);
  const std::string b1 = Neve(masik, be);
  std::vector<std::string> mondatok;
  if (egyik == masik) {
    mondatok.push_back(szoveg::UgyanazMondat(a1));
  } else if (szavak.empty()) {
    mondatok.push_back(szoveg::NemRokonokMondat(a1, b1));
  }
  for (const std::string& sz : szavak) mondatok.push_back(szoveg::RokonsagMondat(a1, b1, sz));
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum();
    KetTagJson(j, egyik, masik, be);
    j.Kulcs("rokonsagok").Tomb();
    for (const std::string& sz : szavak) j.Szoveg(sz);
    if (szavak.empty()) j.Szoveg(egyik == masik ? szoveg::kUgyanaz : szoveg::kNemRokonok);
    j.Vege().Kulcs("mondatok").Tomb();
    for (const std::string& m : mondatok) j.Szoveg(m);
    j.Vege().Vege();
    return kRendben;
  }
  for (const std::string& m : mondatok) ki << m << '\n';
  return kRendben;
}

}  // namespace

int RokonParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 3, szoveg::kFaEsKetTag, {Kapcsolo::json});
  return ErtekTipussal(a, [&](auto t) { return Rokon<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
