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

  // Blood, by (the generations between them, A's, the ancestor).
  std::vector<std::tuple<int, int, int>> ver;
  bool testverek = false;
  for (const csalfa::KozosOs& k : r.csalad.LegalsoKozosOsok(a, b)) {
    testverek |= k.egyiktol == 1 && k.masiktol == 1;
    ver.emplace_back(k.egyiktol + k.masiktol, k.egyiktol, k.os);
  }
  // Children of one family are siblings even when it names no parent.
  if (ki.teljesTestverek && !testverek) ver.emplace_back(2, 1, 0);
  std::sort(ver.begin(), ver.end());
  const int apaB = r.csalad.Apja(b);
  const int anyaB = r.csalad.Anyja(b);
  for (const auto& [osszes, egyiktol, os] : ver) {
    RokonsagiVonal v{Kapcsolat::ver, egyiktol, osszes - egyiktol, os};
    // An ancestor of B, or an ancestor's sibling, beyond B's parents: the
    // side of B's father or mother, where the ancestor is of one of them.
    if (os != 0 && egyiktol <= 1 && v.masiktol >= 2) {
      const bool apai = apaB != 0 && r.csalad.OseE(apaB, os);
      const bool anyai = anyaB != 0 && r.csalad.OseE(anyaB, os);
      if (apai != anyai) v.oldal = apai ? Oldal::apai : Oldal::anyai;
    }
    ki.vonalak.push_back(v);
  }

  // Marriage and affinity, by the parents as the reader linked them.
  const auto vonal = [&](bool van, Kapcsolat k) {
    if (van) ki.vonalak.push_back({k, 0, 0, 0});
  };
  const std::vector<int> hazastarsaiA = r.Hazastarsai(a);
  const std::vector<int> hazastarsaiB = r.Hazastarsai(b);
  const std::vector<int> szuleiB = r.Szulei(b);
  const bool szuloje = Benne(szuleiB, a);
  const bool gyermeke = Benne(r.Szulei(a), b);
  const bool hazastarsa = Benne(hazastarsaiB, a);
  // Husband and wife still where a family of the two was not ended by
  // divorce; betrothed where every one was a betrothal alone.
  bool elvaltak = hazastarsa;
  bool jegyesek = hazastarsa;
  for (const int c : r.Adat(a).csaladjai) {
    const gedcom::Csalad cs = r.csaladok[static_cast<std::size_t>(c)];
    if ((cs.ferj != a || cs.feleseg != b) && (cs.ferj != b || cs.feleseg != a)) continue;
    if (!cs.valas.ismert) elvaltak = false;
    if (!cs.jegyesseg) jegyesek = false;
  }
  if (jegyesek) elvaltak = false;
  const auto barmely = [](const std::vector<int>& v, auto&& feltetel) {
    return std::any_of(v.begin(), v.end(), feltetel);
  };
  const auto testvere = [&](int x, int y) { return r.TestverekE(x, y) || r.FeltestverekE(x, y); };
  vonal(hazastarsa && !elvaltak && !jegyesek, Kapcsolat::hazastars);
  vonal(elvaltak, Kapcsolat::voltHazastars);
  vonal(jegyesek, Kapcsolat::jegyes);
  // Adoption and fostering, by the child's other families as a child: each
  // spouse of the family, but for the one an adoption by the other leaves
  // out; not where the file disproves the link.
  const auto masSzuloje = [&](int szulo, int gyermek, gedcom::Szarmazas k) {
    for (const gedcom::MasSzuloiCsalad& m : r.szemelyek.MasSzuloiCsaladjai(Rokonsag::Tabla(gyermek))) {
      if (m.kapcsolat != k || m.cafolt) continue;
      const auto c = static_cast<std::size_t>(m.csalad);
      if (r.csaladok.Ferj(c) == szulo && m.orokbefogado != gedcom::Orokbefogado::feleseg) return true;
      if (r.csaladok.Feleseg(c) == szulo && m.orokbefogado != gedcom::Orokbefogado::ferj) return true;
    }
    return false;
  };
  vonal(masSzuloje(a, b, gedcom::Szarmazas::orokbefogadott), Kapcsolat::orokbefogadoSzuloje);
  vonal(masSzuloje(b, a, gedcom::Szarmazas::orokbefogadott), Kapcsolat::orokbefogadottGyermeke);
  vonal(masSzuloje(a, b, gedcom::Szarmazas::nevelt), Kapcsolat::neveloSzuloje);
  vonal(masSzuloje(b, a, gedcom::Szarmazas::nevelt), Kapcsolat::neveltGyermeke);
  vonal(!szuloje && barmely(hazastarsaiB, [&](int s) { return Benne(r.Szulei(s), a); }), Kapcsolat::hazastarsaSzuloje);
  vonal(!hazastarsa && barmely(hazastarsaiA, [&](int c) { return Benne(r.Szulei(c), b); }),
        Kapcsolat::gyermekeHazastarsa);
  vonal(barmely(hazastarsaiB, [&](int s) { return s != a && testvere(a, s); }), Kapcsolat::hazastarsaTestvere);
  vonal(barmely(hazastarsaiA, [&](int t) { return t != b && testvere(t, b); }), Kapcsolat::testvereHazastarsa);
  vonal(!szuloje && barmely(hazastarsaiA, [&](int p) { return Benne(szuleiB, p); }), Kapcsolat::mostohaszuloje);
  vonal(!gyermeke && barmely(hazastarsaiB, [&](int s) { return Benne(r.Szulei(a), s); }), Kapcsolat::mostohagyermeke);
  const std::vector<int> szuleiA = r.Szulei(a);
  vonal(!testvere(a, b) && barmely(szuleiB,
                                   [&](int p) {
                                     return barmely(r.Hazastarsai(p),
                                                    [&](int s) { return !Benne(szuleiB, s) && Benne(szuleiA, s); });
                                   }),
        Kapcsolat::mostohatestvere);
  vonal(!hazastarsa && barmely(r.Gyermekei(b),
                               [&](int c) {
                                 return barmely(r.Hazastarsai(c),
                                                [&](int s) { return s != b && Benne(r.Szulei(s), a); });
                               }),
        Kapcsolat::naszszuloje);
  return ki;
}

}  // namespace genealogia
