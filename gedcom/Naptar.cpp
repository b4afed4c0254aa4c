// The calendars of GEDCOM dates as Julian Day Numbers: arithmetic of each calendar's rules.
#include <gedcom/Naptar.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include <csalfa/detail/Elofeltetel.h>

#include "gedcom/Szoveg.h"

namespace gedcom {
namespace {

// Years far enough for every date a family records, near enough that no sum
// below overflows.
constexpr int kLegtobbEv = 100000;

// The year as astronomers count: 1 BC is 0, 44 BC -43.
std::int64_t Csillagaszati(int ev) { return ev < 0 ? std::int64_t{ev} + 1 : ev; }

bool GergelySzokoE(std::int64_t ev) { return ev % 4 == 0 && (ev % 100 != 0 || ev % 400 == 0); }

// Gregorian and Julian days by Fliegel and Van Flandern's reckoning, the year
// counted from March so that February's leap day is the year's last.
std::int64_t Napja(std::int64_t ev, int ho, int nap, bool gergely) {
  const std::int64_t a = (14 - ho) / 12;
  const std::int64_t y = ev + 4800 - a;
  const std::int64_t m = ho + 12 * a - 3;
  const std::int64_t napok = nap + (153 * m + 2) / 5 + 365 * y + y / 4;
  return gergely ? napok - y / 100 + y / 400 - 32045 : napok - 32083;
}

// The French Republic's calendar: twelve months of 30 days and the
// complementary days, the year from the autumn equinox, 1 Vendémiaire I
// being 22 September 1792. Years III, VII and XI were sextile, as the
// calendar was kept; beyond its use, Romme's rule of four, a hundred, four
// hundred and four thousand years.
constexpr std::int64_t kFranciaKezdet = 2375840;
bool FranciaSzokoE(int ev) {
  if (ev < 20) return ev % 4 == 3;
  return ev % 4 == 0 && (ev % 100 != 0 || ev % 400 == 0) && ev % 4000 != 0;
}
// The sextile years before year `ev`, counted, not walked: a file may hold
// a million dates of any year.
std::int64_t FranciaSzokoevek(int ev) {
  if (ev <= 20) return ev / 4;  // III, VII, XI, XV, XIX below it
  const auto romme = [](std::int64_t n) { return n / 4 - n / 100 + n / 400 - n / 4000; };
  return 5 + romme(ev - 1) - romme(19);
}

// The Hebrew calendar, as Dershowitz and Reingold reckon it: months from the
// molad, the new year put off by the rules of dehiyyah. Months are counted
// from Nisan (1) to Adar (12) and Adar II (13), the year beginning at Tishri (7).
bool HeberSzokoE(std::int64_t ev) { return (7 * ev + 1) % 19 < 7; }
std::int64_t EltelNapok(std::int64_t ev) {
  const std::int64_t honapok = (235 * ev - 234) / 19;
  const std::int64_t reszek = 12084 + 13753 * honapok;
  const std::int64_t nap = 29 * honapok + reszek / 25920;
  return (3 * (nap + 1)) % 7 < 3 ? nap + 1 : nap;
}
std::int64_t Halasztas(std::int64_t ev) {
  const std::int64_t elozo = EltelNapok(ev - 1);
  const std::int64_t ez = EltelNapok(ev);
  const std::int64_t kovetkezo = EltelNapok(ev + 1);
  if (kovetkezo - ez == 356) return 2;
  if (ez - elozo == 382) return 1;
  return 0;
}
// The Julian Day of 1 Tishri of year `ev`, counted from the epoch, 7 October
// 3761 BC (Julian), Julian Day 347998.
std::int64_t HeberUjev(std::int64_t ev) { return 347998 + EltelNapok(ev) + Halasztas(ev); }
std::int64_t HeberEvHossza(std::int64_t ev) { return HeberUjev(ev + 1) - HeberUjev(ev); }
int HeberHonapHossza(std::int64_t ev, int honap) {
  const std::int64_t hossz = HeberEvHossza(ev);
  switch (honap) {
    case 2:
    case 4:
    case 6:
    case 10:
    case 13:
      return 29;
    case 12:
      return HeberSzokoE(ev) ? 30 : 29;
    case 8:
      return hossz % 10 == 5 ? 30 : 29;  // Marheshvan long in a complete year
    case 9:
      return hossz % 10 == 3 ? 29 : 30;  // Kislev short in a deficient year
    default:
      return 30;
  }
}
// GEDCOM's month (TSH = 1 .. ELL = 13) as counted from Nisan.
int HeberHonap(int ho) {
  static constexpr int kHonapok[] = {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
  return kHonapok[ho - 1];
}

}  // namespace

int HonapHossza(Naptar n, int ev, int ho) {
  if (ev == 0 || ev > kLegtobbEv || ev < -kLegtobbEv) return 0;
  switch (n) {
    case Naptar::gergely:
    case Naptar::julian: {
      if (ho < 1 || ho > 12) return 0;
      static constexpr int kNapok[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      const std::int64_t y = Csillagaszati(ev);
      const bool szoko = n == Naptar::gergely ? GergelySzokoE(y) : y % 4 == 0;
      return ho == 2 && szoko ? 29 : kNapok[ho - 1];
    }
    case Naptar::francia:
      if (ev < 1 || ho < 1 || ho > 13) return 0;
      return ho < 13 ? 30 : FranciaSzokoE(ev) ? 6 : 5;
    case Naptar::heber:
      if (ev < 1 || ho < 1 || ho > 13) return 0;
      if (ho == 7 && !HeberSzokoE(ev)) return 0;  // Adar II only in a leap year
      return HeberHonapHossza(ev, HeberHonap(ho));
  }
  return 0;
}

std::int64_t NapSzam(Naptar n, Nap d) {
  if (d.nap < 1 || d.nap > HonapHossza(n, d.ev, d.ho)) return 0;
  switch (n) {
    case Naptar::gergely:
    case Naptar::julian:
      return Napja(Csillagaszati(d.ev), d.ho, d.nap, n == Naptar::gergely);
    case Naptar::francia: {
      const std::int64_t napok = std::int64_t{d.ev - 1} * 365 + FranciaSzokoevek(d.ev);
      return kFranciaKezdet + napok + std::int64_t{d.ho - 1} * 30 + d.nap - 1;
    }
    case Naptar::heber: {
      const int honap = HeberHonap(d.ho);
      std::int64_t napok = HeberUjev(d.ev) + d.nap - 1;
      // From Tishri to the end of the year, then from Nisan, or within.
      const int utolso = HeberSzokoE(d.ev) ? 13 : 12;
      if (honap < 7) {
        for (int h = 7; h <= utolso; ++h) napok += HeberHonapHossza(d.ev, h);
        for (int h = 1; h < honap; ++h) napok += HeberHonapHossza(d.ev, h);
      } else {
        for (int h = 7; h < honap; ++h) napok += HeberHonapHossza(d.ev, h);
      }
      return napok;
    }
  }
  return 0;
}

Nap GergelyNap(std::int64_t jdn) {
  CSALFA_EXPECTS(jdn > 0);
  const std::int64_t a = jdn + 32044;
  const std::int64_t b = (4 * a + 3) / 146097;
  const std::int64_t c = a - 146097 * b / 4;
  const std::int64_t d = (4 * c + 3) / 1461;
  const std::int64_t e = c - 1461 * d / 4;
  const std::int64_t m = (5 * e + 2) / 153;
  Nap ki;
  ki.nap = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  ki.ho = static_cast<int>(m + 3 - 12 * (m / 10));
  const std::int64_t ev = 100 * b + d - 4800 + m / 10;
  ki.ev = static_cast<int>(ev <= 0 ? ev - 1 : ev);  // before Christ, as GEDCOM counts
  return ki;
}

int HonapSzama(Naptar naptar, std::string_view szo) {
  static constexpr std::string_view kGergely[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  static constexpr std::string_view kFrancia[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                                  "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
  static constexpr std::string_view kHeber[] = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                                "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
  const auto keres = [&](const auto& nevek) {
    for (std::size_t k = 0; k < std::size(nevek); ++k) {
      if (EgyenloKisNagy(szo, nevek[k])) return static_cast<int>(k) + 1;
    }
    return 0;
  };
  switch (naptar) {
    case Naptar::gergely:
    case Naptar::julian:
      return keres(kGergely);
    case Naptar::francia:
      return keres(kFrancia);
    case Naptar::heber:
      return keres(kHeber);
  }
  return 0;
}

}  // namespace gedcom
