// Tests of the GEDCOM writer: the exact text, GEDCOM's rules for values, refusals, round trips, other readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <gedcom/Gedcom.h>
#include <gedcom/GedcomIras.h>
#include <gedcom/Tenyek.h>

#include "tests/TesztSeged.h"

namespace {

using gedcom::GedcomMent;
using gedcom::Vonal;
using teszt::IdeiglenesMappa;
using teszt::Tartalom;

const std::string kFej =
    "0 HEAD\n1 SOUR CSALFA\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n1 SUBM @U1@\n"
    "0 @U1@ SUBM\n1 NAME csalfa\n";

// A family of persons, each with the father and mother given (0: none),
// linked parents first, whatever their indices.
struct Tag {
  TSzemely ertek;
  int apa = 0;
  int anya = 0;
};

csalfa::CsaladFa<TSzemely> Csalad(const std::vector<Tag>& tagok) {
  const int n = static_cast<int>(tagok.size());
  csalfa::CsaladFa<TSzemely> cs(n);
  for (int i = 1; i <= n; ++i) cs.BeillesztTag(i, tagok[static_cast<std::size_t>(i - 1)].ertek);
  std::vector<bool> kesz(static_cast<std::size_t>(n) + 1, false);
  kesz[0] = true;
  for (bool haladt = true; haladt;) {
    haladt = false;
    for (int i = 1; i <= n; ++i) {
      const Tag& t = tagok[static_cast<std::size_t>(i - 1)];
      if (kesz[static_cast<std::size_t>(i)] || !kesz[static_cast<std::size_t>(t.apa)] ||
          !kesz[static_cast<std::size_t>(t.anya)]) {
        continue;
      }
      if (t.apa != 0) cs.BeillesztApa(i, t.apa);
      if (t.anya != 0) cs.BeillesztAnya(i, t.anya);
      kesz[static_cast<std::size_t>(i)] = haladt = true;
    }
  }
  return cs;
}

// Whether two families hold the same values, fathers and mothers.
void Egyezik(const csalfa::CsaladFa<TSzemely>& vart, const csalfa::CsaladFa<TSzemely>& kapott) {
  ASSERT_EQ(kapott.TagDb(), vart.TagDb());
  for (int i = 1; i <= vart.TagDb(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kapott.TagErtek(i).nev, vart.TagErtek(i).nev);
    EXPECT_EQ(kapott.TagErtek(i).szam, vart.TagErtek(i).szam);
    EXPECT_EQ(kapott.Apja(i), vart.Apja(i));
    EXPECT_EQ(kapott.Anyja(i), vart.Anyja(i));
  }
}

// Both parents, one of them, none; two children of one pair, listed apart.
std::vector<Tag> Mintacsalad() {
  return {{{1900, " Apa Elso"}, 0, 0},      {{-44, " Anya"}, 0, 0},        {{0, " Gyerek"}, 1, 2},
          {{1930, "  Csak  apja  "}, 1, 0}, {{1950, " Csak anyja"}, 0, 2}, {{1932, " Testver"}, 1, 2}};
}

TEST(GedcomIras, CsaladSzovege) {
  const IdeiglenesMappa mappa;
  const std::string ki = mappa.Ut("ki.ged");
  ASSERT_FALSE(GedcomMent(ki, Csalad(Mintacsalad())));
  EXPECT_EQ(Tartalom(ki), kFej +
                              "0 @I1@ INDI\n1 NAME Apa Elso\n1 BIRT\n2 DATE 1900\n1 FAMS @F1@\n1 FAMS @F2@\n"
                              "0 @I2@ INDI\n1 NAME Anya\n1 BIRT\n2 DATE 44 BC\n1 FAMS @F1@\n1 FAMS @F3@\n"
                              "0 @I3@ INDI\n1 NAME Gyerek\n1 FAMC @F1@\n"
                              "0 @I4@ INDI\n1 NAME Csak  apja\n1 BIRT\n2 DATE 1930\n1 FAMC @F2@\n"
                              "0 @I5@ INDI\n1 NAME Csak anyja\n1 BIRT\n2 DATE 1950\n1 FAMC @F3@\n"
                              "0 @I6@ INDI\n1 NAME Testver\n1 BIRT\n2 DATE 1932\n1 FAMC @F1@\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I6@\n"
                              "0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I4@\n"
                              "0 @F3@ FAM\n1 WIFE @I2@\n1 CHIL @I5@\n"
                              "0 TRLR\n");
}

// A tree's links are one line: HUSB, or WIFE for a mother line; a name tree's
// words have no year.
TEST(GedcomIras, EgyVonal) {
  const IdeiglenesMappa mappa;
  CsalFa<std::string> fa(3);
  fa.BeillesztTag(1, "Nagyszulo");
  fa.BeillesztTag(2, "Szulo");
  fa.BeillesztTag(3, "Unoka");
  fa.BeillesztKapcs(2, 1);
  fa.BeillesztKapcs(3, 2);
  const std::string ki = mappa.Ut("ki.ged");
  const std::string rekordok =
      "0 @I1@ INDI\n1 NAME Nagyszulo\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Szulo\n1 FAMC @F1@\n1 FAMS @F2@\n"
      "0 @I3@ INDI\n1 NAME Unoka\n1 FAMC @F2@\n";
  ASSERT_FALSE(GedcomMent(ki, fa, Vonal::apai));
  EXPECT_EQ(Tartalom(ki),
            kFej + rekordok + "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n0 TRLR\n");
  ASSERT_FALSE(GedcomMent(ki, fa, Vonal::anyai));
  EXPECT_EQ(Tartalom(ki),
            kFej + rekordok + "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n");
}

// The NAME lines of a name, and what the reader makes of them.
std::vector<std::string> NevSorai(const std::string& szoveg) {
  std::vector<std::string> sorok;
  std::istringstream be(szoveg);
  bool benne = false;
  for (std::string sor; std::getline(be, sor);) {
    if (sor.rfind("1 NAME", 0) == 0 && sor != "1 NAME csalfa") {
      benne = true;
    } else if (sor.rfind("2 CONC", 0) != 0) {
      benne = false;
    }
    if (benne) sorok.push_back(sor);
  }
  return sorok;
}

TEST(GedcomIras, ErtekekSzabalyai) {
  const std::string hosszu = [] {
    std::string s;
    for (int i = 0; i < 60; ++i) s += " Bartholomew";  // 720 bytes, a blank every 12
    return s;
  }();
  const std::string ekezetes = [] {
    std::string s = " ";
    for (int i = 0; i < 200; ++i) s += "\xC3\x81";  // 400 bytes of two-byte letters, no blank
    return s;
  }();
  const std::string kukacos = std::string(" ").append(200, '@');  // 400 bytes once doubled
  const std::string betunkent = [] {
    std::string s = " \xC3\x81";
    for (int i = 0; i < 150; ++i) s += " B";  // 302 bytes, a blank beside every letter
    return s;
  }();
  const struct {
    const char* nev;
    std::string ertek;
    bool pontos;  // else only checked for length and read back
    std::vector<std::string> sorok;
    std::size_t leghosszabb = 255;  // the longest line allowed
  } esetek[] = {
      {"szelek nelkul", " Kis  Pal  ", true, {"1 NAME Kis  Pal"}},
      {"kukac ketszer", " Kis@Nagy", true, {"1 NAME Kis@@Nagy"}},
      {"ures: nincs NAME", "", true, {}},
      {"csak szokoz: nincs NAME", "   ", true, {}},
      {"hosszu, szokozoknel nem vagva", hosszu, false, {}},
      {"ket bajtos betuk, betun belul nem vagva", ekezetes, false, {}},
      {"kukacok, par kozepen nem vagva", kukacos, false, {}},
      // Every cut would stand at a blank, which the reader drops.
      {"betuk szokozokkel: egy hosszu sor", betunkent, true, {"1 NAME" + betunkent}, 7 + betunkent.size()},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const IdeiglenesMappa mappa;
    const std::string ki = mappa.Ut("ki.ged");
    CsalFa<TSzemely> fa(1);
    fa.BeillesztTag(1, TSzemely(0, eset.ertek));
    ASSERT_FALSE(GedcomMent(ki, fa, Vonal::apai));
    const std::vector<std::string> sorok = NevSorai(Tartalom(ki));
    if (eset.pontos) {
      EXPECT_EQ(sorok, eset.sorok);
    } else {
      EXPECT_GT(sorok.size(), 1U);
    }
    std::string osszefuzott;
    for (std::size_t i = 0; i < sorok.size(); ++i) {
      const std::string& sor = sorok[i];
      EXPECT_LE(sor.size(), eset.leghosszabb) << sor;
      if (i > 0) {
        const std::string darab = sor.substr(7);
        EXPECT_NE(darab.front(), ' ');
        EXPECT_NE(static_cast<unsigned char>(darab.front()) & 0xC0, 0x80);
        EXPECT_NE(sorok[i - 1].back(), ' ');
      }
      osszefuzott += sor.substr(std::min<std::size_t>(sor.size(), 7));
    }
    EXPECT_EQ(std::count(osszefuzott.begin(), osszefuzott.end(), '@') % 2, 0);
    const gedcom::Beolvasott vissza = gedcom::GedcomBeolvas(ki);
    ASSERT_TRUE(vissza.SikeresE()) << vissza.hiba;
    EXPECT_TRUE(vissza.figyelmeztetesek.empty());
    std::string vart;  // the import's form: one blank before each word
    std::istringstream szavak(eset.ertek);
    for (std::string szo; szavak >> szo;) vart.append(" ").append(szo);
    EXPECT_EQ(vissza.fa.TagErtek(1).nev, vart);
  }
}

// Whatever the bytes of a name, the writer ends, and its NAME and CONC lines
// joined give the name back: no piece begins or ends with a blank, which
// readers drop.
TEST(GedcomIras, BarmilyenNevVisszaolvashato) {
  static const char* const kDarabok[] = {" ", "\t", "a", "@", "\x80", "\xBF", "\xC3\xA1", "\xE2\x82\xAC", "\xFF"};
  std::mt19937 gen(20261217);
  std::vector<std::string> nevek = {std::string(249, '\x80'), std::string(600, '\x80'),
                                    std::string("a").append(300, '\xBF'), std::string(300, '@')};
  for (int i = 0; i < 300; ++i) {
    std::string nev;
    const int db = std::uniform_int_distribution<int>(1, 400)(gen);
    for (int k = 0; k < db; ++k) nev += kDarabok[gen() % std::size(kDarabok)];
    nevek.push_back(nev);
  }
  const IdeiglenesMappa mappa;
  const std::string ki = mappa.Ut("ki.ged");
  for (const std::string& nyers : nevek) {
    const std::string nev = std::string(" ").append(nyers);
    CsalFa<TSzemely> fa(1);
    fa.BeillesztTag(1, TSzemely(0, nev));
    ASSERT_FALSE(GedcomMent(ki, fa, Vonal::apai));
    const std::vector<std::string> sorok = NevSorai(Tartalom(ki));
    std::string vart(nev);  // the writer's: no blanks at the ends
    vart.erase(0, vart.find_first_not_of(" \t"));
    vart.erase(vart.find_last_not_of(" \t") + 1);
    if (vart.empty()) continue;
    std::string osszefuzott;
    for (const std::string& sor : sorok) {
      const std::string darab = sor.substr(7);
      ASSERT_FALSE(darab.empty());
      EXPECT_NE(darab.front(), ' ');
      EXPECT_NE(darab.back(), ' ');
      EXPECT_NE(darab.front(), '\t');
      EXPECT_NE(darab.back(), '\t');
      osszefuzott += darab;
    }
    std::string egyszeres;  // @@ read as @
    for (std::size_t i = 0; i < osszefuzott.size(); ++i) {
      egyszeres += osszefuzott[i];
      if (osszefuzott[i] == '@') ++i;
    }
    EXPECT_EQ(egyszeres, vart);
  }
}

// What GEDCOM cannot hold is refused before anything is written, naming the
// member, and the target keeps what it held.
TEST(GedcomIras, Elutasitasok) {
  const struct {
    const char* nev;
    TSzemely ertek;
    std::string ok;
  } esetek[] = {
      {"perjel", {1900, " Kis /Pal/"}, "a 2. tag nem írható GEDCOM-ba: a neve perjelet tartalmaz"},
      {"sorvege", {1900, " Kis\nPal"}, "a 2. tag nem írható GEDCOM-ba: a nevében sorvég van"},
      {"kocsivissza", {1900, " Kis\rPal"}, "a 2. tag nem írható GEDCOM-ba: a nevében sorvég van"},
      {"legkisebb ev", {std::numeric_limits<int>::min(), " Kis"}, "a 2. tag nem írható GEDCOM-ba: a születési éve"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const IdeiglenesMappa mappa;
    const std::string ki = mappa.Fajl("ki.ged", "regi");
    CsalFa<TSzemely> fa(3);
    fa.BeillesztTag(1, {1, " A"});
    fa.BeillesztTag(2, eset.ertek);
    fa.BeillesztTag(3, {3, " C"});
    const auto hiba = GedcomMent(ki, fa, Vonal::apai);
    ASSERT_TRUE(hiba);
    EXPECT_EQ(hiba->ok.rfind(eset.ok, 0), 0U) << hiba->ok;
    EXPECT_EQ(Tartalom(ki), "regi");
  }
  const IdeiglenesMappa mappa;
  CsalFa<TSzemely> lyukas(2);
  lyukas.BeillesztTag(1, {1, " A"});
  const auto hiba = GedcomMent(mappa.Ut("ki.ged"), lyukas, Vonal::apai);
  ASSERT_TRUE(hiba);
  EXPECT_EQ(hiba->ok, "a 2. tag nem definiált");
  ASSERT_TRUE(GedcomMent(mappa.Ut(""), Csalad(Mintacsalad())));  // a directory is no file to replace
}

// A random person in the import's form: one blank before each word, any year.
// Some names are long enough for CONC lines, if `hosszuIs`.
TSzemely VeletlenSzemely(std::mt19937& gen, bool hosszuIs) {
  static const char* const kSzavak[] = {"Kis", "Nagy", "\xC3\x81rp\xC3\xA1\x64", "a@b", "@", "O'Brien", "Bartholomew"};
  std::string nev;
  const int szoDb = std::uniform_int_distribution<int>(0, 4)(gen);
  for (int i = 0; i < szoDb; ++i) nev += std::string(" ") + kSzavak[gen() % std::size(kSzavak)];
  if (hosszuIs && gen() % 10 == 0) {
    for (int i = 0; i < 40; ++i) nev += std::string(" ") + kSzavak[gen() % std::size(kSzavak)];  // beyond a line
  }
  static const int kEvek[] = {
      0, 1, -1, 1066, -44, std::numeric_limits<int>::max(), std::numeric_limits<int>::min() + 1};
  const int ev =
      gen() % 2 == 0 ? kEvek[gen() % std::size(kEvek)] : std::uniform_int_distribution<int>(-3000, 3000)(gen);
  return {ev, nev};
}

// Members in a random order of indices, each with parents among those made
// before it: no cycle, links of either direction.
std::vector<Tag> VeletlenCsalad(std::mt19937& gen, int n, bool ketSzulo, bool hosszuIs = true) {
  std::vector<int> sorrend(static_cast<std::size_t>(n));
  std::iota(sorrend.begin(), sorrend.end(), 1);
  std::shuffle(sorrend.begin(), sorrend.end(), gen);
  std::vector<Tag> tagok(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    Tag& t = tagok[static_cast<std::size_t>(sorrend[static_cast<std::size_t>(k)] - 1)];
    t.ertek = VeletlenSzemely(gen, hosszuIs);
    const auto elobbi = [&] { return k == 0 || gen() % 4 == 0 ? 0 : sorrend[gen() % static_cast<unsigned>(k)]; };
    t.apa = elobbi();
    t.anya = ketSzulo ? elobbi() : 0;
    if (t.anya == t.apa) t.anya = 0;
  }
  return tagok;
}

TEST(GedcomIras, OdaVisszaVeletlenFakon) {
  std::mt19937 gen(20261216);
  for (int kor = 0; kor < 40; ++kor) {
    SCOPED_TRACE(kor);
    const IdeiglenesMappa mappa;
    const std::string ki = mappa.Ut("ki.ged");
    const int n = std::uniform_int_distribution<int>(1, 60)(gen);
    const csalfa::CsaladFa<TSzemely> csalad = Csalad(VeletlenCsalad(gen, n, true));
    ASSERT_FALSE(GedcomMent(ki, csalad));
    const gedcom::CsaladBeolvasott vissza = gedcom::GedcomCsaladBeolvas(ki);
    ASSERT_TRUE(vissza.SikeresE()) << vissza.hiba;
    EXPECT_EQ(vissza.figyelmeztetesDb, 0U);
    Egyezik(csalad, vissza.csalad);

    // One line, as a father line and as a mother line.
    const CsalFa<TSzemely> fa = Csalad(VeletlenCsalad(gen, n, false)).ApaiFa();
    for (const Vonal vonal : {Vonal::apai, Vonal::anyai}) {
      ASSERT_FALSE(GedcomMent(ki, fa, vonal));
      const gedcom::Beolvasott egy = gedcom::GedcomBeolvas(ki, vonal);
      ASSERT_TRUE(egy.SikeresE()) << egy.hiba;
      EXPECT_EQ(egy.figyelmeztetesDb, 0U);
      ASSERT_EQ(egy.fa.TagDb(), n);
      for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(egy.fa.TagErtek(i).nev, fa.TagErtek(i).nev);
        EXPECT_EQ(egy.fa.TagErtek(i).szam, fa.TagErtek(i).szam);
        EXPECT_EQ(egy.fa.TagSzuloje(i), fa.TagSzuloje(i));
      }
    }
  }
}

// Widely used readers of other ecosystems read the file without complaint,
// with the same persons and parents: Perl's Gedcom module and npm's
// parse-gedcom, through the scripts of tests/gedcom-olvasok. Where one is
// missing the test is skipped, but never in CI, which installs both.
TEST(GedcomIras, MasOlvasok) {
#if defined(_WIN32)
  GTEST_SKIP() << "a Perl es a node olvasoi csak Linuxon futnak itt";
#else
  const bool ci = std::getenv("CI") != nullptr;
  const std::vector<teszt::GedcomOlvaso> olvasok = teszt::GedcomOlvasok(CSALFA_TESZT_FORRAS, CSALFA_NODE_MODULOK);

  std::mt19937 gen(1216);
  // No CONC line: the grammar of both readers has none under NAME.
  std::vector<Tag> tagok = VeletlenCsalad(gen, 300, true, false);
  // Perl's module takes a value that begins and ends with @ ("@@ Kis @@")
  // for a pointer, as lax readers do; such a name is left out of this check.
  for (Tag& t : tagok) {
    if (t.ertek.nev.size() > 1 && t.ertek.nev[1] == '@' && t.ertek.nev.back() == '@') t.ertek.nev += " Kis";
  }
  std::vector<Tag> minta = Mintacsalad();
  tagok.insert(tagok.end(), minta.begin(), minta.end());
  for (std::size_t i = 300; i < tagok.size(); ++i) {
    for (int* szulo : {&tagok[i].apa, &tagok[i].anya}) *szulo += *szulo != 0 ? 300 : 0;
  }
  const csalfa::CsaladFa<TSzemely> csalad = Csalad(tagok);
  const IdeiglenesMappa mappa;
  const std::string ki = mappa.Ut("ki.ged");
  ASSERT_FALSE(GedcomMent(ki, csalad));
  std::string vart;
  for (int i = 1; i <= csalad.TagDb(); ++i) {
    const TSzemely sz = csalad.TagErtek(i);
    std::string nev = sz.nev;
    nev.erase(0, std::min(nev.find_first_not_of(' '), nev.size()));
    nev.erase(std::min(nev.find_last_not_of(' ') + 1, nev.size()));
    std::string doubled;  // the readers give a value as written, its @ doubled
    for (const char c : nev) doubled += c == '@' ? std::string("@@") : std::string(1, c);
    const std::string ev = sz.szam == 0  ? ""
                           : sz.szam < 0 ? std::to_string(-static_cast<long long>(sz.szam)) + " BC"
                                         : std::to_string(sz.szam);
    const auto azon = [](int t) {
      std::string s;
      if (t != 0) s.append("I").append(std::to_string(t));
      return s;
    };
    for (const std::string& mezo : {azon(i), doubled, ev, azon(csalad.Apja(i))}) vart.append(mezo).append("|");
    vart.append(azon(csalad.Anyja(i))).append("\n");
  }
  std::string hianyzik;
  for (const auto& olvaso : olvasok) {
    SCOPED_TRACE(olvaso.nev);
    if (!teszt::Telepitve(olvaso, ci, hianyzik)) continue;
    const teszt::Olvasott o = teszt::Olvas(olvaso, ki, mappa.Ut("kimenet.txt"));
    ASSERT_EQ(o.kilepes, 0) << o.ki;
    EXPECT_EQ(o.ki, vart);
  }
  if (!hianyzik.empty() && !ci) GTEST_SKIP() << "nincs telepitve: " << hianyzik;
#endif
}

}  // namespace

