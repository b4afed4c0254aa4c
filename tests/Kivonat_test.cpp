// Tests of csalfa kivonat: a branch written out whole, every record in the file's words, nothing pointing nowhere.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "eszkoz/Parancsok.h"
#include "tests/EszkozSeged.h"
#include "tests/TesztSeged.h"

namespace {

using teszt::IdeiglenesMappa;
using teszt::Tartalom;

using teszt::Futas;
using teszt::Futtat;

// A family with what real exports hold around it: a submitter in the
// header, sources with a repository, a note that cites a source, media, an
// association and an alias, values continued over lines, a record of a tag of
// its own, and a pointer to nothing.
//
//   Apa (@I1@) + Anya (@I2@): Fiu (@I3@), Lany (@I4@)
//   Fiu + Meny (@I5@): Unoka (@I6@)
//   Idegen (@I7@), whom Fiu's ASSO names
const std::string kForras =
    "0 HEAD\n1 SOUR Program\n2 VERS 7.1\n2 NAME Egy Program\n1 DATE 1 JAN 2020\n2 TIME 10:00\n1 SUBM @U1@\n"
    "1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR ANSI\n2 VERS 1252\n1 LANG Hungarian\n"
    "0 @U1@ SUBM\n1 NAME Bekuldo\n"
    "0 @I1@ INDI\n1 NAME Apa /Kovacs/\n1 SEX M\n1 BIRT\n2 DATE ABT 1900\n2 PLAC Eger\n2 SOUR @S1@\n3 PAGE 12\n"
    "1 FAMS @F1@\n1 NOTE @N1@\n"
    "0 @I2@ INDI\n1 NAME Anya /Szabo/\n1 SEX F\n1 FAMS @F1@\n1 OBJE @O1@\n"
    "0 @I3@ INDI\n1 NAME Fiu /Kovacs/\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n1 ASSO @I7@\n2 RELA barat\n"
    "1 ALIA @I7@\n1 NOTE Hosszu jegyzet, amely\n2 CONC  folytatodik\n2 CONT es uj sorban\n1 _SAJAT @X9@\n"
    "0 @I4@ INDI\n1 NAME Lany /Kovacs/\n1 SEX F\n1 FAMC @F1@\n"
    "0 @I5@ INDI\n1 NAME Meny /Toth/\n1 SEX F\n1 FAMS @F2@\n1 SOUR @S2@\n"
    "0 @I6@ INDI\n1 NAME Unoka /Kovacs/\n1 FAMC @F2@\n1 _LAK @L1@\n"
    "0 @I7@ INDI\n1 NAME Idegen /Nagy/\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n1 MARR\n2 DATE 1924\n2 SOUR @S1@\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I5@\n1 CHIL @I6@\n"
    "0 @N1@ NOTE Egy jegyzet\n1 SOUR @S2@\n"
    "0 @S1@ SOUR\n1 TITL Anyakonyv\n1 REPO @R1@\n"
    "0 @S2@ SOUR\n1 TITL Csaladi Biblia\n"
    "0 @S3@ SOUR\n1 TITL Senki sem idezi\n"
    "0 @R1@ REPO\n1 NAME Leveltar\n"
    "0 @O1@ OBJE\n1 FILE anya.jpg\n"
    "0 @L1@ _LOC\n1 NAME Budapest\n"
    "0 TRLR\n";

// The branch without its date of writing, which is today's.
std::string DatumNelkul(std::string s) {
  const std::size_t i = s.find("\n1 DATE ");
  if (i != std::string::npos) s.erase(i + 1, s.find('\n', i + 1) - i);
  return s;
}

TEST(Kivonat, MindenRekordASajatSzavaival) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.ged", kForras);
  const std::string ki = mappa.Ut("ag.ged");
  const Futas f = Futtat({"kivonat", "--utodok", "@I1@", "--nemzedek", "1", fa, ki});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki, "személyek: 3\ncsaládok: 1\nrekordok: 9\n");
  EXPECT_EQ(DatumNelkul(Tartalom(ki)),
            "0 HEAD\n1 SOUR CSALFA\n2 NAME csalfa\n1 SUBM @U1@\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
            "1 CHAR UTF-8\n1 LANG Hungarian\n"
            "0 @U1@ SUBM\n1 NAME Bekuldo\n"
            "0 @I1@ INDI\n1 NAME Apa /Kovacs/\n1 SEX M\n1 BIRT\n2 DATE ABT 1900\n2 PLAC Eger\n2 SOUR @S1@\n"
            "3 PAGE 12\n1 FAMS @F1@\n1 NOTE @N1@\n"
            "0 @I3@ INDI\n1 NAME Fiu /Kovacs/\n1 SEX M\n1 FAMC @F1@\n1 NOTE Hosszu jegyzet, amely\n"
            "2 CONC  folytatodik\n2 CONT es uj sorban\n"
            "0 @I4@ INDI\n1 NAME Lany /Kovacs/\n1 SEX F\n1 FAMC @F1@\n"
            "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n1 CHIL @I4@\n1 MARR\n2 DATE 1924\n2 SOUR @S1@\n"
            "0 @N1@ NOTE Egy jegyzet\n1 SOUR @S2@\n"
            "0 @S1@ SOUR\n1 TITL Anyakonyv\n1 REPO @R1@\n"
            "0 @S2@ SOUR\n1 TITL Csaladi Biblia\n"
            "0 @R1@ REPO\n1 NAME Leveltar\n"
            "0 TRLR\n");
  EXPECT_NE(Tartalom(ki).find("\n1 DATE "), std::string::npos);
}

