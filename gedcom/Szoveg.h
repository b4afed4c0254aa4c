// Small text helpers of the GEDCOM reader: blanks, words, case-blind comparison.
#ifndef GEDCOM_SZOVEG_H
#define GEDCOM_SZOVEG_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gedcom {

inline bool Ures(char c) { return c == ' ' || c == '\t'; }

// `s` without its leading blanks and tabs.
inline std::string_view Atlep(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && Ures(s[i])) ++i;
  return s.substr(i);
}

// The first word of `s`; `s` keeps what follows it, past its blanks.
inline std::string_view Szo(std::string_view& s) {
  std::size_t i = 0;
  while (i < s.size() && !Ures(s[i])) ++i;
  const std::string_view szo = s.substr(0, i);
  s = Atlep(s.substr(i));
  return szo;
}

// `s` without blanks and tabs at either end.
inline std::string_view Vagott(std::string_view s) {
  s = Atlep(s);
  while (!s.empty() && Ures(s.back())) s.remove_suffix(1);
  return s;
}

inline constexpr char Kisbetu(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `a` and `b` are equal, ASCII case aside.
inline bool EgyenloKisNagy(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Kisbetu(a[i]) != Kisbetu(b[i])) return false;
  }
  return true;
}

// A tag of at most four bytes as one number, 0 for a longer one: a switch
// over it is one comparison where a chain of string comparisons, for every
// line of a record, is many.
constexpr std::uint32_t CimkeKod(std::string_view c) {
  if (c.size() > 4) return 0;
  std::uint32_t k = 0;
  for (const char b : c) k = (k << 8) | static_cast<unsigned char>(b);
  return k;
}

}  // namespace gedcom

#endif  // GEDCOM_SZOVEG_H
