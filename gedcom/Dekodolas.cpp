// GEDCOM decoding: byte order marks, UTF-16 and the code pages turned into UTF-8.
#include "gedcom/Dekodolas.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/Windows.h>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "gedcom/Szoveg.h"

namespace gedcom {

std::size_t Utf8(char32_t kod, char* ki) {
  if (kod < 0x80) {
    ki[0] = static_cast<char>(kod);
    return 1;
  }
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
    const auto kert = static_cast<DWORD>(std::min<std::size_t>(meret - db, std::size_t{1} << 30));
    if (ReadFile(kezelo, cel + db, kert, &olvasott, &hely) == 0) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return -1;
    }
    if (olvasott == 0) break;
    db += olvasott;
#else
    const ssize_t olvasott = ::pread(fileno(fajl), cel + db, meret - db, static_cast<off_t>(hol + db));
    if (olvasott < 0 && errno == EINTR) continue;
    if (olvasott < 0) return -1;
    if (olvasott == 0) break;
    db += static_cast<std::size_t>(olvasott);
#endif
  }
  return static_cast<std::int64_t>(db);
}

Jel JelOf(std::string_view eleje) {
  const auto b = [&](std::size_t i) { return i < eleje.size() ? static_cast<unsigned char>(eleje[i]) : 0U; };
  if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return Jel::utf8;
  if ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF)) return Jel::utf16;
  // Without a mark, the first line's "0" as UTF-16 tells it: 30 00 or 00 30.
  if (eleje.size() >= 2 && ((b(0) == '0' && b(1) == 0) || (b(0) == 0 && b(1) == '0'))) return Jel::utf16;
  return Jel::nincs;
}

Forras::Forras(const Bajtok& bajtok) : bajtok_(bajtok) {
  CSALFA_EXPECTS(bajtok_.fajl != nullptr && bajtok_.eleje <= bajtok_.vege);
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
      kihagy = olvasott[0] == '0' || olvasott[0] == '\0' ? 0 : 2;
      break;
    case Jel::nincs:
      break;
  }
  tartott_.assign(olvasott.substr(kihagy));
}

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

Jel Forras::BajtsorrendJel() const {
  if (utf16_ != Utf16::nem) return Jel::utf16;
  return utf8Jel_ ? Jel::utf8 : Jel::nincs;
}

std::size_t Forras::Olvas(char* cel, std::size_t meret) {
  if (olvasasiHiba_ || kodolasiHiba_) return 0;
  if (utf16_ != Utf16::nem) return Utf16Olvas(cel, meret);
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
  nyers_.resize(meret / 2 + 2);
  std::size_t n = 0;
  while (n == 0) {
    std::size_t db = tartott_.size();
    std::memcpy(nyers_.data(), tartott_.data(), db);
    tartott_.clear();
    db += Nyers(nyers_.data() + db, meret / 2 - db);
    if (olvasasiHiba_) return 0;
    if (db == 0) {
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
        kod = 0x10000 + ((magas_ - 0xD800) << 10) + (egyseg - 0xDC00);
        magas_ = 0;
      } else if (egyseg >= 0xD800 && egyseg <= 0xDBFF) {
        magas_ = egyseg;
        continue;
      } else if (egyseg >= 0xDC00 && egyseg <= 0xDFFF) {
        return Hibas(n);
      }
      n += Utf8(kod, cel + n);
    }
    if (i < db) {
      tartott_.assign(1, nyers_[i]);  // an odd byte waits for its pair
      if (elfogyott_) return Hibas(n);
    }
  }
  return n;
}

std::size_t Forras::Hibas(std::size_t n) {
  kodolasiHiba_ = true;
  return n;
}

Kodolas KodolasOf(std::string_view nev) {
  const auto ez = [&](std::string_view m) { return EgyenloKisNagy(nev, m); };
  if (ez("UTF-8") || ez("UTF8") || ez("UNICODE") || ez("UTF-16") || ez("ASCII") || nev.empty()) return Kodolas::utf8;
  if (ez("ANSI") || ez("IBM WINDOWS") || ez("WINDOWS-1252") || ez("CP1252")) return Kodolas::cp1252;
  if (ez("ISO-8859-1") || ez("ISO8859-1") || ez("LATIN1")) return Kodolas::latin1;
  return Kodolas::mas;
}

bool VanMagasBajt(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

namespace {

// Windows-1252 bytes 0x80..0x9F as code points; 0 where the code page has none.
constexpr char16_t kCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void UtfNyolcra(std::string_view s, Kodolas kodolas, std::string& ki) {
  ki.clear();
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    char32_t kod = b;
    if (b >= 0x80 && b < 0xA0 && kodolas == Kodolas::cp1252) kod = kCp1252[b - 0x80] != 0 ? kCp1252[b - 0x80] : 0xFFFD;
    char bajtok[4];
    ki.append(bajtok, Utf8(kod, bajtok));
  }
}

}  // namespace gedcom