// The structure of a branch, whatever was chosen: each record once, each of
// its lines one of the source record's in order, every pointer to a record
// written, and families and persons naming each other both ways.
void Ellenoriz(const std::string& forras, const std::string& ag) {
  std::map<std::string, std::vector<std::string>> eredeti;
  std::map<std::string, std::vector<std::string>> irt;
  const auto rekordok = [](const std::string& szoveg, std::map<std::string, std::vector<std::string>>& cel) {
    std::istringstream be(szoveg);
    std::string azon;
    for (std::string sor; std::getline(be, sor);) {
      if (sor.rfind("0 ", 0) == 0) {
        azon = sor.size() > 2 && sor[2] == '@' ? sor.substr(2, sor.find('@', 3) - 1) : sor.substr(2);
        EXPECT_EQ(cel.count(azon), 0U) << "a rekord ketszer: " << azon;
      }
      cel[azon].push_back(sor);
    }
  };
  rekordok(forras, eredeti);
  rekordok(ag, irt);
  for (const auto& [azon, sorok] : irt) {
    if (azon == "HEAD" || azon == "TRLR") continue;
    SCOPED_TRACE(azon);
    // Where the source names no submitter, the branch names its own.
    if (!eredeti.contains(azon) && sorok == std::vector<std::string>{"0 " + azon + " SUBM", "1 NAME csalfa"}) continue;
    ASSERT_EQ(eredeti.count(azon), 1U);
    const std::vector<std::string>& e = eredeti[azon];
    std::size_t j = 0;
    for (const std::string& sor : sorok) {
      while (j < e.size() && e[j] != sor) ++j;
      ASSERT_LT(j, e.size()) << "nem a forras sora: " << sor;
      ++j;
    }
    for (const std::string& sor : sorok) {
      const std::size_t kukac = sor.find(" @", 2);
      if (kukac == std::string::npos || sor.rfind("0 ", 0) == 0) continue;
      const std::string mutato = sor.substr(kukac + 1);
      if (mutato.back() == '@' && mutato.find(' ') == std::string::npos) {
        EXPECT_EQ(irt.count(mutato), 1U) << "nem kiirt rekordra mutat: " << sor;
      }
    }
  }
  // FAMC and CHIL, FAMS and HUSB or WIFE, answer each other where the source's do.
  const auto van = [&](const std::string& azon, const std::string& sor) {
    const auto it = irt.find(azon);
    return it != irt.end() && std::find(it->second.begin(), it->second.end(), sor) != it->second.end();
  };
  for (const auto& [azon, sorok] : irt) {
    for (const std::string& sor : sorok) {
      if (sor.rfind("1 FAMC ", 0) == 0) {
        EXPECT_TRUE(van(sor.substr(7), "1 CHIL " + azon)) << azon;
      }
      if (sor.rfind("1 CHIL ", 0) == 0) {
        EXPECT_TRUE(van(sor.substr(7), "1 FAMC " + azon)) << azon;
      }
      if (sor.rfind("1 HUSB ", 0) == 0 || sor.rfind("1 WIFE ", 0) == 0) {
        EXPECT_TRUE(van(sor.substr(7), "1 FAMS " + azon)) << azon;
      }
    }
  }
}

