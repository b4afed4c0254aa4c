// Tests of kinship and its words: every word on one family that has them all, and the rules against a naive model.
#include <genealogia/Rokonsag.h>
#include <genealogia/Szavak.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <gedcom/Gedcom.h>

#include "tests/TesztSeged.h"

namespace {

using gedcom::Nem;
using teszt::IdeiglenesMappa;

struct Szemely {
  const char* nev;
  char nem;  // M, F, or U for unknown
  int ev;    // 0: no birth
};

struct Csalad {
  const char* ferj;  // nullptr: none
  const char* feleseg;
  std::vector<const char*> gyermekek;
};

// Three generations and their in-laws: a remarriage (Apa with Anya, then
// with Masodik, who had Sari with Sanyi before), twins of one year, persons
// of unknown sex (Kim, Ulla, Ursi, Nori, Vilmos), a marriage of first cousins
// (Olga and Laci), two families joined by a marriage (Rudi and Rita), a line
// of five generations below Apa, and a family without parents (Adam, Eva).
const std::vector<Szemely> kSzemelyek = {
    {"Apa", 'M', 1900},  {"Anya", 'F', 1902}, {"Masodik", 'F', 1910}, {"Bela", 'M', 1925},   {"Cili", 'F', 1927},
    {"Dani", 'M', 1930}, {"Ede", 'M', 1935},  {"Tamas", 'M', 1925},   {"Vera", 'F', 1927},   {"Kim", 'U', 0},
    {"Zita", 'F', 1926}, {"Geza", 'M', 1895}, {"Ulla", 'U', 1897},    {"Rudi", 'M', 1928},   {"Oszkar", 'M', 1950},
    {"Olga", 'F', 1952}, {"Ursi", 'U', 1955}, {"Pal", 'M', 1975},     {"Piri", 'F', 2000},   {"Peti", 'M', 2025},
    {"Nori", 'U', 1933}, {"Laci", 'M', 1955}, {"Marci", 'M', 1980},   {"Sanyi", 'M', 1890},  {"Sari", 'F', 1908},
    {"Jeno", 'M', 1924}, {"Rita", 'F', 1950}, {"Feri", 'M', 1975},    {"Vilmos", 'U', 1899}, {"Kimfi", 'M', 1960},
    {"Adam", 'M', 1800}, {"Eva", 'F', 1801},
};

const std::vector<Csalad> kCsaladok = {
    {"Apa", "Anya", {"Bela", "Cili", "Dani", "Tamas", "Vera", "Kim"}},
    {"Apa", "Masodik", {"Ede"}},
    {"Sanyi", "Masodik", {"Sari"}},
    {"Geza", "Ulla", {"Zita", "Rudi"}},
    {"Bela", "Zita", {"Oszkar", "Olga", "Ursi"}},
    {"Oszkar", nullptr, {"Pal"}},
    {"Pal", nullptr, {"Piri"}},
    {nullptr, "Piri", {"Peti"}},
    {"Dani", "Nori", {"Laci"}},
    {"Laci", "Olga", {"Marci"}},
    {"Jeno", "Cili", {"Rita"}},
    {"Rudi", "Rita", {"Feri"}},
    {"Vilmos", "Ulla", {}},
    {"Kim", nullptr, {"Kimfi"}},
    {nullptr, nullptr, {"Adam", "Eva"}},
};

// The pieces one after another: chains of operator+ on temporaries make
// g++ 12 misjudge the copies at -O3 (-Wrestrict).
template <class... Reszek>
void Ir(std::string& ki, const Reszek&... reszek) {
  (ki.append(reszek), ...);
}

std::string Gedcom(const std::vector<Szemely>& szemelyek, const std::vector<Csalad>& csaladok) {
  std::map<std::string, std::string> azonositok;
  std::string ged = "0 HEAD\n1 CHAR UTF-8\n";
  for (std::size_t i = 0; i < szemelyek.size(); ++i) {
    const Szemely& sz = szemelyek[i];
    std::string azon = "@I";
    Ir(azon, std::to_string(i + 1), "@");
    azonositok[sz.nev] = azon;
    Ir(ged, "0 ", azon, " INDI\n1 NAME ", sz.nev, "\n1 SEX ", std::string(1, sz.nem), "\n");
    if (sz.ev != 0) Ir(ged, "1 BIRT\n2 DATE ", std::to_string(sz.ev), "\n");
  }
  for (std::size_t c = 0; c < csaladok.size(); ++c) {
    Ir(ged, "0 @F", std::to_string(c + 1), "@ FAM\n");
    if (csaladok[c].ferj != nullptr) Ir(ged, "1 HUSB ", azonositok.at(csaladok[c].ferj), "\n");
    if (csaladok[c].feleseg != nullptr) Ir(ged, "1 WIFE ", azonositok.at(csaladok[c].feleseg), "\n");
    for (const char* gy : csaladok[c].gyermekek) Ir(ged, "1 CHIL ", azonositok.at(gy), "\n");
  }
  return ged + "0 TRLR\n";
}

class Rokonsagok : public testing::Test {
 protected:
  void SetUp() override {
    const IdeiglenesMappa mappa;
    be_ = gedcom::GedcomCsaladBeolvas(mappa.Fajl("r.ged", Gedcom(kSzemelyek, kCsaladok)));
    ASSERT_TRUE(be_.SikeresE()) << be_.hiba;
    ASSERT_EQ(be_.figyelmeztetesDb, 0U);
  }

