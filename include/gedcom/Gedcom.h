// GEDCOM reader: a person tree, father line or mother line, from a lineage-linked GEDCOM file.
#ifndef GEDCOM_GEDCOM_H
#define GEDCOM_GEDCOM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/CsaladFa.h>
#include <csalfa/FajlHiba.h>
#include <csalfa/detail/NagyLapFoglalo.h>
#include <gedcom/Rekordsorok.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

namespace gedcom {

// Which parent a person's link follows: the husband (HUSB) or the wife (WIFE)
// of its family.
enum class Vonal { apai, anyai };

// The cross-reference of each person, by member index, as the file writes it
// ("@I12@"); empty for a person without one.
class Hivatkozasok {
 public:
  std::string_view Nev(int tag) const {
    const auto i = static_cast<std::size_t>(tag);
    if (i + 1 >= kezdetek_.size()) return {};
    return {tar_.data() + kezdetek_[i], kezdetek_[i + 1] - kezdetek_[i]};
  }
  // The member whose cross-reference is `azon`, or 0. Linear: for the few
  // that a command line names.
  int Keres(std::string_view azon) const {
    for (std::size_t i = 1; i + 1 < kezdetek_.size(); ++i) {
      if (Nev(static_cast<int>(i)) == azon) return static_cast<int>(i);
    }
    return 0;
  }
  // Makes room for `db` members whose cross-references take `hossz` bytes.
  void Foglal(std::size_t db, std::size_t hossz) {
    tar_.reserve(hossz);
    kezdetek_.reserve(db + 2);
  }
  // Appends the cross-reference of the next member, from 1.
  void Hozzaad(std::string_view azon) {
    if (kezdetek_.empty()) kezdetek_ = {0, 0};
    tar_.insert(tar_.end(), azon.begin(), azon.end());
    kezdetek_.push_back(tar_.size());
  }

 private:
  // A file of millions of persons fills tables of megabytes here, which
  // fault in a huge page at a time.
  template <class T>
  using Tabla = std::vector<T, csalfa::detail::NagyLapFoglalo<T>>;

  Tabla<char> tar_;
  Tabla<std::size_t> kezdetek_;  // member i's text is tar_[kezdetek_[i], kezdetek_[i + 1])
};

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
  // Why the file was refused: a structural fault or an encoding that cannot
  // be read, on its line, or a file that cannot be read (line 0); none when
  // the file was read. A refused file gives an empty tree.
  std::optional<csalfa::FajlHiba> hiba;
  // The persons' cross-references.
  Hivatkozasok azonositok;
  // The character set the file was read in whatever its header says, as
  // Beallitas::kodolas names it (a file labelled wrongly is read in another);
  // empty: as its header says.
  std::string kodolas;
  // Whether what its headers declare UTF-8 was read in the ANSI set, each
  // other set as declared: a file whose bytes said it was no UTF-8
  // (Beallitas::ansiUtf8Helyett).
  bool ansiUtf8Helyett = false;
  // Whether its first header says GEDCOM 7 (GEDC VERS 7.0, 7.1, ...), whose
  // values double only a leading @, and whose dates have a grammar of their
  // own.
  bool het = false;
  // What the file records of member i, szemelyek[i - 1]; and its families.
  Szemelyek szemelyek;
  Csaladok csaladok;
  // Every record's lines, where the reading kept them (Beallitas::tenyek).
  Rekordsorok rekordsorok;

  bool SikeresE() const { return !hiba; }
};

