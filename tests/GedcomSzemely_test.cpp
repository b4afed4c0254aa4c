// Tests of what the GEDCOM reader keeps of persons and families: names' parts, sex, events, dates, the parents' family.
#include <gedcom/Szemely.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <gedcom/Gedcom.h>

#include "tests/TesztSeged.h"

namespace {

using gedcom::Csalad;
using gedcom::DatumOf;
using gedcom::Esemeny;
using gedcom::Nem;
using gedcom::Pontossag;
using gedcom::Szemely;
using teszt::IdeiglenesMappa;

gedcom::CsaladBeolvasott Olvas(const std::string& torzs) {
  const IdeiglenesMappa mappa;
  return gedcom::GedcomCsaladBeolvas(mappa.Fajl("sz.ged", "0 HEAD\n1 CHAR UTF-8\n" + torzs + "0 TRLR\n"));
}

// The one person of a record's lines.
Szemely EgySzemely(const std::string& sorok) {
  const auto be = Olvas("0 @I1@ INDI\n" + sorok);
  EXPECT_TRUE(be.SikeresE()) << be.hiba;
  return be.szemelyek.empty() ? Szemely() : be.szemelyek[0];
}

TEST(GedcomSzemely, Datumok) {
  const struct {
    const char* szoveg;
    const char* vart;
    int ev;
    int ev2;
    Pontossag pontossag;
  } esetek[] = {
      {"12 MAR 1066", "12 MAR 1066", 1066, 0, Pontossag::pontos},
      {"  ABT   1784 ", "ABT 1784", 1784, 0, Pontossag::korul},
      {"Abt 1784", "Abt 1784", 1784, 0, Pontossag::korul},
      {"est 1700", "est 1700", 1700, 0, Pontossag::korul},
      {"CAL 1650", "CAL 1650", 1650, 0, Pontossag::korul},
      {"abt. 1784", "abt. 1784", 1784, 0, Pontossag::pontos},  // with a dot it is no qualifier
      {"BEF 1900", "BEF 1900", 1900, 0, Pontossag::elott},
      {"AFT 1845", "AFT 1845", 1845, 0, Pontossag::utan},
      {"Bet 1511 and 1512", "Bet 1511 and 1512", 1511, 1512, Pontossag::kozott},
      {"BET 3 MAR 1511 AND 1520", "BET 3 MAR 1511 AND 1520", 1511, 1520, Pontossag::kozott},
      {"BET 1511", "BET 1511", 1511, 0, Pontossag::pontos},
      {"FROM 1900 TO 1910", "FROM 1900 TO 1910", 1900, 1910, Pontossag::kozott},
      {"FROM 1900", "FROM 1900", 1900, 0, Pontossag::utan},
      {"TO 1910", "TO 1910", 1910, 0, Pontossag::elott},
      {"44 BC", "44 BC", -44, 0, Pontossag::pontos},
      {"", "", 0, 0, Pontossag::pontos},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.szoveg);
    const gedcom::Datum d = DatumOf(e.szoveg);
    EXPECT_EQ(d.szoveg, e.vart);
    EXPECT_EQ(d.ev, e.ev);
    EXPECT_EQ(d.ev2, e.ev2);
    EXPECT_EQ(d.pontossag, e.pontossag);
  }
}

TEST(GedcomSzemely, NevReszei) {
  const struct {
    const char* sorok;
    const char* utonev;
    const char* vezeteknev;
  } esetek[] = {
      {"1 NAME Bence /Kovacs/\n", "Bence", "Kovacs"},
      {"1 NAME  Anna  Maria /de  la Cruz/ Jr\n", "Anna  Maria", "de  la Cruz"},
      {"1 NAME Bertha //\n", "Bertha", ""},
      {"1 NAME /Mac Imair/\n", "", "Mac Imair"},
      // The Hungarian order: the given names after the surname.
      {"1 NAME /Kovács/ István\n", "István", "Kovács"},
      {"1 NAME /Kovács/  Anna  Mária \n", "Anna  Mária", "Kovács"},
      {"1 NAME Jozsef /Nagy\n", "Jozsef", "Nagy"},  // one slash: the surname is all after it
      {"1 NAME Istvan Kovacs\n2 GIVN Istvan\n2 SURN Kovacs\n", "Istvan", "Kovacs"},
      {"1 NAME Istvan Kovacs\n", "Istvan Kovacs", ""},
      {"1 NAME Bela /Kis/\n2 SURN Nagy\n", "Bela", "Kis"},  // the slashes decide
      {"1 NAME A@@B /C/\n", "A@B", "C"},
      {"1 NAME Elso /Egy/\n1 NAME Masodik /Ketto/\n", "Elso", "Egy"},
      {"1 NAME Hosszu\n2 CONC nev /Vege/\n", "Hosszunev", "Vege"},
      {"", "", ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sorok);
    const Szemely sz = EgySzemely(e.sorok);
    EXPECT_EQ(sz.utonev, e.utonev);
    EXPECT_EQ(sz.vezeteknev, e.vezeteknev);
  }
}

