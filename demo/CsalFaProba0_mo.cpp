// The demonstration: one fixed script of seven console pages over name trees and person trees.
#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>
#include "demo/Konzol.h"

// Runs one script from top to bottom: name trees are filled from a file and by hand, then
// questioned about ancestry, families and roots, and the last page repeats the building with
// person trees. UjLap opens each page, Kiir prints a tree after a change, and BillreVar holds the
// screen between steps. nFa1 and nFa2 live until the end and later pages read what earlier ones
// built, so moving a page changes its output.
const std::string cim1 = "CsalFa";
const std::string cim2 = "------";

namespace {

// One matrix of an ancestry question: rows are descendants, columns ancestors.
template <class Kerdes>
void OsMatrix(int n, Kerdes oseE) {
  std::cout << "   os->";
  for (int k = 1; k <= n; ++k) std::cout << '\t' << k << '.';
  std::cout << "\nutod\n |\n v\n";
  for (int j = 1; j <= n; ++j) {
    std::cout << ' ' << j << '.';
    // Row j is passed first, as the descendant; n members take n * n questions.
    for (int k = 1; k <= n; ++k) std::cout << '\t' << (oseE(j, k) ? 1 : 0);
    std::cout << std::endl;
  }
}

// The values of the root ancestors; position 0 stands for no member.
template <class T>
void OsokKiir(const std::vector<T>& osok) {
  std::cout << "Osok:";
  for (std::size_t p = 1; p < osok.size(); ++p) std::cout << " '" << osok[p] << "'";
  std::cout << std::endl;
}

}  // namespace

// The handler covers the whole body, and the trees are already destroyed when it runs.
int main() try {
  // The 0 skips the pause, since there is no earlier page to read yet.
  UjLap(cim1, cim2, 0);

  UjLap("Nev-Fa felepitese", "(fajlbol)", 1);
  TNevFa nFa1;
  nFa1.CsalFaFeltolt("str0.csfa");
  Kiir("Fajlbol feltoltes utan", nFa1);

  UjLap("Nev-Fa felepitese", "(\"kezzel\")", 1);
  TNevFa nFa2(7);
  Kiir("TNevFa nFa2(7); utan", nFa2);
  BillreVar();
  nFa2.BeillesztTag(1, "KaB");
  Kiir("BeillesztTag(1,\"KaB\"); utan", nFa2);
  BillreVar();
  nFa2.BeillesztTag(2, "M");
  Kiir("BeillesztTag(2,\"M\"); utan", nFa2);
  BillreVar();
  // The child comes first, its parent second: below, 3 and 5 both become children of 4.
  nFa2.BeillesztKapcs(1, 2);
  Kiir("BeillesztKapcs(1,2); utan", nFa2);
  BillreVar();
  nFa2.BeillesztTag(4, "Ro");
  nFa2.BeillesztTag(3, "RoRo");
  nFa2.BeillesztKapcs(3, 4);
  Kiir("BeillesztTag(4,\"Ro\");BeillesztTag(3,\"RoRo\");BeillesztKapcs(3,4); utan", nFa2);
  BillreVar();
  nFa2.BeillesztTag(5, "DN");
  nFa2.BeillesztKapcs(5, 4);
  Kiir("BeillesztTag(5,\"DN\");BeillesztKapcs(5,4); utan", nFa2);
  BillreVar();

  UjLap("Ki kinek ose", "", 1);
  Kiir("A fa", nFa2);
  BillreVar();
  OsMatrix(nFa2.TagDb(), [&](int utod, int os) { return nFa2.OseE(utod, os); });
  BillreVar();
  std::cout << "Valodi ose-e?" << std::endl;
  OsMatrix(nFa2.TagDb(), [&](int utod, int os) { return nFa2.ValodiOseE(utod, os); });

  UjLap("Nev-Fa csaladok", "", 1);
  std::cout << "Csaladok szama:" << nFa1.CsaladokSzama() << std::endl;
  BillreVar();
  const std::vector<std::string> osok1 = nFa1.Osok();
  OsokKiir(osok1);

  UjLap("Nev-Fa csaladegyesites", "", 1);
  nFa2.BeillesztTag(6, "Os Eva");
  // Until now 2 and 4 were roots of separate families, 1-2 and 3-4-5; putting both under 6 leaves
  // one family.
  nFa2.BeillesztKapcs(2, 6);
  nFa2.BeillesztKapcs(4, 6);
  Kiir("BeillesztTag(6,\"Os Eva\");BeillesztKapcs(2,6);BeillesztKapcs(4,6); utan", nFa2);
  const std::vector<std::string> osok2 = nFa2.Osok();
  // Position 0 must be present: size() is unsigned, and 0 - 1 would wrap.
  std::cout << "Osok szama:" << osok2.size() - 1 << std::endl;
  OsokKiir(osok2);

  UjLap("SzemelyFa tesztelese", "", 1);
  CsalFa<TSzemely> szFa1(7);
  Kiir("Szemely-Fa deklaralas utan", szFa1);
  BillreVar();
  szFa1.BeillesztTag(1, TSzemely(55, "KaB"));
  szFa1.BeillesztTag(2, TSzemely(25, "M"));
  szFa1.BeillesztTag(3, TSzemely(0, "MM"));
  szFa1.BeillesztKapcs(1, 2);
  szFa1.BeillesztKapcs(2, 3);
  Kiir("Szemely-Fa felepites utan", szFa1);
  BillreVar();
  szFa1.BeillesztTag(4, TSzemely(0, "MMM"));
  // Extends the chain 1, 2, 3 at its top, so the root of these members moves from 3 to 4.
  szFa1.BeillesztKapcs(3, 4);
  szFa1.BeillesztTag(5, TSzemely(54, "DK"));
  szFa1.BeillesztTag(6, TSzemely(56, "DN"));
  szFa1.BeillesztTag(7, TSzemely(23, "GK"));
  // 5 and 6 form a second family under 7, so the roots listed below are 4 and 7.
  szFa1.BeillesztKapcs(5, 7);
  szFa1.BeillesztKapcs(6, 7);
  Kiir("Szemely-Fa tovabb bovites utan", szFa1);
  BillreVar();
  const std::vector<TSzemely> osok3 = szFa1.Osok();
  std::cout << "Osok szama:" << osok3.size() - 1 << std::endl;
  OsokKiir(osok3);
  BillreVar();
  CsalFa<TSzemely> szFa2;
  szFa2.CsalFaFeltolt("Szemely0.csfa");
  Kiir("Szemely-Fa beolvasa utan", szFa2);
  // No pause follows the last page, so without this call its loss would still end in status 0.
  KimenetEllenoriz();
  return 0;
} catch (const std::exception& hiba) {
  // Only memory can run out here: the script keeps every precondition.
  std::cerr << "csalfaproba: " << hiba.what() << std::endl;
  return 1;
}
