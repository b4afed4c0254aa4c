// The lines of a file's records kept whole: every fact a file records of its persons, families, notes, sources and
// media, as the file writes it, for whoever asks more of a record than the tables of persons and families hold.
#ifndef GEDCOM_REKORDSOROK_H
#define GEDCOM_REKORDSOROK_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <csalfa/detail/NagyLapFoglalo.h>

namespace gedcom {

// A line of a record: its level (0 for the record's own line), its
// cross-reference (of the level 0 line), tag and value as the file writes
// them, decoded to UTF-8 (a value's CONC and CONT lines joined into it, a
// CONT as a line end; @@ as the file writes it), and its line in the file.
// The views point into the store that gave the line.
struct RekordSor {
  int szint = 0;
  std::string_view azon;
  std::string_view cimke;
  std::string_view ertek;
  std::int64_t sor = 0;
};

// The records of a file, each as its lines (RekordSor): persons by member,
// families by index, the other records (NOTE, SOUR, OBJE, REPO, SNOTE, SUBM
// and a file's own) in file order. The header and the trailer are not kept.
// A line takes seven bytes beside its tag and value.
class Rekordsorok {
 public:
  // Whether the reading kept the records (Beallitas::tenyek).
  bool UresE() const { return szemelyek_.empty() && csaladok_.empty() && egyebek_.empty(); }
  std::size_t SzemelyDb() const { return szemelyek_.size(); }
  std::size_t CsaladDb() const { return csaladok_.size(); }
  std::size_t EgyebDb() const { return egyebek_.size(); }

  // The lines of person `tag` (from 1), family `c`, other record `r`; none
  // where the records were not kept.
  std::vector<RekordSor> Szemelye(int tag) const;
  std::vector<RekordSor> Csaladja(std::size_t c) const;
  std::vector<RekordSor> Egyeb(std::size_t r) const;
  // The lines of the other record whose cross-reference is `azon` ("@N1@");
  // none where there is no such record. Linear in the other records: for
  // the few a card points to.
  std::vector<RekordSor> Rekord(std::string_view azon) const;

  // Building, as a reader does, in file order: a record's level 0 line, each
  // line under it, a CONC or CONT to the line before it.
  enum class Fajta : std::uint8_t { szemely, csalad, egyeb };
  void Kezd(Fajta fajta, std::string_view azon, std::string_view cimke, std::string_view ertek, std::int64_t sor);
  // REQUIRES: a record was begun (Kezd), and 1 <= szint.
  void Hozzaad(int szint, std::string_view cimke, std::string_view ertek, std::int64_t sor);
  // Continues the last line's value: CONT with a line end first.
  // REQUIRES: a record was begun (Kezd).
  void Folytat(bool cont, std::string_view ertek);
  // The level of the last line; -1 before the first.
  int UtolsoSzint() const { return utolsoSzint_; }
  void Foglal(std::size_t bajt) { tar_.reserve(bajt); }
  // Appends the records of `b`, read from the part of the file after these
  // `elotte` lines, emptying it. Its store is taken over as it is, not
  // copied: a file's second half is not written into memory twice.
  void Atvesz(Rekordsorok& b, std::int64_t elotte);

 private:
  struct Kezdet {
    std::uint64_t hely = 0;  // where its level 0 line begins in its store
    std::int64_t sor = 0;    // the line of its level 0 line
    std::uint32_t tar = 0;   // its store: 0 tar_, k korabbiak_[k - 1]
  };
  const char* Tar(const Kezdet& k, std::size_t& meret) const;
  std::vector<RekordSor> Sorai(const Kezdet& k) const;

  // Each line: its level (a byte; deeper ones as 255), its distance in lines
  // from the line before (a varint, 0 on a level 0 line), its tag's length
  // (a varint) and tag, of a level 0 line its cross-reference's length and
  // text, then its value's length (four bytes, which Folytat rewrites) and
  // value, last so that a CONC appends where the store ends.
  csalfa::detail::NagyLapVektor<char> tar_;
  // The stores of later parts of the file taken over (Atvesz).
  std::vector<csalfa::detail::NagyLapVektor<char>> tovabbiak_;
  std::vector<Kezdet> szemelyek_;
  std::vector<Kezdet> csaladok_;
  std::vector<Kezdet> egyebek_;
  std::uint64_t ertekHossz_ = 0;  // where the last line's value length is
  std::int64_t utolsoSor_ = 0;
  int utolsoSzint_ = -1;
};

}  // namespace gedcom

#endif  // GEDCOM_REKORDSOROK_H
