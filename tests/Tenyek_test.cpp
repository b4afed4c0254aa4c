// Tests of every fact of a person: the record lines the reader keeps, and the names, events, parent families,
// notes, sources, media and associations read from them.
#include <gedcom/Tenyek.h>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include <gedcom/Gedcom.h>
#include <gedcom/Rekordsorok.h>

#include "tests/TesztSeged.h"

namespace {

using gedcom::RekordSor;
using gedcom::Szarmazas;
using teszt::IdeiglenesMappa;

// A family that records all a genealogist may: a person with a mother-only
// family listed first, its birth family, an adoptive, a foster and a
// disproven one; three names with parts; events of every kind with their
// details; notes by pointer and inline; sources with PAGE and QUAY; media;
// an association; families with DIV N, an annulment and a betrothal alone.
const std::string kTeljes =
    "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n"
    "1 NAME /Kovács/ Ödön\n2 NICK Ödi\n2 SOUR @S1@\n"
    "1 NAME John Vernou /Bouvier/ III\n2 TYPE aka\n"
    "1 NAME Ödön /Szabó/\n2 TYPE married\n2 NPFX dr.\n2 SPFX de\n"
    "1 SEX M\n"
    "1 FAMC @F9@\n"
    "1 FAMC @F1@\n"
    "1 FAMC @F2@\n2 PEDI adopted\n"
    "1 FAMC @F3@\n2 PEDI foster\n"
    "1 FAMC @F4@\n2 STAT DISPROVEN\n"
    "1 BIRT\n2 DATE 3 MAR 1850\n2 PLAC Pest\n2 SOUR @S1@\n3 PAGE 12. oldal\n3 QUAY 3\n"
    "1 CHR\n2 DATE 10 MAR 1850\n"
    "1 OCCU tanító\n2 DATE 1880\n2 AGNC Iskolaszék\n2 NOTE @N1@\n"
    "1 EVEN\n2 TYPE Sacre\n2 DATE @#DFRENCH R@ 2 PLUV 1\n"
    "1 DEAT\n2 DATE 1 MAY 1920\n2 CAUS tüdő\n3 CONC gyulladás\n2 AGE 70y\n"
    "1 _MILT huszár\n"
    "1 ADOP\n2 FAMC @F2@\n3 ADOP HUSB\n"
    "1 NOTE első sor\n2 CONT második sor\n"
    "1 NOTE @N1@\n"
    "1 SOUR Családi Biblia\n"
    "1 OBJE\n2 FILE kep.jpg\n3 FORM jpg\n3 TITL Arckép\n"
    "1 ASSO @I2@\n2 RELA Keresztapa\n"
    "1 FAMS @F5@\n1 FAMS @F6@\n1 FAMS @F7@\n"
    "0 @I2@ INDI\n1 NAME Apa /Kovács/\n1 FAMS @F1@\n1 FAMS @F9@\n"
    "0 @I3@ INDI\n1 NAME Anya /Nagy/\n1 FAMS @F1@\n"
    "0 @I4@ INDI\n1 NAME Feleség /Tóth/\n1 FAMS @F5@\n"
    "0 @I5@ INDI\n1 NAME Mostoha /Kis/\n1 FAMS @F2@\n"
    "0 @F9@ FAM\n1 WIFE @I3@\n1 CHIL @I1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
    "0 @F2@ FAM\n1 HUSB @I5@\n1 CHIL @I1@\n"
    "0 @F3@ FAM\n1 CHIL @I1@\n"
    "0 @F4@ FAM\n1 CHIL @I1@\n"
    "0 @F5@ FAM\n1 HUSB @I1@\n1 WIFE @I4@\n1 MARR\n2 DATE 1875\n1 DIV N\n"
    "0 @F6@ FAM\n1 HUSB @I1@\n1 MARR\n1 ANUL\n2 DATE 1890\n"
    "0 @F7@ FAM\n1 HUSB @I1@\n1 ENGA\n2 NOTE refused\n"
    "0 @N1@ NOTE rekord\n1 CONC jegyzet\n"
    "0 @S1@ SOUR\n1 TITL Anyakönyv\n1 AUTH Plébánia\n1 PUBL Pest\n"
    "0 TRLR\n";

struct Olvasott {
  gedcom::CsaladBeolvasott be;
  gedcom::SzemelyTenyei tenyek(int tag) const {
    return gedcom::TenyeiOf({be.rekordsorok, be.azonositok, be.szemelyek, be.csaladok, be.het}, tag);
  }
};

Olvasott Olvas(const std::string& szoveg, bool egySzalon = true) {
  const IdeiglenesMappa mappa;
  gedcom::Beallitas b;
  b.egySzalon = egySzalon;
  return {gedcom::GedcomCsaladBeolvas(mappa.Fajl("t.ged", szoveg), b)};
}

TEST(Rekordsorok, SorokAhogyAFajlIrja) {
  const Olvasott o = Olvas(kTeljes);
  ASSERT_TRUE(o.be.SikeresE()) << o.be.hiba;
  const gedcom::Rekordsorok& r = o.be.rekordsorok;
  EXPECT_EQ(r.SzemelyDb(), 5U);
  EXPECT_EQ(r.CsaladDb(), 8U);
  EXPECT_EQ(r.EgyebDb(), 2U);  // the NOTE and the SOUR; not the header nor the trailer
  const std::vector<RekordSor> i1 = r.Szemelye(1);
  ASSERT_FALSE(i1.empty());
  EXPECT_EQ(i1.front().szint, 0);
  EXPECT_EQ(i1.front().azon, "@I1@");
  EXPECT_EQ(i1.front().cimke, "INDI");
  EXPECT_EQ(i1.front().sor, 5);
  EXPECT_EQ(i1[1].cimke, "NAME");
  EXPECT_EQ(i1[1].ertek, "/Kovács/ Ödön");
  EXPECT_EQ(i1[1].sor, 6);
  // CONC and CONT are joined into the value they continue; the lines after
  // keep their own numbers.
  bool cont = false;
  bool conc = false;
  for (const RekordSor& s : i1) {
    cont |= s.cimke == "NOTE" && s.ertek == "első sor\nmásodik sor";
    conc |= s.cimke == "CAUS" && s.ertek == "tüdőgyulladás";
    EXPECT_NE(s.cimke, "CONC");
    EXPECT_NE(s.cimke, "CONT");
  }
  EXPECT_TRUE(cont);
  EXPECT_TRUE(conc);
  const std::vector<RekordSor> n1 = r.Rekord("@N1@");
  ASSERT_EQ(n1.size(), 1U);
  EXPECT_EQ(n1.front().ertek, "rekordjegyzet");
  EXPECT_TRUE(r.Rekord("@I1@").empty());  // persons are not among the other records
  EXPECT_TRUE(r.Szemelye(6).empty());
  EXPECT_TRUE(r.Szemelye(0).empty());
  // Off, nothing is kept, and the tables are the same.
  const IdeiglenesMappa mappa;
  gedcom::Beallitas nelkul;
  nelkul.tenyek = false;
  const gedcom::CsaladBeolvasott k = gedcom::GedcomCsaladBeolvas(mappa.Fajl("t.ged", kTeljes), nelkul);
  EXPECT_TRUE(k.rekordsorok.UresE());
  EXPECT_TRUE(k.szemelyek == o.be.szemelyek);
  EXPECT_TRUE(k.csaladok == o.be.csaladok);
}

// A file read in two parts at once keeps the same lines as one read whole.
TEST(Rekordsorok, KetReszbenUgyanaz) {
  std::string nagy = "0 HEAD\n1 CHAR UTF-8\n";
  for (int i = 1; i <= 30000; ++i) {
    const std::string n = std::to_string(i);
    for (const std::string& resz :
         {std::string("0 @I"), n, std::string("@ INDI\n1 NAME Ember"), n, std::string(" /Kovács/\n1 OCCU munka "), n,
          std::string("\n2 CONT tovább\n1 NOTE @N"), n, std::string("@\n0 @N"), n, std::string("@ NOTE jegyzet "), n,
          std::string("\n")}) {
      nagy += resz;
    }
  }
  nagy += "0 TRLR\n";
  const Olvasott egy = Olvas(nagy, true);
  const Olvasott ket = Olvas(nagy, false);
  ASSERT_TRUE(egy.be.SikeresE() && ket.be.SikeresE());
  ASSERT_EQ(ket.be.rekordsorok.SzemelyDb(), 30000U);
  ASSERT_EQ(ket.be.rekordsorok.EgyebDb(), 30000U);
  for (const int i : {1, 2, 14999, 15000, 15001, 29999, 30000}) {
    SCOPED_TRACE(i);
    const std::vector<RekordSor> a = egy.be.rekordsorok.Szemelye(i);
    const std::vector<RekordSor> b = ket.be.rekordsorok.Szemelye(i);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      EXPECT_EQ(a[k].cimke, b[k].cimke);
      EXPECT_EQ(a[k].ertek, b[k].ertek);
      EXPECT_EQ(a[k].sor, b[k].sor);
    }
    EXPECT_TRUE(egy.tenyek(i) == ket.tenyek(i));
  }
  EXPECT_EQ(ket.be.rekordsorok.Egyeb(29999).front().ertek, "jegyzet 30000");
  EXPECT_EQ(ket.be.rekordsorok.Egyeb(29999).front().sor, egy.be.rekordsorok.Egyeb(29999).front().sor);
}

