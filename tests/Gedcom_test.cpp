// Tests of the GEDCOM reader: line forms, persons, parents, warnings, refusals, encodings.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gedcom/Gedcom.h>
#include <gedcom/Rekordonkent.h>

#include "gedcom/Ansel.h"
#include "gedcom/Azonositok.h"
#include "gedcom/Dekodolas.h"
#include "gedcom/Ertekek.h"
#include "gedcom/Feloldas.h"
#include "gedcom/Megnyitott.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#include "tests/TesztSeged.h"

namespace {

using gedcom::GedcomBeolvas;
using gedcom::Vonal;
using teszt::IdeiglenesMappa;

// A person of the expected tree: birth year, name, parent.
struct Vart {
  int szam;
  std::string nev;
  int szulo;
};

std::vector<Vart> Tagok(const CsalFa<TSzemely>& fa) {
  std::vector<Vart> v;
  for (int i = 1; i <= fa.TagDb(); ++i) {
    EXPECT_TRUE(fa.DefinialtTagE(i));
    v.push_back({fa.TagErtek(i).szam, fa.TagErtek(i).nev, fa.TagSzuloje(i)});
  }
  return v;
}

bool operator==(const Vart& a, const Vart& b) { return a.szam == b.szam && a.nev == b.nev && a.szulo == b.szulo; }
void PrintTo(const Vart& v, std::ostream* os) { *os << "{" << v.szam << ", '" << v.nev << "', " << v.szulo << "}"; }

gedcom::Beolvasott Olvas(const std::string& tartalom, Vonal vonal = Vonal::apai) {
  const IdeiglenesMappa mappa;
  return GedcomBeolvas(mappa.Fajl("fa.ged", tartalom), vonal);
}

// A small family: Anna and Bela's children Cili and Dani; Dani with Emma has
// Feri. Persons are numbered in file order.
const std::string kCsalad =
    "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Anna /Kis/\n1 SEX F\n1 BIRT\n2 DATE 12 MAR 1901\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Bela /Nagy/\n1 BIRT\n2 DATE ABT 1899\n1 FAMS @F1@\n"
    "0 @I3@ INDI\n1 NAME Cili /Nagy/\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Dani /Nagy/\n1 BIRT\n2 DATE BET 1925 AND 1930\n1 FAMC @F1@\n1 FAMS @F2@\n"
    "0 @I5@ INDI\n1 NAME Emma\n"
    "0 @I6@ INDI\n1 NAME Feri /Nagy/\n1 FAMC @F2@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n1 CHIL @I4@\n"
    "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 CHIL @I6@\n"
    "0 TRLR\n";

const std::vector<Vart> kApai = {{1901, " Anna Kis", 0},  {1899, " Bela Nagy", 0}, {0, " Cili Nagy", 2},
                                 {1925, " Dani Nagy", 2}, {0, " Emma", 0},         {0, " Feri Nagy", 4}};
const std::vector<Vart> kAnyai = {{1901, " Anna Kis", 0},  {1899, " Bela Nagy", 0}, {0, " Cili Nagy", 1},
                                  {1925, " Dani Nagy", 1}, {0, " Emma", 0},         {0, " Feri Nagy", 5}};

TEST(Gedcom, ApaiEsAnyaiVonal) {
  const auto apai = Olvas(kCsalad);
  ASSERT_TRUE(apai.SikeresE()) << apai.hiba;
  EXPECT_EQ(Tagok(apai.fa), kApai);
  EXPECT_EQ(apai.fa.KapcsolatDb(), 3);
  EXPECT_TRUE(apai.figyelmeztetesek.empty());
  const auto anyai = Olvas(kCsalad, Vonal::anyai);
  ASSERT_TRUE(anyai.SikeresE()) << anyai.hiba;
  EXPECT_EQ(Tagok(anyai.fa), kAnyai);
}

// Line forms that real exports use: every one reads as the plain family does.
TEST(Gedcom, SorformakMindMintASima) {
  const auto csere = [](std::string s, const std::string& mit, const std::string& mire) {
    for (std::size_t p = 0; (p = s.find(mit, p)) != std::string::npos; p += mire.size()) s.replace(p, mit.size(), mire);
    return s;
  };
  std::string vegyes = kCsalad;
  for (std::size_t p = 0, i = 0; (p = vegyes.find('\n', p)) != std::string::npos; ++i) {
    const char* vegek[] = {"\n", "\r", "\r\n"};
    vegyes.replace(p, 1, vegek[i % 3]);
    p += std::string(vegek[i % 3]).size();
  }
  const struct {
    const char* nev;
    std::string tartalom;
  } esetek[] = {
      {"CR", csere(kCsalad, "\n", "\r")},
      {"CR LF", csere(kCsalad, "\n", "\r\n")},
      {"vegyes sorvegek", vegyes},
      {"byte order mark", "\xEF\xBB\xBF" + kCsalad},
      {"nincs sorvege a vegen", kCsalad.substr(0, kCsalad.size() - 1)},
      {"ures sorok", csere(kCsalad, "\n", "\n\n  \n")},
      {"dupla szokozok es tabok", csere(csere(kCsalad, "1 ", " 1  "), "0 @", "0\t@")},
      {"dupla szokoz a szint utan", csere(kCsalad, "0 TRLR", "0  _PUBLISH\n0 TRLR")},
      {"hosszu sor", csere(kCsalad, "1 SEX F", "1 NOTE " + std::string(3'000'000, 'n'))},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const auto be = Olvas(eset.tartalom);
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(Tagok(be.fa), kApai);
    EXPECT_TRUE(be.figyelmeztetesek.empty());
  }
}

// Lines are split at every line end, however they fall against the
// reader's buffers and the 64-byte words of its map of line ends: random
// lines of every short length and some long ones, ended by LF, CR or CR LF,
// over several buffers, against a plain split.
TEST(GedcomSorok, VeletlenSorokMintEgyszeruen) {
  std::mt19937 gen(11);
  const auto szam = [&](int also, int felso) { return std::uniform_int_distribution<int>(also, felso)(gen); };
  for (const bool csakLf : {true, false}) {
    SCOPED_TRACE(csakLf ? "LF" : "vegyes sorvegek");
    std::string szoveg;
    std::vector<std::string> vart;
    while (szoveg.size() < (std::size_t{5} << 20)) {
      std::string sor(static_cast<std::size_t>(szam(1, 100) == 1 ? szam(64, 200000) : szam(0, 130)), 'a');
      for (char& c : sor) c = static_cast<char>('a' + szam(0, 25));
      const char* vegek[] = {"\n", "\r", "\r\n"};
      // An empty line ended by LF after a CR would make one CR LF.
      const bool crUtan = !szoveg.empty() && szoveg.back() == '\r' && sor.empty();
      szoveg += sor;
      szoveg += vegek[csakLf ? 0 : crUtan ? 1 : szam(0, 2)];
      vart.push_back(std::move(sor));
    }
    szoveg += "utolso sorveg nelkul";
    vart.emplace_back("utolso sorveg nelkul");
    const IdeiglenesMappa mappa;
    const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> f(
        std::fopen(mappa.Fajl("sorok.txt", szoveg).c_str(), "rb"));
    ASSERT_NE(f, nullptr);
    gedcom::Forras forras(gedcom::Bajtok{f.get()});
    gedcom::Sorok sorok(forras);
    std::size_t i = 0;
    for (std::string_view sor; sorok.Kovetkezo(sor); ++i) {
      ASSERT_LT(i, vart.size());
      ASSERT_EQ(sor, vart[i]) << "sor " << i + 1;
      ASSERT_EQ(sorok.Sorszam(), static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(i, vart.size());
  }
}

// The parts of a line, in its usual forms read the short way, and in the
// others as the general steps find them.
TEST(GedcomSorok, Bontas) {
  const struct {
    std::string sor;
    int szint;
    std::string azon, cimke, ertek;
  } esetek[] = {
      {"1 NAME Anna /Kis/", 1, "", "NAME", "Anna /Kis/"},
      {"2 DATE  12 MAR 1901 ", 2, "", "DATE", "12 MAR 1901 "},
      {"1 BIRT", 1, "", "BIRT", ""},
      {"1 FAM", 1, "", "FAM", ""},
      {"10 NOTE x", 10, "", "NOTE", "x"},
      {"0 @I1@ INDI", 0, "@I1@", "INDI", ""},
      {"0 @x@ T", 0, "@x@", "T", ""},
      {"0 @F12@ FAM  tobb  szo", 0, "@F12@", "FAM", "tobb  szo"},
      {"0  @I1@ INDI", 0, "@I1@", "INDI", ""},
      {"0 @I1@  INDI", 0, "@I1@", "INDI", ""},
      {"0 @I1@\tINDI", 0, "@I1@", "INDI", ""},
      {"0 @A@B@ INDI", 0, "@A@B@", "INDI", ""},
      {"0 @@ INDI", 0, "", "@@", "INDI"},
      {"0 @A B@ INDI", 0, "", "@A", "B@ INDI"},
      {"0 @A", 0, "", "@A", ""},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.sor);
    gedcom::Sor sor;
    std::string hibasResz;
    ASSERT_EQ(gedcom::Bont(eset.sor, sor, hibasResz), nullptr);
    EXPECT_EQ(sor.szint, eset.szint);
    EXPECT_EQ(sor.azon, eset.azon);
    EXPECT_EQ(sor.cimke, eset.cimke);
    EXPECT_EQ(sor.ertek, eset.ertek);
  }
  gedcom::Sor sor;
  std::string hibasResz;
  EXPECT_STREQ(gedcom::Bont("0 @I1@", sor, hibasResz), "hiányzik a címke");
  EXPECT_STREQ(gedcom::Bont("x @I1@ INDI", sor, hibasResz), "a szint nem szám");
}

std::string Fej(const std::string& torzs) { return "0 HEAD\n1 CHAR UTF-8\n" + torzs + "0 TRLR\n"; }

// The value of one person: birth year and name from the rules' corner cases.
// The birth year rule, one DATE value at a time.
TEST(GedcomErtekek, SzuletesiEv) {
  const struct {
    const char* datum;
    int ev;
  } esetek[] = {
      {"12 MAR 1066", 1066},
      {"ABT 85", 85},
      {"40", 40},
      {"44 BC", -44},
      {"BET 1700 AND 1710", 1700},
      {"1 AUG 10", 10},
      {"(unknown)", 0},
      {"", 0},
      {"ABT 560 BC", -560},
      {"10 b.c.", -10},
      {"7 bce", -7},
      {"1456-1457", 1456},
      {"497?", 497},
      // A dual year is the later, today's reckoning.
      {"1693/94", 1694},
      {"1606/7", 1607},
      {"1699/00", 1700},
      {"31 March c. 250", 250},
      // Another calendar's date is the Gregorian year of its day: 1 Vendémiaire
      // X is 23 September 1801, 5 Tishri 5770 is 23 September 2009, 2
      // Pluviôse I 21 January 1793, Julian 25 December 1642 4 January 1643.
      {"@#DJULIAN@ 1 JAN 1000", 1000},
      {"@#DJULIAN@ 25 DEC 1642", 1643},
      {"JULIAN 25 DEC 1642", 1643},
      {"@#DFRENCH R@ 1 VEND 10", 1801},
      {"@#DFRENCH R@ 2 PLUV 1", 1793},
      {"FRENCH_R PLUV 1", 1793},
      {"@#DHEBREW@ 5 TSH 5770", 2009},
      {"@#DHEBREW@ 5770", 2009},
      {"ABT HEBREW 77", -3685},
      {"3 vendredi 1800", 3},  // only the codes themselves are French months
      {"0044", 44},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"99999999999999999999 JAN 1900", 1900},
      {"12MAR1066", 1066},
  };
  for (const auto& e : esetek) EXPECT_EQ(gedcom::SzuletesiEv(e.datum), e.ev) << e.datum;
}

TEST(Gedcom, SzuletesiEvEsNev) {
  const struct {
    const char* nev;
    std::string rekord;
    int szam;
    std::string nevErtek;
  } esetek[] = {
      {"ABT", "1 NAME A\n1 BIRT\n2 DATE ABT 1066\n", 1066, " A"},
      {"nap honap ev", "1 NAME A\n1 BIRT\n2 DATE 12 MAR 1066\n", 1066, " A"},
      {"tartomany", "1 NAME A\n1 BIRT\n2 DATE BET 1700 AND 1710\n", 1700, " A"},
      {"harom jegy", "1 NAME A\n1 BIRT\n2 DATE 5 JUN 899\n", 899, " A"},
      {"ot jegy is ev", "1 NAME A\n1 BIRT\n2 DATE 12345 1700\n", 12345, " A"},
      {"nincs datum", "1 NAME A\n1 BIRT\n2 PLAC Pest\n", 0, " A"},
      {"csak az elso BIRT", "1 NAME A\n1 BIRT\n2 PLAC Pest\n1 BIRT\n2 DATE 1800\n", 0, " A"},
      {"csak az elso DATE", "1 NAME A\n1 BIRT\n2 DATE 1801\n2 DATE 1802\n", 1801, " A"},
      {"csak kozvetlenul alatta", "1 NAME A\n1 BIRT\n2 SOUR @S1@\n3 DATE 1700\n", 0, " A"},
      {"mas esemeny datuma nem", "1 NAME A\n1 DEAT\n2 DATE 1750\n", 0, " A"},
      {"perjelek es szokozok", "1 NAME   Victoria  /Hanover/  \n", 0, " Victoria Hanover"},
      {"perjel mint szokoz", "1 NAME Henry William Frederick/Windsor/\n", 0, " Henry William Frederick Windsor"},
      {"ures vezeteknev", "1 NAME Bertha/Bertrada of Laon //\n", 0, " Bertha Bertrada of Laon"},
      {"csak az elso NAME", "1 NAME Elso /Nev/\n1 NAME Masodik\n", 0, " Elso Nev"},
      {"nincs NAME", "1 SEX M\n", 0, ""},
      {"ures NAME", "1 NAME\n", 0, ""},
      {"csak perjelek", "1 NAME //\n", 0, ""},
      {"CONC", "1 NAME Bartho\n2 CONC lomew /Kis/\n", 0, " Bartholomew Kis"},
      {"CONT", "1 NAME Anna\n2 CONT Maria\n", 0, " Anna Maria"},
      {"ketszeres @", "1 NAME Kis@@Nagy @@@@ /@@/\n", 0, " Kis@Nagy @@ @"},
      {"egyedul allo @", "1 NAME a@b\n", 0, " a@b"},
      {"UTF-8", "1 NAME \xC3\x81rp\xC3\xA1\x64 /\xC5\x90s/\n", 0, " \xC3\x81rp\xC3\xA1\x64 \xC5\x90s"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const auto be = Olvas(Fej("0 @I1@ INDI\n" + eset.rekord));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    ASSERT_EQ(be.fa.TagDb(), 1);
    EXPECT_EQ(be.fa.TagErtek(1).szam, eset.szam);
    EXPECT_EQ(be.fa.TagErtek(1).nev, eset.nevErtek);
  }
}

// Which family gives the parent: FAMC by PEDI and file order, then CHIL.
TEST(Gedcom, MelyikCsaladbol) {
  const std::string szulok = "0 @A1@ INDI\n0 @A2@ INDI\n0 @A3@ INDI\n";
  const std::string csaladok =
      "0 @F1@ FAM\n1 HUSB @A1@\n"
      "0 @F2@ FAM\n1 HUSB @A2@\n1 CHIL @G@\n"
      "0 @F3@ FAM\n1 WIFE @A3@\n1 CHIL @G@\n"
      "0 @F4@ FAM\n1 HUSB @A3@\n";
  const struct {
    const char* nev;
    std::string gyerek;
    int szulo;
  } esetek[] = {
      {"elso FAMC", "1 FAMC @F1@\n1 FAMC @F2@\n", 1},
      {"a szuletesi elore", "1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n", 2},
      {"PEDI birth nagybetuvel", "1 FAMC @F1@\n2 PEDI foster\n1 FAMC @F4@\n2 PEDI BIRTH\n", 3},
      // Adopted by F1 alone, but listed by F2 and F3: the first of those.
      {"orokbefogado es CHIL", "1 FAMC @F1@\n2 PEDI adopted\n", 2},
      // Father and mother come from one family: the first that has either.
      {"az elso, amelyikben szulo van", "1 FAMC @F3@\n1 FAMC @F2@\n", 0},
      {"FAMC nelkul az elso CHIL", "", 2},
      {"FAMC apa nelkul: nincs szulo", "1 FAMC @F3@\n", 0},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
    const auto be = Olvas(Fej(szulok + "0 @G@ INDI\n" + eset.gyerek + csaladok));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.fa.TagSzuloje(4), eset.szulo);
    // Each case lists a family besides the birth family, not marked, with
    // another father or mother: the file says two things, on @G@'s line.
    ASSERT_EQ(be.figyelmeztetesek.size(), 1U);
    EXPECT_NE(be.figyelmeztetesek[0].find(":6: figyelmeztetés: több szülői család: @G@"), std::string::npos)
        << be.figyelmeztetesek[0];
  }
  // One whose other family is marked, or gives the same parents, is no
  // such case.
  for (const std::string& gyerek :
       {std::string("1 FAMC @F2@\n1 FAMC @F1@\n2 PEDI adopted\n"), std::string("1 FAMC @F2@\n1 FAMC @F5@\n")}) {
    SCOPED_TRACE(gyerek);
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
    const auto be = Olvas(Fej(szulok + "0 @G@ INDI\n" + gyerek + "0 @F1@ FAM\n1 HUSB @A1@\n" +
                              "0 @F2@ FAM\n1 HUSB @A2@\n0 @F5@ FAM\n1 HUSB @A2@\n"));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.fa.TagSzuloje(4), 2);
    EXPECT_TRUE(be.figyelmeztetesek.empty()) << testing::PrintToString(be.figyelmeztetesek);
  }
}

