// Tests of a person's card as data: its lines in the card's order, each with what it names, the siblings in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gedcom/Gedcom.h>
#include <genealogia/Adatlap.h>

#include "tests/TesztSeged.h"

namespace {

using genealogia::AdatlapCimke;
using genealogia::AdatlapOf;
using genealogia::AdatlapSor;
using genealogia::Testverek;
using teszt::IdeiglenesMappa;

// A family written for these tests: 1 and 2 married twice and divorced
// between, 3 and 4 their children, 5 a half-brother of theirs by 1, 6
// married to 3 in a family that names no wife.
const char* const kCsalad =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @A@ INDI\n1 NAME Jozsef /Nagy/\n1 SEX M\n1 BIRT\n2 DATE 1870\n"
    "0 @B@ INDI\n1 NAME Rozalia\n1 SEX F\n"
    "0 @C@ INDI\n1 NAME /Nagy/\n1 SEX X\n1 CHR\n2 DATE ABT 1900\n2 PLAC Eger\n1 BURI\n2 DATE 1950\n1 FAMC @F1@\n"
    "0 @D@ INDI\n1 FAMC @F1@\n"
    "0 @E@ INDI\n1 FAMC @F2@\n"
    "0 @F1@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 CHIL @C@\n1 CHIL @D@\n1 MARR\n2 DATE 1895\n1 DIV\n2 DATE 1897\n"
    "1 MARR\n2 DATE 1898\n"
    "0 @F2@ FAM\n1 HUSB @A@\n1 CHIL @E@\n"
    "0 @F3@ FAM\n1 HUSB @C@\n"
    "0 TRLR\n";

// The lines' labels and members, the texts of names and events, in order.
struct Sor {
  AdatlapCimke cimke;
  int tag;
  std::string szoveg;  // a name, an event's date, or ""
};

std::vector<Sor> Sorai(const std::vector<AdatlapSor>& sorok) {
  std::vector<Sor> ki;
  ki.reserve(sorok.size());
  for (const AdatlapSor& s : sorok) ki.push_back({s.cimke, s.tag, s.nev.empty() ? s.esemeny.datum.szoveg : s.nev});
  return ki;
}

bool operator==(const Sor& a, const Sor& b) { return a.cimke == b.cimke && a.tag == b.tag && a.szoveg == b.szoveg; }

void PrintTo(const Sor& s, std::ostream* os) {
  *os << "{" << static_cast<int>(s.cimke) << ", " << s.tag << ", '" << s.szoveg << "'}";
}

TEST(Adatlap, SoraiSorrendben) {
  const IdeiglenesMappa mappa;
  const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("c.ged", kCsalad));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  using C = AdatlapCimke;
  const std::vector<Sor> harmadik = {
      {C::szemely, 3, ""},     {C::nev, 0, "/Nagy/"}, {C::nem, 0, ""},  {C::kereszteles, 0, "ABT 1900"},
      {C::temetes, 0, "1950"}, {C::apa, 1, ""},       {C::anya, 2, ""}, {C::testver, 4, ""},
      {C::feltestver, 5, ""},  {C::hazastars, 0, ""},
  };
  EXPECT_EQ(Sorai(AdatlapOf(r, 3)), harmadik);
  EXPECT_EQ(AdatlapOf(r, 3)[2].nem, gedcom::Nem::egyeb);
  const std::vector<Sor> apa = {
      {C::szemely, 1, ""},   {C::nev, 0, "Jozsef /Nagy/"}, {C::nem, 0, ""},          {C::szuletes, 0, "1870"},
      {C::hazastars, 2, ""}, {C::hazassag, 0, "1895"},     {C::hazassag, 0, "1898"}, {C::valas, 0, "1897"},
      {C::gyermek, 3, ""},   {C::gyermek, 4, ""},          {C::hazastars, 0, ""},    {C::gyermek, 5, ""},
  };
  EXPECT_EQ(Sorai(AdatlapOf(r, 1)), apa);
  // The siblings in their place, for a reader that finds them itself.
  std::vector<Sor> helyuk = harmadik;
  helyuk.erase(helyuk.begin() + 7, helyuk.begin() + 9);
  helyuk.insert(helyuk.begin() + 7, Sor{C::testverek, 0, ""});
  EXPECT_EQ(Sorai(AdatlapOf(r, 3, Testverek::helyuk)), helyuk);
}