TEST(Tenyek, Nevek) {
  const Olvasott o = Olvas(kTeljes);
  const gedcom::SzemelyTenyei t = o.tenyek(1);
  ASSERT_EQ(t.nevek.size(), 3U);
  EXPECT_EQ(t.nevek[0].ertek, "/Kovács/ Ödön");
  EXPECT_EQ(t.nevek[0].nev, "Kovács Ödön");
  EXPECT_EQ(t.nevek[0].vezeteknev, "Kovács");
  EXPECT_EQ(t.nevek[0].utonev, "Ödön");
  EXPECT_EQ(t.nevek[0].utotag, "");  // the Hungarian order has its given names after the surname
  EXPECT_EQ(t.nevek[0].becenev, "Ödi");
  EXPECT_EQ(t.nevek[0].forrasok, std::vector<int>{1});
  EXPECT_EQ(t.nevek[1].utonev, "John Vernou");
  EXPECT_EQ(t.nevek[1].vezeteknev, "Bouvier");
  EXPECT_EQ(t.nevek[1].utotag, "III");
  EXPECT_EQ(t.nevek[1].tipus, "aka");
  EXPECT_EQ(t.nevek[2].tipus, "married");
  EXPECT_EQ(t.nevek[2].elotag, "dr.");
  EXPECT_EQ(t.nevek[2].vezeteknevElotag, "de");
}

