// The kep command: a tree drawn, as DOT text or through Graphviz as SVG or PNG, written durably.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/BiztosIras.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Adatlap.h"
#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Csoportok.h"
#include "eszkoz/Dot.h"
#include "eszkoz/Egyszerusites.h"
#include "eszkoz/FaFajlok.h"
#include "eszkoz/Folyamat.h"
#include "eszkoz/Oldal.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

// Writes `dot` into `cel`, itself for .dot, else drawn by Graphviz's dot into
// `formatum`; for "html" drawn as SVG and made a page by `oldal`. Whatever dot
// draws comes back through a pipe and reaches the file through the durable
// writer, so that every write and the flush are checked: a picture cut short
// by a full disk is a failure, and the old one stays.
int Rajzol(const std::string& dot, const std::string& cel, std::string_view formatum, Kornyezet& k,
           const std::function<std::string(std::string_view svg)>& oldal = {}) {
  const auto hibas = [&](const std::string& ok) {
    k.hibaKi << "csalfa: " << csalfa::Lathato(cel) << ": " << ok << '\n';
    return kHibasFajl;
  };
  csalfa::detail::BiztosIras iras;
  if (!iras.Nyit(cel)) return hibas(iras.Hiba());
  if (formatum == "dot") {
    if (!iras.Ir(dot) || !iras.Lezar()) return hibas(iras.Hiba());
    return kRendben;
  }
  bool irva = true;
  bool kapott = false;
  std::string svg;  // a page's drawing, whole before the page is made
  const Futas futas =
      ProgramFuttat({"dot", oldal ? "-Tsvg" : "-T" + std::string(formatum)}, dot, [&](std::string_view darab) {
        kapott = true;
        if (oldal) {
          svg += darab;
          return true;
        }
        irva = iras.Ir(darab);
        return irva;
      });
  if (!irva) return hibas(iras.Hiba());
  if (futas.eredmeny == Futas::Eredmeny::nincs) {
    return hibas("a Graphviz 'dot' programja nem talalhato; telepitse a graphviz csomagot (apt-get install graphviz)");
  }
  if (futas.eredmeny == Futas::Eredmeny::hiba) return hibas(futas.hiba);
  if (!kapott) return hibas("a dot program nem rajzolt semmit");
  if (oldal && !iras.Ir(oldal(svg))) return hibas(iras.Hiba());
  if (!iras.Lezar()) return hibas(iras.Hiba());
  return kRendben;
}

// Member `i` as the page shows it.
template <class T>
OldalTag OldalTagja(int i, const Bemenet<T>& be) {
  OldalTag t;
  t.index = i;
  if (be.gedcom) t.azon = std::string(be.azonositok.Nev(i));
  const T ertek = be.csalad.TagErtek(i);
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      std::ostringstream sorok;
      {
        Kimenet ki(sorok);
        GedcomAdatlap(ki, i, be);
      }
      t.kartya = std::move(sorok).str();
    }
    std::string_view nev = ertek.nev;
    while (!nev.empty() && nev.front() == ' ') nev.remove_prefix(1);
    while (!nev.empty() && nev.back() == ' ') nev.remove_suffix(1);
    t.nev = std::string(nev);
    t.kereso = Egyszerusit(ertek.nev);
    if (ertek.szam != 0) t.ev = ertek.szam;
  } else {
    t.nev = ertek;
    t.kereso = Egyszerusit(ertek);
  }
  return t;
}

// More members than this make a picture no one can read whole.
constexpr std::size_t kSokTag = 1000;

