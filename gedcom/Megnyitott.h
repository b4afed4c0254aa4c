// GEDCOM reading of a file its caller has opened and measured: what the named file's reading does once it is open.
#ifndef GEDCOM_MEGNYITOTT_H
#define GEDCOM_MEGNYITOTT_H

#include <cstdint>
#include <cstdio>
#include <string>

#include <csalfa/FajlHiba.h>
#include <gedcom/Gedcom.h>

namespace gedcom {

// The refusal of a file that cannot be opened, with the system's reason for
// the error number `ok` (none for 0), line 0.
csalfa::FajlHiba NemOlvashato(int ok);

// Reads the regular file `fajl`, open at its start, of `meret` bytes (0:
// unknown, read on as a stream), named `nev` in the diagnostics, as
// GedcomBeolvas(nev) does: all of it from this one open file, however it is
// read, which stays owned by the caller.
Beolvasott MegnyitottBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal, std::uintmax_t meret);

}  // namespace gedcom

#endif  // GEDCOM_MEGNYITOTT_H
