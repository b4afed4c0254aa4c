// GEDCOM decoding: byte order marks, UTF-16 and the code pages turned into UTF-8.
#include "gedcom/Dekodolas.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string>

#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/Windows.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <iconv.h>
#include <unistd.h>
#endif

#include "gedcom/Ansel.h"
#include "gedcom/Szoveg.h"

namespace gedcom {

// Turns the raw bytes of a GEDCOM file into UTF-8 in two separate steps. A Forras reads a stream
// or a byte range, settles the byte order in its constructor, and from then on Olvas either passes
// bytes through or decodes UTF-16. For the 8-bit sets, KodolasOf picks a set from the header's
// values and Atalakit converts text from that set. Utf8 encodes one code point for both the UTF-16
// path and the Windows conversion. Faults are kept as flags in the Forras, so an Olvas that
// returns 0 may mean the end or a fault.
std::size_t Utf8(char32_t kod, char* ki) {
  if (kod < 0x80) {
    ki[0] = static_cast<char>(kod);
    return 1;
  }
  // The lead byte carries the top bits and each later byte six more: U+0151 gives 0xC0 | 5 and
  // 0x80 | 0x11, that is C5 91. Nothing is terminated, so the caller needs room for up to four
  // bytes and must use the returned length.
  if (kod < 0x800) {
    ki[0] = static_cast<char>(0xC0 | (kod >> 6));
    ki[1] = static_cast<char>(0x80 | (kod & 0x3F));
    return 2;
  }
  if (kod < 0x10000) {
    ki[0] = static_cast<char>(0xE0 | (kod >> 12));
    ki[1] = static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    ki[2] = static_cast<char>(0x80 | (kod & 0x3F));
    return 3;
  }
  ki[0] = static_cast<char>(0xF0 | (kod >> 18));
  ki[1] = static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
  ki[2] = static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
  ki[3] = static_cast<char>(0x80 | (kod & 0x3F));
  return 4;
}

// Reads at an absolute offset and repeats until `meret` bytes have arrived, since one system call
// may give fewer. A result below `meret` therefore means the end of the file, and -1 means an
// error, even if some bytes were already read.
std::int64_t PoziciobolOlvas(std::FILE* fajl, std::uintmax_t hol, char* cel, std::size_t meret) {
  std::size_t db = 0;
  while (db < meret) {
#if defined(_WIN32)
    // A read at an offset of its own moves a synchronous handle's file
    // pointer too, which no read of the reader uses.
    const auto kezelo = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(fajl)));
    OVERLAPPED hely{};
    const std::uintmax_t poz = hol + db;
    hely.Offset = static_cast<DWORD>(poz & 0xFFFFFFFFU);
    hely.OffsetHigh = static_cast<DWORD>(poz >> 32U);
    DWORD olvasott = 0;
    // ReadFile takes a 32-bit count, so a larger request is split into pieces of at most 1 GiB and
    // the loop asks for the rest.
    const auto kert = static_cast<DWORD>(std::min<std::size_t>(meret - db, std::size_t{1} << 30));
    if (ReadFile(kezelo, cel + db, kert, &olvasott, &hely) == 0) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return -1;
    }
    if (olvasott == 0) break;
    db += olvasott;
#else
    const ssize_t olvasott = ::pread(fileno(fajl), cel + db, meret - db, static_cast<off_t>(hol + db));
    // A signal that interrupts the call before any byte was read is no error: the same offset is
    // asked again.
    if (olvasott < 0 && errno == EINTR) continue;
    if (olvasott < 0) return -1;
    if (olvasott == 0) break;
    db += static_cast<std::size_t>(olvasott);
#endif
  }
  return static_cast<std::int64_t>(db);
}

Jel JelOf(std::string_view eleje) {
  // Bytes past the end read as 0, so short input needs no checks for the marks. The test for an
  // unmarked "0" does need its size check: a lone "0" would otherwise look like 30 00.
  const auto b = [&](std::size_t i) { return i < eleje.size() ? static_cast<unsigned char>(eleje[i]) : 0U; };
  if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return Jel::utf8;
  if ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF)) return Jel::utf16;
  // Without a mark, the first line's "0" as UTF-16 tells it: 30 00 or 00 30.
  if (eleje.size() >= 2 && ((b(0) == '0' && b(1) == 0) || (b(0) == 0 && b(1) == '0'))) return Jel::utf16;
  return Jel::nincs;
}

