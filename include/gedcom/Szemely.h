// GEDCOM persons and families: what a file records of each person (names, sex, birth, death) and of each couple.
#ifndef GEDCOM_SZEMELY_H
#define GEDCOM_SZEMELY_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <csalfa/detail/NagyLapFoglalo.h>

namespace gedcom {

// A person's sex as its SEX line says it: M, F, X (GEDCOM 7: neither only
// male nor only female), U (the file says it is not known); ismeretlen where
// the file says nothing (no SEX, or a value of none of these).
enum class Nem : std::uint8_t { ismeretlen, ferfi, no, egyeb, nemTudott };

// How a date's year is meant: ABT, EST, CAL about; BEF (and TO alone) before;
// AFT (and FROM alone) after; BET .. AND .., FROM .. TO .. between two years.
enum class Pontossag : std::uint8_t { pontos, korul, elott, utan, kozott };

struct Datum {
  // The text as the file writes it, blanks single, trimmed; empty: no date.
  std::string szoveg;
  // Its year (0 when it has none); of a range, the first year.
  int ev = 0;
  // Of a range (Pontossag::kozott), the second year; 0 otherwise.
  int ev2 = 0;
  Pontossag pontossag = Pontossag::pontos;

  friend bool operator==(const Datum&, const Datum&) = default;
};

// The date of `szoveg`: its year by the reader's year rule, and its qualifier
// in any case ("Abt 1784", "BET 1511 AND 1512"); a text that is no qualified
// date ("abt. 1784", "BET 1511") is exact.
Datum DatumOf(std::string_view szoveg);

// An event of a person or a family: a birth, a death, a marriage.
struct Esemeny {
  bool ismert = false;     // the file records the event, dated or not
  bool helyettes = false;  // a christening standing in for the birth, a burial for the death
  Datum datum;
  std::string hely;  // its PLAC, trimmed; empty: none

  friend bool operator==(const Esemeny&, const Esemeny&) = default;
};

// How a child belongs to a family of its parents: by birth (or as the file
// does not say), adopted (PEDI adopted, or an ADOP event naming the family),
// fostered, sealed (PEDI sealing), or otherwise (another PEDI word, GEDCOM
// 7's OTHER).
enum class Szarmazas : std::uint8_t { szuletesi, orokbefogadott, nevelt, pecsetelt, mas };

// Which of a family's couple adopted a child (the ADOP under an ADOP
// event's FAMC): both, or as the file does not say; the husband; the wife.
enum class Orokbefogado : std::uint8_t { mindketto, ferj, feleseg };

// A family a person is a child of besides the one its father and mother
// come from.
struct MasSzuloiCsalad {
  int csalad = -1;
  Szarmazas kapcsolat = Szarmazas::szuletesi;
  Orokbefogado orokbefogado = Orokbefogado::mindketto;
  bool cafolt = false;  // GEDCOM 7's STAT DISPROVEN: the file says the link is false

  friend bool operator==(const MasSzuloiCsalad&, const MasSzuloiCsalad&) = default;
};

// A person of the file, member i of the reader's family for szemelyek[i - 1].
struct Szemely {
  std::string utonev;      // the given names
  std::string vezeteknev;  // the surname
  Nem nem = Nem::ismeretlen;
  Esemeny szuletes;  // BIRT, or a CHR or BAPM with a date
  Esemeny halal;     // DEAT, or a BURI or CREM with a date
  // The first dated christening (CHR, BAPM) and burial (BURI, CREM) beside a
  // birth and a death of the file's own; where one stands in for them, it is
  // there, not here.
  Esemeny kereszteles;
  Esemeny temetes;
  // The family its father and mother come from, an index of the families;
  // -1 when it belongs to none. Two children of one family are siblings,
  // whether the family has parents or not.
  int szuloCsalad = -1;
  // Its families as husband or wife, in file order.
  std::vector<int> csaladjai;
  // Its other families as a child, FAMC's in file order, then those that
  // list it by CHIL alone.
  std::vector<MasSzuloiCsalad> masSzuloiCsaladok;

  friend bool operator==(const Szemely&, const Szemely&) = default;
};

// A family of the file (a FAM record), in file order.
struct Csalad {
  std::string azon;  // its cross-reference ("@F3@"), empty for none
  int ferj = 0;      // the member of its first HUSB; 0: none
  int feleseg = 0;   // of its first WIFE
  // Its children in CHIL order, each once, then the persons that name it by
  // FAMC and that it does not list, in file order.
  std::vector<int> gyermekek;
  Esemeny hazassag;  // the first MARR; of a betrothal alone, its ENGA
  // Whether the family's only couple event is a betrothal (ENGA, with no
  // MARR, MARB, MARC, MARL or MARS): its couple were betrothed, not married.
  bool jegyesseg = false;
  // The MARR lines after it, in file order: a couple married again.
  std::vector<Esemeny> tovabbiHazassagok;
  // The first DIV, with its DATE and PLAC; not one whose value is "N", which
  // PAF writes for a couple not divorced.
  Esemeny valas;

