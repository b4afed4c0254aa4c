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

namespace gedcom {
namespace {

// The later part's target: the records, until the first part is refused,
// which makes the later part's result void.
struct Megallithato {
  Kozvetlen cel;
  const std::atomic<bool>& leallt;

  void Kihagyott(int szint) { cel.Kihagyott(szint); }
  bool Sor(std::string_view s, const Sor& sor, std::int64_t sorszam, Elutasitas& hiba) {
    if (leallt.load(std::memory_order_relaxed)) {
      hiba = {sorszam, "leallt"};
      return false;
    }
    return cel.Sor(s, sor, sorszam, hiba);
  }
};

// Reads the part of a file from byte `kezdet`, a level 0 line after the
// header, in the code page `kodlap`, into the target `cel`, numbering its
// lines after `elotte`.
template <class Cel>
Elutasitas ReszOlvas(std::FILE* fajl, std::uintmax_t kezdet, const Kodlap& kodlap, std::int64_t elotte, Cel& cel) {
  Forras forras(fajl, kezdet);
  Sorok sorok(forras, elotte);
  SorSzuro szuro(sorok, forras);
  szuro.Folytatas(kodlap);
  bool vege = false;
  return szuro.Fut(cel, false, vege);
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

Elutasitas KetReszben(std::FILE* fajl, std::uintmax_t kezdet, std::uintmax_t meret, SorSzuro& szuro, const Sorok& sorok,
                      RekordOlvaso& olvaso, Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek, bool vege) {
  Rekordok masRekordok;
  Figyelmeztetesek masFigyelmeztetesek;
  RekordOlvaso masOlvaso(masRekordok, masFigyelmeztetesek, false);
  masOlvaso.Folytatja(olvaso);
  masOlvaso.Foglal(meret - kezdet, meret);
  const Kodlap kodlap = szuro.Kodlapja();

  std::atomic<bool> leallt{false};
  Megallithato masCel{Kozvetlen{masOlvaso}, leallt};
  Elutasitas masHiba;
  alap::Kozben masik([&] {
    masHiba = ReszOlvas(fajl, kezdet, kodlap, 0, masCel);
    if (masHiba.ok.empty()) masOlvaso.Vege();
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
    if (!vege) {
      Kozvetlen cel{olvaso};
      if (Elutasitas hiba = szuro.Fut(cel, false, vege); !hiba.ok.empty()) return hiba;
    }
    megallito.rendben = true;
  }
  const std::int64_t elotte = sorok.Sorszam();
  // A later part that threw is read again here, where its fault shows again
  // if it was not one of that thread's.
  if (masik.FutE() && !masik.KivetelE() && szuro.Kodlapja() == kodlap && OsszefuzhetoE(rekordok, masRekordok)) {
    olvaso.Vege();
    if (std::optional<Elutasitas> foglalt = Osszefuz(rekordok, masRekordok, elotte)) return std::move(*foglalt);
    if (!masHiba.ok.empty()) return Utana(std::move(masHiba), elotte);
    figyelmeztetesek.Atvesz(masFigyelmeztetesek, elotte);
    return {};
  }
  masRekordok = Rekordok();
  Kozvetlen cel{olvaso};
  return ReszOlvas(fajl, kezdet, szuro.Kodlapja(), elotte, cel);
}

}  // namespace gedcom