  static int Index(const std::string& nev) {
    for (std::size_t i = 0; i < kSzemelyek.size(); ++i) {
      if (kSzemelyek[i].nev == nev) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << nev;
    return 1;
  }

  std::vector<std::string> Szavak(const std::string& a, const std::string& b) const {
    return genealogia::RokonsagSzavak(
        genealogia::RokonsagaOf({be_.csalad, be_.szemelyek, be_.csaladok}, Index(a), Index(b)));
  }

  gedcom::CsaladBeolvasott be_;
};

TEST_F(Rokonsagok, MindenSzo) {
  const struct {
    const char* a;
    const char* b;
    std::vector<std::string> szavak;
  } esetek[] = {
      // Blood, by A's sex.
      {"Apa", "Bela", {"apja"}},
      {"Anya", "Bela", {"anyja"}},
      {"Kim", "Kimfi", {"szülője"}},
      {"Apa", "Oszkar", {"apai nagyapja"}},
      {"Anya", "Oszkar", {"apai nagyanyja"}},
      {"Ulla", "Oszkar", {"anyai nagyszülője"}},
      {"Apa", "Pal", {"apai dédapja"}},
      {"Anya", "Pal", {"apai dédanyja"}},
      {"Apa", "Piri", {"apai ükapja"}},
      {"Anya", "Piri", {"apai ükanyja"}},
      {"Apa", "Peti", {"anyai szépapja"}},
      {"Anya", "Peti", {"anyai szépanyja"}},
      {"Bela", "Apa", {"fia"}},
      {"Cili", "Apa", {"lánya"}},
      {"Kim", "Apa", {"gyermeke"}},
      {"Oszkar", "Apa", {"unokája"}},
      {"Bela", "Dani", {"bátyja", "násza"}},  // his son Laci married Bela's daughter Olga
      {"Dani", "Bela", {"öccse", "násza"}},
      {"Tamas", "Bela", {"fivére"}},  // born the same year
      {"Cili", "Dani", {"nővére"}},
      {"Cili", "Bela", {"húga"}},
      {"Vera", "Cili", {"leánytestvére"}},
      {"Kim", "Bela", {"testvére"}},
      {"Ede", "Bela", {"féltestvére"}},
      {"Bela", "Ede", {"féltestvére"}},
      {"Kim", "Ede", {"féltestvére"}},
      {"Sari", "Ede", {"féltestvére"}},  // through their mother
      {"Dani", "Oszkar", {"apai nagybátyja"}},
      {"Cili", "Oszkar", {"apai nagynénje"}},
      {"Kim", "Oszkar", {"apai szülőjének testvére"}},
      {"Oszkar", "Cili", {"unokaöccse"}},
      // And her husband Laci is Cili's nephew: the wider in-laws.
      {"Olga", "Cili", {"unokahúga", "unokaöccsének felesége"}},
      {"Ursi", "Cili", {"testvérének gyermeke"}},
      {"Oszkar", "Laci", {"unokatestvére", "sógora"}},  // his sister's husband too
      {"Adam", "Eva", {"bátyja"}},                      // children of a family without parents
      {"Eva", "Adam", {"húga"}},
      // Marriage and affinity.
      {"Bela", "Zita", {"férje"}},
      {"Zita", "Bela", {"felesége"}},
      {"Nori", "Dani", {"házastársa"}},
      {"Apa", "Zita", {"apósa"}},
      {"Anya", "Zita", {"anyósa"}},
      {"Ulla", "Bela", {"házastársának szülője"}},
      {"Bela", "Geza", {"veje"}},
      {"Zita", "Apa", {"menye"}},
      {"Nori", "Apa", {"gyermekének házastársa"}},
      {"Rudi", "Bela", {"sógora", "unokahúgának férje"}},
      {"Cili", "Zita", {"sógornője"}},
      {"Kim", "Zita", {"házastársának testvére"}},
      {"Bela", "Rudi", {"sógora", "házastársának anyai nagybátyja"}},
      {"Apa", "Rudi", {"házastársának anyai nagyapja"}},
      {"Rudi", "Apa", {"unokájának férje"}},
      {"Zita", "Cili", {"sógornője"}},
      {"Nori", "Bela", {"testvérének házastársa", "nászszülője"}},
      {"Sanyi", "Ede", {"mostohaapja"}},
      {"Masodik", "Bela", {"mostohaanyja"}},
      {"Vilmos", "Zita", {"mostohaszülője"}},
      {"Bela", "Masodik", {"mostohafia"}},
      {"Cili", "Masodik", {"mostohalánya"}},
      {"Kim", "Masodik", {"mostohagyermeke"}},
      {"Sari", "Bela", {"mostohatestvére"}},  // her mother married his father
      {"Bela", "Sari", {"mostohatestvére"}},
      {"Zita", "Nori", {"nászasszonya"}},  // their children Olga and Laci married
      // More than one way: blood first, nearest first.
      {"Olga", "Laci", {"unokatestvére", "felesége"}},
      {"Laci", "Olga", {"unokatestvére", "férje"}},
      {"Oszkar", "Feri", {"unokatestvére", "szülőjének unokatestvére"}},
      // Marci's parents are cousins: each of his ancestors' lines is written.
      {"Marci", "Dani", {"unokája", "testvérének unokája"}},
      // Through both of Marci's parents, first cousins: no side.
      {"Apa", "Marci", {"apai dédapja", "anyai dédapja"}},
      {"Dani", "Marci", {"apai nagyapja", "anyai nagyszülőjének testvére"}},
      // An uncle who is also a cousin: Olga's sibling, Laci's cousin.
      {"Ursi", "Marci", {"anyai szülőjének testvére", "szülőjének unokatestvére"}},
      {"Adam", "Apa", {}},
  };
  for (const auto& e : esetek) EXPECT_EQ(Szavak(e.a, e.b), e.szavak) << e.a << " -> " << e.b;
}

TEST_F(Rokonsagok, KartyaRokonai) {
  const genealogia::Rokonsag r{be_.csalad, be_.szemelyek, be_.csaladok};
  const auto nevek = [&](const std::vector<int>& tagok) {
    std::vector<std::string> v;
    v.reserve(tagok.size());
    for (const int t : tagok) v.emplace_back(kSzemelyek[static_cast<std::size_t>(t) - 1].nev);
    return v;
  };
  EXPECT_EQ(nevek(r.Testverei(Index("Bela"))),
            (std::vector<std::string>{"Cili", "Dani", "Ede", "Tamas", "Vera", "Kim"}));
  EXPECT_TRUE(r.FeltestverekE(Index("Bela"), Index("Ede")));
  EXPECT_EQ(nevek(r.Testverei(Index("Adam"))), (std::vector<std::string>{"Eva"}));
  EXPECT_EQ(nevek(r.Hazastarsai(Index("Apa"))), (std::vector<std::string>{"Anya", "Masodik"}));
  EXPECT_EQ(nevek(r.Gyermekei(Index("Apa"))),
            (std::vector<std::string>{"Bela", "Cili", "Dani", "Ede", "Tamas", "Vera", "Kim"}));
}

// A pedigree that marries its kin, with each case of it: double first
// cousins (two brothers married two sisters), a line through a
// half-sibling (the common ancestor one parent alone), a couple as the
// common ancestors, a great-grandfather through both parents of a child of
// cousins, an aunt who is also a great-grandmother's cousin, and a
// great-grandmother who is also a cousin.
TEST(RokonsagVonalai, OsszeomloFamilia) {
  const std::vector<Szemely> szemelyek = {
      {"Os", 'M', 1800},       {"Osne", 'F', 1802},     {"Fiu", 'M', 1825},        {"Lany", 'F', 1827},
      {"Masik", 'F', 1830},    {"Mostoha", 'F', 1805},  {"Unoka", 'M', 1850},      {"Feleseg", 'F', 1828},
      {"Unoka2", 'F', 1852},   {"Ferj", 'M', 1825},     {"Felunoka", 'M', 1855},   {"Iksz", 'M', 1828},
      {"Dedunoka", 'F', 1872}, {"Kesei", 'F', 1845},    {"Ukunoka", 'M', 1895},    {"Zeta", 'F', 1874},
      {"Utolso", 'M', 1915},   {"Ipszilon", 'M', 1800}, {"Ipszilonne", 'F', 1801}, {"Nover", 'F', 1829},
      {"Ocs", 'M', 1829},      {"Kettos", 'M', 1853},
  };
  const std::vector<Csalad> csaladok = {
      {"Os", "Osne", {"Fiu", "Lany", "Ocs", "Kesei"}},
      {"Os", "Mostoha", {"Masik"}},
      {"Ipszilon", "Ipszilonne", {"Feleseg", "Nover"}},
      {"Fiu", "Feleseg", {"Unoka"}},
      {"Ferj", "Lany", {"Unoka2"}},
      {"Iksz", "Masik", {"Felunoka"}},
      {"Unoka", "Unoka2", {"Dedunoka"}},
      {"Ukunoka", "Kesei", {"Utolso"}},
      {nullptr, "Dedunoka", {"Ukunoka"}},
      {"Ocs", "Nover", {"Kettos"}},
  };
  const IdeiglenesMappa mappa;
  const auto be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("o.ged", Gedcom(szemelyek, csaladok)));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const auto index = [&](const std::string& nev) {
    for (std::size_t i = 0; i < szemelyek.size(); ++i) {
      if (szemelyek[i].nev == nev) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << nev;
    return 1;
  };
  const struct {
    const char* a;
    const char* b;
    std::vector<const char*> szavak;
    std::vector<std::vector<const char*>> osok;  // each line's common ancestors
  } esetek[] = {
      // Double first cousins: one line, through both couples.
      {"Unoka", "Kettos", {"unokatestvére", "unokatestvérének férje"}, {{"Os", "Osne", "Ipszilon"}, {}}},
      // Through a half-sibling: the father alone.
      {"Felunoka", "Unoka", {"unokatestvére", "házastársának unokatestvére"}, {{"Os"}, {}}},
      // A couple: both.
      {"Unoka", "Unoka2", {"unokatestvére", "férje"}, {{"Os", "Osne"}, {}}},
      // The child of cousins: her great-grandfather on both sides, and the
      // father of her son's wife.
      {"Os", "Dedunoka", {"apai dédapja", "anyai dédapja", "násza"}, {{"Os"}, {"Os"}, {}}},
      // Kesei is Utolso's mother, and the sister of his great-great-grandparents on his father's side.
      {"Kesei", "Utolso", {"anyja", "apai ükszülőjének testvére"}, {{"Kesei"}, {"Os", "Osne"}}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.a) + " -> " + e.b);
    const genealogia::Rokonsagok k = genealogia::RokonsagaOf(r, index(e.a), index(e.b));
    std::vector<std::string> vart(e.szavak.begin(), e.szavak.end());
    EXPECT_EQ(genealogia::RokonsagSzavak(k), vart);
    ASSERT_EQ(k.vonalak.size(), e.osok.size());
    for (std::size_t i = 0; i < e.osok.size(); ++i) {
      std::vector<int> osok;
      for (const char* n : e.osok[i]) osok.push_back(index(n));
      EXPECT_EQ(k.vonalak[i].osok, osok) << i;
    }
  }
  // A great-grandmother who is also a cousin, a cousin of his
  // great-grandfather besides, and the wife of a cousin of his.
  EXPECT_EQ(genealogia::RokonsagSzavak(genealogia::RokonsagaOf(r, index("Unoka2"), index("Utolso"))),
            (std::vector<std::string>{"apai dédanyja", "unokatestvére", "dédszülőjének unokatestvére",
                                      "unokatestvérének felesége"}));
  // Double cousins have four common ancestors: three named, and more.
  EXPECT_TRUE(genealogia::RokonsagaOf(r, index("Unoka"), index("Kettos")).vonalak.front().tobbOs);
}

// Random families of unknown sexes: every relationship against the rules
// read plainly, over all persons.
TEST(RokonsagModell, VeletlenCsaladok) {
  std::mt19937 gen(11);
  for (int kor = 0; kor < 30; ++kor) {
    const int n = 4 + static_cast<int>(gen() % 14);
    std::vector<std::string> nevek;
    std::vector<Szemely> szemelyek;
    for (int i = 1; i <= n; ++i) nevek.push_back(std::to_string(i * 7 + 1000));
    szemelyek.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) szemelyek.push_back({nevek[static_cast<std::size_t>(i)].c_str(), 'U', 0});
    // Families of older persons (lower index) over younger children.
    std::vector<Csalad> csaladok;
    for (int c = 0, db = 1 + static_cast<int>(gen() % static_cast<unsigned>(n)); c < db; ++c) {
      const int elso = 1 + static_cast<int>(gen() % static_cast<unsigned>(n));
      Csalad cs{nullptr, nullptr, {}};
      if (gen() % 5 != 0)
        cs.ferj = nevek[static_cast<std::size_t>(1 + gen() % static_cast<unsigned>(elso)) - 1].c_str();
      if (gen() % 5 != 0)
        cs.feleseg = nevek[static_cast<std::size_t>(1 + gen() % static_cast<unsigned>(elso)) - 1].c_str();
      for (int gy = elso + 1; gy <= n; ++gy) {
        if (gen() % 4 == 0) cs.gyermekek.push_back(nevek[static_cast<std::size_t>(gy) - 1].c_str());
      }
      csaladok.push_back(cs);
    }
    const IdeiglenesMappa mappa;
    const auto be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("m.ged", Gedcom(szemelyek, csaladok)));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    if (be.figyelmeztetesDb > 0) continue;  // a person its own spouse's parent, or the like
    const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
    // The naive model: relations as sets of pairs, from the families alone.
    std::set<std::pair<int, int>> hazastars;
    for (std::size_t c = 0; c < be.csaladok.size(); ++c) {
      const gedcom::Csalad cs = be.csaladok[c];
      if (cs.ferj != 0 && cs.feleseg != 0 && cs.ferj != cs.feleseg) {
        hazastars.insert({cs.ferj, cs.feleseg});
        hazastars.insert({cs.feleseg, cs.ferj});
      }
    }
    const auto szuloje = [&](int a, int b) { return be.csalad.Apja(b) == a || be.csalad.Anyja(b) == a; };
    const auto hazastarsa = [&](int a, int b) { return hazastars.contains({a, b}); };
    const auto testvere = [&](int a, int b) {
      if (a == b) return false;
      const int ca = be.szemelyek[static_cast<std::size_t>(a) - 1].szuloCsalad;
      const bool teljes = (ca >= 0 && ca == be.szemelyek[static_cast<std::size_t>(b) - 1].szuloCsalad) ||
                          (be.csalad.Apja(a) != 0 && be.csalad.Anyja(a) != 0 &&
                           be.csalad.Apja(a) == be.csalad.Apja(b) && be.csalad.Anyja(a) == be.csalad.Anyja(b));
      const bool fel = (be.csalad.Apja(a) != 0 && be.csalad.Apja(a) == be.csalad.Apja(b)) ||
                       (be.csalad.Anyja(a) != 0 && be.csalad.Anyja(a) == be.csalad.Anyja(b));
      return teljes || fel;
    };
    const auto van = [&](auto&& feltetel) {
      for (int x = 1; x <= n; ++x) {
        if (feltetel(x)) return true;
      }
      return false;
    };
    for (int a = 1; a <= n; ++a) {
      for (int b = 1; b <= n; ++b) {
        if (a == b) continue;
        std::vector<std::string> vart;
        const auto ha = [&](bool igaz, const char* szo) {
          if (igaz) vart.emplace_back(szo);
        };
        ha(hazastarsa(a, b), "házastársa");
        ha(!szuloje(a, b) && van([&](int s) { return hazastarsa(s, b) && szuloje(a, s); }), "házastársának szülője");
        ha(!hazastarsa(a, b) && van([&](int c) { return szuloje(b, c) && hazastarsa(a, c); }),
           "gyermekének házastársa");
        ha(van([&](int s) { return s != a && hazastarsa(s, b) && testvere(a, s); }), "házastársának testvére");
        ha(van([&](int t) { return t != b && testvere(t, b) && hazastarsa(a, t); }), "testvérének házastársa");
        ha(!szuloje(a, b) && van([&](int p) { return szuloje(p, b) && hazastarsa(a, p); }), "mostohaszülője");
        ha(!szuloje(b, a) && van([&](int s) { return hazastarsa(s, b) && szuloje(s, a); }), "mostohagyermeke");
        ha(!testvere(a, b) && van([&](int p) {
          return szuloje(p, b) && van([&](int s) { return hazastarsa(s, p) && !szuloje(s, b) && szuloje(s, a); });
        }),
           "mostohatestvére");
        ha(!hazastarsa(a, b) && van([&](int c) {
          return szuloje(b, c) && van([&](int s) { return s != b && hazastarsa(s, c) && szuloje(a, s); });
        }),
           "nászszülője");
        // Blood words come first, and there are some exactly where the two
        // have a lowest common ancestor or are full siblings.
        const std::set<std::string> hazassagiSzavak = {"házastársa",
                                                       "házastársának szülője",
                                                       "gyermekének házastársa",
                                                       "házastársának testvére",
                                                       "testvérének házastársa",
                                                       "mostohaszülője",
                                                       "mostohagyermeke",
                                                       "mostohatestvére",
                                                       "nászszülője"};
        // The wider in-laws are checked on their own fixture: their blood
        // part is that of the lines of blood, which have a model of their own.
        genealogia::Rokonsagok k = genealogia::RokonsagaOf(r, a, b);
        std::erase_if(k.vonalak, [](const genealogia::RokonsagiVonal& v) {
          return v.fajta == genealogia::Kapcsolat::hazastarsaRokona ||
                 v.fajta == genealogia::Kapcsolat::rokonaHazastarsa;
        });
        const std::vector<std::string> kapott = genealogia::RokonsagSzavak(k);
        const auto elso = std::find_if(kapott.begin(), kapott.end(),
                                       [&](const std::string& sz) { return hazassagiSzavak.contains(sz); });
        ASSERT_EQ(std::vector<std::string>(elso, kapott.end()), vart) << kor << ": " << a << " -> " << b;
        const bool ver = !be.csalad.LegalsoKozosOsok(a, b).empty() || r.TestverekE(a, b);
        ASSERT_EQ(elso != kapott.begin(), ver) << kor << ": " << a << " -> " << b;
      }
    }
  }
}