// A family married after the child's birth comes after the others: the
// mother's second marriage, named by FAMC alone, is not the birth family,
// where the years tell it; a marriage of the birth's year or undated keeps
// the file's order.
TEST(Gedcom, KesobbiHazassagHatrebb) {
  const struct {
    const char* nev;
    const char* szuletes;
    const char* masodik;
    int apa;
  } esetek[] = {
      {"kesobbi", "1011", "ABT 1024", 1},   {"kesobbi tartomany", "1011", "BET 1020 AND 1025", 1},
      {"ugyanaz az ev", "1011", "1011", 3}, {"elotte", "1011", "BEF 1012", 3},
      {"nincs szuletes", "", "1024", 3},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::string szoveg = "0 @L@ INDI\n0 @A@ INDI\n0 @C@ INDI\n0 @G@ INDI\n";
    if (*e.szuletes != '\0') szoveg += std::string("1 BIRT\n2 DATE ") + e.szuletes + "\n";
    szoveg += "1 FAMC @F2@\n";
    szoveg += "0 @F1@ FAM\n1 HUSB @L@\n1 WIFE @A@\n1 MARR\n2 DATE 994\n1 CHIL @G@\n";
    szoveg += std::string("0 @F2@ FAM\n1 HUSB @C@\n1 WIFE @A@\n1 MARR\n2 DATE ") + e.masodik + "\n1 CHIL @G@\n";
    const auto be = Olvas(Fej(szoveg));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.fa.TagSzuloje(4), e.apa);
  }
}

// Oddities that the tree survives: each named by its line.
TEST(Gedcom, Figyelmeztetesek) {
  const IdeiglenesMappa mappa;
  // Lines 1 and 2 are the header's.
  const std::string fajl = mappa.Fajl("f.ged", Fej("0 @I1@ INDI\n1 FAMC @F9@\n"     // 3, 4
                                                   "0 @I2@ INDI\n1 FAMC @F1@\n"     // 5, 6
                                                   "0 @F1@ FAM\n1 HUSB @I7@\n"      // 7, 8
                                                   "1 WIFE @F1@\n1 CHIL @I1@\n"     // 9, 10
                                                   "1 CHIL I2\n1 HUSB @VOID@\n"));  // 11, 12
  const auto be = GedcomBeolvas(fajl);
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.fa.TagSzuloje(1), 0);
  EXPECT_EQ(be.fa.TagSzuloje(2), 0);
  const std::vector<std::string> vart = {
      fajl + ":4: figyelmeztetés: nem létező rekordra mutat: @F9@",
      fajl + ":8: figyelmeztetés: nem létező rekordra mutat: @I7@",
      fajl + ":9: figyelmeztetés: @F1@ nem személy rekord",
      fajl + ":11: figyelmeztetés: hibás mutató: 'I2'",
  };
  EXPECT_EQ(be.figyelmeztetesek, vart);
}

// Bytes that are not UTF-8 in a stream read as UTF-8, which cannot be read
// again, reach no output: in a name or a cross-reference each run becomes
// U+FFFD, with a warning on its line. (CESU-8, Java's "modified UTF-8",
// writes an emoji as two surrogates.) A regular file is read again in its
// ANSI set, whole, with one warning on the first such line.
TEST(Gedcom, NemUtf8Bajtok) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("u.ged", Fej("0 @I1@ INDI\n1 NAME Kis \xED\xA0\xBD\xED\xB8\x80 /Anna/\n"  // 3, 4
                                                   "0 @I\xFF@ INDI\n1 NAME J\xE1nos\n2 CONC \xC3\n"  // 5, 6, 7
                                                   "0 @I3@ INDI\n1 NAME \xC3\xA9va\n"));             // 8, 9
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> folyam(std::fopen(fajl.c_str(), "rb"));
  const auto be = GedcomBeolvas(folyam.get(), fajl);
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  const std::string csere = "\xEF\xBF\xBD";
  EXPECT_EQ(be.fa.TagErtek(1).nev, " Kis " + csere + csere + csere + csere + csere + csere + " Anna");
  EXPECT_EQ(be.fa.TagErtek(2).nev, " J" + csere + "nos" + csere);
  EXPECT_EQ(be.fa.TagErtek(3).nev, " \xC3\xA9va");
  EXPECT_EQ(be.azonositok.Nev(2), "@I" + csere + "@");
  const std::vector<std::string> vart = {
      fajl +
          ":4: figyelmeztetés: a névben nem UTF-8 bájtok állnak, helyettük U+FFFD: "
          "'Kis \\xed\\xa0\\xbd\\xed\\xb8\\x80 /Anna/'",
      fajl + ":5: figyelmeztetés: az azonosítóban nem UTF-8 bájtok állnak, helyettük U+FFFD: @I\\xff@",
      fajl + ":6: figyelmeztetés: a névben nem UTF-8 bájtok állnak, helyettük U+FFFD: 'J\\xe1nos\\xc3'",
  };
  EXPECT_EQ(be.figyelmeztetesek, vart);

  const auto ujra = GedcomBeolvas(fajl);
  ASSERT_TRUE(ujra.SikeresE()) << ujra.hiba;
  EXPECT_EQ(ujra.fa.TagErtek(2).nev, " J\xC3\xA1nos\xC3\x83");  // Windows-1252, the whole file alike
  EXPECT_EQ(ujra.fa.TagErtek(3).nev, " \xC3\x83\xC2\xA9va");
  EXPECT_EQ(ujra.azonositok.Nev(2), "@I\xC3\xBF@");
  EXPECT_EQ(ujra.figyelmeztetesek,
            std::vector<std::string>{fajl + ":4: figyelmeztetés: a fájl UTF-8 kódolásúnak mondja magát, de nem UTF-8 "
                                            "bájtok állnak benne: egészében Windows-1252 (ANSI) kódolású fájlként "
                                            "olvasva; a --kódolás más kódolást is megmondhat"});
}

