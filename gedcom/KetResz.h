// GEDCOM reading in two parts: a large file's later half read on a thread of its own, its records then joined on.
#ifndef GEDCOM_KETRESZ_H
#define GEDCOM_KETRESZ_H

#include <cstdint>
#include <cstdio>
#include <optional>

#include <csalfa/FajlHiba.h>

#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szuro.h"

namespace gedcom {

// Where the later part of the regular file `fajl` of `meret` bytes begins:
// at the first level 0 line at or after its middle; none if there is none
// within 1 MiB of it. Reads at offsets of its own, leaving the file's position.
std::optional<std::uintmax_t> MasodikReszOf(std::FILE* fajl, std::uintmax_t meret);

// Reads the rest of the regular file `fajl` of `meret` bytes in two parts at
// once, both from the file already open, at offsets of their own: the
// calling thread the first part, with `szuro` (whose lines `sorok` ends at
// byte `kezdet`) into `olvaso`; a thread of its own the later part, from
// `kezdet` on, into records and warnings of its own, which are then joined
// to `rekordok` and `figyelmeztetesek` (Osszefuz). A record's lines are all
// in one part, and the later part needs of the first only the code page its
// header left, so the result is what reading on would give, each refusal
// with its line. Where no thread starts, where the first part ended in
// another code page than the later one began in (a second header declared
// one), where the later part was refused (its lines then are the file's), or
// where the two hold more persons or FAMC pointers than one reading keeps,
// the later part is read again after the first, on the calling thread.
// What the later part's lines read as UTF-8 held is taken into szuro.Nyom().
// REQUIRES: `olvaso` reads into `rekordok` and `figyelmeztetesek`, and has read the header.
std::optional<csalfa::FajlHiba> KetReszben(std::FILE* fajl, std::uintmax_t kezdet, std::uintmax_t meret,
                                           SorSzuro& szuro, const Sorok& sorok, RekordOlvaso& olvaso,
                                           Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek);

// Whether the records `b` of a file's later part, read apart from those of
// the part before it, `a`, can be joined to them: within the bounds of one
// reading, as reading on would have kept them.
bool OsszefuzhetoE(const Rekordok& a, const Rekordok& b);

// Joins the records `b` of a file's later part, which begins after `elotte`
// lines, to those of the part before it, `a`, as if the file had been read
// on: the ids first seen in `b` are given after those of `a`, in their order,
// and every person, family and pointer comes after those of `a`, with its
// line. Empties `b`, freeing each of its tables once it is joined. A record
// of `b` whose id one of `a` already has refuses the file, as the first such
// line did; the tables are then only partly joined.
// REQUIRES: OsszefuzhetoE(a, b), and `b`'s values were kept as a table (ErtekCel::tabla).
std::optional<csalfa::FajlHiba> Osszefuz(Rekordok& a, Rekordok& b, std::int64_t elotte);

}  // namespace gedcom

#endif  // GEDCOM_KETRESZ_H
