// Buffered, line-counting text reader for tree files: a stream buffer with fast token reads.
#ifndef CSALFA_SOROLVASO_H
#define CSALFA_SOROLVASO_H

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <streambuf>
#include <string>

// Marks the rarely taken paths of the reader, kept out of the hot loops.
#if defined(__GNUC__)
#define CSALFA_DETAIL_RITKA __attribute__((noinline, cold))
#else
#define CSALFA_DETAIL_RITKA
#endif

namespace csalfa::detail {

// Reads a file once, front to back, as text: a carriage return directly before
// a line feed belongs to the line end and is dropped, so CR LF and LF files
// read alike on every platform.
//
// It is a std::streambuf, so that an std::istream laid over it reads values
// with their own operator>>. Its own operations read the tokens of the tree
// file format straight from the buffer, with the same results as formatted
// extraction in the classic locale but without its per-character cost. The
// bulk readers take plain lines in place and leave anything unusual to the
// token readers, which handle every case.
//
// Line feeds are counted as the reader passes them; what a stream laid over
// the buffer has read is counted when the line is next asked for.
class SorOlvaso : public std::streambuf {
 public:
  enum class Szam { rendben, fajlvege, nemSzam, tulNagy };

#if defined(CSALFA_OLVASO_MIN_PUFFER)
  static constexpr std::uintmax_t kMinPuffer = CSALFA_OLVASO_MIN_PUFFER;
#else
  static constexpr std::uintmax_t kMinPuffer = 1U << 12;
#endif

  // A buffer of a quarter of the file, within 4 KiB and 256 KiB: few reads for
  // a small file, which costs a system call each, and little memory beside
  // the table for any file.
  // A build may lower the floor (CSALFA_OLVASO_MIN_PUFFER; the fuzz build
  // does) so that short inputs cross buffer edges too.
  static std::size_t PufferMeret(std::uintmax_t fajlMeret) {
    return static_cast<std::size_t>(std::clamp<std::uintmax_t>(fajlMeret / 4, kMinPuffer, 1U << 18));
  }

  // Reads `fajl` through a buffer of `pufferMeret` bytes. The file stays owned
  // by the caller and must outlive the reader.
  SorOlvaso(std::FILE* fajl, std::size_t pufferMeret)
      : fajl_(fajl), pufferMeret_(std::max<std::size_t>(pufferMeret, 2)), puffer_(new char[pufferMeret_]) {
    setg(puffer_.get(), puffer_.get(), puffer_.get());
    sorPoz_ = puffer_.get();
  }

  SorOlvaso(const SorOlvaso&) = delete;
  SorOlvaso& operator=(const SorOlvaso&) = delete;
  ~SorOlvaso() override = default;

  // Skips white space, line ends included; false when the file ends first.
  bool UresAtlep() {
    Sor();
    for (;;) {
      char* p = gptr();
      char* const veg = egptr();
      sorDb_ += UresenAt(p, veg);
      Elore(p);
      if (p < veg) return true;
      if (Tolt() == traits_type::eof()) return false;
    }
  }

  // Reads a signed 32-bit decimal integer as formatted extraction does: white
  // space, an optional sign, digits; the first other character stays unread.
  // On nemSzam and tulNagy, HibasSzoveg() gives the offending text.
  Szam EgeszOlvas(int& ertek) {
    if (!UresAtlep()) return Szam::fajlvege;
    // The common case: a number of at most ten digits that ends inside the buffer.
    const char* p = gptr();
    if (EgyszeruSzam(p, egptr(), ertek)) {
      Elore(p);
      return Szam::rendben;
    }
    return EgeszLassan(ertek);
  }