TEST(Tenyek, SzuloiCsaladok) {
  const Olvasott o = Olvas(kTeljes);
  const gedcom::SzemelyTenyei t = o.tenyek(1);
  ASSERT_EQ(t.szuloiCsaladok.size(), 5U);
  const struct {
    int csalad;
    Szarmazas kapcsolat;
    bool szuletesi;
    const char* statusz;
  } vart[] = {{0, Szarmazas::szuletesi, false, ""},
              {1, Szarmazas::szuletesi, true, ""},
              {2, Szarmazas::orokbefogadott, false, ""},
              {3, Szarmazas::nevelt, false, ""},
              {4, Szarmazas::szuletesi, false, "DISPROVEN"}};
  for (std::size_t k = 0; k < std::size(vart); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t.szuloiCsaladok[k].csalad, vart[k].csalad);
    EXPECT_EQ(t.szuloiCsaladok[k].kapcsolat, vart[k].kapcsolat);
    EXPECT_EQ(t.szuloiCsaladok[k].szuletesi, vart[k].szuletesi);
    EXPECT_EQ(t.szuloiCsaladok[k].statusz, vart[k].statusz);
  }
  // The ADOP event says by whom.
  EXPECT_EQ(t.szuloiCsaladok[2].orokbefogado, "HUSB");
  // The birth family gives the father and the mother: the mother-only
  // family listed first gives way to the one with both.
  EXPECT_EQ(o.be.csalad.Apja(1), 2);
  EXPECT_EQ(o.be.csalad.Anyja(1), 3);
  // The tables keep the others with their kinds, for kinship: the ADOP's
  // family adopted by its husband alone.
  using gedcom::MasSzuloiCsalad;
  using gedcom::Orokbefogado;
  const std::span<const MasSzuloiCsalad> mas = o.be.szemelyek.MasSzuloiCsaladjai(0);
  EXPECT_EQ(std::vector<MasSzuloiCsalad>(mas.begin(), mas.end()),
            (std::vector<MasSzuloiCsalad>{{0, Szarmazas::szuletesi, Orokbefogado::mindketto, false},
                                          {2, Szarmazas::orokbefogadott, Orokbefogado::ferj, false},
                                          {3, Szarmazas::nevelt, Orokbefogado::mindketto, false},
                                          {4, Szarmazas::szuletesi, Orokbefogado::mindketto, true}}));
  EXPECT_TRUE(o.be.szemelyek.MasSzuloiCsaladjai(1).empty());
}

