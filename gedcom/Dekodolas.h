// GEDCOM decoding: the file's bytes as UTF-8, whatever its byte order mark or declared code page.
#ifndef GEDCOM_DEKODOLAS_H
#define GEDCOM_DEKODOLAS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace gedcom {

// Writes code point `kod` as UTF-8 at `ki`, which has room for four bytes;
// returns how many it wrote.
std::size_t Utf8(char32_t kod, char* ki);

// What the file's first bytes said.
enum class Jel { nincs, utf8, utf16 };

// The byte order mark that a file's first bytes `eleje` (up to three) begin
// with; UTF-16 also for a file without one whose first line's "0" is written
// in UTF-16 (30 00 or 00 30).
Jel JelOf(std::string_view eleje);

// The bytes a source reads. Of a regular file, those from `eleje` up to
// `vege`, each read at an offset of its own: the file's position is neither
// used nor moved, so that several sources can read one open file at once. Of
// a stream (`folyam`), those from where the file stands to its end.
struct Bajtok {
  static constexpr std::uintmax_t kVegeig = UINTMAX_MAX;

  std::FILE* fajl = nullptr;
  std::uintmax_t eleje = 0;
  std::uintmax_t vege = kVegeig;
  bool folyam = false;
};

// Reads bytes in large chunks as UTF-8. Bytes that begin a file (a stream's,
// or a regular file's from byte 0) may begin with a byte order mark: a UTF-8
// one is dropped; a UTF-16 one (either byte order) makes the rest be decoded
// to UTF-8 as it is read. A read error or a UTF-16 fault ends the bytes; the
// caller asks which. The file stays owned by the caller.
class Forras {
 public:
  // REQUIRES: bajtok.fajl is open, and bajtok.eleje <= bajtok.vege.
  explicit Forras(const Bajtok& bajtok);

  // Fills `cel` with up to `meret` bytes of UTF-8 (at least 8); 0 at the end
  // of the bytes or after an error.
  std::size_t Olvas(char* cel, std::size_t meret);

  bool OlvasasiHibaE() const { return olvasasiHiba_; }
  bool KodolasiHibaE() const { return kodolasiHiba_; }
  // Of a UTF-16 fault, whether it was an odd byte at the end (else a
  // surrogate without its pair).
  bool ParatlanBajtE() const { return paratlanBajt_; }
  // The byte order mark the file began with.
  Jel BajtsorrendJel() const;

 private:
  enum class Utf16 { nem, kicsiVegu, nagyVegu };

  // Up to `meret` of the bytes, fewer only at their end or on an error.
  std::size_t Nyers(char* cel, std::size_t meret);
  std::size_t Utf16Olvas(char* cel, std::size_t meret);
  std::size_t Hibas(std::size_t n);

  Bajtok bajtok_;
  std::uintmax_t olvasott_ = 0;  // bytes read
  bool elfogyott_ = false;       // a read found the end
  Utf16 utf16_ = Utf16::nem;
  bool utf8Jel_ = false;
  std::string tartott_;  // bytes read ahead: after the byte order mark, or an odd UTF-16 byte
  std::vector<char> nyers_;
  char32_t magas_ = 0;  // a high surrogate waiting for its low half
  bool olvasasiHiba_ = false;
  bool kodolasiHiba_ = false;
  bool paratlanBajt_ = false;
};

// The character sets a GEDCOM file may be written in, besides UTF-16, which
// its first bytes tell.
enum class Kodolas : std::uint8_t {
  utf8,
  ansel,
  cp1252,
  cp1250,
  cp1251,
  latin1,
  latin2,
  latin9,
  cp437,
  cp850,
  cp852,
  macroman,
  mas,  // a name of none of them: no byte above 127 can be read in it safely
};