// The name line as the file writes the name: its order, and what follows
// the parts.
TEST(Adatlap, NevAFajlSorrendjeben) {
  const struct {
    const char* nev;
    const char* sor;
  } esetek[] = {
      {"Jozsef /Nagy/", "Jozsef /Nagy/"},
      {"/Kovács/ Ödön", "/Kovács/ Ödön"},
      {"/Kovács/  Ödön  ifj.", "/Kovács/ Ödön  ifj."},
      {"Robert /CAPET/ de CLERMONT", "Robert /CAPET/ de CLERMONT"},
      {"John Vernou /Bouvier/ III", "John Vernou /Bouvier/ III"},
      {"/Scobell/", "/Scobell/"},
      {"Bertha", "Bertha"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const IdeiglenesMappa mappa;
    const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas(
        mappa.Fajl("n.ged", std::string("0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 NAME ") + e.nev + "\n0 TRLR\n"));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    const std::vector<AdatlapSor> sorok = AdatlapOf({be.csalad, be.szemelyek, be.csaladok}, 1);
    ASSERT_GE(sorok.size(), 2U);
    EXPECT_EQ(sorok[1].nev, e.sor);
  }
}

// A betrothal alone: the betrothed and the betrothal, not a spouse and a
// marriage.
TEST(Adatlap, Jegyesseg) {
  const IdeiglenesMappa mappa;
  const gedcom::CsaladBeolvasott be =
      gedcom::GedcomCsaladBeolvas(mappa.Fajl("j.ged",
                                             "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n0 @B@ INDI\n"
                                             "0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 ENGA\n2 DATE 1899\n0 TRLR\n"));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  using C = AdatlapCimke;
  const std::vector<Sor> vart = {{C::szemely, 1, ""}, {C::nem, 0, ""}, {C::jegyes, 2, ""}, {C::jegyesseg, 0, "1899"}};
  EXPECT_EQ(Sorai(AdatlapOf({be.csalad, be.szemelyek, be.csaladok}, 1)), vart);
}

// A person's families in the order of their marriages where the dates tell
// it, a childless undated one last (Wallis Simpson's: 1916, 1928, 1937,
// whatever the file's order).
TEST(Adatlap, CsaladokAHazassagokSorrendjeben) {
  const IdeiglenesMappa mappa;
  const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas(
      mappa.Fajl("w.ged",
                 "0 HEAD\n1 CHAR UTF-8\n0 @W@ INDI\n0 @E@ INDI\n0 @S@ INDI\n0 @P@ INDI\n0 @X@ INDI\n0 @G@ INDI\n"
                 "1 BIRT\n2 DATE 1920\n1 FAMC @F4@\n0 @H@ INDI\n"
                 "0 @F1@ FAM\n1 HUSB @E@\n1 WIFE @W@\n1 MARR\n2 DATE 3 JUN 1937\n"
                 "0 @F0@ FAM\n1 HUSB @X@\n1 WIFE @W@\n"
                 "0 @F2@ FAM\n1 HUSB @S@\n1 WIFE @W@\n1 MARR\n2 DATE 21 JUL 1928\n"
                 "0 @F3@ FAM\n1 HUSB @P@\n1 WIFE @W@\n1 MARR\n2 DATE 8 NOV 1916\n"
                 "0 @F4@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 CHIL @G@\n0 TRLR\n"));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  ASSERT_EQ(be.figyelmeztetesDb, 0U);
  std::vector<int> hazastarsak;
  for (const AdatlapSor& s : AdatlapOf({be.csalad, be.szemelyek, be.csaladok}, 1)) {
    if (s.cimke == AdatlapCimke::hazastars) hazastarsak.push_back(s.tag);
  }
  // P 1916, S 1928, the family whose child was born 1920 among them, E 1937,
  // then the one without a date.
  EXPECT_EQ(hazastarsak, (std::vector<int>{4, 7, 3, 2, 5}));
}

// The card shows the birth and the christening, the death and the burial.
TEST(Adatlap, SzuletesEsKereszteles) {
  const IdeiglenesMappa mappa;
  const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas(
      mappa.Fajl("k.ged",
                 "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 BIRT\n2 DATE 1 JAN 1900\n1 CHR\n2 DATE 3 JAN 1900\n"
                 "1 DEAT\n2 DATE 1980\n1 BURI\n2 DATE 1980\n0 TRLR\n"));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  using C = AdatlapCimke;
  const std::vector<Sor> vart = {
      {C::szemely, 1, ""},   {C::nem, 0, ""},        {C::szuletes, 0, "1 JAN 1900"}, {C::kereszteles, 0, "3 JAN 1900"},
      {C::halal, 0, "1980"}, {C::temetes, 0, "1980"}};
  EXPECT_EQ(Sorai(AdatlapOf({be.csalad, be.szemelyek, be.csaladok}, 1)), vart);
}

TEST(Adatlap, FaTagja) {
  csalfa::CsaladFa<std::string> fa(4);
  for (int i = 1; i <= 4; ++i) fa.BeillesztTag(i, std::string(1, static_cast<char>('A' + i - 1)));
  fa.BeillesztApa(2, 1);
  fa.BeillesztApa(3, 1);
  fa.BeillesztApa(4, 2);
  using C = AdatlapCimke;
  EXPECT_EQ(Sorai(genealogia::FaAdatlapOf(fa, 2)),
            (std::vector<Sor>{{C::szemely, 2, ""}, {C::szulo, 1, ""}, {C::testver, 3, ""}, {C::gyermek, 4, ""}}));
  EXPECT_EQ(Sorai(genealogia::FaAdatlapOf(fa, 2, Testverek::helyuk)),
            (std::vector<Sor>{{C::szemely, 2, ""}, {C::szulo, 1, ""}, {C::testverek, 0, ""}, {C::gyermek, 4, ""}}));
}

}  // namespace