TEST(RokonsagSzavai, Nemzedekekbol) {
  const struct {
    int ga, gb;
    const char* szavak;
  } esetek[] = {
      {0, 1, "szülője"},
      {0, 5, "szépszülője"},
      {0, 6, "6. nemzedékbeli őse"},
      {1, 0, "gyermeke"},
      {5, 0, "szépunokája"},
      {7, 0, "7. nemzedékbeli leszármazottja"},
      {1, 1, "testvére"},
      // Cousins of each degree, in words up to the tenth.
      {2, 2, "unokatestvére"},
      {3, 3, "másodunokatestvére"},
      {4, 4, "harmadunokatestvére"},
      {5, 5, "negyedunokatestvére"},
      {6, 6, "ötödunokatestvére"},
      {7, 7, "hatodunokatestvére"},
      {8, 8, "hetedunokatestvére"},
      {9, 9, "nyolcadunokatestvére"},
      {10, 10, "kilencedunokatestvére"},
      {11, 11, "tizedunokatestvére"},
      {12, 12, "11. unokatestvére"},
      // A descendant of B's relative: the relative's word, then the descendant's.
      {2, 1, "testvérének gyermeke"},
      {3, 1, "testvérének unokája"},
      {6, 1, "testvérének szépunokája"},
      {7, 1, "testvérének 6. nemzedékbeli leszármazottja"},
      {3, 2, "unokatestvérének gyermeke"},
      {4, 2, "unokatestvérének unokája"},
      {5, 2, "unokatestvérének dédunokája"},
      {6, 3, "másodunokatestvérének dédunokája"},
      {5, 4, "harmadunokatestvérének gyermeke"},
      {6, 5, "negyedunokatestvérének gyermeke"},
      // A relative of B's ancestor: the ancestor's word, then the relative's.
      {1, 2, "szülőjének testvére"},
      {1, 3, "nagyszülőjének testvére"},
      {1, 6, "szépszülőjének testvére"},
      {1, 7, "6. nemzedékbeli ősének testvére"},
      {2, 3, "szülőjének unokatestvére"},
      {2, 4, "nagyszülőjének unokatestvére"},
      {2, 5, "dédszülőjének unokatestvére"},
      {3, 6, "dédszülőjének másodunokatestvére"},
      {4, 5, "szülőjének harmadunokatestvére"},
      {5, 6, "szülőjének negyedunokatestvére"},
  };
  for (const auto& e : esetek) EXPECT_EQ(genealogia::RokonsagSzavai(e.ga, e.gb), e.szavak) << e.ga << " " << e.gb;
}

