// GEDCOM lines: the decoded bytes split at any line end, each line parsed into level, cross-reference, tag and value.
#ifndef GEDCOM_SOROK_H
#define GEDCOM_SOROK_H

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gedcom/Dekodolas.h"
#include "gedcom/Szoveg.h"

namespace gedcom {

// Splits the bytes into lines at CR, LF or CR LF. Lines of any length are
// joined across chunks; the last line may lack its end.
class Sorok {
 public:
  // Numbers the lines from `elotte` + 1: those that follow `elotte` lines
  // of their file.
  explicit Sorok(Forras& forras, std::int64_t elotte = 0);

  // The next line, without its end; false at the end of the file. The view
  // lasts until the next call.
  bool Kovetkezo(std::string_view& sor) {
    // The usual case, inline: a whole line in a buffer of LF line ends, its
    // end the next bit of the buffer's LF map.
    if (!toldott_ && !crUtan_ && !vanCr_ && poz_ < veg_) {
      std::size_t szo = poz_ / 64;
      std::uint64_t bitek = lfek_[szo] & (~std::uint64_t{0} << (poz_ % 64));
      const std::size_t utolso = (veg_ - 1) / 64;
      while (bitek == 0 && szo < utolso) bitek = lfek_[++szo];
      if (bitek != 0) {
        const char* const kezdet = puffer_.get() + poz_;
        const std::size_t lf = szo * 64 + static_cast<std::size_t>(std::countr_zero(bitek));
        ++sorszam_;
        sor = std::string_view(kezdet, lf - poz_);
        poz_ = lf + 1;
        return true;
      }
    }
    return Barmely(sor);
  }

  // The number of the line last returned, from 1.
  std::int64_t Sorszam() const { return sorszam_; }
  // Once Kovetkezo has found the end: the number of the line the bytes ended
  // in, the last one returned if it had no line end, else the one after it
  // (where the bytes were cut short, as by a fault of their encoding).
  std::int64_t VegSorszam() const { return vegLezaratlan_ ? sorszam_ : sorszam_ + 1; }

 private:
  static constexpr std::size_t kMeret = std::size_t{1} << 20;

  // Kovetkezo for any line: CR line ends, a line across buffers, the end.
  bool Barmely(std::string_view& sor);

  // Reads the next buffer, maps its LFs and notes whether it holds a CR.
  void Feltolt();

  Forras& forras_;
  std::unique_ptr<char[]> puffer_;
  // Bit i of lfek_[i / 64] is set where puffer_[i] is an LF, for i < veg_.
  std::unique_ptr<std::uint64_t[]> lfek_;
  std::size_t poz_ = 0;
  std::size_t veg_ = 0;
  const char* lf_ = nullptr;  // the next LF of the buffer at or after poz_, or its end; nullptr: not looked for
  std::string toldas_;
  bool toldott_ = false;
  bool crUtan_ = false;
  bool vanCr_ = false;  // the buffer holds a CR
  std::int64_t sorszam_ = 0;
  bool vegLezaratlan_ = false;  // the last line had no line end
};

// One line: "level [@xref@] tag [value]", parts separated by runs of blanks
// or tabs. The views point into the line.
struct Sor {
  int szint = 0;          // capped at kTulMely
  std::string_view azon;  // the cross-reference of a record, with its @ signs
  std::string_view cimke;
  std::string_view ertek;  // the rest of the line, as written
};

inline constexpr int kTulMely = 1 << 30;

// Whether `s` has the form nearly every line has, "1 TAG ...": one digit,
// one blank, a tag that is no cross-reference; if so, its level and tag.
inline bool EgyszeruSor(std::string_view s, int& szint, std::string_view& cimke) {
  if (s.size() < 3 || s[0] < '0' || s[0] > '9' || s[1] != ' ' || Ures(s[2]) || s[2] == '@') {
    return false;
  }
  // Most tags have four letters.
  std::size_t i = 3;
  if (s.size() >= 7 && s[6] == ' ' && !Ures(s[3]) && !Ures(s[4]) && !Ures(s[5])) {
    i = 6;
  } else {
    while (i < s.size() && !Ures(s[i])) ++i;
  }
  szint = s[0] - '0';
  cimke = s.substr(2, i - 2);
  return true;
}

// Parses a line that is not blank into `sor`; on a structural fault returns
// its reason, with the offending part (at most 32 bytes) in `hibasResz`.
const char* Bont(std::string_view s, Sor& sor, std::string& hibasResz);

}  // namespace gedcom

#endif  // GEDCOM_SOROK_H
