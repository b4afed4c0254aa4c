// GEDCOM reading in two parts: a large file's later half read on a thread of its own, its records then joined on.
#ifndef GEDCOM_KETRESZ_H
#define GEDCOM_KETRESZ_H

#include <cstdint>
#include <cstdio>
#include <optional>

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
// calling thread the first part, with `szuro`, whose bytes end at byte
// `kezdet` (`vege`: they were read to there already); a thread of its own the
// later part, from `kezdet` on, into records and warnings of its own, which are then joined to
// `rekordok` and `figyelmeztetesek` (Osszefuz). A record's lines are all in
// one part, and the later part needs of the first only its code page, so the
// result is what reading on would give, each refusal with its line: the
// first part's first, then those the joining finds, then the later part's.
// Where no thread starts, where the first part ended in another code page
// than the later one began in (a second header declared one), or where the
// two hold more persons or FAMC pointers than one reading keeps, the later
// part is read again after the first, on the calling thread.
// REQUIRES: `olvaso` reads into `rekordok` and `figyelmeztetesek`, and has read the header.
Elutasitas KetReszben(std::FILE* fajl, std::uintmax_t kezdet, std::uintmax_t meret, SorSzuro& szuro, const Sorok& sorok,
                      RekordOlvaso& olvaso, Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek, bool vege);

}  // namespace gedcom

#endif  // GEDCOM_KETRESZ_H
