// Text folded for searching: case and diacritics dropped, Latin letters to their base letters.
#include <genealogia/Kereses.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace genealogia {
namespace {

// The base letters of the Latin blocks, lower case, by code point: Latin-1
// Supplement and Latin Extended-A and -B (U+00C0..U+024F), and Latin Extended
// Additional (U+1E00..U+1EFF); "" for a code point that is no letter of them.
// Made from Unicode's canonical decompositions, with the letters that have
// none (ø, ł, đ, æ, ß, ...) given their usual base. No Unicode library serves
// Linux and the mingw-w64 build alike from Debian's packages, so the table is
// the project's own.
constexpr const char* kLatin[] = {
    "a",  "a",  "a",  "a",  "a",  "a",  "ae", "c",  "e",  "e", "e",  "e",  "i", "i", "i",  "i",  "d", "n", "o",  "o",
    "o",  "o",  "o",  "",   "o",  "u",  "u",  "u",  "u",  "y", "th", "ss", "a", "a", "a",  "a",  "a", "a", "ae", "c",
    "e",  "e",  "e",  "e",  "i",  "i",  "i",  "i",  "d",  "n", "o",  "o",  "o", "o", "o",  "",   "o", "u", "u",  "u",
    "u",  "y",  "th", "y",  "a",  "a",  "a",  "a",  "a",  "a", "c",  "c",  "c", "c", "c",  "c",  "c", "c", "d",  "d",
    "d",  "d",  "e",  "e",  "e",  "e",  "e",  "e",  "e",  "e", "e",  "e",  "g", "g", "g",  "g",  "g", "g", "g",  "g",
    "h",  "h",  "h",  "h",  "i",  "i",  "i",  "i",  "i",  "i", "i",  "i",  "i", "i", "ij", "ij", "j", "j", "k",  "k",
    "k",  "l",  "l",  "l",  "l",  "l",  "l",  "l",  "l",  "l", "l",  "n",  "n", "n", "n",  "n",  "n", "",  "n",  "n",
    "o",  "o",  "o",  "o",  "o",  "o",  "oe", "oe", "r",  "r", "r",  "r",  "r", "r", "s",  "s",  "s", "s", "s",  "s",
    "s",  "s",  "t",  "t",  "t",  "t",  "t",  "t",  "u",  "u", "u",  "u",  "u", "u", "u",  "u",  "u", "u", "u",  "u",
    "w",  "w",  "y",  "y",  "y",  "z",  "z",  "z",  "z",  "z", "z",  "",   "b", "b", "",   "",   "",  "",  "",   "c",
    "c",  "",   "d",  "",   "",   "",   "",   "",   "",   "f", "f",  "g",  "",  "",  "",   "i",  "k", "k", "l",  "",
    "",   "n",  "n",  "o",  "o",  "o",  "",   "",   "p",  "p", "",   "",   "",  "",  "",   "t",  "t", "t", "t",  "u",
    "u",  "",   "v",  "y",  "y",  "z",  "z",  "",   "",   "",  "",   "",   "",  "",  "",   "",   "",  "",  "",   "",
    "dz", "dz", "dz", "lj", "lj", "lj", "nj", "nj", "nj", "a", "a",  "i",  "i", "o", "o",  "u",  "u", "u", "u",  "u",
    "u",  "u",  "u",  "u",  "u",  "",   "a",  "a",  "a",  "a", "",   "",   "",  "",  "g",  "g",  "k", "k", "o",  "o",
    "o",  "o",  "",   "",   "j",  "dz", "dz", "dz", "g",  "g", "",   "",   "n", "n", "a",  "a",  "",  "",  "",   "",
    "a",  "a",  "a",  "a",  "e",  "e",  "e",  "e",  "i",  "i", "i",  "i",  "o", "o", "o",  "o",  "r", "r", "r",  "r",
    "u",  "u",  "u",  "u",  "s",  "s",  "t",  "t",  "",   "",  "h",  "h",  "",  "d", "",   "",   "",  "",  "a",  "a",
    "e",  "e",  "o",  "o",  "o",  "o",  "o",  "o",  "o",  "o", "y",  "y",  "l", "n", "t",  "j",  "",  "",  "a",  "c",
    "c",  "l",  "t",  "s",  "z",  "",   "",   "b",  "u",  "",  "e",  "e",  "j", "j", "q",  "q",  "r", "r", "y",  "y",
};

constexpr const char* kLatinTovabbi[] = {
    "a", "a", "b", "b", "b",  "b", "b", "b", "c", "c", "d", "d", "d", "d", "d", "d", "d", "d", "d", "d", "e", "e",
    "e", "e", "e", "e", "e",  "e", "e", "e", "f", "f", "g", "g", "h", "h", "h", "h", "h", "h", "h", "h", "h", "h",
    "i", "i", "i", "i", "k",  "k", "k", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l", "l", "m", "m", "m", "m",
    "m", "m", "n", "n", "n",  "n", "n", "n", "n", "n", "o", "o", "o", "o", "o", "o", "o", "o", "p", "p", "p", "p",
    "r", "r", "r", "r", "r",  "r", "r", "r", "s", "s", "s", "s", "s", "s", "s", "s", "s", "s", "t", "t", "t", "t",
    "t", "t", "t", "t", "u",  "u", "u", "u", "u", "u", "u", "u", "u", "u", "v", "v", "v", "v", "w", "w", "w", "w",
    "w", "w", "w", "w", "w",  "w", "x", "x", "x", "x", "y", "y", "z", "z", "z", "z", "z", "z", "h", "t", "w", "y",
    "",  "",  "",  "",  "ss", "",  "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a",
    "a", "a", "a", "a", "a",  "a", "a", "a", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e",
    "e", "e", "i", "i", "i",  "i", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o", "o",
    "o", "o", "o", "o", "o",  "o", "o", "o", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u", "u",
    "y", "y", "y", "y", "y",  "y", "y", "y", "",  "",  "",  "",  "",  "",
};

// Every other letter that search folds, by code point: its full case
// folding, canonically decomposed, combining marks dropped (Cyrillic's and
// Greek's capitals, final sigma, ...), generated from Unicode's tables; the
// Latin base letters above apply to what it gives.
struct Hajtogatas {
  char32_t kod;
  const char* alap;
};
constexpr Hajtogatas kHajtogatasok[] = {
#include "genealogia/detail/KeresesTabla.inc"
};

// The combining diacritical marks, which search drops: the Combining
// Diacritical Marks blocks (its Extended and Supplement, for Symbols, and
// the Half Marks), each from its first code point to the one after its last.
constexpr std::pair<char32_t, char32_t> kJelek[] = {
    {0x300, 0x370}, {0x1AB0, 0x1B00}, {0x1DC0, 0x1E00}, {0x20D0, 0x2100}, {0xFE20, 0xFE30}};

bool JelE(char32_t kod) {
  return std::any_of(std::begin(kJelek), std::end(kJelek),
                     [&](const auto& j) { return kod >= j.first && kod < j.second; });
}

// The Latin base letters of `kod`, or nullptr.
const char* Latin(char32_t kod) {
  const char* alap = nullptr;
  if (kod >= 0xC0 && kod < 0x250) alap = kLatin[kod - 0xC0];
  if (kod >= 0x1E00 && kod < 0x1F00) alap = kLatinTovabbi[kod - 0x1E00];
  return alap != nullptr && *alap != '\0' ? alap : nullptr;
}

// No code point: a byte that begins no valid sequence, kept as it is.
constexpr char32_t kNemKod = 0x110000;

// Decodes one UTF-8 character at s[i], moving i past it; kNemKod, one byte on,
// for a byte that begins no valid sequence.
char32_t Kovetkezo(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t hossz = 1;
  char32_t kod = b;
  if (b >= 0xF0 && b < 0xF8) {
    hossz = 4;
    kod = b & 0x07U;
  } else if (b >= 0xE0) {
    hossz = 3;
    kod = b & 0x0FU;
  } else if (b >= 0xC0) {
    hossz = 2;
    kod = b & 0x1FU;
  } else {
    ++i;
    return b < 0x80 ? kod : kNemKod;
  }
  if (i + hossz > s.size()) {
    ++i;
    return kNemKod;
  }
  for (std::size_t k = 1; k < hossz; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0U) != 0x80U) {
      ++i;
      return kNemKod;
    }
    kod = (kod << 6U) | (c & 0x3FU);
  }
  i += hossz;
  return kod;
}

