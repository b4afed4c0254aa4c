// GEDCOM writer: a family with both parents, or a tree of one line, as a lineage-linked GEDCOM 5.5.1 file.
#ifndef GEDCOM_GEDCOMIRAS_H
#define GEDCOM_GEDCOMIRAS_H

#include <optional>
#include <string>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/CsaladFa.h>
#include <csalfa/FajlHiba.h>
#include <gedcom/Gedcom.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

namespace gedcom {

// Writes `csalad` as the GEDCOM 5.5.1 file `fajl`, in UTF-8, which
// GedcomCsaladBeolvas reads back to the same persons, fathers and mothers:
//
//   0 HEAD, with SOUR CSALFA, GEDC (VERS 5.5.1, FORM LINEAGE-LINKED), CHAR UTF-8
//   member i as 0 @I<i>@ INDI, in index order: its NAME (a person's name
//     without its leading and trailing blanks, a word as it is; none for an
//     empty name), a BIRT with
//     its DATE when the year is not 0 (a negative year as "<-year> BC"), a
//     FAMC for the family it is a child of, a FAMS for each it is a parent of
//   one 0 @F<j>@ FAM for each father-and-mother pair with children (either
//     may be missing), numbered in the order of their first children: HUSB,
//     WIFE, then its children as CHIL in index order
//   0 TRLR
//
// An @ of a name is doubled, and a name that would make a line longer than
// 255 bytes goes on in CONC lines, cut between two characters that are not
// blanks. Written durably, as csalfa::FaMent writes: a regular file is
// replaced whole or not at all, the same targets are refused, and on any
// failure the target is left as it was and the reason returned, line 0.
// Refused before anything is written: an undefined member, a name holding a
// slash (it would read back as the marks of a surname) or a line end, and
// the year -2147483648, which no year of GEDCOM reads back to.
std::optional<csalfa::FajlHiba> GedcomMent(const std::string& fajl, const csalfa::CsaladFa<TSzemely>& csalad);
std::optional<csalfa::FajlHiba> GedcomMent(const std::string& fajl, const csalfa::CsaladFa<std::string>& csalad);

// A family read from a GEDCOM file, with what the reader keeps of its
// persons and families.
struct GedcomAdatok {
  const csalfa::CsaladFa<TSzemely>& csalad;
  const Hivatkozasok& azonositok;
  const Szemelyek& szemelyek;
  const Csaladok& csaladok;
  // Written as GEDCOM 7.0, as a 7 file was read (Beolvasott::het), so that
  // its dates stay in their own grammar.
  bool het = false;
  // Every line of the file's records, where the reading kept them
  // (Beolvasott::rekordsorok): each record is then written with all of them.
  const Rekordsorok* rekordsorok = nullptr;
};

// Writes a family read from a GEDCOM file back out as a GEDCOM 5.5.1 file in
// UTF-8 (with adatok.het a GEDCOM 7.0 file), each person and family with its
// own cross-reference (a person without one gets @I<index>@, or the first
// free id after it):
//
//   0 <xref> INDI: NAME "<given> /<surname>/" with what followed the surname
//     (without slashes, and with GIVN and SURN, where the name's words are not
//     the parts'), SEX M, F, X or U, BIRT (CHR for a christening) and DEAT
//     (BURI for a burial) with their DATE as read and PLAC ("Y" when known
//     with neither), FAMC for the family its parents come from, then for the
//     others that list it, FAMS for each family as spouse
//   0 <xref> FAM for every family of the file, in its order: HUSB, WIFE, CHIL
//     in its order, each MARR (a couple married again too), DIV, each with
//     its DATE and PLAC
//
// so that reading it back gives the same persons, parents, sexes, dates,
// places and families. With adatok.rekordsorok, each person and family is
// written with every line the file gave it instead (every name, event,
// note, source, parent family with its PEDI, a DIV N as it stands), and
// every other record (NOTE, SOUR, OBJE, REPO, ...) after the families, so
// that reading it back gives every fact the same. Values too long for a line go on in CONC lines (of
// 5.5.1; 7 has none), line ends in CONT lines. Written durably, as the other writers are; refused
// before anything is written: a name part holding a line end.
std::optional<csalfa::FajlHiba> GedcomMent(const std::string& fajl, const GedcomAdatok& adatok);

// The same for a tree of one line: its links are fathers (HUSB), or with
// Vonal::anyai mothers (WIFE), so that GedcomBeolvas with that line reads it
// back to the same tree. One FAM for each member with children.
std::optional<csalfa::FajlHiba> GedcomMent(const std::string& fajl, const CsalFa<TSzemely>& fa, Vonal vonal);
std::optional<csalfa::FajlHiba> GedcomMent(const std::string& fajl, const CsalFa<std::string>& fa, Vonal vonal);

}  // namespace gedcom

#endif  // GEDCOM_GEDCOMIRAS_H
