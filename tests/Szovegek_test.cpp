// The tool's texts: every one of the catalogue, the help, the manual page and the page in Hungarian with its accents.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "eszkoz/Parancsok.h"
#include "tests/EszkozSeged.h"
#include "tests/TesztSeged.h"

namespace {

using teszt::Futas;
using teszt::Futtat;
using teszt::IdeiglenesMappa;

std::string Forras(const std::string& ut) {
  std::ifstream be(std::string(CSALFA_FORRAS) + "/" + ut, std::ios::binary);
  EXPECT_TRUE(be) << ut;
  return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// The string literals of a C++ source, each as it stands (escapes kept),
// those of comments and #include lines left out.
std::vector<std::string> Literalok(const std::string& forras) {
  std::vector<std::string> ki;
  std::istringstream sorok(forras);
  for (std::string sor; std::getline(sorok, sor);) {
    const std::size_t eleje = sor.find_first_not_of(' ');
    if (eleje == std::string::npos || sor.compare(eleje, 2, "//") == 0 || sor.compare(eleje, 8, "#include") == 0) {
      continue;
    }
    for (std::size_t i = 0; i < sor.size(); ++i) {
      if (sor.compare(i, 2, "//") == 0) break;
      if (sor[i] == '\'' && i + 2 < sor.size()) {
        i += sor[i + 1] == '\\' ? 3 : 2;  // a character literal
        continue;
      }
      if (sor[i] != '"') continue;
      std::string lit;
      for (++i; i < sor.size() && sor[i] != '"'; ++i) {
        if (sor[i] == '\\' && i + 1 < sor.size()) lit += sor[i++];
        lit += sor[i];
      }
      ki.push_back(std::move(lit));
    }
  }
  return ki;
}

// Today's words without their accents, each a word the tool wrote before it
// wrote Hungarian as it is written; none may be left in a text for reading.
// (Command and switch names typed without accents are taken still, and the
// help says so; so the help may name "osok" and "--nemzedek", and it names
// the JSON keys, which stay ASCII.)
const char* const kEkezetNelkul[] = {
    "rokonsag",   "szemely",          "szemelyek",   "unokatestvere",  "testvere",   "feltestvere",
    "szuloje",    "szulojenek",       "testverenek", "nagyszuloje",    "dedszuloje", "unokaja",
    "ferje",      "felesege",         "hazastarsa",  "sogora",         "sogornoje",  "occse",
    "batyja",     "novere",           "huga",        "szepanyja",      "lanya",      "testver",
    "hazastars",  "hazassag",         "valas",       "kereszteles",    "temetes",    "fajl",
    "fajlt",      "fajlbol",          "fajlok",      "fajlra",         "fafajl",     "fafajlt",
    "kapcsolo",   "kapcsolok",        "hianyzik",    "tobb",           "ervenyes",   "olvashato",
    "irhato",     "valtozatlan",      "elutasitva",  "figyelmeztetes", "generacio",  "generaciok",
    "kozos",      "tavolsag",         "talalat",     "talalatok",      "Hasznalat",  "Lasd",
    "Kereses",    "Nagyitas",         "Kicsinyites", "Egesz",          "terkephez",  "nemzedekenkent",
    "nemzedekig", "utodai",           "osei",        "kodolas",        "szigoru",    "nem irhato",
    "memoria",    "varatlan",         "egyutt",      "ures",           "kivul",      "tartomanyon",
    "nincs eleg", "kiterjesztese",    "sorszama",    "csaladok",       "csalad",     "legnagyobb csalad",
    "nem: no",    "unokatestvere, 1", "nemzedekkel",
};

// Where `szo` stands in `s` as a whole word: bounded by what is no letter
// (bytes of UTF-8 count as letters).
bool SzokentE(std::string_view s, std::string_view szo) {
  const auto betu = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
  };
  for (std::size_t i = s.find(szo); i != std::string_view::npos; i = s.find(szo, i + 1)) {
    const bool elotte = i == 0 || !betu(s[i - 1]);
    const bool utana = i + szo.size() == s.size() || !betu(s[i + szo.size()]);
    if (elotte && utana) return true;
  }
  return false;
}

void EkezetesE(const std::string& hol, std::string_view szoveg) {
  for (const char* szo : kEkezetNelkul) {
    EXPECT_FALSE(SzokentE(szoveg, szo)) << hol << ": \"" << szo << "\" in\n" << szoveg;
  }
}

TEST(Szovegek, AKatalogusMindenSzovegeEkezetes) {
  for (const char* fajl : {"eszkoz/Szovegek.h", "eszkoz/Szovegek.cpp", "genealogia/Szavak.cpp",
                           "genealogia/Datumok.cpp", "include/csalfa/detail/RendszerOk.h"}) {
    const std::vector<std::string> literalok = Literalok(Forras(fajl));
    EXPECT_GT(literalok.size(), 5U) << fajl;
    for (const std::string& l : literalok) EkezetesE(fajl, l);
  }
}

TEST(Szovegek, SugoKezikonyvEsKiegeszites) {
  EkezetesE("--help", Futtat({"--help"}).ki);
  for (const char* parancs : {"gedcom", "gedcomba", "kivonat", "adatok", "lista", "közös", "ősök", "utódok", "keres",
                              "rokon", "adatlap", "kép"}) {
    const Futas f = Futtat({parancs, "--help"});
    EXPECT_EQ(f.kilepes, 0) << parancs;
    // The line that says the typed names are taken names two of them.
    std::string sugo = f.ki;
    EkezetesE(std::string(parancs) + " --help", sugo);
  }
  std::ostringstream man;
  eszkoz::ManOldal(man);
  EkezetesE("csalfa.1", man.str());
  // The zsh completion describes each command in words; its code is code.
  std::ostringstream zsh;
  eszkoz::ZshKiegeszites(zsh);
  std::istringstream sorok(zsh.str());
  for (std::string sor; std::getline(sorok, sor);) {
    if (sor.rfind("  '", 0) == 0) EkezetesE("_csalfa", sor.substr(sor.find(':')));
  }
}

// Every switch the bash completion offers a command, the command takes:
// the completion reads them from the command's help, which may name no
// other command's.
TEST(Szovegek, KiegeszitesKapcsoloiElfogadottak) {
  std::ostringstream bash;
  eszkoz::BashKiegeszites(bash);
  std::istringstream sorok(bash.str());
  int parancsok = 0;
  for (std::string sor; std::getline(sorok, sor);) {
    const std::size_t zar = sor.find(") kapcsolok=\"");
    if (zar == std::string::npos) continue;
    ++parancsok;
    const std::string parancs =
        sor.substr(sor.find_first_not_of(' '), sor.find_first_of("|)") - sor.find_first_not_of(' '));
    std::istringstream kapcsolok(sor.substr(zar + 13, sor.rfind('"') - zar - 13));
    for (std::string k; kapcsolok >> k;) {
      if (k == "--help") continue;
      const Futas f = Futtat({parancs, k, "a", "b", "c", "d"});
      EXPECT_EQ(f.hiba.find("ismeretlen kapcsoló"), std::string::npos) << parancs << " " << k << ": " << f.hiba;
    }
  }
  EXPECT_GE(parancsok, 12);
}

TEST(Szovegek, UzenetekEsValaszok) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("k.ged",
                                     "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 NAME /Kovács/ Márton\n1 SEX M\n1 FAMS @F@\n"
                                     "0 @B@ INDI\n1 NAME /Fekete/ Ágnes\n1 SEX F\n1 FAMS @F@\n"
                                     "0 @C@ INDI\n1 NAME /Kovács/ Dóra\n1 SEX F\n1 FAMC @F@\n1 BIRT\n2 DATE ABT 1966\n"
                                     "0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n1 CHIL @C@\n1 MARR\n2 DATE 3 MAR 1960\n"
                                     "0 @D@ INDI\n1 NAME Nobody\n1 FAMC @X@\n0 TRLR\n");
  const std::vector<std::vector<std::string>> parancsok = {
      {"adatlap", ged, "Dóra"},
      {"adatlap", ged, "Márton"},
      {"rokon", ged, "1", "3"},
      {"rokon", ged, "1", "4"},
      {"rokon", ged, "2", "2"},
      {"adatok", ged},
      {"közös", ged, "1", "3"},
      {"keres", ged, "kovács"},
      {"ősök", ged, "senki"},
      {"adatlap", ged, "kovács"},
      {"ősök", ged, "99"},
      {"ősök", mappa.Ut("nincs.ged"), "1"},
      {"osk", ged},
      {"ősök", "--nemzedék", "x", ged, "1"},
      {"kép", ged, mappa.Ut("k.jpg")},
      {"gedcom", ged, mappa.Ut("")},
      {"kivonat", ged, mappa.Ut("a.ged")},
      {"ősök", "--szigorú", ged, "1"},
  };
  for (const std::vector<std::string>& p : parancsok) {
    const Futas f = Futtat(p);
    EkezetesE(testing::PrintToString(p), f.ki);
    EkezetesE(testing::PrintToString(p), f.hiba);
  }
  // The page: its buttons, labels and the words its script writes.
  const std::string lap = mappa.Ut("k.html");
  ASSERT_EQ(Futtat({"kép", ged, lap}).kilepes, 0);
  std::ifstream be(lap, std::ios::binary);
  const std::string html{std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
  for (const char* resz : {">Egész család<", ">Homokóra<", "Keresés név szerint", "Vissza a térképhez", "Nagyítás",
                           "\"talalat\":\"találat\"", "\"cimkek\":[\"testvér\",\"féltestvér\""}) {
    EXPECT_NE(html.find(resz), std::string::npos) << resz;
  }
  for (const char* resz : {"Egesz csalad", "Kereses nev szerint", "terkephez", "Nagyitas", "\"testver\""}) {
    EXPECT_EQ(html.find(resz), std::string::npos) << resz;
  }
}

}  // namespace