TEST(GedcomSzemely, Nem) {
  const struct {
    const char* sorok;
    Nem nem;
  } esetek[] = {
      {"1 SEX M\n", Nem::ferfi},    {"1 SEX F\n", Nem::no},
      {"1 SEX Male\n", Nem::ferfi}, {"1 SEX U\n", Nem::nemTudott},
      {"1 SEX X\n", Nem::egyeb},    {"1 SEX f\n", Nem::ismeretlen},
      {"", Nem::ismeretlen},        {"1 SEX\n1 SEX M\n", Nem::ismeretlen},  // the first SEX decides
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sorok);
    EXPECT_EQ(EgySzemely(e.sorok).nem, e.nem);
  }
}

// An event as the card shows it: present, standing in, date text, place.
struct Vart {
  bool ismert;
  bool helyettes;
  const char* datum;
  const char* hely;
};

void Egyezik(const Esemeny& e, const Vart& v) {
  EXPECT_EQ(e.ismert, v.ismert);
  EXPECT_EQ(e.helyettes, v.helyettes);
  EXPECT_EQ(e.datum.szoveg, v.datum);
  EXPECT_EQ(e.hely, v.hely);
}

TEST(GedcomSzemely, Esemenyek) {
  const struct {
    const char* sorok;
    Vart szuletes;
    Vart halal;
  } esetek[] = {
      {"1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC  Budapest \n1 DEAT\n2 PLAC Pecs\n2 DATE 1980\n",
       {true, false, "1 JAN 1900", "Budapest"},
       {true, false, "1980", "Pecs"}},
      // The first DATE and the first PLAC of the first BIRT.
      {"1 BIRT\n2 DATE 1900\n2 DATE 1901\n1 BIRT\n2 DATE 1902\n", {true, false, "1900", ""}, {false, false, "", ""}},
      // A birth without a date gives way to the first dated christening.
      {"1 BIRT\n2 PLAC Eger\n1 CHR\n2 PLAC Vac\n1 BAPM\n2 DATE 1784\n2 PLAC Gyor\n1 CHR\n2 DATE 1790\n",
       {true, true, "1784", "Gyor"},
       {false, false, "", ""}},
      {"1 CHR\n2 DATE ABT 1784\n", {true, true, "ABT 1784", ""}, {false, false, "", ""}},
      // A dateless BIRT, and no christening with a date: a known birth.
      {"1 BIRT\n2 PLAC Eger\n1 CHR\n2 PLAC Vac\n", {true, false, "", "Eger"}, {false, false, "", ""}},
      // A dateless CHR or BURI alone gives nothing.
      {"1 CHR\n2 PLAC Vac\n1 BURI\n2 PLAC Vac\n", {false, false, "", ""}, {false, false, "", ""}},
      {"1 DEAT Y\n", {false, false, "", ""}, {true, false, "", ""}},
      {"1 DEAT\n2 PLAC Pecs\n1 BURI\n2 DATE 12 MAY 1845\n2 PLAC Siklos\n",
       {false, false, "", ""},
       {true, true, "12 MAY 1845", "Siklos"}},
      {"1 CREM\n2 DATE 1999\n", {false, false, "", ""}, {true, true, "1999", ""}},
      // An empty DATE or PLAC is none.
      {"1 BIRT\n2 DATE\n2 PLAC\n1 CHR\n2 DATE 1800\n", {true, true, "1800", ""}, {false, false, "", ""}},
      // Lines the reader does not keep, between and under them, change nothing.
      {"1 BIRT\n2 NOTE x\n3 DATE 1700\n2 DATE 1901\n1 NOTE y\n2 DATE 1702\n1 DEAT\n2 SOUR @S1@\n2 DATE BEF 1950\n",
       {true, false, "1901", ""},
       {true, false, "BEF 1950", ""}},
      {"1 BIRT\n2 DATE 1 JAN\n3 CONC 1900\n2 PLAC Buda\n3 CONT pest\n",
       {true, false, "1 JAN1900", "Buda\npest"},
       {false, false, "", ""}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sorok);
    const Szemely sz = EgySzemely(e.sorok);
    Egyezik(sz.szuletes, e.szuletes);
    Egyezik(sz.halal, e.halal);
  }
}

