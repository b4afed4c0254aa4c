// The GEDCOM reader: the stages of decoding, lines, records and resolution run over one file.
#include <gedcom/Gedcom.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <csalfa/Lathato.h>
#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/FajlZaro.h>
#include <csalfa/detail/RendszerOk.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Dekodolas.h"
#include "gedcom/Feloldas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Megnyitott.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Szoveg.h"
#include "gedcom/Terv.h"

namespace gedcom {
namespace {

using csalfa::Lathato;

// Reads the records of the file `fajl` into `rekordok`; the refusal, if
// any. `meret` is the file's size if known, 0 if not.
std::optional<csalfa::FajlHiba> Rekordokat(std::FILE* fajl, std::uintmax_t meret, const Beallitas& beallitas,
                                           Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek) {
  std::optional<csalfa::FajlHiba> hiba = RekordokOlvasasa(fajl, meret, beallitas, rekordok, figyelmeztetesek);
  if (hiba) return hiba;
  // Gives the table of records one entry for each id, so that the two tables have the same length.
  rekordok.rekordok.resize(rekordok.azonositok.Db());
  return std::nullopt;
}

// Once the cross-references are the result's, the tables of records, persons
// and ids go before the tree is linked, so that they are not held together.
void Elenged(Rekordok& r) {
  // The persons' values, the tree and the family data stay in `r`, since the callers still move
  // them out after this.
  Felszabadit(r.rekordSorok);
  Felszabadit(r.rekordok);
  Felszabadit(r.szemelyek);
  Felszabadit(r.azonositok);
}

// Has to run after the last step that can add a warning, since it copies the texts and counts as
// they stand.
template <class Eredmeny>
void Figyelmeztetesei(Eredmeny& eredmeny, const Figyelmeztetesek& figyelmeztetesek, const std::string& nev) {
  const std::string fajlNev = Lathato(nev);
  eredmeny.figyelmeztetesek = figyelmeztetesek.Szovegek(fajlNev);
  eredmeny.figyelmeztetesDb = figyelmeztetesek.Db();
  eredmeny.tovabbiFigyelmeztetesek = figyelmeztetesek.Maradek(fajlNev);
}

// Reads one line of descent, the father's or the mother's. On a refusal the result holds only
// `hiba`: the warnings collected so far are not passed on.
Beolvasott Olvas(std::FILE* fajl, const std::string& nev, Vonal vonal, std::uintmax_t meret,
                 const Beallitas& beallitas) {
  Beolvasott eredmeny;
  Rekordok rekordok;
  Figyelmeztetesek figyelmeztetesek;
  eredmeny.hiba = Rekordokat(fajl, meret, beallitas, rekordok, figyelmeztetesek);
  if (eredmeny.hiba) return eredmeny;
  // Needs the tables of records and ids, so it comes before Elenged; it also fills the
  // cross-references that later warnings name persons by.
  Szulok szulok = SzulokEsHivatkozasok(rekordok, figyelmeztetesek, eredmeny.azonositok);
  Vonalszulok& v = vonal == Vonal::apai ? szulok.apa : szulok.anya;
  // Only the chosen line is linked, so the other one's arrays go at once. `v` refers into
  // `szulok`, which therefore has to live until the tree is built.
  Felszabadit(vonal == Vonal::apai ? szulok.anya : szulok.apa);
  Elenged(rekordok);
  // FaEpit requires links without a cycle, so they are broken first. The pointers' line numbers
  // serve the warnings given here and are freed right after.
  KorokBontasa(v, eredmeny.azonositok, figyelmeztetesek);
  Felszabadit(v.sor);
  eredmeny.fa = FaEpit(rekordok, v.szulo);
  eredmeny.szemelyek = std::move(rekordok.adatok);
  eredmeny.kodolas = std::move(rekordok.kodolas);
  eredmeny.ansiUtf8Helyett = rekordok.ansiUtf8Helyett;
  eredmeny.het = rekordok.het;
  eredmeny.csaladok = std::move(rekordok.csaladAdatok);
  eredmeny.rekordsorok = std::move(rekordok.rekordsorok);
  Figyelmeztetesei(eredmeny, figyelmeztetesek, nev);
  return eredmeny;
}

// Works as Olvas does, but keeps both lines of parents and has no KorokBontasa step: CsaladEpit
// itself leaves out the links that would close a cycle, over both lines together, and warns of
// them.
CsaladBeolvasott CsaladOlvas(std::FILE* fajl, const std::string& nev, std::uintmax_t meret,
                             const Beallitas& beallitas) {
  CsaladBeolvasott eredmeny;
  Rekordok rekordok;
  Figyelmeztetesek figyelmeztetesek;
  eredmeny.hiba = Rekordokat(fajl, meret, beallitas, rekordok, figyelmeztetesek);
  if (eredmeny.hiba) return eredmeny;
  const Szulok szulok = SzulokEsHivatkozasok(rekordok, figyelmeztetesek, eredmeny.azonositok);
  Elenged(rekordok);
  eredmeny.csalad = CsaladEpit(rekordok, szulok, eredmeny.azonositok, figyelmeztetesek);
  eredmeny.szemelyek = std::move(rekordok.adatok);
  eredmeny.kodolas = std::move(rekordok.kodolas);
  eredmeny.ansiUtf8Helyett = rekordok.ansiUtf8Helyett;
  eredmeny.het = rekordok.het;
  eredmeny.csaladok = std::move(rekordok.csaladAdatok);
  eredmeny.rekordsorok = std::move(rekordok.rekordsorok);
  Figyelmeztetesei(eredmeny, figyelmeztetesek, nev);
  return eredmeny;
}

}  // namespace

csalfa::FajlHiba NemOlvashato(int ok) {
  std::string uzenet = "a fájl nem olvasható";
  if (ok != 0) {
    uzenet += ": ";
    uzenet += csalfa::detail::RendszerOk(ok);
  }
  return {0, std::move(uzenet)};
}

namespace {

// Opens `fajlNev` for one of the readers; a file that cannot be read gets its
// refusal in `hiba`.
template <class Eredmeny, class Olvaso>
Eredmeny Megnyitva(const std::string& fajlNev, Olvaso olvas) {
  // Cleared first, so that an fopen that fails without setting errno does not report an older
  // error. The value is saved before the filesystem calls below can change it.
  errno = 0;
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(fajlNev.c_str(), "rb"));
  const int ok = errno;
  std::error_code hibakod;
  // On some platforms fopen opens a directory for reading and only the reads fail, so a directory
  // is refused here, with EISDIR as its reason.
  if (fajl == nullptr || std::filesystem::is_directory(fajlNev, hibakod)) {
    Eredmeny eredmeny;
    eredmeny.hiba = NemOlvashato(fajl == nullptr ? ok : EISDIR);
    return eredmeny;
  }
  // setvbuf has to come before the first read of the stream.
  std::setvbuf(fajl.get(), nullptr, _IONBF, 0);  // read in large chunks of its own
  // Only a regular file has a size to ask for; a pipe, for example, gets 0, meaning unknown. If
  // either call fails, `hibakod` is set and 0 is passed on too, not the error value of file_size.
  const std::uintmax_t meret =
      std::filesystem::is_regular_file(fajlNev, hibakod) ? std::filesystem::file_size(fajlNev, hibakod) : 0;
  return olvas(fajl.get(), hibakod ? 0 : meret);
}

}  // namespace