TEST(Kivonat, Valasztasok) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.ged", kForras);
  const std::string ki = mappa.Ut("ag.ged");
  const struct {
    std::vector<std::string> valasztas;
    std::vector<std::string> szemelyek;
  } esetek[] = {
      {{"--osok", "Unoka"}, {"@I1@", "@I2@", "@I3@", "@I5@", "@I6@"}},
      {{"--osok", "@I6@", "--nemzedek", "1"}, {"@I3@", "@I5@", "@I6@"}},
      {{"--utodok", "3"}, {"@I3@", "@I6@"}},
      {{"--utodok", "3", "--házastársakkal"}, {"@I3@", "@I5@", "@I6@"}},
      {{"--homokora", "@I3@", "--nemzedek", "1"}, {"@I1@", "@I2@", "@I3@", "@I6@"}},
      {{"--csalad", "Lany"}, {"@I1@", "@I2@", "@I3@", "@I4@", "@I5@", "@I6@"}},
      {{"--csalad", "Idegen"}, {"@I7@"}},
      {{"--osok", "Lany", "--utodok", "Fiu"}, {"@I1@", "@I2@", "@I3@", "@I4@", "@I6@"}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::PrintToString(e.valasztas));
    std::vector<std::string> argumentumok = {"kivonat"};
    argumentumok.insert(argumentumok.end(), e.valasztas.begin(), e.valasztas.end());
    argumentumok.push_back(fa);
    argumentumok.push_back(ki);
    const Futas f = Futtat(argumentumok);
    ASSERT_EQ(f.kilepes, 0) << f.hiba;
    const std::string ag = Tartalom(ki);
    std::vector<std::string> szemelyek;
    for (std::size_t p = 0; (p = ag.find(" INDI\n", p)) != std::string::npos; ++p) {
      szemelyek.push_back(ag.substr(ag.rfind("0 @", p) + 2, p - ag.rfind("0 @", p) - 2));
    }
    EXPECT_EQ(szemelyek, e.szemelyek);
    Ellenoriz(kForras, ag);
  }
}

// A branch of a GEDCOM 7 file is a GEDCOM 7 file: its byte order mark, its
// header's version, no CHAR (7 is UTF-8 always) and no submitter made up.
TEST(Kivonat, HetesMarad) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.ged",
                                    "\xEF\xBB\xBF"
                                    "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME John /Doe/\n1 SEX X\n"
                                    "1 NOTE me@example.com\n2 CONT @@me\n0 TRLR\n");
  const std::string ki = mappa.Ut("ag.ged");
  const Futas f = Futtat({"kivonat", "--csalad", "1", fa, ki});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  const std::string ag = Tartalom(ki);
  EXPECT_EQ(ag.rfind("\xEF\xBB\xBF"
                     "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SOUR CSALFA\n",
                     0),
            0U)
      << ag;
  EXPECT_EQ(ag.find("CHAR"), std::string::npos) << ag;
  EXPECT_EQ(ag.find("SUBM"), std::string::npos) << ag;
  EXPECT_NE(ag.find("0 @I1@ INDI\n1 NAME John /Doe/\n1 SEX X\n1 NOTE me@example.com\n2 CONT @@me\n0 TRLR\n"),
            std::string::npos)
      << ag;
}

