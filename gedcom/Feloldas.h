// GEDCOM resolution: the pointers of the records resolved into each person's father and mother, cycles broken, the tree
// built.
#ifndef GEDCOM_FELOLDAS_H
#define GEDCOM_FELOLDAS_H

#include <cstdint>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/CsaladFa.h>
#include <szemely/TSzemely.h>

#include <gedcom/Gedcom.h>

#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Tomb.h"

namespace gedcom {

// One parent of every person: szulo[p] (0: none) and the line of the pointer
// that named it, for p in 1..N.
struct Vonalszulok {
  Tomb<int> szulo;
  Sorszamok sor;
};

struct Szulok {
  Vonalszulok apa;   // the HUSB of the first of the person's families that has one
  Vonalszulok anya;  // the WIFE of the first that has one
};

// Resolves every pointer once, in file order, so that each one that names no
// record, or a record of another kind, gets one warning. A person's families
// are its FAMC families, those of PEDI birth (or none) first, each group in
// file order; with no FAMC, the first family that lists it as CHIL. Frees the
// pointer tables of `r`. Linear in the records.
Szulok SzulokFeloldasa(Rekordok& r, Figyelmeztetesek& figyelmeztetesek);

// The persons' cross-references, in their order, before their values leave
// the records; each whose bytes are not UTF-8 mended, as its record warned.
Hivatkozasok HivatkozasokOf(const Rekordok& r);

// Drops, from every cycle of the links of `v`, the link of its member that
// comes last in the file: linking the persons in file order, the one that
// would close the cycle. Each dropped link gets a warning naming the persons
// by their cross-references, `nevek`. Linear.
void KorokBontasa(Vonalszulok& v, const Hivatkozasok& nevek, Figyelmeztetesek& figyelmeztetesek);

// The tree of the records, `r.fa` taken over, linked by `szulo`, which holds
// no cycle, through the container's own operations.
CsalFa<TSzemely> FaEpit(Rekordok& r, const Tomb<int>& szulo);

// Which of the links p -> apa[p] and p -> anya[p] (0: none) of persons 1..N
// are kept when they are taken in file order, a person's father before its
// mother, and each that would make a person its own ancestor over both lines
// is left out: bit 1 of tartott[p] its father's, bit 2 its mother's. Only a
// link inside a strongly connected component of the links (found in one
// linear pass) can close a cycle, so only those are checked, each by a search
// from both of its ends at once through the kept links of its component, which stops
// as soon as either side runs out: a check looks at about twice the links of
// the smaller side, and of a link that joins a new person that side is small.
// `lepesDb` counts the links the checks looked at.
struct Megtartas {
  Tomb<std::uint8_t> tartott;
  std::uint64_t lepesDb = 0;
};
Megtartas KormentesKapcsolatok(const Tomb<int>& apa, const Tomb<int>& anya);

// The family of the persons of the records, `r.fa` taken over as its father
// line, with the fathers and mothers of `szulok`, the links kept as
// KormentesKapcsolatok keeps them; each left out has a warning.
csalfa::CsaladFa<TSzemely> CsaladEpit(Rekordok& r, const Szulok& szulok, const Hivatkozasok& nevek,
                                      Figyelmeztetesek& figyelmeztetesek);

}  // namespace gedcom

#endif  // GEDCOM_FELOLDAS_H
