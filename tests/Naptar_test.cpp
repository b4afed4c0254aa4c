// Calendars as day numbers: each against published conversions, and Gregorian days against their own count.
#include <gedcom/Naptar.h>

#include <cstdint>

#include <gtest/gtest.h>

namespace {

using gedcom::Nap;
using gedcom::Naptar;

bool Egyenlo(Nap a, Nap b) { return a.ev == b.ev && a.ho == b.ho && a.nap == b.nap; }

TEST(Naptar, KozzetettAtszamitasok) {
  const struct {
    Naptar naptar;
    Nap nap;
    Nap gergely;  // the same day in the Gregorian calendar
    const char* forras;
  } esetek[] = {
      {Naptar::gergely, {2000, 1, 1}, {2000, 1, 1}, "JD 2451545, the J2000 epoch"},
      {Naptar::gergely, {-44, 3, 15}, {-44, 3, 15}, "proleptic, before Christ"},
      // The Gregorian reform: Thursday 4 October 1582 (Julian) was followed
      // by Friday 15 October 1582 (Gregorian).
      {Naptar::julian, {1582, 10, 5}, {1582, 10, 15}, "Inter gravissimas, 1582"},
      // Isaac Newton, born 25 December 1642 by the Julian calendar of England,
      // 4 January 1643 by the Gregorian.
      {Naptar::julian, {1642, 12, 25}, {1643, 1, 4}, "Newton's birth"},
      // Louis XVI's execution, 2 Pluviôse an I, was 21 January 1793; the coup
      // of 18 Brumaire an VIII, 9 November 1799.
      {Naptar::francia, {1, 5, 2}, {1793, 1, 21}, "Louis XVI's death"},
      {Naptar::francia, {8, 2, 18}, {1799, 11, 9}, "18 Brumaire"},
      {Naptar::francia, {1, 1, 1}, {1792, 9, 22}, "the Republic's first day"},
      // Rosh Hashanah 5784 fell on 16 September 2023, the first day of
      // Passover 5783 (15 Nisan) on 6 April 2023, 1 Adar II 5784 (a leap
      // year) on 11 March 2024 (Hebcal's calendars).
      {Naptar::heber, {5784, 1, 1}, {2023, 9, 16}, "Rosh Hashanah 5784"},
      {Naptar::heber, {5783, 8, 15}, {2023, 4, 6}, "Passover 5783"},
      {Naptar::heber, {5784, 7, 1}, {2024, 3, 11}, "Adar II 5784"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.forras);
    const std::int64_t jdn = gedcom::NapSzam(e.naptar, e.nap);
    ASSERT_GT(jdn, 0);
    const Nap g = gedcom::GergelyNap(jdn);
    EXPECT_TRUE(Egyenlo(g, e.gergely)) << g.ev << "-" << g.ho << "-" << g.nap;
  }
  EXPECT_EQ(gedcom::NapSzam(Naptar::gergely, {2000, 1, 1}), 2451545);
}

TEST(Naptar, NemLetezoNapok) {
  EXPECT_EQ(gedcom::NapSzam(Naptar::gergely, {1900, 2, 29}), 0);  // a century, no leap year
  EXPECT_NE(gedcom::NapSzam(Naptar::julian, {1900, 2, 29}), 0);   // every fourth year
  EXPECT_NE(gedcom::NapSzam(Naptar::gergely, {2000, 2, 29}), 0);
  EXPECT_EQ(gedcom::NapSzam(Naptar::gergely, {0, 1, 1}), 0);  // no year 0
  EXPECT_EQ(gedcom::NapSzam(Naptar::gergely, {1999, 13, 1}), 0);
  EXPECT_EQ(gedcom::NapSzam(Naptar::francia, {2, 13, 6}), 0);  // an II was not sextile
  EXPECT_NE(gedcom::NapSzam(Naptar::francia, {3, 13, 6}), 0);  // an III was
  EXPECT_EQ(gedcom::NapSzam(Naptar::heber, {5783, 7, 1}), 0);  // Adar II in a common year
}

// Every Gregorian day from 1600 to 2400 and back: one after the other, and
// the day, month and year it was made from.
TEST(Naptar, GergelyOdaVissza) {
  std::int64_t elozo = gedcom::NapSzam(Naptar::gergely, {1599, 12, 31});
  for (int ev = 1600; ev <= 2400; ++ev) {
    for (int ho = 1; ho <= 12; ++ho) {
      for (int nap = 1; nap <= gedcom::HonapHossza(Naptar::gergely, ev, ho); ++nap) {
        const std::int64_t jdn = gedcom::NapSzam(Naptar::gergely, {ev, ho, nap});
        ASSERT_EQ(jdn, elozo + 1) << ev << "-" << ho << "-" << nap;
        ASSERT_TRUE(Egyenlo(gedcom::GergelyNap(jdn), {ev, ho, nap}));
        elozo = jdn;
      }
    }
  }
}

// The French Republic's years follow one another, each of 365 days or of 366
// where it is sextile, however far they are counted.
TEST(Naptar, FranciaEvekEgymasUtan) {
  for (int ev = 1; ev < 3000; ++ev) {
    const std::int64_t hossz =
        gedcom::NapSzam(Naptar::francia, {ev + 1, 1, 1}) - gedcom::NapSzam(Naptar::francia, {ev, 1, 1});
    EXPECT_EQ(hossz, gedcom::HonapHossza(Naptar::francia, ev, 13) == 6 ? 366 : 365) << ev;
  }
}

// Every Hebrew year has 353 to 355 days, or 383 to 385 in a leap year, and
// its months add up to it.
TEST(Naptar, HeberEvekHossza) {
  for (int ev = 5600; ev <= 6000; ++ev) {
    const std::int64_t eleje = gedcom::NapSzam(Naptar::heber, {ev, 1, 1});
    const std::int64_t kovetkezo = gedcom::NapSzam(Naptar::heber, {ev + 1, 1, 1});
    const std::int64_t hossz = kovetkezo - eleje;
    const bool szoko = (7 * ev + 1) % 19 < 7;
    EXPECT_TRUE(szoko ? hossz >= 383 && hossz <= 385 : hossz >= 353 && hossz <= 355) << ev << ": " << hossz;
    std::int64_t osszeg = 0;
    for (int ho = 1; ho <= 13; ++ho) osszeg += gedcom::HonapHossza(Naptar::heber, ev, ho);
    EXPECT_EQ(osszeg, hossz) << ev;
  }
}

}  // namespace
