// The adatlap command: a person's card, what the input records of it and of its nearest kin.
#include "eszkoz/parancsok/Adatlap.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/Elofeltetel.h>
#include <gedcom/Szemely.h>
#include <gedcom/Tenyek.h>
#include <genealogia/Adatlap.h>
#include <genealogia/Datumok.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {
namespace {

// "<date>, <place>", the date in Hungarian, either alone without the
// comma, "igen" with neither.
std::string Esemenye(const gedcom::Esemeny& e) {
  const std::string datum = genealogia::MagyarDatum(e.datum.szoveg);
  if (datum.empty() && e.hely.empty()) return std::string(szoveg::kIgen);
  // At least one of the two is empty here, so joining them gives just the other, without a comma.
  if (datum.empty() || e.hely.empty()) return datum + e.hely;
  return datum + ", " + e.hely;
}

// A sex in words, as a card reads it.
std::string_view Neme(gedcom::Nem nem) {
  switch (nem) {
    case gedcom::Nem::ferfi:
      return szoveg::kFerfi;
    case gedcom::Nem::no:
      return szoveg::kNo;
    case gedcom::Nem::egyeb:
      return szoveg::kEgyebNem;
    case gedcom::Nem::ismeretlen:
    case gedcom::Nem::nemTudott:
      break;
  }
  return szoveg::kIsmeretlen;
}

// The label a card's line is written with: "" where the siblings stand.
std::string_view Cimkeje(genealogia::AdatlapCimke c) {
  using genealogia::AdatlapCimke;
  // With no default, a compiler can warn when AdatlapCimke gains a value that has no label here;
  // such a value would fall through to the empty label below.
  switch (c) {
    case AdatlapCimke::szemely:
      return szoveg::kSzemely;
    case AdatlapCimke::nev:
      return szoveg::kNev;
    case AdatlapCimke::nem:
      return szoveg::kNeme;
    case AdatlapCimke::szuletes:
      return szoveg::kSzuletes;
    case AdatlapCimke::kereszteles:
      return szoveg::kKereszteles;
    case AdatlapCimke::halal:
      return szoveg::kHalal;
    case AdatlapCimke::temetes:
      return szoveg::kTemetes;
    case AdatlapCimke::apa:
      return szoveg::kApa;
    case AdatlapCimke::anya:
      return szoveg::kAnya;
    case AdatlapCimke::szulo:
      return szoveg::kSzulo;
    case AdatlapCimke::testverek:
      return "";
    case AdatlapCimke::testver:
      return szoveg::kTestver;
    case AdatlapCimke::feltestver:
      return szoveg::kFeltestver;
    case AdatlapCimke::hazastars:
      return szoveg::kHazastars;
    case AdatlapCimke::hazassag:
      return szoveg::kHazassag;
    case AdatlapCimke::jegyesseg:
      return szoveg::kJegyesseg;
    case AdatlapCimke::jegyes:
      return szoveg::kJegyes;
    case AdatlapCimke::valas:
      return szoveg::kValas;
    case AdatlapCimke::gyermek:
      return szoveg::kGyermek;
    case AdatlapCimke::orokbefogadottGyermek:
      return szoveg::kOrokbefogadottGyermek;
    case AdatlapCimke::neveltGyermek:
      return szoveg::kNeveltGyermek;
  }
  return "";
}

// The card's lines as the tool writes them: a member, or a text.
std::vector<AdatlapSor> Szovegesen(const std::vector<genealogia::AdatlapSor>& sorok) {
  using genealogia::AdatlapCimke;
  std::vector<AdatlapSor> ki;
  ki.reserve(sorok.size());
  for (const genealogia::AdatlapSor& s : sorok) {
    // A row carries either a member in tag or a text in ertek. Adatlap looks at tag first and
    // writes ertek only where tag is 0, so the text starts out empty and the switch fills it for
    // the kinds that have one.
    AdatlapSor sor{Cimkeje(s.cimke), {}, s.tag};
    switch (s.cimke) {
      case AdatlapCimke::nev:
        sor.ertek = s.nev;
        break;
      case AdatlapCimke::nem:
        sor.ertek = Neme(s.nem);
        break;
      case AdatlapCimke::szuletes:
      case AdatlapCimke::kereszteles:
      case AdatlapCimke::halal:
      case AdatlapCimke::temetes:
      case AdatlapCimke::hazassag:
      case AdatlapCimke::jegyesseg:
      case AdatlapCimke::valas:
        sor.ertek = Esemenye(s.esemeny);
        break;
      case AdatlapCimke::hazastars:
      case AdatlapCimke::jegyes:
        // A spouse or betrothed with member number 0 has no member to print, so the row says it is
        // unknown; without this the label would stand before an empty text.
        if (s.tag == 0) sor.ertek = szoveg::kIsmeretlen;
        break;
      default:
        break;
    }
    ki.push_back(std::move(sor));
  }
  return ki;
}

// ---------------------------------------------------------------------------
// What a GEDCOM file records beyond the card's first lines.

std::string_view NaptarNeve(genealogia::DatumNaptar n) {
  using genealogia::DatumNaptar;
  switch (n) {
    case DatumNaptar::gergely:
      return "gergely";
    case DatumNaptar::julian:
      return "julian";
    case DatumNaptar::francia:
      return "francia";
    case DatumNaptar::heber:
      return "heber";
    case DatumNaptar::romai:
      return "romai";
    case DatumNaptar::ismeretlen:
      break;
  }
  return "ismeretlen";
}

// The words scripts get for a date's precision. Unlike the function of the same name in Tagok.cpp,
// which falls back to "pontos", this one falls back to "szoveges", as genealogia::DatumPontossag
// has a value for dates that are only text.
std::string_view PontossagNeve(genealogia::DatumPontossag p) {
  using genealogia::DatumPontossag;
  switch (p) {
    case DatumPontossag::pontos:
      return "pontos";
    case DatumPontossag::korul:
      return "korul";
    case DatumPontossag::elott:
      return "elott";
    case DatumPontossag::utan:
      return "utan";
    case DatumPontossag::kozott:
      return "kozott";
    case DatumPontossag::szoveges:
      break;
  }
  return "szoveges";
}

std::string_view SzarmazasNeve(gedcom::Szarmazas s) {
  switch (s) {
    case gedcom::Szarmazas::szuletesi:
      return "szuletesi";
    case gedcom::Szarmazas::orokbefogadott:
      return "orokbefogadott";
    case gedcom::Szarmazas::nevelt:
      return "nevelt";
    case gedcom::Szarmazas::pecsetelt:
      return "pecsetelt";
    case gedcom::Szarmazas::mas:
      break;
  }
  return "mas";
}

// Gathers the parts of the input that gedcom::TenyeiOf reads. They are passed by position, so
// their order has to follow that of gedcom::Olvasottak.
gedcom::Olvasottak OlvasottakOf(const Bemenet<TSzemely>& be) {
  return {be.rekordsorok, be.azonositok, be.szemelyek, be.csaladok, be.het};
}

// The label of a fact: its tag's words, its TYPE after them.
std::string TenyCimke(const gedcom::Teny& t) {
  std::string c(szoveg::TenyCimkeje(t.cimke));
  if (!t.tipus.empty()) {
    c += " (";
    c += t.tipus;
    c += ')';
  }
  return c;
}

// A fact on a card: its value, date, place, age, cause, "igen" where it
// says none of them.
std::string TenySzoveg(const gedcom::Teny& t, const std::optional<genealogia::Kor>& kor) {
  // The parts are collected first and joined afterwards, so a missing one leaves no stray comma: a
  // place and a cause without a date give two parts and one ", ".
  std::vector<std::string> reszek;
  const auto resz = [&](std::string s) {
    if (!s.empty()) reszek.push_back(std::move(s));
  };
  // In GEDCOM a value of Y only says that the event happened. It is left out here, and if nothing
  // else is known the text becomes "igen" below.
  if (t.ertek != "Y") resz(t.ertek);
  // GEDCOM 7's phrase of a date goes with it: "2022. március 27. (délután)".
  std::string datum = genealogia::MagyarDatum(t.datum);
  // A phrase without a date stands alone in its brackets; the space is added only after a date.
  if (!t.datumFrazis.empty()) {
    if (!datum.empty()) datum += ' ';
    datum += "(" + t.datumFrazis + ")";
  }
  resz(std::move(datum));
  resz(t.hely);
  // Under a year, as a christening a week after the birth, no age is said.
  if (kor && kor->ev > 0) resz(szoveg::Evesen(kor->ev, kor->korul));
  if (!t.kor.empty()) resz(std::string(szoveg::kKorAFajlban) + ": " + t.kor);
  if (!t.ok.empty()) resz(std::string(szoveg::kOka) + ": " + t.ok);
  if (!t.ugynokseg.empty()) resz(std::string(szoveg::kUgyintezo) + ": " + t.ugynokseg);
  std::string ki;
  for (const std::string& r : reszek) {
    if (!ki.empty()) ki += ", ";
    ki += r;
  }
  if (ki.empty()) ki = szoveg::kIgen;
  // The numbers of the fact's sources, in the same brackets TenyekIr puts before each entry of its
  // source list. They come after the "igen" test, so a bare event with sources 1 and 3 reads "igen
  // [1] [3]".
  for (const int f : t.forrasok) {
    ki += " [";
    ki += std::to_string(f);
    ki += ']';
  }
  return ki;
}

// A text of the file on a card, each of its lines indented.
void Behuzva(std::string& ki, std::string_view szoveg, std::string_view behuzas) {
  // The loop ends only after the piece behind the last line break, so it runs at least once: an
  // empty text gives one line of indentation alone, and "a\nb" gives two lines, with i at 0 and
  // then at 2.
  for (std::size_t i = 0;;) {
    const std::size_t j = szoveg.find('\n', i);
    ki += behuzas;
    // The line break is cut off before the call and written separately. On the last line the count
    // is npos, which substr takes as up to the end.
    csalfa::LathatoHozzafuz(ki, szoveg.substr(i, j == std::string_view::npos ? j : j - i));
    ki += '\n';
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
}

// The parents of a family the person belongs to other than by birth, by
// the label of their kind.
void SzuloiCsaladIr(std::string& ki, int i, const gedcom::SzuloiCsalad& sz, const Bemenet<TSzemely>& be) {
  const auto c = static_cast<std::size_t>(sz.csalad);
  // A family without a husband or wife gives 0 here, which the tests at the end of the function
  // skip.
  const int apa = be.csaladok.Ferj(c);
  const int anya = be.csaladok.Feleseg(c);
  std::string_view apaCimke = szoveg::kMasSzuloiCsalad;
  std::string_view anyaCimke = szoveg::kMasSzuloiCsalad;
  switch (sz.kapcsolat) {
    case gedcom::Szarmazas::orokbefogadott:
      apaCimke = szoveg::kOrokbefogadoApa;
      anyaCimke = szoveg::kOrokbefogadoAnya;
      break;
    case gedcom::Szarmazas::nevelt:
      apaCimke = szoveg::kNeveloapa;
      anyaCimke = szoveg::kNeveloanya;
      break;
    case gedcom::Szarmazas::pecsetelt:
      apaCimke = szoveg::kPecseteltApa;
      anyaCimke = szoveg::kPecseteltAnya;
      break;
    case gedcom::Szarmazas::szuletesi:
    case gedcom::Szarmazas::mas:
      break;
  }
  // Adopted by one of the couple: the other is no adoptive parent.
  const bool csakFerj = sz.orokbefogado == "HUSB";
  const bool csakFeleseg = sz.orokbefogado == "WIFE";
  // The remark starts with its own space and is put after each parent's name, so with both parents
  // written it appears twice, once on each line.
  std::string megjegyzes;
  if (!sz.frazis.empty()) megjegyzes += " (" + sz.frazis + ")";
  if (!sz.statusz.empty()) megjegyzes += " (" + std::string(szoveg::Statusz(sz.statusz)) + ")";
  const auto szulo = [&](std::string_view cimke, int tag) {
    ki += cimke;
    ki += ": ";
    TagIr(ki, tag, be);
    csalfa::LathatoHozzafuz(ki, megjegyzes);
    ki += '\n';
  };
  // Of another family of birth, only the parents it adds: a mother's
  // second husband, not the mother again.
  const bool mas = sz.kapcsolat == gedcom::Szarmazas::szuletesi || sz.kapcsolat == gedcom::Szarmazas::mas;
  // A parent is left out if absent, if only the other one adopted, or if the family is of birth or
  // of another kind and the parent is already on the card. With father 4 and mother 5 on the card,
  // a further birth family of 7 and 5 adds only 7.
  if (apa != 0 && !csakFeleseg && !(mas && apa == be.csalad.Apja(i))) szulo(apaCimke, apa);
  if (anya != 0 && !csakFerj && !(mas && anya == be.csalad.Anyja(i))) szulo(anyaCimke, anya);
}

// The card's lines after its first ones: the person's every name, its life,
// notes, sources, media and associations.
void TenyekIr(std::string& ki, int i, const Bemenet<TSzemely>& be, const gedcom::SzemelyTenyei& t) {
  // Every name, where there is more to say than the "név" line says: each
  // as written, then its type and parts.
  const auto tobbE = [](const gedcom::NevTeny& n) {
    return !n.tipus.empty() || !n.elotag.empty() || !n.vezeteknevElotag.empty() || !n.utotag.empty() ||
           !n.becenev.empty() || !n.forditasok.empty();
  };
  // The same condition as the break in the loop below, turned around: changing one without the
  // other would leave a heading without lines or lines without a heading.
  if (t.nevek.size() > 1 || (t.nevek.size() == 1 && tobbE(t.nevek.front()))) {
    ki += szoveg::kNevek;
    ki += ":\n";
  }
  for (const gedcom::NevTeny& nev : t.nevek) {
    if (t.nevek.size() == 1 && !tobbE(nev)) break;
    std::vector<std::string> reszek;
    if (!nev.tipus.empty()) {
      // The phrase only explains a type, so it is written inside this branch and a name without a
      // type does not show it.
      reszek.push_back(szoveg::NevTipusa(nev.tipus) + (nev.tipusFrazis.empty() ? "" : " (" + nev.tipusFrazis + ")"));
    }
    const auto resz = [&](std::string_view cimke, const std::string& ertek) {
      if (!ertek.empty()) reszek.push_back(std::string(cimke) + ": " + ertek);
    };
    resz(szoveg::kElotag, nev.elotag);
    resz(szoveg::kVezeteknevElotag, nev.vezeteknevElotag);
    resz(szoveg::kUtotag, nev.utotag);
    resz(szoveg::kBecenev, nev.becenev);
    // Each translation is a part of its own, labelled with its language where the file gives one,
    // so a name may have several parts of the same label.
    for (const gedcom::NevTeny& f : nev.forditasok) {
      resz(f.nyelv.empty() ? std::string(szoveg::kForditas) : std::string(szoveg::kForditas) + " (" + f.nyelv + ")",
           f.ertek);
    }
    std::string s = nev.ertek;
    // The first part opens the bracket and the later ones follow "; ", so a name with a type and a
    // nickname ends as "(type; label: nickname)". A name without parts gets no bracket at all.
    for (std::size_t n = 0; n < reszek.size(); ++n) {
      s += n == 0 ? " (" : "; ";
      s += reszek[n];
    }
    if (!reszek.empty()) s += ')';
    ki += "  ";
    csalfa::LathatoHozzafuz(ki, s);
    ki += '\n';
  }
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  // Not const, because rows are erased from it and it may be emptied altogether before it is
  // written.
  std::vector<genealogia::EletSor> elet = genealogia::EleteOf(r, i, t);
  // A child's birth the file neither dates nor places says no more than the
  // card's child line.
  std::erase_if(elet, [](const genealogia::EletSor& e) {
    return e.fajta == genealogia::EletFajta::gyermekSzuletese && e.teny.datum.empty() && e.teny.hely.empty();
  });
  // The life is written where it says more than the card's first lines:
  // a fact of another kind, a second of one kind, a value, an age, a cause,
  // a note or a source.
  const auto tobbetMond = [&] {
    // Views into the tags held by elet, valid because the lambda does not change elet while it
    // runs.
    std::vector<std::string_view> latott;
    for (const genealogia::EletSor& e : elet) {
      const gedcom::Teny& f = e.teny;
      // The GEDCOM tags of events the card's first lines can show: birth, christening or baptism,
      // death, burial or cremation, marriage, divorce and engagement. A fact with a tag outside
      // this list makes the whole life appear.
      static constexpr std::string_view kKartyan[] = {"BIRT", "CHR",  "BAPM", "DEAT", "BURI",
                                                      "CREM", "MARR", "DIV",  "ENGA"};
      // The child is on the card already, so its birth adds something only if the person's age at
      // it is known. The tests below look at the fact's own details and are skipped for such a
      // row.
      if (e.fajta == genealogia::EletFajta::gyermekSzuletese) {
        if (e.kor) return true;
        continue;
      }
      const bool kartyan = std::find(std::begin(kKartyan), std::end(kKartyan), f.cimke) != std::end(kKartyan);
      // Each of these is something the first lines do not show. The value Y and an age of 0 years
      // do not count, since TenySzoveg does not write them either: a dated BIRT with age 0 and
      // nothing more does not bring up the life.
      if (!kartyan || f.nemTortent || !f.tipus.empty() || (!f.ertek.empty() && f.ertek != "Y") || !f.kor.empty() ||
          !f.ok.empty() || !f.ugynokseg.empty() || !f.jegyzetek.empty() || !f.forrasok.empty() ||
          (e.kor && e.kor->ev > 0)) {
        return true;
      }
      // Only rows of the kind sajat are checked for repeats: a second BIRT among them is news,
      // while a repeated tag in a row of another kind is not counted.
      if (e.fajta == genealogia::EletFajta::sajat) {
        if (std::find(latott.begin(), latott.end(), f.cimke) != latott.end()) return true;
        latott.push_back(f.cimke);
      }
    }
    return false;
  };
  // Emptying the list silences both the heading and the loop below, so neither needs a test of its
  // own.
  if (!tobbetMond()) elet.clear();
  if (!elet.empty()) {
    ki += szoveg::kElete;
    ki += ":\n";
  }
  for (const genealogia::EletSor& e : elet) {
    // The order of the tests matters: a child's birth has a fixed label, whatever its fact's tag
    // says, and only after that is a fact marked as not having happened put behind the words of
    // kNemVolt.
    const std::string cimke = e.fajta == genealogia::EletFajta::gyermekSzuletese
                                  ? std::string(szoveg::kGyermekSzuletese)
                              : e.teny.nemTortent ? std::string(szoveg::kNemVolt) + ": " + TenyCimke(e.teny)
                                                  : TenyCimke(e.teny);
    ki += "  ";
    ki += cimke;
    ki += ": ";
    csalfa::LathatoHozzafuz(ki, TenySzoveg(e.teny, e.kor));
    // The other person of the row, if there is one, follows the fact's text after a second colon.
    if (e.tag != 0) {
      ki += ": ";
      TagIr(ki, e.tag, be);
    }
    ki += '\n';
    for (const std::string& j : e.teny.jegyzetek) Behuzva(ki, j, "    ");
  }
  // Notes on the person, on its names and on its families are gathered into one list, in that
  // order, so they share a single heading. Notes on a single fact are not among them; they stand
  // under the fact's own line above.
  std::vector<std::string> jegyzetek = t.jegyzetek;
  for (const gedcom::NevTeny& n : t.nevek) jegyzetek.insert(jegyzetek.end(), n.jegyzetek.begin(), n.jegyzetek.end());
  for (const gedcom::CsaladTenyei& cs : t.csaladok) {
    jegyzetek.insert(jegyzetek.end(), cs.jegyzetek.begin(), cs.jegyzetek.end());
  }
  if (!jegyzetek.empty()) {
    ki += szoveg::kJegyzetek;
    ki += ":\n";
    for (const std::string& j : jegyzetek) Behuzva(ki, j, "  ");
  }
  if (!t.forrasok.empty()) {
    ki += szoveg::kForrasok;
    ki += ":\n";
  }
  // The position in the list plus one is the printed number, so the order of t.forrasok must not
  // be changed here: the bracketed numbers after the facts would point elsewhere.
  for (std::size_t n = 0; n < t.forrasok.size(); ++n) {
    const gedcom::Idezes& f = t.forrasok[n];
    std::string s = "[" + std::to_string(n + 1) + "]";
    // Adds one part to the source's line and skips an empty one. The title comes without a label,
    // the rest with theirs, as in "[2] Title; label: author; label: page".
    const auto resz = [&](std::string_view cimke, std::string_view ertek) {
      if (ertek.empty()) return;
      s += s.back() == ']' ? " " : "; ";
      if (!cimke.empty()) {
        s += cimke;
        s += ": ";
      }
      s += ertek;
    };
    // A source written inline is its text.
    resz({}, f.cim.empty() && f.azon.empty() ? f.szoveg : f.cim);
    resz(szoveg::kSzerzo, f.szerzo);
    resz(szoveg::kKiadas, f.kiado);
    resz(szoveg::kOldal, f.oldal);
    resz(szoveg::kMinoseg, szoveg::Minosege(f.minoseg));
    ki += "  ";
    csalfa::LathatoHozzafuz(ki, s);
    ki += '\n';
    // The text of a source with neither title nor identifier is already on the line above, so it
    // is indented below only for the others.
    if (!f.szoveg.empty() && !(f.cim.empty() && f.azon.empty())) Behuzva(ki, f.szoveg, "    ");
    for (const std::string& j : f.jegyzetek) Behuzva(ki, j, "    ");
  }
  // Copied so that the families' media can be added behind the person's own under one heading.
  std::vector<gedcom::Media> mediak = t.mediak;
  for (const gedcom::CsaladTenyei& cs : t.csaladok) mediak.insert(mediak.end(), cs.mediak.begin(), cs.mediak.end());
  if (!mediak.empty()) {
    ki += szoveg::kMediak;
    ki += ":\n";
  }
  for (const gedcom::Media& m : mediak) {
    std::string s = m.fajl;
    if (!m.formatum.empty()) s += " (" + m.formatum + ")";
    // With a file and a format the title follows a colon, as in "a.jpg (JPEG): Title"; with
    // neither it stands alone, without the colon.
    if (!m.cim.empty()) s += s.empty() ? m.cim : ": " + m.cim;
    ki += "  ";
    csalfa::LathatoHozzafuz(ki, s);
    ki += '\n';
  }
  if (!t.tarsitasok.empty()) {
    ki += szoveg::kTarsitasok;
    ki += ":\n";
  }
  for (const gedcom::Tarsitas& a : t.tarsitasok) {
    ki += "  ";
    // An association that gives no relation still needs something before the colon, so it is
    // called unknown.
    csalfa::LathatoHozzafuz(ki, a.viszony.empty() ? std::string_view(szoveg::kIsmeretlen) : a.viszony);
    ki += ": ";
    // An associate who is no member of the tree has number 0 and is shown by the identifier the
    // file uses.
    if (a.tag != 0) {
      TagIr(ki, a.tag, be);
    } else {
      csalfa::LathatoHozzafuz(ki, a.azon);
    }
    ki += '\n';
  }
}

// Writes a value only, so the caller must have written its key. A text DatumReszeiOf gives nothing
// for becomes null rather than an object without fields.
void DatumJson(JsonIro& j, std::string_view datum) {
  const std::optional<genealogia::DatumReszek> d = genealogia::DatumReszeiOf(datum);
  if (!d) {
    j.Ures();
    return;
  }
  j.Objektum().Kulcs("szoveg").Szoveg(datum).Kulcs("naptar").Szoveg(NaptarNeve(d->naptar));
  // A part of 0 is one the date does not give, and its key is left out: a date with only a year
  // has ev but neither ho nor nap.
  if (d->ev != 0) j.Kulcs("ev").Szam(d->ev);
  if (d->ho != 0) j.Kulcs("ho").Szam(d->ho);
  if (d->nap != 0) j.Kulcs("nap").Szam(d->nap);
  if (d->ev2 != 0) j.Kulcs("ev2").Szam(d->ev2);
  j.Kulcs("pontossag").Szoveg(PontossagNeve(d->pontossag));
  if (!d->frazis.empty()) j.Kulcs("frazis").Szoveg(d->frazis);
  // This key is present in every date object, with null where no day number is known, unlike the
  // parts above, which are dropped.
  j.Kulcs("napSzam");
  if (d->napSzam) {
    j.Szam(*d->napSzam);
  } else {
    j.Ures();
  }
  j.Kulcs("magyarul").Szoveg(genealogia::MagyarDatum(datum)).Vege();
}

// The array is written even when there is nothing in it, so a script can loop over it without
// asking whether the key exists; SzamokJson does the same.
void SzovegekJson(JsonIro& j, std::string_view kulcs, const std::vector<std::string>& szovegek) {
  j.Kulcs(kulcs).Tomb();
  for (const std::string& s : szovegek) j.Szoveg(s);
  j.Vege();
}

void SzamokJson(JsonIro& j, std::string_view kulcs, const std::vector<int>& szamok) {
  j.Kulcs(kulcs).Tomb();
  for (const int s : szamok) j.Szam(s);
  j.Vege();
}

// Member 0 must not reach TagJson, because TagMezoi requires a number of at least 1; it becomes
// null here. The caller writes the key first.
void TagVagyUres(JsonIro& j, int tag, const Bemenet<TSzemely>& be) {
  if (tag == 0) {
    j.Ures();
  } else {
    TagJson(j, tag, be);
  }
}

// Keeps what TenySzoveg leaves out: empty fields, a value of Y and an age under a year are all
// written. kor is the age passed in by the caller, null if there is none, while korAFajlban is the
// age as the file states it.
void TenyJson(JsonIro& j, const gedcom::Teny& t, const std::optional<genealogia::Kor>& kor) {
  j.Objektum().Kulcs("tag").Szoveg(t.cimke).Kulcs("cimke").Szoveg(TenyCimke(t));
  j.Kulcs("ertek").Szoveg(t.ertek).Kulcs("tipus").Szoveg(t.tipus).Kulcs("datum");
  DatumJson(j, t.datum);
  j.Kulcs("hely").Szoveg(t.hely).Kulcs("kor");
  if (kor) {
    j.Objektum().Kulcs("ev").Szam(kor->ev).Kulcs("korul").Logikai(kor->korul).Vege();
  } else {
    j.Ures();
  }
  j.Kulcs("korAFajlban").Szoveg(t.kor).Kulcs("ok").Szoveg(t.ok).Kulcs("ugynokseg").Szoveg(t.ugynokseg);
  j.Kulcs("nemTortent").Logikai(t.nemTortent);
  SzamokJson(j, "forrasok", t.forrasok);
  SzovegekJson(j, "jegyzetek", t.jegyzetek);
  j.Kulcs("sor").Szam(t.sor).Vege();
}

// Calls itself for the translations, so each of them is a whole name object with the same keys,
// including its own forditasok, which is empty where there are none.
void NevJson(JsonIro& j, const gedcom::NevTeny& n) {
  j.Objektum().Kulcs("ertek").Szoveg(n.ertek).Kulcs("nev").Szoveg(n.nev);
  j.Kulcs("vezeteknev").Szoveg(n.vezeteknev).Kulcs("utonev").Szoveg(n.utonev);
  j.Kulcs("elotag").Szoveg(n.elotag).Kulcs("utotag").Szoveg(n.utotag).Kulcs("becenev").Szoveg(n.becenev);
  j.Kulcs("vezeteknevElotag").Szoveg(n.vezeteknevElotag).Kulcs("tipus").Szoveg(n.tipus);
  j.Kulcs("tipusFrazis").Szoveg(n.tipusFrazis).Kulcs("nyelv").Szoveg(n.nyelv).Kulcs("forditasok").Tomb();
  for (const gedcom::NevTeny& f : n.forditasok) NevJson(j, f);
  j.Vege();
  SzamokJson(j, "forrasok", n.forrasok);
  SzovegekJson(j, "jegyzetek", n.jegyzetek);
  j.Vege();
}

// The facts as data, members of the card's object.
void TenyekJson(JsonIro& j, int i, const Bemenet<TSzemely>& be, const gedcom::SzemelyTenyei& t) {
  // Adds keys to the card's object, which Adatlap has opened and closes afterwards. What is opened
  // here is also closed here, and a missing Vege would put the next key inside the previous array.
  j.Kulcs("nevek").Tomb();
  for (const gedcom::NevTeny& n : t.nevek) NevJson(j, n);
  j.Vege().Kulcs("szuloiCsaladok").Tomb();
  // The family of birth is listed too, told apart by szuletesi; the text card leaves that one out,
  // as its parents are already among the first lines.
  for (const gedcom::SzuloiCsalad& sz : t.szuloiCsaladok) {
    const auto c = static_cast<std::size_t>(sz.csalad);
    j.Objektum().Kulcs("azon").Szoveg(be.csaladok.Azonosito(c)).Kulcs("apa");
    TagVagyUres(j, be.csaladok.Ferj(c), be);
    j.Kulcs("anya");
    TagVagyUres(j, be.csaladok.Feleseg(c), be);
    j.Kulcs("kapcsolat").Szoveg(SzarmazasNeve(sz.kapcsolat)).Kulcs("frazis").Szoveg(sz.frazis);
    j.Kulcs("statusz").Szoveg(sz.statusz).Kulcs("orokbefogado").Szoveg(sz.orokbefogado);
    j.Kulcs("szuletesi").Logikai(sz.szuletesi).Vege();
  }
  j.Vege();
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const std::vector<genealogia::EletSor> elet = genealogia::EleteOf(r, i, t);
  // Finds the age belonging to a fact by looking for the life row with the same sor. Rows of
  // children's births are passed over, since the age there goes with the child's birth and not
  // with a fact listed here. A fact without a row gets null.
  const auto kora = [&](const gedcom::Teny& teny) -> std::optional<genealogia::Kor> {
    for (const genealogia::EletSor& e : elet) {
      if (e.fajta != genealogia::EletFajta::gyermekSzuletese && e.teny.sor == teny.sor) return e.kor;
    }
    return std::nullopt;
  };
  j.Kulcs("csaladok").Tomb();
  for (const gedcom::CsaladTenyei& cs : t.csaladok) {
    const auto c = static_cast<std::size_t>(cs.csalad);
    j.Objektum().Kulcs("azon").Szoveg(be.csaladok.Azonosito(c)).Kulcs("hazastars");
    // The spouse is whichever of the pair is not member i: in a family of 3 and 5 it is 5 for
    // member 3 and 3 for member 5. If that place is empty, the 0 becomes null.
    TagVagyUres(j, be.csaladok.Ferj(c) == i ? be.csaladok.Feleseg(c) : be.csaladok.Ferj(c), be);
    j.Kulcs("esemenyek").Tomb();
    for (const gedcom::Teny& teny : cs.tenyek) TenyJson(j, teny, kora(teny));
    j.Vege().Kulcs("gyermekek").Tomb();
    for (const int gy : be.csaladok.Gyermekei(c)) TagJson(j, gy, be);
    j.Vege();
    SzovegekJson(j, "jegyzetek", cs.jegyzetek);
    j.Vege();
  }
  j.Vege().Kulcs("esemenyek").Tomb();
  for (const gedcom::Teny& teny : t.tenyek) TenyJson(j, teny, kora(teny));
  j.Vege();
  // Only the person's own notes. Those of names, families and facts are in their own objects,
  // where the text card gathers the names' and families' notes into one list.
  SzovegekJson(j, "jegyzetek", t.jegyzetek);
  j.Kulcs("forrasok").Tomb();
  for (std::size_t n = 0; n < t.forrasok.size(); ++n) {
    const gedcom::Idezes& f = t.forrasok[n];
    // The same number, counted from 1, that the text card prints in brackets before the source.
    j.Objektum().Kulcs("szam").Szam(static_cast<std::int64_t>(n + 1)).Kulcs("azon").Szoveg(f.azon);
    j.Kulcs("cim").Szoveg(f.cim).Kulcs("szerzo").Szoveg(f.szerzo).Kulcs("kiado").Szoveg(f.kiado);
    j.Kulcs("oldal").Szoveg(f.oldal).Kulcs("minoseg");
    // A negative quality means none is given and becomes null; 0 is a grade like the others and is
    // written as a number.
    if (f.minoseg >= 0) {
      j.Szam(f.minoseg);
    } else {
      j.Ures();
    }
    j.Kulcs("szoveg").Szoveg(f.szoveg);
    SzovegekJson(j, "jegyzetek", f.jegyzetek);
    j.Vege();
  }
  j.Vege().Kulcs("mediak").Tomb();
  for (const gedcom::Media& m : t.mediak) {
    j.Objektum().Kulcs("fajl").Szoveg(m.fajl).Kulcs("formatum").Szoveg(m.formatum).Kulcs("cim").Szoveg(m.cim).Vege();
  }
  j.Vege().Kulcs("kapcsolatok").Tomb();
  // tag is null for an associate who is no member; azon then still tells whom the file means.
  for (const gedcom::Tarsitas& a : t.tarsitasok) {
    j.Objektum().Kulcs("tag");
    TagVagyUres(j, a.tag, be);
    j.Kulcs("azon").Szoveg(a.azon).Kulcs("viszony").Szoveg(a.viszony);
    SzovegekJson(j, "jegyzetek", a.jegyzetek);
    j.Vege();
  }
  j.Vege();
}

// Loads the input, finds the member named by the second word and writes its card as JSON or as
// text. Both forms take their rows from AdatlapSorai, and for a GEDCOM person both add the facts
// of gedcom::TenyeiOf.
template <class T>
int Adatlap(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  // Loading comes before the Kimenet is made, so an input that fails to load leaves no
  // half-written card.
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int i = Tag(a.szavak[1], be);
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum().Kulcs("szemely");
    TagJson(j, i, be);
    j.Kulcs("sorok").Tomb();
    for (const AdatlapSor& sor : AdatlapSorai(i, be)) {
      j.Objektum().Kulcs("cimke").Szoveg(sor.cimke);
      // A script tells the two sorts of row by their key: tag holds a member's object, ertek a
      // text.
      if (sor.tag != 0) {
        j.Kulcs("tag");
        TagJson(j, sor.tag, be);
      } else {
        j.Kulcs("ertek").Szoveg(sor.ertek);
      }
      j.Vege();
    }
    j.Vege();
    // TenyekJson takes only a Bemenet of TSzemely, so the call must not be compiled for other
    // value types. The test of be.gedcom is still needed, as a tree file's persons have the same
    // type but no such records.
    if constexpr (std::is_same_v<T, TSzemely>) {
      if (be.gedcom) TenyekJson(j, i, be, gedcom::TenyeiOf(OlvasottakOf(be), i));
    }
    j.Vege();
    return kRendben;
  }
  // A GEDCOM person's parents of other families follow its father and
  // mother, before its siblings; the rest of its facts end the card.
  std::string masSzulok;
  // Stays empty for anything but a GEDCOM person, which is how the end of the function knows
  // whether there are facts to write.
  std::optional<gedcom::SzemelyTenyei> tenyek;
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      tenyek = gedcom::TenyeiOf(OlvasottakOf(be), i);
      for (const gedcom::SzuloiCsalad& sz : tenyek->szuloiCsaladok) {
        // The parents of the family marked szuletesi are on the card already. The others are put
        // into a string now, because their place is only found while the rows are being written.
        if (!sz.szuletesi) SzuloiCsaladIr(masSzulok, i, sz, be);
      }
    }
  }
  // Tells whether a row is one of those that come before the other parents. The labels are
  // compared as texts because an AdatlapSor holds the label and not its AdatlapCimke.
  const auto elejen = [](std::string_view c) {
    static constexpr std::string_view kElejen[] = {szoveg::kSzemely,  szoveg::kNev,         szoveg::kNeme,
                                                   szoveg::kSzuletes, szoveg::kKereszteles, szoveg::kHalal,
                                                   szoveg::kTemetes,  szoveg::kApa,         szoveg::kAnya};
    return std::any_of(std::begin(kElejen), std::end(kElejen), [&](std::string_view e) { return c == e; });
  };
  for (const AdatlapSor& sor : AdatlapSorai(i, be)) {
    // The first row past the opening ones brings the other parents out ahead of itself; clearing
    // the string keeps later rows from writing them again.
    if (!masSzulok.empty() && !elejen(sor.cimke)) {
      ki << masSzulok;
      masSzulok.clear();
    }
    ki << sor.cimke << ": ";
    if (sor.tag != 0) {
      TagIr(ki.Puffer(), sor.tag, be);
    } else {
      csalfa::LathatoHozzafuz(ki.Puffer(), sor.ertek);
    }
    ki << '\n';
  }
  // For a card that ends with its opening rows, as of a person without siblings, spouse or
  // children. If the parents were written in the loop, the string is empty and this adds nothing.
  ki << masSzulok;
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (tenyek) TenyekIr(ki.Puffer(), i, be, *tenyek);
  }
  return kRendben;
}

}  // namespace

// A GEDCOM person's rows are built from the person and family records as well as the tree, those
// of a tree file's person from the tree alone. Szovegesen then turns either into label and text.
std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<TSzemely>& be, genealogia::Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  return Szovegesen(be.gedcom ? genealogia::AdatlapOf({be.csalad, be.szemelyek, be.csaladok}, i, t)
                              : genealogia::FaAdatlapOf(be.csalad, i, t));
}

std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<std::string>& be, genealogia::Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  return Szovegesen(genealogia::FaAdatlapOf(be.csalad, i, t));
}

int AdatlapParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  Argumentumok a = BemenetiParancssor(k, szavak, 2, szoveg::kFaEsTag, {Kapcsolo::json});
  // Set before ErtekTipussal runs, because Adatlap hands a.olvasas to Betolt, and by then the
  // reading must know that the facts are wanted.
  a.olvasas.gedcomBeallitas.tenyek = true;
  // The lambda's argument only carries the value type in its type member, which picks the instance
  // of Adatlap to run; its result becomes the command's.
  return ErtekTipussal(a, [&](auto t) { return Adatlap<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
