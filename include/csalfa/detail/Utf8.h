// UTF-8 checked: where a text's bytes are not UTF-8, and the text with each such run made one U+FFFD.
#ifndef CSALFA_DETAIL_UTF8_H
#define CSALFA_DETAIL_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

namespace csalfa::detail {

// The length of the character that begins at s[i], if it is well-formed
// UTF-8 (`jo` then true); else, with `jo` false, the length of its maximal
// subpart, the bytes that one U+FFFD stands for in Unicode's recommended
// practice: a surrogate (CESU-8's halves), an overlong form or a code point
// beyond U+10FFFF is no character.
// REQUIRES: i < s.size().
inline std::size_t Utf8Hossz(std::string_view s, std::size_t i, bool& jo) {
  const auto b = static_cast<unsigned char>(s[i]);
  jo = true;
  if (b < 0x80) return 1;
  std::size_t db = 0;  // continuation bytes the lead byte asks for
  unsigned char also = 0x80;
  unsigned char felso = 0xBF;  // the range of the first of them
  if (b >= 0xC2 && b <= 0xDF) {
    db = 1;
  } else if (b >= 0xE0 && b <= 0xEF) {
    db = 2;
    if (b == 0xE0) also = 0xA0;
    if (b == 0xED) felso = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    db = 3;
    if (b == 0xF0) also = 0x90;
    if (b == 0xF4) felso = 0x8F;
  } else {
    jo = false;
    return 1;
  }
  std::size_t n = 1;
  for (; n <= db && i + n < s.size(); ++n) {
    const auto c = static_cast<unsigned char>(s[i + n]);
    if (c < (n == 1 ? also : 0x80) || c > (n == 1 ? felso : 0xBF)) break;
  }
  jo = n == db + 1;
  return n;
}

// Whether every byte of `s` is part of well-formed UTF-8.
inline bool Utf8E(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // ASCII, the most of any name, eight bytes at a time would not pay for
    // names of a few dozen bytes.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    bool jo = true;
    i += Utf8Hossz(s, i, jo);
    if (!jo) return false;
  }
  return true;
}

// `s` with each maximal subpart that is not UTF-8 replaced by U+FFFD.
inline std::string Utf8Javitott(std::string_view s) {
  std::string ki;
  ki.reserve(s.size() + 2);
  for (std::size_t i = 0; i < s.size();) {
    bool jo = true;
    const std::size_t n = Utf8Hossz(s, i, jo);
    if (jo) {
      ki.append(s.substr(i, n));
    } else {
      ki += "\xEF\xBF\xBD";
    }
    i += n;
  }
  return ki;
}

}  // namespace csalfa::detail

#endif  // CSALFA_DETAIL_UTF8_H