// GEDCOM 5.5.1 doubles every @ of a value, 7 only one that begins a value
// or a line of it; each file is read by its own header's rule, on one
// thread as on two.
TEST(Gedcom, KukacokValtozatonkent) {
  const struct {
    const char* vers;
    const char* nev;
    const char* olvasva;
  } esetek[] = {
      {"5.5.1", "me@@example /Doe/", " me@example Doe"},
      {"5.5.1", "@@lead /Doe/", " @lead Doe"},
      {"7.0", "doubled@@internal /Doe/", " doubled@@internal Doe"},
      {"7.0", "@@lead single@internal /Doe/", " @lead single@internal Doe"},
      {"7.1", "@@@@ four /Doe/", " @@@ four Doe"},
  };
  const IdeiglenesMappa mappa;
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.vers) + " " + e.nev);
    const std::string fej = std::string("0 HEAD\n1 GEDC\n2 VERS ") + e.vers + "\n";
    const auto kicsi = GedcomBeolvas(mappa.Fajl("k.ged", fej + "0 @I1@ INDI\n1 NAME " + e.nev + "\n0 TRLR\n"));
    ASSERT_TRUE(kicsi.SikeresE()) << kicsi.hiba;
    EXPECT_EQ(kicsi.fa.TagErtek(1).nev, e.olvasva);
    EXPECT_EQ(kicsi.het, std::string_view(e.vers) != "5.5.1");
    // The name in the later part of a file read in two.
    std::string nagy = fej;
    for (int i = 1; i <= 20000; ++i)
      nagy += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Kis /Anna/\n1 NOTE " + std::string(40, 'x') + "\n";
    nagy += "0 @J1@ INDI\n1 NAME " + std::string(e.nev) + "\n0 TRLR\n";
    ASSERT_GT(nagy.size(), std::size_t{1} << 20);
    const std::string fajl = mappa.Fajl("n.ged", nagy);
    gedcom::Beallitas egy;
    egy.egySzalon = true;
    for (const auto& be : {GedcomBeolvas(fajl), GedcomBeolvas(fajl, Vonal::apai, egy)}) {
      ASSERT_TRUE(be.SikeresE()) << be.hiba;
      EXPECT_EQ(be.fa.TagErtek(be.fa.TagDb()).nev, e.olvasva);
    }
  }
}

// Every byte of the file decides its set, not only those the records read:
// a file labelled in an 8-bit set or ANSEL whose names are ASCII but whose
// places and notes are not is read in that set, without a warning (so that
// --szigoru takes it); one labelled UTF-8 with such bytes only in a place is
// read again in its ANSI set, with the warning on that line; a stream,
// which cannot be read again, warns on that line instead.
TEST(Gedcom, MindenBajtDont) {
  const IdeiglenesMappa mappa;
  const std::string torzs = "0 @I1@ INDI\n1 NAME Jean /Dupont/\n1 BIRT\n2 DATE 1900\n2 PLAC Gen";  // line 4: PLAC
  const struct {
    const char* kar;
    const char* e;        // the e with a grave accent in that set
    const char* jegyzet;  // a note after it, in that set
  } esetek[] = {
      {"ANSI", "\xE8", "caf\xE9"},
      {"ISO-8859-1", "\xE8", "caf\xE9"},
      {"ANSEL",
       "\xE1"
       "e",
       "caf\xE2"
       "e"},
      {"IBMPC", "\x8A", "caf\x82"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.kar);
    const std::string fajl = mappa.Fajl("8.ged", std::string("0 HEAD\n1 CHAR ") + e.kar + "\n" + torzs + e.e +
                                                     "ve\n1 NOTE " + e.jegyzet + "\n0 TRLR\n");
    const auto be = GedcomBeolvas(fajl);
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.szemelyek.Szuletese(0).hely, "Gen\xC3\xA8ve");
    EXPECT_EQ(be.figyelmeztetesDb, 0U) << ::testing::PrintToString(be.figyelmeztetesek);
    // The records copied as the file writes them, in the set it was read in.
    std::string jegyzet;
    gedcom::Beallitas ahogy;
    ahogy.kodolas = be.kodolas;
    ahogy.ansiUtf8Helyett = be.ansiUtf8Helyett;
    ASSERT_FALSE(gedcom::Rekordonkent(fajl, ahogy, {}, [&](const gedcom::NyersRekord& r) {
      if (r.cimke == "INDI") jegyzet = std::string(r.szoveg);
    }));
    EXPECT_NE(jegyzet.find("1 NOTE caf\xC3\xA9\n"), std::string::npos) << jegyzet;
  }
  // A note alone out of ASCII decides too.
  const auto jegyzetben = GedcomBeolvas(mappa.Fajl(
      "j.ged",
      "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Jean\n1 NOTE caf\xE9\n1 BIRT\n2 PLAC Gen\xC3\xA8ve\n0 TRLR\n"));
  EXPECT_EQ(jegyzetben.szemelyek.Szuletese(0).hely, "Gen\xC3\x83\xC2\xA8ve");
  EXPECT_EQ(jegyzetben.figyelmeztetesDb, 0U);

  const std::string utf8 = mappa.Fajl("u.ged", Fej(torzs.substr(torzs.find("0 @I1@")) + "\xE8ve\n"));
  const auto ujra = GedcomBeolvas(utf8);
  ASSERT_TRUE(ujra.SikeresE()) << ujra.hiba;
  EXPECT_EQ(ujra.szemelyek.Szuletese(0).hely, "Gen\xC3\xA8ve");
  EXPECT_TRUE(ujra.ansiUtf8Helyett);
  ASSERT_EQ(ujra.figyelmeztetesek.size(), 1U);
  EXPECT_EQ(ujra.figyelmeztetesek[0].rfind(utf8 + ":7: figyelmeztetés: a fájl UTF-8 kódolásúnak mondja magát", 0), 0U)
      << ujra.figyelmeztetesek[0];
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> folyam(std::fopen(utf8.c_str(), "rb"));
  const auto folyamkent = GedcomBeolvas(folyam.get(), utf8);
  EXPECT_EQ(folyamkent.szemelyek.Szuletese(0).hely, "Gen\xEF\xBF\xBDve");
  EXPECT_EQ(folyamkent.figyelmeztetesek,
            std::vector<std::string>{utf8 + ":7: figyelmeztetés: a sorban nem UTF-8 bájtok állnak, helyettük U+FFFD"});
}

// A file that says it is UTF-8, or says nothing, and holds the bytes of a
// Windows program: read again in the ANSI set of its LANG, however the file
// is read, with the warning on the first line that showed it; --kodolas
// makes no guess.
TEST(Gedcom, UtfNyolcnakMondottAnsi) {
  const IdeiglenesMappa mappa;
  std::string ged = "0 HEAD\n1 CHAR UTF-8\n1 LANG Hungarian\n";
  for (int i = 1; i <= 30000; ++i) {
    ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME " + (i == 20000 ? "Erd\xF5s /Jen\xF5/" : "Kis /Anna/") +
           "\n1 NOTE " + std::string(40, 'x') + "\n";
  }
  ged += "0 TRLR\n";
  ASSERT_GT(ged.size(), std::size_t{1} << 20);  // read in two parts, the line in the later one
  const std::string fajl = mappa.Fajl("u.ged", ged);
  const auto be = GedcomBeolvas(fajl);
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.fa.TagErtek(20000).nev, " Erd\xC5\x91s Jen\xC5\x91");
  EXPECT_EQ(
      be.figyelmeztetesek,
      std::vector<std::string>{fajl + ":60002: figyelmeztetés: a fájl UTF-8 kódolásúnak mondja magát, de nem "
                                      "UTF-8 bájtok állnak benne: egészében Windows-1250 (ANSI) kódolású fájlként "
                                      "olvasva; a --kódolás más kódolást is megmondhat"});
  gedcom::Beallitas utf8;
  utf8.kodolas = "UTF-8";
  const auto kotott = GedcomBeolvas(fajl, Vonal::apai, utf8);
  EXPECT_EQ(kotott.fa.TagErtek(20000).nev, " Erd\xEF\xBF\xBDs Jen\xEF\xBF\xBD");
  EXPECT_EQ(kotott.figyelmeztetesDb, 1U);
}

// A person who would be their own ancestor: the link that would close the
// cycle, in file order, is left out with a warning; the rest stands.
TEST(Gedcom, KorAzApaiVonalban) {
  const IdeiglenesMappa mappa;
  const std::string fajl =
      mappa.Fajl("kor.ged", Fej("0 @I1@ INDI\n1 FAMC @F2@\n0 @I2@ INDI\n1 FAMC @F3@\n0 @I3@ INDI\n1 FAMC @F1@\n"
                                "0 @I4@ INDI\n1 FAMC @F4@\n"
                                "0 @F1@ FAM\n1 HUSB @I1@\n0 @F2@ FAM\n1 HUSB @I2@\n0 @F3@ FAM\n1 HUSB @I3@\n"
                                "0 @F4@ FAM\n1 HUSB @I4@\n"));
  const auto be = GedcomBeolvas(fajl);
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.fa.TagSzuloje(1), 2);
  EXPECT_EQ(be.fa.TagSzuloje(2), 3);
  EXPECT_EQ(be.fa.TagSzuloje(3), 0);  // 3 under 1 would close 1 -> 2 -> 3 -> 1
  EXPECT_EQ(be.fa.TagSzuloje(4), 0);  // its own father
  const std::vector<std::string> vart = {
      fajl + ":12: figyelmeztetés: @I3@ nem lehet @I1@ gyereke, mert saját őse lenne: a kapcsolat kimarad",
      fajl + ":18: figyelmeztetés: @I4@ nem lehet @I4@ gyereke, mert saját őse lenne: a kapcsolat kimarad",
  };
  EXPECT_EQ(be.figyelmeztetesek, vart);
  EXPECT_EQ(be.fa.OsSzulo(1), 3);
}