bool KodolasIsmertE(std::string_view nev) { return KodolasOf(nev) != Kodolas::mas; }

const char* KodolasNevei() { return KodolasNevek(); }

// For a file already open: its size is passed as unknown and the settings are the defaults. `nev`
// serves only to name the file in the warnings.
Beolvasott GedcomBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal) {
  return Olvas(fajl, nev, vonal, 0, {});
}

Beolvasott MegnyitottBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal, std::uintmax_t meret) {
  return Olvas(fajl, nev, vonal, meret, {});
}

// The encoding in the settings has to be empty or a name KodolasIsmertE accepts. `beallitas.nev`,
// if given, replaces the path in the warnings, while the file is still opened by `fajlNev`.
Beolvasott GedcomBeolvas(const std::string& fajlNev, Vonal vonal, const Beallitas& beallitas) {
  CSALFA_EXPECTS(beallitas.kodolas.empty() || KodolasIsmertE(beallitas.kodolas));
  const std::string& nev = beallitas.nev.empty() ? fajlNev : beallitas.nev;
  return Megnyitva<Beolvasott>(
      fajlNev, [&](std::FILE* f, std::uintmax_t meret) { return Olvas(f, nev, vonal, meret, beallitas); });
}

CsaladBeolvasott GedcomCsaladBeolvas(const std::string& fajlNev, const Beallitas& beallitas) {
  CSALFA_EXPECTS(beallitas.kodolas.empty() || KodolasIsmertE(beallitas.kodolas));
  const std::string& nev = beallitas.nev.empty() ? fajlNev : beallitas.nev;
  return Megnyitva<CsaladBeolvasott>(
      fajlNev, [&](std::FILE* f, std::uintmax_t meret) { return CsaladOlvas(f, nev, meret, beallitas); });
}

}  // namespace gedcom
