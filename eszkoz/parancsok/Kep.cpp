// The kep command: a tree as DOT text, as SVG or PNG by Graphviz, or as the page the tool lays out; written durably.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/BiztosIras.h>
#include <csalfa/detail/Utf8.h>
#include <genealogia/Csoportok.h>
#include <genealogia/Elrendezes.h>
#include <genealogia/Kereses.h>
#include <szemely/TSzemely.h>

#include <genealogia/Rokonsag.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Dot.h"
#include "eszkoz/formak/FaFajlok.h"
#include "eszkoz/formak/Oldal.h"
#include "eszkoz/formak/Szemelyek.h"
#include "eszkoz/parancsok/Adatlap.h"
#include "eszkoz/rendszer/Folyamat.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {
namespace {

// Writes `szoveg` into `cel` durably: the old file stays until the new one is whole.
int Ir(std::string_view szoveg, const Cel& cel, Kornyezet& k) {
  csalfa::detail::BiztosIras iras;
  if (!iras.Nyit(cel.Ut()) || !iras.Ir(szoveg) || !iras.Lezar()) {
    k.hibaKi << "csalfa: " << csalfa::Lathato(cel.Nev()) << ": " << iras.Hiba() << '\n';
    return kHibasFajl;
  }
  return kRendben;
}

// Writes `dot` drawn by Graphviz's `program` (dot, or neato -n2 for a
// drawing laid out already) into `cel` as `formatum`. What it draws comes back through a pipe and reaches the file
// through the durable writer, so that every write and the flush are checked: a picture cut short by a full disk is a
// failure, and the old one stays.
int Rajzol(const std::string& dot, std::vector<std::string> program, const Cel& cel, std::string_view formatum,
           Kornyezet& k) {
  const auto hibas = [&](const std::string& ok) {
    k.hibaKi << "csalfa: " << csalfa::Lathato(cel.Nev()) << ": " << ok << '\n';
    return kHibasFajl;
  };
  csalfa::detail::BiztosIras iras;
  if (!iras.Nyit(cel.Ut())) return hibas(iras.Hiba());
  bool irva = true;
  bool kapott = false;
  const std::string nev = program[0];
  program.push_back("-T" + std::string(formatum));
  const Futas futas = ProgramFuttat(program, dot, [&](std::string_view darab) {
    kapott = true;
    irva = iras.Ir(darab);
    return irva;
  });
  if (!irva) return hibas(iras.Hiba());
  if (futas.eredmeny == Futas::Eredmeny::nincs) {
    return hibas(szoveg::ProgramNemTalalhato(nev));
  }
  if (futas.eredmeny == Futas::Eredmeny::hiba) return hibas(futas.hiba);
  if (!kapott) return hibas(szoveg::ProgramNemRajzolt(nev));
  if (!iras.Lezar()) return hibas(iras.Hiba());
  return kRendben;
}

// The siblings of members that the page does not draw, which it cannot find
// itself: each parent's and each family's children not drawn, gathered once.
template <class T>
class NemRajzoltTestverek {
 public:
  NemRajzoltTestverek(const Bemenet<T>& be, const std::vector<bool>& benne) : be_(be), benne_(benne) {}