// Structural faults refuse the file, named by file and line.
TEST(Gedcom, SzerkezetiHibak) {
  const struct {
    const char* nev;
    std::string tartalom;
    int sor;
    std::string ok;
  } esetek[] = {
      {"ures fajl", "", 1, "a fájl nem 0 HEAD rekorddal kezdődik"},
      {"nem HEAD az elso", "0 @I1@ INDI\n0 HEAD\n", 1, "a fájl nem 0 HEAD rekorddal kezdődik"},
      {"szint nem szam", "0 HEAD\nx NAME A\n", 2, "a szint nem szám: 'x'"},
      {"szint betuvel", "0 HEAD\n1a NAME A\n", 2, "a szint nem szám: '1a'"},
      {"nincs cimke", "0 HEAD\n1\n", 2, "hiányzik a címke"},
      {"csak azonosito", "0 HEAD\n0 @I1@\n", 2, "hiányzik a címke"},
      {"szintugras", "0 HEAD\n1 GEDC\n3 VERS 5.5\n", 3,
       "a szint több mint eggyel mélyebb az előző sorénál: 3 az 1 után"},
      {"foglalt azonosito", "0 HEAD\n0 @I1@ INDI\n0 @S1@ SOUR\n0 @I1@ FAM\n", 4,
       "a @I1@ azonosító már foglalt (2. sor)"},
      {"ismeretlen kodolas nem ASCII bajttal", "0 HEAD\n1 CHAR KOI8-R\n0 @I1@ INDI\n1 NAME \xE2\x65rd\n", 4,
       std::string("KOI8-R kódolású fájl nem ASCII karakterrel: ez a kódolás nem alakítható át biztonságosan; a "
                   "--kódolás megmondhatja a fájl kódolását (") +
           gedcom::KodolasNevek() + ")"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const IdeiglenesMappa mappa;
    const std::string fajl = mappa.Fajl("hibas.ged", eset.tartalom);
    const auto be = GedcomBeolvas(fajl);
    EXPECT_EQ(be.hiba, (csalfa::FajlHiba{eset.sor, eset.ok}));
    EXPECT_EQ(be.fa.TagDb(), 0);
  }
}

std::string Utf16(const std::string& ascii, bool kicsiVegu, bool jellel = true) {
  std::string ki = !jellel ? "" : kicsiVegu ? "\xFF\xFE" : "\xFE\xFF";
  for (const char c : ascii) {
    ki += kicsiVegu ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return ki;
}

// Encodings other than UTF-8 come out as UTF-8.
TEST(Gedcom, Kodolasok) {
  for (const bool kicsiVegu : {true, false}) {
    // With a byte order mark, or without one, by the first line's "0".
    for (const bool jellel : {true, false}) {
      SCOPED_TRACE(std::string(kicsiVegu ? "UTF-16LE" : "UTF-16BE") + (jellel ? "" : " jel nelkul"));
      const auto be = Olvas(Utf16(kCsalad, kicsiVegu, jellel));
      ASSERT_TRUE(be.SikeresE()) << be.hiba;
      EXPECT_EQ(Tagok(be.fa), kApai);
    }
  }
  // A name beyond the basic plane: a surrogate pair in UTF-16.
  std::string par = Utf16(Fej("0 @I1@ INDI\n1 NAME X\n"), true);
  const std::size_t x = par.find(std::string("X\0", 2));
  par.replace(x, 2, std::string("\x3D\xD8\x00\xDE", 4));  // U+1F600
  const auto be = Olvas(par);
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.fa.TagErtek(1).nev, " \xF0\x9F\x98\x80");

  const auto ansi = Olvas("0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME \xC1rp\xE1\x64 \x80\n0 TRLR\n");
  ASSERT_TRUE(ansi.SikeresE()) << ansi.hiba;
  EXPECT_EQ(ansi.fa.TagErtek(1).nev, " \xC3\x81rp\xC3\xA1\x64 \xE2\x82\xAC");

  // A fault of UTF-16 refuses the file on the line it stands in, by name.
  const std::string fej = Utf16(Fej("0 @I1@ INDI\n"), true);  // its lines 1 to 4, "0 TRLR\n" last
  const struct {
    const char* nev;
    std::string bajtok;
    std::int64_t sor;
    const char* ok;
  } hibak[] = {
      // A high surrogate with no low half at the start of "0 TRLR".
      {"parositatlan", fej.substr(0, fej.size() - 14) + std::string("\x3D\xD8", 2) + fej.substr(fej.size() - 14), 4,
       "hibás UTF-16 kódolás: párosítatlan helyettesítő"},
      {"paratlan bajt", fej + "x", 5, "hibás UTF-16 kódolás: páratlan számú bájt a végén"},
      {"paratlan bajt sorvege nelkul", fej.substr(0, fej.size() - 2) + "x", 4,
       "hibás UTF-16 kódolás: páratlan számú bájt a végén"},
  };
  for (const auto& h : hibak) {
    SCOPED_TRACE(h.nev);
    const auto hibas = Olvas(h.bajtok);
    ASSERT_TRUE(hibas.hiba);
    EXPECT_EQ(hibas.hiba->sor, h.sor) << hibas.hiba;
    EXPECT_EQ(hibas.hiba->ok, h.ok);
  }
}

// Every 8-bit set of real exports, under each name CHAR lines give it (in any
// case, blanks at the ends aside; ANSI by the header's LANG, ASCII by the
// VERS under it): a family whose names use the set's letters, written here
// in that set, reads as the same family in UTF-8. Only the names' lines hold
// bytes above 127, as in real files, so the lines of ASCII in between go
// the short way.
TEST(Gedcom, KarakterKeszletek) {
  struct Nev {
    const char* charNev;
    const char* vers;
    const char* nyelv;
  };
  const struct {
    const char* keszlet;
    std::vector<Nev> nevek;
    std::vector<std::string> kodolt;
    std::vector<std::string> utf8;
  } esetek[] = {
      {"Windows-1250",
       {{"WINDOWS-1250", "", ""},
        {"CP1250", "", ""},
        {"ANSI", "", "Hungarian"},
        {"WINDOWS", "", "Czech"},
        {"ansi", "", "polish"}},
       {"Erd\xF5s Jen\xF5", "\xD5RY \xDBrsula",
        "Kov\xE1"
        "cs \xC1"
        "d\xE1m F\xFBz"},
       {"Erd\xC5\x91s Jen\xC5\x91", "\xC5\x90RY \xC5\xB0rsula",
        "Kov\xC3\xA1"
        "cs \xC3\x81"
        "d\xC3\xA1m F\xC5\xB1z"}},
      {"ISO-8859-2",
       {{"ISO-8859-2", "", ""}, {"ISO8859-2", "", ""}, {"LATIN-2", "", ""}, {" latin2 ", "", ""}},
       {"Erd\xF5s Jen\xF5", "\xD5RY \xDBrsula",
        "Kov\xE1"
        "cs \xC1"
        "d\xE1m F\xFBz"},
       {"Erd\xC5\x91s Jen\xC5\x91", "\xC5\x90RY \xC5\xB0rsula",
        "Kov\xC3\xA1"
        "cs \xC3\x81"
        "d\xC3\xA1m F\xC5\xB1z"}},
      {"CP852",
       {{"CP852", "", ""}, {"IBM852", "", ""}},
       {"Erd\x8Bs Jen\x8B", "\x8ARY \xEBrsula",
        "Kov\xA0"
        "cs \xB5"
        "d\xA0m F\xFBz"},
       {"Erd\xC5\x91s Jen\xC5\x91", "\xC5\x90RY \xC5\xB0rsula",
        "Kov\xC3\xA1"
        "cs \xC3\x81"
        "d\xC3\xA1m F\xC5\xB1z"}},
      {"Windows-1252",
       {{"ANSI", "", ""},
        {"WINDOWS", "", ""},
        {"IBM WINDOWS", "", ""},
        {"IBM_WINDOWS", "", ""},
        {"WINDOWS-1252", "", ""},
        {"CP1252", "", ""},
        {"ANSI", "", "German"}},
       {"Fran\xE7ois M\xFCller",
        "J\xFCrgen Stra\xDF"
        "e",
        "Zo\xEB \xC9ric \x8Cuvre"},
       {"Fran\xC3\xA7ois M\xC3\xBCller",
        "J\xC3\xBCrgen Stra\xC3\x9F"
        "e",
        "Zo\xC3\xAB \xC3\x89ric \xC5\x92uvre"}},
      {"MacRoman",
       {{"MACINTOSH", "", ""}, {"ASCII", "MacOS Roman", ""}, {"ASCII", "MACINTOSH", ""}},
       {"Fran\x8Dois M\x9Fller",
        "J\x9Frgen Stra\xA7"
        "e",
        "Zo\x91 \x83ric \xCEuvre"},
       {"Fran\xC3\xA7ois M\xC3\xBCller",
        "J\xC3\xBCrgen Stra\xC3\x9F"
        "e",
        "Zo\xC3\xAB \xC3\x89ric \xC5\x92uvre"}},
      {"ISO-8859-1",
       {{"ISO-8859-1", "", ""}, {"ISO8859-1", "", ""}, {"ISO8859", "", ""}, {"LATIN-1", "", ""}, {"LATIN1", "", ""}},
       {"Fran\xE7ois M\xFCller",
        "J\xFCrgen Stra\xDF"
        "e",
        "Zo\xEB \xC9ric \xC6r\xF8"},
       {"Fran\xC3\xA7ois M\xC3\xBCller",
        "J\xC3\xBCrgen Stra\xC3\x9F"
        "e",
        "Zo\xC3\xAB \xC3\x89ric \xC3\x86r\xC3\xB8"}},
      {"CP850",
       {{"MSDOS", "", ""}, {"MS-DOS", "", ""}, {"IBM-DOS", "", ""}, {"CP850", "", ""}},
       {"Fran\x87ois M\x81ller",
        "J\x81rgen Stra\xE1"
        "e",
        "Zo\x89 \x90ric \x92r\x9B"},
       {"Fran\xC3\xA7ois M\xC3\xBCller",
        "J\xC3\xBCrgen Stra\xC3\x9F"
        "e",
        "Zo\xC3\xAB \xC3\x89ric \xC3\x86r\xC3\xB8"}},
      {"ISO-8859-15",
       {{"ISO-8859-15", "", ""}, {"ISO8859-15", "", ""}, {"LATIN-9", "", ""}, {"LATIN9", "", ""}},
       {"Fran\xE7ois M\xFCller",
        "J\xFCrgen Stra\xDF"
        "e",
        "Zo\xEB \xC9ric \xBCuvre \xA4"},
       {"Fran\xC3\xA7ois M\xC3\xBCller",
        "J\xC3\xBCrgen Stra\xC3\x9F"
        "e",
        "Zo\xC3\xAB \xC3\x89ric \xC5\x92uvre \xE2\x82\xAC"}},
      {"CP437",
       {{"IBMPC", "", ""}, {"IBM", "", ""}, {"IBM-PC", "", ""}, {"OEM", "", ""}, {"CP437", "", ""}},
       {"Fran\x87ois M\x81ller",
        "J\x81rgen Stra\xE1"
        "e",
        "Zo\x89 \x90ric"},
       {"Fran\xC3\xA7ois M\xC3\xBCller",
        "J\xC3\xBCrgen Stra\xC3\x9F"
        "e",
        "Zo\xC3\xAB \xC3\x89ric"}},
      {"Windows-1251",
       {{"WINDOWS-1251", "", ""}, {"CP1251", "", ""}, {"ANSI", "", "Russian"}, {"ANSI", "", "Ukrainian"}},
       {"\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2", "\xCE\xEB\xFC\xE3\xE0 \xD1\xE5\xF0\xE3\xE5\xE5\xE2\xED\xE0",
        "\xC6\xE0\xED\xED\xE0 \xA8\xEB\xEA\xE8\xED\xE0"},
       {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2",
        "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 "
        "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB3\xD0\xB5\xD0\xB5\xD0\xB2\xD0\xBD\xD0\xB0",
        "\xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0 \xD0\x81\xD0\xBB\xD0\xBA\xD0\xB8\xD0\xBD\xD0\xB0"}},
  };
  for (const auto& eset : esetek) {
    for (const Nev& n : eset.nevek) {
      SCOPED_TRACE(std::string(eset.keszlet) + ": " + n.charNev + "/" + n.vers + "/" + n.nyelv);
      std::string ged = "0 HEAD\n1 SOUR teszt\n1 CHAR " + std::string(n.charNev) + "\n";
      if (*n.vers != '\0') ged += "2 VERS " + std::string(n.vers) + "\n";
      ged += "1 GEDC\n2 VERS 5.5\n";  // no VERS of the CHAR line
      if (*n.nyelv != '\0') ged += "1 LANG " + std::string(n.nyelv) + "\n";
      std::vector<Vart> vart;
      for (std::size_t i = 0; i < eset.kodolt.size(); ++i) {
        ged += "0 @I" + std::to_string(i + 1) + "@ INDI\n1 NAME " + eset.kodolt[i] + "\n1 BIRT\n2 DATE 19" +
               std::to_string(10 + i) + "\n";
        vart.push_back({1910 + static_cast<int>(i), " " + eset.utf8[i], 0});
      }
      const auto be = Olvas(ged + "0 TRLR\n");
      ASSERT_TRUE(be.SikeresE()) << be.hiba;
      EXPECT_EQ(Tagok(be.fa), vart);
      EXPECT_TRUE(be.figyelmeztetesek.empty());
    }
  }
}

// A file that says it is in an 8-bit set or ANSEL, but whose bytes above 127
// all form UTF-8, is read as UTF-8, with a warning on the first name that
// showed it; one whose bytes are the set's is read in it, however late its
// first such name, and a file of ASCII alone reads without a word.
TEST(Gedcom, UtfNyolcMasnakMondva) {
  const IdeiglenesMappa mappa;
  for (const char* nev : {"ANSEL", "ANSI", "LATIN2", "IBMPC", "ASCII"}) {
    SCOPED_TRACE(nev);
    const std::string fajl = mappa.Fajl(
        "u.ged", std::string("0 HEAD\n1 CHAR ") + nev +
                     "\n0 @I1@ INDI\n1 NAME Kis /Anna/\n0 @I2@ INDI\n1 NAME Erd\xC5\x91s /Jen\xC5\x91/\n0 TRLR\n");
    const auto be = GedcomBeolvas(fajl);
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.fa.TagErtek(2).nev, " Erd\xC5\x91s Jen\xC5\x91");
    EXPECT_EQ(be.figyelmeztetesek, std::vector<std::string>{fajl + ":6: figyelmeztetés: a fájl " + nev +
                                                            " kódolásúnak mondja magát, de minden nem ASCII bájtja "
                                                            "UTF-8: UTF-8 kódolású fájlként olvasva; a --kódolás más "
                                                            "kódolást is megmondhat"});
  }
  // Large, in two parts, the set's first letter late in the later one.
  std::string ged = "0 HEAD\n1 CHAR LATIN2\n";
  for (int i = 1; i <= 30000; ++i) {
    ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME " + (i == 29000 ? "Erd\xF5s /Jen\xF5/" : "Kis /Anna/") +
           "\n1 NOTE " + std::string(40, 'x') + "\n";
  }
  const auto nagy = GedcomBeolvas(mappa.Fajl("n.ged", ged + "0 TRLR\n"));
  ASSERT_TRUE(nagy.SikeresE()) << nagy.hiba;
  EXPECT_EQ(nagy.fa.TagErtek(29000).nev, " Erd\xC5\x91s Jen\xC5\x91");
  EXPECT_TRUE(nagy.figyelmeztetesek.empty());
  const auto ascii =
      GedcomBeolvas(mappa.Fajl("a.ged", "0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Kis /Anna/\n0 TRLR\n"));
  EXPECT_EQ(ascii.figyelmeztetesDb, 0U);
}