// Beside a birth and a death of the file's own, the first dated christening
// and burial are kept too; one that stands in is not kept twice.
TEST(GedcomSzemely, KeresztelesEsTemetesIs) {
  const struct {
    const char* sorok;
    Vart kereszteles;
    Vart temetes;
  } esetek[] = {
      {"1 BIRT\n2 DATE 1900\n2 PLAC Eger\n1 CHR\n2 DATE 3 JAN 1900\n2 PLAC Vac\n1 DEAT\n2 DATE 1980\n1 BURI\n"
       "2 DATE 1980\n2 PLAC Pecs\n",
       {true, false, "3 JAN 1900", "Vac"},
       {true, false, "1980", "Pecs"}},
      {"1 CHR\n2 DATE 1900\n1 BURI\n2 DATE 1980\n", {false, false, "", ""}, {false, false, "", ""}},
      {"1 BIRT\n2 PLAC Eger\n1 CHR\n2 DATE 1900\n", {false, false, "", ""}, {false, false, "", ""}},
      {"1 BIRT\n2 DATE 1900\n1 CHR\n2 PLAC Vac\n1 BAPM\n2 DATE 1901\n",
       {true, false, "1901", ""},
       {false, false, "", ""}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sorok);
    const Szemely sz = EgySzemely(e.sorok);
    Egyezik(sz.kereszteles, e.kereszteles);
    Egyezik(sz.temetes, e.temetes);
  }
}

// The families in file order, with their members, marriage and divorce; the
// persons' families as spouse; the family the parents come from.
TEST(GedcomSzemely, Csaladok) {
  const auto be = Olvas(
      "0 @A@ INDI\n1 FAMS @F1@\n"
      "0 @B@ INDI\n"
      "0 @C@ INDI\n1 FAMC @F1@\n"
      "0 @D@ INDI\n1 FAMC @F1@\n"  // named by FAMC, not listed: after the listed
      "0 @E@ INDI\n1 FAMC @F3@\n"
      "0 @G@ INDI\n"
      "0 @F1@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 CHIL @C@\n1 CHIL @C@\n1 MARR\n2 DATE 1900\n2 PLAC Eger\n1 DIV\n"
      "0 @F2@ FAM\n1 HUSB @A@\n1 WIFE @X@\n1 MARR Y\n1 DIV N\n"  // PAF's "not divorced"
      "0 @F3@ FAM\n1 CHIL @G@\n1 CHIL @E@\n1 DIV\n2 DATE 2 MAY 1912\n2 PLAC Vac\n");
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  ASSERT_EQ(be.csaladok.size(), 3U);
  const Csalad f1 = be.csaladok[0];
  EXPECT_EQ(f1.azon, "@F1@");
  EXPECT_EQ(be.csaladok.Azonosito(2), "@F3@");
  EXPECT_EQ(f1.ferj, 1);
  EXPECT_EQ(f1.feleseg, 2);
  EXPECT_EQ(f1.gyermekek, (std::vector<int>{3, 4}));
  Egyezik(f1.hazassag, {true, false, "1900", "Eger"});
  Egyezik(f1.valas, {true, false, "", ""});
  const Csalad f2 = be.csaladok[1];
  EXPECT_EQ(f2.ferj, 1);
  EXPECT_EQ(f2.feleseg, 0);  // a pointer to no person, with a warning
  Egyezik(f2.hazassag, {true, false, "", ""});
  EXPECT_FALSE(f2.valas.ismert);
  EXPECT_EQ(be.csaladok[2].gyermekek, (std::vector<int>{6, 5}));
  Egyezik(be.csaladok[2].valas, {true, false, "2 MAY 1912", "Vac"});
  EXPECT_EQ(be.szemelyek[0].csaladjai, (std::vector<int>{0, 1}));
  EXPECT_EQ(be.szemelyek[1].csaladjai, (std::vector<int>{0}));
  EXPECT_TRUE(be.szemelyek[2].csaladjai.empty());
  const std::vector<int> szuloCsaladok = {-1, -1, 0, 0, 2, 2};
  for (std::size_t i = 0; i < szuloCsaladok.size(); ++i) EXPECT_EQ(be.szemelyek[i].szuloCsalad, szuloCsaladok[i]) << i;
  EXPECT_EQ(be.figyelmeztetesDb, 1U);
}

// A divorce is a DIV whose value is not N or NO, in any case; GEDCOM 7's
// "NO DIV" is none.
TEST(GedcomSzemely, ValasErtekei) {
  const struct {
    const char* sorok;
    bool valas;
  } esetek[] = {
      {"1 DIV\n", true},     {"1 DIV Y\n", true},   {"1 DIV\n2 DATE 1912\n", true},
      {"1 DIV N\n", false},  {"1 DIV no\n", false}, {"1 DIV  No \n", false},
      {"1 NO DIV\n", false}, {"1 DIVF\n", false},   {"1 DIV N\n1 DIV Y\n", true},  // the first that says one happened
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sorok);
    const auto be = Olvas(std::string("0 @A@ INDI\n0 @F@ FAM\n1 HUSB @A@\n") + e.sorok);
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.csaladok[0].valas.ismert, e.valas);
  }
}

