// The kozos command: the nearest common ancestor of two members.
#include <string>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/Lista.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/FaFajlok.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

// Loads the tree, turns two words into member indexes, and asks the tree for their nearest common
// ancestor. Each distance is then counted by climbing the parent links from the member to that
// ancestor.
template <class T>
int Kozos(const std::vector<std::string>& s, Kornyezet& k) {
  CsalFa<T> fa;
  if (!FaBetoltes(s[0], fa, k.hibaKi)) return kHibasFajl;
  const int egyik = Index(s[1], fa.TagDb());
  const int masik = Index(s[2], fa.TagDb());
  const int os = fa.KozosOs(egyik, masik);
  Kimenet ki(k.ki);
  // Having no common ancestor is an answer, not a failure, and 0 is no member to print.
  if (os == 0) {
    ki << "nincs kozos os\n";
    return kRendben;
  }
  // Counts the links from x up to os: 0 when x is os itself, 2 when os is its grandparent.
  const auto tav = [&](int x) {
    int db = 0;
    for (; x != os; x = fa.TagSzuloje(x)) ++db;
    return db;
  };
  ki << "kozos os: ";
  ki.Szam(os) << ' ';
  using csalfa::Megjelenit;
  Megjelenit(ki.Puffer(), fa.TagErtek(os));
  ki << "\ntavolsag: ";
  ki.Szam(tav(egyik)) << " es ";
  ki.Szam(tav(masik)) << " generacio\n";
  return kRendben;
}

}  // namespace

int KozosParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(szavak, {{"--nevfa"}});
  SzoDb(a, 3, "egy fafajlt es ket tagindexet");
  return a.Van("--nevfa") ? Kozos<std::string>(a.szavak, k) : Kozos<TSzemely>(a.szavak, k);
}

}  // namespace eszkoz
