// Buffered, line-counting text reader for tree files: a stream buffer with fast token reads.
#ifndef CSALFA_SOROLVASO_H
#define CSALFA_SOROLVASO_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <streambuf>
#include <string>

namespace csalfa::detail {

// Reads a file once, front to back, as text: a carriage return directly before
// a line feed belongs to the line end and is dropped, so CR LF and LF files
// read alike on every platform.
//
// It is a std::streambuf, so that an std::istream laid over it reads values
// with their own operator>>. Its own operations read the tokens of the tree
// file format straight from the buffer, with the same results as formatted
// extraction in the classic locale but without its per-character cost.
// Line numbers are counted lazily, only over characters already passed.
class SorOlvaso : public std::streambuf {
 public:
  enum class Szam { rendben, fajlvege, nemSzam, tulNagy };

  // The file stays owned by the caller and must outlive the reader.
  explicit SorOlvaso(std::FILE* fajl) : fajl_(fajl), puffer_(new char[kPufferMeret]) {
    setg(puffer_.get(), puffer_.get(), puffer_.get());
    sorPoz_ = puffer_.get();
  }

  SorOlvaso(const SorOlvaso&) = delete;
  SorOlvaso& operator=(const SorOlvaso&) = delete;
  ~SorOlvaso() override = default;

  // Skips white space, line ends included; false when the file ends first.
  bool UresAtlep() {
    for (;;) {
      char* p = gptr();
      char* const veg = egptr();
      while (p < veg && UresE(*p)) ++p;
      setg(eback(), p, veg);
      if (p < veg) return true;
      if (Tolt() == traits_type::eof()) return false;
    }
  }

  // Reads a signed 32-bit decimal integer as formatted extraction does: white
  // space, an optional sign, digits; the first other character stays unread.
  // On nemSzam and tulNagy, `szoveg` receives the offending text.
  Szam EgeszOlvas(int& ertek, std::string& szoveg) {
    if (!UresAtlep()) return Szam::fajlvege;
    int c = sgetc();
    const bool negativ = c == '-';
    const bool vanElojel = c == '-' || c == '+';
    const char elojel = static_cast<char>(c);
    if (vanElojel) {
      sbumpc();
      c = sgetc();
    }
    // The magnitude may reach 2^31 only for a negative number.
    const std::int64_t hatar = std::int64_t{std::numeric_limits<int>::max()} + (negativ ? 1 : 0);
    std::int64_t abszolut = 0;
    bool vanJegy = false;
    bool tulNagy = false;
    while (c >= '0' && c <= '9') {
      vanJegy = true;
      if (tulNagy) {
        szoveg.push_back(static_cast<char>(c));
      } else {
        abszolut = abszolut * 10 + (c - '0');
        if (abszolut > hatar) {
          tulNagy = true;
          szoveg = (negativ ? "-" : "") + std::to_string(abszolut);
        }
      }
      sbumpc();
      c = sgetc();
    }
    if (!vanJegy) {
      szoveg.assign(vanElojel ? 1 : 0, elojel);
      while (c != traits_type::eof() && !UresE(static_cast<char>(c)) && szoveg.size() < kSzovegMax) {
        szoveg.push_back(static_cast<char>(c));
        sbumpc();
        c = sgetc();
      }
      return Szam::nemSzam;
    }
    if (tulNagy) return Szam::tulNagy;
    ertek = static_cast<int>(negativ ? -abszolut : abszolut);
    return Szam::rendben;
  }

  // Reads one word, a maximal run of characters other than white space, as
  // std::string extraction does; false when the file ends before a word.
  bool SzoOlvas(std::string& szo) {
    if (!UresAtlep()) return false;
    szo.clear();
    for (;;) {
      char* const kezdet = gptr();
      char* const veg = egptr();
      char* p = kezdet;
      while (p < veg && !UresE(*p)) ++p;
      szo.append(kezdet, p);
      setg(eback(), p, veg);
      if (p < veg || Tolt() == traits_type::eof()) return true;
    }
  }

  // Skips the rest of the current line, its line feed included.
  void SorVegeig() {
    for (;;) {
      char* const p = gptr();
      char* const veg = egptr();
      if (auto* lf = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(veg - p)))) {
        setg(eback(), lf + 1, veg);
        return;
      }
      setg(eback(), veg, veg);
      if (Tolt() == traits_type::eof()) return;
    }
  }

  // The 1-based line of the next unread character.
  std::int64_t Sor() {
    char* const g = gptr();
    if (g >= sorPoz_) {
      sorDb_ += std::count(sorPoz_, g, '\n');
    } else {
      sorDb_ -= std::count(g, sorPoz_, '\n');
    }
    sorPoz_ = g;
    return sorDb_ + 1;
  }

  // The line of the file's last character: where a file that ends too early
  // is reported. REQUIRES: the whole file has been read.
  std::int64_t UtolsoSor() {
    const std::int64_t sor = Sor();
    return utolso_ == '\n' ? sor - 1 : sor;
  }

  // Whether reading stopped at a read error rather than at the end of file.
  bool OlvasasiHiba() const { return hiba_; }

 protected:
  int_type underflow() override { return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : Tolt(); }

 private:
  static constexpr std::size_t kPufferMeret = std::size_t{1} << 16;
  static constexpr std::size_t kSzovegMax = 32;

  // White space of the classic locale.
  static bool UresE(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

  // Refills the buffer once the get pointer has reached its end.
  int_type Tolt() {
    if (egptr() > eback()) utolso_ = egptr()[-1];
    sorDb_ += std::count(sorPoz_, egptr(), '\n');
    char* const p = puffer_.get();
    setg(p, p, p);
    sorPoz_ = p;
    if (vege_) return traits_type::eof();

    std::size_t n = 0;
    if (tartottCr_) {
      p[n++] = '\r';
      tartottCr_ = false;
    }
    for (;;) {
      const std::size_t olvasott = std::fread(p + n, 1, kPufferMeret - n, fajl_);
      n += olvasott;
      if (olvasott == 0) {
        hiba_ = std::ferror(fajl_) != 0;
        vege_ = true;
        break;
      }
      if (p[n - 1] != '\r') break;
      // A carriage return at the end of the chunk may open a CR LF pair:
      // keep it for the next chunk, which decides.
      if (n > 1) {
        tartottCr_ = true;
        --n;
        break;
      }
    }
    n = CrLfOsszevon(p, n);
    setg(p, p, p + n);
    return n == 0 ? traits_type::eof() : traits_type::to_int_type(*p);
  }

  // Drops every carriage return that directly precedes a line feed.
  static std::size_t CrLfOsszevon(char* p, std::size_t n) {
    char* const veg = p + n;
    auto* cr = static_cast<char*>(std::memchr(p, '\r', n));
    if (cr == nullptr) return n;
    char* ir = cr;
    for (const char* olv = cr; olv < veg; ++olv) {
      if (!(*olv == '\r' && olv + 1 < veg && olv[1] == '\n')) *ir++ = *olv;
    }
    return static_cast<std::size_t>(ir - p);
  }

  std::FILE* fajl_;
  std::unique_ptr<char[]> puffer_;
  char* sorPoz_;            // line feeds before this position are in sorDb_
  std::int64_t sorDb_ = 0;  // line feeds passed
  char utolso_ = '\0';      // last character of the previous buffer
  bool tartottCr_ = false;  // a carriage return held back for the next buffer
  bool vege_ = false;
  bool hiba_ = false;
};

}  // namespace csalfa::detail

#endif  // CSALFA_SOROLVASO_H
