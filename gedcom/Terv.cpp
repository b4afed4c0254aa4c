// GEDCOM reading's plan: one part on one thread, two parts at once, or lines filtered on a thread of their own.
#include "gedcom/Terv.h"

#include <array>
#include <string>
#include <string_view>
#include <thread>

#include <csalfa/Lathato.h>

#include "alap/Kozben.h"
#include "gedcom/Dekodolas.h"
#include "gedcom/KetResz.h"
#include "gedcom/KetSzal.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szoveg.h"
#include "gedcom/Szuro.h"

namespace gedcom {
namespace {

// Files from this size on are read on two threads where the machine has
// them: the second thread costs a fraction of a millisecond to start.
bool KetSzalE(std::uintmax_t meret) {
  return meret >= (std::uintmax_t{1} << 20) && std::thread::hardware_concurrency() > 1;
}

// The byte order mark a regular file begins with.
Jel FajlJele(std::FILE* fajl) {
  std::array<char, 3> eleje{};
  const std::int64_t db = PoziciobolOlvas(fajl, 0, eleje.data(), eleje.size());
  return JelOf(std::string_view(eleje.data(), db > 0 ? static_cast<std::size_t>(db) : 0));
}

// The code page the header of the regular file `fajl` leaves, read apart.
Kodlap Fejlece(std::FILE* fajl) {
  Forras forras(Bajtok{fajl, 0});
  Sorok sorok(forras);
  SorSzuro szuro(sorok, forras);
  Rekordok rekordok;
  Figyelmeztetesek figyelmeztetesek;
  RekordOlvaso olvaso(rekordok, figyelmeztetesek, forras.BajtsorrendJel() != Jel::nincs);
  Kozvetlen kozvetlen{olvaso};
  static_cast<void>(szuro.Fut(kozvetlen, true));
  return szuro.Kodlapja();
}

// How one reading takes the file's code pages: as the header declares them,
// in the set the reader was told (kotott), UTF-8 on trial (proba: the first
// line that is not stops it), or ANSI for what the file says is UTF-8.
struct Olvasasmod {
  std::string_view kotott;
  bool proba = false;
  bool ansiUtf8Helyett = false;
  bool egySzalon = false;  // Beallitas::egySzalon
  bool tenyek = false;     // Beallitas::tenyek
};

// One reading of the records; `nyom` gets what its lines read as UTF-8 held.
std::optional<csalfa::FajlHiba> Olvasas(std::FILE* fajl, std::uintmax_t meret, const Olvasasmod& mod,
                                        Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek, Utf8Nyom& nyom) {
  // A large file is cut where a record begins near its middle; UTF-16 is
  // not, as its bytes are no lines until they are decoded.
  const bool ketSzal = !mod.egySzalon && KetSzalE(meret);
  std::optional<std::uintmax_t> vagas;
  if (ketSzal && FajlJele(fajl) != Jel::utf16) vagas = MasodikReszOf(fajl, meret);
  // A file of known size is a regular file, open from its start: every part
  // of it is read at offsets of its own.
  SajatSoron<Forras> forrasHely(meret > 0 ? Bajtok{fajl, 0, vagas.value_or(Bajtok::kVegeig)}
                                          : Bajtok{fajl, 0, Bajtok::kVegeig, true});
  Forras& forras = forrasHely.t;
  SajatSoron<RekordOlvaso> olvasoHely(rekordok, figyelmeztetesek, forras.BajtsorrendJel() != Jel::nincs, ErtekCel::fa);
  RekordOlvaso& olvaso = olvasoHely.t;
  olvaso.Tenyek(mod.tenyek);
  if (meret > 0) olvaso.Foglal(meret);
  SajatSoron<Sorok> sorokHely(forras);
  Sorok& sorok = sorokHely.t;
  SajatSoron<SorSzuro> szuroHely =
      mod.ansiUtf8Helyett ? SajatSoron<SorSzuro>(sorok, forras, true) : SajatSoron<SorSzuro>(sorok, forras, mod.kotott);
  SorSzuro& szuro = szuroHely.t;
  if (mod.proba) szuro.MegallNemUtf8nal();
  if (mod.tenyek) szuro.MindenTeny();
  Kozvetlen kozvetlen{olvaso};
  const auto olvas = [&]() -> std::optional<csalfa::FajlHiba> {
    if (!ketSzal) return szuro.Fut(kozvetlen);
    // The header is read here first: it decides the code page of the lines
    // after it, which a second thread reads.
    if (std::optional<csalfa::FajlHiba> hiba = szuro.Fut(kozvetlen, true)) return hiba;
    if (vagas) return KetReszben(fajl, *vagas, meret, szuro, sorok, olvaso, rekordok, figyelmeztetesek);
    if (szuro.VegeE()) return std::nullopt;
    return KetSzalon(szuro, forras, olvaso);
  };
  std::optional<csalfa::FajlHiba> hiba = olvas();
  if (!hiba) olvaso.Vege();
  nyom = szuro.Nyom();
  return hiba;
}

// The warning of a file that says it is in the set `nev` but whose bytes
// above 127, the first on line `sor`, are all UTF-8.
void UtfNyolcVolt(Figyelmeztetesek& figyelmeztetesek, std::int64_t sor, const std::string& nev) {
  figyelmeztetesek.Hozzaad(sor, FigyelmeztetesFajta::kodolas,
                           "a fájl " + csalfa::Lathato(nev) +
                               " kódolásúnak mondja magát, de minden nem ASCII bájtja UTF-8: UTF-8 kódolású "
                               "fájlként olvasva; a --kódolás más kódolást is megmondhat");
}

}  // namespace

std::optional<csalfa::FajlHiba> RekordokOlvasasa(std::FILE* fajl, std::uintmax_t meret, const Beallitas& beallitas,
                                                 Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek) {
  const std::string_view kodolas = beallitas.kodolas;
  const bool egy = beallitas.egySzalon;
  if (kodolas.empty() && beallitas.ansiUtf8Helyett) {
    rekordok.ansiUtf8Helyett = true;
    Utf8Nyom nyom;
    return Olvasas(fajl, meret, {{}, false, true, egy, beallitas.tenyek}, rekordok, figyelmeztetesek, nyom);
  }
  // Files are often labelled wrongly, and a regular file can be read again.
  // A file that says it is in an 8-bit set or ANSEL, but whose bytes above
  // 127 all form UTF-8, is UTF-8: a program labelled it wrongly far more
  // often than 8-bit text happens to be UTF-8. It is first read as UTF-8, a
  // trial that stops at the first line that is not, most often one of the
  // first; the trial stands, with a warning, when none is found.
  const bool talalhato = meret > 0 && kodolas.empty();
  Utf8Nyom nyom;
  if (talalhato) {
    const Kodlap fejlec = Fejlece(fajl);
    if (!fejlec.jelzett && fejlec.kodolas != Kodolas::utf8 && fejlec.kodolas != Kodolas::mas) {
      std::optional<csalfa::FajlHiba> proba =
          Olvasas(fajl, meret, {"UTF-8", true, false, egy, beallitas.tenyek}, rekordok, figyelmeztetesek, nyom);
      if (!proba && nyom.nemUtf8Sor == 0) {
        if (nyom.magasSor != 0) UtfNyolcVolt(figyelmeztetesek, nyom.magasSor, fejlec.nev);
        rekordok.kodolas = "UTF-8";
        return proba;
      }
      rekordok = Rekordok();
      figyelmeztetesek = Figyelmeztetesek();
    }
  }
  std::optional<csalfa::FajlHiba> hiba =
      Olvasas(fajl, meret, {kodolas, false, false, egy, beallitas.tenyek}, rekordok, figyelmeztetesek, nyom);
  rekordok.kodolas = std::string(kodolas);
  if (hiba) return hiba;
  // ASCII holds no byte above 127: those it has are UTF-8, as they were read.
  if (nyom.nemUtf8Sor == 0) {
    if (nyom.asciiMagasSor != 0 && kodolas.empty()) {
      UtfNyolcVolt(figyelmeztetesek, nyom.asciiMagasSor, "ASCII");
    }
    return hiba;
  }
  // A file that says it is UTF-8 (or ASCII, or says nothing) but holds bytes
  // that are not is, far more often than not, in the ANSI set of the program
  // that wrote it: it is read again, whole, with that set (Windows-1252, or
  // -1250 or -1251 by its LANG) for each header that says UTF-8, and a
  // warning on the line that showed it. A stream, a file told its set, or
  // one that begins with a byte order mark keeps its U+FFFD, with a warning.
  const Kodlap utf8 = nyom.nemUtf8Kodlap;
  if (!talalhato || utf8.jelzett) {
    // A name or a cross-reference has said so on its line already.
    if (!figyelmeztetesek.VanE(nyom.nemUtf8Sor, FigyelmeztetesFajta::utf8)) {
      figyelmeztetesek.Hozzaad(nyom.nemUtf8Sor, FigyelmeztetesFajta::utf8,
                               "a sorban nem UTF-8 bájtok állnak, helyettük U+FFFD");
    }
    return hiba;
  }
  const std::int64_t nemUtf8 = nyom.nemUtf8Sor;
  rekordok = Rekordok();
  figyelmeztetesek = Figyelmeztetesek();
  hiba = Olvasas(fajl, meret, {{}, false, true, egy, beallitas.tenyek}, rekordok, figyelmeztetesek, nyom);
  rekordok.ansiUtf8Helyett = true;
  const Kodolas ansi = KodolasOf("ANSI", {}, utf8.nyelv);
  figyelmeztetesek.Hozzaad(nemUtf8, FigyelmeztetesFajta::kodolas,
                           (utf8.nev.empty() ? std::string("a fájl nem mondja meg a kódolását")
                                             : "a fájl " + csalfa::Lathato(utf8.nev) + " kódolásúnak mondja magát") +
                               ", de nem UTF-8 bájtok állnak benne: egészében " +
                               (ansi == Kodolas::cp1250   ? "Windows-1250"
                                : ansi == Kodolas::cp1251 ? "Windows-1251"
                                                          : "Windows-1252") +
                               " (ANSI) kódolású fájlként olvasva; a --kódolás más kódolást is megmondhat");
  return hiba;
}

// Each takes about as long for a large file (20 ms at 10^6 persons); a small
// file, or a system that gives no thread, has both done here.
Szulok SzulokEsHivatkozasok(Rekordok& r, Figyelmeztetesek& figyelmeztetesek, Hivatkozasok& hivatkozasok) {
  if (r.szemelyek.size() < (std::size_t{1} << 16)) {
    hivatkozasok = HivatkozasokOf(r);
    return SzulokFeloldasa(r, figyelmeztetesek);
  }
  alap::Kozben gyujtes([&] { hivatkozasok = HivatkozasokOf(r); });
  if (!gyujtes.FutE()) hivatkozasok = HivatkozasokOf(r);
  Szulok szulok = SzulokFeloldasa(r, figyelmeztetesek);
  gyujtes.Vege();
  return szulok;
}

}  // namespace gedcom