// A couple whose every family ended by divorce are former spouses; married
// again after a divorce, spouses; of a betrothal alone, betrothed.
TEST(RokonsagSzavai, VoltHazastars) {
  const struct {
    const char* csaladok;
    const char* ferj;  // the husband's word to his wife, and hers to him
    const char* feleseg;
  } esetek[] = {
      {"0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 MARR\n1 DIV\n", "volt férje", "volt felesége"},
      {"0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 DIV N\n", "férje", "felesége"},
      {"0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 DIV\n0 @G@ FAM\n1 HUSB @A@\n1 WIFE @B@\n", "férje", "felesége"},
      // Betrothed alone; betrothed, then married.
      {"0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 ENGA\n", "jegyese", "jegyese"},
      {"0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 ENGA\n1 MARR\n", "férje", "felesége"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.csaladok);
    const IdeiglenesMappa mappa;
    const auto be = gedcom::GedcomCsaladBeolvas(mappa.Fajl(
        "v.ged",
        std::string("0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 SEX M\n0 @B@ INDI\n1 SEX F\n") + e.csaladok + "0 TRLR\n"));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
    EXPECT_EQ(genealogia::RokonsagSzavak(genealogia::RokonsagaOf(r, 1, 2)), std::vector<std::string>{e.ferj});
    EXPECT_EQ(genealogia::RokonsagSzavak(genealogia::RokonsagaOf(r, 2, 1)), std::vector<std::string>{e.feleseg});
  }
}

