// The Hungarian article before a number: "a" or "az", as the number's first word is read aloud.
#ifndef CSALFA_DETAIL_NEVELO_H
#define CSALFA_DETAIL_NEVELO_H

#include <cstdint>

namespace csalfa::detail {

// "az" before a number read beginning with a vowel: 1 (egy), 5 (öt), 50,
// 500, 1848 (ezer...), 1 000 000 (egymillió); "a" before any other: 12
// (tizenkettő), 100 (száz), 10 000 (tízezer).
constexpr const char* Nevelo(std::int64_t n) {
  std::uint64_t m = n < 0 ? 0U - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  if (n < 0) return "a";  // mínusz
  int jegyek = 1;
  while (m >= 10) {
    m /= 10;
    ++jegyek;
  }
  return m == 5 || (m == 1 && jegyek % 3 == 1) ? "az" : "a";
}

}  // namespace csalfa::detail

#endif  // CSALFA_DETAIL_NEVELO_H