template <class T>
int Kep(const Argumentumok& a, std::string_view formatum, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, a.szavak[0], be, k)) return kHibasFajl;
  const csalfa::CsaladFa<T>& cs = be.csalad;
  std::vector<int> tagok;
  bool csomagolt = false;
  if (a.osok) {
    for (const csalfa::Tavolsag& t : cs.Osok(Tag(*a.osok, be))) tagok.push_back(t.tag);
    std::sort(tagok.begin(), tagok.end());
  } else if (a.utodok) {
    for (const csalfa::Tavolsag& t : cs.Utodok(Tag(*a.utodok, be))) tagok.push_back(t.tag);
    std::sort(tagok.begin(), tagok.end());
  } else {
    // Family after family, in the order of their founders.
    const Csoportok csoportok = CsoportokOf(cs);
    const int csak = a.csalad ? csoportok.csoport[static_cast<std::size_t>(Tag(*a.csalad, be))] : -1;
    std::vector<std::vector<int>> szerint(csoportok.meret.size());
    for (int i = 1; i <= cs.TagDb(); ++i) {
      const int g = csoportok.csoport[static_cast<std::size_t>(i)];
      if (g >= 0 && (csak < 0 || g == csak)) szerint[static_cast<std::size_t>(g)].push_back(i);
    }
    for (const auto& csoport : szerint) tagok.insert(tagok.end(), csoport.begin(), csoport.end());
    csomagolt = !a.csalad;
  }
  if (formatum != "dot" && formatum != "html" && tagok.size() > kSokTag) {
    k.hibaKi << "csalfa: " << tagok.size()
             << " tagot rajzol; a --csalad, --osok vagy --utodok kisebb kepet ad, es a .svg nagyban is olvashato\n";
  }
  std::string dot;
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      const DotSzemelyek szemelyek{be.szemelyek, be.csaladok, be.ketSzulo};
      dot = Dot(cs, tagok, csomagolt, &szemelyek);
    }
  }
  if (dot.empty()) dot = Dot(cs, tagok, csomagolt);
  if (formatum != "dot" && tagok.size() > kSokTag) {
    Halad(k, "a Graphviz dot programja rajzolja a(z) " + std::to_string(tagok.size()) + " tagot; ez percekig tarthat");
  }
  if (formatum != "html") return Rajzol(dot, a.szavak[1], formatum, k);
  return Rajzol(dot, a.szavak[1], formatum, k, [&](std::string_view svg) {
    std::vector<OldalTag> oldalTagok;
    std::vector<OldalEl> elek;
    std::vector<bool> benne(static_cast<std::size_t>(cs.TagDb()) + 1, false);
    for (const int i : tagok) benne[static_cast<std::size_t>(i)] = true;
    for (const int i : tagok) {
      oldalTagok.push_back(OldalTagja(i, be));
      for (const int p : {cs.Apja(i), cs.Anyja(i)}) {
        if (p != 0 && benne[static_cast<std::size_t>(p)]) elek.push_back({p, i});
      }
    }
    return Oldal(a.szavak[0], svg, oldalTagok, elek);
  });
}

}  // namespace

int KepParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(szavak, 2, "egy fafajlt es egy kimeneti fajlt",
                                            {Kapcsolo::csalad, Kapcsolo::osok, Kapcsolo::utodok});
  if ((a.csalad ? 1 : 0) + (a.osok ? 1 : 0) + (a.utodok ? 1 : 0) > 1) {
    throw ParancsHiba{"a --csalad, a --osok es a --utodok kozul csak egy adhato meg"};
  }
  const std::string& cel = a.szavak[1];
  const std::string kiterjesztes = std::filesystem::path(cel).extension().string();
  if (kiterjesztes != ".dot" && kiterjesztes != ".svg" && kiterjesztes != ".png" && kiterjesztes != ".html") {
    throw ParancsHiba{"a kimenet kiterjesztese .dot, .svg, .png vagy .html legyen: " + csalfa::Lathato(cel)};
  }
  NemAzonos(a.szavak[0], cel);
  const std::string_view formatum = std::string_view(kiterjesztes).substr(1);
  return ErtekTipussal(a, [&](auto t) { return Kep<typename decltype(t)::type>(a, formatum, k); });
}

}  // namespace eszkoz
