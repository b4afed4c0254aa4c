// Dates as Hungarians write them: a GEDCOM date's text read into its parts and written in Hungarian.
#ifndef GENEALOGIA_DATUMOK_H
#define GENEALOGIA_DATUMOK_H

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace genealogia {

// The GEDCOM date `datum` (5.5.1's or 7's grammar, its words in any case)
// as a Hungarian reads it: "29 MAY 1917" "1917. május 29.", "MAY 1917"
// "1917. május", "ABT 1850" (CAL, EST) "1850 körül", "BEF 1850"
// "1850 előtt", "AFT 1850" "1850 után", "BET 1511 AND 1512"
// "1511 és 1512 között", "FROM 1920 TO 1930" "1920-tól 1930-ig" (the
// suffix in the vowel harmony of the number read aloud: "1925-től";
// "1 MAY 1920" "1920. május 1-jétől"), "44 BC" "i. e. 44", an interpreted
// date with its phrase after it. A date of the Julian, the French Republican
// or the Hebrew calendar is its Gregorian day (of a month or a year alone,
// the Gregorian year of its first day), its own words after the whole date:
// "@#DFRENCH R@ 2 PLUV 1" "1793. január 21. (francia forradalmi naptár:
// 2 PLUV 1)". A text it cannot read is the file's own, in Hungarian
// quotation marks: "„Szent Iván napja”"; empty stays empty.
std::string MagyarDatum(std::string_view datum);

// The days a date may mean, as Julian Day Numbers, both ends included; an
// end the date leaves open is the least or the greatest number.
struct NapTartomany {
  std::int64_t elso = std::numeric_limits<std::int64_t>::min();
  std::int64_t utolso = std::numeric_limits<std::int64_t>::max();
};

// The days of GEDCOM date `datum`: a day, or all of its month or year;
// "BEF x" every day before x, "AFT x" after it, "BET x AND y" and "FROM x TO
// y" from x's first day to y's last; "ABT", "CAL" and "EST" any day, as they
// bound none. nullopt for a text that is no date.
std::optional<NapTartomany> NapokOf(std::string_view datum);

// Whether the day of date `a` comes before that of `b` (-1), after (1), or
// the dates do not tell (0: they may mean the same day, or one is no date).
// "1600" is before "1604"; "ABT 1604" and "1600" do not tell.
int Sorrend(std::string_view a, std::string_view b);

}  // namespace genealogia

#endif  // GENEALOGIA_DATUMOK_H