// A former spouse's kin are former in-laws: her father is his former
// father-in-law, her cousin his former wife's cousin.
TEST(RokonsagSzavai, VoltSogorsag) {
  const IdeiglenesMappa mappa;
  const auto be = gedcom::GedcomCsaladBeolvas(
      mappa.Fajl("v.ged",
                 "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 SEX M\n0 @B@ INDI\n1 SEX F\n0 @P@ INDI\n1 SEX M\n"
                 "0 @Q@ INDI\n1 SEX M\n0 @U@ INDI\n1 SEX F\n0 @G@ INDI\n1 SEX M\n"
                 "0 @F1@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 MARR\n1 DIV\n2 DATE 1990\n"
                 "0 @F2@ FAM\n1 HUSB @P@\n1 CHIL @B@\n1 CHIL @Q@\n0 @F3@ FAM\n1 HUSB @Q@\n1 CHIL @U@\n"
                 "0 @F4@ FAM\n1 HUSB @G@\n1 CHIL @P@\n0 TRLR\n"));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const auto szavak = [&](int x, int y) { return genealogia::RokonsagSzavak(genealogia::RokonsagaOf(r, x, y)); };
  EXPECT_EQ(szavak(3, 1), std::vector<std::string>{"volt apósa"});
  EXPECT_EQ(szavak(1, 3), std::vector<std::string>{"volt veje"});
  EXPECT_EQ(szavak(4, 1), std::vector<std::string>{"volt sógora"});
  EXPECT_EQ(szavak(5, 1), std::vector<std::string>{"volt házastársának unokahúga"});
  EXPECT_EQ(szavak(6, 1), std::vector<std::string>{"volt házastársának apai nagyapja"});
  EXPECT_EQ(szavak(1, 5), std::vector<std::string>{"apai nagynénjének volt férje"});
}