Forras::Forras(const Bajtok& bajtok) : bajtok_(bajtok) {
  // The order of the bounds matters to Nyers, which subtracts them unsigned to find how much of
  // the range is left.
  CSALFA_EXPECTS(bajtok_.fajl != nullptr && bajtok_.eleje <= bajtok_.vege);
  // Only the start of a file can carry a mark, so a range that begins further in is read without
  // looking for one.
  if (!bajtok_.folyam && bajtok_.eleje != 0) return;
  std::array<char, 3> eleje{};
  const std::size_t db = Nyers(eleje.data(), eleje.size());
  const std::string_view olvasott(eleje.data(), db);
  std::size_t kihagy = 0;
  switch (JelOf(olvasott)) {
    case Jel::utf8:
      utf8Jel_ = true;
      kihagy = 3;
      break;
    case Jel::utf16:
      // FF FE or 30 00 little-endian; FE FF or 00 30 big-endian.
      utf16_ = olvasott[0] == '\xFF' || olvasott[0] == '0' ? Utf16::kicsiVegu : Utf16::nagyVegu;
      // Without a mark, the bytes examined are already the text's first "0" and must be kept; a
      // real mark is two bytes and is dropped.
      kihagy = olvasott[0] == '0' || olvasott[0] == '\0' ? 0 : 2;
      break;
    case Jel::nincs:
      break;
  }
  // What was read beyond the mark goes to the reader first. After FF FE one byte may remain, the
  // first half of a code unit, which Utf16Olvas joins with the next byte read.
  tartott_.assign(olvasott.substr(kihagy));
}

// Every raw read passes here. A range is cut to what is left of it, counted by olvasott_, while a
// stream simply continues from its current position.
std::size_t Forras::Nyers(char* cel, std::size_t meret) {
  if (!bajtok_.folyam)
    meret = static_cast<std::size_t>(std::min<std::uintmax_t>(meret, bajtok_.vege - bajtok_.eleje - olvasott_));
  if (meret == 0 || elfogyott_) return 0;
  std::size_t db = 0;
  if (bajtok_.folyam) {
    db = std::fread(cel, 1, meret, bajtok_.fajl);
    if (std::ferror(bajtok_.fajl) != 0) {
      olvasasiHiba_ = true;
      return 0;
    }
  } else {
    const std::int64_t n = PoziciobolOlvas(bajtok_.fajl, bajtok_.eleje + olvasott_, cel, meret);
    if (n < 0) {
      olvasasiHiba_ = true;
      return 0;
    }
    db = static_cast<std::size_t>(n);
  }
  olvasott_ += db;
  elfogyott_ = db < meret;
  return db;
}

// Reports UTF-16 also when it was recognised from the first "0" alone, with no mark in the file.
Jel Forras::BajtsorrendJel() const {
  if (utf16_ != Utf16::nem) return Jel::utf16;
  return utf8Jel_ ? Jel::utf8 : Jel::nincs;
}

std::size_t Forras::Olvas(char* cel, std::size_t meret) {
  if (olvasasiHiba_ || kodolasiHiba_) return 0;
  if (utf16_ != Utf16::nem) return Utf16Olvas(cel, meret);
  // The bytes held back by the constructor are handed out alone, at most three of them, so a count
  // below `meret` does not mean the end; the next call goes on with the file.
  if (!tartott_.empty()) {
    const std::size_t n = std::min(meret, tartott_.size());
    std::memcpy(cel, tartott_.data(), n);
    tartott_.erase(0, n);
    return n;
  }
  return Nyers(cel, meret);
}

// Decodes UTF-16 code units into UTF-8. A surrogate that is not half of a
// pair cannot be text: it stops the reading as an encoding fault.
std::size_t Forras::Utf16Olvas(char* cel, std::size_t meret) {
  // Only half of `meret` is read, so that the output fits: 4096 allows 2048 bytes, or 1024 units
  // of at most three UTF-8 bytes each. Half of `meret` must also cover the up to three bytes held
  // back, since the subtraction below is unsigned.
  nyers_.resize(meret / 2 + 2);
  std::size_t n = 0;
  // A round may yield no text, as when its only whole unit is a high surrogate. Returning 0 then
  // would look like the end, so another round is read.
  while (n == 0) {
    std::size_t db = tartott_.size();
    std::memcpy(nyers_.data(), tartott_.data(), db);
    tartott_.clear();
    db += Nyers(nyers_.data() + db, meret / 2 - db);
    if (olvasasiHiba_) return 0;
    if (db == 0) {
      // The input ended between the two halves of a surrogate pair.
      if (magas_ != 0) kodolasiHiba_ = true;
      return 0;
    }
    std::size_t i = 0;
    for (; i + 1 < db; i += 2) {
      const char32_t a = static_cast<unsigned char>(nyers_[i]);
      const char32_t b = static_cast<unsigned char>(nyers_[i + 1]);
      const char32_t egyseg = utf16_ == Utf16::kicsiVegu ? (b << 8U | a) : (a << 8U | b);

      char32_t kod = egyseg;
      if (magas_ != 0) {
        if (egyseg < 0xDC00 || egyseg > 0xDFFF) return Hibas(n);
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        kod = 0x10000 + ((magas_ - 0xD800) << 10) + (egyseg - 0xDC00);
        magas_ = 0;
      } else if (egyseg >= 0xD800 && egyseg <= 0xDBFF) {
        // The high half is kept in a member, not a local, because its low half may only come in
        // the next call.
        magas_ = egyseg;
        continue;
      } else if (egyseg >= 0xDC00 && egyseg <= 0xDFFF) {
        return Hibas(n);
      }
      n += Utf8(kod, cel + n);
    }
    if (i < db) {
      tartott_.assign(1, nyers_[i]);  // an odd byte waits for its pair
      if (elfogyott_) {
        paratlanBajt_ = true;
        return Hibas(n);
      }
    }
  }
  return n;
}