// A family whose only couple event is a betrothal is one; its date is the
// ENGA's. Any event of a marriage makes it a marriage.
TEST(GedcomSzemely, Jegyesseg) {
  const struct {
    const char* sorok;
    bool jegyesseg;
    const char* datum;  // of the family's marriage, or its betrothal
  } esetek[] = {
      {"1 ENGA\n2 DATE 1899\n2 NOTE refused\n", true, "1899"},
      {"1 ENGA\n2 DATE 1899\n1 MARR\n2 DATE 1900\n", false, "1900"},
      {"1 ENGA\n2 DATE 1899\n1 MARB\n", false, ""},
      {"1 ENGA\n2 DATE 1899\n1 MARC\n", false, ""},
      {"", false, ""},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.sorok);
    const auto be = Olvas(std::string("0 @A@ INDI\n0 @F@ FAM\n1 HUSB @A@\n") + e.sorok);
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.csaladok[0].jegyesseg, e.jegyesseg);
    EXPECT_EQ(be.csaladok[0].hazassag.datum.szoveg, e.datum);
  }
}

// Father and mother are the husband and wife of one family: of the person's
// families as a child (FAMC's, then CHIL's), the first that has both, else
// the first that has either, those not adopted, foster, sealing or disproven
// first. Its father never comes from one family and its mother from another.
TEST(GedcomSzemely, SzulokEgyCsaladbol) {
  const std::string szulok =
      "0 @H1@ INDI\n0 @W2@ INDI\n0 @H2@ INDI\n"
      "0 @F0@ FAM\n"
      "0 @F1@ FAM\n1 HUSB @H1@\n1 CHIL @G@\n"
      "0 @F2@ FAM\n1 HUSB @H2@\n1 WIFE @W2@\n1 CHIL @G@\n"
      "0 @F3@ FAM\n1 WIFE @W2@\n";
  const struct {
    const char* nev;
    const char* gyerek;
    int apa;
    int anya;
    int csalad;
  } esetek[] = {
      // Listed by a father alone first, then by a couple: the couple's.
      {"CHIL: az elso, amelyikben mindket szulo van", "", 4, 3, 2},
      // A mother alone named first: the couple's family, where the father is
      // (bourbon's Philippe III, whose father was a stepfather so).
      {"FAMC: csak anyaval elobb", "1 FAMC @F3@\n1 FAMC @F2@\n", 4, 3, 2},
      // FAMC's families before CHIL's, the couple's first all the same.
      {"FAMC: csak anyaval, a CHIL-ek utana", "1 FAMC @F3@\n", 4, 3, 2},
      {"FAMC: cafolt", "1 FAMC @F2@\n2 STAT DISPROVEN\n1 FAMC @F3@\n", 0, 3, 3},
      {"FAMC: nevelt", "1 FAMC @F2@\n2 PEDI foster\n1 FAMC @F3@\n", 0, 3, 3},
      {"FAMC: szulo nelkuli utan", "1 FAMC @F0@\n1 FAMC @F2@\n", 4, 3, 2},
      {"FAMC: csak szulo nelkuli, a CHIL-ek utana", "1 FAMC @F0@\n", 4, 3, 2},
      {"FAMC: a szuletesi elore", "1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n", 4, 3, 2},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto be = Olvas(std::string("0 @G@ INDI\n") + e.gyerek + szulok);
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    EXPECT_EQ(be.csalad.Apja(1), e.apa);
    EXPECT_EQ(be.csalad.Anyja(1), e.anya);
    EXPECT_EQ(be.szemelyek[0].szuloCsalad, e.csalad);
  }
  // A family the child was only adopted to still gives its parents, where
  // it has no other.
  const auto orokbe = Olvas("0 @G@ INDI\n1 FAMC @F@\n2 PEDI adopted\n0 @A@ INDI\n0 @F@ FAM\n1 HUSB @A@\n");
  ASSERT_TRUE(orokbe.SikeresE());
  EXPECT_EQ(orokbe.csalad.Apja(1), 2);
  // A family without parents stands for them, where none has one.
  const auto ures = Olvas("0 @G@ INDI\n1 FAMC @F@\n0 @F@ FAM\n");
  ASSERT_TRUE(ures.SikeresE());
  EXPECT_EQ(ures.csalad.Apja(1), 0);
  EXPECT_EQ(ures.szemelyek[0].szuloCsalad, 0);
}

}  // namespace
