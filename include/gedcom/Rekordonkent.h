// GEDCOM records as the file writes them: each level-0 record's lines, in UTF-8, one record at a time.
#ifndef GEDCOM_REKORDONKENT_H
#define GEDCOM_REKORDONKENT_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <csalfa/FajlHiba.h>
#include <gedcom/Gedcom.h>

namespace gedcom {

// A level-0 record as the file writes it.
struct NyersRekord {
  std::int64_t sor = 0;    // the line of its level-0 line
  std::string_view azon;   // its cross-reference ("@I12@"), empty for none
  std::string_view cimke;  // its tag: HEAD, INDI, FAM, SOUR, TRLR, ...
  // Its lines, the level-0 line first, each ended by '\n': as the file writes
  // them, without leading blanks or the line end, decoded to UTF-8 (bytes of
  // a UTF-8 file that are not UTF-8 made U+FFFD); blank lines left out.
  std::string_view szoveg;
};

// Which records a reading gathers: asked of each level-0 record with its
// tag and cross-reference, before its lines are gathered.
using RekordSzuro = std::function<bool(std::string_view cimke, std::string_view azon)>;

// Calls `rekord` with every level-0 record of the GEDCOM file `fajlNev` that
// `kell` keeps (every one, if `kell` is empty), in file order, the views
// valid during the call. The lines are decoded and
// checked as GedcomBeolvas decodes and checks them, in the set `beallitas`
// names (the one Beolvasott::kodolas says the file was read in gives the
// same text); reading stops at the first fault, whose reason is returned,
// and at a read error.
// REQUIRES: beallitas.kodolas is empty, or KodolasIsmertE of it.
std::optional<csalfa::FajlHiba> Rekordonkent(const std::string& fajlNev, const Beallitas& beallitas,
                                             const RekordSzuro& kell,
                                             const std::function<void(const NyersRekord&)>& rekord);

}  // namespace gedcom

#endif  // GEDCOM_REKORDONKENT_H