TEST(Tenyek, EsemenyekEsReszleteik) {
  const Olvasott o = Olvas(kTeljes);
  const gedcom::SzemelyTenyei t = o.tenyek(1);
  std::vector<std::string> cimkek;
  for (const gedcom::Teny& e : t.tenyek) cimkek.push_back(e.cimke);
  EXPECT_EQ(cimkek, (std::vector<std::string>{"BIRT", "CHR", "OCCU", "EVEN", "DEAT", "_MILT", "ADOP"}));
  const gedcom::Teny& szul = t.tenyek[0];
  EXPECT_EQ(szul.datum, "3 MAR 1850");
  EXPECT_EQ(szul.hely, "Pest");
  EXPECT_EQ(szul.sor, 24);
  const gedcom::Teny& occu = t.tenyek[2];
  EXPECT_EQ(occu.ertek, "tanító");
  EXPECT_EQ(occu.ugynokseg, "Iskolaszék");
  EXPECT_EQ(occu.jegyzetek, std::vector<std::string>{"rekordjegyzet"});
  EXPECT_EQ(t.tenyek[3].tipus, "Sacre");
  EXPECT_EQ(t.tenyek[3].datum, "@#DFRENCH R@ 2 PLUV 1");
  EXPECT_EQ(t.tenyek[4].ok, "tüdőgyulladás");
  EXPECT_EQ(t.tenyek[4].kor, "70y");
  EXPECT_EQ(t.tenyek[5].ertek, "huszár");
  EXPECT_EQ(t.tenyek[6].csalad, "@F2@");
  // The families as spouse: DIV N is no divorce; an annulment and a
  // betrothal are events of their own.
  ASSERT_EQ(t.csaladok.size(), 3U);
  const auto cimkei = [](const gedcom::CsaladTenyei& cs) {
    std::vector<std::string> c;
    for (const gedcom::Teny& e : cs.tenyek) c.push_back(e.cimke);
    return c;
  };
  EXPECT_EQ(cimkei(t.csaladok[0]), std::vector<std::string>{"MARR"});
  EXPECT_EQ(cimkei(t.csaladok[1]), (std::vector<std::string>{"MARR", "ANUL"}));
  EXPECT_EQ(cimkei(t.csaladok[2]), std::vector<std::string>{"ENGA"});
  EXPECT_EQ(t.csaladok[2].tenyek[0].jegyzetek, std::vector<std::string>{"refused"});
  EXPECT_TRUE(o.be.csaladok[7].jegyesseg);
  EXPECT_FALSE(o.be.csaladok[5].valas.ismert);
}

TEST(Tenyek, JegyzetekForrasokMediakTarsitasok) {
  const Olvasott o = Olvas(kTeljes);
  const gedcom::SzemelyTenyei t = o.tenyek(1);
  EXPECT_EQ(t.jegyzetek, (std::vector<std::string>{"első sor\nmásodik sor", "rekordjegyzet"}));
  // The name's citation and the birth's are of one source, but the birth's
  // says more: two numbers; the inline source is its text.
  ASSERT_EQ(t.forrasok.size(), 3U);
  EXPECT_EQ(t.forrasok[0].azon, "@S1@");
  EXPECT_EQ(t.forrasok[0].cim, "Anyakönyv");
  EXPECT_EQ(t.forrasok[0].szerzo, "Plébánia");
  EXPECT_EQ(t.forrasok[0].kiado, "Pest");
  EXPECT_EQ(t.forrasok[0].minoseg, -1);
  EXPECT_EQ(t.forrasok[1].oldal, "12. oldal");
  EXPECT_EQ(t.forrasok[1].minoseg, 3);
  EXPECT_EQ(t.tenyek[0].forrasok, std::vector<int>{2});
  EXPECT_EQ(t.forrasok[2].azon, "");
  EXPECT_EQ(t.forrasok[2].szoveg, "Családi Biblia");
  ASSERT_EQ(t.mediak.size(), 1U);
  EXPECT_EQ(t.mediak[0], (gedcom::Media{"kep.jpg", "jpg", "Arckép"}));
  ASSERT_EQ(t.tarsitasok.size(), 1U);
  EXPECT_EQ(t.tarsitasok[0].tag, 2);
  EXPECT_EQ(t.tarsitasok[0].viszony, "Keresztapa");
}

