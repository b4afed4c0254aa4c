// GEDCOM values: names and birth years.
#include "gedcom/Ertekek.h"

#include <cstddef>

namespace gedcom {

int SzuletesiEv(std::string_view datum) {
  for (std::size_t i = 0; i < datum.size();) {
    if (datum[i] < '0' || datum[i] > '9') {
      ++i;
      continue;
    }
    std::size_t j = i;
    int ev = 0;
    while (j < datum.size() && datum[j] >= '0' && datum[j] <= '9') {
      if (j - i < 4) ev = ev * 10 + (datum[j] - '0');
      ++j;
    }
    if (j - i == 3 || j - i == 4) return ev;
    i = j;
  }
  return 0;
}

std::string Nev(std::string_view ertek) {
  std::string nev;
  bool ures = true;  // a blank is due before the next word
  for (const char c : ertek) {
    if (c == '/') continue;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ures = true;
      continue;
    }
    if (ures) nev += ' ';
    ures = false;
    nev += c;
  }
  return nev;
}

}  // namespace gedcom
