// Dates in Hungarian: each form of GEDCOM's date grammar, the suffixes' vowel harmony, and texts that are no date.
#include <genealogia/Datumok.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// These table tests feed GEDCOM date strings to the date functions and compare the result with a
// fixed value. The first table checks the Hungarian wording, the second the order of two dates,
// the third the split into parts, and the last an age between two dates. What links them is the
// Julian Day: dates of the Julian, French Republican and Hebrew calendars are expected to agree
// with Gregorian ones once both are turned into day numbers. Each test stands alone and shares no
// state, so a new case is just another row.
TEST(MagyarDatum, GedcomAlakok) {
  // The suffix follows the last word as it is spoken, not the digits as written: 1920 ends in
  // "húsz" and takes -tól, while 1925 ends in "öt" and takes -től. A double year goes by its
  // second part, so 1750/51 is suffixed like 1901 and 1699/00 like 1900. Month names and day
  // numbers bring their own forms, as in "májustól" and "1-jétől".
  const struct {
    const char* gedcom;
    const char* magyar;
  } esetek[] = {
      {"", ""},
      {"1917", "1917"},
      {"MAY 1917", "1917. május"},
      {"29 MAY 1917", "1917. május 29."},
      {"29 may 1917", "1917. május 29."},
      {"  3  MAR   1980 ", "1980. március 3."},
      {"1 JAN 2000", "2000. január 1."},
      {"31 DEC 1899", "1899. december 31."},
      {"ABT 1850", "1850 körül"},
      {"CAL 1850", "1850 körül"},
      {"EST 1850", "1850 körül"},
      {"Abt 1784", "1784 körül"},
      {"BEF 1850", "1850 előtt"},
      {"AFT 12 JUN 1850", "1850. június 12. után"},
      {"BET 1511 AND 1512", "1511 és 1512 között"},
      {"BET MAY 1511 AND 2 JUN 1512", "1511. május és 1512. június 2. között"},
      {"FROM 1920 TO 1930", "1920-tól 1930-ig"},
      {"FROM 1920", "1920-tól"},
      {"TO 1930", "1930-ig"},
      {"FROM 1925", "1925-től"},
      {"FROM 1901", "1901-től"},
      {"FROM 1900", "1900-tól"},
      {"FROM 2000", "2000-től"},
      {"FROM 1910", "1910-től"},
      {"FROM 1963", "1963-tól"},
      {"FROM 1750/51", "1750/51-től"},
      {"FROM MAY 1920 TO SEP 1921", "1920. májustól 1921. szeptemberig"},
      {"FROM NOV 1920", "1920. novembertől"},
      {"FROM 1 MAY 1920 TO 2 JUN 1920", "1920. május 1-jétől 1920. június 2-áig"},
      {"FROM 10 MAY 1920 TO 12 JUN 1920", "1920. május 10-étől 1920. június 12-éig"},
      {"FROM 20 MAY 1920 TO 23 JUN 1920", "1920. május 20-ától 1920. június 23-áig"},
      {"FROM 21 MAY 1920 TO 31 JUL 1920", "1920. május 21-étől 1920. július 31-éig"},
      {"44 BC", "i. e. 44"},
      {"15 MAR 44 B.C.", "i. e. 44. március 15."},
      {"FROM 44 BCE", "i. e. 44-től"},
      {"1750/51", "1750/51"},
      {"@#DGREGORIAN@ 1 JAN 1800", "1800. január 1."},
      // Another calendar's date as its Gregorian day, its own words after it:
      // 1 January 1700 (Julian) was 11 January (Gregorian); 2 Pluviôse I, 21
      // January 1793; 1 Tishri 5750, 30 September 1989.
      {"@#DJULIAN@ 1 JAN 1700", "1700. január 11. (Julián-naptár: 1 JAN 1700)"},
      {"JULIAN 1 JAN 1700", "1700. január 11. (Julián-naptár: 1 JAN 1700)"},
      {"@#DJULIAN@ 11 FEB 1731/32", "1732. február 22. (Julián-naptár: 11 FEB 1731/32)"},
      {"@#DJULIAN@ 1700", "1700 (Julián-naptár: 1700)"},
      {"@#DFRENCH R@ 2 PLUV 1", "1793. január 21. (francia forradalmi naptár: 2 PLUV 1)"},
      {"FRENCH_R 2 PLUV 1", "1793. január 21. (francia forradalmi naptár: 2 PLUV 1)"},
      {"FROM @#DFRENCH R@ 1 VEND 10", "1801. szeptember 23-ától (francia forradalmi naptár: 1 VEND 10)"},
      {"@#DFRENCH R@ PLUV 1", "1793 (francia forradalmi naptár: PLUV 1)"},
      {"@#DHEBREW@ 1 TSH 5750", "1989. szeptember 30. (zsidó naptár: 1 TSH 5750)"},
      {"ABT HEBREW 5750", "1989 körül (zsidó naptár: 5750)"},
      {"1699/00", "1699/00"},
      {"FROM 1699/00", "1699/00-tól"},
      {"INT 1850 (a keresztlevél szerint)", "1850 („a keresztlevél szerint”)"},
      // No date the grammar knows: the file's text in quotation marks.
      {"(Szent Iván napja)", "„(Szent Iván napja)”"},
      {"29 MAJ 1917", "„29 MAJ 1917”"},
      {"32 MAY 1917", "„32 MAY 1917”"},
      {"BET 1511", "„BET 1511”"},
      {"abt. 1784", "„abt. 1784”"},
      {"@#DHEBREW@ 7 ADS 5750", "„@#DHEBREW@ 7 ADS 5750”"},  // no Adar II in a common year
      {"@#DROMAN@ 1 JAN 1700", "„@#DROMAN@ 1 JAN 1700”"},
      {"30 FEB 1900", "„30 FEB 1900”"},
      {"1917 MAY 29", "„1917 MAY 29”"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed input
  // tells which row it was.
  for (const auto& e : esetek) EXPECT_EQ(genealogia::MagyarDatum(e.gedcom), e.magyar) << e.gedcom;
}

// Which of two dates comes first, only where their days cannot overlap.
TEST(MagyarDatum, Sorrend) {
  // The expected value is -1 if a lies wholly before b, 1 if wholly after, and 0 if their spans
  // share a day or nothing can be told. BEF 1600 ends before 1600 begins, hence -1, but BEF 1601
  // still reaches into 1600, hence 0. The double year 1606/7 counts as 1607, so it falls after
  // 1606 and ties with 1607.
  const struct {
    const char* a;
    const char* b;
    int sorrend;
  } esetek[] = {
      {"1600", "1604", -1},
      {"1604", "1600", 1},
      {"ABT 1604", "1600", 0},  // about: any year, as far as it says
      {"1600", "1600", 0},
      {"MAR 1600", "1600", 0},
      {"MAR 1600", "APR 1600", -1},
      {"31 MAR 1600", "1 APR 1600", -1},
      {"31 DEC 1599", "1600", -1},
      {"BEF 1600", "1600", -1},
      {"BEF 1601", "1600", 0},
      {"AFT 1600", "1600", 1},
      {"BET 1590 AND 1595", "1596", -1},
      {"BET 1590 AND 1596", "1596", 0},
      {"FROM 1590 TO 1595", "1600", -1},
      {"@#DJULIAN@ 25 DEC 1642", "1 JAN 1643", 1},  // 4 January 1643 Gregorian
      {"@#DFRENCH R@ 2 PLUV 1", "20 JAN 1793", 1},
      {"44 BC", "43 BC", -1},
      {"1 JAN 1", "31 DEC 1 BC", 1},
      {"1606/7", "1607", 0},
      {"1606/7", "1606", 1},
      {"(unknown)", "1600", 0},
      {"", "1600", 0},
  };
  for (const auto& e : esetek) EXPECT_EQ(genealogia::Sorrend(e.a, e.b), e.sorrend) << e.a << " / " << e.b;
  // An empty optional must stop the test here, because the next lines dereference the result.
  ASSERT_TRUE(genealogia::NapokOf("1 JAN 2000"));
  // 2451545 is the Julian Day of 1 January 2000, a fixed point that would expose a day count
  // shifted by one.
  EXPECT_EQ(genealogia::NapokOf("1 JAN 2000")->elso, 2451545);
  // Both ends belong to the span: the leap year 2000 has 366 days, so last minus first is 365.
  EXPECT_EQ(genealogia::NapokOf("2000")->utolso - genealogia::NapokOf("2000")->elso, 365);
}

// A date's parts: its own calendar's numbers, the Julian Day of its first
// day, its qualifier. Rosh Hashanah 5784 was 16 September 2023 (JD 2460204),
// Newton's birth 25 December 1642 (Julian) 4 January 1643 (JD 2321157),
// Louis XVI's execution 2 Pluviôse I 21 January 1793 (JD 2375961).
TEST(DatumReszek, Naptarak) {
  using genealogia::DatumNaptar;
  using genealogia::DatumPontossag;
  // A zero in ho, nap or ev2 means that the date does not give that part, and a year BC is
  // negative. The day number belongs to the first day the date can mean: for ABT MAR 1850 that is
  // 1 March, which is 2396759 for 1 January plus 31 + 28, giving 2396818. BET 1606/7 AND 1610
  // starts from 1607, in the year and in the day number alike. Text that is no date keeps the
  // calendar its escape names, but has zero parts and no day number.
  const struct {
    const char* gedcom;
    DatumNaptar naptar;
    int ev, ho, nap, ev2;
    DatumPontossag pontossag;
    std::optional<std::int64_t> napSzam;
  } esetek[] = {
      {"1 JAN 2000", DatumNaptar::gergely, 2000, 1, 1, 0, DatumPontossag::pontos, 2451545},
      {"@#DHEBREW@ 1 TSH 5784", DatumNaptar::heber, 5784, 1, 1, 0, DatumPontossag::pontos, 2460204},
      {"HEBREW 1 TSH 5784", DatumNaptar::heber, 5784, 1, 1, 0, DatumPontossag::pontos, 2460204},
      {"@#DJULIAN@ 25 DEC 1642", DatumNaptar::julian, 1642, 12, 25, 0, DatumPontossag::pontos, 2321157},
      {"@#DFRENCH R@ 2 PLUV 1", DatumNaptar::francia, 1, 5, 2, 0, DatumPontossag::pontos, 2375961},
      {"FRENCH_R 2 PLUV 1", DatumNaptar::francia, 1, 5, 2, 0, DatumPontossag::pontos, 2375961},
      {"ABT MAR 1850", DatumNaptar::gergely, 1850, 3, 0, 0, DatumPontossag::korul, 2396818},
      {"BET 1606/7 AND 1610", DatumNaptar::gergely, 1607, 0, 0, 1610, DatumPontossag::kozott, 2308005},
      {"44 BC", DatumNaptar::gergely, -44, 0, 0, 0, DatumPontossag::pontos, 1705355},
      {"INT 1900 (a kereszt szerint)", DatumNaptar::gergely, 1900, 0, 0, 0, DatumPontossag::pontos, 2415021},
      {"(Szent Iván napja)", DatumNaptar::gergely, 0, 0, 0, 0, DatumPontossag::szoveges, std::nullopt},
      {"@#DROMAN@ 753", DatumNaptar::romai, 0, 0, 0, 0, DatumPontossag::szoveges, std::nullopt},
      {"@#DUNKNOWN@ 12", DatumNaptar::ismeretlen, 0, 0, 0, 0, DatumPontossag::szoveges, std::nullopt},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.gedcom);
    const std::optional<genealogia::DatumReszek> d = genealogia::DatumReszeiOf(e.gedcom);
    // Even a bare phrase or an unsupported calendar must give a value here, marked as szoveges;
    // only then can the fields below be read.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->naptar, e.naptar);
    EXPECT_EQ(d->ev, e.ev);
    EXPECT_EQ(d->ho, e.ho);
    EXPECT_EQ(d->nap, e.nap);
    EXPECT_EQ(d->ev2, e.ev2);
    EXPECT_EQ(d->pontossag, e.pontossag);
    EXPECT_EQ(d->napSzam, e.napSzam);
  }
  // The phrase comes back without its parentheses, both after an interpreted date and when it is
  // the whole text.
  EXPECT_EQ(genealogia::DatumReszeiOf("INT 1900 (a kereszt szerint)")->frazis, "a kereszt szerint");
  EXPECT_EQ(genealogia::DatumReszeiOf("(Szent Iván napja)")->frazis, "Szent Iván napja");
  // Empty input is the contrast to a phrase: it gives no parts at all, not parts marked as text.
  EXPECT_FALSE(genealogia::DatumReszeiOf(""));
}

// An age counts to the day where both dates are days, else by the years,
// and about; across calendars by their days.
TEST(Kor, Evesen) {
  // The second member of Kor is true when the age is only approximate. 3 MAR 1850 to 2 MAR 1882 is
  // one day short of the birthday, so 31 exactly, whereas a bare 1882 gives 1882 - 1850 = 32,
  // about. There is no year zero, so 10 BC to 10 is 10 + 10 - 1 = 19. An event before the birth,
  // or a side that is no date, gives no age.
  const struct {
    const char* szuletes;
    const char* esemeny;
    std::optional<genealogia::Kor> kor;
  } esetek[] = {
      {"3 MAR 1850", "2 MAR 1882", genealogia::Kor{31, false}},
      {"3 MAR 1850", "3 MAR 1882", genealogia::Kor{32, false}},
      {"29 FEB 1852", "28 FEB 1853", genealogia::Kor{0, false}},
      {"3 MAR 1850", "1882", genealogia::Kor{32, true}},
      {"ABT 1850", "3 MAR 1882", genealogia::Kor{32, true}},
      {"@#DJULIAN@ 25 DEC 1642", "4 JAN 1644", genealogia::Kor{1, false}},
      {"@#DFRENCH R@ 1 VEND 2", "22 SEP 1803", genealogia::Kor{10, false}},  // 1 Vendémiaire II: 22 Sep 1793
      {"10 BC", "AD 10", std::nullopt},                                      // "AD 10" is no date of the grammar
      {"10 BC", "10", genealogia::Kor{19, true}},
      {"1882", "1850", std::nullopt},
      {"", "1850", std::nullopt},
      {"1850", "(a háborúban)", std::nullopt},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.szuletes) + " / " + e.esemeny);
    // Comparing the optionals themselves covers the rows without an age too, with no separate
    // branch for them.
    EXPECT_EQ(genealogia::KorOf(e.szuletes, e.esemeny), e.kor);
  }
}

}  // namespace