// Appends `kod` folded to `ki`, `eredeti` its bytes; `melyen`: whether the
// Unicode table may be asked (what it gives is folded by the Latin letters
// and ASCII alone).
void Hajtogat(char32_t kod, std::string_view eredeti, std::string& ki, bool melyen) {
  if (kod < 0x80) {
    const char c = static_cast<char>(kod);
    ki += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return;
  }
  // A combining mark (decomposed text, as macOS writes it: "o" + U+030B)
  // goes, as the accent of a composed letter does.
  if (JelE(kod)) return;
  if (const char* alap = Latin(kod)) {
    ki += alap;
    return;
  }
  if (melyen) {
    const auto* hol = std::lower_bound(std::begin(kHajtogatasok), std::end(kHajtogatasok), kod,
                                       [](const Hajtogatas& h, char32_t k) { return h.kod < k; });
    if (hol != std::end(kHajtogatasok) && hol->kod == kod) {
      const std::string_view alap = hol->alap;
      for (std::size_t i = 0; i < alap.size();) {
        const std::size_t eleje = i;
        const char32_t k = Kovetkezo(alap, i);
        Hajtogat(k, alap.substr(eleje, i - eleje), ki, false);
      }
      return;
    }
  }
  ki += eredeti;
}

}  // namespace

std::string Egyszerusit(std::string_view s) {
  std::string ki;
  ki.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t eleje = i;
    const char32_t kod = Kovetkezo(s, i);
    if (kod < 0x80) {
      const char c = static_cast<char>(kod);
      ki += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      continue;
    }
    Hajtogat(kod, s.substr(eleje, i - eleje), ki, true);
  }
  return ki;
}

std::vector<char32_t> HajtogatottBetuk() {
  std::vector<char32_t> ki;
  for (char32_t kod = 0xC0; kod < 0x250; ++kod) ki.push_back(kod);
  for (char32_t kod = 0x1E00; kod < 0x1F00; ++kod) ki.push_back(kod);
  for (const Hajtogatas& h : kHajtogatasok) ki.push_back(h.kod);
  for (const auto& [tol, ig] : kJelek) {
    for (char32_t kod = tol; kod < ig; ++kod) ki.push_back(kod);
  }
  std::sort(ki.begin(), ki.end());
  ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
  return ki;
}

}  // namespace genealogia
