// GEDCOM values: names and birth years.
#include "gedcom/Ertekek.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "gedcom/Szoveg.h"

namespace gedcom {
namespace {

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
bool Betu(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether `szo` names a month: its first three letters those of a month of the
// Gregorian calendar in English (JAN to DEC, in any case), or it is one of
// GEDCOM's month codes of the French republican and the Hebrew calendars.
bool HonapE(std::string_view szo) {
  static constexpr std::string_view kHonapok[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                  "jul", "aug", "sep", "oct", "nov", "dec"};
  static constexpr std::string_view kKodok[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI",
                                                "MESS", "THER", "FRUC", "COMP", "TSH",  "CSH",  "KSL",  "TVT",  "SHV",
                                                "ADR",  "ADS",  "NSN",  "IYR",  "SVN",  "TMZ",  "AAV",  "ELL"};
  const auto egyezik = [](std::string_view szo) {
    return [szo](std::string_view minta) { return EgyenloKisNagy(szo, minta); };
  };
  if (szo.size() < 3) return false;  // nor any code: most words of a date are its day and year
  if (std::any_of(std::begin(kHonapok), std::end(kHonapok), egyezik(szo.substr(0, 3)))) return true;
  return std::any_of(std::begin(kKodok), std::end(kKodok), egyezik(szo));
}

}  // namespace

int SzuletesiEv(std::string_view datum) {
  std::size_t i = 0;
  while (i < datum.size()) {
    // A calendar escape, such as @#DJULIAN@, says nothing of the year.
    if (datum.substr(i, 2) == "@#") {
      const std::size_t veg = datum.find('@', i + 2);
      i = veg == std::string_view::npos ? datum.size() : veg + 1;
      continue;
    }
    if (!Szamjegy(datum[i])) {
      ++i;
      continue;
    }
    std::int64_t ev = 0;
    bool tul = false;
    for (; i < datum.size() && Szamjegy(datum[i]); ++i) {
      ev = ev * 10 + (datum[i] - '0');
      if (ev > std::numeric_limits<std::int32_t>::max()) {
        tul = true;
        ev = 0;
      }
    }
    std::size_t j = i;
    while (j < datum.size() && Ures(datum[j])) ++j;
    std::size_t k = j;
    while (k < datum.size() && Betu(datum[k])) ++k;
    if (HonapE(datum.substr(j, k - j))) continue;  // a day of a month
    if (tul) return 0;
    k = j;
    while (k < datum.size() && !Ures(datum[k])) ++k;
    const std::string_view utana = datum.substr(j, k - j);
    const bool krisztusElott =
        EgyenloKisNagy(utana, "B.C.") || EgyenloKisNagy(utana, "BC") || EgyenloKisNagy(utana, "BCE");
    return static_cast<int>(krisztusElott ? -ev : ev);
  }
  return 0;
}

std::string Nev(std::string_view ertek) {
  // A slash marks the surname, and parts it from the given names as a blank.
  const auto elvalaszto = [](char c) { return c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::string nev;
  nev.reserve(ertek.size() + 1);  // one allocation: the name is never longer
  std::size_t i = 0;
  for (;;) {
    while (i < ertek.size() && elvalaszto(ertek[i])) ++i;
    if (i == ertek.size()) return nev;
    std::size_t j = i;
    while (j < ertek.size() && !elvalaszto(ertek[j])) ++j;
    nev += ' ';
    // GEDCOM doubles an @ of a value. Copied a run at a time: a name is
    // built for every person of a file.
    std::string_view szo = ertek.substr(i, j - i);
    for (std::size_t k = 0; (k = szo.find("@@")) != std::string_view::npos; szo.remove_prefix(k + 2)) {
      nev.append(szo.substr(0, k + 1));
    }
    nev.append(szo);
    i = j;
  }
}

}  // namespace gedcom
