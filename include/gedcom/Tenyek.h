// Every fact a GEDCOM file records of a person: its names and their parts, events and attributes, parent families
// with how it belongs to each, its families' events, notes, sources, media and associations, read from the lines the
// reader kept.
#ifndef GEDCOM_TENYEK_H
#define GEDCOM_TENYEK_H

#include <cstdint>
#include <string>
#include <vector>

#include <gedcom/Gedcom.h>
#include <gedcom/Rekordsorok.h>
#include <gedcom/Szemely.h>

namespace gedcom {

// A citation of a source: the source record's title, author and publication
// (or, of a source written inline, its text), and what the citation adds.
struct Idezes {
  std::string azon;    // the SOUR record's cross-reference; empty for an inline source
  std::string cim;     // its TITL (ABBR where it has none)
  std::string szerzo;  // AUTH
  std::string kiado;   // PUBL
  std::string oldal;   // the citation's PAGE
  int minoseg = -1;    // QUAY, 0..3; -1: none
  std::string szoveg;  // the citation's DATA TEXT, the record's TEXT, or an inline source's text
  std::vector<std::string> jegyzetek;

  friend bool operator==(const Idezes&, const Idezes&) = default;
};

// An event or an attribute of a person or a family, as the file gives it.
struct Teny {
  std::string cimke;        // its tag: BIRT, OCCU, MARR, a file's own _MILT, ...
  std::string ertek;        // its value: an occupation's text, an event's Y; empty: none
  std::string tipus;        // TYPE: what an EVEN or a FACT is, or a kind of the event
  std::string datum;        // DATE as written, blanks single; empty: none
  std::string datumFrazis;  // GEDCOM 7's PHRASE of the date
  std::string hely;         // PLAC
  std::string kor;          // AGE as the file writes it
  std::string ok;           // CAUS
  std::string ugynokseg;    // AGNC
  // Of an adoption, the family it names (FAMC) and by whom (its ADOP: HUSB,
  // WIFE, BOTH); of a family's event, which spouse it is of, where it says.
  std::string csalad;
  std::string orokbefogado;
  bool nemTortent = false;  // GEDCOM 7's NO <tag>: the event did not happen
  std::vector<std::string> jegyzetek;
  std::vector<int> forrasok;  // the numbers of its citations in SzemelyTenyei::forrasok, from 1
  std::int64_t sor = 0;       // its line in the file

  friend bool operator==(const Teny&, const Teny&) = default;
};

// A NAME of a person, with its parts.
struct NevTeny {
  std::string ertek;                // as written: "/Kovács/ Ödön"
  std::string nev;                  // as shown, slashes removed, blanks single: "Kovács Ödön"
  std::string vezeteknev;           // between the slashes, or SURN
  std::string utonev;               // the text outside the slashes, or GIVN
  std::string elotag;               // NPFX
  std::string utotag;               // NSFX, or what follows the surname after the given names: "III"
  std::string becenev;              // NICK
  std::string vezeteknevElotag;     // SPFX
  std::string tipus;                // TYPE: birth, maiden, married, aka, immigrant, professional, other
  std::string tipusFrazis;          // its PHRASE
  std::string nyelv;                // of a translation, its LANG
  std::vector<NevTeny> forditasok;  // GEDCOM 7's TRAN
  std::vector<std::string> jegyzetek;
  std::vector<int> forrasok;

  friend bool operator==(const NevTeny&, const NevTeny&) = default;
};

// A family the person is a child of.
struct SzuloiCsalad {
  int csalad = -1;  // its index among the families
  Szarmazas kapcsolat = Szarmazas::szuletesi;
  std::string frazis;        // GEDCOM 7's PHRASE of its PEDI, or PEDI's own word where it is of none of the kinds
  std::string statusz;       // GEDCOM 7's STAT: CHALLENGED, DISPROVEN, PROVEN
  std::string orokbefogado;  // of an adoption, by whom: HUSB, WIFE, BOTH
  bool szuletesi = false;    // whether it is the family the reader took its father and mother from

  friend bool operator==(const SzuloiCsalad&, const SzuloiCsalad&) = default;
};

// A multimedia object: a picture, a scan, a document.
struct Media {
  std::string fajl;      // FILE
  std::string formatum;  // FORM
  std::string cim;       // TITL

  friend bool operator==(const Media&, const Media&) = default;
};

// An association with another person: a godparent, a witness.
struct Tarsitas {
  int tag = 0;          // the member it points to; 0: none of the file
  std::string azon;     // its pointer
  std::string viszony;  // RELA (5.5.1), or ROLE with its PHRASE (7.0)
  std::vector<std::string> jegyzetek;

  friend bool operator==(const Tarsitas&, const Tarsitas&) = default;
};

// A family of the person as spouse, with what the file records of it.
struct CsaladTenyei {
  int csalad = -1;
  std::vector<Teny> tenyek;  // in file order
  std::vector<std::string> jegyzetek;
  std::vector<Media> mediak;

  friend bool operator==(const CsaladTenyei&, const CsaladTenyei&) = default;
};

// Everything the file records of a person.
struct SzemelyTenyei {
  std::vector<NevTeny> nevek;                // every NAME, in file order
  std::vector<Teny> tenyek;                  // every event and attribute, in file order
  std::vector<SzuloiCsalad> szuloiCsaladok;  // FAMC ones in file order, then the families listing it alone
  std::vector<CsaladTenyei> csaladok;        // its families as spouse, as Szemely::csaladjai orders them
  std::vector<std::string> jegyzetek;        // its own NOTE and SNOTE lines, a record's text for a pointer
  // Every citation of the person, its names, events and families, each
  // once, numbered from 1 in the order they first appear.
  std::vector<Idezes> forrasok;
  std::vector<Media> mediak;
  std::vector<Tarsitas> tarsitasok;

  friend bool operator==(const SzemelyTenyei&, const SzemelyTenyei&) = default;
};

// What the facts are read from: a reading's kept lines and tables.
struct Olvasottak {
  const Rekordsorok& rekordsorok;
  const Hivatkozasok& azonositok;
  const Szemelyek& szemelyek;
  const Csaladok& csaladok;
  bool het = false;  // GEDCOM 7's escapes of @ (Beolvasott::het)
};

// Whether `cimke` is an event or an attribute of a person or a family that
// GEDCOM 5.5.1 or 7.0 defines, or a file's own (a tag beginning with _).
bool TenyCimkeE(std::string_view cimke);

// What the file records of person `tag`; only its names, birth, death and
// families where the reading kept no lines (Beallitas::tenyek off).
// REQUIRES: 1 <= tag <= o.szemelyek.size().
SzemelyTenyei TenyeiOf(const Olvasottak& o, int tag);

}  // namespace gedcom

#endif  // GEDCOM_TENYEK_H