// Returns the count already decoded, so the text before the fault still reaches the caller; the
// flag makes the next Olvas return 0.
std::size_t Forras::Hibas(std::size_t n) {
  kodolasiHiba_ = true;
  return n;
}

namespace {

// Every set with the names CHAR lines give it, and the platform's name.
struct Nevek {
  Kodolas kodolas;
  std::initializer_list<std::string_view> nevek;
  const char* iconvNev;  // the C library's name of it
  unsigned windowsLap;   // its Windows code page
};

// UNICODE and UTF-16 stand under utf8 because Forras has already decoded such text by then. The
// rows with no platform name are never looked up for a conversion: Atalakit refuses utf8 and sends
// ANSEL elsewhere.
const Nevek kKeszletek[] = {
    {Kodolas::utf8, {"UTF-8", "UTF8", "UNICODE", "UTF-16", "ASCII"}, nullptr, 0},
    {Kodolas::ansel, {"ANSEL"}, nullptr, 0},
    {Kodolas::cp1252, {"ANSI", "WINDOWS", "IBM WINDOWS", "IBM_WINDOWS", "WINDOWS-1252", "CP1252"}, "CP1252", 1252},
    {Kodolas::cp1250, {"WINDOWS-1250", "CP1250"}, "CP1250", 1250},
    {Kodolas::cp1251, {"WINDOWS-1251", "CP1251"}, "CP1251", 1251},
    {Kodolas::latin1, {"ISO-8859-1", "ISO8859-1", "ISO8859", "LATIN-1", "LATIN1"}, "ISO-8859-1", 28591},
    {Kodolas::latin2, {"ISO-8859-2", "ISO8859-2", "LATIN-2", "LATIN2"}, "ISO-8859-2", 28592},
    {Kodolas::latin9, {"ISO-8859-15", "ISO8859-15", "LATIN-9", "LATIN9"}, "ISO-8859-15", 28605},
    {Kodolas::cp437, {"IBMPC", "IBM", "IBM-PC", "OEM", "CP437"}, "CP437", 437},
    {Kodolas::cp850, {"MSDOS", "MS-DOS", "IBM-DOS", "CP850"}, "CP850", 850},
    {Kodolas::cp852, {"CP852", "IBM852"}, "CP852", 852},
    {Kodolas::macroman, {"MACINTOSH"}, "MACINTOSH", 10000},
};

// Whether the header's LANG `nyelv` is a language written in Windows-1250,
// or in Windows-1251.
bool KozepEuropai(std::string_view nyelv) {
  static constexpr std::string_view kNyelvek[] = {"Hungarian", "Czech",    "Slovak",  "Polish",  "Croatian",
                                                  "Slovenian", "Romanian", "Bosnian", "Albanian"};
  return std::any_of(std::begin(kNyelvek), std::end(kNyelvek),
                     [&](std::string_view n) { return EgyenloKisNagy(nyelv, n); });
}
bool Cirill(std::string_view nyelv) {
  static constexpr std::string_view kNyelvek[] = {"Russian",   "Ukrainian", "Belarusian",
                                                  "Bulgarian", "Serbian",   "Macedonian"};
  return std::any_of(std::begin(kNyelvek), std::end(kNyelvek),
                     [&](std::string_view n) { return EgyenloKisNagy(nyelv, n); });
}

const Nevek& NevekOf(Kodolas k) {
  for (const Nevek& n : kKeszletek) {
    if (n.kodolas == k) return n;
  }
  return kKeszletek[0];
}

}  // namespace