  friend bool operator==(const Csalad&, const Csalad&) = default;
};

// An event as it is added to a table: its texts as views, its date parsed.
struct EsemenyResz {
  bool ismert = false;
  bool helyettes = false;
  std::string_view datum;  // the date's text, blanks single, trimmed
  int ev = 0;
  int ev2 = 0;
  Pontossag pontossag = Pontossag::pontos;
  std::string_view hely;
};

namespace detail {

// The texts of a table of persons or families in one store: a file of
// millions holds a few dozen bytes of them a person, which separate strings
// would take in as many allocations. Places, which repeat, are kept once.
class Szovegek {
 public:
  Szovegek() = default;
  // A copy indexes its own places: the index holds views of them.
  Szovegek(const Szovegek& b) : tar_(b.tar_), helyek_(b.helyek_) { Indexel(); }
  Szovegek& operator=(const Szovegek& b) {
    if (this != &b) {
      tar_ = b.tar_;
      helyek_ = b.helyek_;
      Indexel();
    }
    return *this;
  }
  // Moving keeps the places where they are, and so the views.
  Szovegek(Szovegek&&) noexcept = default;
  Szovegek& operator=(Szovegek&&) noexcept = default;
  ~Szovegek() = default;

  // Appends `s`; where it begins.
  std::uint64_t Hozzaad(std::string_view s) {
    const std::uint64_t kezdet = tar_.size();
    tar_.insert(tar_.end(), s.begin(), s.end());
    return kezdet;
  }
  std::string_view Resz(std::uint64_t kezdet, std::uint32_t hossz) const { return {tar_.data() + kezdet, hossz}; }
  std::uint64_t Meret() const { return tar_.size(); }
  // Appends the texts of `b`, whose places this numbers as its own (Hely).
  void Hozzafuz(const Szovegek& b) { tar_.insert(tar_.end(), b.tar_.begin(), b.tar_.end()); }
  void Foglal(std::size_t bajt) { tar_.reserve(bajt); }

  // The number of place `s`, from 1; 0 for the empty place.
  std::uint32_t Hely(std::string_view s);
  std::string_view HelyNeve(std::uint32_t hely) const { return hely == 0 ? std::string_view() : helyek_[hely - 1]; }
  std::size_t HelyDb() const { return helyek_.size(); }

 private:
  void Indexel() {
    helyIndex_.clear();
    for (std::size_t i = 0; i < helyek_.size(); ++i) helyIndex_.emplace(helyek_[i], static_cast<std::uint32_t>(i + 1));
  }

  csalfa::detail::NagyLapVektor<char> tar_;
  std::deque<std::string> helyek_;  // stable, for the views of the index
  std::unordered_map<std::string_view, std::uint32_t> helyIndex_;
};

// An event in a table: 24 bytes, its texts in the table's store.
struct TaroltEsemeny {
  std::uint64_t datum = 0;
  std::uint32_t datumHossz = 0;
  std::uint32_t hely = 0;
  std::int32_t ev = 0;
  std::int32_t ev2 = 0;
};

inline constexpr std::uint8_t kIsmert = 1;
inline constexpr std::uint8_t kHelyettes = 2;
inline constexpr std::uint8_t kJegyesseg = 4;  // of a family's marriage: a betrothal alone

}  // namespace detail

// The persons of a file, person p at [p - 1]: in a compact form, each built
// as a Szemely value when asked for, and the questions commands ask of many
// persons answered without building one.
class Szemelyek {
 public:
  std::size_t size() const { return tetelek_.size(); }
  bool empty() const { return tetelek_.empty(); }

  // Person i of the table as a value.
  // REQUIRES: i < size().
  Szemely operator[](std::size_t i) const;
  // REQUIRES (each): i < size().
  Nem Neme(std::size_t i) const;
  Esemeny Szuletese(std::size_t i) const;
  Esemeny Halala(std::size_t i) const;
  int SzuloCsaladja(std::size_t i) const;
  std::span<const int> Csaladjai(std::size_t i) const;
  std::span<const MasSzuloiCsalad> MasSzuloiCsaladjai(std::size_t i) const;

  friend bool operator==(const Szemelyek& a, const Szemelyek& b);

  // Building, as a reader does: Foglal, then each person in turn, then
  // SzuloCsalad and the families as spouse (Csaladjai) once all are added.
  void Foglal(std::size_t db);
  void Hozzaad(std::string_view utonev, std::string_view vezeteknev, Nem nem, const EsemenyResz& szuletes,
               const EsemenyResz& halal, const EsemenyResz& kereszteles = {}, const EsemenyResz& temetes = {});
  // Appends the persons of `b`, after these, emptying it.
  void Atvesz(Szemelyek& b);
  // REQUIRES: i < size().
  void SzuloCsalad(std::size_t i, int csalad);
  // Person i's families, kezdet[i] .. kezdet[i + 1] of `csaladok`.
  // REQUIRES: kezdet.size() == size() + 1, its last csaladok.size().
  void Csaladjai(std::vector<std::uint64_t> kezdet, std::vector<int> csaladok);
  // Person i's other families as a child, after those of the persons before.
  // REQUIRES: i < size(), and i is no less than the last one's.
  void MasSzuloiCsaladHozzaad(std::size_t i, const MasSzuloiCsalad& cs);