// The set a header's CHAR value `nev` names, in any case, blanks at the ends
// aside: `vers` is the VERS under it, `nyelv` the header's LANG. ANSI (and
// WINDOWS) is Windows-1250 for a language written in it (Hungarian, Czech,
// Polish, ...), Windows-1251 for one written in Cyrillic, else Windows-1252;
// ASCII with VERS "MacOS Roman" or "MACINTOSH" is MacRoman, else UTF-8, as
// are UNICODE, UTF-16 and no CHAR at all.
Kodolas KodolasOf(std::string_view nev, std::string_view vers = {}, std::string_view nyelv = {});

// The names the sets are known by, for a message: "UTF-8, ANSEL, ANSI, ...".
const char* KodolasNevek();

// Whether a header's GEDC VERS `vers` is GEDCOM 7 or later ("7.0", "7.1"),
// whose values double only a leading @.
inline bool HetesE(std::string_view vers) { return !vers.empty() && vers.front() >= '7' && vers.front() <= '9'; }

// The code page of a file's lines: the one its header's last CHAR line
// declares (with its VERS and the header's LANG), unless the file began with
// a byte order mark, which decides, or the reader was told one.
struct Kodlap {
  Kodolas kodolas = Kodolas::utf8;
  std::string nev;       // as the CHAR line writes it
  std::string vers;      // the VERS under it
  std::string nyelv;     // the header's LANG
  bool jelzett = false;  // the file began with a byte order mark
  std::string kotott;    // the set the reader was told, which no CHAR line changes; empty: none
  // Whatever a header declares UTF-8 (or ASCII, or nothing) is read in its
  // ANSI set instead: the reading again of a file that said so wrongly.
  bool ansiUtf8Helyett = false;
  // The header's GEDC VERS is 7 or later: of a value only a leading @ is
  // doubled, as an escape.
  bool het = false;

  // The VERS under a header's GEDC line.
  void Gedc(std::string_view vers) { het = HetesE(vers); }
  // A header's CHAR line, its value `ertek`.
  void Char(std::string_view ertek) {
    nev = std::string(ertek);
    vers.clear();
    Dont();
  }
  // The VERS under the CHAR line.
  void Vers(std::string_view ertek) {
    vers = std::string(ertek);
    Dont();
  }
  // The header's LANG.
  void Nyelv(std::string_view ertek) {
    nyelv = std::string(ertek);
    Dont();
  }
  void Dont() {
    if (jelzett) return;
    kodolas =
        KodolasOf(kotott.empty() ? nev : kotott, kotott.empty() ? std::string_view(vers) : std::string_view(), nyelv);
    if (ansiUtf8Helyett && kotott.empty() && kodolas == Kodolas::utf8) kodolas = KodolasOf("ANSI", {}, nyelv);
  }
  bool operator==(const Kodlap&) const = default;
};

// Converts lines of an 8-bit set or ANSEL into UTF-8: with the C library's
// iconv, or on Windows MultiByteToWideChar, where the set is theirs; ANSEL by
// the project's own table. A byte the set leaves unassigned becomes U+FFFD.
class Atalakito {
 public:
  Atalakito() = default;
  Atalakito(const Atalakito&) = delete;
  Atalakito& operator=(const Atalakito&) = delete;
  ~Atalakito();

  // `s`, a line in `kodolas`, as UTF-8 into `ki`.
  // REQUIRES: kodolas is neither Kodolas::utf8 nor Kodolas::mas.
  void Atalakit(Kodolas kodolas, std::string_view s, std::string& ki);

 private:
  Kodolas nyitott_ = Kodolas::utf8;  // the set the converter below is for
  void* iconv_ = nullptr;            // an iconv_t, where the platform has iconv
};

// Reads up to `meret` bytes at byte `hol` of the regular file `fajl` into
// `cel`, fewer only at its end, whatever the file's position, which it does
// not move; -1 on a read error.
std::int64_t PoziciobolOlvas(std::FILE* fajl, std::uintmax_t hol, char* cel, std::size_t meret);

// Whether a line holds a byte above 127, which its code page must convert.
bool VanMagasBajt(std::string_view s);

}  // namespace gedcom

#endif  // GEDCOM_DEKODOLAS_H
