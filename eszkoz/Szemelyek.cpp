// GEDCOM persons in the csalfa tool: lives in short, kin, and kinship in Hungarian words.
#include "eszkoz/Szemelyek.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include <csalfa/detail/Elofeltetel.h>

#include "eszkoz/Rokon.h"

namespace eszkoz {

using gedcom::Nem;
using gedcom::Pontossag;

// Year 0 stands for no year and writes nothing; a negative year keeps its minus sign through
// std::to_string.
std::string EvSzoveg(const gedcom::Datum& d) {
  // Appended piece by piece: chains of operator+ on temporaries make g++ 12
  // misjudge the copies at -O3 (-Wrestrict).
  std::string ki;
  const auto ev = [&](const char* elotag, int x) {
    ki += elotag;
    ki += std::to_string(x);
  };
  const int elso = d.ev;
  switch (d.pontossag) {
    case Pontossag::pontos:
      if (elso != 0) ev("", elso);
      break;
    case Pontossag::korul:
      if (elso != 0) ev("kb.", elso);
      break;
    case Pontossag::elott:
      if (elso != 0) ev("<", elso);
      break;
    case Pontossag::utan:
      if (elso != 0) ev(">", elso);
      break;
    case Pontossag::kozott:
      // An interval with one end missing turns into an open one: 1511 and 1512 give "1511/1512",
      // 1845 and 0 give ">1845", 0 and 1900 give "<1900".
      if (elso != 0 && d.ev2 != 0) {
        ev("", elso);
        ev("/", d.ev2);
      } else if (elso != 0) {
        ev(">", elso);
      } else if (d.ev2 != 0) {
        ev("<", d.ev2);
      }
      break;
  }
  return ki;
}

// An event known without a year still leaves its bare sign. The space is added only after a birth
// part, so a death alone reads "+1901" with nothing before it.
std::string Elete(const gedcom::Esemeny& szuletes, const gedcom::Esemeny& halal) {
  std::string ki;
  if (szuletes.ismert) {
    ki += szuletes.helyettes ? '~' : '*';
    ki += EvSzoveg(szuletes.datum);
  }
  if (halal.ismert) {
    if (!ki.empty()) ki += ' ';
    ki += '+';
    ki += EvSzoveg(halal.datum);
  }
  return ki;
}

namespace {

bool Benne(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// std::unique drops only equal neighbours, so the sort has to come first; it also gives the index
// order that Testverei promises.
void Rendez(std::vector<int>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// A's word by its sex: male, female, unknown.
const char* Nemenkent(Nem nem, const char* ferfi, const char* no, const char* ismeretlen) {
  return nem == Nem::ferfi ? ferfi : nem == Nem::no ? no : ismeretlen;
}

}  // namespace

// Index 0 means that the parent is not known. The Benne check keeps a person linked as both
// parents from being listed twice.
std::vector<int> Rokonsag::Szulei(int i) const {
  std::vector<int> ki;
  for (const int sz : {csalad.Apja(i), csalad.Anyja(i)}) {
    if (sz != 0 && !Benne(ki, sz)) ki.push_back(sz);
  }
  return ki;
}

std::vector<int> Rokonsag::Gyermekei(int i) const {
  std::vector<int> ki;
  // The search goes one generation deep, and the test on tav keeps the children alone, without an
  // entry for the member itself at distance 0.
  for (const csalfa::Tavolsag& t : csalad.Utodok(i, 1)) {
    if (t.tav == 1) ki.push_back(t.tag);
  }
  return ki;
}

std::vector<int> Rokonsag::Hazastarsai(int i) const {
  std::vector<int> ki;
  for (const int c : szemelyek.Csaladjai(Tabla(i))) {
    const auto k = static_cast<std::size_t>(c);
    // The spouse is the other side of the family: Feleseg when i is the Ferj, otherwise the Ferj.
    // The next line drops an empty side (0), a family with i on both sides, and a spouse already
    // found through another family.
    const int masik = csaladok.Ferj(k) == i ? csaladok.Feleseg(k) : csaladok.Ferj(k);
    if (masik != 0 && masik != i && !Benne(ki, masik)) ki.push_back(masik);
  }
  return ki;
}

// Sharing the family record is enough, even when it names no parent. A negative family index means
// none, so two persons without a family do not match on it; they then need both parents known and
// equal.
bool Rokonsag::TestverekE(int a, int b) const {
  if (a == b) return false;
  const int ca = szemelyek.SzuloCsaladja(Tabla(a));
  if (ca >= 0 && ca == szemelyek.SzuloCsaladja(Tabla(b))) return true;
  const int apa = csalad.Apja(a);
  const int anya = csalad.Anyja(a);
  return apa != 0 && anya != 0 && apa == csalad.Apja(b) && anya == csalad.Anyja(b);
}

// Full siblings are ruled out first, so the two predicates are never both true. The tests against
// 0 keep two unknown fathers from counting as one shared father.
bool Rokonsag::FeltestverekE(int a, int b) const {
  if (a == b || TestverekE(a, b)) return false;
  const int apa = csalad.Apja(a);
  const int anya = csalad.Anyja(a);
  return (apa != 0 && apa == csalad.Apja(b)) || (anya != 0 && anya == csalad.Anyja(b));
}

// Gathers candidates from the parents' children and from the person's own family record, since
// either source may hold someone the other lacks. The two predicates then decide, and they also
// drop i itself, being false for equal arguments.
std::vector<int> Rokonsag::Testverei(int i) const {
  std::vector<int> jeloltek;
  for (const int sz : Szulei(i)) {
    const std::vector<int> gy = Gyermekei(sz);
    jeloltek.insert(jeloltek.end(), gy.begin(), gy.end());
  }
  if (const int c = szemelyek.SzuloCsaladja(Tabla(i)); c >= 0) {
    const std::span<const int> gy = csaladok.Gyermekei(static_cast<std::size_t>(c));
    jeloltek.insert(jeloltek.end(), gy.begin(), gy.end());
  }
  std::erase_if(jeloltek, [&](int j) { return !TestverekE(i, j) && !FeltestverekE(i, j); });
  Rendez(jeloltek);
  return jeloltek;
}

namespace {

// The words of a blood relationship through a common ancestor `ga`
// generations above A and `gb` above B, by A's sex where Hungarian has a
// word of its own; `teljes` whether they are full siblings, `szuletesSorrend`
// below 0 when A was born first, above 0 when later, 0 when unknown.
std::string VerSzavai(int ga, int gb, Nem nem, bool teljes, int szuletesSorrend) {
  // Words of a man's or a woman's; any other sex, or none known, has the
  // words of either.
  if (nem != Nem::ferfi && nem != Nem::no) nem = Nem::ismeretlen;
  if (nem != Nem::ismeretlen) {
    const bool ferfi = nem == Nem::ferfi;
    // Here A is the ancestor, and gb - 1 picks the word: gb 1 gives "apja", gb 2 "nagyapja", gb 5
    // "szepapja". A longer distance falls through to RokonsagSzavai.
    if (ga == 0 && gb >= 1 && gb <= 5) {
      static const char* const kApak[] = {"apja", "nagyapja", "dedapja", "ukapja", "szepapja"};
      static const char* const kAnyak[] = {"anyja", "nagyanyja", "dedanyja", "ukanyja", "szepanyja"};
      return (ferfi ? kApak : kAnyak)[gb - 1];
    }
    if (ga == 1 && gb == 0) return ferfi ? "fia" : "lanya";
    if (ga == 1 && gb == 2) return ferfi ? "nagybatyja" : "nagynenje";
    if (ga == 2 && gb == 1) return ferfi ? "unokaoccse" : "unokahuga";
  }
  if (ga == 1 && gb == 1) {
    if (!teljes) return "feltestvere";
    if (nem == Nem::ismeretlen) return "testvere";
    // Hungarian tells elder from younger siblings: a brother is "batyja" when A was born first and
    // "occse" when later. Without a known order the neutral "fivere" or "leanytestvere" is used.
    if (szuletesSorrend == 0) return Nemenkent(nem, "fivere", "leanytestvere", "");
    return szuletesSorrend < 0 ? Nemenkent(nem, "batyja", "novere", "") : Nemenkent(nem, "occse", "huga", "");
  }
  return RokonsagSzavai(ga, gb);
}

}  // namespace

// Collects the blood relationships first, sorted, then tests each kind of marriage and affinity in
// a fixed order. The order of the result is therefore stable, and no text occurs in it twice.
std::vector<std::string> RokonsagSzavak(const Rokonsag& r, int a, int b) {
  CSALFA_EXPECTS(a != b);
  const Nem nem = r.szemelyek.Neme(Rokonsag::Tabla(a));
  const bool teljes = r.TestverekE(a, b);
  const auto ev = [&](int i) {
    const gedcom::Esemeny sz = r.szemelyek.Szuletese(Rokonsag::Tabla(i));
    return sz.ismert ? sz.datum.ev : 0;
  };
  // Only years are compared: 1990 against 1992 gives -1, A being the elder. A missing year or two
  // equal years give 0, so twins and undated siblings get the neutral words.
  const int sorrend = ev(a) == 0 || ev(b) == 0 || ev(a) == ev(b) ? 0 : ev(a) < ev(b) ? -1 : 1;

  // Blood: (ga + gb, ga, ancestor, words), each text once in that order.
  std::vector<std::tuple<int, int, int, std::string>> ver;
  bool testverek = false;
  for (const csalfa::KozosOs& k : r.csalad.LegalsoKozosOsok(a, b)) {
    // Remembers whether a shared parent already produced a sibling entry, so that the family-based
    // one below is added only when none did.
    testverek |= k.egyiktol == 1 && k.masiktol == 1;
    ver.emplace_back(k.egyiktol + k.masiktol, k.egyiktol, k.os,
                     VerSzavai(k.egyiktol, k.masiktol, nem, teljes, sorrend));
  }
  // Children of one family are siblings even when it names no parent.
  if (teljes && !testverek) ver.emplace_back(2, 1, 0, VerSzavai(1, 1, nem, true, sorrend));
  // The leading sum puts the closest kin first: a parent (0 + 1 = 1) before a sibling (1 + 1 = 2)
  // before an uncle (1 + 2 = 3).
  std::sort(ver.begin(), ver.end());
  std::vector<std::string> szavak;
  const auto hozzaad = [&](std::string s) {
    // Full siblings share two parents and so have two entries with the same word; only the first
    // is kept.
    if (std::find(szavak.begin(), szavak.end(), s) == szavak.end()) szavak.push_back(std::move(s));
  };
  for (auto& v : ver) hozzaad(std::move(std::get<3>(v)));

  // Marriage and affinity, by the parents as the reader linked them.
  const auto szoval = [&](bool van, const char* ferfi, const char* no, const char* ismeretlen) {
    if (van) hozzaad(Nemenkent(nem, ferfi, no, ismeretlen));
  };
  const std::vector<int> hazastarsaiA = r.Hazastarsai(a);
  const std::vector<int> hazastarsaiB = r.Hazastarsai(b);
  const std::vector<int> szuleiB = r.Szulei(b);
  const bool szuloje = Benne(szuleiB, a);
  const bool gyermeke = Benne(r.Szulei(a), b);
  const bool hazastarsa = Benne(hazastarsaiB, a);
  const auto barmely = [](const std::vector<int>& v, auto&& feltetel) {
    return std::any_of(v.begin(), v.end(), feltetel);
  };
  const auto testvere = [&](int x, int y) { return r.TestverekE(x, y) || r.FeltestverekE(x, y); };
  szoval(hazastarsa, "ferje", "felesege", "hazastarsa");
  // A is a parent of one of B's spouses. B's own parent is left out, as it already has its word
  // among the blood relationships.
  szoval(!szuloje && barmely(hazastarsaiB, [&](int s) { return Benne(r.Szulei(s), a); }), "aposa", "anyosa",
         "hazastarsanak szuloje");
  szoval(!hazastarsa && barmely(hazastarsaiA, [&](int c) { return Benne(r.Szulei(c), b); }), "veje", "menye",
         "gyermekenek hazastarsa");
  // s != a keeps A from being tested as the sibling of itself when A is also a spouse of B.
  szoval(barmely(hazastarsaiB, [&](int s) { return s != a && testvere(a, s); }), "sogora", "sogornoje",
         "hazastarsanak testvere");
  // The other way to be an in-law, through A's spouse. For a man or a woman the word equals the
  // one above, so hozzaad keeps one; with the sex unknown the two texts differ and both can
  // appear.
  szoval(barmely(hazastarsaiA, [&](int t) { return t != b && testvere(t, b); }), "sogora", "sogornoje",
         "testverenek hazastarsa");
  // A step-parent is the spouse of B's parent without being B's parent too; the next test is the
  // mirror image, with A as the child.
  szoval(!szuloje && barmely(hazastarsaiA, [&](int p) { return Benne(szuleiB, p); }), "mostohaapja", "mostohaanyja",
         "mostohaszuloje");
  szoval(!gyermeke && barmely(hazastarsaiB, [&](int s) { return Benne(r.Szulei(a), s); }), "mostohafia", "mostohalanya",
         "mostohagyermeke");
  return szavak;
}

}  // namespace eszkoz