 private:
  struct Tetel {
    std::uint64_t nevek = 0;  // the given names, then the surname
    std::uint32_t utonevHossz = 0;
    std::uint32_t vezeteknevHossz = 0;
    detail::TaroltEsemeny szuletes;
    detail::TaroltEsemeny halal;
    std::int32_t szuloCsalad = -1;
    Nem nem = Nem::ismeretlen;
    Pontossag szuletesPontossag = Pontossag::pontos;
    Pontossag halalPontossag = Pontossag::pontos;
    std::uint8_t szuletesJel = 0;  // detail::kIsmert, kHelyettes
    std::uint8_t halalJel = 0;
  };

  Esemeny EsemenyOf(const detail::TaroltEsemeny& e, Pontossag p, std::uint8_t jel) const;

  // A christening or a burial beside the birth or the death, with its
  // person's index: fewer persons have one, so they are kept apart, in
  // person order, the christening first.
  struct Tovabbi {
    std::size_t szemely = 0;
    bool temetes = false;
    detail::TaroltEsemeny esemeny;
    Pontossag pontossag = Pontossag::pontos;
    std::uint8_t jel = 0;
  };

  csalfa::detail::NagyLapVektor<Tetel> tetelek_;
  std::vector<Tovabbi> tovabbiak_;
  // Few persons have other parent families: kept apart, in person order.
  std::vector<std::size_t> masSzemelyek_;
  std::vector<MasSzuloiCsalad> masCsaladok_;
  detail::Szovegek szovegek_;
  std::vector<std::uint64_t> csaladKezdet_;
  std::vector<int> csaladok_;
};

// The families of a file, in file order, as compact as the persons.
class Csaladok {
 public:
  std::size_t size() const { return tetelek_.size(); }
  bool empty() const { return tetelek_.empty(); }

  // REQUIRES (each): c < size().
  Csalad operator[](std::size_t c) const;
  std::string_view Azonosito(std::size_t c) const { return szovegek_.Resz(tetelek_[c].azon, tetelek_[c].azonHossz); }
  int Ferj(std::size_t c) const { return tetelek_[c].ferj; }
  int Feleseg(std::size_t c) const { return tetelek_[c].feleseg; }
  std::span<const int> Gyermekei(std::size_t c) const;
  Esemeny Hazassaga(std::size_t c) const;  // its first marriage, or its betrothal alone

  friend bool operator==(const Csaladok& a, const Csaladok& b);

  // Building, as a reader does: Foglal, each family in turn with its
  // marriage, then its spouses and children once the persons are known.
  void Foglal(std::size_t db);
  void Hozzaad(std::string_view azon, const EsemenyResz& hazassag, const EsemenyResz& valas,
               std::span<const EsemenyResz> tovabbiHazassagok = {}, bool jegyesseg = false);
  void Atvesz(Csaladok& b);
  // REQUIRES: c < size().
  void Hazastarsak(std::size_t c, int ferj, int feleseg);
  // Family c's children, kezdet[c] .. kezdet[c + 1] of `gyermekek`.
  // REQUIRES: kezdet.size() == size() + 1, its last gyermekek.size().
  void Gyermekek(std::vector<std::uint64_t> kezdet, std::vector<int> gyermekek);

 private:
  struct Tetel {
    detail::TaroltEsemeny hazassag;
    detail::TaroltEsemeny valas;
    std::uint64_t azon = 0;
    std::uint32_t azonHossz = 0;
    std::int32_t ferj = 0;
    std::int32_t feleseg = 0;
    Pontossag pontossag = Pontossag::pontos;
    Pontossag valasPontossag = Pontossag::pontos;
    std::uint8_t jel = 0;  // detail::kIsmert, kJegyesseg
    std::uint8_t valasJel = 0;
  };

  // A marriage after a family's first, with its family's index: few families
  // have one, so they are kept apart, in family order.
  struct TovabbiHazassag {
    std::size_t csalad = 0;
    detail::TaroltEsemeny esemeny;
    Pontossag pontossag = Pontossag::pontos;
    std::uint8_t jel = 0;
  };

  csalfa::detail::NagyLapVektor<Tetel> tetelek_;
  detail::Szovegek szovegek_;
  std::vector<std::uint64_t> gyermekKezdet_;
  std::vector<int> gyermekek_;
  std::vector<TovabbiHazassag> tovabbiak_;
};

}  // namespace gedcom

#endif  // GEDCOM_SZEMELY_H
