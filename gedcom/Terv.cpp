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

// One reading of the records; `kodlap` gets the code page the lines ended in.
// `proba`: a trial of UTF-8, which stops after the first name that is not.
std::optional<csalfa::FajlHiba> Olvasas(std::FILE* fajl, std::uintmax_t meret, std::string_view kodolas,
                                        Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek, Kodlap& kodlap,
                                        bool proba = false) {
  // A large file is cut where a record begins near its middle; UTF-16 is
  // not, as its bytes are no lines until they are decoded.
  const bool ketSzal = KetSzalE(meret);
  std::optional<std::uintmax_t> vagas;
  if (ketSzal && FajlJele(fajl) != Jel::utf16) vagas = MasodikReszOf(fajl, meret);
  // A file of known size is a regular file, open from its start: every part
  // of it is read at offsets of its own.
  SajatSoron<Forras> forrasHely(meret > 0 ? Bajtok{fajl, 0, vagas.value_or(Bajtok::kVegeig)}
                                          : Bajtok{fajl, 0, Bajtok::kVegeig, true});
  Forras& forras = forrasHely.t;
  SajatSoron<RekordOlvaso> olvasoHely(rekordok, figyelmeztetesek, forras.BajtsorrendJel() != Jel::nincs, ErtekCel::fa,
                                      proba);
  RekordOlvaso& olvaso = olvasoHely.t;
  if (meret > 0) olvaso.Foglal(meret);
  SajatSoron<Sorok> sorokHely(forras);
  Sorok& sorok = sorokHely.t;
  SajatSoron<SorSzuro> szuroHely(sorok, forras, kodolas);
  SorSzuro& szuro = szuroHely.t;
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
  kodlap = szuro.Kodlapja();
  return hiba;
}

// The warning of a file that says it is in the set `nev` but whose bytes
// above 127, the first on line `sor`, are all UTF-8.
void UtfNyolcVolt(Figyelmeztetesek& figyelmeztetesek, std::int64_t sor, const std::string& nev) {
  figyelmeztetesek.Hozzaad(sor, FigyelmeztetesFajta::kodolas,
                           "a fajl " + csalfa::Lathato(nev) +
                               " kodolasunak mondja magat, de minden nem ASCII bajtja UTF-8: UTF-8 kodolasu "
                               "fajlkent olvasva; a --kodolas mas kodolast is megmondhat");
}

}  // namespace

std::optional<csalfa::FajlHiba> RekordokOlvasasa(std::FILE* fajl, std::uintmax_t meret, std::string_view kodolas,
                                                 Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek) {
  // Files are often labelled wrongly, and a regular file can be read again.
  // A file that says it is in an 8-bit set or ANSEL, but whose bytes above
  // 127 all form UTF-8, is UTF-8: a program labelled it wrongly far more
  // often than 8-bit text happens to be UTF-8. It is first read as UTF-8, a
  // trial that stops after the first name that is not, most often one of the
  // first persons; the trial stands, with a warning, when none is found.
  const bool talalhato = meret > 0 && kodolas.empty();
  Kodlap kodlap;
  if (talalhato) {
    const Kodlap fejlec = Fejlece(fajl);
    if (!fejlec.jelzett && fejlec.kodolas != Kodolas::utf8 && fejlec.kodolas != Kodolas::mas) {
      std::optional<csalfa::FajlHiba> proba = Olvasas(fajl, meret, "UTF-8", rekordok, figyelmeztetesek, kodlap, true);
      if (!proba && rekordok.nemUtf8Sor == 0) {
        if (rekordok.magasSor != 0) UtfNyolcVolt(figyelmeztetesek, rekordok.magasSor, fejlec.nev);
        rekordok.kodolas = "UTF-8";
        return proba;
      }
      rekordok = Rekordok();
      figyelmeztetesek = Figyelmeztetesek();
    }
  }
  std::optional<csalfa::FajlHiba> hiba = Olvasas(fajl, meret, kodolas, rekordok, figyelmeztetesek, kodlap);
  rekordok.kodolas = std::string(kodolas);
  const bool utf8Kent = kodolas.empty() && !kodlap.jelzett && kodlap.kodolas == Kodolas::utf8;
  if (hiba || !utf8Kent) return hiba;
  // ASCII holds no byte above 127: those it has are UTF-8, as they were read.
  const std::int64_t nemUtf8 = rekordok.nemUtf8Sor;
  if (nemUtf8 == 0) {
    if (rekordok.magasSor != 0 && EgyenloKisNagy(Vagott(kodlap.nev), "ASCII")) {
      UtfNyolcVolt(figyelmeztetesek, rekordok.magasSor, kodlap.nev);
    }
    return hiba;
  }
  // A file that says it is UTF-8 (or ASCII, or says nothing) but whose names
  // hold bytes that are not is, far more often than not, in the ANSI set of
  // the program that wrote it: it is read again, whole, in that set
  // (Windows-1252, or -1250 or -1251 by its LANG), with a warning on the line
  // that showed it. A stream keeps its U+FFFD.
  if (!talalhato) return hiba;
  rekordok = Rekordok();
  figyelmeztetesek = Figyelmeztetesek();
  const Kodlap utf8 = kodlap;
  hiba = Olvasas(fajl, meret, "ANSI", rekordok, figyelmeztetesek, kodlap);
  rekordok.kodolas = "ANSI";
  const Kodolas ansi = KodolasOf("ANSI", {}, utf8.nyelv);
  figyelmeztetesek.Hozzaad(nemUtf8, FigyelmeztetesFajta::kodolas,
                           (utf8.nev.empty() ? std::string("a fajl nem mondja meg a kodolasat")
                                             : "a fajl " + csalfa::Lathato(utf8.nev) + " kodolasunak mondja magat") +
                               ", de nem UTF-8 bajtok allnak benne: egeszen " +
                               (ansi == Kodolas::cp1250   ? "Windows-1250"
                                : ansi == Kodolas::cp1251 ? "Windows-1251"
                                                          : "Windows-1252") +
                               " (ANSI) kodolasu fajlkent olvasva; a --kodolas mas kodolast is megmondhat");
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
