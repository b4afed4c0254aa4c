// GEDCOM records: what the lines of a file say about its persons and families, gathered as plain tables.
#ifndef GEDCOM_REKORDOK_H
#define GEDCOM_REKORDOK_H

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>

#include "gedcom/Azonositok.h"
#include "gedcom/Dekodolas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Sorok.h"
#include "gedcom/Tomb.h"

namespace gedcom {

enum class Fajta : std::uint8_t { nincs, szemely, csalad, egyeb };

// A level-0 record with a cross-reference. Its line is apart, in
// Rekordok::rekordSorok: only a second record of its id asks for it, and the
// resolution's lookups by id run through a table half the size.
struct Rekord {
  Fajta fajta = Fajta::nincs;
  int index = 0;  // person 1..N or family 0..
};

// A pointer of the file: its line and the id it names.
struct Mutato {
  std::int64_t sor = 0;
  int id = Azonositok::kNincs;  // kNincs: none, or @VOID@
};

// A person's pointers; its value is in the tree of the records.
struct Szemely {
  int azon = Azonositok::kNincs;  // its own cross-reference, if it has one
  std::uint32_t famcKezdet = 0;   // its FAMC pointers: famc[famcKezdet .. + famcDb)
  std::uint32_t famcDb = 0;
};

// A FAMC pointer, its family's PEDI kept in the padding.
struct Famc {
  std::int64_t sor = 0;
  int csalad = Azonositok::kNincs;
  bool szuletesi = true;  // PEDI absent or birth
};

struct Csalad {
  Mutato ferj;     // the first HUSB
  Mutato feleseg;  // the first WIFE
};

// A CHIL pointer of family `csalad`.
struct Chil {
  std::int64_t sor = 0;
  int gyerek = Azonositok::kNincs;
  int csalad = 0;
};

// The most persons a tree can hold, and FAMC pointers the reader can count.
inline constexpr std::size_t kMaxSzemely = static_cast<std::size_t>(std::numeric_limits<int>::max()) - 1;
inline constexpr std::size_t kMaxFamc = std::numeric_limits<std::uint32_t>::max();

// What the records of a file hand on to the resolution of families.
struct Rekordok {
  Azonositok azonositok;
  Tomb<Rekord> rekordok;           // by id; Fajta::nincs for an id only pointed at
  Tomb<std::int64_t> rekordSorok;  // by id, the line of its record, while the file is read
  // The persons' values, birth year and name, member p for person p, each
  // added when its record ends: the tree of the result, built in place, so
  // that the values are not held twice.
  CsalFa<TSzemely> fa;
  // Of a file's later part read apart, its persons' values instead, moved
  // into the first part's tree when the parts are joined.
  Tomb<TSzemely> reszErtekek;
  Tomb<Szemely> szemelyek;  // person p is szemelyek[p - 1]
  Tomb<Csalad> csaladok;
  Tomb<Famc> famc;
  Tomb<Chil> chil;
};

// A refusal of the file: its line and reason.
struct Elutasitas {
  std::int64_t sor = 0;
  std::string ok;
};

// Whether the records `b` of a file's later part, read apart from those of
// the part before it, `a`, can be joined to them: within the bounds above,
// as reading on would have kept them.
bool OsszefuzhetoE(const Rekordok& a, const Rekordok& b);

// Joins the records `b` of a file's later part, which begins after `elotte`
// lines, to those of the part before it, `a`, as if the file had been read
// on: the ids first seen in `b` are given after those of `a`, in their order,
// and every person, family and pointer comes after those of `a`, with its
// line. Empties `b`, freeing each of its tables once it is joined. A record
// of `b` whose id one of `a` already has refuses the file, as the first such
// line did; the tables are then only partly joined.
// REQUIRES: OsszefuzhetoE(a, b), and `b` was read by a RekordOlvaso told Folytatja.
std::optional<Elutasitas> Osszefuz(Rekordok& a, Rekordok& b, std::int64_t elotte);

// Reads the records from their lines, one at a time in file order, after the
// structure of each line was checked: the persons' names and birth years,
// their FAMC pointers, the families' HUSB, WIFE and CHIL, the encoding the
// header declares. CONC and CONT continue the value they stand under.
class alignas(kGyorsitotarSor) RekordOlvaso {
 public:
  // `jelzett`: the file began with a byte order mark, which then decides its
  // encoding over a CHAR line.
  RekordOlvaso(Rekordok& cel, Figyelmeztetesek& figyelmeztetesek, bool jelzett)
      : r_(cel), figy_(figyelmeztetesek), jelzett_(jelzett) {}

  // The lines are a later part of the file that `elozo` reads the first
  // part of, from its header on: its code page holds here too, and the
  // persons' values are kept for joining (Rekordok::reszErtekek).
  // REQUIRES: nothing was reserved or read yet.
  void Folytatja(const RekordOlvaso& elozo);

  // Reserves room for a file of `meret` bytes of typical density; for a
  // later part of `meret` bytes, room for it, and ids as numbered across
  // its file of `fajlMeret`.
  void Foglal(std::uintmax_t meret, std::uintmax_t fajlMeret = 0);

  // One line; false on a refusal of the file, its reason then in `hiba`.
  // (A reason returned for every line would be a string made and dropped
  // ten million times a large file.)
  bool Feldolgoz(const Sor& sor, std::int64_t sorszam, Elutasitas& hiba);

  // A line of level `szint` (1 or more) that says nothing the records read,
  // taken as Feldolgoz would take it: a continued value ends there, and so
  // does a person's substructure at level 1.
  void Kihagyott(int szint) {
    folytatott_ = nullptr;
    if (szint == 1) alRekord_ = AlRekord::egyeb;
  }

  // Ends the last record.
  void Vege() { RekordVege(); }

  // The code page the header declares, for the lines that follow.
  Kodolas Kodlap() const { return kodolas_; }
  const std::string& KodolasNev() const { return kodolasNev_; }

 private:
  enum class AlRekord { egyeb, elsoSzuletes, famc };

  Elutasitas UjRekord(const Sor& sor, std::int64_t sorszam);
  void RekordVege();
  void SzemelySor(const Sor& sor, std::int64_t sorszam);
  void CsaladSor(const Sor& sor, std::int64_t sorszam);
  void Kodolast(std::string_view nev, std::int64_t sorszam);
  Mutato MutatoOf(std::string_view ertek, std::int64_t sorszam);
  void Folytat(std::string& ertek, int szint) {
    folytatott_ = &ertek;
    folytatottSzint_ = szint;
  }

  Rekordok& r_;
  Figyelmeztetesek& figy_;
  bool jelzett_;
  bool resz_ = false;  // the records of a later part
  Kodolas kodolas_ = Kodolas::utf8;
  std::string kodolasNev_;
  Fajta rekord_ = Fajta::nincs;
  AlRekord alRekord_ = AlRekord::egyeb;
  bool fejlecben_ = false;
  bool vanNev_ = false;
  bool vanSzuletes_ = false;
  bool vanDatum_ = false;
  std::string nevNyers_;    // the person's first NAME, as written
  std::string datumNyers_;  // the first DATE under the person's first BIRT
  std::string* folytatott_ = nullptr;
  int folytatottSzint_ = 0;
};

}  // namespace gedcom

#endif  // GEDCOM_REKORDOK_H