// ANSEL, byte by byte against the standard's table (ANSI/NISO Z39.47 as
// GEDCOM 5.5 adopts it, with GEDCOM's and MARC 21's additions), and its
// diacritics, which precede their letter, composed with it wherever Unicode
// has the composed letter.
TEST(Gedcom, Ansel) {
  // Every byte of the set's upper half: the code point, 0 for none shown.
  const std::map<int, char32_t> tabla = {
      {0x88, 0},      {0x89, 0},      {0x8D, 0x200D}, {0x8E, 0x200C}, {0xA1, 0x0141}, {0xA2, 0x00D8}, {0xA3, 0x0110},
      {0xA4, 0x00DE}, {0xA5, 0x00C6}, {0xA6, 0x0152}, {0xA7, 0x02B9}, {0xA8, 0x00B7}, {0xA9, 0x266D}, {0xAA, 0x00AE},
      {0xAB, 0x00B1}, {0xAC, 0x01A0}, {0xAD, 0x01AF}, {0xAE, 0x02BC}, {0xB0, 0x02BB}, {0xB1, 0x0142}, {0xB2, 0x00F8},
      {0xB3, 0x0111}, {0xB4, 0x00FE}, {0xB5, 0x00E6}, {0xB6, 0x0153}, {0xB7, 0x02BA}, {0xB8, 0x0131}, {0xB9, 0x00A3},
      {0xBA, 0x00F0}, {0xBC, 0x01A1}, {0xBD, 0x01B0}, {0xBE, 0x25A1}, {0xBF, 0x25A0}, {0xC0, 0x00B0}, {0xC1, 0x2113},
      {0xC2, 0x2117}, {0xC3, 0x00A9}, {0xC4, 0x266F}, {0xC5, 0x00BF}, {0xC6, 0x00A1}, {0xC7, 0x00DF}, {0xC8, 0x20AC},
      {0xCD, 0x0065}, {0xCE, 0x006F}, {0xCF, 0x00DF}, {0xE0, 0x0309}, {0xE1, 0x0300}, {0xE2, 0x0301}, {0xE3, 0x0302},
      {0xE4, 0x0303}, {0xE5, 0x0304}, {0xE6, 0x0306}, {0xE7, 0x0307}, {0xE8, 0x0308}, {0xE9, 0x030C}, {0xEA, 0x030A},
      {0xEB, 0xFE20}, {0xEC, 0xFE21}, {0xED, 0x0315}, {0xEE, 0x030B}, {0xEF, 0x0310}, {0xF0, 0x0327}, {0xF1, 0x0328},
      {0xF2, 0x0323}, {0xF3, 0x0324}, {0xF4, 0x0325}, {0xF5, 0x0333}, {0xF6, 0x0332}, {0xF7, 0x0326}, {0xF8, 0x031C},
      {0xF9, 0x032E}, {0xFA, 0xFE22}, {0xFB, 0xFE23}, {0xFE, 0x0313},
  };
  for (int b = 0; b < 256; ++b) {
    const auto it = tabla.find(b);
    const char32_t vart = b < 0x80 ? static_cast<char32_t>(b) : it != tabla.end() ? it->second : 0xFFFD;
    EXPECT_EQ(gedcom::AnselKod(static_cast<unsigned char>(b)), vart) << std::hex << b;
  }
  const struct {
    std::string ansel;
    std::string utf8;
  } nevek[] = {
      {"Erd\xEEos Jen\xEEo", "Erd\xC5\x91s Jen\xC5\x91"},  // double acute: Erdős Jenő
      {"\xE2"
       "Eva M\xE8uller",
       "\xC3\x89va M\xC3\xBCller"},  // acute, diaeresis
      {"\xA1\xE2od\xB8z \xA5ro",
       "\xC5\x81\xC3\xB3"
       "d\xC4\xB1z \xC3\x86ro"},  // special letters
      {"\xF0"
       "Cedric Fran\xF0"
       "cois",
       "\xC3\x87"
       "edric Fran\xC3\xA7ois"},  // a cedilla on C and on c
      {"Nguy\xE3\xE4"
       "en",
       "Nguy\xE1\xBB\x85n"},  // two marks: circumflex then tilde
      {"\xF2\xE3"
       "a",
       "\xE1\xBA\xAD"},  // dot below then circumflex: U+1EAD
      {"\xE3\xF2"
       "a",
       "\xE1\xBA\xAD"},                  // the other order, the same letter
      {"\xE9q", "q\xCC\x8C"},            // no composed letter: the mark after it
      {"\xA2\xE2", "\xC3\x98\xCC\x81"},  // a mark at the end stays a mark
      {"\xE2\xA2", "\xC7\xBE"},          // Ø with acute, composed
      {"x\x88"
       "y\x89"
       "z\xFF",
       "xyz\xEF\xBF\xBD"},  // the non-sorting marks go; 0xFF is none
  };
  for (const auto& n : nevek) {
    SCOPED_TRACE(n.ansel);
    std::string ki;
    gedcom::AnselbolUtf8(n.ansel, ki);
    EXPECT_EQ(ki, n.utf8);
  }
  const auto be = Olvas("0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME Erd\xEEos /Jen\xEEo/\n0 TRLR\n");
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.fa.TagErtek(1).nev, " Erd\xC5\x91s Jen\xC5\x91");
}

// Linear whatever the order: a father line of many generations, founder
// first and founder last, reads in about the time of a family as large with
// no line at all, read beside it (a walk per link would take minutes: the
// bound is a ratio, with room for a busy machine).
TEST(Gedcom, HosszuApaiVonalMindketSorrendben) {
  constexpr int n = 200'000;
  const auto olvasasIdeje = [](const std::string& g, const auto& ellenoriz) {
    gedcom::Beolvasott be;
    const double ido = teszt::Masodperc([&] { be = Olvas(g); });
    ellenoriz(be);
    return ido;
  };
  std::string lapos = "0 HEAD\n";
  for (int i = 0; i < n; ++i) {
    lapos += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME N" + std::to_string(i) + "\n1 FAMS @F" +
             std::to_string(i + 1) + "@\n0 @F" + std::to_string(i + 1) + "@ FAM\n1 HUSB @I" + std::to_string(i) + "@\n";
  }
  const double alap = olvasasIdeje(lapos + "0 TRLR\n", [&](const auto& be) { ASSERT_EQ(be.fa.TagDb(), n); });
  for (const bool alapitoElol : {true, false}) {
    SCOPED_TRACE(alapitoElol ? "alapito elol" : "alapito a vegen");
    std::string g = "0 HEAD\n";
    for (int k = 0; k < n; ++k) {
      const int i = alapitoElol ? k : n - 1 - k;  // person i is the father of person i + 1
      g += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME N" + std::to_string(i) + "\n";
      if (i > 0) g += "1 FAMC @F" + std::to_string(i) + "@\n";
      g += "0 @F" + std::to_string(i + 1) + "@ FAM\n1 HUSB @I" + std::to_string(i) + "@\n";
    }
    const double ido = olvasasIdeje(g + "0 TRLR\n", [&](const auto& be) {
      ASSERT_TRUE(be.SikeresE()) << be.hiba;
      ASSERT_EQ(be.fa.TagDb(), n);
      const int legfiatalabb = alapitoElol ? n : 1;
      const int alapito = alapitoElol ? 1 : n;
      EXPECT_EQ(be.fa.OsSzulo(legfiatalabb), alapito);
      EXPECT_EQ(be.fa.KapcsolatDb(), n - 1);
    });
    EXPECT_LT(ido, 20 * alap) << ido << " s, a family with no line " << alap << " s";
  }
}

// GEDCOM to tree file to tree: the saved person tree loads back equal.
TEST(Gedcom, OdaVissza) {
  const auto be = Olvas(kCsalad);
  ASSERT_TRUE(be.SikeresE());
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("csalad.csfa");
  CsalFa<TSzemely> vissza;
  {
    const teszt::KonzolCsere konzol;
    ASSERT_TRUE(be.fa.CsalFaMent(fajl));
    vissza.CsalFaFeltolt(fajl);
  }
  EXPECT_EQ(Tagok(vissza), kApai);
  EXPECT_EQ(vissza.KapcsolatDb(), 3);
}

TEST(Gedcom, NemOlvashatoFajl) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("nincs.ged");
  // The system's reason goes with the refusal, in Hungarian.
  const std::string nincs = "nincs ilyen fájl vagy könyvtár";
  EXPECT_EQ(GedcomBeolvas(fajl).hiba, (csalfa::FajlHiba{0, "a fájl nem olvasható: " + nincs}));
  const std::optional<csalfa::FajlHiba> mappaHiba = GedcomBeolvas(mappa.Ut("")).hiba;
  ASSERT_TRUE(mappaHiba);
  EXPECT_EQ(mappaHiba->ok.rfind("a fájl nem olvasható: ", 0), 0U) << mappaHiba->ok;
}

