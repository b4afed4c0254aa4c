// Text as a diagnostic shows it: control bytes written as \xNN, so that a message stays one visible line.
#ifndef CSALFA_LATHATO_H
#define CSALFA_LATHATO_H

#include <string>
#include <string_view>

namespace csalfa {

// `szoveg` with its control characters written as \xNN, so that a diagnostic
// stays one visible line whatever a file or its name holds.
inline std::string Lathato(std::string_view szoveg) {
  std::string ki;
  ki.reserve(szoveg.size());
  for (const char c : szoveg) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7f) {
      constexpr char jegyek[] = "0123456789abcdef";
      ki += "\\x";
      ki += jegyek[b >> 4];
      ki += jegyek[b & 15];
    } else {
      ki += c;
    }
  }
  return ki;
}

}  // namespace csalfa

#endif  // CSALFA_LATHATO_H