// Only the lines written lead on to other records: a note or a source cited
// under a line that goes (a FAMC to a family outside the branch, an ASSO to a
// person outside it) stays out of a file meant for sharing.
TEST(Kivonat, ElhagyottSorNemVisz) {
  const IdeiglenesMappa mappa;
  const std::string fa =
      mappa.Fajl("fa.ged",
                 "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 NAME Apa\n1 FAMS @F@\n1 NOTE @N3@\n"
                 "0 @B@ INDI\n1 NAME Fiu\n1 FAMC @F@\n2 NOTE @N1@\n1 ASSO @A@\n2 SOUR @S1@\n3 NOTE @N3@\n1 NOTE @N2@\n"
                 "0 @F@ FAM\n1 HUSB @A@\n1 CHIL @B@\n0 @N1@ NOTE titok a csaladrol\n0 @S1@ SOUR\n1 TITL titkos forras\n"
                 "0 @N2@ NOTE kozos\n0 @N3@ NOTE az apa titka\n0 TRLR\n");
  const std::string ki = mappa.Ut("ag.ged");
  const Futas f = Futtat({"kivonat", "--utodok", "@B@", fa, ki});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki, "személyek: 1\ncsaládok: 0\nrekordok: 3\n");
  const std::string ag = Tartalom(ki);
  EXPECT_NE(ag.find("0 @B@ INDI\n1 NAME Fiu\n1 NOTE @N2@\n0 @N2@ NOTE kozos\n"), std::string::npos) << ag;
  for (const char* titok : {"@N1@", "@S1@", "@N3@", "titok", "titkos"}) {
    EXPECT_EQ(ag.find(titok), std::string::npos) << titok << " in\n" << ag;
  }
}

// What the branch answers of its persons is what the whole file answers,
// within what the branch holds.
TEST(Kivonat, UgyanazokAValaszok) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.ged", kForras);
  const std::string ki = mappa.Ut("ag.ged");
  ASSERT_EQ(Futtat({"kivonat", "--osok", "@I6@", fa, ki}).kilepes, 0);
  for (const std::vector<std::string>& kerdes : std::vector<std::vector<std::string>>{{"osok", "@I6@"},
                                                                                      {"utodok", "@I1@"},
                                                                                      {"kozos", "@I6@", "@I2@"},
                                                                                      {"rokon", "@I5@", "@I1@"},
                                                                                      {"rokon", "@I6@", "@I1@"},
                                                                                      {"adatlap", "@I3@"},
                                                                                      {"adatlap", "@I1@"}}) {
    SCOPED_TRACE(testing::PrintToString(kerdes));
    std::vector<std::string> egesz = {kerdes[0], fa};
    std::vector<std::string> reszben = {kerdes[0], ki};
    for (std::size_t i = 1; i < kerdes.size(); ++i) {
      egesz.push_back(kerdes[i]);
      reszben.push_back(kerdes[i]);
    }
    const Futas a = Futtat(egesz);
    const Futas b = Futtat(reszben);
    ASSERT_EQ(a.kilepes, 0) << a.hiba;
    ASSERT_EQ(b.kilepes, 0) << b.hiba;
    // Members are numbered in each file's order; the rest of each line
    // agrees, but for the lines of the whole file's answer that name a person
    // the branch does not hold, and a card's heading left with none of its
    // indented lines.
    const std::string ag = Tartalom(ki);
    const auto index = [&](const std::string& s) {
      std::istringstream be(s);
      std::string ki;
      std::string fejlec;  // a heading, written when a line under it is
      for (std::string sor; std::getline(be, sor);) {
        if (!sor.empty() && sor.back() == ':' && sor.front() != ' ') {
          fejlec = sor + " \n";
          continue;
        }
        if (sor.empty() || sor.front() != ' ') fejlec.clear();
        std::istringstream szavak(sor);
        std::string szo;
        std::string uj;
        bool benne = true;
        while (szavak >> szo) {
          if (szo.front() == '@' && szo.back() == '@') {
            std::string keresett = "0 ";
            keresett.append(szo).append(" INDI");
            benne &= ag.find(keresett) != std::string::npos;
          }
          if (szo.size() > 2 && szo.front() == '(' && szo.back() == ')') szo = szo.substr(1, szo.size() - 2);
          const auto szamjegy = static_cast<std::size_t>(
              std::count_if(szo.begin(), szo.end(), [](char c) { return c >= '0' && c <= '9'; }));
          if (szo.size() < 4 && (szamjegy == szo.size() || (szamjegy + 1 == szo.size() && szo.back() == '.'))) {
            szo.assign(1, '#');
          }
          uj.append(szo).append(" ");
        }
        if (benne) ki.append(fejlec).append(uj).append("\n");
        if (benne) fejlec.clear();
      }
      return ki;
    };
    EXPECT_EQ(index(b.ki), index(a.ki));
  }
  // Fiu's half of the card that the branch lacks: Lany, who is no ancestor.
  EXPECT_NE(Futtat({"adatlap", fa, "@I3@"}).ki.find("testvér: 4 @I4@"), std::string::npos);
  EXPECT_EQ(Futtat({"adatlap", ki, "@I3@"}).ki.find("testvér:"), std::string::npos);
}

