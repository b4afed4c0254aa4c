// Text as a diagnostic shows it: control bytes, and bytes that are not UTF-8, written as \xNN.
#ifndef CSALFA_LATHATO_H
#define CSALFA_LATHATO_H

#include <string>
#include <string_view>

#include "detail/Utf8.h"

namespace csalfa {

// Appends `szoveg` to `ki` with its control characters, and its bytes that
// are not part of UTF-8, written as \xNN, so that a line of text stays one
// visible line whatever a file or its name holds.
inline void LathatoHozzafuz(std::string& ki, std::string_view szoveg) {
  // Nearly every text is printable ASCII, which goes as it is.
  bool egyszeru = true;
  for (const char c : szoveg) {
    const auto b = static_cast<unsigned char>(c);
    egyszeru = egyszeru && b >= 0x20 && b < 0x7f;
  }
  if (egyszeru) {
    ki += szoveg;
    return;
  }
  const auto kodolva = [&](char c) {
    constexpr char jegyek[] = "0123456789abcdef";
    const auto b = static_cast<unsigned char>(c);
    ki += "\\x";
    ki += jegyek[b >> 4];
    ki += jegyek[b & 15];
  };
  for (std::size_t i = 0; i < szoveg.size();) {
    const auto b = static_cast<unsigned char>(szoveg[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7f) {
        kodolva(szoveg[i]);
      } else {
        ki += szoveg[i];
      }
      ++i;
      continue;
    }
    bool jo = true;
    const std::size_t n = detail::Utf8Hossz(szoveg, i, jo);
    for (std::size_t k = i; k < i + n; ++k) {
      if (jo) {
        ki += szoveg[k];
      } else {
        kodolva(szoveg[k]);
      }
    }
    i += n;
  }
}

// `szoveg` as LathatoHozzafuz writes it.
inline std::string Lathato(std::string_view szoveg) {
  std::string ki;
  ki.reserve(szoveg.size());
  LathatoHozzafuz(ki, szoveg);
  return ki;
}

}  // namespace csalfa

#endif  // CSALFA_LATHATO_H
