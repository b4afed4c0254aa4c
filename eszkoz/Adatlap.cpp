// The adatlap command: a person's card, what the input records of it and of its nearest kin.
#include <genealogia/Rokonsag.h>

#include "eszkoz/Adatlap.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/Elofeltetel.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szemelyek.h"
#include "eszkoz/Tagok.h"

namespace eszkoz {
namespace {

// "<date>, <place>", either alone without the comma, "igen" with neither.
std::string Esemenye(const gedcom::Esemeny& e) {
  const std::string& datum = e.datum.szoveg;
  if (datum.empty() && e.hely.empty()) return "igen";
  // At most one of the two has text here, so joining them gives that one alone.
  if (datum.empty() || e.hely.empty()) return datum + e.hely;
  return datum + ", " + e.hely;
}

// The card of a GEDCOM person.
std::vector<AdatlapSor> GedcomAdatlap(int i, const Bemenet<TSzemely>& be, Testverek testverek) {
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const gedcom::Szemely sz = r.Adat(i);
  std::vector<AdatlapSor> sorok{{"szemely", {}, i}};
  // A row with tag 0 is a text and one with a nonzero tag is a member; the writers in Adatlap
  // choose by that number alone.
  const auto szoveg = [&](const char* cimke, std::string ertek) { sorok.push_back({cimke, std::move(ertek), 0}); };
  const auto tag = [&](const char* cimke, int j) { sorok.push_back({cimke, {}, j}); };
  // A person with neither name gets no row. The surname stands between slashes: Anna and Kis give
  // "Anna /Kis/", and Kis alone gives "/Kis/" without a leading space.
  if (!sz.utonev.empty() || !sz.vezeteknev.empty()) {
    std::string nev = sz.utonev;
    if (!sz.vezeteknev.empty()) {
      if (!nev.empty()) nev += ' ';
      nev += '/';
      nev += sz.vezeteknev;
      nev += '/';
    }
    szoveg("nev", std::move(nev));
  }
  szoveg("nem", NemSzava(sz.nem));
  // The label follows helyettes, so a substitute event is not shown as the birth itself.
  if (sz.szuletes.ismert) szoveg(sz.szuletes.helyettes ? "kereszteles" : "szuletes", Esemenye(sz.szuletes));
  if (sz.halal.ismert) szoveg(sz.halal.helyettes ? "temetes" : "halal", Esemenye(sz.halal));
  if (const int apa = be.csalad.Apja(i); apa != 0) tag("apa", apa);
  if (const int anya = be.csalad.Anyja(i); anya != 0) tag("anya", anya);
  if (testverek == Testverek::helyuk) {
    sorok.push_back({"", {}, 0});
  } else {
    // The list is walked twice so that full siblings come before half-siblings, each group keeping
    // the order of the list.
    const std::vector<int> testverei = r.Testverei(i);
    for (const int t : testverei) {
      if (r.TestverekE(i, t)) tag("testver", t);
    }
    for (const int t : testverei) {
      if (r.FeltestverekE(i, t)) tag("feltestver", t);
    }
  }
  for (const int c : sz.csaladjai) {
    const gedcom::Csalad cs = be.csaladok[static_cast<std::size_t>(c)];
    // Takes the other seat of the family. If the person fills both seats, masik equals i and is
    // treated like the empty seat, 0.
    const int masik = cs.ferj == i ? cs.feleseg : cs.ferj;
    if (masik != 0 && masik != i) {
      tag("hazastars", masik);
    } else {
      // The row is written even without a known spouse, so the marriage, divorce and child rows
      // after it still have a row that opens their family.
      szoveg("hazastars", "ismeretlen");
    }
    if (cs.hazassag.ismert) szoveg("hazassag", Esemenye(cs.hazassag));
    // Further marriages are listed even when the first one is not known.
    for (const gedcom::Esemeny& e : cs.tovabbiHazassagok) szoveg("hazassag", Esemenye(e));
    if (cs.valas.ismert) szoveg("valas", Esemenye(cs.valas));
    for (const int gy : cs.gyermekek) tag("gyermek", gy);
  }
  return sorok;
}

// The card of a tree file's member: its parent, its siblings, its children.
template <class T>
std::vector<AdatlapSor> FaAdatlap(int i, const Bemenet<T>& be, Testverek testverek) {
  std::vector<AdatlapSor> sorok{{"szemely", {}, i}};
  const int szulo = be.csalad.Apja(i);
  // A root has no parent through whom siblings could be found, so it gets neither szulo nor
  // testver rows.
  if (szulo != 0) {
    sorok.push_back({"szulo", {}, szulo});
    if (testverek == Testverek::helyuk) {
      sorok.push_back({"", {}, 0});
    } else {
      for (const csalfa::Tavolsag& t : be.csalad.Utodok(szulo, 1)) {
        // Siblings are the parent's other children: distance 1 keeps the children, and the second
        // test drops the member itself.
        if (t.tav == 1 && t.tag != i) sorok.push_back({"testver", {}, t.tag});
      }
    }
  }
  for (const csalfa::Tavolsag& t : be.csalad.Utodok(i, 1)) {
    if (t.tav == 1) sorok.push_back({"gyermek", {}, t.tag});
  }
  return sorok;
}

// Both output forms are built from the same AdatlapSorai rows, so a new kind of row appears in
// each without a change here.
template <class T>
int Adatlap(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  // A failed load returns before the output is opened, so no part of a card is written.
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  // The word is looked up among the loaded members, so this has to follow Betolt.
  const int i = Tag(a.szavak[1], be);
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum().Kulcs("szemely");
    TagJson(j, i, be);
    j.Kulcs("sorok").Tomb();
    for (const AdatlapSor& sor : AdatlapSorai(i, be)) {
      j.Objektum().Kulcs("cimke").Szoveg(sor.cimke);
      // Each JSON row holds either "tag" or "ertek", never both.
      if (sor.tag != 0) {
        j.Kulcs("tag");
        TagJson(j, sor.tag, be);
      } else {
        j.Kulcs("ertek").Szoveg(sor.ertek);
      }
      j.Vege();
    }
    j.Vege().Vege();
    return kRendben;
  }
  for (const AdatlapSor& sor : AdatlapSorai(i, be)) {
    ki << sor.cimke << ": ";
    if (sor.tag != 0) {
      TagIr(ki.Puffer(), sor.tag, be);
    } else {
      csalfa::LathatoHozzafuz(ki.Puffer(), sor.ertek);
    }
    ki << '\n';
  }
  return kRendben;
}

}  // namespace

std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<TSzemely>& be, Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  // Person values can come from a GEDCOM input or from a tree file, so the type alone does not
  // decide the card; the flag does.
  return be.gedcom ? GedcomAdatlap(i, be, t) : FaAdatlap(i, be, t);
}

std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<std::string>& be, Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  return FaAdatlap(i, be, t);
}

int AdatlapParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 2, "egy fafajlt es egy tagot", {Kapcsolo::json});
  // The argument carries only a type; the lambda is compiled for each value type and passes it on
  // to Adatlap.
  return ErtekTipussal(a, [&](auto t) { return Adatlap<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