  // Member i's siblings not drawn, as its card's lines: full ones, then
  // half ones, each by index, as the tool's card has them.
  std::vector<AdatlapSor> Sorai(int i) {
    std::vector<int> jeloltek;
    const auto hozza = [&](const std::vector<int>& v) { jeloltek.insert(jeloltek.end(), v.begin(), v.end()); };
    std::vector<AdatlapSor> ki;
    if constexpr (std::is_same_v<T, TSzemely>) {
      if (be_.gedcom) {
        const genealogia::Rokonsag r{be_.csalad, be_.szemelyek, be_.csaladok};
        for (const int sz : r.Szulei(i)) {
          hozza(Gyermekei(szulok_, sz, [&] { return r.Gyermekei(sz); }));
        }
        if (const int c = be_.szemelyek.SzuloCsaladja(static_cast<std::size_t>(i) - 1); c >= 0) {
          hozza(Gyermekei(csaladok_, c, [&] {
            const std::span<const int> gy = be_.csaladok.Gyermekei(static_cast<std::size_t>(c));
            return std::vector<int>(gy.begin(), gy.end());
          }));
        }
        std::sort(jeloltek.begin(), jeloltek.end());
        jeloltek.erase(std::unique(jeloltek.begin(), jeloltek.end()), jeloltek.end());
        for (const bool teljes : {true, false}) {
          for (const int j : jeloltek) {
            if (teljes ? r.TestverekE(i, j) : r.FeltestverekE(i, j))
              ki.push_back(Sor(teljes ? szoveg::kTestver : szoveg::kFeltestver, j));
          }
        }
        return ki;
      }
    }
    if (const int szulo = be_.csalad.Apja(i); szulo != 0) {
      for (const int j : Gyermekei(szulok_, szulo, [&] {
             std::vector<int> gy;
             for (const csalfa::Tavolsag& t : be_.csalad.Utodok(szulo, 1)) {
               if (t.tav == 1) gy.push_back(t.tag);
             }
             return gy;
           })) {
        if (j != i) ki.push_back(Sor(szoveg::kTestver, j));
      }
    }
    return ki;
  }

 private:
  // The children of `kulcs` not drawn, from `osszes` the first time.
  template <class Osszes>
  const std::vector<int>& Gyermekei(std::unordered_map<int, std::vector<int>>& tar, int kulcs, Osszes osszes) {
    const auto [hol, uj] = tar.try_emplace(kulcs);
    if (uj) {
      for (const int j : osszes()) {
        if (!benne_[static_cast<std::size_t>(j)]) hol->second.push_back(j);
      }
    }
    return hol->second;
  }
  AdatlapSor Sor(std::string_view cimke, int j) const {
    AdatlapSor sor{cimke, {}, 0};
    TagIr(sor.ertek, j, be_);
    return sor;
  }

