// The GEDCOM reader: the stages of decoding, lines, records and resolution run over one file.
#include <gedcom/Gedcom.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <csalfa/Lathato.h>

#include "gedcom/Dekodolas.h"
#include "gedcom/Feloldas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szoveg.h"

namespace gedcom {
namespace {

using csalfa::Lathato;

struct FajlZaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads every line into `rekordok`, checking the structure of each: the file
// begins with 0 HEAD, every line has a level and a tag, no level is more than
// one deeper than the one before, lines of a declared code page are turned
// into UTF-8. A read error, wherever it cuts the file, is reported as itself.
Elutasitas Sorokat(Forras& forras, RekordOlvaso& olvaso) {
  Sorok sorok(forras);
  const auto olvasasiHiba = [&] { return Elutasitas{std::max<std::int64_t>(sorok.Sorszam(), 1), "olvasasi hiba"}; };
  std::string_view nyers;
  std::string atirt;
  std::string hibasResz;
  bool elso = true;
  int elozoSzint = 0;
  while (sorok.Kovetkezo(nyers)) {
    // Most lines are of a level 1 or deeper, in the usual form, with a tag
    // the records do not read: only their level is checked.
    int szint = 0;
    std::string_view cimke;
    if (!elso && olvaso.Kodlap() == Kodolas::utf8 && EgyszeruSor(nyers, szint, cimke) && szint > 0 &&
        szint <= elozoSzint + 1 && olvaso.Kihagy(szint, cimke)) {
      elozoSzint = szint;
      continue;
    }
    const std::int64_t sorszam = sorok.Sorszam();
    if (Vagott(nyers).empty()) continue;
    std::string_view s = nyers;
    if (olvaso.Kodlap() != Kodolas::utf8 && VanMagasBajt(s)) {
      if (olvaso.Kodlap() == Kodolas::mas) {
        return {sorszam, Lathato(olvaso.KodolasNev()) +
                             " kodolasu fajl nem ASCII karakterrel: ez a kodolas nem alakithato at biztonsagosan"};
      }
      UtfNyolcra(s, olvaso.Kodlap(), atirt);
      s = atirt;
    }
    Sor sor;
    Elutasitas hiba;
    if (const char* ok = Bont(s, sor, hibasResz); ok != nullptr) {
      hiba = {sorszam, hibasResz.empty() ? ok : std::string(ok) + ": '" + Lathato(hibasResz) + "'"};
    } else if (elso) {
      if (sor.szint != 0 || sor.cimke != "HEAD" || !sor.azon.empty())
        hiba = {sorszam, "a fajl nem 0 HEAD rekorddal kezdodik"};
      elso = false;
    } else if (sor.szint > elozoSzint + 1) {
      hiba = {sorszam, "a szint tobb mint eggyel melyebb az elozo sorenal: " + std::to_string(sor.szint) + " a(z) " +
                           std::to_string(elozoSzint) + " utan"};
    }
    if (hiba.ok.empty()) hiba = olvaso.Feldolgoz(sor, sorszam);
    if (!hiba.ok.empty()) {
      // A line cut short by a failed read is no fault of the file.
      if (forras.OlvasasiHibaE()) return olvasasiHiba();
      return hiba;
    }
    elozoSzint = sor.szint;
  }
  if (forras.OlvasasiHibaE()) return olvasasiHiba();
  if (forras.KodolasiHibaE()) {
    return {std::max<std::int64_t>(sorok.Sorszam(), 1), "hibas UTF-16 kodolas: parositatlan helyettesito"};
  }
  if (elso) return {1, "a fajl nem 0 HEAD rekorddal kezdodik"};
  olvaso.Vege();
  return {};
}

// Reads the records of the file `fajl`, named `nev` in the diagnostics, into
// `rekordok`; on a refusal, its "<file>:<line>: <reason>". `meret` is the
// file's size if known, 0 if not.
std::string Rekordokat(std::FILE* fajl, const std::string& nev, std::uintmax_t meret, Rekordok& rekordok,
                       Figyelmeztetesek& figyelmeztetesek) {
  Forras forras(fajl);
  RekordOlvaso olvaso(rekordok, figyelmeztetesek, forras.BajtsorrendJel() != Jel::nincs);
  if (meret > 0) olvaso.Foglal(meret);
  if (const Elutasitas hiba = Sorokat(forras, olvaso); !hiba.ok.empty()) {
    return Lathato(nev) + ":" + std::to_string(hiba.sor) + ": " + hiba.ok;
  }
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
    h.Hozzaad(sz.azon == Azonositok::kNincs ? std::string_view() : r.azonositok.Nezet(sz.azon, puffer));
  }
  return h;
}

// Once the cross-references are the result's, the tables of records and of
// ids go before the tree is built, so that the two are not held together.
void Elenged(Rekordok& r) {
  r.rekordok = {};
  r.azonositok = {};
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
  Szulok szulok = SzulokFeloldasa(rekordok, figyelmeztetesek);
  Vonalszulok& v = vonal == Vonal::apai ? szulok.apa : szulok.anya;
  (vonal == Vonal::apai ? szulok.anya : szulok.apa) = {};
  eredmeny.azonositok = HivatkozasokOf(rekordok);
  Elenged(rekordok);
  KorokBontasa(v, eredmeny.azonositok, figyelmeztetesek);
  v.sor = {};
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
  const Szulok szulok = SzulokFeloldasa(rekordok, figyelmeztetesek);
  eredmeny.azonositok = HivatkozasokOf(rekordok);
  Elenged(rekordok);
  eredmeny.csalad = CsaladEpit(rekordok, szulok, eredmeny.azonositok, figyelmeztetesek);
  Figyelmeztetesei(eredmeny, figyelmeztetesek, nev);
  return eredmeny;
}

// Opens `fajlNev` for one of the readers; a file that cannot be read gets its
// refusal in `hiba`.
template <class Eredmeny, class Olvaso>
Eredmeny Megnyitva(const std::string& fajlNev, Olvaso olvas) {
  const std::unique_ptr<std::FILE, FajlZaro> fajl(std::fopen(fajlNev.c_str(), "rb"));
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

Beolvasott GedcomBeolvas(const std::string& fajlNev, Vonal vonal) {
  return Megnyitva<Beolvasott>(fajlNev,
                               [&](std::FILE* f, std::uintmax_t meret) { return Olvas(f, fajlNev, vonal, meret); });
}

CsaladBeolvasott GedcomCsaladBeolvas(const std::string& fajlNev) {
  return Megnyitva<CsaladBeolvasott>(
      fajlNev, [&](std::FILE* f, std::uintmax_t meret) { return CsaladOlvas(f, fajlNev, meret); });
}

}  // namespace gedcom
