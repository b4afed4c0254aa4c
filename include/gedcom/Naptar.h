// The calendars of GEDCOM dates as day numbers: Gregorian, Julian, French Republican and Hebrew days to Julian Days.
#ifndef GEDCOM_NAPTAR_H
#define GEDCOM_NAPTAR_H

#include <cstdint>
#include <string_view>

namespace gedcom {

// The calendars a GEDCOM date may name (@#DGREGORIAN@, @#DJULIAN@,
// @#DFRENCH R@, @#DHEBREW@, and GEDCOM 7's GREGORIAN, JULIAN, FRENCH_R,
// HEBREW).
enum class Naptar : std::uint8_t { gergely, julian, francia, heber };

// A day of a calendar; a year before Christ is negative (44 BC is -44, as
// GEDCOM writes it: there is no year 0). Months are numbered from 1 as GEDCOM
// lists them: JAN..DEC; VEND..COMP (COMP the five or six complementary days);
// TSH, CSH, KSL, TVT, SHV, ADR, ADS, NSN, IYR, SVN, TMZ, AAV, ELL.
struct Nap {
  int ev = 0;
  int ho = 0;
  int nap = 0;
};

// The Julian Day Number of day `d` of calendar `n`, the count of days that
// every calendar converts to; 0 when `d` is no day of that calendar (a month
// or day out of range, Adar II in a common Hebrew year, year 0).
std::int64_t NapSzam(Naptar n, Nap d);

// The Gregorian day of Julian Day Number `jdn`.
// REQUIRES: jdn > 0.
Nap GergelyNap(std::int64_t jdn);

// The number of days of month `ho` of year `ev` in calendar `n`; 0 for a
// month the year has not.
int HonapHossza(Naptar n, int ev, int ho);

// The month that `szo` names in calendar `n`, as GEDCOM writes it (JAN = 1 ..
// DEC; VEND .. COMP; TSH .. ELL), in any case; 0 for none.
int HonapSzama(Naptar n, std::string_view szo);

}  // namespace gedcom

#endif  // GEDCOM_NAPTAR_H