// Elder and younger only where the two births' dates fix the order.
TEST(RokonsagSzavai, IdosebbCsakHaADatumokEldontik) {
  const struct {
    const char* a;  // A's birth, B's: brothers of one family
    const char* b;
    const char* szo;
  } esetek[] = {
      {"1600", "1604", "bátyja"},
      {"1604", "1600", "öccse"},
      {"ABT 1604", "1600", "fivére"},
      {"1600", "1600", "fivére"},
      {"MAR 1600", "APR 1600", "bátyja"},
      {"MAR 1600", "1600", "fivére"},
      {"BEF 1600", "1600", "bátyja"},
      {"BET 1598 AND 1601", "1600", "fivére"},
      {"", "1600", "fivére"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.a) + " / " + e.b);
    std::string ged = "0 HEAD\n1 CHAR UTF-8\n";
    for (const char* datum : {e.a, e.b}) {
      Ir(ged, "0 INDI\n1 NAME X\n1 SEX M\n1 FAMC @F@\n");
      if (*datum != '\0') Ir(ged, "1 BIRT\n2 DATE ", datum, "\n");
    }
    Ir(ged, "0 @F@ FAM\n0 TRLR\n");
    const IdeiglenesMappa mappa;
    const auto be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("t.ged", ged));
    ASSERT_TRUE(be.SikeresE()) << be.hiba;
    const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
    EXPECT_EQ(genealogia::RokonsagSzavak(genealogia::RokonsagaOf(r, 1, 2)), std::vector<std::string>{e.szo});
  }
}

