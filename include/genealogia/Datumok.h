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

// The calendars a GEDCOM date may be written in: those it converts, then
// the Roman and the unknown one, whose dates it keeps as text.
enum class DatumNaptar : std::uint8_t { gergely, julian, francia, heber, romai, ismeretlen };

// How a date qualifies its day: as the file's tables do (gedcom::Pontossag),
// and a text that is no date of the grammar, or a phrase alone.
enum class DatumPontossag : std::uint8_t { pontos, korul, elott, utan, kozott, szoveges };

// A GEDCOM date read into its parts: its first date in its own calendar
// (the year negative before Christ, of a dual year "1606/7" the later),
// as far as it gives them; of a range, the second date's year.
struct DatumReszek {
  DatumNaptar naptar = DatumNaptar::gergely;
  int ev = 0;  // 0: none (a text, or a calendar kept as text)
  int ho = 0;
  int nap = 0;
  int ev2 = 0;
  DatumPontossag pontossag = DatumPontossag::szoveges;
  std::string frazis;  // an interpreted date's phrase, or a phrase in parentheses alone
  // The Julian Day Number of its first day (of a month or a year, the
  // first of it); nullopt for a text.
  std::optional<std::int64_t> napSzam;
};

// The parts of GEDCOM date `datum`; nullopt for an empty text.
std::optional<DatumReszek> DatumReszeiOf(std::string_view datum);

// An age, in whole years.
struct Kor {
  int ev = 0;
  bool korul = false;  // about: a date is not of a day, or is qualified

  friend bool operator==(const Kor&, const Kor&) = default;
};

// A person's age on date `esemeny` when born on `szuletes`: counted to the
// day where both are exact days, else by their years and about; nullopt
// where either is no date or the event is before the birth.
std::optional<Kor> KorOf(std::string_view szuletes, std::string_view esemeny);

// Whether the day of date `a` comes before that of `b` (-1), after (1), or
// the dates do not tell (0: they may mean the same day, or one is no date).
// "1600" is before "1604"; "ABT 1604" and "1600" do not tell.
int Sorrend(std::string_view a, std::string_view b);

}  // namespace genealogia

#endif  // GENEALOGIA_DATUMOK_H
