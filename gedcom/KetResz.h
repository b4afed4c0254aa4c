// GEDCOM reading in two parts: a large file's later half read on a thread of its own, its records then joined on.
#ifndef GEDCOM_KETRESZ_H
#define GEDCOM_KETRESZ_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <csalfa/detail/FaOlvaso.h>

#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szuro.h"

namespace gedcom {

// The later part of a file: a handle of its own, standing where the part
// begins, at a level 0 line.
struct MasodikResz {
  std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl;
  std::uintmax_t kezdet = 0;
};

// The later part of the file `fajlNev` of `meret` bytes, from the first level
// 0 line at or after its middle; none if there is none within 1 MiB of it, or
// the file does not open again.
std::optional<MasodikResz> MasodikReszOf(const std::string& fajlNev, std::uintmax_t meret);

// Reads the rest of a file of `meret` bytes in two parts at once: the calling
// thread the first part, with `szuro`, whose bytes end where `masodik`
// begins (`vege`: they were read to there already); a thread of its own the
// later part, into records and warnings of its own, which are then joined to
// `rekordok` and `figyelmeztetesek` (Osszefuz). A record's lines are all in
// one part, and the later part needs of the first only its code page, so the
// result is what reading on would give, each refusal with its line: the
// first part's first, then those the joining finds, then the later part's.
// Where no thread starts, where the first part ended in another code page
// than the later one began in (a second header declared one), or where the
// two hold more persons or FAMC pointers than one reading keeps, the later
// part is read again after the first, on the calling thread.
// REQUIRES: `olvaso` reads into `rekordok` and `figyelmeztetesek`, and has read the header.
Elutasitas KetReszben(MasodikResz masodik, std::uintmax_t meret, SorSzuro& szuro, const Sorok& sorok,
                      RekordOlvaso& olvaso, Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek, bool vege);

}  // namespace gedcom

#endif  // GEDCOM_KETRESZ_H
