// Kinship in a family read from GEDCOM: kin by the file's families, and the lines of kinship by common ancestors and
// marriages.
#include <genealogia/Rokonsag.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <tuple>
#include <vector>

#include <csalfa/detail/Elofeltetel.h>
#include <genealogia/Datumok.h>

#include "genealogia/detail/VerVonalak.h"

namespace genealogia {
namespace {

bool Benne(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

void Rendez(std::vector<int>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

std::vector<int> Rokonsag::Szulei(int i) const {
  std::vector<int> ki;
  for (const int sz : {csalad.Apja(i), csalad.Anyja(i)}) {
    if (sz != 0 && !Benne(ki, sz)) ki.push_back(sz);
  }
  return ki;
}

std::vector<int> Rokonsag::Gyermekei(int i) const {
  std::vector<int> ki;
  for (const csalfa::Tavolsag& t : csalad.Utodok(i, 1)) {
    if (t.tav == 1) ki.push_back(t.tag);
  }
  return ki;
}

std::vector<int> Rokonsag::Hazastarsai(int i) const {
  std::vector<int> ki;
  for (const int c : szemelyek.Csaladjai(Tabla(i))) {
    const auto k = static_cast<std::size_t>(c);
    const int masik = csaladok.Ferj(k) == i ? csaladok.Feleseg(k) : csaladok.Ferj(k);
    if (masik != 0 && masik != i && !Benne(ki, masik)) ki.push_back(masik);
  }
  return ki;
}

bool Rokonsag::TestverekE(int a, int b) const {
  if (a == b) return false;
  const int ca = szemelyek.SzuloCsaladja(Tabla(a));
  if (ca >= 0 && ca == szemelyek.SzuloCsaladja(Tabla(b))) return true;
  const int apa = csalad.Apja(a);
  const int anya = csalad.Anyja(a);
  return apa != 0 && anya != 0 && apa == csalad.Apja(b) && anya == csalad.Anyja(b);
}

bool Rokonsag::FeltestverekE(int a, int b) const {
  if (a == b || TestverekE(a, b)) return false;
  const int apa = csalad.Apja(a);
  const int anya = csalad.Anyja(a);
  return (apa != 0 && apa == csalad.Apja(b)) || (anya != 0 && anya == csalad.Anyja(b));
}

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

Rokonsagok RokonsagaOf(const Rokonsag& r, int a, int b) {
  CSALFA_EXPECTS(a != b);
  Rokonsagok ki;
  ki.nem = r.szemelyek.Neme(Rokonsag::Tabla(a));
  ki.teljesTestverek = r.TestverekE(a, b);
  // Who was born first, where the two births' dates fix it: each date's
  // days as far as it says them, a christening standing in telling nothing.
  const gedcom::Esemeny szA = r.szemelyek.Szuletese(Rokonsag::Tabla(a));
  const gedcom::Esemeny szB = r.szemelyek.Szuletese(Rokonsag::Tabla(b));
  ki.szuletesiSorrend =
      szA.ismert && szB.ismert && !szA.helyettes && !szB.helyettes ? Sorrend(szA.datum.szoveg, szB.datum.szoveg) : 0;

  // Blood: every line by which a common ancestor joins them.
  const detail::VerVonalak verek = detail::VerVonalakOf(r.csalad, a, b);
  ki.tovabbiLehet = verek.korlatos;
  bool testverek = false;
  for (const detail::VerVonal& v : verek.vonalak) {
    testverek |= v.ga == 1 && v.gb == 1;
    RokonsagiVonal vonal;
    vonal.egyiktol = v.ga;
    vonal.masiktol = v.gb;
    vonal.os = v.osok.front();
    vonal.oldal = v.oldal == 1 ? Oldal::apai : v.oldal == 2 ? Oldal::anyai : Oldal::nincs;
    vonal.osok.assign(v.osok.begin(),
                      v.osok.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, v.osok.size())));
    vonal.tobbOs = v.osok.size() > 3;
    vonal.ut = v.ut;
    ki.vonalak.push_back(std::move(vonal));
  }
  // Children of one family are siblings even when it names no parent.
  if (ki.teljesTestverek && !testverek) {
    RokonsagiVonal vonal;
    vonal.egyiktol = 1;
    vonal.masiktol = 1;
    vonal.ut = {a, b};
    // After any line of fewer generations.
    const auto hely = std::find_if(ki.vonalak.begin(), ki.vonalak.end(), [](const RokonsagiVonal& v) {
      return v.egyiktol + v.masiktol > 2 || (v.egyiktol + v.masiktol == 2 && v.egyiktol > 1);
    });
    ki.vonalak.insert(hely, std::move(vonal));
  }

  // Marriage and affinity, by the parents as the reader linked them, each
  // with the persons it runs through, A first and B last.
  const auto vonal = [&](const std::vector<int>& ut, Kapcsolat k) {
    if (ut.empty()) return;
    RokonsagiVonal v;
    v.fajta = k;
    v.ut = ut;
    ki.vonalak.push_back(std::move(v));
  };
  const std::vector<int> hazastarsaiA = r.Hazastarsai(a);
  const std::vector<int> hazastarsaiB = r.Hazastarsai(b);
  const std::vector<int> szuleiA = r.Szulei(a);
  const std::vector<int> szuleiB = r.Szulei(b);
  const bool szuloje = Benne(szuleiB, a);
  const bool gyermeke = Benne(szuleiA, b);
  const bool hazastarsa = Benne(hazastarsaiB, a);
  // Whether every family of x and y ended by divorce (and they have one):
  // husband and wife still where one was not.
  const auto elvaltakE = [&](int x, int y) {
    bool van = false;
    for (const int c : r.szemelyek.Csaladjai(Rokonsag::Tabla(x))) {
      const gedcom::Csalad cs = r.csaladok[static_cast<std::size_t>(c)];
      if ((cs.ferj != x || cs.feleseg != y) && (cs.ferj != y || cs.feleseg != x)) continue;
      if (!cs.valas.ismert) return false;
      van = true;
    }
    return van;
  };
  // Betrothed where every family of the two was a betrothal alone; else
  // former spouses where every one ended by divorce.
  bool jegyesek = hazastarsa;
  for (const int c : r.szemelyek.Csaladjai(Rokonsag::Tabla(a))) {
    const auto k = static_cast<std::size_t>(c);
    const bool kettejuke = (r.csaladok.Ferj(k) == a && r.csaladok.Feleseg(k) == b) ||
                           (r.csaladok.Ferj(k) == b && r.csaladok.Feleseg(k) == a);
    if (kettejuke && !r.csaladok[k].jegyesseg) jegyesek = false;
  }
  const bool elvaltak = hazastarsa && !jegyesek && elvaltakE(a, b);
  // The path through the first `x` of `v` that `feltetel` holds for, A, x,
  // B, one whose marriage (of x with `hazastarsanak`) did not end by divorce
  // first; none where there is none.
  bool utolsoVolt = false;
  const auto altal = [&](bool lehet, const std::vector<int>& v, int hazastarsanak,
                         auto&& feltetel) -> std::vector<int> {
    utolsoVolt = false;
    if (!lehet) return {};
    std::vector<int> volt;
    for (const int x : v) {
      if (!feltetel(x)) continue;
      if (!elvaltakE(x, hazastarsanak)) return {a, x, b};
      if (volt.empty()) volt = {a, x, b};
    }
    utolsoVolt = !volt.empty();
    return volt;
  };
  const auto vonalVolt = [&](const std::vector<int>& ut, Kapcsolat k) {
    vonal(ut, k);
    if (!ut.empty()) ki.vonalak.back().volt = utolsoVolt;
  };
  const std::vector<int> kozvetlen = {a, b};
  const std::vector<int> semmi;
  const auto testvere = [&](int x, int y) { return r.TestverekE(x, y) || r.FeltestverekE(x, y); };
  vonal(hazastarsa && !elvaltak && !jegyesek ? kozvetlen : semmi, Kapcsolat::hazastars);
  vonal(elvaltak ? kozvetlen : semmi, Kapcsolat::voltHazastars);
  vonal(jegyesek ? kozvetlen : semmi, Kapcsolat::jegyes);
  // Adoption and fostering, by the child's other families as a child: each
  // spouse of the family, but for the one an adoption by the other leaves
  // out; not where the file disproves the link.
  const auto masSzuloje = [&](int szulo, int gyermek, gedcom::Szarmazas k) -> const std::vector<int>& {
    for (const gedcom::MasSzuloiCsalad& m : r.szemelyek.MasSzuloiCsaladjai(Rokonsag::Tabla(gyermek))) {
      if (m.kapcsolat != k || m.cafolt) continue;
      const auto c = static_cast<std::size_t>(m.csalad);
      if (r.csaladok.Ferj(c) == szulo && m.orokbefogado != gedcom::Orokbefogado::feleseg) return kozvetlen;
      if (r.csaladok.Feleseg(c) == szulo && m.orokbefogado != gedcom::Orokbefogado::ferj) return kozvetlen;
    }
    return semmi;
  };
  vonal(masSzuloje(a, b, gedcom::Szarmazas::orokbefogadott), Kapcsolat::orokbefogadoSzuloje);
  vonal(masSzuloje(b, a, gedcom::Szarmazas::orokbefogadott), Kapcsolat::orokbefogadottGyermeke);
  vonal(masSzuloje(a, b, gedcom::Szarmazas::nevelt), Kapcsolat::neveloSzuloje);
  vonal(masSzuloje(b, a, gedcom::Szarmazas::nevelt), Kapcsolat::neveltGyermeke);
  vonalVolt(altal(!szuloje, hazastarsaiB, b, [&](int s) { return Benne(r.Szulei(s), a); }),
            Kapcsolat::hazastarsaSzuloje);
  vonalVolt(altal(!hazastarsa, hazastarsaiA, a, [&](int c) { return Benne(r.Szulei(c), b); }),
            Kapcsolat::gyermekeHazastarsa);
  vonalVolt(altal(true, hazastarsaiB, b, [&](int s) { return s != a && testvere(a, s); }),
            Kapcsolat::hazastarsaTestvere);
  vonalVolt(altal(true, hazastarsaiA, a, [&](int t) { return t != b && testvere(t, b); }),
            Kapcsolat::testvereHazastarsa);
  vonalVolt(altal(!szuloje, hazastarsaiA, a, [&](int p) { return Benne(szuleiB, p); }), Kapcsolat::mostohaszuloje);
  vonalVolt(altal(!gyermeke, hazastarsaiB, b, [&](int s) { return Benne(szuleiA, s); }), Kapcsolat::mostohagyermeke);
  // A child of a spouse of B's parent: A, that spouse, B's parent, B.
  if (!testvere(a, b)) {
    std::vector<int> ut;
    for (const int p : szuleiB) {
      for (const int s : r.Hazastarsai(p)) {
        if (ut.empty() && !Benne(szuleiB, s) && Benne(szuleiA, s)) ut = {a, s, p, b};
      }
    }
    vonal(ut, Kapcsolat::mostohatestvere);
  }
  // A parent of the spouse of B's child: A, that spouse, the child, B.
  if (!hazastarsa) {
    std::vector<int> ut;
    for (const int c : r.Gyermekei(b)) {
      for (const int s : r.Hazastarsai(c)) {
        if (ut.empty() && s != b && Benne(r.Szulei(s), a)) ut = {a, s, c, b};
      }
    }
    vonal(ut, Kapcsolat::naszszuloje);
  }
  // The wider in-laws: a blood relative of B's spouse, a spouse of B's blood
  // relative, to the fourth degree, where no word above says it: not a
  // parent, child or sibling of the spouse, nor the spouse of B's parent,
  // child or sibling.
  // Nor the spouse of B's ancestor who is B's ancestor as far up (the other
  // grandparent), or a descendant of B's spouse who is B's descendant as
  // far down.
  const auto verben = [&](int ga, int gb) {
    return std::any_of(verek.vonalak.begin(), verek.vonalak.end(),
                       [&](const detail::VerVonal& v) { return v.ga == ga && v.gb == gb; });
  };
  const auto tagabb = [&](int kozbenso, int x, int y, Kapcsolat k, bool volt, auto&& ut) {
    if (x == y) return;
    for (const detail::VerVonal& v : detail::VerVonalakOf(r.csalad, x, y).vonalak) {
      if (v.ga + v.gb > 4 || v.ga + v.gb <= 1 || (v.ga == 1 && v.gb == 1)) continue;
      if (k == Kapcsolat::rokonaHazastarsa && v.ga == 0 && verben(0, v.gb)) continue;
      if (k == Kapcsolat::hazastarsaRokona && v.gb == 0 && verben(v.ga, 0)) continue;
      RokonsagiVonal uj;
      uj.fajta = k;
      uj.egyiktol = v.ga;
      uj.masiktol = v.gb;
      uj.oldal = v.oldal == 1 ? Oldal::apai : v.oldal == 2 ? Oldal::anyai : Oldal::nincs;
      uj.volt = volt;
      uj.kozbenso = kozbenso;
      uj.kozbensoNem = r.szemelyek.Neme(Rokonsag::Tabla(kozbenso));
      uj.ut = ut(v.ut);
      ki.vonalak.push_back(std::move(uj));
    }
  };
  for (const int s : hazastarsaiB) {
    if (s == a) continue;
    // A's line to the spouse, then the spouse to B.
    tagabb(s, a, s, Kapcsolat::hazastarsaRokona, elvaltakE(s, b), [&](std::vector<int> ut) {
      ut.push_back(b);
      return ut;
    });
  }
  for (const int t : hazastarsaiA) {
    if (t == b) continue;
    // A to its spouse, then the spouse's line to B.
    tagabb(t, t, b, Kapcsolat::rokonaHazastarsa, elvaltakE(a, t), [&](std::vector<int> ut) {
      ut.insert(ut.begin(), a);
      return ut;
    });
  }
  return ki;
}

}  // namespace genealogia