  const Bemenet<T>& be_;
  const std::vector<bool>& benne_;
  std::unordered_map<int, std::vector<int>> szulok_;
  std::unordered_map<int, std::vector<int>> csaladok_;
};

// Member `i` as the page shows it.
template <class T>
OldalTag OldalTagja(int i, const Bemenet<T>& be, const std::vector<bool>& benne, NemRajzoltTestverek<T>& testverek) {
  OldalTag t;
  t.index = i;
  t.apa = be.csalad.Apja(i);
  t.anya = be.csalad.Anyja(i);
  const T ertek = be.csalad.TagErtek(i);
  if constexpr (std::is_same_v<T, TSzemely>) {
    t.nev = ertek.nev;
    if (be.gedcom) {
      const auto j = static_cast<std::size_t>(i) - 1;
      t.azon = std::string(be.azonositok.Nev(i));
      t.elet = Elete(be.szemelyek.Szuletese(j), be.szemelyek.Halala(j));
      const gedcom::Nem nem = be.szemelyek.Neme(j);
      t.nem = nem == gedcom::Nem::ferfi ? 'M' : nem == gedcom::Nem::no ? 'F' : 'U';
      t.szuloCsalad = be.szemelyek.SzuloCsaladja(j);
    } else if (ertek.szam != 0) {
      t.elet = std::to_string(ertek.szam);
    }
  } else {
    t.nev = ertek;
  }
  // The page folds the name itself, and writes the member form from the
  // index, the cross-reference, the name (less a blank it starts with) and
  // the life; where that would not be the tool's, the tool's goes along.
  if (csalfa::detail::Utf8Javitott(t.nev) != t.nev) t.kereso = genealogia::Egyszerusit(t.nev);
  std::string forma = std::to_string(i);
  for (const std::string_view resz :
       {std::string_view(t.azon), std::string_view(t.nev).substr(t.nev.starts_with(' ') ? 1 : 0)}) {
    if (!resz.empty()) Fuz(forma, " ", resz);
  }
  if (!t.elet.empty()) Fuz(forma, " (", t.elet, ")");
  std::string tagIr;
  TagIr(tagIr, i, be);
  if (tagIr != forma) t.forma = std::move(tagIr);
  // A card's member the page does not draw goes as text. The page finds
  // the siblings it draws itself; those it does not follow the line where
  // they stand.
  t.kartya = AdatlapSorai(i, be, genealogia::Testverek::helyuk);
  for (AdatlapSor& sor : t.kartya) {
    if (sor.tag != 0 && !benne[static_cast<std::size_t>(sor.tag)]) {
      TagIr(sor.ertek, sor.tag, be);
      sor.tag = 0;
    }
  }
  const auto hely = std::find_if(t.kartya.begin(), t.kartya.end(), [](const AdatlapSor& s) { return s.cimke.empty(); });
  if (hely != t.kartya.end()) {
    std::vector<AdatlapSor> nemRajzolt = testverek.Sorai(i);
    t.kartya.insert(hely + 1, std::make_move_iterator(nemRajzolt.begin()), std::make_move_iterator(nemRajzolt.end()));
  }
  return t;
}

// The bends of a path from `eleje` to `vege` that turn it: a bend on the
// line between its neighbours kept says nothing, and long edges run
// straight through many layers.
std::vector<genealogia::Pont> Egyenesitett(genealogia::Pont eleje, const std::vector<genealogia::Pont>& ut,
                                           genealogia::Pont vege) {
  std::vector<genealogia::Pont> ki;
  genealogia::Pont elozo = eleje;
  for (std::size_t i = 0; i < ut.size(); ++i) {
    const genealogia::Pont& p = ut[i];
    const genealogia::Pont& kov = i + 1 < ut.size() ? ut[i + 1] : vege;
    // How far p lies from the line through its neighbours, horizontally.
    const double t = (p.y - elozo.y) / (kov.y - elozo.y);
    if (std::abs(elozo.x + t * (kov.x - elozo.x) - p.x) < 0.5) continue;
    ki.push_back(p);
    elozo = p;
  }
  return ki;
}

// The members `tagok` laid out by the tool: a node a member, by its place
// in `tagok`; over both parents then a dot a family, in the order of
// `csaladok`. The edges run from each family's spouses to its dot and from
// the dot to its children; along one line from parent to child.
struct Elrendezett {
  std::vector<bool> benne;  // by member: whether it is drawn
  genealogia::Graf graf;
  genealogia::Elrendezes hely;
  std::vector<CsaladCsucs> csaladok;
};

template <class T>
Elrendezett Elrendezve(const std::vector<int>& tagok, const Bemenet<T>& be) {
  const csalfa::CsaladFa<T>& cs = be.csalad;
  Elrendezett r;
  std::vector<bool>& benne = r.benne;
  benne.assign(static_cast<std::size_t>(cs.TagDb()) + 1, false);
  std::vector<int> hol(static_cast<std::size_t>(cs.TagDb()) + 1, -1);  // by member: its node
  for (std::size_t k = 0; k < tagok.size(); ++k) {
    benne[static_cast<std::size_t>(tagok[k])] = true;
    hol[static_cast<std::size_t>(tagok[k])] = static_cast<int>(k);
  }
  genealogia::Graf& g = r.graf;
  g.csucsok.assign(tagok.size(), {kDobozSzelesseg, kDobozMagassag});
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom && be.ketSzulo) r.csaladok = CsaladCsucsai({be.szemelyek, be.csaladok, true}, benne);
  }
  const auto csucs = [&](int tag) { return hol[static_cast<std::size_t>(tag)]; };
  if (!r.csaladok.empty()) {
    for (const CsaladCsucs& c : r.csaladok) {
      const auto pont = static_cast<int>(g.csucsok.size());
      g.csucsok.push_back({kPontMeret, kPontMeret});
      for (const int h : {c.ferj, c.feleseg}) {
        if (h != 0) g.elek.emplace_back(csucs(h), pont);
      }
      for (const int gy : c.gyermekek) g.elek.emplace_back(pont, csucs(gy));
    }
  } else {
    for (const int i : tagok) {
      for (const int p : {cs.Apja(i), cs.Anyja(i)}) {
        if (p != 0 && benne[static_cast<std::size_t>(p)]) g.elek.emplace_back(csucs(p), csucs(i));
      }
    }
  }
  r.hely = genealogia::Elrendez(g);
  return r;
}

