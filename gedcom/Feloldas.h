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

// Drops, from every cycle of the links of `v`, the link of its member that
// comes last in the file: linking the persons in file order, the one that
// would close the cycle. Each dropped link gets a warning naming the persons
// by their cross-references, `nevek`. Linear.
void KorokBontasa(Vonalszulok& v, const Hivatkozasok& nevek, Figyelmeztetesek& figyelmeztetesek);

// The tree of the records, `r.fa` taken over, linked by `szulo`, which holds
// no cycle, through the container's own operations.
CsalFa<TSzemely> FaEpit(Rekordok& r, const Tomb<int>& szulo);

// The family of the persons of the records, `r.fa` taken over as its father
// line, with the fathers and mothers of `szulok`. The links are taken in file order, a person's
// father before its mother; one that would make a person its own ancestor
// over both lines is left out, with a warning. Only a link between two
// persons of one strongly connected part of the links (found in one linear
// pass) can be such, so only those are walked, and only through their part.
csalfa::CsaladFa<TSzemely> CsaladEpit(Rekordok& r, const Szulok& szulok, const Hivatkozasok& nevek,
                                      Figyelmeztetesek& figyelmeztetesek);

}  // namespace gedcom

#endif  // GEDCOM_FELOLDAS_H
