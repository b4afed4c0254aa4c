// The csalfa tool's table of commands: name, usage, help and handler of each.
#include "eszkoz/Parancsok.h"

#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/Lathato.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

struct Parancs {
  std::string_view nev;
  std::string_view hasznalat;  // the command's words, for the tool's help
  std::string_view leiras;     // one line on what it does, for the tool's help
  std::string_view sugo;       // its own help
  Kezelo kezelo;
};

// Adding a command is adding a row here and its handler in a file of its own.
constexpr Parancs kParancsok[] = {
    {"gedcom", "gedcom [--anyai] [--szigoru] BE.ged KI.csfa", "GEDCOM fajlbol szemelyfa-fajl",
     "Hasznalat: csalfa gedcom [--anyai] [--szigoru] BE.ged KI.csfa\n"
     "\n"
     "Beolvassa a GEDCOM fajlt (5.5, 5.5.1 vagy 7.0), es szemelyfa-fajlkent irja ki:\n"
     "a tagok a fajl INDI rekordjai, a fajl sorrendjeben; egy tag erteke a szuletesi\n"
     "eve es a neve. A szulo az apa (HUSB), --anyai eseten az anya (WIFE).\n"
     "\n"
     "  --anyai     az anyai vonal\n"
     "  --szigoru   barmely figyelmeztetes elutasitja a fajlt\n"
     "\n"
     "A figyelmeztetesek a hibacsatornara mennek, az osszegzes a kimenetre.\n"
     "Elutasitas eseten KI.csfa valtozatlan marad.\n",
     GedcomParancs},
    {"adatok", "adatok [--nevfa] FA.csfa", "tagok, kapcsolatok, csaladok, generaciok, legnagyobb csalad",
     "Hasznalat: csalfa adatok [--nevfa] FA.csfa\n"
     "\n"
     "Kiirja a fa adatait: a tagok, a kapcsolatok (szulovel biro tagok) es a csaladok\n"
     "szamat, a leghosszabb os-lanc hosszat generacioban, es a legnagyobb csaladot.\n",
     AdatokParancs},
    {"lista", "lista [--nevfa] FA.csfa", "a fa minden tagja, a bemutato listajanak alakjaban",
     "Hasznalat: csalfa lista [--nevfa] FA.csfa\n"
     "\n"
     "Kilistazza a fa minden tagjat: index, ertek, szulo es os-szulo.\n",
     ListaParancs},
    {"kozos", "kozos [--nevfa] FA.csfa A B", "A es B legkozelebbi kozos ose",
     "Hasznalat: csalfa kozos [--nevfa] FA.csfa A B\n"
     "\n"
     "Az A. es a B. tag legkozelebbi kozos ose, es hany generacio mindkettotol.\n",
     KozosParancs},
    {"kep", "kep [--nevfa] [--csalad I] FA.csfa KI.dot|KI.svg|KI.png",
     "a fa (vagy az I. tag csaladja) kepe, Graphviz-zel",
     "Hasznalat: csalfa kep [--nevfa] [--csalad I] FA.csfa KI.dot|KI.svg|KI.png\n"
     "\n"
     "Megrajzolja a fat felulrol lefele, az os-szuloktol kezdve. A .dot kimenet\n"
     "Graphviz DOT szoveg; a .svg es a .png kepet a Graphviz 'dot' programja\n"
     "kesziti (Debian csomag: graphviz).\n"
     "\n"
     "  --csalad I  csak az I. tag csaladja (a vele kozos os-szulovel biro tagok)\n",
     KepParancs},
};

void Sugo(std::ostream& ki) {
  ki << "csalfa: csaladfak GEDCOM fajlokbol es fafajlokbol\n"
        "\n"
        "Hasznalat: csalfa <parancs> [kapcsolok] fajlok...\n"
        "\n"
        "Parancsok:\n";
  for (const Parancs& p : kParancsok) ki << "  " << p.hasznalat << "\n                   " << p.leiras << '\n';
  ki << "\n"
        "A fafajl szemelyfa, hacsak a --nevfa nem mondja, hogy nevfa.\n"
        "Reszletek: csalfa <parancs> --help\n"
        "Kilepesi kod: 0 siker, 1 hibas vagy elutasitott fajl, 2 hibas parancssor.\n";
}

int Parancsot(const std::vector<std::string>& a, Kornyezet& k) {
  if (a.empty()) throw ParancsHiba{"hianyzik a parancs"};
  const std::string& nev = a[0];
  if (nev == "--help" || nev == "-h" || nev == "help") {
    Sugo(k.ki);
    return kRendben;
  }
  for (const Parancs& p : kParancsok) {
    if (nev != p.nev) continue;
    const std::vector<std::string> szavak(a.begin() + 1, a.end());
    if (SugoKell(szavak)) {
      k.ki << p.sugo;
      return kRendben;
    }
    return p.kezelo(szavak, k);
  }
  throw ParancsHiba{"ismeretlen parancs: " + csalfa::Lathato(nev)};
}

}  // namespace

int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi) {
  Kornyezet k{ki, hibaKi};
  int kilepes = kRendben;
  try {
    kilepes = Parancsot(argumentumok, k);
  } catch (const ParancsHiba& h) {
    hibaKi << "csalfa: " << h.uzenet << "\nLasd: csalfa --help\n";
    return kHibasParancs;
  } catch (const std::bad_alloc&) {
    hibaKi << "csalfa: nincs eleg memoria\n";
    return kHibasFajl;
  }
  if (!ki.flush()) {
    hibaKi << "csalfa: a kimenet nem irhato\n";
    return kHibasFajl;
  }
  return kilepes;
}

}  // namespace eszkoz