// The page of the members `tagok`: their boxes and, over both parents, the
// families' dots, laid out by the tool's own layout.
template <class T>
OldalAdatok OldalAdatai(const std::vector<int>& tagok, const Bemenet<T>& be) {
  Elrendezett r = Elrendezve(tagok, be);
  const genealogia::Elrendezes& e = r.hely;
  OldalAdatok o;
  o.szelesseg = e.szelesseg;
  o.magassag = e.magassag;
  o.tagok.reserve(tagok.size());
  if constexpr (std::is_same_v<T, TSzemely>) o.gedcom = be.gedcom;
  NemRajzoltTestverek<T> testverek(be, r.benne);
  for (std::size_t k = 0; k < tagok.size(); ++k) {
    o.tagok.push_back(OldalTagja(tagok[k], be, r.benne, testverek));
    o.tagok.back().hely = e.helyek[k];
  }
  for (std::size_t c = 0; c < r.csaladok.size(); ++c) {
    o.csaladok.push_back({r.csaladok[c].csalad + 1, e.helyek[tagok.size() + c]});
  }
  const auto& elek = r.graf.elek;
  o.elek.reserve(elek.size());
  for (std::size_t k = 0; k < elek.size(); ++k) {
    o.elek.push_back({elek[k].first, elek[k].second,
                      Egyenesitett(e.helyek[static_cast<std::size_t>(elek[k].first)], e.utak[k],
                                   e.helyek[static_cast<std::size_t>(elek[k].second)])});
  }
  return o;
}

// The DOT text of the members `tagok` as the tool laid them out, every node
// and every edge's bends placed (in points, y upwards), for Graphviz's
// neato -n2 to draw as they stand.
template <class T>
std::string ElrendezettDot(const std::vector<int>& tagok, const Bemenet<T>& be, const DotSzemelyek* szemelyek) {
  const Elrendezett r = Elrendezve(tagok, be);
  const genealogia::Elrendezes& e = r.hely;
  const auto pont = [&](std::string& d, genealogia::Pont p) {
    Fuz(d, std::to_string(std::lround(p.x)), ",", std::to_string(std::lround(e.magassag - p.y)));
  };
  std::string d;
  DotEleje(d, false);
  // Graphviz sizes are in inches, the layout's units are points.
  Fuz(d, "  node [fixedsize=true, width=", std::to_string(kDobozSzelesseg / 72),
      ", height=", std::to_string(kDobozMagassag / 72), "];\n  edge [arrowhead=none];\n");
  for (std::size_t k = 0; k < tagok.size(); ++k) {
    CsucsIr(d, be.csalad, tagok[k], szemelyek);
    d += ", pos=\"";
    pont(d, e.helyek[k]);
    d += "\"];\n";
  }
  // Appended piece by piece: "n" + std::to_string(...) makes g++ 12 misjudge
  // the copies at -O2 (-Wrestrict).
  const auto nev = [&](int csucs) {
    const auto c = static_cast<std::size_t>(csucs);
    std::string ki(1, c < tagok.size() ? 'n' : 'c');
    ki += std::to_string(c < tagok.size() ? tagok[c] : r.csaladok[c - tagok.size()].csalad + 1);
    return ki;
  };
  for (std::size_t c = 0; c < r.csaladok.size(); ++c) {
    Fuz(d, "  ", nev(static_cast<int>(tagok.size() + c)), " [", kCsaladPont, ", pos=\"");
    pont(d, e.helyek[tagok.size() + c]);
    d += "\"];\n";
  }
  // An edge as a spline of straight pieces: from the upper node's foot
  // through its bends to the lower node's head, each piece a cubic whose
  // control points are its ends.
  for (std::size_t k = 0; k < r.graf.elek.size(); ++k) {
    const auto [fent, lent] = r.graf.elek[k];
    const auto& mf = r.graf.csucsok[static_cast<std::size_t>(fent)];
    const auto& ml = r.graf.csucsok[static_cast<std::size_t>(lent)];
    std::vector<genealogia::Pont> ut{
        {e.helyek[static_cast<std::size_t>(fent)].x, e.helyek[static_cast<std::size_t>(fent)].y + mf.magassag / 2}};
    ut.insert(ut.end(), e.utak[k].begin(), e.utak[k].end());
    ut.push_back(
        {e.helyek[static_cast<std::size_t>(lent)].x, e.helyek[static_cast<std::size_t>(lent)].y - ml.magassag / 2});
    Fuz(d, "  ", nev(fent), " -> ", nev(lent), " [pos=\"");
    pont(d, ut[0]);
    for (std::size_t i = 1; i < ut.size(); ++i) {
      for (const genealogia::Pont& p : {ut[i - 1], ut[i], ut[i]}) {
        d += ' ';
        pont(d, p);
      }
    }
    d += "\"];\n";
  }
  d += "}\n";
  return d;
}