  // The text of the last number that could not be read, cut after 32
  // characters: an overlong number is read no further than that.
  const std::string& HibasSzoveg() const { return hibasSzoveg_; }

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
      Elore(p);
      if (p < veg || Tolt() == traits_type::eof()) return true;
    }
  }

  // Reads up to `db` words as SzoOlvas would, handing each to
  // `tarol(kezdet, veg)`; returns how many it read, fewer only at the end of
  // the file. Words that lie inside the buffer are handed over in place.
  template <class Tarolo>
  int SzavakOlvas(int db, Tarolo tarol) {
    Sor();
    int olvasott = 0;
    std::string hataron;
    while (olvasott < db) {
      char* p = gptr();
      char* const veg = egptr();
      std::int64_t sorvegek = 0;
      for (; olvasott < db; ++olvasott) {
        sorvegek += UresenAt(p, veg);
        char* const kezdet = p;
        while (p < veg && !UresE(*p)) ++p;
        if (p == veg) {  // the buffer ends here or inside the word
          p = kezdet;
          break;
        }
        tarol(static_cast<const char*>(kezdet), static_cast<const char*>(p));
      }
      sorDb_ += sorvegek;
      Elore(p);
      if (olvasott == db) break;
      if (!SzoOlvas(hataron)) break;
      tarol(static_cast<const char*>(hataron.data()), static_cast<const char*>(hataron.data() + hataron.size()));
      ++olvasott;
    }
    return olvasott;
  }

  // Reads up to `db` link lines, each a child index, a parent index and the
  // rest of its line, and hands them to `elfogad(gyerek, szulo, sor)`, where
  // `sor` is the child's line. Only lines that lie wholly inside the buffer,
  // with numbers that need no care, are taken, and only while `elfogad`
  // accepts them; reading stops before any other line, which the caller then
  // reads token by token. Returns how many lines it took.
  template <class Elfogado>
  int KapcsolatSorokOlvas(int db, Elfogado elfogad) {
    Sor();
    if (gptr() == egptr() && Tolt() == traits_type::eof()) return 0;
    char* p = gptr();
    char* const veg = egptr();
    std::int64_t sorDb = sorDb_;
    int olvasott = 0;
    for (; olvasott < db; ++olvasott) {
      const char* q = p;
      std::int64_t s = sorDb;
      int gyerek = 0;
      int szulo = 0;
      s += UresenAt(q, veg);
      const std::int64_t gyerekSor = s + 1;
      if (!EgyszeruSzam(q, veg, gyerek)) break;
      s += UresenAt(q, veg);
      if (!EgyszeruSzam(q, veg, szulo)) break;
      const char* lf = q;
      while (lf < veg && *lf != '\n') ++lf;
      if (lf == veg || !elfogad(gyerek, szulo, gyerekSor)) break;
      p = const_cast<char*>(lf + 1);
      sorDb = s + 1;
    }
    Elore(p);
    sorDb_ = sorDb;
    return olvasott;
  }

  // Skips the rest of the current line, its line feed included.
  void SorVegeig() {
    Sor();
    for (;;) {
      char* const p = gptr();
      char* const veg = egptr();
      char* const lf =
          p < veg && *p == '\n' ? p : static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(veg - p)));
      if (lf != nullptr) {
        ++sorDb_;
        Elore(lf + 1);
        return;
      }
      Elore(veg);
      if (Tolt() == traits_type::eof()) return;
    }
  }

  // The 1-based line of the next unread character. The reader's own
  // operations keep the count up to date as they go; what a stream laid over
  // the buffer has read is counted here, once.
  std::int64_t Sor() {
    char* const g = gptr();
    if (g == sorPoz_) return sorDb_ + 1;
    if (g > sorPoz_) {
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

  // Whether reading stopped at a read error rather than at the end of file:
  // what was read before may then look like a whole file that is not.
  bool OlvasasiHiba() const { return hiba_; }

 protected:
  int_type underflow() override { return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : Tolt(); }

 private:
  static constexpr std::size_t kSzovegMax = 32;

  // White space of the classic locale.
  static bool UresE(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static bool JegyE(int c) { return c >= '0' && c <= '9'; }

  // Moves `p` over white space before `veg`; returns the line feeds passed.
  template <class Karakter>
  static std::int64_t UresenAt(Karakter*& p, const char* veg) {
    std::int64_t sorvegek = 0;
    while (p < veg && UresE(*p)) sorvegek += *p++ == '\n' ? 1 : 0;
    return sorvegek;
  }
  // The largest magnitude of an int with the given sign.
  static std::int64_t Hatar(bool negativ) { return std::int64_t{std::numeric_limits<int>::max()} + (negativ ? 1 : 0); }

  // Parses a number of at most ten digits, with an optional sign, that ends
  // before `veg` and fits an int; on success moves `p` past it.
  static bool EgyszeruSzam(const char*& p, const char* veg, int& ertek) {
    const char* q = p;
    if (q == veg) return false;
    const bool negativ = *q == '-';
    if (negativ || *q == '+') ++q;
    std::int64_t abszolut = 0;
    if (const int jegyDb = RovidSzam(q, veg, abszolut); jegyDb > 0) {
      q += jegyDb;  // fewer than eight digits, followed by something else
    } else {
      const char* const jegyek = q;
      const char* const hatar = veg - jegyek > 10 ? jegyek + 10 : veg;
      while (q < hatar && JegyE(*q)) abszolut = abszolut * 10 + (*q++ - '0');
      if (q == veg || q == jegyek || JegyE(*q) || abszolut > Hatar(negativ)) return false;
    }
    ertek = static_cast<int>(negativ ? -abszolut : abszolut);
    p = q;
    return true;
  }

  // Reads one to seven digits at `q` at once, without a branch per digit, when
  // eight bytes can be read there and a character other than a digit follows
  // the digits within them; returns how many digits it read, or 0.
  static int RovidSzam(const char* q, const char* veg, std::int64_t& ertek) {
    if constexpr (std::endian::native == std::endian::little) {
      if (veg - q < 8) return 0;
      std::uint64_t szo = 0;
      std::memcpy(&szo, q, sizeof szo);
      const std::uint64_t jegyek = szo ^ 0x3030303030303030U;  // a digit byte becomes 0 to 9
      // The high bit of each byte that is no digit (carries run only towards
      // later bytes, after the first one that matters).
      const std::uint64_t nemJegy = ((jegyek + 0x7676767676767676U) | jegyek) & 0x8080808080808080U;
      if (nemJegy == 0) return 0;
      const int db = std::countr_zero(nemJegy) / 8;
      if (db == 0) return 0;
      // The digits moved to the top bytes, leading zeros below them, then
      // combined pairwise, in fours and in eights.
      std::uint64_t v = jegyek << (8 * (8 - db));
      v = (v * 10) + (v >> 8);
      v = (((v & 0x000000FF000000FFU) * 0x000F424000000064U) +
           (((v >> 16) & 0x000000FF000000FFU) * 0x0000271000000001U)) >>
          32;
      ertek = static_cast<std::int64_t>(v);
      return db;
    } else {
      static_cast<void>(q);
      static_cast<void>(veg);
      static_cast<void>(ertek);
      return 0;
    }
  }

  // EgeszOlvas character by character: numbers that cross the end of the
  // buffer, overlong or out of range numbers, and text that is no number.
  CSALFA_DETAIL_RITKA Szam EgeszLassan(int& ertek) {
    std::string& szoveg = hibasSzoveg_;
    int c = sgetc();
    const bool negativ = c == '-';
    const bool vanElojel = c == '-' || c == '+';
    const char elojel = static_cast<char>(c);
    if (vanElojel) {
      sbumpc();
      c = sgetc();
    }
    std::int64_t abszolut = 0;
    bool vanJegy = false;
    bool tulNagy = false;
    while (JegyE(c)) {
      vanJegy = true;
      if (tulNagy) {
        // The load stops at this number, so the rest of it needs no reading.
        if (szoveg.size() == kSzovegMax) {
          szoveg += "...";
          break;
        }
        szoveg.push_back(static_cast<char>(c));
      } else {
        abszolut = abszolut * 10 + (c - '0');
        if (abszolut > Hatar(negativ)) {
          tulNagy = true;
          szoveg = std::to_string(negativ ? -abszolut : abszolut);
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

  // Moves the get pointer forward within the buffer over characters whose
  // line feeds are already counted.
  void Elore(const char* p) {
    gbump(static_cast<int>(p - gptr()));
    sorPoz_ = gptr();
  }

  // Refills the buffer once the get pointer has reached its end.
  CSALFA_DETAIL_RITKA int_type Tolt() {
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
      const std::size_t olvasott = std::fread(p + n, 1, pufferMeret_ - n, fajl_);
      n += olvasott;
      // A failed read ends the file here, whatever it brought before failing;
      // the caller learns of it from OlvasasiHiba().
      if (std::ferror(fajl_) != 0) {
        hiba_ = true;
        vege_ = true;
        break;
      }
      if (olvasott == 0) {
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
  std::size_t pufferMeret_;
  std::unique_ptr<char[]> puffer_;
  char* sorPoz_;            // line feeds before this position are in sorDb_
  std::int64_t sorDb_ = 0;  // line feeds passed
  char utolso_ = '\0';      // last character of the previous buffer
  bool tartottCr_ = false;  // a carriage return held back for the next buffer
  bool vege_ = false;
  bool hiba_ = false;
  std::string hibasSzoveg_;
};

}  // namespace csalfa::detail

#endif  // CSALFA_SOROLVASO_H
