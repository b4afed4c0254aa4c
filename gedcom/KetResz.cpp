// GEDCOM reading in two parts: where the later part begins, its thread, and the joining.
#include "gedcom/KetResz.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "alap/Kozben.h"
#include "gedcom/Dekodolas.h"
#include "gedcom/Terv.h"

namespace gedcom {
namespace {

using csalfa::FajlHiba;

// The later part's target: the records, until the first part is refused,
// which makes the later part's result void.
struct Megallithato {
  Kozvetlen cel;
  const std::atomic<bool>& leallt;

  void Kihagyott(int szint) { cel.Kihagyott(szint); }
  bool Sor(std::string_view s, const Sor& sor, std::int64_t sorszam, FajlHiba& hiba) {
    if (leallt.load(std::memory_order_relaxed)) {
      hiba = {sorszam, "leállt"};
      return false;
    }
    return cel.Sor(s, sor, sorszam, hiba);
  }
};

// Reads the part of a file from byte `kezdet`, a level 0 line after the
// header, in the code page `kodlap` and as the filter of the part before it,
// `elso`, reads, into the target `cel`, numbering its lines after `elotte`;
// `nyom` gets what its lines read as UTF-8 held.
template <class Cel>
std::optional<FajlHiba> ReszOlvas(std::FILE* fajl, std::uintmax_t kezdet, const Kodlap& kodlap, const SorSzuro& elso,
                                  std::int64_t elotte, Cel& cel, Utf8Nyom& nyom) {
  Forras forras(Bajtok{fajl, kezdet});
  Sorok sorok(forras, elotte);
  SorSzuro szuro(sorok, forras, kodlap);
  if (elso.MegallNemUtf8nalE()) szuro.MegallNemUtf8nal();
  if (elso.MindenTenyE()) szuro.MindenTeny();
  std::optional<FajlHiba> hiba = szuro.Fut(cel);
  nyom = szuro.Nyom();
  return hiba;
}

}  // namespace

std::optional<std::uintmax_t> MasodikReszOf(std::FILE* fajl, std::uintmax_t meret) {
  const std::uintmax_t kozep = meret / 2;
  // The bytes from the middle, with the two before each block that a line
  // start's mark may begin in.
  constexpr std::size_t kBlokk = std::size_t{64} << 10;
  constexpr std::size_t kKeresett = std::size_t{1} << 20;
  std::vector<char> puffer(kBlokk + 2);
  std::size_t eleje = 0;  // bytes kept from the block before
  for (std::uintmax_t poz = kozep; poz - kozep < kKeresett;) {
    const std::int64_t db = PoziciobolOlvas(fajl, poz, puffer.data() + eleje, kBlokk);
    if (db <= 0) return std::nullopt;
    const std::string_view bajtok(puffer.data(), eleje + static_cast<std::size_t>(db));
    if (const std::size_t i = bajtok.find("\n0 "); i != std::string_view::npos) return poz - eleje + i + 1;
    poz += static_cast<std::uintmax_t>(db);
    eleje = std::min<std::size_t>(2, bajtok.size());
    std::copy(bajtok.end() - static_cast<std::ptrdiff_t>(eleje), bajtok.end(), puffer.begin());
  }
  return std::nullopt;
}

std::optional<FajlHiba> KetReszben(std::FILE* fajl, std::uintmax_t kezdet, std::uintmax_t meret, SorSzuro& szuro,
                                   const Sorok& sorok, RekordOlvaso& olvaso, Rekordok& rekordok,
                                   Figyelmeztetesek& figyelmeztetesek) {
  Rekordok masRekordok;
  Figyelmeztetesek masFigyelmeztetesek;
  // Its values are moved into the first part's tree when the parts are joined.
  SajatSoron<RekordOlvaso> masOlvasoHely(masRekordok, masFigyelmeztetesek, szuro.Kodlapja().jelzett, ErtekCel::tabla);
  RekordOlvaso& masOlvaso = masOlvasoHely.t;
  masOlvaso.Tenyek(olvaso.TenyekE());
  masOlvaso.Foglal(meret - kezdet, meret);
  const Kodlap kodlap = szuro.Kodlapja();
  masOlvaso.Het(kodlap.het);

  std::atomic<bool> leallt{false};
  Megallithato masCel{Kozvetlen{masOlvaso}, leallt};
  std::optional<FajlHiba> masHiba;
  Utf8Nyom masNyom;
  alap::Kozben masik([&] {
    masHiba = ReszOlvas(fajl, kezdet, kodlap, szuro, 0, masCel, masNyom);
    if (!masHiba) masOlvaso.Vege();
  });
  {
    // The later part is stopped on every way out but the one where the first
    // part was read without fault (and waited for on all of them).
    struct Megallito {
      std::atomic<bool>& leallt;
      bool rendben = false;
      ~Megallito() {
        if (!rendben) leallt = true;
      }
    } megallito{leallt};
    if (!szuro.VegeE()) {
      Kozvetlen cel{olvaso};
      if (std::optional<FajlHiba> hiba = szuro.Fut(cel)) return hiba;
    }
    megallito.rendben = true;
  }
  const std::int64_t elotte = sorok.Sorszam();
  // A later part that threw is read again here, where its fault shows again
  // if it was not one of that thread's; one that was refused, so that the
  // refusal names the file's lines.
  if (masik.FutE() && !masik.KivetelE() && !masHiba && szuro.Kodlapja() == kodlap &&
      OsszefuzhetoE(rekordok, masRekordok)) {
    olvaso.Vege();
    if (std::optional<FajlHiba> foglalt = Osszefuz(rekordok, masRekordok, elotte)) return foglalt;
    figyelmeztetesek.Hozzafuz(masFigyelmeztetesek, elotte);
    szuro.NyomHozzafuz(masNyom, elotte);
    return std::nullopt;
  }
  masRekordok = Rekordok();
  Kozvetlen cel{olvaso};
  std::optional<FajlHiba> hiba = ReszOlvas(fajl, kezdet, szuro.Kodlapja(), szuro, elotte, cel, masNyom);
  szuro.NyomHozzafuz(masNyom, 0);
  return hiba;
}

bool OsszefuzhetoE(const Rekordok& a, const Rekordok& b) {
  return a.szemelyek.size() + b.szemelyek.size() <= kMaxSzemely &&
         a.csaladok.size() + b.csaladok.size() <= kMaxCsalad && a.famc.size() + b.famc.size() <= kMaxFamc;
}

std::optional<FajlHiba> Osszefuz(Rekordok& a, Rekordok& b, std::int64_t elotte) {
  CSALFA_EXPECTS(OsszefuzhetoE(a, b) && b.fa.TagDb() == 0);
  const auto sor = [&](std::int64_t s) { return s == 0 ? s : s + elotte; };  // 0: none
  const Tomb<int> uj = a.azonositok.Atvesz(b.azonositok);
  Felszabadit(b.azonositok);
  const auto azon = [&](int id) { return id == Azonositok::kNincs ? id : uj[static_cast<std::size_t>(id)]; };

  const std::size_t szemelyDb = a.szemelyek.size();
  const std::size_t csaladDb = a.csaladok.size();
  a.rekordok.resize(a.azonositok.Db());
  a.rekordSorok.Atmeretez(a.azonositok.Db());
  std::optional<FajlHiba> foglalt;
  for (std::size_t i = 0; i < b.rekordok.size(); ++i) {
    const Rekord r = b.rekordok[i];
    if (r.Fajtaja() == Fajta::nincs) continue;
    const auto j = static_cast<std::size_t>(uj[i]);
    const std::int64_t s = sor(b.rekordSorok[i]);
    if (a.rekordok[j].Fajtaja() != Fajta::nincs) {
      if (!foglalt || s < foglalt->sor) foglalt = Foglalt(a.azonositok.Nev(uj[i]), s, a.rekordSorok[j]);
    } else {
      const std::size_t elotteDb = r.Fajtaja() == Fajta::szemely  ? szemelyDb
                                   : r.Fajtaja() == Fajta::csalad ? csaladDb
                                                                  : 0;
      a.rekordok[j] = Rekord(r.Fajtaja(), r.Index() + static_cast<int>(elotteDb));
      a.rekordSorok.Beallit(j, s);
    }
  }
  if (foglalt) return foglalt;
  Felszabadit(b.rekordok);
  Felszabadit(b.rekordSorok);

  for (TSzemely& ertek : b.ertekek) a.fa.UjTag(std::move(ertek));
  Felszabadit(b.ertekek);
  const auto famcDb = static_cast<std::uint32_t>(a.famc.size());
  for (SzemelyRekord sz : b.szemelyek) {
    sz.azon = azon(sz.azon);
    sz.famcKezdet += famcDb;
    a.szemelyek.push_back(sz);
  }
  Felszabadit(b.szemelyek);
  a.adatok.Atvesz(b.adatok);
  a.csaladAdatok.Atvesz(b.csaladAdatok);
  a.rekordsorok.Atvesz(b.rekordsorok, elotte);
  for (Famc f : b.famc) {
    f.sor = sor(f.sor);
    f.csalad = azon(f.csalad);
    a.famc.push_back(f);
  }
  Felszabadit(b.famc);
  for (CsaladRekord cs : b.csaladok) {
    for (std::size_t k : {CsaladRekord::kFerj, CsaladRekord::kFeleseg}) cs.Szulo(k, {sor(cs.sor[k]), azon(cs.id[k])});
    a.csaladok.push_back(cs);
  }
  Felszabadit(b.csaladok);
  for (Chil c : b.chil) {
    c.sor = sor(c.sor);
    c.gyerek = azon(c.gyerek);
    c.csalad += static_cast<int>(csaladDb);
    a.chil.push_back(c);
  }
  Felszabadit(b.chil);
  for (Adop d : b.adop) {
    d.sor = sor(d.sor);
    d.csalad = azon(d.csalad);
    d.szemely += static_cast<int>(szemelyDb);
    a.adop.push_back(d);
  }
  b.adop = {};
  return std::nullopt;
}

}  // namespace gedcom