// More members than this make a picture no one can read whole.
constexpr std::size_t kSokTag = 1000;

template <class T>
int Kep(const Argumentumok& a, std::string_view formatum, const Cel& cel, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const csalfa::CsaladFa<T>& cs = be.csalad;
  std::vector<int> tagok;
  bool csomagolt = false;
  // Of --rokon, the two and their common ancestors, marked.
  std::vector<int> vegek;
  std::vector<int> kozosOsok;
  if (a.rokon) {
    if constexpr (std::is_same_v<T, TSzemely>) {
      if (!be.ketSzulo) throw ParancsHiba{std::string(szoveg::kRokonGedcom)};
      const int x = Tag(a.rokon->first, be);
      const int y = Tag(a.rokon->second, be);
      vegek = {x, y};
      tagok = vegek;
      if (x != y) {
        const genealogia::Rokonsagok rk = genealogia::RokonsagaOf({be.csalad, be.szemelyek, be.csaladok}, x, y);
        for (const genealogia::RokonsagiVonal& v : rk.vonalak) {
          // Each line's path, and every common ancestor it names.
          tagok.insert(tagok.end(), v.ut.begin(), v.ut.end());
          if (v.fajta != genealogia::Kapcsolat::ver) continue;
          tagok.insert(tagok.end(), v.osok.begin(), v.osok.end());
          kozosOsok.insert(kozosOsok.end(), v.osok.begin(), v.osok.end());
        }
      }
      std::sort(tagok.begin(), tagok.end());
      tagok.erase(std::unique(tagok.begin(), tagok.end()), tagok.end());
    } else {
      throw ParancsHiba{std::string(szoveg::kRokonGedcom)};
    }
  } else if (a.osok) {
    for (const csalfa::Tavolsag& t : cs.Osok(Tag(*a.osok, be))) tagok.push_back(t.tag);
    std::sort(tagok.begin(), tagok.end());
  } else if (a.utodok) {
    for (const csalfa::Tavolsag& t : cs.Utodok(Tag(*a.utodok, be))) tagok.push_back(t.tag);
    std::sort(tagok.begin(), tagok.end());
  } else {
    // Family after family, in the order of their founders.
    const genealogia::Csoportok csoportok = genealogia::CsoportokOf(cs);
    const int csak = a.csalad ? csoportok.csoport[static_cast<std::size_t>(Tag(*a.csalad, be))] : -1;
    std::vector<std::vector<int>> szerint(csoportok.meret.size());
    for (int i = 1; i <= cs.TagDb(); ++i) {
      const int g = csoportok.csoport[static_cast<std::size_t>(i)];
      if (g >= 0 && (csak < 0 || g == csak)) szerint[static_cast<std::size_t>(g)].push_back(i);
    }
    for (const auto& csoport : szerint) tagok.insert(tagok.end(), csoport.begin(), csoport.end());
    csomagolt = !a.csalad;
  }
  if (formatum == "html") {
    if (tagok.size() > kSokTag) Halad(k, szoveg::Elrendezese(tagok.size()));
    OldalAdatok adatok = OldalAdatai(tagok, be);
    for (std::size_t h = 0; h < tagok.size(); ++h) {
      const auto benne = [&](const std::vector<int>& v) { return std::find(v.begin(), v.end(), tagok[h]) != v.end(); };
      if (benne(vegek) || benne(kozosOsok)) adatok.kiemeltek.push_back(static_cast<int>(h));
    }
    return Ir(Oldal(a.forras->Nev(), adatok), cel, k);
  }
  // Graphviz lays out a family of a thousand in seconds and of ten thousand
  // in many minutes; beyond a thousand the tool lays it out itself, unless
  // told otherwise.
  const bool sajat = a.elrendezes ? *a.elrendezes == Elrendezo::sajat : formatum != "dot" && tagok.size() > kSokTag;
  if (formatum != "dot" && tagok.size() > kSokTag) {
    k.hibaKi << "csalfa: " << szoveg::SokTag(tagok.size()) << '\n';
  }
  std::string dot;
  const DotSzemelyek* szemelyek = nullptr;
  std::optional<DotSzemelyek> gedcomSzemelyek;
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      szemelyek = &gedcomSzemelyek.emplace(DotSzemelyek{be.szemelyek, be.csaladok, be.ketSzulo, vegek, kozosOsok});
    }
  }
  if (sajat) {
    if (tagok.size() > kSokTag) Halad(k, szoveg::Elrendezese(tagok.size()));
    dot = ElrendezettDot(tagok, be, szemelyek);
  } else {
    dot = Dot(cs, tagok, csomagolt, szemelyek);
  }
  if (formatum == "dot") return Ir(dot, cel, k);
  if (!sajat && tagok.size() > kSokTag) {
    Halad(k, szoveg::DotRajzolja(tagok.size()));
  }
  return sajat ? Rajzol(dot, {"neato", "-n2"}, cel, formatum, k) : Rajzol(dot, {"dot"}, cel, formatum, k);
}

}  // namespace

int KepParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(
      k, szavak, 2, szoveg::kFaEsKimenet,
      {Kapcsolo::csalad, Kapcsolo::osok, Kapcsolo::utodok, Kapcsolo::rokon, Kapcsolo::elrendezes, Kapcsolo::formatum});
  if ((a.csalad ? 1 : 0) + (a.osok ? 1 : 0) + (a.utodok ? 1 : 0) + (a.rokon ? 1 : 0) > 1) {
    throw ParancsHiba{std::string(szoveg::kEgyRajz)};
  }
  // The format: as --formatum says, else by the output's extension; DOT
  // text on standard output.
  const std::string& nev = a.szavak[1];
  std::string formatum = a.formatum.value_or(SzabvanyosE(nev) ? "dot" : "");
  if (formatum.empty()) {
    const std::string kiterjesztes = std::filesystem::path(nev).extension().string();
    if (kiterjesztes != ".dot" && kiterjesztes != ".svg" && kiterjesztes != ".png" && kiterjesztes != ".html") {
      throw ParancsHiba{szoveg::KiterjesztesKell(csalfa::Lathato(nev))};
    }
    formatum = kiterjesztes.substr(1);
  }
  if (formatum == "html" && a.elrendezes == Elrendezo::dot) {
    throw ParancsHiba{std::string(szoveg::kHtmlElrendezes)};
  }
  NemAzonos(a.szavak[0], nev);
  const Cel cel(nev);
  const int kilepes = ErtekTipussal(a, [&](auto t) { return Kep<typename decltype(t)::type>(a, formatum, cel, k); });
  return kilepes == kRendben && !cel.Kiad(k) ? kHibasFajl : kilepes;
}

}  // namespace eszkoz