// One family whose two lines descend six generations from one couple, every
// person of unknown sex: A on one line `ga` generations below the couple and
// B on the other `gb` below are related as the words of (ga, gb) say, cousins
// to the fifth degree, their descendants and their ancestors' relatives.
TEST(RokonsagSzavai, KetAgonEgyCsaladban) {
  constexpr int kMely = 6;
  std::vector<std::string> nevek = {"Os", "Osne"};
  for (const char ag : {'a', 'b'}) {
    for (int i = 1; i <= kMely; ++i) {
      std::string nev(1, ag);
      Ir(nev, std::to_string(i));
      nevek.push_back(std::move(nev));
    }
  }
  std::vector<Szemely> szemelyek;
  szemelyek.reserve(nevek.size());
  for (const std::string& n : nevek) szemelyek.push_back({n.c_str(), 'U', 0});
  std::vector<Csalad> csaladok = {{"Os", "Osne", {"a1", "b1"}}};
  const auto nev = [&](char ag, int i) {
    return nevek[static_cast<std::size_t>(ag == 'a' ? 1 : 1 + kMely) + i].c_str();
  };
  for (const char ag : {'a', 'b'}) {
    for (int i = 1; i < kMely; ++i) csaladok.push_back({nev(ag, i), nullptr, {nev(ag, i + 1)}});
  }
  const IdeiglenesMappa mappa;
  const auto be = gedcom::GedcomCsaladBeolvas(mappa.Fajl("k.ged", Gedcom(szemelyek, csaladok)));
  ASSERT_TRUE(be.SikeresE()) << be.hiba;
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const auto szavak = [&](char ag, int i, char bg, int j) {
    return genealogia::RokonsagSzavak(
        genealogia::RokonsagaOf(r, 3 + (ag == 'a' ? 0 : kMely) + i - 1, 3 + (bg == 'a' ? 0 : kMely) + j - 1));
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(szavak('a', 5, 'b', 5), V{"negyedunokatestvére"});
  EXPECT_EQ(szavak('a', 6, 'b', 6), V{"ötödunokatestvére"});
  EXPECT_EQ(szavak('a', 4, 'b', 2), V{"unokatestvérének unokája"});
  EXPECT_EQ(szavak('a', 2, 'b', 5), V{"dédszülőjének unokatestvére"});
  // Each line has fathers alone: an ancestor and its sibling on the father's side.
  EXPECT_EQ(szavak('a', 1, 'a', 4), V{"apai dédszülője"});
  EXPECT_EQ(szavak('a', 1, 'b', 4), V{"apai dédszülőjének testvére"});
  for (int i = 1; i <= kMely; ++i) {
    for (int j = 1; j <= kMely; ++j) {
      const std::string oldal = i <= 1 && j >= 2 ? "apai " : "";
      EXPECT_EQ(szavak('a', i, 'b', j), V{oldal + genealogia::RokonsagSzavai(i, j)}) << i << " " << j;
    }
  }
}

}  // namespace
