// A person's card as data: what a file records of a person and of its nearest kin, a line each, in the order a card
// shows them.
#ifndef GENEALOGIA_ADATLAP_H
#define GENEALOGIA_ADATLAP_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <gedcom/Szemely.h>
#include <gedcom/Tenyek.h>
#include <genealogia/Datumok.h>
#include <genealogia/Rokonsag.h>

namespace genealogia {

// What a line of a card says.
enum class AdatlapCimke : std::uint8_t {
  szemely,      // the person itself
  nev,          // its name, the surname in slashes
  nem,          // its sex
  szuletes,     // its birth
  kereszteles,  // its christening, standing in for a birth
  halal,        // its death
  temetes,      // its burial, standing in for a death
  apa,
  anya,
  szulo,                  // a tree file's parent
  testverek,              // where its siblings stand, for a reader that finds them itself
  testver,                // a full sibling
  feltestver,             // a half-sibling
  hazastars,              // the spouse of one of its families (no member: unknown)
  jegyes,                 // of a family of a betrothal alone, the betrothed
  hazassag,               // a marriage of that family
  jegyesseg,              // its betrothal, where the couple were betrothed alone
  valas,                  // its divorce
  gyermek,                // a child of that family (of a tree file: its child)
  orokbefogadottGyermek,  // a child adopted into that family
  neveltGyermek,          // a child fostered in it
};

struct AdatlapSor {
  AdatlapCimke cimke = AdatlapCimke::szemely;
  int tag = 0;      // the member the line names; 0: none
  std::string nev;  // of nev: "<given> /<surname>/" or, in the file's order, "/<surname>/ <given>", or either alone
  gedcom::Esemeny esemeny;                    // of szuletes .. temetes, hazassag, valas
  gedcom::Nem nem = gedcom::Nem::ismeretlen;  // of nem
};

// How a card gives the siblings: a line each, or one testverek line where
// they stand, for a reader that finds them itself (a page: a line for every
// sibling of every member grows with the square of a family's size).
enum class Testverek : std::uint8_t { soronkent, helyuk };

// The card of GEDCOM person `i`: szemely, nev, nem, szuletes (kereszteles),
// halal (temetes), apa, anya, testver, feltestver, and for each family as
// spouse hazastars, each hazassag, valas and each gyermek; a line is left
// out when it has nothing to say.
// REQUIRES: 1 <= i <= r.csalad.TagDb().
std::vector<AdatlapSor> AdatlapOf(const Rokonsag& r, int i, Testverek t = Testverek::soronkent);

// Whose a fact of a person's life is.
enum class EletFajta : std::uint8_t {
  sajat,             // the person's own event or attribute
  csaladi,           // an event of one of its families as spouse: a marriage, a divorce
  gyermekSzuletese,  // the birth of a child of one of its families
};

// A fact of a person's life, as its card lists them.
struct EletSor {
  EletFajta fajta = EletFajta::sajat;
  // The fact; of a child's birth, its date and place (tag BIRT).
  gedcom::Teny teny;
  int csalad = -1;  // of a family's event, a child's birth, an adoption: the family
  int tag = 0;      // the spouse of that family (0: none known), the child, the adoptive parent
  // The person's age on the fact's date, where both it and the birth are
  // dates; none on the birth itself.
  std::optional<Kor> kor;
};

// The life of GEDCOM person `i`: its events and attributes (t.tenyek), the
// events of its families (t.csaladok) and the births of the children born
// to them (those whose birth family they are), in the
// order of their first days, those without a date after them in the order
// of t (the person's own, then each family's, then the children's).
// REQUIRES: 1 <= i <= r.csalad.TagDb(), and t is the person's (TenyeiOf).
std::vector<EletSor> EleteOf(const Rokonsag& r, int i, const gedcom::SzemelyTenyei& t);

// The card of member `i` of a tree (a tree file's): szemely, szulo, testver
// and gyermek, its parent being its father.
// REQUIRES: 1 <= i <= cs.TagDb().
template <class T>
std::vector<AdatlapSor> FaAdatlapOf(const csalfa::CsaladFa<T>& cs, int i, Testverek t = Testverek::soronkent) {
  std::vector<AdatlapSor> sorok;
  const auto tag = [&](AdatlapCimke c, int j) {
    sorok.emplace_back();
    sorok.back().cimke = c;
    sorok.back().tag = j;
  };
  tag(AdatlapCimke::szemely, i);
  if (const int szulo = cs.Apja(i); szulo != 0) {
    tag(AdatlapCimke::szulo, szulo);
    if (t == Testverek::helyuk) {
      tag(AdatlapCimke::testverek, 0);
    } else {
      for (const csalfa::Tavolsag& d : cs.Utodok(szulo, 1)) {
        if (d.tav == 1 && d.tag != i) tag(AdatlapCimke::testver, d.tag);
      }
    }
  }
  for (const csalfa::Tavolsag& d : cs.Utodok(i, 1)) {
    if (d.tav == 1) tag(AdatlapCimke::gyermek, d.tag);
  }
  return sorok;
}

}  // namespace genealogia

#endif  // GENEALOGIA_ADATLAP_H