// GEDCOM 7: SNOTE, NO, a name's translation, a PEDI OTHER with its phrase,
// a ROLE with its phrase, and @ doubled only at a value's start.
TEST(Tenyek, Hetes) {
  const Olvasott o = Olvas(
      "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
      "0 @I1@ INDI\n1 NAME Ödön /Kovács/\n2 TRAN Edmund /Kovacs/\n3 LANG en\n"
      "1 FAMC @F1@\n2 PEDI OTHER\n3 PHRASE gyámság\n"
      "1 NO MARR\n2 DATE TO 1900\n"
      "1 SNOTE @N1@\n1 NOTE @@kukac és e@@mail\n"
      "1 ASSO @I2@\n2 ROLE OTHER\n3 PHRASE tanú\n"
      "0 @I2@ INDI\n"
      "0 @F1@ FAM\n1 CHIL @I1@\n"
      "0 @N1@ SNOTE közös jegyzet\n"
      "0 TRLR\n");
  ASSERT_TRUE(o.be.SikeresE()) << o.be.hiba;
  const gedcom::SzemelyTenyei t = o.tenyek(1);
  ASSERT_EQ(t.nevek.size(), 1U);
  ASSERT_EQ(t.nevek[0].forditasok.size(), 1U);
  EXPECT_EQ(t.nevek[0].forditasok[0].ertek, "Edmund /Kovacs/");
  EXPECT_EQ(t.nevek[0].forditasok[0].nyelv, "en");
  ASSERT_EQ(t.szuloiCsaladok.size(), 1U);
  EXPECT_EQ(t.szuloiCsaladok[0].kapcsolat, Szarmazas::mas);
  EXPECT_EQ(t.szuloiCsaladok[0].frazis, "gyámság");
  ASSERT_EQ(t.tenyek.size(), 1U);
  EXPECT_TRUE(t.tenyek[0].nemTortent);
  EXPECT_EQ(t.tenyek[0].cimke, "MARR");
  EXPECT_EQ(t.tenyek[0].datum, "TO 1900");
  EXPECT_EQ(t.jegyzetek, (std::vector<std::string>{"közös jegyzet", "@kukac és e@@mail"}));
  EXPECT_EQ(t.tarsitasok[0].viszony, "tanú");
}

// Every tag of the standards' lists is a fact, and a file's own.
TEST(Tenyek, CimkeListak) {
  for (const char* c : {"BIRT", "CHR",  "BAPM", "BARM", "BASM", "BLES", "CHRA", "CONF", "FCOM", "ORDN", "NATU", "EMIG",
                        "IMMI", "CENS", "PROB", "WILL", "GRAD", "RETI", "ADOP", "DEAT", "BURI", "CREM", "EVEN", "CAST",
                        "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR",  "OCCU", "PROP", "RELI", "RESI", "SSN",  "TITL",
                        "FACT", "ENGA", "MARB", "MARC", "MARL", "MARS", "MARR", "DIV",  "DIVF", "ANUL", "_MILT"}) {
    EXPECT_TRUE(gedcom::TenyCimkeE(c)) << c;
  }
  for (const char* c : {"NAME", "SEX", "FAMC", "FAMS", "NOTE", "SOUR", "OBJE", "ASSO", "CHAN", "_", ""}) {
    EXPECT_FALSE(gedcom::TenyCimkeE(c)) << c;
  }
}

}  // namespace
