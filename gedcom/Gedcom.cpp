// The GEDCOM reader: the stages of decoding, lines, records and resolution run over one file.
#include <gedcom/Gedcom.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <csalfa/Lathato.h>
#include <csalfa/detail/FaOlvaso.h>
#include <csalfa/detail/Utf8.h>

#include "alap/Kozben.h"
#include "gedcom/Dekodolas.h"
#include "gedcom/Feloldas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/KetResz.h"
#include "gedcom/KetSzal.h"
#include "gedcom/Megnyitott.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szoveg.h"
#include "gedcom/Szuro.h"

namespace gedcom {
namespace {

using csalfa::Lathato;

// Files from this size on are read on two threads where the machine has
// them: the second thread costs a fraction of a millisecond to start.
bool KetSzalE(std::uintmax_t meret) {
  return meret >= (std::uintmax_t{1} << 20) && std::thread::hardware_concurrency() > 1;
}

// Reads the records of the file `fajl`, named `nev` in the diagnostics, into
// `rekordok`; on a refusal, its "<file>:<line>: <reason>". `meret` is the
// file's size if known, 0 if not.
std::string Rekordokat(std::FILE* fajl, const std::string& nev, std::uintmax_t meret, Rekordok& rekordok,
                       Figyelmeztetesek& figyelmeztetesek) {
  // A file of known size is a regular file, open from its start, which every
  // part of it is read from at offsets of its own.
  Forras forras = meret > 0 ? Forras(fajl, 0) : Forras(fajl);
  RekordOlvaso olvaso(rekordok, figyelmeztetesek, forras.BajtsorrendJel() != Jel::nincs);
  if (meret > 0) olvaso.Foglal(meret);
  // A large file is read in two parts at once where a record begins near its
  // middle; else its lines are filtered on one thread and its records read on
  // the other.
  std::optional<std::uintmax_t> masodik;
  if (KetSzalE(meret) && forras.BajtsorrendJel() != Jel::utf16) masodik = MasodikReszOf(fajl, meret);
  if (masodik) forras.Korlat(*masodik);
  Sorok sorok(forras);
  SorSzuro szuro(sorok, forras);
  // The header decides the code page of the lines after it, so it is read
  // here before the other thread starts.
  Kozvetlen kozvetlen{olvaso};
  bool vege = false;
  Elutasitas hiba = szuro.Fut(kozvetlen, KetSzalE(meret), vege);
  if (hiba.ok.empty() && masodik) {
    hiba = KetReszben(fajl, *masodik, meret, szuro, sorok, olvaso, rekordok, figyelmeztetesek, vege);
  } else if (hiba.ok.empty() && !vege) {
    if (std::optional<Elutasitas> ketSzalon = KetSzalon(szuro, forras, olvaso)) {
      hiba = std::move(*ketSzalon);
    } else {
      hiba = szuro.Fut(kozvetlen, false, vege);
    }
  }
  if (!hiba.ok.empty()) return Lathato(nev) + ":" + std::to_string(hiba.sor) + ": " + Indoka(hiba);
  olvaso.Vege();
  Felszabadit(rekordok.rekordSorok);
  rekordok.rekordok.resize(rekordok.azonositok.Db());
  return {};
}

// The persons' cross-references, before their values leave the records.
Hivatkozasok HivatkozasokOf(const Rekordok& r) {
  Hivatkozasok h;
  h.Foglal(r.szemelyek.size(), [&] {
    std::size_t hossz = 0;
    for (const Szemely& sz : r.szemelyek) hossz += sz.azon == Azonositok::kNincs ? 0 : r.azonositok.Hossz(sz.azon);
    return hossz;
  }());
  Azonositok::Puffer puffer;
  for (const Szemely& sz : r.szemelyek) {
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

// Resolves the parents of `r` while the persons' cross-references are
// gathered into `hivatkozasok` on a thread of its own: both only read the
// persons and the ids, and each takes about as long for a large file (20 ms
// at 10^6 persons). A small file, or a system that gives no thread, has both
// done here.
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

// Once the cross-references are the result's, the tables of records, persons
// and ids go before the tree is linked, so that they are not held together.
void Elenged(Rekordok& r) {
  Felszabadit(r.rekordok);
  Felszabadit(r.szemelyek);
  Felszabadit(r.azonositok);
}

template <class Eredmeny>
void Figyelmeztetesei(Eredmeny& eredmeny, const Figyelmeztetesek& figyelmeztetesek, const std::string& nev) {
  const std::string fajlNev = Lathato(nev);
  eredmeny.figyelmeztetesek = figyelmeztetesek.Szovegek(fajlNev);
  eredmeny.figyelmeztetesDb = figyelmeztetesek.Db();
  eredmeny.tovabbiFigyelmeztetesek = figyelmeztetesek.Maradek(fajlNev);
}

Beolvasott Olvas(std::FILE* fajl, const std::string& nev, Vonal vonal, std::uintmax_t meret) {
  Beolvasott eredmeny;
  Rekordok rekordok;
  Figyelmeztetesek figyelmeztetesek;
  eredmeny.hiba = Rekordokat(fajl, nev, meret, rekordok, figyelmeztetesek);
  if (!eredmeny.hiba.empty()) return eredmeny;
  Szulok szulok = SzulokEsHivatkozasok(rekordok, figyelmeztetesek, eredmeny.azonositok);
  Vonalszulok& v = vonal == Vonal::apai ? szulok.apa : szulok.anya;
  Felszabadit(vonal == Vonal::apai ? szulok.anya : szulok.apa);
  Elenged(rekordok);
  KorokBontasa(v, eredmeny.azonositok, figyelmeztetesek);
  Felszabadit(v.sor);
  eredmeny.fa = FaEpit(rekordok, v.szulo);
  Figyelmeztetesei(eredmeny, figyelmeztetesek, nev);
  return eredmeny;
}

CsaladBeolvasott CsaladOlvas(std::FILE* fajl, const std::string& nev, std::uintmax_t meret) {
  CsaladBeolvasott eredmeny;
  Rekordok rekordok;
  Figyelmeztetesek figyelmeztetesek;
  eredmeny.hiba = Rekordokat(fajl, nev, meret, rekordok, figyelmeztetesek);
  if (!eredmeny.hiba.empty()) return eredmeny;
  const Szulok szulok = SzulokEsHivatkozasok(rekordok, figyelmeztetesek, eredmeny.azonositok);
  Elenged(rekordok);
  eredmeny.csalad = CsaladEpit(rekordok, szulok, eredmeny.azonositok, figyelmeztetesek);
  Figyelmeztetesei(eredmeny, figyelmeztetesek, nev);
  return eredmeny;
}

// Opens `fajlNev` for one of the readers; a file that cannot be read gets its
// refusal in `hiba`.
template <class Eredmeny, class Olvaso>
Eredmeny Megnyitva(const std::string& fajlNev, Olvaso olvas) {
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(fajlNev.c_str(), "rb"));
  std::error_code hibakod;
  if (fajl == nullptr || std::filesystem::is_directory(fajlNev, hibakod)) {
    Eredmeny eredmeny;
    eredmeny.hiba = Lathato(fajlNev) + ": a fajl nem olvashato";
    return eredmeny;
  }
  std::setvbuf(fajl.get(), nullptr, _IONBF, 0);  // read in large chunks of its own
  const std::uintmax_t meret =
      std::filesystem::is_regular_file(fajlNev, hibakod) ? std::filesystem::file_size(fajlNev, hibakod) : 0;
  return olvas(fajl.get(), hibakod ? 0 : meret);
}

}  // namespace

Beolvasott GedcomBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal) { return Olvas(fajl, nev, vonal, 0); }

Beolvasott MegnyitottBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal, std::uintmax_t meret) {
  return Olvas(fajl, nev, vonal, meret);
}

Beolvasott GedcomBeolvas(const std::string& fajlNev, Vonal vonal) {
  return Megnyitva<Beolvasott>(
      fajlNev, [&](std::FILE* f, std::uintmax_t meret) { return MegnyitottBeolvas(f, fajlNev, vonal, meret); });
}

CsaladBeolvasott GedcomCsaladBeolvas(const std::string& fajlNev) {
  return Megnyitva<CsaladBeolvasott>(
      fajlNev, [&](std::FILE* f, std::uintmax_t meret) { return CsaladOlvas(f, fajlNev, meret); });
}

}  // namespace gedcom
