// GEDCOM records: what the lines of a file say about its persons and families, gathered as plain tables.
#ifndef GEDCOM_REKORDOK_H
#define GEDCOM_REKORDOK_H

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FajlHiba.h>
#include <csalfa/detail/Elofeltetel.h>
#include <gedcom/Rekordsorok.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

#include "gedcom/Azonositok.h"
#include "gedcom/Dekodolas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Sorok.h"
#include "gedcom/Tomb.h"

namespace gedcom {

enum class Fajta : std::uint8_t { nincs, szemely, csalad, egyeb };

// A level-0 record with a cross-reference: its kind and index, person 1..N or
// family 0.., in four bytes, as there is one for every cross-reference of the
// file. Its line is apart, in Rekordok::rekordSorok: only a second record of
// its id asks for it.
class Rekord {
 public:
  Rekord() = default;
  // REQUIRES: index is 1.. for a person, 0..INT_MAX - 1 for a family, 0 otherwise.
  Rekord(Fajta fajta, int index)
      : kod_(fajta == Fajta::szemely  ? index
             : fajta == Fajta::csalad ? -1 - index
             : fajta == Fajta::egyeb  ? kEgyeb
                                      : 0) {
    CSALFA_EXPECTS(fajta == Fajta::szemely ? index >= 1 : fajta == Fajta::csalad ? index >= 0 : index == 0);
  }

  Fajta Fajtaja() const {
    return kod_ > 0 ? Fajta::szemely : kod_ == kEgyeb ? Fajta::egyeb : kod_ < 0 ? Fajta::csalad : Fajta::nincs;
  }
  int Index() const { return kod_ > 0 ? kod_ : kod_ == kEgyeb || kod_ == 0 ? 0 : -1 - kod_; }

 private:
  static constexpr std::int32_t kEgyeb = std::numeric_limits<std::int32_t>::min();
  // A person's index; -1 - a family's; kEgyeb; 0: no record, an id only pointed at.
  std::int32_t kod_ = 0;
};

// Lines by id: four bytes each while every line number fits them, as in any
// file under 4 GiB, eight bytes each from the first that does not.
class Sorszamok {
 public:
  std::size_t Db() const { return nagyE_ ? nagy_.size() : kicsi_.size(); }
  void Foglal(std::size_t db) { kicsi_.reserve(db); }
  // Makes it `db` lines long, new ones 0.
  void Atmeretez(std::size_t db) {
    if (nagyE_) {
      nagy_.resize(db);
    } else {
      kicsi_.resize(db);
    }
  }
  std::int64_t operator[](std::size_t i) const { return nagyE_ ? nagy_[i] : kicsi_[i]; }
  // REQUIRES: 0 <= sor.
  void Beallit(std::size_t i, std::int64_t sor) {
    CSALFA_EXPECTS(0 <= sor);
    if (!nagyE_ && sor > std::int64_t{std::numeric_limits<std::uint32_t>::max()}) Kiszelesit();
    if (nagyE_) {
      nagy_[i] = sor;
    } else {
      kicsi_[i] = static_cast<std::uint32_t>(sor);
    }
  }

 private:
  void Kiszelesit() {
    nagy_.assign(kicsi_.begin(), kicsi_.end());
    Felszabadit(kicsi_);
    nagyE_ = true;
  }

  Tomb<std::uint32_t> kicsi_;
  Tomb<std::int64_t> nagy_;
  bool nagyE_ = false;
};

// A pointer of the file: its line and the id it names.
struct Mutato {
  std::int64_t sor = 0;
  int id = Azonositok::kNincs;  // kNincs: none, or @VOID@
};

// A person's pointers; its value is in the tree of the records.
struct SzemelyRekord {
  int azon = Azonositok::kNincs;  // its own cross-reference, if it has one
  std::uint32_t famcKezdet = 0;   // its FAMC pointers: famc[famcKezdet .. + famcDb)
  std::uint32_t famcDb = 0;
};

// A FAMC pointer, what its PEDI and STAT say kept in the padding.
struct Famc {
  std::int64_t sor = 0;
  int csalad = Azonositok::kNincs;
  Szarmazas kapcsolat = Szarmazas::szuletesi;
  Orokbefogado orokbefogado = Orokbefogado::mindketto;
  bool cafolt = false;  // STAT DISPROVEN

  // Whether it may be the birth family: not adopted, foster or sealing, nor disproven.
  bool SzuletesiE() const { return !cafolt && (kapcsolat == Szarmazas::szuletesi || kapcsolat == Szarmazas::mas); }
};

// A family an ADOP event names by its FAMC: person `szemely` (from 1) was
// adopted into it, by whom its ADOP says.
struct Adop {
  std::int64_t sor = 0;
  int csalad = Azonositok::kNincs;
  int szemely = 0;
  Orokbefogado orokbefogado = Orokbefogado::mindketto;
};

// A family's first HUSB and first WIFE, Szulo(kFerj) and Szulo(kFeleseg):
// their lines and ids side by side, 24 bytes where two pointers took 32.
struct CsaladRekord {
  static constexpr std::size_t kFerj = 0;
  static constexpr std::size_t kFeleseg = 1;

