// GEDCOM resolution: parents, cycles, the tree.
#include "gedcom/Feloldas.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <csalfa/Lathato.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Dekodolas.h"

namespace gedcom {
namespace {

// The first and the last year date `d` may mean, by its qualifier: BEF x
// up to x, AFT x from x, a range its two years, about as its year; none for
// a date without a year. (Compared by years, a marriage of a child's birth
// year is never after it: the order stays the file's.)
std::optional<std::pair<int, int>> Evei(const Datum& d) {
  if (d.ev == 0) return std::nullopt;
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  switch (d.pontossag) {
    case Pontossag::elott:
      return std::pair{kMin, d.ev};
    case Pontossag::utan:
      return std::pair{d.ev, kMax};
    case Pontossag::kozott:
      return std::pair{d.ev, d.ev2 == 0 ? kMax : d.ev2};
    case Pontossag::pontos:
    case Pontossag::korul:
      break;
  }
  return std::pair{d.ev, d.ev};
}

using csalfa::Lathato;

// The record a pointer names, if it is of the wanted kind; a warning if not.
const Rekord* Cel(const Rekordok& r, const Mutato& m, Fajta fajta, const char* mi, Figyelmeztetesek& figy) {
  if (m.id == Azonositok::kNincs) return nullptr;
  const auto id = static_cast<std::size_t>(m.id);
  if (id >= r.rekordok.size() || r.rekordok[id].Fajtaja() == Fajta::nincs) {
    figy.Hozzaad(m.sor, FigyelmeztetesFajta::nemLetezo,
                 "nem létező rekordra mutat: " + Lathato(r.azonositok.Nev(m.id)));
    return nullptr;
  }
  if (r.rekordok[id].Fajtaja() != fajta) {
    figy.Hozzaad(m.sor, FigyelmeztetesFajta::masFajta, Lathato(r.azonositok.Nev(m.id)) + " nem " + mi + " rekord");
    return nullptr;
  }
  return &r.rekordok[id];
}

// Whether every link of `szulo` goes to a lower index, or every one to a
// higher one: indices then change one way along every line of parents, which
// can close no cycle, and linking in index order (or its reverse) links each
// person before any of its children. Exports that list parents before their
// children, or after them, need no further check.
bool EgyIranyu(std::initializer_list<const Tomb<int>*> vonalak, bool& novekvo) {
  bool lefele = false;  // a parent of lower index
  bool felfele = false;
  for (const Tomb<int>* szulo : vonalak) {
    for (std::size_t p = 1; p < szulo->size(); ++p) {
      const auto q = static_cast<std::size_t>((*szulo)[p]);
      if (q == p) return false;  // a person its own parent
      lefele |= q != 0 && q < p;
      felfele |= q > p;
    }
  }
  novekvo = !felfele;
  return !(lefele && felfele);
}

}  // namespace

Szulok SzulokFeloldasa(Rekordok& r, Figyelmeztetesek& figy) {
  const std::size_t n = r.szemelyek.size();
  const std::size_t csaladDb = r.csaladok.size();
  // Each pointer is resolved in place, and each table goes once it is read,
  // so that memory stays within that of the records: a FAMC gets the index of
  // its family (or -1), a HUSB or WIFE that of its person (or 0).
  for (Famc& f : r.famc) {
    const Rekord* c = Cel(r, {f.sor, f.csalad}, Fajta::csalad, "család", figy);
    f.csalad = c != nullptr ? c->Index() : -1;
  }
  for (std::size_t c = 0; c < csaladDb; ++c) {
    CsaladRekord& cs = r.csaladok[c];
    for (std::size_t k : {CsaladRekord::kFerj, CsaladRekord::kFeleseg}) {
      const Rekord* p = Cel(r, cs.Szulo(k), Fajta::szemely, "személy", figy);
      cs.id[k] = p != nullptr ? p->Index() : 0;
    }
    r.csaladAdatok.Hazastarsak(c, cs.id[CsaladRekord::kFerj], cs.id[CsaladRekord::kFeleseg]);
  }
  // A person's CHIL families in file order, the family's list of children
  // each once: chilKezdet[p] .. chilKezdet[p + 1] of chilCsalad. (A family's
  // CHIL lines are those of one record, one after another.)
  Tomb<int> jel(n + 1, -1);
  Tomb<std::size_t> chilKezdet(n + 2, 0);
  std::size_t k = 0;
  for (const Chil& ch : r.chil) {
    const Rekord* p = Cel(r, {ch.sor, ch.gyerek}, Fajta::szemely, "személy", figy);
    if (p == nullptr) continue;
    const auto i = static_cast<std::size_t>(p->Index());
    if (jel[i] == ch.csalad) continue;
    jel[i] = ch.csalad;
    r.chil[k++] = {ch.sor, p->Index(), ch.csalad};
    ++chilKezdet[i + 1];
  }
  r.chil.resize(k);
  for (std::size_t p = 1; p <= n + 1; ++p) chilKezdet[p] += chilKezdet[p - 1];
  Felszabadit(jel);
  Tomb<int> chilCsalad(k);
  {
    Tomb<std::size_t> hely(chilKezdet.begin(), chilKezdet.end() - 1);
    for (const Chil& ch : r.chil) chilCsalad[hely[static_cast<std::size_t>(ch.gyerek)]++] = ch.csalad;
  }

  Szulok szulok;
  for (Vonalszulok* v : {&szulok.apa, &szulok.anya}) {
    v->szulo.assign(n + 1, 0);
    v->sor.Atmeretez(n + 1);
  }
  // The families the ADOP events name, as indices.
  {
    std::size_t k = 0;
    for (const Adop& d : r.adop) {
      const Rekord* c = Cel(r, {d.sor, d.csalad}, Fajta::csalad, "család", figy);
      if (c != nullptr) r.adop[k++] = {d.sor, c->Index(), d.szemely, d.orokbefogado};
    }
    r.adop.resize(k);
  }
  std::size_t adopIndex = 0;
  Tomb<int> csaladJel(csaladDb, 0);    // p: family already holds person p
  std::vector<Chil> tovabbiGyermekek;  // (family, person) named by FAMC only
  for (std::size_t p = 1; p <= n; ++p) {
    const SzemelyRekord& sz = r.szemelyek[p - 1];
    // The birth family: of the person's families as a child, FAMC's in file
    // order, then those that list it by CHIL alone, the first with both a
    // husband and a wife, else the first with either, among those not
    // marked adopted, foster, sealing or disproven; only where none of those
    // has a parent, one so marked, as the first of them with both or either
    // (its parents are the person's all the same). Without parents in any,
    // the first family stands for them. Father and mother are always the
    // husband and wife of that one family.
    for (std::size_t j = chilKezdet[p]; j < chilKezdet[p + 1]; ++j) {
      csaladJel[static_cast<std::size_t>(chilCsalad[j])] = static_cast<int>(p);
    }
    const auto famcBen = [&](int c) {
      for (std::size_t j = sz.famcKezdet; j < sz.famcKezdet + sz.famcDb; ++j) {
        if (r.famc[j].csalad == c) return true;
      }
      return false;
    };
    // An adoption makes the family it names one of adoption, whether by
    // FAMC or CHIL.
    const std::size_t adopEleje = adopIndex;
    while (adopIndex < r.adop.size() && r.adop[adopIndex].szemely == static_cast<int>(p)) ++adopIndex;
    const auto adoptalo = [&](int c) -> const Adop* {
      for (std::size_t k = adopEleje; k < adopIndex; ++k) {
        if (r.adop[k].csalad == c) return &r.adop[k];
      }
      return nullptr;
    };
    for (std::size_t j = sz.famcKezdet; j < sz.famcKezdet + sz.famcDb && adopIndex > adopEleje; ++j) {
      if (const Adop* d = adoptalo(r.famc[j].csalad); d != nullptr) {
        r.famc[j].kapcsolat = Szarmazas::orokbefogadott;
        r.famc[j].orokbefogado = d->orokbefogado;
      }
    }
    // Calls `f(family, link)` for each family, in that order.
    const auto mindegyik = [&](auto f) {
      for (std::size_t j = sz.famcKezdet; j < sz.famcKezdet + sz.famcDb; ++j) {
        if (r.famc[j].csalad >= 0) f(r.famc[j].csalad, r.famc[j]);
      }
      for (std::size_t j = chilKezdet[p]; j < chilKezdet[p + 1]; ++j) {
        if (famcBen(chilCsalad[j])) continue;
        Famc f2;
        f2.csalad = chilCsalad[j];
        if (const Adop* d = adoptalo(f2.csalad); d != nullptr) {
          f2.kapcsolat = Szarmazas::orokbefogadott;
          f2.orokbefogado = d->orokbefogado;
        }
        f(f2.csalad, f2);
      }
    };
    // A family whose marriage was after the person's birth comes after the
    // others: a mother's second marriage that names her child by FAMC is
    // not the child's birth family. Asked only of a person of several.
    int csaladDb = 0;
    mindegyik([&](int, const Famc&) { ++csaladDb; });
    std::optional<std::pair<int, int>> szuletett;
    if (csaladDb > 1) szuletett = Evei(r.adatok.Szuletese(p - 1).datum);
    const auto kesobbi = [&](int c) {
      if (!szuletett) return false;
      const std::optional<std::pair<int, int>> hazassag =
          Evei(r.csaladAdatok.Hazassaga(static_cast<std::size_t>(c)).datum);
      return hazassag && hazassag->first > szuletett->second;
    };
    int szuloCsalad = -1;
    for (const bool szuletesi : {true, false}) {
      for (const bool mindketto : {true, false}) {
        for (const bool utana : {false, true}) {
          if (utana && !szuletett) break;
          mindegyik([&](int c, const Famc& f) {
            if (szuloCsalad >= 0 || f.SzuletesiE() != szuletesi) return;
            const CsaladRekord& cs = r.csaladok[static_cast<std::size_t>(c)];
            const bool ferj = cs.id[CsaladRekord::kFerj] != 0;
            const bool feleseg = cs.id[CsaladRekord::kFeleseg] != 0;
            if ((mindketto ? ferj && feleseg : ferj || feleseg) && kesobbi(c) == utana) szuloCsalad = c;
          });
        }
      }
    }
    if (szuloCsalad >= 0) {
      const CsaladRekord& cs = r.csaladok[static_cast<std::size_t>(szuloCsalad)];
      for (std::size_t j : {CsaladRekord::kFerj, CsaladRekord::kFeleseg}) {
        Vonalszulok& v = j == CsaladRekord::kFerj ? szulok.apa : szulok.anya;
        v.szulo[p] = cs.id[j];
        if (cs.id[j] != 0) v.sor.Beallit(p, cs.sor[j]);
      }
    } else {
      for (const bool szuletesi : {true, false}) {
        mindegyik([&](int c, const Famc& f) {
          if (szuloCsalad < 0 && f.SzuletesiE() == szuletesi) szuloCsalad = c;
        });
      }
    }
    r.adatok.SzuloCsalad(p - 1, szuloCsalad);
    if (csaladDb > 1) {
      mindegyik([&](int c, const Famc& f) {
        if (c != szuloCsalad) r.adatok.MasSzuloiCsaladHozzaad(p - 1, {c, f.kapcsolat, f.orokbefogado, f.cafolt});
      });
    }
    // Another family the person is a child of, not marked adopted, foster
    // or sealing, that gives it another father or another mother: the file
    // says two things of its birth.
    if (szuloCsalad >= 0 && csaladDb > 1) {
      const CsaladRekord& szul = r.csaladok[static_cast<std::size_t>(szuloCsalad)];
      bool masik = false;
      mindegyik([&](int c, const Famc& f) {
        if (c == szuloCsalad || !f.SzuletesiE()) return;
        const CsaladRekord& cs = r.csaladok[static_cast<std::size_t>(c)];
        for (std::size_t k : {CsaladRekord::kFerj, CsaladRekord::kFeleseg}) {
          masik |= cs.id[k] != 0 && cs.id[k] != szul.id[k];
        }
      });
      if (masik) {
        const std::int64_t sor = sz.azon != Azonositok::kNincs ? r.rekordSorok[static_cast<std::size_t>(sz.azon)]
                                 : sz.famcDb > 0               ? r.famc[sz.famcKezdet].sor
                                                               : 0;
        figy.Hozzaad(sor, FigyelmeztetesFajta::szuloiCsalad,
                     "több szülői család: " + Lathato(r.azonositok.Nev(sz.azon)));
      }
    }
    // A family's children it does not list, but that name it.
    for (std::size_t j = sz.famcKezdet; j < sz.famcKezdet + sz.famcDb; ++j) {
      const int c = r.famc[j].csalad;
      if (c < 0 || csaladJel[static_cast<std::size_t>(c)] == static_cast<int>(p)) continue;
      csaladJel[static_cast<std::size_t>(c)] = static_cast<int>(p);
      tovabbiGyermekek.push_back({0, static_cast<int>(p), c});
    }
  }
  Felszabadit(r.famc);
  Felszabadit(csaladJel);
  Felszabadit(chilCsalad);
  Felszabadit(chilKezdet);
  // Each family's children: those it lists, in CHIL order, then the others
  // that name it, in file order.
  {
    std::vector<std::uint64_t> kezdet(csaladDb + 1, 0);
    for (const Chil& ch : r.chil) ++kezdet[static_cast<std::size_t>(ch.csalad) + 1];
    for (const Chil& ch : tovabbiGyermekek) ++kezdet[static_cast<std::size_t>(ch.csalad) + 1];
    for (std::size_t c = 1; c <= csaladDb; ++c) kezdet[c] += kezdet[c - 1];
    std::vector<int> gyermekek(kezdet.back());
    std::vector<std::uint64_t> hely(kezdet.begin(), kezdet.end() - 1);
    for (const Chil& ch : r.chil) gyermekek[hely[static_cast<std::size_t>(ch.csalad)]++] = ch.gyerek;
    Felszabadit(r.chil);
    for (const Chil& ch : tovabbiGyermekek) gyermekek[hely[static_cast<std::size_t>(ch.csalad)]++] = ch.gyerek;
    r.csaladAdatok.Gyermekek(std::move(kezdet), std::move(gyermekek));
  }
  // A person's families as husband or wife, in file order.
  {
    std::vector<std::uint64_t> kezdet(n + 1, 0);
    const auto hazaspar = [&](std::size_t c, auto&& tesz) {
      const CsaladRekord& cs = r.csaladok[c];
      const int ferj = cs.id[CsaladRekord::kFerj];
      const int feleseg = cs.id[CsaladRekord::kFeleseg];
      if (ferj != 0) tesz(ferj);
      if (feleseg != 0 && feleseg != ferj) tesz(feleseg);
    };
    for (std::size_t c = 0; c < csaladDb; ++c) hazaspar(c, [&](int p) { ++kezdet[static_cast<std::size_t>(p)]; });
    for (std::size_t p = 1; p <= n; ++p) kezdet[p] += kezdet[p - 1];
    std::vector<int> csaladjai(kezdet.back());
    std::vector<std::uint64_t> hely(kezdet.begin(), kezdet.end() - 1);
    for (std::size_t c = 0; c < csaladDb; ++c) {
      hazaspar(c, [&](int p) { csaladjai[hely[static_cast<std::size_t>(p) - 1]++] = static_cast<int>(c); });
    }
    r.adatok.Csaladjai(std::move(kezdet), std::move(csaladjai));
  }
  Felszabadit(r.csaladok);
  return szulok;
}

Hivatkozasok HivatkozasokOf(const Rekordok& r) {
  Hivatkozasok h;
  h.Foglal(r.szemelyek.size(), [&] {
    std::size_t hossz = 0;
    for (const SzemelyRekord& sz : r.szemelyek)
      hossz += sz.azon == Azonositok::kNincs ? 0 : r.azonositok.Hossz(sz.azon);
    return hossz;
  }());
  Azonositok::Puffer puffer;
  for (const SzemelyRekord& sz : r.szemelyek) {
    const std::string_view azon =
        sz.azon == Azonositok::kNincs ? std::string_view() : r.azonositok.Nezet(sz.azon, puffer);
    // As its record warned, no output may hold bytes that are not UTF-8.
    if (VanMagasBajt(azon) && !csalfa::detail::Utf8E(azon)) {
      h.Hozzaad(csalfa::detail::Utf8Javitott(azon));
    } else {
      h.Hozzaad(azon);
    }
  }
  return h;
}

void KorokBontasa(Vonalszulok& v, const Hivatkozasok& nevek, Figyelmeztetesek& figy) {
  Tomb<int>& szulo = v.szulo;
  bool novekvo = true;
  if (EgyIranyu({&szulo}, novekvo)) return;
  const std::size_t n = szulo.size() - 1;
  Tomb<std::uint8_t> allapot(n + 1, 0);  // 0 unseen, 1 on the walk in progress, 2 done
  const auto neve = [&](std::size_t p) { return Lathato(nevek.Nev(static_cast<int>(p))); };
  for (std::size_t i = 1; i <= n; ++i) {
    std::size_t x = i;
    while (x != 0 && allapot[x] == 0) {
      allapot[x] = 1;
      x = static_cast<std::size_t>(szulo[x]);
    }
    if (x != 0 && allapot[x] == 1) {
      std::size_t utolso = x;
      std::size_t y = x;
      do {
        allapot[y] = 2;
        utolso = std::max(utolso, y);
        y = static_cast<std::size_t>(szulo[y]);
      } while (y != x);
      const auto ki = static_cast<std::size_t>(szulo[utolso]);
      figy.Hozzaad(v.sor[utolso], FigyelmeztetesFajta::kor,
                   neve(utolso) + " nem lehet " + neve(ki) + " gyereke, mert saját őse lenne: a kapcsolat kimarad");
      szulo[utolso] = 0;
    }
    for (x = i; x != 0 && allapot[x] == 1; x = static_cast<std::size_t>(szulo[x])) allapot[x] = 2;
  }
}

// Every person placed, then the links from the root ancestors down, so that
// each child is linked while it has no children of its own and needs no
// cycle walk.
CsalFa<TSzemely> FaEpit(Rekordok& r, const Tomb<int>& szulo) {
  const std::size_t n = szulo.size() - 1;
  CsalFa<TSzemely> fa = std::move(r.fa);
  if (bool novekvo = true; EgyIranyu({&szulo}, novekvo)) {
    for (std::size_t k = 1; k <= n; ++k) {
      const std::size_t p = novekvo ? k : n + 1 - k;
      if (szulo[p] != 0) fa.BeillesztKapcs(static_cast<int>(p), szulo[p]);
    }
    return fa;
  }
  Tomb<std::size_t> kezdet(n + 2, 0);
  for (std::size_t p = 1; p <= n; ++p) ++kezdet[static_cast<std::size_t>(szulo[p]) + 1];
  for (std::size_t p = 1; p <= n + 1; ++p) kezdet[p] += kezdet[p - 1];
  Tomb<int> gyerekek(n);
  {
    Tomb<std::size_t> hely(kezdet.begin(), kezdet.end() - 1);
    for (std::size_t p = 1; p <= n; ++p) gyerekek[hely[static_cast<std::size_t>(szulo[p])]++] = static_cast<int>(p);
  }
  // gyerekek[kezdet[x] .. kezdet[x+1]) are the children of x; those of 0 are
  // the roots. Breadth first from the roots, in place.
  Tomb<int> sor(gyerekek.begin(), gyerekek.begin() + static_cast<std::ptrdiff_t>(kezdet[1]));
  for (std::size_t i = 0; i < sor.size(); ++i) {
    const auto x = static_cast<std::size_t>(sor[i]);
    for (std::size_t j = kezdet[x]; j < kezdet[x + 1]; ++j) {
      fa.BeillesztKapcs(gyerekek[j], static_cast<int>(x));
      sor.push_back(gyerekek[j]);
    }
  }
  return fa;
}

namespace {

// The strongly connected components of the links p -> father, p -> mother:
// komp[p] numbers them, meret[komp] counts their members. Tarjan's algorithm, with a
// stack of its own instead of recursion.
void ErosenOsszefuggok(const Tomb<int>& apa, const Tomb<int>& anya, Tomb<int>& komp, Tomb<int>& meret) {
  const std::size_t n = apa.size() - 1;
  komp.assign(n + 1, -1);
  meret.clear();
  Tomb<int> sorszam(n + 1, 0);  // 0: not reached yet
  Tomb<int> legkisebb(n + 1, 0);
  Tomb<int> verem;  // members not yet given a component
  struct Keret {
    int tag;
    int el;  // the next of its two links to follow
  };
  Tomb<Keret> hivasok;
  int kovetkezo = 1;
  const auto szuloje = [&](int tag, int el) {
    return el == 0 ? apa[static_cast<std::size_t>(tag)] : anya[static_cast<std::size_t>(tag)];
  };
  for (std::size_t kezdet = 1; kezdet <= n; ++kezdet) {
    if (sorszam[kezdet] != 0) continue;
    const auto belep = [&](int tag) {
      sorszam[static_cast<std::size_t>(tag)] = legkisebb[static_cast<std::size_t>(tag)] = kovetkezo++;
      verem.push_back(tag);
      hivasok.push_back({tag, 0});
    };
    belep(static_cast<int>(kezdet));
    while (!hivasok.empty()) {
      Keret& k = hivasok.back();
      const auto t = static_cast<std::size_t>(k.tag);
      if (k.el < 2) {
        const int w = szuloje(k.tag, k.el++);
        if (w == 0) continue;
        const auto wi = static_cast<std::size_t>(w);
        if (sorszam[wi] == 0) {
          belep(w);
        } else if (komp[wi] < 0) {
          legkisebb[t] = std::min(legkisebb[t], sorszam[wi]);
        }
        continue;
      }
      if (legkisebb[t] == sorszam[t]) {
        const int uj = static_cast<int>(meret.size());
        meret.push_back(0);
        int w = 0;
        do {
          w = verem.back();
          verem.pop_back();
          komp[static_cast<std::size_t>(w)] = uj;
          ++meret.back();
        } while (w != k.tag);
      }
      const int vege = k.tag;
      hivasok.pop_back();
      if (!hivasok.empty()) {
        const auto f = static_cast<std::size_t>(hivasok.back().tag);
        legkisebb[f] = std::min(legkisebb[f], legkisebb[static_cast<std::size_t>(vege)]);
      }
    }
  }
}

}  // namespace

Megtartas KormentesKapcsolatok(const Tomb<int>& apa, const Tomb<int>& anya) {
  const std::size_t n = apa.size() - 1;
  Tomb<int> komp;
  Tomb<int> meret;
  ErosenOsszefuggok(apa, anya, komp, meret);
  Megtartas m;
  m.tartott.assign(n + 1, 0);
  const Tomb<int>* vonalak[2] = {&apa, &anya};
  // The kept links inside a component, by parent: link 2p + v (v 0 the father's, 1
  // the mother's) of child p; elsoGyerek[q] the first of parent q's,
  // kovetkezo[link] the next. -1: none.
  Tomb<int> elsoGyerek(n + 1, -1);
  Tomb<int> kovetkezo(2 * (n + 1), -1);
  // The check that last reached a member from above (up from the parent) and
  // from below (down from the child).
  Tomb<int> fent(n + 1, 0);
  Tomb<int> lent(n + 1, 0);
  int ellenorzes = 0;
  Tomb<int> felSor;
  Tomb<int> leSor;
  // Whether `p` is an ancestor of `q` through the kept links of their component,
  // which linking q as p's parent would make a cycle of: the ancestors of q
  // and the descendants of p are searched at once, a link of each in turn,
  // until they meet or either runs out. A cycle's last link (in file order)
  // finds it; any other link looks at about twice the links of the smaller
  // side, and the side of a link that is new is small.
  const auto korE = [&](int p, int q) {
    const int ez = komp[static_cast<std::size_t>(p)];
    ++ellenorzes;
    felSor.assign(1, q);
    fent[static_cast<std::size_t>(q)] = ellenorzes;
    leSor.assign(1, p);
    lent[static_cast<std::size_t>(p)] = ellenorzes;
    std::size_t fi = 0;  // up: link fv of felSor[fi] is next
    int fv = 0;
    std::size_t li = 0;  // down: link lk of leSor[li] is next
    int lk = elsoGyerek[static_cast<std::size_t>(p)];
    for (;;) {
      while (fi < felSor.size() && fv == 2) {
        ++fi;
        fv = 0;
      }
      if (fi == felSor.size()) return false;
      {
        const auto x = static_cast<std::size_t>(felSor[fi]);
        const int v = fv++;
        ++m.lepesDb;
        const int y = (m.tartott[x] & (1U << v)) != 0 ? (*vonalak[v])[x] : 0;
        const auto yi = static_cast<std::size_t>(y);
        if (y != 0 && komp[yi] == ez && fent[yi] != ellenorzes) {
          if (lent[yi] == ellenorzes) return true;
          fent[yi] = ellenorzes;
          felSor.push_back(y);
        }
      }
      while (li < leSor.size() && lk < 0) {
        if (++li < leSor.size()) lk = elsoGyerek[static_cast<std::size_t>(leSor[li])];
      }
      if (li == leSor.size()) return false;
      {
        const int c = lk / 2;
        lk = kovetkezo[static_cast<std::size_t>(lk)];
        ++m.lepesDb;
        const auto ci = static_cast<std::size_t>(c);
        if (lent[ci] != ellenorzes) {
          if (fent[ci] == ellenorzes) return true;
          lent[ci] = ellenorzes;
          leSor.push_back(c);
        }
      }
    }
  };
  for (std::size_t p = 1; p <= n; ++p) {
    for (int v = 0; v < 2; ++v) {
      const int q = (*vonalak[v])[p];
      if (q == 0) continue;
      const auto qi = static_cast<std::size_t>(q);
      const bool komponensen = komp[qi] == komp[p] && meret[static_cast<std::size_t>(komp[p])] > 1;
      if (qi == p || (komponensen && korE(static_cast<int>(p), q))) continue;
      m.tartott[p] = static_cast<std::uint8_t>(m.tartott[p] | (1U << v));
      if (komponensen) {
        const std::size_t el = 2 * p + static_cast<std::size_t>(v);
        kovetkezo[el] = elsoGyerek[qi];
        elsoGyerek[qi] = static_cast<int>(el);
      }
    }
  }
  return m;
}

csalfa::CsaladFa<TSzemely> CsaladEpit(Rekordok& r, const Szulok& sz, const Hivatkozasok& nevek,
                                      Figyelmeztetesek& figy) {
  const std::size_t n = sz.apa.szulo.size() - 1;
  if (bool novekvo = true; EgyIranyu({&sz.apa.szulo, &sz.anya.szulo}, novekvo)) {
    csalfa::CsaladFa<TSzemely> csalad(std::move(r.fa));
    for (std::size_t k = 1; k <= n; ++k) {
      const std::size_t p = novekvo ? k : n + 1 - k;
      if (sz.apa.szulo[p] != 0) csalad.BeillesztApa(static_cast<int>(p), sz.apa.szulo[p]);
      if (sz.anya.szulo[p] != 0) csalad.BeillesztAnya(static_cast<int>(p), sz.anya.szulo[p]);
    }
    return csalad;
  }
  const Tomb<std::uint8_t> tartott = KormentesKapcsolatok(sz.apa.szulo, sz.anya.szulo).tartott;
  const Vonalszulok* vonalak[2] = {&sz.apa, &sz.anya};
  const auto neve = [&](std::size_t p) { return Lathato(nevek.Nev(static_cast<int>(p))); };
  for (std::size_t p = 1; p <= n; ++p) {
    for (int v = 0; v < 2; ++v) {
      const int q = vonalak[v]->szulo[p];
      if (q == 0 || (tartott[p] & (1U << v)) != 0) continue;
      figy.Hozzaad(vonalak[v]->sor[p], FigyelmeztetesFajta::kor,
                   neve(p) + " nem lehet " + neve(static_cast<std::size_t>(q)) +
                       " gyereke, mert saját őse lenne: a kapcsolat kimarad");
    }
  }

  // Linked from the founders down: each person after all of its parents, so
  // that it has no children yet when its own links are made, and they need no
  // walk.
  csalfa::CsaladFa<TSzemely> csalad(std::move(r.fa));
  Tomb<std::size_t> kezdet(n + 2, 0);
  Tomb<std::uint8_t> varakozik(n + 1, 0);  // parents not yet linked in
  for (std::size_t p = 1; p <= n; ++p) {
    for (int v = 0; v < 2; ++v) {
      if ((tartott[p] & (1U << v)) == 0) continue;
      ++kezdet[static_cast<std::size_t>(vonalak[v]->szulo[p]) + 1];
      ++varakozik[p];
    }
  }
  for (std::size_t p = 1; p <= n + 1; ++p) kezdet[p] += kezdet[p - 1];
  Tomb<int> gyerekek(kezdet[n + 1]);
  {
    Tomb<std::size_t> hely(kezdet.begin(), kezdet.end() - 1);
    for (std::size_t p = 1; p <= n; ++p) {
      for (int v = 0; v < 2; ++v) {
        if ((tartott[p] & (1U << v)) != 0)
          gyerekek[hely[static_cast<std::size_t>(vonalak[v]->szulo[p])]++] = static_cast<int>(p);
      }
    }
  }
  Tomb<int> sor;
  for (std::size_t p = 1; p <= n; ++p) {
    if (varakozik[p] == 0) sor.push_back(static_cast<int>(p));
  }
  for (std::size_t k = 0; k < sor.size(); ++k) {
    const auto x = static_cast<std::size_t>(sor[k]);
    if ((tartott[x] & 1U) != 0) csalad.BeillesztApa(sor[k], sz.apa.szulo[x]);
    if ((tartott[x] & 2U) != 0) csalad.BeillesztAnya(sor[k], sz.anya.szulo[x]);
    for (std::size_t j = kezdet[x]; j < kezdet[x + 1]; ++j) {
      const auto c = static_cast<std::size_t>(gyerekek[j]);
      if (--varakozik[c] == 0) sor.push_back(gyerekek[j]);
    }
  }
  return csalad;
}

}  // namespace gedcom
