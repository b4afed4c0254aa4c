// The adatok command: the five facts of a tree file.
#include <algorithm>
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

// Loads a tree file and prints its member, link, family and generation counts and its largest
// family. AdatokParancs picks the value type by --nevfa; OsokEsMelysegek then gives every member's
// root and depth, from which one pass gathers the counts and a second finds the largest family.
template <class T>
int Adatok(const std::string& fajl, Kornyezet& k) {
  CsalFa<T> fa;
  if (!FaBetoltes(fajl, fa, k.hibaKi)) return kHibasFajl;
  std::vector<int> os;
  std::vector<int> melyseg;
  csalfa::OsokEsMelysegek(fa, os, melyseg);
  const int n = fa.TagDb();
  int kapcsolatok = 0;
  int generaciok = 0;
  std::vector<int> csaladMeret(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    if (fa.TagSzuloje(i) != 0) ++kapcsolatok;
    generaciok = std::max(generaciok, melyseg[static_cast<std::size_t>(i)]);
    // Members are counted at the index of their root, and one whose root is not a defined member
    // is left out.
    if (fa.DefinialtTagE(os[static_cast<std::size_t>(i)]))
      ++csaladMeret[static_cast<std::size_t>(os[static_cast<std::size_t>(i)])];
  }
  // Index 0 has size 0, so a tree without families prints 0 for both size and root.
  int legnagyobb = 0;
  for (int i = 1; i <= n; ++i) {
    // The strict comparison keeps the lowest root index when sizes are equal.
    if (csaladMeret[static_cast<std::size_t>(i)] > csaladMeret[static_cast<std::size_t>(legnagyobb)]) legnagyobb = i;
  }
  Kimenet ki(k.ki);
  ki << "tagok: ";
  ki.Szam(n) << "\nkapcsolatok: ";
  ki.Szam(kapcsolatok) << "\ncsaladok: ";
  ki.Szam(fa.CsaladokSzama()) << "\ngeneraciok: ";
  ki.Szam(generaciok) << "\nlegnagyobb csalad: ";
  ki.Szam(csaladMeret[static_cast<std::size_t>(legnagyobb)]) << " tag, os: ";
  ki.Szam(legnagyobb) << "\n";
  return kRendben;
}

}  // namespace

int AdatokParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(szavak, {{"--nevfa"}});
  // The count is checked before szavak[0] is read.
  SzoDb(a, 1, "egy fafajlt");
  return a.Van("--nevfa") ? Adatok<std::string>(a.szavak[0], k) : Adatok<TSzemely>(a.szavak[0], k);
}

}  // namespace eszkoz
