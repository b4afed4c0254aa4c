// GEDCOM resolution: parents, cycles, the tree.
#include "gedcom/Feloldas.h"

#include <algorithm>
#include <string>
#include <utility>

#include <csalfa/Lathato.h>

namespace gedcom {
namespace {

using csalfa::Lathato;

// The record a pointer names, if it is of the wanted kind; a warning if not.
const Rekord* Cel(const Rekordok& r, const Mutato& m, Fajta fajta, const char* mi, Figyelmeztetesek& figy) {
  if (m.id == Azonositok::kNincs) return nullptr;
  const auto id = static_cast<std::size_t>(m.id);
  if (id >= r.rekordok.size() || r.rekordok[id].fajta == Fajta::nincs) {
    figy.Hozzaad(m.sor, FigyelmeztetesFajta::nemLetezo,
                 "nem letezo rekordra mutat: " + Lathato(r.azonositok.Nev(m.id)));
    return nullptr;
  }
  if (r.rekordok[id].fajta != fajta) {
    figy.Hozzaad(m.sor, FigyelmeztetesFajta::masFajta, Lathato(r.azonositok.Nev(m.id)) + " nem " + mi + " rekord");
    return nullptr;
  }
  return &r.rekordok[id];
}

// The person a HUSB or WIFE pointer names, and its line.
struct Hazastars {
  int szemely = 0;
  std::int64_t sor = 0;
};

}  // namespace

Szulok SzulokFeloldasa(Rekordok& r, Figyelmeztetesek& figy) {
  const std::size_t n = r.szemelyek.size();
  Szulok szulok;
  for (Vonalszulok* v : {&szulok.apa, &szulok.anya}) {
    v->szulo.assign(n + 1, 0);
    v->sor.assign(n + 1, 0);
  }
  {
    Tomb<int> famcCsalad(r.famc.size(), -1);
    for (std::size_t j = 0; j < r.famc.size(); ++j) {
      if (const Rekord* c = Cel(r, {r.famc[j].sor, r.famc[j].csalad}, Fajta::csalad, "csalad", figy)) {
        famcCsalad[j] = c->index;
      }
    }
    Tomb<Hazastars> ferj(r.csaladok.size());
    Tomb<Hazastars> feleseg(r.csaladok.size());
    for (std::size_t c = 0; c < r.csaladok.size(); ++c) {
      if (const Rekord* p = Cel(r, r.csaladok[c].ferj, Fajta::szemely, "szemely", figy)) {
        ferj[c] = {p->index, r.csaladok[c].ferj.sor};
      }
      if (const Rekord* p = Cel(r, r.csaladok[c].feleseg, Fajta::szemely, "szemely", figy)) {
        feleseg[c] = {p->index, r.csaladok[c].feleseg.sor};
      }
    }
    Tomb<int> elsoCsalad(n + 1, -1);
    for (const Chil& ch : r.chil) {
      if (const Rekord* p = Cel(r, {ch.sor, ch.gyerek}, Fajta::szemely, "szemely", figy)) {
        int& elso = elsoCsalad[static_cast<std::size_t>(p->index)];
        if (elso < 0) elso = ch.csalad;
      }
    }

    for (std::size_t p = 1; p <= n; ++p) {
      const Szemely& sz = r.szemelyek[p - 1];
      const auto valaszt = [&](int c) {
        if (c < 0) return;
        const auto cs = static_cast<std::size_t>(c);
        if (szulok.apa.szulo[p] == 0 && ferj[cs].szemely != 0) {
          szulok.apa.szulo[p] = ferj[cs].szemely;
          szulok.apa.sor[p] = ferj[cs].sor;
        }
        if (szulok.anya.szulo[p] == 0 && feleseg[cs].szemely != 0) {
          szulok.anya.szulo[p] = feleseg[cs].szemely;
          szulok.anya.sor[p] = feleseg[cs].sor;
        }
      };
      if (sz.famcDb == 0) {
        valaszt(elsoCsalad[p]);
        continue;
      }
      for (const bool szuletesi : {true, false}) {
        for (std::size_t j = sz.famcKezdet; j < sz.famcKezdet + sz.famcDb; ++j) {
          if (r.famc[j].szuletesi == szuletesi) valaszt(famcCsalad[j]);
        }
      }
    }
  }
  // The pointers are resolved: their tables go before the tree is built.
  r.famc = {};
  r.chil = {};
  r.csaladok = {};
  return szulok;
}

void KorokBontasa(Vonalszulok& v, const Rekordok& r, Figyelmeztetesek& figy) {
  Tomb<int>& szulo = v.szulo;
  const std::size_t n = szulo.size() - 1;
  Tomb<std::uint8_t> allapot(n + 1, 0);  // 0 unseen, 1 on the walk in progress, 2 done
  const auto neve = [&](std::size_t p) { return Lathato(r.azonositok.Nev(r.szemelyek[p - 1].azon)); };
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
                   neve(utolso) + " nem lehet " + neve(ki) + " gyereke, mert sajat ose lenne: a kapcsolat kimarad");
      szulo[utolso] = 0;
    }
    for (x = i; x != 0 && allapot[x] == 1; x = static_cast<std::size_t>(szulo[x])) allapot[x] = 2;
  }
}

// Every person placed, then the links from the root ancestors down, so that
// each child is linked while it has no children of its own and needs no
// cycle walk.
CsalFa<TSzemely> FaEpit(Rekordok& r, const Tomb<int>& szulo) {
  const std::size_t n = r.szemelyek.size();
  CsalFa<TSzemely> fa(static_cast<int>(n));
  for (std::size_t p = 1; p <= n; ++p) fa.BeillesztTag(static_cast<int>(p), std::move(r.szemelyek[p - 1].ertek));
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

}  // namespace gedcom
