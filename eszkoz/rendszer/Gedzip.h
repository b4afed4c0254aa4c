// GEDZIP, GEDCOM 7's zip of a file and its media: the GEDCOM file within it, taken out to be read.
#ifndef ESZKOZ_RENDSZER_GEDZIP_H
#define ESZKOZ_RENDSZER_GEDZIP_H

#include <string>

namespace eszkoz {

// Whether the regular file `ut` begins as a zip does ("PK\3\4"): a GEDZIP
// file (.gdz), whose GEDCOM file is its entry gedcom.ged.
bool GedzipE(const std::string& ut);

// Writes the entry gedcom.ged of the GEDZIP file `ut` (named `nev` in
// messages) into the file `cel`. Throws RendszerHiba naming the file when it
// cannot: no such entry, a damaged zip, or a build without libzip.
void GedzipKibont(const std::string& ut, const std::string& nev, const std::string& cel);

}  // namespace eszkoz

#endif  // ESZKOZ_RENDSZER_GEDZIP_H