namespace {

// A family read from GEDCOM with what genealogists record: every kind of
// name, events standing in, qualified dates, places over lines, persons and
// families without ids, a child listed in two families, a childless couple,
// a divorce.
const std::string kGazdag =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @A@ INDI\n1 NAME Janos /Kovacs/ Jr\n1 SEX M\n1 BIRT\n2 DATE ABT 1880\n2 PLAC Eger\n1 CHR\n2 DATE 1881\n"
    "1 DEAT Y\n1 FAMS @F1@\n"
    "0 @B@ INDI\n1 NAME  Anna  Maria /de  la Cruz/\n1 SEX F\n1 CHR\n2 DATE BET 1881 AND 1882\n2 PLAC Buda\n3 CONT "
    "pest\n"
    "1 BURI\n2 DATE AFT 1950\n"
    "0 @C@ INDI\n1 NAME Istvan Kovacs\n2 GIVN Istvan\n2 SURN Kovacs\n1 DEAT\n2 DATE 1960\n1 BURI\n2 DATE 1960\n"
    "2 PLAC Vac\n1 FAMC @F2@\n1 FAMC @F1@\n"
    "0 @D@ INDI\n1 NAME Kovacs Bela\n2 GIVN Bela\n2 SURN Kovacs\n1 BIRT\n2 PLAC " +
    std::string(300, 'p') +
    "\n"
    "0 INDI\n1 NAME Nev@@telen /Ember/\n1 SEX U\n"
    "0 @E@ INDI\n1 NAME /Mac Imair/\n"
    "0 @F@ INDI\n1 NAME Bertha //\n1 SEX F\n"
    "0 @G@ INDI\n1 NAME /Kovács/ István\n"
    "0 @F1@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 CHIL @C@\n1 MARR\n2 DATE 1900\n2 PLAC Vac\n1 DIV\n"
    "0 @F2@ FAM\n1 CHIL @C@\n"
    "0 FAM\n1 HUSB @D@\n1 WIFE @F@\n1 MARR Y\n"
    "0 @F4@ FAM\n1 HUSB @E@\n1 CHIL @D@\n"
    "0 @F5@ FAM\n1 HUSB @G@\n1 WIFE @F@\n1 ENGA\n2 DATE 1899\n"
    "0 TRLR\n";

// A family of GEDCOM 7, written for these tests as 7.0's test files are:
// its byte order mark, no CHAR, a couple married twice with a divorce in
// between, the sexes 7 adds, a date of 7's grammar, and @ doubled only at
// the start of a value.
const std::string kHetes =
    "\xEF\xBB\xBF"
    "0 HEAD\n1 GEDC\n2 VERS 7.0\n"
    "0 @I1@ INDI\n1 NAME John Q /Public/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Jane /Doe/\n1 SEX X\n1 FAMS @F1@\n1 BIRT\n2 DATE JULIAN 1 JAN 1700\n"
    "0 @I3@ INDI\n1 NAME @@lead doubled@@internal /Roe/\n1 SEX U\n1 FAMC @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1 APR 1911\n1 DIV\n2 DATE 2 MAY 1912\n"
    "1 MARR\n2 DATE 4 JUL 1914\n"
    "0 TRLR\n";

// What a family read from GEDCOM keeps, written and read back, is the same:
// names and their parts, sexes, events, families, parents; a file of 5.5.1
// goes out as 5.5.1, one of 7 as 7.0.
TEST(GedcomIras, AdatokOdaVissza) {
  const struct {
    const char* nev;
    const std::string& forras;
    const char* eleje;
    std::vector<const char*> sorok;
    std::vector<const char*> nincsenek;
  } esetek[] = {
      {"5.5.1",
       kGazdag,
       "0 HEAD\n1 SOUR CSALFA\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n",
       {"1 NAME Janos /Kovacs/ Jr\n", "1 NAME Anna  Maria /de  la Cruz/\n", "1 NAME Istvan /Kovacs/\n",
        "1 NAME /Kovacs/ Bela\n", "1 NAME Nev@@telen /Ember/\n", "1 NAME /Mac Imair/\n", "1 NAME /Kovács/ István\n",
        "1 NAME Bertha\n", "1 CHR\n2 DATE BET 1881 AND 1882\n2 PLAC Buda\n3 CONT pest\n", "1 BURI\n2 DATE AFT 1950\n",
        "1 DEAT Y\n", "1 FAMC @F1@\n1 FAMC @F2@\n", "1 MARR Y\n", "1 DIV Y\n", "1 SEX U\n", "1 ENGA\n2 DATE 1899\n",
        "1 CHR\n2 DATE 1881\n", "1 BURI\n2 DATE 1960\n2 PLAC Vac\n"},
       {}},
      {"7.0",
       kHetes,
       "\xEF\xBB\xBF"
       "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SOUR CSALFA\n0 @I1@ INDI\n",
       {"1 SEX X\n", "1 SEX U\n", "2 DATE JULIAN 1 JAN 1700\n", "1 NAME @@lead doubled@@internal /Roe/\n",
        "1 MARR\n2 DATE 1 APR 1911\n1 MARR\n2 DATE 4 JUL 1914\n1 DIV\n2 DATE 2 MAY 1912\n"},
       {"CHAR", "SUBM", "CONC", "DIV Y"}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const IdeiglenesMappa mappa;
    const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("g.ged", e.forras));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    const std::string ki = mappa.Ut("ki.ged");
    ASSERT_FALSE(GedcomMent(ki, gedcom::GedcomAdatok{be.csalad, be.azonositok, be.szemelyek, be.csaladok, be.het}));
    const gedcom::CsaladBeolvasott ujra = gedcom::GedcomCsaladBeolvas(ki);
    ASSERT_TRUE(ujra.SikeresE()) << ujra.hiba;
    EXPECT_EQ(ujra.het, be.het);
    EXPECT_EQ(ujra.figyelmeztetesDb, 0U) << testing::PrintToString(ujra.figyelmeztetesek);
    ASSERT_EQ(ujra.csalad.TagDb(), be.csalad.TagDb());
    for (int i = 1; i <= be.csalad.TagDb(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(ujra.csalad.TagErtek(i).nev, be.csalad.TagErtek(i).nev);
      EXPECT_EQ(ujra.csalad.TagErtek(i).szam, be.csalad.TagErtek(i).szam);
      EXPECT_EQ(ujra.csalad.Apja(i), be.csalad.Apja(i));
      EXPECT_EQ(ujra.csalad.Anyja(i), be.csalad.Anyja(i));
      EXPECT_TRUE(ujra.szemelyek[static_cast<std::size_t>(i) - 1] == be.szemelyek[static_cast<std::size_t>(i) - 1]);
      if (!be.azonositok.Nev(i).empty()) {
        EXPECT_EQ(ujra.azonositok.Nev(i), be.azonositok.Nev(i));
      }
    }
    ASSERT_EQ(ujra.csaladok.size(), be.csaladok.size());
    for (std::size_t c = 0; c < be.csaladok.size(); ++c) {
      gedcom::Csalad a = be.csaladok[c];
      gedcom::Csalad b = ujra.csaladok[c];
      if (a.azon.empty()) b.azon.clear();  // an id of its own
      EXPECT_TRUE(a == b) << c;
    }
    const std::string szoveg = Tartalom(ki);
    EXPECT_EQ(szoveg.rfind(e.eleje, 0), 0U) << szoveg;
    for (const char* sor : e.sorok) EXPECT_NE(szoveg.find(sor), std::string::npos) << sor << " in\n" << szoveg;
    for (const char* sor : e.nincsenek) EXPECT_EQ(szoveg.find(sor), std::string::npos) << sor << " in\n" << szoveg;
    if (!be.het) {
      EXPECT_EQ(ujra.azonositok.Nev(5), "@I5@");
      EXPECT_EQ(ujra.csaladok.Azonosito(2), "@F3@");
    }
  }
}

}  // namespace

namespace {

// A person's facts without the lines they stand on, which a written file
// numbers anew.
gedcom::SzemelyTenyei SorokNelkul(gedcom::SzemelyTenyei t) {
  for (gedcom::Teny& e : t.tenyek) e.sor = 0;
  for (gedcom::CsaladTenyei& cs : t.csaladok) {
    for (gedcom::Teny& e : cs.tenyek) e.sor = 0;
  }
  return t;
}

// A family of `n` persons with the facts real files give a part of them:
// names of two kinds, occupations, residences, notes long enough for CONC
// lines, notes by pointer, sources with PAGE and QUAY, an adoption, DIV N.
std::string VeletlenTenyek(std::mt19937& gen, int n) {
  std::string s = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
  const auto esely = [&](int szazalek) { return static_cast<int>(gen() % 100) < szazalek; };
  const auto szam = [](auto x) { return std::to_string(x); };
  for (int i = 1; i <= n; ++i) {
    const std::string a = szam(i);
    s += "0 @I" + a + "@ INDI\n";
    s += esely(50) ? "1 NAME /Kovács/ Ödön" + a + "\n" : "1 NAME Anna" + a + " /Szabó/ Jr\n2 NICK Panni\n";
    if (esely(20)) s += "1 NAME Anna" + a + " /Tóth/\n2 TYPE married\n";
    s += esely(50) ? "1 SEX M\n" : "1 SEX F\n";
    s += "1 BIRT\n2 DATE " + szam(1 + gen() % 28) + " MAR " + szam(1800 + i % 150) + "\n2 PLAC Pest\n";
    if (esely(30))
      s += "1 OCCU tanító\n2 DATE " + szam(1830 + i % 150) + "\n2 SOUR @S1@\n3 PAGE " + a + ". o.\n3 QUAY 2\n";
    if (esely(30)) s += "1 RESI\n2 DATE FROM 1850 TO 1860\n2 PLAC Buda\n";
    if (esely(20)) s += "1 NOTE " + std::string(300 + gen() % 200, 'x') + " e-mail: a@@b\n2 CONT és tovább\n";
    if (esely(20)) s += "1 NOTE @N1@\n";
    if (i > 2) s += "1 FAMC @F" + szam(1 + gen() % static_cast<unsigned>(i / 2)) + "@\n";
    if (i > 2 && esely(5)) s += "1 FAMC @F" + szam(1 + gen() % static_cast<unsigned>(i / 2)) + "@\n2 PEDI adopted\n";
    s += "1 FAMS @F" + szam((i + 1) / 2) + "@\n";
  }
  for (int c = 1; c <= (n + 1) / 2; ++c) {
    s += "0 @F" + szam(c) + "@ FAM\n1 HUSB @I" + szam(2 * c - 1) + "@\n";
    if (2 * c <= n) s += "1 WIFE @I" + szam(2 * c) + "@\n";
    s += "1 MARR\n2 DATE " + szam(1820 + c % 150) + "\n";
    if (esely(10)) s += esely(50) ? "1 DIV N\n" : "1 DIV\n2 DATE 1900\n";
  }
  s += "0 @N1@ NOTE közös\n1 CONT jegyzet\n0 @S1@ SOUR\n1 TITL Anyakönyv\n1 AUTH Plébánia\n0 TRLR\n";
  return s;
}

// Written with every line the file gave its records, a family reads back
// to every fact the same: names and their parts, events, parent families,
// notes, sources, media, associations; and readers of other ecosystems
// read it without complaint.
TEST(GedcomIras, MindenTenyOdaVissza) {
  std::mt19937 gen(4141);
  const std::string kisCsalad =
      "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME a fajle\n"
      "0 @I1@ INDI\n1 NAME /Kovács/ Ödön\n2 NICK Ödi\n1 NAME Edmund /Kovacs/ III\n2 TYPE aka\n1 SEX U\n"
      "1 BIRT\n2 DATE @#DJULIAN@ 1 JAN 1700\n1 CHR\n2 DATE 3 JAN 1700\n1 DEAT\n2 CAUS láz\n"
      "1 EVEN\n2 TYPE Koronázás\n1 OBJE @O1@\n1 ASSO @I2@\n2 RELA Tanú\n1 NOTE @N1@\n"
      "1 SOUR Biblia\n2 TEXT a lapszélen\n1 FAMC @F1@\n1 FAMC @F2@\n2 PEDI foster\n1 _MILT huszár\n"
      "0 @I2@ INDI\n1 NAME Apa /Kovács/\n1 FAMS @F1@\n"
      "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n1 DIV N\n1 ENGA\n2 DATE 1690\n"
      "0 @F2@ FAM\n1 CHIL @I1@\n1 ANUL\n"
      "0 @N1@ NOTE " +
      std::string(400, 'y') + "\n1 CONT második\n0 @O1@ OBJE\n1 FILE kep.png\n2 FORM png\n0 TRLR\n";
  const bool ci = std::getenv("CI") != nullptr;
  // The readers of other ecosystems run on Linux only (as MasOlvasok).
#if defined(_WIN32)
  const std::vector<teszt::GedcomOlvaso> olvasok;
#else
  const std::vector<teszt::GedcomOlvaso> olvasok = teszt::GedcomOlvasok(CSALFA_TESZT_FORRAS, CSALFA_NODE_MODULOK);
#endif
  std::string hianyzik;
  for (const std::string& forras : {kisCsalad, VeletlenTenyek(gen, 400)}) {
    const IdeiglenesMappa mappa;
    const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("g.ged", forras));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    const std::string ki = mappa.Ut("ki.ged");
    ASSERT_FALSE(GedcomMent(
        ki, gedcom::GedcomAdatok{be.csalad, be.azonositok, be.szemelyek, be.csaladok, be.het, &be.rekordsorok}));
    const gedcom::CsaladBeolvasott ujra = gedcom::GedcomCsaladBeolvas(ki);
    ASSERT_TRUE(ujra.SikeresE()) << ujra.hiba;
    EXPECT_EQ(ujra.figyelmeztetesDb, be.figyelmeztetesDb) << testing::PrintToString(ujra.figyelmeztetesek);
    ASSERT_EQ(ujra.csalad.TagDb(), be.csalad.TagDb());
    EXPECT_TRUE(ujra.szemelyek == be.szemelyek);
    EXPECT_TRUE(ujra.csaladok == be.csaladok);
    for (int i = 1; i <= be.csalad.TagDb(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(ujra.csalad.Apja(i), be.csalad.Apja(i));
      EXPECT_EQ(ujra.csalad.Anyja(i), be.csalad.Anyja(i));
      const gedcom::Olvasottak a{be.rekordsorok, be.azonositok, be.szemelyek, be.csaladok, be.het};
      const gedcom::Olvasottak b{ujra.rekordsorok, ujra.azonositok, ujra.szemelyek, ujra.csaladok, ujra.het};
      EXPECT_TRUE(SorokNelkul(gedcom::TenyeiOf(a, i)) == SorokNelkul(gedcom::TenyeiOf(b, i)));
    }
    const std::string szoveg = Tartalom(ki);
    // No line outgrows GEDCOM 5.5.1's 255 bytes.
    std::istringstream sorok(szoveg);
    for (std::string sor; std::getline(sorok, sor);) EXPECT_LE(sor.size(), 255U) << sor.substr(0, 40);
    EXPECT_EQ(szoveg.find("DIV Y"), std::string::npos);
    for (const auto& olvaso : olvasok) {
      SCOPED_TRACE(olvaso.nev);
      if (!teszt::Telepitve(olvaso, ci, hianyzik)) continue;
      const teszt::Olvasott o = teszt::Olvas(olvaso, ki, mappa.Ut("kimenet.txt"));
      ASSERT_EQ(o.kilepes, 0) << o.ki;
      EXPECT_EQ(o.ki.find("panasz"), std::string::npos) << o.ki;
    }
  }
  if (!hianyzik.empty() && !ci) GTEST_SKIP() << "nincs telepitve: " << hianyzik;
}

}  // namespace
