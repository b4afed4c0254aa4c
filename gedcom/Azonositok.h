// GEDCOM cross-references: each distinct @xref@ of a file gets a small number, its id.
#ifndef GEDCOM_AZONOSITOK_H
#define GEDCOM_AZONOSITOK_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gedcom/Tomb.h"

namespace gedcom {

// Ids are 0, 1, 2, ... in the order the cross-references first appear. The
// same text always gets the same id, whichever way it was looked up.
//
// Cross-references of the usual form, a short prefix and a number ("@I123@"),
// are looked up by their number in a table of their prefix: genealogy programs
// number their records, so the table stays dense, and a lookup is one access
// instead of a hash probe. The others go to a hash table. A prefix's table
// grows only so far as the ids it holds justify (at most four slots an id,
// beyond a first few thousand), so that memory stays in proportion to the
// file: numbers far apart ("@A8388607@" alone) are hashed instead.
class Azonositok {
 public:
  static constexpr int kNincs = -1;

  // Room for the text of a numbered cross-reference: an @, a prefix of at
  // most four, ten digits and an @.
  using Puffer = std::array<char, 16>;

  // The id of `azon` (with its @ signs), new if it was not seen before.
  int Azonosito(std::string_view azon);

  // The ids here of the cross-references of `masik`, by their ids there, as
  // Azonosito gives them, taken in that order: those new here get theirs in
  // the order they first appeared there.
  Tomb<int> Atvesz(const Azonositok& masik);

  // The cross-reference of `id`, as the file writes it.
  std::string Nev(int id) const {
    Puffer p;
    return std::string(Nezet(id, p));
  }

  // The same without a string of its own: a view into `puffer` or into the
  // table, valid while both last.
  std::string_view Nezet(int id, Puffer& puffer) const;

  // The length of that text.
  std::size_t Hossz(int id) const;

  // The number of ids given.
  std::size_t Db() const { return leirok_.size(); }

  // About `db` records are to be expected, as the file's size tells: a
  // prefix's table may have that many slots from the start, so that a file
  // that numbers its records from the highest down (@I1000000@ first) keeps
  // the table instead of hashing every one.
  void Varhato(std::size_t db) { varhato_ = db; }

  // The slots of the numbered tables, for the bound on memory.
  std::size_t TablaHelyDb() const {
    std::size_t db = 0;
    for (const Elotag& e : elotagok_) db += e.idk.size();
    return db;
  }

 private:
  static constexpr std::uint64_t kSzamozott = std::uint64_t{1} << 63;
  static constexpr std::size_t kMaxSzam = std::size_t{1} << 31;
  static constexpr std::size_t kMaxElotag = 8;
  static constexpr std::size_t kKezdoTabla = std::size_t{1} << 12;

  struct Elotag {
    std::array<char, 4> nev{};
    std::size_t hossz = 0;
    std::uint64_t kulcs = 0;  // its bytes, one a byte from the lowest, and its length above them
    std::size_t db = 0;       // ids held in idk
    Tomb<int> idk;
  };

  bool Szamozott(std::string_view azon, int& id);
  // The index of the prefix of `kulcs`, added if there is room; else
  // elotagok_.size().
  std::size_t ElotagOf(std::uint64_t kulcs, const char* nev, std::size_t hossz);
  // The id of number `szam` of prefix `e`, of text `azon`; false where the
  // table is too sparse for it.
  bool Tablabol(std::size_t e, std::size_t szam, std::string_view azon, int& id);
  int Hasitott(std::string_view azon, bool uj);
  void Novel();

  Tomb<std::uint64_t> leirok_;  // by id: a prefix and a number, or a position in kezdetek_
  std::vector<Elotag> elotagok_;
  Tomb<std::pair<std::uint64_t, int>> rekeszek_;  // hash and id of the other cross-references
  Tomb<std::size_t> kezdetek_;
  std::string tar_;
  std::size_t hasitottDb_ = 0;
  std::size_t varhato_ = 0;
};

}  // namespace gedcom

#endif  // GEDCOM_AZONOSITOK_H
