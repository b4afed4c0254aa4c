// GEDCOM persons and families: what a file records of each person (names, sex, birth, death) and of each couple.
#ifndef GEDCOM_SZEMELY_H
#define GEDCOM_SZEMELY_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/detail/NagyLapFoglalo.h>

namespace gedcom {

enum class Nem : std::uint8_t { ismeretlen, ferfi, no };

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

// A person of the file, member i of the reader's family for szemelyek[i - 1].
struct Szemely {
  std::string utonev;      // the given names
  std::string vezeteknev;  // the surname
  Nem nem = Nem::ismeretlen;
  Esemeny szuletes;  // BIRT, or a CHR or BAPM with a date
  Esemeny halal;     // DEAT, or a BURI or CREM with a date
  // The family its father and mother come from, an index of the families;
  // -1 when it belongs to none. Two children of one family are siblings,
  // whether the family has parents or not.
  int szuloCsalad = -1;
  // Its families as husband or wife, in file order.
  std::vector<int> csaladjai;

  friend bool operator==(const Szemely&, const Szemely&) = default;
};

// A family of the file (a FAM record), in file order.
struct Csalad {
  int ferj = 0;     // the member of its first HUSB; 0: none
  int feleseg = 0;  // of its first WIFE
  // Its children in CHIL order, each once, then the persons that name it by
  // FAMC and that it does not list, in file order.
  std::vector<int> gyermekek;
  Esemeny hazassag;    // the first MARR
  bool valas = false;  // it has a DIV

  friend bool operator==(const Csalad&, const Csalad&) = default;
};

// The persons and families of a file: tables of millions, which fault in a
// huge page at a time.
using Szemelyek = csalfa::detail::NagyLapVektor<Szemely>;
using Csaladok = csalfa::detail::NagyLapVektor<Csalad>;

}  // namespace gedcom

#endif  // GEDCOM_SZEMELY_H