  Mutato Szulo(std::size_t k) const { return {sor[k], id[k]}; }
  void Szulo(std::size_t k, const Mutato& m) {
    sor[k] = m.sor;
    id[k] = m.id;
  }

  std::array<std::int64_t, 2> sor{};  // 0: none yet
  std::array<int, 2> id{Azonositok::kNincs, Azonositok::kNincs};
};

// A CHIL pointer of family `csalad`.
struct Chil {
  std::int64_t sor = 0;
  int gyerek = Azonositok::kNincs;
  int csalad = 0;
};

// The most persons a tree can hold, and FAMC pointers the reader can count.
inline constexpr std::size_t kMaxSzemely = static_cast<std::size_t>(std::numeric_limits<int>::max()) - 1;
// The most families a file's records can index.
inline constexpr std::size_t kMaxCsalad = static_cast<std::size_t>(std::numeric_limits<int>::max());
inline constexpr std::size_t kMaxFamc = std::numeric_limits<std::uint32_t>::max();

// What the records of a file hand on to the resolution of families.
struct Rekordok {  // NOLINT(bugprone-exception-escape): moving its tree allocates, as a tree's move does
  Azonositok azonositok;
  Tomb<Rekord> rekordok;  // by id; Fajta::nincs for an id only pointed at
  Sorszamok rekordSorok;  // by id, the line of its record, until the parents are resolved
  // The persons' values, birth year and name, member p for person p, each
  // added when its record ends: the tree of the result, built in place, so
  // that the values are not held twice.
  CsalFa<TSzemely> fa;
  // The persons' values instead, where the reader was told to keep them
  // as a table (ErtekCel::tabla), to be moved elsewhere.
  Tomb<TSzemely> ertekek;
  Tomb<SzemelyRekord> szemelyek;  // person p is szemelyek[p - 1]
  // What the records say of person p, adatok[p - 1], beside its value: its
  // names' parts, sex, birth and death; its families come with resolution.
  Szemelyek adatok;
  Tomb<CsaladRekord> csaladok;
  // Of each family, its marriage and divorce; its members come with resolution.
  Csaladok csaladAdatok;
  Tomb<Famc> famc;
  Tomb<Chil> chil;
  std::vector<Adop> adop;  // in person order
  // Every record's lines, where the reader keeps them (RekordOlvaso::Tenyek).
  Rekordsorok rekordsorok;
  // The set the lines were read in whatever the header says, as
  // Beallitas::kodolas names it; empty: as the header says.
  std::string kodolas;
  // Whether what the headers declare UTF-8 was read in the ANSI set.
  bool ansiUtf8Helyett = false;
  // Whether the file's first header says GEDCOM 7 (GEDC VERS 7.0, 7.1, ...).
  bool het = false;
};

// The refusal of a record on line `sor` whose id `azon` the record on line
// `elso` has.
csalfa::FajlHiba Foglalt(std::string_view azon, std::int64_t sor, std::int64_t elso);

// Reads the records from their lines, one at a time in file order, after the
// structure of each line was checked: the persons' names and birth years,
// their FAMC pointers, the families' HUSB, WIFE and CHIL. CONC and CONT
// continue the value they stand under. (The line filter converts the lines
// to UTF-8; the records only warn of a CHAR line that a byte order mark
// overrules.)
// Where the persons' values go as their records end: into the tree of the
// records (Rekordok::fa), or a table of them (Rekordok::ertekek).
enum class ErtekCel : std::uint8_t { fa, tabla };

class RekordOlvaso {
 public:
  // `jelzett`: the file began with a byte order mark, which then decides its
  // encoding over a CHAR line.
  RekordOlvaso(Rekordok& cel, Figyelmeztetesek& figyelmeztetesek, bool jelzett, ErtekCel ertekCel = ErtekCel::fa)
      : r_(cel), figy_(figyelmeztetesek), jelzett_(jelzett), ertekCel_(ertekCel) {}

  // Reserves room for `meret` bytes of records of typical density, whose
  // ids are numbered as in a file of `szamozas` bytes where that is more
  // (the bytes are the later ones of a file).
  void Foglal(std::uintmax_t meret, std::uintmax_t szamozas = 0);

  // One line; false on a refusal of the file, its reason then in `hiba`.
  // (A reason returned for every line would be a string made and dropped
  // ten million times a large file.)
  bool Feldolgoz(const Sor& sor, std::int64_t sorszam, csalfa::FajlHiba& hiba);