// A file in another set comes out in UTF-8, the text the same.
TEST(Kivonat, Utf8Ban) {
  const IdeiglenesMappa mappa;
  const struct {
    const char* nev;
    std::string fejlec;
    std::string nev1;
  } esetek[] = {
      {"Windows-1250", "1 CHAR ANSI\n1 LANG Hungarian\n", "Erd\xF5s /J\xE1nos/"},
      {"ANSEL", "1 CHAR ANSEL\n",
       "Erd\xEEos /J\xE2"
       "anos/"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string fa = mappa.Fajl(
        "k.ged", "0 HEAD\n" + e.fejlec + "0 @I1@ INDI\n1 NAME " + e.nev1 + "\n1 NOTE " + e.nev1 + "\n0 TRLR\n");
    const std::string ki = mappa.Ut("k8.ged");
    const Futas f = Futtat({"kivonat", "--csalad", "1", fa, ki});
    ASSERT_EQ(f.kilepes, 0) << f.hiba;
    const std::string ag = Tartalom(ki);
    EXPECT_NE(ag.find("1 CHAR UTF-8\n"), std::string::npos);
    EXPECT_NE(ag.find("0 @I1@ INDI\n1 NAME Erd\xC5\x91s /J\xC3\xA1nos/\n1 NOTE Erd\xC5\x91s /J\xC3\xA1nos/\n"),
              std::string::npos)
        << ag;
    EXPECT_EQ(Futtat({"adatlap", ki, "1"}).ki.substr(0, 40), Futtat({"adatlap", fa, "1"}).ki.substr(0, 40));
  }
}

// A generated family of `n` persons as lineage-linked GEDCOM 5.5.1, with
// sources in repositories, notes continued over lines, and citations.
std::string Generalt(int n, unsigned mag) {
  std::mt19937 gen(mag);
  const auto szam = [&](int felso) { return static_cast<int>(gen() % static_cast<unsigned>(felso)) + 1; };
  const auto sz = [](int x) { return std::to_string(x); };
  std::string ged = "0 HEAD\n1 SOUR Gen\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
  // Person i's family as a child: families are numbered by their husband.
  std::vector<int> apa(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> anya(static_cast<std::size_t>(n) + 1, 0);
  std::map<int, std::vector<int>> gyermekek;  // by husband
  std::map<int, int> feleseg;
  for (int i = 3; i <= n; ++i) {
    if (szam(5) == 1) continue;
    const int h = szam(i - 1);
    if (!feleseg.contains(h)) {
      int w = szam(i - 1);
      if (w == h) w = h == 1 ? 2 : 1;
      feleseg[h] = w;
    }
    apa[static_cast<std::size_t>(i)] = h;
    anya[static_cast<std::size_t>(i)] = feleseg[h];
    gyermekek[h].push_back(i);
  }
  for (int i = 1; i <= n; ++i) {
    std::string p;
    p.append("0 @I").append(sz(i)).append("@ INDI\n1 NAME Szemely").append(sz(i)).append(" /Csalad").append(sz(i % 7));
    p.append("/\n1 SEX ").append(i % 2 == 0 ? "F" : "M").append("\n1 BIRT\n2 DATE ").append(sz(1800 + i));
    p.append("\n2 PLAC Vac\n2 SOUR @S").append(sz(szam(3))).append("@\n3 PAGE ").append(sz(i)).append("\n");
    if (szam(3) == 1) p.append("1 NOTE @N").append(sz(szam(4))).append("@\n");
    if (apa[static_cast<std::size_t>(i)] != 0)
      p.append("1 FAMC @F").append(sz(apa[static_cast<std::size_t>(i)])).append("@\n");
    for (const auto& [h, w] : feleseg) {
      if (h == i || w == i) p.append("1 FAMS @F").append(sz(h)).append("@\n");
    }
    ged += p;
  }
  for (const auto& [h, w] : feleseg) {
    std::string c;
    c.append("0 @F").append(sz(h)).append("@ FAM\n1 HUSB @I").append(sz(h)).append("@\n1 WIFE @I").append(sz(w));
    c.append("@\n");
    for (const int gy : gyermekek[h]) c.append("1 CHIL @I").append(sz(gy)).append("@\n");
    c.append("1 MARR\n2 DATE 1850\n2 SOUR @S1@\n");
    ged += c;
  }
  for (int i = 1; i <= 4; ++i) {
    ged.append("0 @N").append(sz(i)).append("@ NOTE Jegyzet ").append(sz(i)).append("\n1 CONC  folytatva\n");
    ged.append("1 CONT uj sor\n1 SOUR @S").append(sz(i % 3 + 1)).append("@\n");
  }
  for (int i = 1; i <= 3; ++i) {
    ged.append("0 @S").append(sz(i)).append("@ SOUR\n1 TITL Forras ").append(sz(i)).append("\n1 REPO @R");
    ged.append(sz(i % 2 + 1)).append("@\n");
  }
  for (int i = 1; i <= 2; ++i)
    ged.append("0 @R").append(sz(i)).append("@ REPO\n1 NAME Tar ").append(sz(i)).append("\n");
  return ged + "0 TRLR\n";
}

TEST(Kivonat, GeneraltCsalad) {
  const IdeiglenesMappa mappa;
  const std::string forras = Generalt(400, 31);
  const std::string fa = mappa.Fajl("gen.ged", forras);
  const std::string ki = mappa.Ut("ag.ged");
  std::mt19937 gen(5);
  for (int kor = 0; kor < 12; ++kor) {
    const std::string tag = "@I" + std::to_string(1 + gen() % 400) + "@";
    static const char* const kValasztasok[] = {"--osok", "--utodok", "--homokora", "--csalad"};
    std::vector<std::string> a = {"kivonat", kValasztasok[kor % 4], tag};
    if (kor % 3 == 0) a.emplace_back("--házastársakkal");
    if (kor % 5 == 1) a.insert(a.end(), {"--nemzedek", "2"});
    a.push_back(fa);
    a.push_back(ki);
    SCOPED_TRACE(testing::PrintToString(a));
    const Futas f = Futtat(a);
    ASSERT_EQ(f.kilepes, 0) << f.hiba;
    Ellenoriz(forras, Tartalom(ki));
  }
}

// Widely used readers of other ecosystems read a branch without complaint,
// with the persons and the parents of the whole file, those the branch holds:
// Perl's Gedcom module and npm's parse-gedcom. Where one is missing the test
// is skipped, but never in CI, which installs both.
TEST(Kivonat, MasOlvasok) {
#if defined(_WIN32)
  GTEST_SKIP() << "a Perl es a node olvasoi csak Linuxon futnak itt";
#else
  const bool ci = std::getenv("CI") != nullptr;
  const std::vector<teszt::GedcomOlvaso> olvasok = teszt::GedcomOlvasok(CSALFA_TESZT_FORRAS, CSALFA_NODE_MODULOK);

  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("gen.ged", Generalt(200, 8));
  const std::string ki = mappa.Ut("ag.ged");
  ASSERT_EQ(Futtat({"kivonat", "--homokora", "@I150@", "--házastársakkal", fa, ki}).kilepes, 0);
  const std::string ag = Tartalom(ki);
  std::string hianyzik;
  for (const auto& olvaso : olvasok) {
    SCOPED_TRACE(olvaso.nev);
    if (!teszt::Telepitve(olvaso, ci, hianyzik)) continue;
    const auto olvas = [&](const std::string& fajl) {
      const teszt::Olvasott o = teszt::Olvas(olvaso, fajl, mappa.Ut("kimenet.txt"));
      EXPECT_EQ(o.kilepes, 0) << o.ki;
      return o.ki;
    };
    // The whole file's lines of the persons the branch holds, a parent it
    // does not hold left empty.
    std::string vart;
    std::istringstream egesz(olvas(fa));
    for (std::string sor; std::getline(egesz, sor);) {
      std::vector<std::string> mezok;
      std::istringstream m(sor);
      for (std::string mezo; std::getline(m, mezo, '|');) mezok.push_back(mezo);
      mezok.resize(5);
      const auto benne = [&](const std::string& azon) {
        return !azon.empty() && ag.find("0 @" + azon + "@ INDI") != std::string::npos;
      };
      if (!benne(mezok[0])) continue;
      for (std::size_t i = 3; i < 5; ++i) {
        if (!benne(mezok[i])) mezok[i].clear();
      }
      vart += mezok[0] + "|" + mezok[1] + "|" + mezok[2] + "|" + mezok[3] + "|" + mezok[4] + "\n";
    }
    EXPECT_EQ(olvas(ki), vart);
  }
  if (!hianyzik.empty() && !ci) GTEST_SKIP() << "nincs telepitve: " << hianyzik;
#endif
}

TEST(Kivonat, Hibak) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.ged", kForras);
  const std::string regi = mappa.Fajl("regi.ged", "regi\n");
  const struct {
    std::vector<std::string> a;
    int kilepes;
    std::string uzenet;
  } esetek[] = {
      {{"kivonat", fa, regi}, 2, "csalfa: a kivonathoz az --ősök, az --utódok, a --homokóra vagy a --család kell"},
      {{"kivonat", "--osok", "1", mappa.Fajl("fa.csfa", "1 0\n0 x\n"), regi},
       2,
       "csalfa: a kivonat GEDCOM-fájlból készül"},
      {{"kivonat", "--osok", "1", fa, fa}, 2, "csalfa: a kimenet ugyanaz a fájl, mint a bemenet"},
      {{"kivonat", "--osok", "Kovacs", fa, regi}, 2, "csalfa: több személy illik rá: \"Kovacs\""},
      {{"kivonat", "--osok", "1", mappa.Fajl("rossz.ged", "0 HAED\n"), regi}, 1, "a GEDCOM-fájl elutasítva"},
      {{"kivonat", "--osok", "1", fa, mappa.Ut("nincs/ag.ged")}, 1, "változatlan"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::PrintToString(e.a));
    const Futas f = Futtat(e.a);
    EXPECT_EQ(f.kilepes, e.kilepes);
    EXPECT_NE(f.hiba.find(e.uzenet), std::string::npos) << f.hiba;
    EXPECT_EQ(f.ki, "");
    EXPECT_EQ(Tartalom(regi), "regi\n");
  }
}

}  // namespace