// Beyond the first 100 warnings, one line counts the rest by kind, whatever
// order they came in; the count stays exact.
TEST(Gedcom, SokFigyelmeztetesKorlatosan) {
  std::string szoveg = "0 HEAD\n0 @I1@ INDI\n0 @F1@ FAM\n";
  for (int i = 0; i < 150; ++i) szoveg += "1 CHIL @X" + std::to_string(i) + "@\n";  // lines 4..153
  szoveg += "1 CHIL I1\n";  // line 154: a malformed pointer, found while reading, before the others
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("sok.ged", szoveg);
  const auto be = GedcomBeolvas(fajl);
  ASSERT_TRUE(be.SikeresE());
  EXPECT_EQ(be.figyelmeztetesDb, 151U);
  ASSERT_EQ(be.figyelmeztetesek.size(), 100U);
  EXPECT_EQ(be.figyelmeztetesek.front(), fajl + ":4: figyelmeztetés: nem létező rekordra mutat: @X0@");
  EXPECT_EQ(be.figyelmeztetesek.back(), fajl + ":103: figyelmeztetés: nem létező rekordra mutat: @X99@");
  EXPECT_EQ(be.tovabbiFigyelmeztetesek,
            fajl + ": figyelmeztetés: és még 51 figyelmeztetés (1 hibás mutató, 50 nem létező rekordra mutat)");
  const auto kevesebb = Olvas("0 HEAD\n0 @F1@ FAM\n1 CHIL @X@\n");
  EXPECT_EQ(kevesebb.figyelmeztetesDb, 1U);
  EXPECT_EQ(kevesebb.tovabbiFigyelmeztetesek, "");
}

// A byte order mark says what the bytes are: a CHAR line that says otherwise
// is passed over, with a warning, rather than converting them twice.
TEST(Gedcom, BajtsorrendJelElsobbseg) {
  const auto be = Olvas(
      "\xEF\xBB\xBF"
      "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME \xC3\x81"
      "d\xC3\xA1m\n");
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.fa.TagErtek(1).nev,
            " \xC3\x81"
            "d\xC3\xA1m");
  ASSERT_EQ(be.figyelmeztetesek.size(), 1U);
  EXPECT_NE(be.figyelmeztetesek[0].find(":2: figyelmeztetés: a fájl bájtsorrendjellel kezdődik"), std::string::npos);
  // Without the mark the declaration holds.
  EXPECT_EQ(Olvas("0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME \xC1"
                  "d\xE1m\n")
                .fa.TagErtek(1)
                .nev,
            " \xC3\x81"
            "d\xC3\xA1m");
}

// Cross-references get one id each, whichever way they are looked up: dense
// numbers, numbers far apart, other forms, in any order.
TEST(GedcomAzonositok, EgyAzonEgySzam) {
  std::mt19937 gen(11);
  for (int kor = 0; kor < 20; ++kor) {
    gedcom::Azonositok azonositok;
    std::map<std::string, int> modell;
    for (int i = 0; i < 3000; ++i) {
      std::string azon;
      switch (gen() % 5) {
        case 0:
          azon = "@I" + std::to_string(gen() % 500) + "@";
          break;
        case 1:
          azon = "@F" + std::to_string(gen() % 20000) + "@";
          break;
        case 2:
          azon = "@A" + std::to_string(8388000 + gen() % 1000) + "@";
          break;
        case 3:
          azon = "@I0" + std::to_string(gen() % 50) + "@";
          break;
        default:
          azon = "@X" + std::to_string(gen() % 300) + "Y@";
          break;
      }
      const int id = azonositok.Azonosito(azon);
      const auto [hol, uj] = modell.emplace(azon, id);
      EXPECT_EQ(hol->second, id) << azon;
      if (uj) {
        EXPECT_EQ(static_cast<std::size_t>(id), modell.size() - 1) << azon;
      }
      EXPECT_EQ(azonositok.Nev(id), azon);
    }
  }
}

// Memory in proportion to the file: numbers near 2^23 under eight prefixes,
// in a file of a few hundred bytes, reserve no tables of their size.
TEST(GedcomAzonositok, TavoliSzamokKisTablaval) {
  gedcom::Azonositok azonositok;
  for (const char* elotag : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    for (int szam : {8388606, 8388607}) azonositok.Azonosito("@" + std::string(elotag) + std::to_string(szam) + "@");
  }
  EXPECT_EQ(azonositok.Db(), 16U);
  EXPECT_LE(azonositok.TablaHelyDb(), 8U * 4096U);
  // A dense file keeps the fast table: a thousand ids, a thousand slots or so.
  gedcom::Azonositok suru;
  for (int i = 1; i <= 100000; ++i) suru.Azonosito("@I" + std::to_string(i) + "@");
  EXPECT_GE(suru.TablaHelyDb(), 100000U);
  EXPECT_LE(suru.TablaHelyDb(), 4U * 100000U);
  // Numbered from the highest down, as some exports list their persons: with
  // as many records expected, the table is kept; with none, they are hashed.
  for (const std::size_t varhato : {std::size_t{0}, std::size_t{100000}}) {
    gedcom::Azonositok forditva;
    forditva.Varhato(varhato);
    for (int i = 100000; i >= 1; --i) forditva.Azonosito("@I" + std::to_string(i) + "@");
    EXPECT_EQ(forditva.Db(), 100000U);
    EXPECT_EQ(forditva.Azonosito("@I100000@"), 0);
    EXPECT_EQ(forditva.Azonosito("@I1@"), 99999);
    if (varhato == 0) {
      EXPECT_LE(forditva.TablaHelyDb(), 4096U);
    } else {
      EXPECT_GE(forditva.TablaHelyDb(), 100000U);
      EXPECT_LE(forditva.TablaHelyDb(), 2U * 100000U);
    }
  }
}

// Ids taken over from the table of a file's later part are the ones reading
// on would have given: for random cross-references of several prefixes,
// numbered densely and sparsely, or not numbered at all, and for a number
// hashed in the first part (beyond its table) that the later one has in its
// table.
TEST(GedcomAzonositok, AtvettMintSorban) {
  std::mt19937 gen(11);
  const auto szam = [&](int felso) { return std::uniform_int_distribution<int>(0, felso)(gen); };
  const auto veletlen = [&](bool csakSzamozott) {
    switch (szam(csakSzamozott ? 1 : 3)) {
      case 0:
        return "@I" + std::to_string(1 + szam(3000)) + "@";
      case 1:
        return "@F" + std::to_string(1 + szam(300)) + "@";
      case 2:
        return "@S" + std::to_string(1 + szam(8)) + "000000@";  // far apart: hashed
      default:
        return "@X" + std::to_string(szam(50)) + "Y@";  // no number at its end
    }
  };
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> esetek;
  for (int kor = 0; kor < 20; ++kor) {
    auto& [elso, masodik] = esetek.emplace_back();
    for (int i = szam(2000); i > 0; --i) elso.push_back(veletlen(kor % 2 == 0));
    for (int i = szam(2000); i > 0; --i) masodik.push_back(veletlen(kor % 2 == 0));
  }
  auto& [tavoli, suru] = esetek.emplace_back();
  tavoli.push_back("@P5000@");
  for (int i = 1; i <= 5000; ++i) suru.push_back("@P" + std::to_string(i) + "@");
  for (const auto& [elso, masodik] : esetek) {
    gedcom::Azonositok sorban;
    gedcom::Azonositok a;
    gedcom::Azonositok b;
    for (const auto& x : elso) {
      static_cast<void>(sorban.Azonosito(x));
      static_cast<void>(a.Azonosito(x));
    }
    for (const auto& x : masodik) {
      static_cast<void>(sorban.Azonosito(x));
      static_cast<void>(b.Azonosito(x));
    }
    const auto uj = a.Atvesz(b);
    ASSERT_EQ(uj.size(), b.Db());
    ASSERT_EQ(a.Db(), sorban.Db());
    for (const auto& x : masodik) EXPECT_EQ(uj[static_cast<std::size_t>(b.Azonosito(x))], sorban.Azonosito(x)) << x;
    for (int id = 0; id < static_cast<int>(a.Db()); ++id) EXPECT_EQ(a.Nev(id), sorban.Nev(id));
  }
}

// A record in four bytes keeps its kind and index at both ends of their
// ranges; lines by id widen to eight bytes at the first that needs them.
TEST(GedcomRekordok, TomorTablak) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const std::pair<gedcom::Fajta, int> esetek[] = {
      {gedcom::Fajta::nincs, 0},  {gedcom::Fajta::szemely, 1},       {gedcom::Fajta::szemely, kMax - 1},
      {gedcom::Fajta::csalad, 0}, {gedcom::Fajta::csalad, kMax - 1}, {gedcom::Fajta::egyeb, 0},
  };
  for (const auto& [fajta, index] : esetek) {
    const gedcom::Rekord r(fajta, index);
    EXPECT_EQ(r.Fajtaja(), fajta) << index;
    EXPECT_EQ(r.Index(), index);
  }
  EXPECT_EQ(gedcom::Rekord().Fajtaja(), gedcom::Fajta::nincs);

  gedcom::Sorszamok sorok;
  sorok.Atmeretez(3);
  sorok.Beallit(0, 7);
  sorok.Beallit(1, std::int64_t{std::numeric_limits<std::uint32_t>::max()});
  sorok.Beallit(2, std::int64_t{1} << 40);
  sorok.Atmeretez(5);
  sorok.Beallit(4, 9);
  const std::vector<std::int64_t> vart = {7, std::numeric_limits<std::uint32_t>::max(), std::int64_t{1} << 40, 0, 9};
  ASSERT_EQ(sorok.Db(), vart.size());
  for (std::size_t i = 0; i < vart.size(); ++i) EXPECT_EQ(sorok[i], vart[i]) << i;
}

#if defined(__linux__)
// A read error anywhere is reported as one, not as the fault that the cut
// text would look like.
TEST(Gedcom, OlvasasiHibaMindenOlvasasnal) {
  std::string tartalom = "0 HEAD\n";
  for (int i = 1; i <= 200; ++i) tartalom += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME N" + std::to_string(i) + "\n";
  const auto olvas = [&](int hibas) {
    teszt::HibasOlvasas allapot{tartalom, 0, 0, hibas};
    const auto f = teszt::HibasFajl(allapot);
    const auto be = GedcomBeolvas(f.get(), "x.ged");
    return std::pair(be.hiba, allapot.olvasasDb);
  };
  const auto [jo, olvasasDb] = olvas(0);
  ASSERT_EQ(jo, std::nullopt);
  ASSERT_GT(olvasasDb, 1);
  for (int hibas = 1; hibas <= olvasasDb; ++hibas) {
    const auto hiba = olvas(hibas).first;
    EXPECT_TRUE(hiba && hiba->ok == "olvasási hiba") << hibas << ": " << hiba;
  }
}
#endif

// The family with both parents: each person's father and mother, and the
// cross-references.
TEST(GedcomCsalad, ApaEsAnya) {
  const IdeiglenesMappa mappa;
  const auto be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("fa.ged", kCsalad));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  const auto& cs = be.csalad;
  ASSERT_EQ(cs.TagDb(), 6);
  const std::vector<std::pair<int, int>> vart = {{0, 0}, {0, 0}, {2, 1}, {2, 1}, {0, 0}, {4, 5}};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(std::pair(cs.Apja(i), cs.Anyja(i)), vart[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(be.azonositok.Nev(i), "@I" + std::to_string(i) + "@");
  }
  EXPECT_EQ(cs.TagErtek(4).nev, " Dani Nagy");
  EXPECT_EQ(be.azonositok.Keres("@I5@"), 5);
  EXPECT_EQ(be.azonositok.Keres("@I9@"), 0);
  EXPECT_EQ(cs.KozosOsok(6, 3), (std::vector<csalfa::KozosOs>{{1, 2, 1}, {2, 2, 1}}));
}