  // A line of level `szint` (1 or more) that says nothing the records read,
  // taken as Feldolgoz would take it: a continued value ends there, and so
  // does a person's substructure at level 1.
  void Kihagyott(int szint) {
    folytatott_ = nullptr;
    if (szint != 1) return;
    EsemenyVege();
    alRekord_ = AlRekord::egyeb;
  }

  // Ends the last record.
  void Vege() { RekordVege(); }

  // Reads the values as GEDCOM 7 writes them (an @ doubled only where it
  // begins a value), as a header's GEDC VERS says from there on: for a part
  // of a file whose header another reader read.
  void Het(bool het) { het_ = het; }

  // Keeps every line of every record but the header (Rekordok::rekordsorok),
  // for which the filter must hand on every line (SorSzuro::MindenTeny).
  void Tenyek(bool tenyek) { tenyek_ = tenyek; }
  bool TenyekE() const { return tenyek_; }

 private:
  enum class AlRekord { egyeb, elsoNev, esemeny, famc, adop, adopFamc };
  // The events a record's level 1 lines may begin: a person's birth and
  // death and what stands in for them, a family's marriage.
  enum class EsemenyFajta : std::uint8_t {
    nincs,
    szuletes,
    kereszteles,
    halal,
    temetes,
    hazassag,
    tovabbiHazassag,
    valas,
    jegyesseg
  };

  std::optional<csalfa::FajlHiba> UjRekord(const Sor& sor, std::int64_t sorszam);
  void RekordVege();
  void SzemelySor(const Sor& sor, std::int64_t sorszam);
  void CsaladSor(const Sor& sor, std::int64_t sorszam);
  void CharSor(std::string_view nev, std::int64_t sorszam);
  Mutato MutatoOf(std::string_view ertek, std::int64_t sorszam);
  // An event's lines begin: its DATE and PLAC are looked for under it.
  void EsemenyKezdete(EsemenyFajta fajta);
  void EsemenyVege();
  void EsemenySor(const Sor& sor);
  void Folytat(std::string& ertek, int szint) {
    folytatott_ = &ertek;
    folytatottSzint_ = szint;
  }

  Rekordok& r_;
  Figyelmeztetesek& figy_;
  bool jelzett_;
  ErtekCel ertekCel_;
  Fajta rekord_ = Fajta::nincs;
  AlRekord alRekord_ = AlRekord::egyeb;
  bool fejlecben_ = false;
  bool gedcAlatt_ = false;   // a header's GEDC line and those under it
  bool het_ = false;         // the values are GEDCOM 7's
  bool tenyek_ = false;      // every record's lines are kept
  bool megtartott_ = false;  // the record being read is kept
  int fejlecDb_ = 0;         // the headers read
  bool vanNev_ = false;
  bool vanSzuletes_ = false;
  std::string nevNyers_;     // the person's first NAME, as written
  std::int64_t nevSor_ = 0;  // its line
  std::string surn_;         // the first SURN and GIVN under it
  std::string givn_;
  // An event as its lines are read: its first DATE and PLAC as written, then
  // as kept; buffers reused from person to person.
  struct Gyujtott {
    bool ismert = false;
    bool helyettes = false;
    std::string datum;
    int ev = 0;
    int ev2 = 0;
    Pontossag pontossag = Pontossag::pontos;
    std::string hely;

    void Torol() {
      ismert = helyettes = false;
      datum.clear();
      hely.clear();
      ev = ev2 = 0;
      pontossag = Pontossag::pontos;
    }
    EsemenyResz Resz() const { return {ismert, helyettes, datum, ev, ev2, pontossag, hely}; }
  };
  void Kesz(Gyujtott& e);

  EsemenyFajta esemeny_ = EsemenyFajta::nincs;
  std::string esemenyDatum_;
  std::string esemenyHely_;
  bool vanDatum_ = false;
  bool vanHely_ = false;
  bool vanHazassag_ = false;
  bool vanValas_ = false;
  bool vanJegyesseg_ = false;  // a family's ENGA
  bool masHazassagi_ = false;  // a family's MARB, MARC, MARL or MARS: a marriage's event, if not MARR
  std::string csaladAzon_;     // the family's cross-reference
  // The events of the record so far: a person's first BIRT and DEAT, and the
  // first christening and burial that have a date; a family's marriage.
  Gyujtott jegyesseg_;
  Gyujtott szuletes_;
  Gyujtott kereszteles_;
  Gyujtott halal_;
  Gyujtott temetes_;
  Gyujtott hazassag_;
  Gyujtott valas_;
  std::vector<Gyujtott> tovabbiHazassagok_;  // the MARR lines after the first
  Gyujtott kesz_;                            // the event just ended
  bool vanSex_ = false;
  Nem nem_ = Nem::ismeretlen;
  std::string utonev_;
  std::string vezeteknev_;
  std::string* folytatott_ = nullptr;
  int folytatottSzint_ = 0;
};

}  // namespace gedcom

#endif  // GEDCOM_REKORDOK_H