// The names whose meaning depends on another header value are settled before the table is
// searched. A missing name counts as UTF-8, and one found nowhere gives Kodolas::mas, which
// Atalakit does not accept.
Kodolas KodolasOf(std::string_view nev, std::string_view vers, std::string_view nyelv) {
  nev = Vagott(nev);
  if (nev.empty()) return Kodolas::utf8;
  const auto ez = [&](std::string_view m) { return EgyenloKisNagy(nev, m); };
  if (ez("ASCII")) {
    vers = Vagott(vers);
    return EgyenloKisNagy(vers, "MacOS Roman") || EgyenloKisNagy(vers, "MACINTOSH") ? Kodolas::macroman : Kodolas::utf8;
  }
  // These names do not say which Windows code page is meant, so the language decides: ANSI with
  // Hungarian gives cp1250, with Russian cp1251, otherwise cp1252. An explicit WINDOWS-1252 skips
  // this and keeps its own page.
  if (ez("ANSI") || ez("WINDOWS")) {
    nyelv = Vagott(nyelv);
    return KozepEuropai(nyelv) ? Kodolas::cp1250 : Cirill(nyelv) ? Kodolas::cp1251 : Kodolas::cp1252;
  }
  for (const Nevek& n : kKeszletek) {
    if (std::any_of(n.nevek.begin(), n.nevek.end(), ez)) return n.kodolas;
  }
  return Kodolas::mas;
}

const char* KodolasNevek() {
  return "UTF-8, UNICODE, ASCII, ANSEL, ANSI, WINDOWS-1250, WINDOWS-1251, WINDOWS-1252, ISO-8859-1, ISO-8859-2, "
         "ISO-8859-15, IBMPC (CP437), MSDOS (CP850), CP852, MACINTOSH";
}

bool VanMagasBajt(std::string_view s) {
  // Eight bytes at a time: every line of a file is asked.
  constexpr std::uint64_t kMagas = 0x8080808080808080ULL;
  std::size_t i = 0;
  std::uint64_t vagy = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, s.data() + i, 8);
    // Or-ing keeps a top bit set anywhere, so one test at the end covers all the words. The mask
    // is the same in every byte, so byte order does not matter, and the leftover bytes fall in its
    // lowest one.
    vagy |= w;
  }
  for (; i < s.size(); ++i) vagy |= static_cast<unsigned char>(s[i]);
  return (vagy & kMagas) != 0;
}

Atalakito::~Atalakito() {
#if !defined(_WIN32)
  if (iconv_ != nullptr) iconv_close(static_cast<iconv_t>(iconv_));
#endif
}

void Atalakito::Atalakit(Kodolas kodolas, std::string_view s, std::string& ki) {
  CSALFA_EXPECTS(kodolas != Kodolas::utf8 && kodolas != Kodolas::mas);
  ki.clear();
  if (kodolas == Kodolas::ansel) {
    AnselbolUtf8(s, ki);
    return;
  }
  const Nevek& n = NevekOf(kodolas);
#if defined(_WIN32)
  static_cast<void>(nyitott_);
  // Each byte of an 8-bit set is one UTF-16 unit; an unassigned one becomes
  // the code page's default, which then is U+FFFD.
  std::wstring szeles(s.size(), L'\0');
  const int db = MultiByteToWideChar(n.windowsLap, 0, s.data(), static_cast<int>(s.size()), szeles.data(),
                                     static_cast<int>(szeles.size()));
  // A failed conversion, like an empty input, gives 0 and leaves `ki` empty.
  szeles.resize(db > 0 ? static_cast<std::size_t>(db) : 0);
  for (const wchar_t w : szeles) {
    char bajtok[4];
    ki.append(bajtok, Utf8(static_cast<char32_t>(w), bajtok));
  }
#else
  // The descriptor is kept between calls and reopened only when the set changes, or when the last
  // opening failed.
  if (iconv_ == nullptr || nyitott_ != kodolas) {
    if (iconv_ != nullptr) iconv_close(static_cast<iconv_t>(iconv_));
    const iconv_t cd = iconv_open("UTF-8", n.iconvNev);
    // glibc has every set of the table; one it lacks reads as U+FFFD.
    // iconv_open's failure is (iconv_t)-1, which only a cast can name.
    iconv_ = cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd;  // NOLINT(performance-no-int-to-ptr)
    nyitott_ = kodolas;
  }
  // A character of these sets takes at most three bytes in UTF-8, as does the replacement, so the
  // buffer cannot run out and is cut to length at the end.
  ki.resize(s.size() * 3 + 4);
  char* be = const_cast<char*>(s.data());
  std::size_t beMaradt = s.size();
  char* kimenet = ki.data();
  std::size_t kiMaradt = ki.size();
  while (beMaradt > 0) {
    if (iconv_ != nullptr &&
        iconv(static_cast<iconv_t>(iconv_), &be, &beMaradt, &kimenet, &kiMaradt) != static_cast<std::size_t>(-1)) {
      break;
    }
    // A byte the set does not assign (EILSEQ), or none of it converted.
    ++be;
    --beMaradt;
    constexpr std::string_view kCsere = "\xEF\xBF\xBD";
    std::copy(kCsere.begin(), kCsere.end(), kimenet);
    kimenet += kCsere.size();
    kiMaradt -= 3;
  }
  ki.resize(static_cast<std::size_t>(kimenet - ki.data()));
#endif
}

}  // namespace gedcom
