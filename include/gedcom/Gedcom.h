// GEDCOM reader: a person tree, father line or mother line, from a lineage-linked GEDCOM file.
#ifndef GEDCOM_GEDCOM_H
#define GEDCOM_GEDCOM_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>

namespace gedcom {

// Which parent a person's link follows: the husband (HUSB) or the wife (WIFE)
// of its family.
enum class Vonal { apai, anyai };

// What reading a GEDCOM file gives: the tree and its warnings, or why the file
// was refused.
struct Beolvasott {  // NOLINT(bugprone-exception-escape): moving its tree allocates, as a tree's move does
  // Members 1..N are the file's level-0 INDI records in file order, all
  // defined: szam the birth year (0 when unknown), nev one blank and the name.
  CsalFa<TSzemely> fa;
  // "<file>:<line>: figyelmeztetes: ...", in the order of their lines: all of
  // them, or the first 100 of a file that has more.
  std::vector<std::string> figyelmeztetesek;
  // How many warnings the file gave, all of them.
  std::size_t figyelmeztetesDb = 0;
  // Of a file with more than 100 warnings, one line that counts the rest by
  // kind; empty otherwise.
  std::string tovabbiFigyelmeztetesek;
  // "<file>:<line>: <reason>" of a structural fault or an encoding that cannot
  // be read; empty when the file was read. A refused file gives an empty tree.
  std::string hiba;

  bool SikeresE() const { return hiba.empty(); }
};

// Reads the GEDCOM 5.5, 5.5.1 or 7.0 file `fajlNev` in one pass, streamed.
//
// Lines are "level [@xref@] tag [value]", parts separated by any run of blanks
// or tabs; CR, LF and CR LF line ends mix freely; blank lines are skipped; a
// UTF-8 byte order mark is skipped and UTF-16 is converted to UTF-8. CONC and
// CONT continue the value of the line they stand under.
//
// A person's parent is the HUSB (WIFE in the mother line) of the first of its
// families that has one: its FAMC families, those of PEDI birth or none
// first, or, with no FAMC, the first FAM that lists it as CHIL. A pointer to
// no record, and a parent that would make a person its own ancestor, give a
// warning and no link. Linear in the file, whatever the order of its records.
Beolvasott GedcomBeolvas(const std::string& fajlNev, Vonal vonal = Vonal::apai);

// The same from an open file, read from its current position to its end;
// `nev` names it in the diagnostics. The file stays owned by the caller.
Beolvasott GedcomBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal = Vonal::apai);

}  // namespace gedcom

#endif  // GEDCOM_GEDCOM_H