// A cycle that alternates between the lines: the link that closes it, in
// file order (a person's father before its mother), is left out with a
// warning; each line alone has no cycle.
TEST(GedcomCsalad, VaakozoKor) {
  const std::string ged =
      "0 HEAD\n"
      "0 @I1@ INDI\n1 FAMC @F1@\n"  // I1's father is I2
      "0 @I2@ INDI\n1 FAMC @F2@\n"  // I2's mother is I1
      "0 @I3@ INDI\n1 FAMC @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I2@\n"  // lines 8 and 9
      "0 @F2@ FAM\n1 WIFE @I1@\n"  // lines 10 and 11
      "0 TRLR\n";
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("kor.ged", ged);
  const auto be = gedcom::GedcomCsaladBeolvas(fajl);
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  EXPECT_EQ(be.csalad.Apja(1), 2);
  EXPECT_EQ(be.csalad.Anyja(2), 0);
  EXPECT_EQ(be.csalad.Apja(3), 2);
  EXPECT_EQ(be.figyelmeztetesek,
            std::vector<std::string>{fajl + ":11: figyelmeztetés: @I2@ nem lehet @I1@ gyereke, mert saját őse lenne: "
                                            "a kapcsolat kimarad"});
  // Each line alone has no cycle, and no warning.
  EXPECT_TRUE(GedcomBeolvas(fajl, Vonal::apai).figyelmeztetesek.empty());
  EXPECT_TRUE(GedcomBeolvas(fajl, Vonal::anyai).figyelmeztetesek.empty());
}

// A file of CR line ends alone reads as fast as any, as the same of LF line
// ends read beside it: each line's end is found without searching the rest
// of the file for an LF (which would take minutes).
TEST(Gedcom, CsakCrSorvegekGyorsan) {
  const IdeiglenesMappa mappa;
  const auto ideje = [&](char sorveg) {
    std::string ged = std::string("0 HEAD") + sorveg;
    for (int i = 1; i <= 100000; ++i)
      ged +=
          teszt::Fuz("0 @I", std::to_string(i), "@ INDI", std::string(1, sorveg), "1 NAME N", std::string(1, sorveg));
    const std::string fajl = mappa.Fajl("sorvegek.ged", ged);
    gedcom::Beolvasott be;
    const double ido = teszt::Masodperc([&] { be = GedcomBeolvas(fajl); });
    EXPECT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.fa.TagDb(), 100000);
    return ido;
  };
  const double lf = ideje('\n');
  const double cr = ideje('\r');
  EXPECT_LT(cr, 20 * lf) << cr << " s, of LF line ends " << lf << " s";
}

// A person its own father, in a file whose other links all point one way.
TEST(GedcomCsalad, OnmagaApja) {
  const std::string ged =
      "0 HEAD\n0 @I1@ INDI\n0 @I2@ INDI\n1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n0 TRLR\n";
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("onmaga.ged", ged);
  const auto cs = gedcom::GedcomCsaladBeolvas(fajl);
  ASSERT_TRUE(cs.SikeresE());
  EXPECT_EQ(cs.csalad.Apja(2), 0);
  EXPECT_EQ(cs.csalad.Anyja(2), 1);
  EXPECT_EQ(cs.figyelmeztetesDb, 1U);
  const auto fa = GedcomBeolvas(fajl);
  EXPECT_EQ(fa.fa.TagSzuloje(2), 0);
  EXPECT_EQ(fa.figyelmeztetesDb, 1U);
}

// Many cycles read about as fast as as many links without one, read beside
// them: each link walks only its own cycle.
TEST(GedcomCsalad, SokKorGyorsan) {
  constexpr int n = 200'000;
  const IdeiglenesMappa mappa;
  const auto ideje = [&](bool korok, std::size_t figyelmeztetes, int kapcsolat) {
    std::string ged = "0 HEAD\n";
    for (int i = 1; i <= n; ++i) ged += "0 @I" + std::to_string(i) + "@ INDI\n1 FAMC @F" + std::to_string(i) + "@\n";
    // Person 2k-1's father is 2k, and with `korok` 2k's mother is 2k-1: n/2
    // cycles through both lines.
    for (int i = 1; i <= n; ++i) {
      ged += "0 @F" + std::to_string(i) + "@ FAM\n";
      if (i % 2 == 1) ged += "1 HUSB @I" + std::to_string(i + 1) + "@\n";
      if (i % 2 == 0 && korok) ged += "1 WIFE @I" + std::to_string(i - 1) + "@\n";
    }
    const std::string fajl = mappa.Fajl("korok.ged", ged);
    gedcom::CsaladBeolvasott be;
    const double ido = teszt::Masodperc([&] { be = gedcom::GedcomCsaladBeolvas(fajl); });
    EXPECT_TRUE(be.SikeresE());
    EXPECT_EQ(be.figyelmeztetesDb, figyelmeztetes);
    EXPECT_EQ(be.csalad.KapcsolatDb(), kapcsolat);
    return ido;
  };
  const double alap = ideje(false, 0, n / 2);
  const double korokkel = ideje(true, static_cast<std::size_t>(n / 2), n / 2);
  EXPECT_LT(korokkel, 20 * alap) << korokkel << " s, without cycles " << alap << " s";
}

// The cycle check over both lines against a naive one, which walks all the
// kept ancestors of the parent for every link: the same links kept, on small
// random families full of cycles, and on rings listed either way, over one
// line or both; on rings of 10^5 persons the checks look at a few links a
// person, where a walk for every link would look at billions.
TEST(GedcomCsalad, KorellenorzesMintEgyszeruen) {
  const auto egyszeruen = [](const gedcom::Tomb<int>& apa, const gedcom::Tomb<int>& anya) {
    const std::size_t n = apa.size() - 1;
    std::vector<std::uint8_t> tartott(n + 1, 0);
    for (std::size_t p = 1; p <= n; ++p) {
      for (int v = 0; v < 2; ++v) {
        const int q = (v == 0 ? apa : anya)[p];
        if (q == 0) continue;
        std::vector<int> sor = {q};
        std::vector<bool> latott(n + 1, false);
        bool kor = false;
        for (std::size_t i = 0; i < sor.size() && !kor; ++i) {
          const auto x = static_cast<std::size_t>(sor[i]);
          kor = x == p;
          for (int w = 0; w < 2; ++w) {
            const auto y = static_cast<std::size_t>((w == 0 ? apa : anya)[x]);
            if ((tartott[x] & (1U << w)) != 0 && !latott[y]) {
              latott[y] = true;
              sor.push_back(static_cast<int>(y));
            }
          }
        }
        if (!kor) tartott[p] = static_cast<std::uint8_t>(tartott[p] | (1U << v));
      }
    }
    return tartott;
  };
  std::mt19937 gen(20261217);
  for (int kor = 0; kor < 2000; ++kor) {
    const int n = std::uniform_int_distribution<int>(1, 12)(gen);
    gedcom::Tomb<int> apa(static_cast<std::size_t>(n) + 1, 0);
    gedcom::Tomb<int> anya(static_cast<std::size_t>(n) + 1, 0);
    for (int p = 1; p <= n; ++p) {
      if (gen() % 3 != 0) apa[static_cast<std::size_t>(p)] = std::uniform_int_distribution<int>(1, n)(gen);
      if (gen() % 3 != 0) anya[static_cast<std::size_t>(p)] = std::uniform_int_distribution<int>(1, n)(gen);
    }
    const gedcom::Megtartas m = gedcom::KormentesKapcsolatok(apa, anya);
    const std::vector<std::uint8_t> vart = egyszeruen(apa, anya);
    ASSERT_EQ(std::vector<std::uint8_t>(m.tartott.begin(), m.tartott.end()), vart) << kor;
  }

  const struct {
    const char* nev;
    int apaLepes;  // person k's father is k + lepes, around the ring; 0: none
    int anyaLepes;
  } gyuruk[] = {
      {"apak sorban", -1, 0},           {"apak visszafele", 1, 0},          {"anyak sorban, apak visszafele", 1, -1},
      {"mindket szulo sorban", -1, -2}, {"mindket szulo visszafele", 3, 1},
  };
  for (const auto& gy : gyuruk) {
    SCOPED_TRACE(gy.nev);
    // Small enough for the naive check, and large.
    for (const int n : {2000, 100'000}) {
      const auto sz = static_cast<std::size_t>(n);
      gedcom::Tomb<int> apa(sz + 1, 0);
      gedcom::Tomb<int> anya(sz + 1, 0);
      for (int k = 1; k <= n; ++k) {
        const auto korben = [&](int lepes) { return lepes == 0 ? 0 : (k - 1 + lepes + n) % n + 1; };
        apa[static_cast<std::size_t>(k)] = korben(gy.apaLepes);
        anya[static_cast<std::size_t>(k)] = korben(gy.anyaLepes);
      }
      const gedcom::Megtartas m = gedcom::KormentesKapcsolatok(apa, anya);
      // Most checks look at a link or two; the few near the links that wrap
      // around the ring walk most of it.
      EXPECT_LE(m.lepesDb, 20 * static_cast<std::uint64_t>(n)) << n;
      if (n <= 2000) {
        EXPECT_EQ(std::vector<std::uint8_t>(m.tartott.begin(), m.tartott.end()), egyszeruen(apa, anya));
      }
    }
  }
}

}  // namespace