// A family with both parents read from a GEDCOM file, with its warnings, or
// why the file was refused.
struct CsaladBeolvasott {  // NOLINT(bugprone-exception-escape): as Beolvasott
  // Members 1..N as in Beolvasott; each with the father and the mother of the
  // rules of GedcomBeolvas.
  csalfa::CsaladFa<TSzemely> csalad;
  std::vector<std::string> figyelmeztetesek;
  std::size_t figyelmeztetesDb = 0;
  std::string tovabbiFigyelmeztetesek;
  std::optional<csalfa::FajlHiba> hiba;
  Hivatkozasok azonositok;
  std::string kodolas;
  bool ansiUtf8Helyett = false;
  bool het = false;
  Szemelyek szemelyek;
  Csaladok csaladok;
  // Every record's lines, where the reading kept them (Beallitas::tenyek).
  Rekordsorok rekordsorok;

  bool SikeresE() const { return !hiba; }
};

// How a file is read, beyond what it says itself.
struct Beallitas {
  // The character set the file is read in whatever its header declares: a
  // name CHAR lines give it, in any case (KodolasIsmertE); empty: as the
  // header says.
  std::string kodolas;
  // With an empty `kodolas`: what a header declares UTF-8 (or ASCII, or
  // nothing) is read in its ANSI set, Windows-1252, or -1250 or -1251 by its
  // LANG, and every other set as declared.
  bool ansiUtf8Helyett = false;
  // Keeps every line of every record (Beolvasott::rekordsorok), all that the
  // file records of each person and family beyond the tables; without it a
  // reading costs less time and memory.
  bool tenyek = true;
  // Reads on the calling thread alone, however large the file: for a caller
  // that runs readings side by side itself. The result is the same.
  bool egySzalon = false;
  // How the diagnostics name the file; empty: by its path. (A program that
  // reads standard input through a file of its own names it as its user did.)
  std::string nev;
};

// Whether `nev` names a character set the reader knows, as a CHAR line or
// Beallitas::kodolas may name it.
bool KodolasIsmertE(std::string_view nev);

// The names of the known sets, for a message: "UTF-8, ANSEL, ANSI, ...".
const char* KodolasNevei();

// Reads the GEDCOM 5.5, 5.5.1 or 7.0 file `fajlNev` in one pass, streamed.
//
// Lines are "level [@xref@] tag [value]", parts separated by any run of blanks
// or tabs; CR, LF and CR LF line ends mix freely; blank lines are skipped; a
// UTF-8 byte order mark is skipped and UTF-16 (with a byte order mark or
// without one) is converted to UTF-8, and so is every other set the header's
// CHAR line names (ANSEL, ANSI by the header's LANG, the ISO, DOS and
// Macintosh sets), or `beallitas` does. CONC and CONT continue the value of
// the line they stand under; @@ in a name is one @.
//
// A person's father and mother are the HUSB and WIFE of one family: the first
// of its families that has either, its FAMC families, those of PEDI birth or
// none first, each group in file order, or, with no FAMC, the FAM records
// that list it as CHIL, in file order. The tree is the father line (the
// mother line) of those. A pointer to no record, and a parent that would make
// a person its own ancestor, give a warning and no link. Beside the tree,
// what the file records of each person and family (Szemely, Csalad). Linear
// in the file, whatever the order of its records.
// REQUIRES: beallitas.kodolas is empty, or KodolasIsmertE of it.
Beolvasott GedcomBeolvas(const std::string& fajlNev, Vonal vonal = Vonal::apai, const Beallitas& beallitas = {});

// The same from an open file, read from its current position to its end;
// `nev` names it in the diagnostics. The file stays owned by the caller.
Beolvasott GedcomBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal = Vonal::apai);

// Reads the file as GedcomBeolvas does, into a family with both parents: each
// person's father and mother, linked in file order, the father before the
// mother. A link that would make a person its own ancestor over both lines is
// left out with a warning. Linear where the file has no cycle; a link inside a
// cycle costs a walk of the persons on cycles with it.
// REQUIRES: beallitas.kodolas is empty, or KodolasIsmertE of it.
CsaladBeolvasott GedcomCsaladBeolvas(const std::string& fajlNev, const Beallitas& beallitas = {});

}  // namespace gedcom

#endif  // GEDCOM_GEDCOM_H
