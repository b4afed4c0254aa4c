// A GEDCOM person's card as data: its names, sex and events, its parents and siblings, and each of its families.
#include <genealogia/Adatlap.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <csalfa/detail/Elofeltetel.h>
#include <genealogia/Datumok.h>

#include "genealogia/detail/Szavai.h"

namespace genealogia {
namespace {

using detail::Szavai;

// The first day date `datum` may mean; none for no date, or one open before.
std::optional<std::int64_t> ElsoNapja(std::string_view datum) {
  const std::optional<NapTartomany> t = NapokOf(datum);
  if (!t || t->elso == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
  return t->elso;
}

// A person's families as spouse in the order of their marriages where the
// dates tell it (the marriage's or the betrothal's first day, else its
// earliest child's birth), the others after them in file order.
std::vector<int> CsaladjaiSorban(const Rokonsag& r, const std::vector<int>& csaladjai) {
  std::vector<std::pair<std::int64_t, int>> sorrend;
  sorrend.reserve(csaladjai.size());
  for (const int c : csaladjai) {
    const gedcom::Csalad cs = r.csaladok[static_cast<std::size_t>(c)];
    std::optional<std::int64_t> nap = ElsoNapja(cs.hazassag.datum.szoveg);
    if (!nap) {
      for (const int gy : cs.gyermekek) {
        const gedcom::Esemeny sz = r.szemelyek.Szuletese(Rokonsag::Tabla(gy));
        if (const std::optional<std::int64_t> n = sz.ismert ? ElsoNapja(sz.datum.szoveg) : std::nullopt;
            n && (!nap || *n < *nap)) {
          nap = n;
        }
      }
    }
    sorrend.emplace_back(nap.value_or(std::numeric_limits<std::int64_t>::max()), c);
  }
  std::stable_sort(sorrend.begin(), sorrend.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<int> ki;
  ki.reserve(sorrend.size());
  for (const auto& [nap, c] : sorrend) ki.push_back(c);
  return ki;
}

}  // namespace

std::vector<AdatlapSor> AdatlapOf(const Rokonsag& r, int i, Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= r.csalad.TagDb());
  const gedcom::Szemely sz = r.Adat(i);
  std::vector<AdatlapSor> sorok;
  const auto sor = [&](AdatlapCimke c) -> AdatlapSor& {
    sorok.emplace_back();
    sorok.back().cimke = c;
    return sorok.back();
  };
  const auto tag = [&](AdatlapCimke c, int j) { sor(c).tag = j; };
  const auto esemeny = [&](AdatlapCimke c, const gedcom::Esemeny& e) { sor(c).esemeny = e; };
  tag(AdatlapCimke::szemely, i);
  if (!sz.utonev.empty() || !sz.vezeteknev.empty()) {
    // In the file's order: the surname first where the name begins with it;
    // what follows the parts in the name (a suffix, "de CLERMONT", "III")
    // after them.
    const std::string ertek = r.csalad.TagErtek(i).nev;  // the views below are of it
    const std::vector<std::string_view> szavak = Szavai(ertek);
    const std::vector<std::string_view> uto = Szavai(sz.utonev);
    const std::vector<std::string_view> vezetek = Szavai(sz.vezeteknev);
    const auto kezdi = [&](const std::vector<std::string_view>& elso, const std::vector<std::string_view>& masodik) {
      if (szavak.size() < elso.size() + masodik.size()) return false;
      return std::equal(elso.begin(), elso.end(), szavak.begin()) &&
             std::equal(masodik.begin(), masodik.end(), szavak.begin() + static_cast<std::ptrdiff_t>(elso.size()));
    };
    const bool vezetekElol = !uto.empty() && !vezetek.empty() && kezdi(vezetek, uto);
    std::string nev;
    if (!sz.vezeteknev.empty()) nev = '/' + sz.vezeteknev + '/';
    if (vezetekElol) {
      nev += ' ';
      nev += sz.utonev;
    } else if (!sz.utonev.empty()) {
      nev = sz.vezeteknev.empty() ? sz.utonev : sz.utonev + ' ' + nev;
    }
    if (vezetekElol || kezdi(uto, vezetek)) {
      for (std::size_t k = uto.size() + vezetek.size(); k < szavak.size(); ++k) {
        nev += ' ';
        nev += szavak[k];
      }
    }
    sor(AdatlapCimke::nev).nev = std::move(nev);
  }
  sor(AdatlapCimke::nem).nem = sz.nem;
  if (sz.szuletes.ismert) {
    esemeny(sz.szuletes.helyettes ? AdatlapCimke::kereszteles : AdatlapCimke::szuletes, sz.szuletes);
  }
  if (sz.kereszteles.ismert) esemeny(AdatlapCimke::kereszteles, sz.kereszteles);
  if (sz.halal.ismert) esemeny(sz.halal.helyettes ? AdatlapCimke::temetes : AdatlapCimke::halal, sz.halal);
  if (sz.temetes.ismert) esemeny(AdatlapCimke::temetes, sz.temetes);
  if (const int apa = r.csalad.Apja(i); apa != 0) tag(AdatlapCimke::apa, apa);
  if (const int anya = r.csalad.Anyja(i); anya != 0) tag(AdatlapCimke::anya, anya);
  if (t == Testverek::helyuk) {
    tag(AdatlapCimke::testverek, 0);
  } else {
    const std::vector<int> testverei = r.Testverei(i);
    for (const int j : testverei) {
      if (r.TestverekE(i, j)) tag(AdatlapCimke::testver, j);
    }
    for (const int j : testverei) {
      if (r.FeltestverekE(i, j)) tag(AdatlapCimke::feltestver, j);
    }
  }
  for (const int c : CsaladjaiSorban(r, sz.csaladjai)) {
    const gedcom::Csalad cs = r.csaladok[static_cast<std::size_t>(c)];
    const int masik = cs.ferj == i ? cs.feleseg : cs.ferj;
    tag(cs.jegyesseg ? AdatlapCimke::jegyes : AdatlapCimke::hazastars, masik != i ? masik : 0);
    if (cs.hazassag.ismert) esemeny(cs.jegyesseg ? AdatlapCimke::jegyesseg : AdatlapCimke::hazassag, cs.hazassag);
    for (const gedcom::Esemeny& e : cs.tovabbiHazassagok) esemeny(AdatlapCimke::hazassag, e);
    if (cs.valas.ismert) esemeny(AdatlapCimke::valas, cs.valas);
    for (const int gy : cs.gyermekek) {
      // A child adopted or fostered into the family, as the child's record
      // says.
      AdatlapCimke cimke = AdatlapCimke::gyermek;
      for (const gedcom::MasSzuloiCsalad& m : r.szemelyek.MasSzuloiCsaladjai(Rokonsag::Tabla(gy))) {
        if (m.csalad != c) continue;
        if (m.kapcsolat == gedcom::Szarmazas::orokbefogadott) cimke = AdatlapCimke::orokbefogadottGyermek;
        if (m.kapcsolat == gedcom::Szarmazas::nevelt) cimke = AdatlapCimke::neveltGyermek;
      }
      tag(cimke, gy);
    }
  }
  return sorok;
}

std::vector<EletSor> EleteOf(const Rokonsag& r, int i, const gedcom::SzemelyTenyei& t) {
  CSALFA_EXPECTS(1 <= i && i <= r.csalad.TagDb());
  std::vector<EletSor> elet;
  for (const gedcom::Teny& teny : t.tenyek) {
    EletSor e;
    e.teny = teny;
    // An adoption names its family, and by its ADOP the parent who adopted.
    if (teny.cimke == "ADOP" && !teny.csalad.empty()) {
      for (std::size_t c = 0; c < r.csaladok.size() && e.csalad < 0; ++c) {
        if (r.csaladok.Azonosito(c) != teny.csalad) continue;
        e.csalad = static_cast<int>(c);
        e.tag = teny.orokbefogado == "WIFE" || r.csaladok.Ferj(c) == 0 ? r.csaladok.Feleseg(c) : r.csaladok.Ferj(c);
      }
    }
    elet.push_back(std::move(e));
  }
  for (const gedcom::CsaladTenyei& cs : t.csaladok) {
    const auto c = static_cast<std::size_t>(cs.csalad);
    const int tars = r.csaladok.Ferj(c) == i ? r.csaladok.Feleseg(c) : r.csaladok.Ferj(c);
    for (const gedcom::Teny& teny : cs.tenyek) {
      EletSor e;
      e.fajta = EletFajta::csaladi;
      e.teny = teny;
      e.csalad = cs.csalad;
      e.tag = tars;
      elet.push_back(std::move(e));
    }
  }
  for (const gedcom::CsaladTenyei& cs : t.csaladok) {
    for (const int gy : r.csaladok.Gyermekei(static_cast<std::size_t>(cs.csalad))) {
      // The births of the children born to it: not one adopted, fostered,
      // or listed beside its own birth family.
      if (r.szemelyek.SzuloCsaladja(Rokonsag::Tabla(gy)) != cs.csalad) continue;
      const gedcom::Esemeny sz = r.szemelyek.Szuletese(Rokonsag::Tabla(gy));
      EletSor e;
      e.fajta = EletFajta::gyermekSzuletese;
      e.teny.cimke = "BIRT";
      e.teny.datum = sz.datum.szoveg;
      e.teny.hely = sz.hely;
      e.csalad = cs.csalad;
      e.tag = gy;
      elet.push_back(std::move(e));
    }
  }
  // The age counts from a birth the file dates itself, not a christening's.
  const gedcom::Esemeny szuletes = r.szemelyek.Szuletese(Rokonsag::Tabla(i));
  const std::string_view szuletett = szuletes.helyettes ? std::string_view() : szuletes.datum.szoveg;
  std::vector<std::pair<std::int64_t, std::size_t>> sorrend;
  sorrend.reserve(elet.size());
  for (std::size_t k = 0; k < elet.size(); ++k) {
    EletSor& e = elet[k];
    const bool sajatSzuletes = e.fajta == EletFajta::sajat && e.teny.cimke == "BIRT";
    if (!sajatSzuletes && !e.teny.nemTortent && !szuletett.empty()) e.kor = KorOf(szuletett, e.teny.datum);
    const std::optional<DatumReszek> d = e.teny.nemTortent ? std::nullopt : DatumReszeiOf(e.teny.datum);
    sorrend.emplace_back(d && d->napSzam ? *d->napSzam : std::numeric_limits<std::int64_t>::max(), k);
  }
  std::stable_sort(sorrend.begin(), sorrend.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<EletSor> ki;
  ki.reserve(elet.size());
  for (const auto& [nap, k] : sorrend) ki.push_back(std::move(elet[k]));
  return ki;
}

}  // namespace genealogia