namespace {

// A family of `n` random persons, about 250 bytes a person, with what real
// exports hold around the lines the reader takes: names and notes continued
// over lines, continuations under lines not read, a second BIRT and NAME,
// FAMC with PEDI, pointers to nothing and to @VOID@, parents after their
// children, and cycles.
std::string VeletlenCsalad(int n, unsigned mag, const std::string& vege) {
  std::mt19937 gen(mag);
  const auto szam = [&](int felso) { return std::uniform_int_distribution<int>(1, felso)(gen); };
  const auto sz = [](int x) { return std::to_string(x); };
  std::string ged = "0 HEAD\n1 SOUR teszt\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
  const auto ir = [&](const auto&... reszek) { ((ged += reszek), ...); };
  const int csaladDb = n / 2;
  for (int i = 1; i <= n; ++i) {
    const std::string id = sz(i);
    ir("0 @I", id, "@ INDI\n1 NAME Szemely", id, " /Csalad", sz(szam(50)), "/\n");
    if (szam(10) == 1) ir("2 CONC _folytatas\n");
    ir("2 GIVN Szemely", id, "\n1 SEX ", i % 2 == 0 ? "F" : "M", "\n");
    if (szam(10) == 1) ir("2 CONT nem a nev folytatasa\n");  // the name ended at SEX
    ir("1 BIRT\n2 DATE ", sz(szam(28)), " MAR ", sz(1500 + szam(500)), "\n");
    ir("2 PLAC Budapest\n1 DEAT\n2 DATE 1900\n");
    if (szam(10) == 1) ir("1 BURI\n2 PLAC Vac\n2 DATE ABT ", sz(1900 + szam(9)), "\n");
    if (szam(20) == 1) ir("1 BIRT\n2 DATE 1111\n1 NAME Masik /Nev/\n");
    if (szam(5) == 1) ir("1 NOTE egy\n2 CONT ketto\n2 CONC harom\n");
    const int famcDb = szam(4) - 1;
    for (int k = 0; k < famcDb; ++k) {
      ir("1 FAMC @F", sz(szam(csaladDb + 5)), "@\n");
      if (szam(4) == 1) ir("2 PEDI adopted\n");
    }
    if (szam(50) == 1) ir("1 FAMC @VOID@\n");
    ir("1 CHAN\n2 DATE 1 JAN 2000\n");
  }
  for (int c = 1; c <= csaladDb; ++c) {
    ir("0 @F", sz(c), "@ FAM\n");
    if (szam(8) != 1) ir("1 HUSB @I", sz(szam(n + 3)), "@\n");
    if (szam(8) != 1) ir("1 WIFE @I", sz(szam(n + 3)), "@\n");
    for (int k = szam(3); k > 0; --k) ir("1 CHIL @I", sz(szam(n)), "@\n");
    ir("1 MARR\n2 DATE 1800\n");
    if (szam(10) == 1) ir("2 PLAC Eger\n1 DIV\n");
  }
  ir(vege, "0 TRLR\n");
  return ged;
}

// Every byte decides how a file is read, on one thread as on two: a file
// that says UTF-8 but holds a Windows-1250 name in its first part is read
// again in its ANSI set, and a later header of any kind keeps its own set
// from there on; without that name, the later header's lines decide alone.
TEST(Gedcom, KesobbiFejlecEgySzalonMintKetton) {
  const struct {
    const char* kar;      // the later header's CHAR; empty: none
    std::string nev;      // a name under it
    std::string olvasva;  // as read after a first part in Windows-1250
  } kesobbiek[] = {
      {"ANSEL", "J\xE2ozsef /Kis/", " J\xC3\xB3zsef Kis"},
      {"ASCII", "J\xC3\xB3zsef /Kis/", " J\xC4\x82\xC5\x82zsef Kis"},
      {"UTF-8", "J\xC3\xB3zsef /Kis/", " J\xC4\x82\xC5\x82zsef Kis"},
      {"", "J\xC3\xB3zsef /Kis/", " J\xC4\x82\xC5\x82zsef Kis"},
      {"ANSI", "J\xF3zsef /Kis/", " J\xC3\xB3zsef Kis"},
      {"WINDOWS-1250", "J\xF3zsef /Kis/", " J\xC3\xB3zsef Kis"},
      {"ISO-8859-2", "J\xF3zsef /Kis/", " J\xC3\xB3zsef Kis"},
      {"MACINTOSH", "J\x97zsef /Kis/", " J\xC3\xB3zsef Kis"},
  };
  const IdeiglenesMappa mappa;
  for (const auto& k : kesobbiek) {
    for (const bool elejenAnsi : {true, false}) {
      SCOPED_TRACE(std::string(k.kar) + (elejenAnsi ? ", Windows-1250 elobb" : ""));
      std::string vege = "0 HEAD\n";
      if (*k.kar != '\0') vege += std::string("1 CHAR ") + k.kar + "\n1 LANG Hungarian\n";
      vege += "0 @I999999@ INDI\n1 NAME " + k.nev + "\n";
      std::string ged = VeletlenCsalad(6000, 7, vege);
      ged.insert(ged.find("1 CHAR UTF-8\n") + 13, "1 LANG Hungarian\n");
      ged.insert(ged.find("0 @I2@"), "0 @I999998@ INDI\n1 NAME " +
                                         std::string(elejenAnsi ? "Erd\xF5s /P\xE1l/" : "Erd\xC5\x91s /P\xC3\xA1l/") +
                                         "\n");
      ASSERT_GT(ged.size(), std::size_t{1} << 20);
      const std::string fajl = mappa.Fajl("nagy.ged", ged);
      gedcom::Beallitas egy;
      egy.egySzalon = true;
      const auto ketSzal = GedcomBeolvas(fajl);
      const auto egySzal = GedcomBeolvas(fajl, Vonal::apai, egy);
      ASSERT_TRUE(ketSzal.SikeresE()) << ketSzal.hiba;
      ASSERT_TRUE(egySzal.SikeresE()) << egySzal.hiba;
      EXPECT_EQ(Tagok(ketSzal.fa), Tagok(egySzal.fa));
      EXPECT_EQ(ketSzal.figyelmeztetesek, egySzal.figyelmeztetesek);
      EXPECT_EQ(ketSzal.figyelmeztetesDb, egySzal.figyelmeztetesDb);
      EXPECT_TRUE(ketSzal.szemelyek == egySzal.szemelyek);
      EXPECT_EQ(ketSzal.ansiUtf8Helyett, egySzal.ansiUtf8Helyett);
      const int n = ketSzal.fa.TagDb();
      EXPECT_EQ(ketSzal.fa.TagErtek(2).nev, " Erd\xC5\x91s P\xC3\xA1l");
      if (elejenAnsi) {
        EXPECT_EQ(ketSzal.fa.TagErtek(n).nev, k.olvasva);
      }
      if (!elejenAnsi && std::string_view(k.kar) != "ASCII") {
        EXPECT_EQ(ketSzal.fa.TagErtek(n).nev, " J\xC3\xB3zsef Kis");
      }
    }
  }
}

// Large files are read on two threads: in two parts at once, cut at a record
// near the middle, or, where none is found there, with the filter of lines
// apart from the records. Whatever the file holds, the result is the one of a
// single thread, which reads an open file of unknown size: refusals found in
// either part, or in joining them, keep their lines, and so do warnings.
TEST(Gedcom, KetSzalonMintEgyen) {
  // Warnings as the records are read, more than are kept.
  const auto rosszMutatok = [](int db) {
    std::string s;
    for (int i = 0; i < db; ++i) s += "1 FAMC rossz" + std::to_string(i) + "\n";
    return s;
  };
  const struct {
    const char* nev;
    std::string eleje;  // after the first person
    std::string vege;
    std::string sorveg;
    bool hibas;
    bool jegyzet = false;  // a note of 4 MiB around the middle: no record begins near it
  } esetek[] = {
      {"rendben", "", "", "\n", false},
      {"CR LF sorvegek", "", "", "\r\n", false},
      {"hosszu sor a vegen", "", "0 @I999999@ INDI\n1 NAME " + std::string(300000, 'x') + "\n", "\n", false},
      {"szintugras a vegen", "", "0 @N1@ NOTE\n2 CONT x\n", "\n", true},
      {"hianyzo cimke a vegen", "", "0 @N1@ NOTE\n1\n", "\n", true},
      {"foglalt azonosito a vegen", "", "0 @I7@ INDI\n", "\n", true},
      {"foglalt azonosito a masodik reszben", "", "0 @I999990@ INDI\n0 @N7@ NOTE\n0 @I999990@ FAM\n", "\n", true},
      {"szintugras az elejen", "0 @N1@ NOTE\n2 CONT x\n", "", "\n", true},
      {"sok figyelmeztetes mindket reszben", "0 @I999998@ INDI\n" + rosszMutatok(30),
       "0 @I999999@ INDI\n" + rosszMutatok(150) + "0 @F999999@ FAM\n1 CHIL @I7777777@\n", "\n", false},
      // The second part is read in the code page the first one ends in.
      {"masik kodlap az elso reszben", "0 HEAD\n1 CHAR ANSI\n", "0 @I999999@ INDI\n1 NAME Andr\xe9s\n", "\n", false},
      {"nincs rekord a kozepen", "", "", "\n", false, true},
      // Where the file cannot be cut, its lines are filtered on a thread of
      // their own, which follows a second header as the records do.
      {"masik kodlap, nem vaghato", "0 HEAD\n1 CHAR ANSI\n", "0 @I999999@ INDI\n1 NAME J\xe1nos\n", "\n", false, true},
      {"masik kodlap, csak CR sorvegek", "0 HEAD\n1 CHAR ANSI\n", "0 @I999999@ INDI\n1 NAME J\xe1nos\n", "\r", false},
      {"ismeretlen kodolas a masodik fejlecben, nem vaghato", "0 HEAD\n1 CHAR KOI8-R\n",
       "0 @I999999@ INDI\n1 NAME J\xe1nos\n", "\n", true, true},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    std::string ged = VeletlenCsalad(6000, 7, eset.vege);
    ged.insert(ged.find("0 @I2@"), eset.eleje);
    if (eset.jegyzet) {
      // A note of 4 MiB around the middle, in lines under one record.
      std::string jegyzet = "0 @N1@ NOTE\n";
      while (jegyzet.size() < (std::size_t{4} << 20)) jegyzet += "1 CONT " + std::string(100, 'j') + "\n";
      ged.insert(ged.find("0 @I3000@"), jegyzet);
    }
    if (eset.sorveg != "\n") {
      std::string atirt;
      for (const char c : ged) {
        if (c == '\n') {
          atirt += eset.sorveg;
        } else {
          atirt += c;
        }
      }
      ged = atirt;
    }
    ASSERT_GT(ged.size(), std::size_t{1} << 20);
    const IdeiglenesMappa mappa;
    const std::string fajl = mappa.Fajl("nagy.ged", ged);
    for (const Vonal vonal : {Vonal::apai, Vonal::anyai}) {
      const auto ketSzal = GedcomBeolvas(fajl, vonal);
      const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> f(std::fopen(fajl.c_str(), "rb"));
      ASSERT_NE(f, nullptr);
      const auto egySzal = GedcomBeolvas(f.get(), fajl, vonal);
      EXPECT_EQ(ketSzal.hiba, egySzal.hiba);
      EXPECT_EQ(!ketSzal.hiba, !eset.hibas) << ketSzal.hiba;
      EXPECT_EQ(Tagok(ketSzal.fa), Tagok(egySzal.fa));
      EXPECT_EQ(ketSzal.figyelmeztetesek, egySzal.figyelmeztetesek);
      EXPECT_EQ(ketSzal.figyelmeztetesDb, egySzal.figyelmeztetesDb);
      EXPECT_EQ(ketSzal.tovabbiFigyelmeztetesek, egySzal.tovabbiFigyelmeztetesek);
      for (int i = 1; i <= ketSzal.fa.TagDb(); ++i) EXPECT_EQ(ketSzal.azonositok.Nev(i), egySzal.azonositok.Nev(i));
      EXPECT_EQ(ketSzal.szemelyek.size(), static_cast<std::size_t>(ketSzal.fa.TagDb()));
      EXPECT_TRUE(ketSzal.szemelyek == egySzal.szemelyek);
      EXPECT_TRUE(ketSzal.csaladok == egySzal.csaladok);
      if (!eset.hibas) {
        EXPECT_GE(ketSzal.fa.TagDb(), 6000);
        EXPECT_GT(ketSzal.figyelmeztetesDb, 10U);
      }
    }
  }
}

// Every part of a large file is read from the file already open: another
// file put in its place meanwhile, as an exporting program saves, changes
// nothing of what is read.
TEST(Gedcom, KetReszEgyMegnyitasbol) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows renames no file over one that is open";
#else
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("nagy.ged", VeletlenCsalad(6000, 7, ""));
  const std::string masik = mappa.Fajl("uj.ged", VeletlenCsalad(6000, 8, ""));
  const auto vart = GedcomBeolvas(fajl);
  ASSERT_TRUE(vart.SikeresE()) << vart.hiba;
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> f(std::fopen(fajl.c_str(), "rb"));
  ASSERT_NE(f, nullptr);
  const std::uintmax_t meret = std::filesystem::file_size(fajl);
  ASSERT_GT(meret, std::uintmax_t{1} << 20);
  std::filesystem::rename(masik, fajl);
  const auto be = gedcom::MegnyitottBeolvas(f.get(), fajl, Vonal::apai, meret);
  EXPECT_EQ(be.hiba, vart.hiba);
  EXPECT_EQ(Tagok(be.fa), Tagok(vart.fa));
  EXPECT_EQ(be.figyelmeztetesek, vart.figyelmeztetesek);
  EXPECT_EQ(be.figyelmeztetesDb, vart.figyelmeztetesDb);
#endif
}

}  // namespace
