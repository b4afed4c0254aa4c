// Tests of the csalfa tool's commands: their output, their exit statuses, their refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <csalfa/FaFajl.h>
#include <csalfa/Verzio.h>
#include <csalfa/detail/Utf8.h>
#include <gedcom/Gedcom.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Parancsok.h"
#include "tests/EszkozSeged.h"
#include "tests/TesztSeged.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#endif

namespace {

using teszt::Fuz;
using teszt::IdeiglenesMappa;
using teszt::Tartalom;

using teszt::Futas;
using teszt::Futtat;

// A person tree: 1 and 2 are the founders of two families; 3 and 4 are 1's
// children, 5 is 3's, 6 is 2's; 7 is alone.
const std::string kSzemelyFa =
    "7 5\n1900 Os Adam\n1901 Mas Mari\n1925 Kis Adam\n1928 Kis Eva\n1950 Kis Peti\n1930 Mas Jani\n0 Egyedul\n"
    "3 1\n4 1\n5 3\n6 2\n"
    "7 0\n";
const std::string kNevFa = "4 2\nAnna Bela Emma Feri\n1 2\n3 2\n";

TEST(Adatok, OtSor) {
  const IdeiglenesMappa mappa;
  const struct {
    const char* nev;
    std::vector<std::string> kapcsolok;
    std::string tartalom;
    std::string vart;
  } esetek[] = {
      {"szemelyfa",
       {},
       kSzemelyFa,
       "tagok: 7\nkapcsolatok: 4\nösszefüggő csoportok: 3\nnemzedékek: 3\nlegnagyobb csoport: 4 tag, őse: 1\n"},
      {"nevfa",
       {"--nevfa"},
       kNevFa,
       "tagok: 4\nkapcsolatok: 2\nösszefüggő csoportok: 2\nnemzedékek: 2\nlegnagyobb csoport: 3 tag, őse: 2\n"},
      {"holtverseny",
       {"--nevfa"},
       "4 2\na b c d\n1 2\n3 4\n",
       "tagok: 4\nkapcsolatok: 2\nösszefüggő csoportok: 2\nnemzedékek: 2\nlegnagyobb csoport: 2 tag, őse: 2\n"},
      {"ures fa",
       {},
       "0 0\n",
       "tagok: 0\nkapcsolatok: 0\nösszefüggő csoportok: 0\nnemzedékek: 0\nlegnagyobb csoport: 0 tag, őse: 0\n"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    std::vector<std::string> a = {"adatok"};
    a.insert(a.end(), eset.kapcsolok.begin(), eset.kapcsolok.end());
    a.push_back(mappa.Fajl("fa.csfa", eset.tartalom));
    const Futas f = Futtat(a);
    EXPECT_EQ(f.kilepes, 0) << f.hiba;
    EXPECT_EQ(f.ki, eset.vart);
  }
}

TEST(Lista, ABemutatoAlakjaban) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("n.csfa", kNevFa);
  const Futas f = Futtat({"lista", "--nevfa", fajl});
  EXPECT_EQ(f.kilepes, 0);
  const auto h = static_cast<std::ptrdiff_t>(fajl.size() / 2);
  const std::string vonalak = std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(38 - h, 0)), '-');
  const std::string vonalak2 = std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(37 - h, 0)), '-');
  EXPECT_EQ(f.ki, Fuz(vonalak, " ", fajl, " ", vonalak2,
                      " \ntagDb:4\n1 'Anna'->2\tos-szuloje:2\n2 'Bela'->0\tos-szuloje:2\n3 'Emma'->2\tos-szuloje:2\n"
                      "4 'Feri'->0\tos-szuloje:4\nKapcsolatok szama:2\n",
                      std::string(78, '-'), "\n"));
  const Futas sz = Futtat({"lista", mappa.Fajl("sz.csfa", "1 0\n61 Kis Anna\n")});
  EXPECT_NE(sz.ki.find("\n1 'nev:' Kis Anna' (61) '->0\tos-szuloje:1\n"), std::string::npos) << sz.ki;
#if !defined(_WIN32)
  // A control byte of the name stays a visible escape in the heading. (No
  // Windows file name holds one.)
  const Futas v = Futtat({"lista", "--nevfa", mappa.Fajl("a\tb.csfa", kNevFa)});
  EXPECT_NE(v.ki.find("a\\x09b.csfa"), std::string::npos) << v.ki;
#endif
}

TEST(Kozos, KozosOsEsTavolsag) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("fa.csfa", kSzemelyFa);
  const struct {
    std::string a, b, vart;
  } esetek[] = {
      {"5", "4", "közös ős: 1 nev:' Os Adam' (1900) \ntávolság: 2 és 1 nemzedék\n"},
      {"5", "3", "közös ős: 3 nev:' Kis Adam' (1925) \ntávolság: 1 és 0 nemzedék\n"},
      {"7", "7", "közös ős: 7 nev:' Egyedul' (0) \ntávolság: 0 és 0 nemzedék\n"},
      {"5", "6", "nincs közös ős\n"},
  };
  for (const auto& eset : esetek) {
    const Futas f = Futtat({"kozos", fajl, eset.a, eset.b});
    EXPECT_EQ(f.kilepes, 0) << f.hiba;
    EXPECT_EQ(f.ki, eset.vart) << eset.a << " " << eset.b;
  }
  const Futas nev = Futtat({"kozos", "--nevfa", mappa.Fajl("n.csfa", kNevFa), "1", "3"});
  EXPECT_EQ(nev.ki, "közös ős: 2 Bela\ntávolság: 1 és 1 nemzedék\n");
}

// Wrong command lines get status 2 and a message, never the container's
// assertion report; faulty files get the loader's diagnostic and status 1.
TEST(Parancssor, HibakEsKilepesiKodok) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  const std::string hibas = mappa.Fajl("hibas.csfa", "2 1\na\nb\n1 5\n");
  const struct {
    std::vector<std::string> a;
    int kilepes;
    std::string uzenet;
  } esetek[] = {
      {{}, 2, "csalfa: hiányzik a parancs"},
      {{"rajzol"}, 2, "csalfa: nincs ilyen parancs: rajzol\n"},
      {{"osk", fa, "1"}, 2, "csalfa: nincs ilyen parancs: osk; erre gondolt: osok?\n"},
      {{"adatlp", fa, "1"}, 2, "csalfa: nincs ilyen parancs: adatlp; erre gondolt: adatlap?\n"},
      {{"adatok"}, 2, "csalfa: a parancs egy fafájlt vár"},
      {{"adatok", fa, fa}, 2, "csalfa: a parancs egy fafájlt vár"},
      {{"adatok", "--nevfaa", fa}, 2, "csalfa: ismeretlen kapcsoló: --nevfaa; erre gondolt: --nevfa?\n"},
      {{"adatok", "--xyz", fa}, 2, "csalfa: ismeretlen kapcsoló: --xyz\n"},
      {{"adatok", "--nevfa=1", fa}, 2, "csalfa: a --nevfa kapcsoló nem vár értéket: --nevfa=1\n"},
      {{"kozos", fa, "1"}, 2, "csalfa: a parancs egy fafájlt és két tagot vár"},
      {{"kozos", fa, "1", "x2"}, 2, "csalfa: a tag sorszáma nem egész szám: 'x2'"},
      {{"kozos", fa, "1", "2 "}, 2, "csalfa: a tag sorszáma nem egész szám: '2 '"},
      {{"kozos", fa, "0", "1"},
       2,
       "csalfa: a tag sorszáma kívül esik az 1..7 tartományon: 0; a tagok sorszámát a csalfa keres FA NÉV mondja "
       "meg\n"},
      {{"kozos", fa, "1", "99999999999"}, 2, "csalfa: a tag sorszáma kívül esik az 1..7 tartományon: 99999999999"},
      {{"kozos", fa, "1", ""}, 2, "csalfa: a tag sorszáma nem egész szám: ''"},
      {{"lista", "--", "--nevfa"}, 1, ""},
      {{"gedcom", fa, ""}, 2, "csalfa: üres a kimeneti fájl neve"},
      {{"gedcom", fa, fa}, 2, "csalfa: a kimenet ugyanaz a fájl, mint a bemenet"},
      {{"gedcom", fa, Fuz(mappa.Ut("."), "/fa.csfa")}, 2, "csalfa: a kimenet ugyanaz a fájl, mint a bemenet"},
      {{"kep", fa, mappa.Ut("fa.csfa.dot")}, 0, ""},
      {{"kep", "--csalad", "8", fa, mappa.Ut("k.dot")}, 2, "csalfa: a tag sorszáma kívül esik az 1..7 tartományon: 8"},
      {{"kep", fa, mappa.Ut("k.jpg")}, 2, "csalfa: a kimenet kiterjesztése .dot, .svg, .png vagy .html legyen"},
      {{"kep", fa, mappa.Ut("k.dot"), "--csalad"}, 2, "csalfa: a --csalad után hiányzik a tag sorszáma"},
      {{"kep", "--elrendezes", "neato", fa, mappa.Ut("k.svg")},
       2,
       "csalfa: ismeretlen elrendezés: 'neato' (ismertek: dot, saját)"},
      {{"kep", "--elrendezes=dot", fa, mappa.Ut("k.html")}, 2, "csalfa: a .html lapot mindig a csalfa rendezi el"},
      {{"gedcom", "be.ged"}, 2, "csalfa: a parancs egy GEDCOM-fájlt és egy kimeneti fafájlt vár"},
      {{"lista", hibas}, 1, ""},
      {{"adatok", mappa.Ut("nincs.csfa")}, 1, ""},
      {{"kozos", "--nevfa", hibas, "1", "2"}, 1, ""},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(testing::PrintToString(eset.a));
    const Futas f = Futtat(eset.a);
    EXPECT_EQ(f.kilepes, eset.kilepes);
    EXPECT_EQ(f.ki, "");
    if (eset.kilepes == 2) {
      EXPECT_NE(f.hiba.find(eset.uzenet), std::string::npos) << f.hiba;
      // Each says what to do: a member found by its name, or the help.
      const bool mitTegyen = f.hiba.find("csalfa --help") != std::string::npos ||
                             f.hiba.find("a tagok sorszámát a csalfa keres FA NÉV mondja meg") != std::string::npos;
      EXPECT_TRUE(mitTegyen) << f.hiba;
    } else if (eset.kilepes == 1) {
      EXPECT_NE(f.hiba.find("!!! A feltöltés sikertelen."), std::string::npos) << f.hiba;
    }
  }
  EXPECT_NE(
      Futtat({"lista", "--nevfa", hibas}).hiba.find(hibas + ":4: a szülő indexe kívül esik a 0..2 tartományon: 5"),
      std::string::npos);
  // A file that cannot be opened is named with the system's reason.
  const std::string nincs = mappa.Ut("nincs.csfa");
  EXPECT_EQ(Futtat({"adatok", nincs}).hiba,
            Fuz("CsalFa(", nincs, ") feltöltés.\n", nincs,
                ": nincs ilyen fájl vagy könyvtár\n!!! A feltöltés sikertelen. Változatlan CsalFa. !!!\n"));
}

TEST(Parancssor, Sugo) {
  const Futas f = Futtat({"--help"});
  EXPECT_EQ(f.kilepes, 0);
  // A command's help shows its name as written, and takes it as typed
  // without accents too.
  const std::pair<const char*, const char*> parancsok[] = {
      {"gedcom", "gedcom"}, {"adatok", "adatok"}, {"lista", "lista"}, {"kozos", "közös"},  {"közös", "közös"},
      {"kep", "kép"},       {"osok", "ősök"},     {"ősök", "ősök"},   {"utodok", "utódok"}};
  for (const auto& [gepelt, irott] : parancsok) {
    EXPECT_NE(f.ki.find(std::string("  ") + irott + " "), std::string::npos) << irott;
    const Futas p = Futtat({gepelt, "--help"});
    EXPECT_EQ(p.kilepes, 0);
    EXPECT_EQ(p.ki.rfind(std::string("Használat: csalfa ") + irott, 0), 0U) << p.ki;
  }
}

// The DOT: one node a member drawn, one edge a parent link among them.
struct DotSzamlalo {
  int csucsok = 0;
  int elek = 0;
};
// Reads "n<index>" at the start of `s`; the rest after it, or nullopt.
std::optional<std::string_view> Csucs(std::string_view s) {
  if (s.size() < 2 || s[0] != 'n' || std::isdigit(static_cast<unsigned char>(s[1])) == 0) return std::nullopt;
  std::size_t i = 1;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0) ++i;
  return s.substr(i);
}

DotSzamlalo Szamol(const std::string& dot) {
  DotSzamlalo sz;
  std::istringstream be(dot);
  for (std::string sor; std::getline(be, sor);) {
    std::string_view s = sor;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    const auto maradek = Csucs(s);
    if (!maradek) continue;
    if (maradek->rfind(" [label=", 0) == 0) ++sz.csucsok;
    if (maradek->rfind(" -> ", 0) == 0) {
      const auto cel = Csucs(maradek->substr(4));
      if (cel && *cel == ";") ++sz.elek;
    }
  }
  return sz;
}

bool VanDot() {
#if defined(_WIN32)
  return std::system("dot -V >NUL 2>&1") == 0;
#else
  return std::system("dot -V >/dev/null 2>&1") == 0;
#endif
}

TEST(Kep, DotEsSvg) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.csfa", "3 2\n1900 Adam \"a\" \\ {x}\n1920 Kis <b>\n0 Nev\tTabbal\n2 1\n3 1\n");
  const std::string dot = mappa.Ut("fa.dot");
  ASSERT_EQ(Futtat({"kep", fa, dot}).kilepes, 0);
  const std::string szoveg = Tartalom(dot);
  EXPECT_EQ(Szamol(szoveg).csucsok, 3);
  EXPECT_EQ(Szamol(szoveg).elek, 2);
  EXPECT_NE(szoveg.find(R"(label="1\nAdam \"a\" \\ {x}\n1900")"), std::string::npos) << szoveg;

  const std::string csalad = mappa.Ut("csalad.dot");
  ASSERT_EQ(Futtat({"kep", "--csalad", "6", mappa.Fajl("sz.csfa", kSzemelyFa), csalad}).kilepes, 0);
  EXPECT_EQ(Szamol(Tartalom(csalad)).csucsok, 2);
  EXPECT_EQ(Szamol(Tartalom(csalad)).elek, 1);

  if (!VanDot()) {
    // Without Graphviz the tool names the package, and writes nothing.
    const Futas nincs = Futtat({"kep", fa, mappa.Ut("nincs.svg")});
    EXPECT_EQ(nincs.kilepes, 1);
    EXPECT_NE(nincs.hiba.find("graphviz"), std::string::npos) << nincs.hiba;
    EXPECT_FALSE(std::filesystem::exists(mappa.Ut("nincs.svg")));
  }
#if defined(_WIN32)
  // Under wine there is no Windows Graphviz; a native Windows one may serve.
  if (!VanDot()) GTEST_SKIP() << "no Graphviz for Windows programs here";
#else
  if (!VanDot()) {
    if (std::getenv("CI") != nullptr) FAIL() << "CI installs Graphviz, but dot is missing";
    GTEST_SKIP() << "Graphviz's dot is not installed";
  }
#endif
  // A relative target that begins with a hyphen is no option to dot.
  {
    const auto regi = std::filesystem::current_path();
    std::filesystem::current_path(mappa.Ut(""));
    const Futas kotojel = Futtat({"kep", fa, "-x.svg"});
    std::filesystem::current_path(regi);
    EXPECT_EQ(kotojel.kilepes, 0) << kotojel.hiba;
    EXPECT_NE(Tartalom(mappa.Ut("-x.svg")).find("<svg"), std::string::npos);
  }
  // A read-only old picture is replaced all the same, and stays read-only.
  const std::string svg = mappa.Fajl("fa.svg", "regi");
  std::filesystem::permissions(svg, std::filesystem::perms::owner_read);
  const Futas f = Futtat({"kep", fa, svg});
  EXPECT_EQ(std::filesystem::status(svg).permissions(), std::filesystem::perms::owner_read);
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  const std::string kep = Tartalom(svg);
  EXPECT_NE(kep.find("<svg"), std::string::npos);
  EXPECT_EQ(Szamol(kep).csucsok, 0);
  std::size_t csomopontok = 0;
  for (std::size_t p = 0; (p = kep.find("class=\"node\"", p)) != std::string::npos; ++p) ++csomopontok;
  EXPECT_EQ(csomopontok, 3U);

  // A forest: its families packed side by side, each node drawn once.
  const std::string erdo = mappa.Ut("erdo.svg");
  const Futas e = Futtat({"kep", mappa.Fajl("e.csfa", kSzemelyFa), erdo});
  ASSERT_EQ(e.kilepes, 0) << e.hiba;
  const std::string erdoKep = Tartalom(erdo);
  csomopontok = 0;
  for (std::size_t p = 0; (p = erdoKep.find("class=\"node\"", p)) != std::string::npos; ++p) ++csomopontok;
  EXPECT_EQ(csomopontok, 7U);
  EXPECT_EQ(std::filesystem::directory_iterator(mappa.Ut("")) != std::filesystem::directory_iterator(), true);
  for (const auto& e : std::filesystem::directory_iterator(mappa.Ut(""))) {
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
  }
}

// The tool's own layout for Graphviz to draw as it stands: every node and
// every edge placed, no two boxes overlapping, a family's dot between its
// spouses and its children.
TEST(Kep, SajatElrendezes) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged",
                                     "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Adam /Kis/\n1 SEX M\n"
                                     "0 @I2@ INDI\n1 NAME Eva /Nagy/\n1 SEX F\n0 @I3@ INDI\n1 NAME Kain /Kis/\n"
                                     "0 @I4@ INDI\n1 NAME Abel /Kis/\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                                     "1 CHIL @I3@\n1 CHIL @I4@\n0 TRLR\n");
  for (const auto& [be, csucsok, elek] : {std::tuple{mappa.Fajl("sz.csfa", kSzemelyFa), 7, 4}, std::tuple{ged, 5, 4}}) {
    SCOPED_TRACE(be);
    const std::string dot = mappa.Ut("sajat.dot");
    ASSERT_EQ(Futtat({"kep", "--elrendezes", "sajat", be, dot}).kilepes, 0);
    std::vector<std::pair<double, double>> dobozok;
    int helyezett = 0;
    int vonalak = 0;
    std::istringstream sorok(Tartalom(dot));
    for (std::string sor; std::getline(sorok, sor);) {
      const std::size_t pos = sor.find("pos=\"");
      if (pos == std::string::npos) continue;
      if (sor.find(" -> ") != std::string::npos) {
        ++vonalak;
        continue;
      }
      ++helyezett;
      double x = 0;
      double y = 0;
      ASSERT_EQ(std::sscanf(sor.c_str() + pos, "pos=\"%lf,%lf\"", &x, &y), 2) << sor;
      if (sor.find("label=\"\"") == std::string::npos) dobozok.emplace_back(x, y);  // a member, not a dot
    }
    EXPECT_EQ(helyezett, csucsok);
    EXPECT_EQ(vonalak, elek);
    for (std::size_t i = 0; i < dobozok.size(); ++i) {
      for (std::size_t j = i + 1; j < dobozok.size(); ++j) {
        EXPECT_TRUE(std::abs(dobozok[i].first - dobozok[j].first) >= 150 ||
                    std::abs(dobozok[i].second - dobozok[j].second) >= 44)
            << i << " es " << j;
      }
    }
  }
  if (!VanDot()) GTEST_SKIP() << "Graphviz is not installed";
  const std::string svg = mappa.Ut("sajat.svg");
  const Futas f = Futtat({"kep", "--elrendezes=sajat", ged, svg});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_NE(Tartalom(svg).find("<svg"), std::string::npos);
}

// The page: one file, its data escaped so that no name can end the script
// that holds it, each member's line of its card by label and member; what
// it does is tested in a browser.
TEST(Kep, Oldal) {
  const IdeiglenesMappa mappa;
  const std::string fa =
      mappa.Fajl("fa.csfa", "3 2\n1900  Adam </script><b>&\n1920 Kis \"Eva\"\n0 \xC3\x81rp\xC3\xA1\x64\n2 1\n3 1\n");
  const std::string html = mappa.Ut("fa.html");
  const Futas f = Futtat({"kep", fa, html});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  const std::string lap = Tartalom(html);
  EXPECT_EQ(lap.rfind("<!DOCTYPE html>\n", 0), 0U);
  EXPECT_EQ(lap.find("</script><b>"), std::string::npos);
  for (const char* resz : {
           R"("nev":["  Adam \u003c/script\u003e\u003cb\u003e\u0026"," Kis \"Eva\""," Árpád"])",
           R"("elet":["1900","1920",""])",
           // A tree file's member form is the tool's own, sent along.
           R"("2":"3 nev:' Árpád' (0) ")",
           // The first's children 2 and 3, the others' parent 1 and sibling.
           R"("kartya":["c2\nc3","d1\n*","d1\n*"])",
           R"("apa":[0,1,1])",
           R"("cimkek":["testvér","féltestvér","gyermek","szülő"])",
           R"("elek":[0,1,0,2])",
       }) {
    EXPECT_NE(lap.find(resz), std::string::npos) << resz;
  }
  // Nothing the page loads: no script, style or image of another file.
  for (const char* kulso : {"<script src", "<link", "<img", "@import", "url("}) {
    EXPECT_EQ(lap.find(kulso), std::string::npos) << kulso;
  }
}

// The page's data grows with the persons and links of a family, not with
// the square of a couple's children (each card listing every sibling) or of a
// man's wives (each child's card listing every half sibling).
TEST(Kep, OldalLinearis) {
  const IdeiglenesMappa mappa;
  const auto gyermekek = [](int n) {
    std::string ged = "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 NAME Apa /Kis/\n1 SEX M\n0 @B@ INDI\n1 NAME Anya\n1 SEX F\n";
    for (int i = 1; i <= n; ++i)
      ged += "0 @G" + std::to_string(i) + "@ INDI\n1 NAME Gyerek" + std::to_string(i) + " /Kis/\n";
    ged += "0 @F@ FAM\n1 HUSB @A@\n1 WIFE @B@\n";
    for (int i = 1; i <= n; ++i) ged += "1 CHIL @G" + std::to_string(i) + "@\n";
    return ged + "0 TRLR\n";
  };
  const auto feleseg = [](int n) {
    std::string ged = "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 NAME Apa /Kis/\n1 SEX M\n";
    for (int i = 1; i <= n; ++i) {
      const std::string sz = std::to_string(i);
      ged += Fuz("0 @W", sz, "@ INDI\n1 NAME Feleseg", sz, "\n1 SEX F\n0 @G", sz, "@ INDI\n1 NAME Gyerek", sz,
                 " /Kis/\n0 @F", sz, "@ FAM\n1 HUSB @A@\n1 WIFE @W", sz, "@\n1 CHIL @G", sz, "@\n");
    }
    return ged + "0 TRLR\n";
  };
  const struct {
    const char* nev;
    std::string (*csalad)(int);
    int n;
  } esetek[] = {{"4000 gyermek", +gyermekek, 4000}, {"8000 feleseg", +feleseg, 8000}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::uintmax_t meret[2] = {};
    for (const int felezve : {0, 1}) {
      const std::string ged = mappa.Fajl("c.ged", e.csalad(felezve == 1 ? e.n / 2 : e.n));
      const std::string html = mappa.Ut("c.html");
      const Futas f = Futtat({"kep", ged, html});
      ASSERT_EQ(f.kilepes, 0) << f.hiba;
      meret[felezve] = std::filesystem::file_size(html);
    }
    // Twice the family, about twice the page (its script and styles the same).
    EXPECT_LT(static_cast<double>(meret[0]), 2.2 * static_cast<double>(meret[1])) << meret[0] << " " << meret[1];
  }
}

// Names are drawn as typed: Graphviz reads entities in labels, which the
// DOT text must not leave it to read.
TEST(Kep, NevekBeirtFormaban) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.csfa", "3 0\n0 AT&amp;T\n0 Kis &#x41;nna\n0 &lt;b&gt; &\n");
  const std::string dot = mappa.Ut("fa.dot");
  ASSERT_EQ(Futtat({"kep", fa, dot}).kilepes, 0);
  const std::string szoveg = Tartalom(dot);
  EXPECT_NE(szoveg.find(R"(label="1\nAT&amp;amp;T")"), std::string::npos) << szoveg;
  if (!VanDot()) GTEST_SKIP() << "Graphviz's dot is not installed";
  const std::string svg = mappa.Ut("fa.svg");
  ASSERT_EQ(Futtat({"kep", fa, svg}).kilepes, 0);
  const std::string kep = Tartalom(svg);
  // The SVG's own escaping of what is drawn.
  for (const char* rajzolt : {">AT&amp;amp;T<", ">Kis &amp;#x41;nna<", ">&amp;lt;b&amp;gt; &amp;<"}) {
    EXPECT_NE(kep.find(rajzolt), std::string::npos) << rajzolt << "\n" << kep;
  }
}

// --kodolas says the character set of a file whatever its header declares:
// a file of an unknown CHAR, or one that names the wrong set, reads right.
TEST(Kodolas, KapcsoloMondjaMeg) {
  const IdeiglenesMappa mappa;
  const std::string ismeretlen =
      mappa.Fajl("x.ged", "0 HEAD\n1 CHAR HUNGARIAN\n0 @I1@ INDI\n1 NAME Erd\xF5s /Jen\xF5/\n0 TRLR\n");
  const Futas elutasitva = Futtat({"keres", ismeretlen, "erdos"});
  EXPECT_EQ(elutasitva.kilepes, 1);
  EXPECT_NE(elutasitva.hiba.find(":4: HUNGARIAN kódolású fájl nem ASCII karakterrel"), std::string::npos)
      << elutasitva.hiba;
  EXPECT_NE(elutasitva.hiba.find("--kódolás"), std::string::npos);
  const std::string vart = "1 @I1@ Erd\xC5\x91s Jen\xC5\x91\ntalálatok: 1\n";
  for (const char* nev : {"WINDOWS-1250", "cp1250", "Latin2", "ISO-8859-2"}) {
    SCOPED_TRACE(nev);
    const Futas f = Futtat({"keres", "--kodolas", nev, ismeretlen, "erdos"});
    EXPECT_EQ(f.kilepes, 0) << f.hiba;
    EXPECT_EQ(f.ki, vart);
  }
  // A CHAR that names the wrong set gives way to it too.
  const std::string rossz =
      mappa.Fajl("r.ged", "0 HEAD\n1 CHAR ANSI\n0 @I1@ INDI\n1 NAME Erd\xF5s /Jen\xF5/\n0 TRLR\n");
  EXPECT_NE(Futtat({"keres", rossz, "erdos"}).ki, vart);
  EXPECT_EQ(Futtat({"keres", "--kodolas", "CP1250", rossz, "erdos"}).ki, vart);
  const std::string csfa = mappa.Ut("ki.csfa");
  ASSERT_EQ(Futtat({"gedcom", "--kodolas", "latin2", rossz, csfa}).kilepes, 0);
  EXPECT_EQ(Tartalom(csfa), "1 0\n0 Erd\xC5\x91s Jen\xC5\x91\n");
  // Wrong command lines: a set it does not know, or none, a tree file.
  for (const std::string nev : {"EBCDIC", "", " "}) {
    const Futas nem = Futtat({"keres", "--kodolas", nev, ismeretlen, "erdos"});
    EXPECT_EQ(nem.kilepes, 2) << "'" << nev << "'";
    EXPECT_NE(nem.hiba.find("ismeretlen kódolás: '" + nev + "' (ismertek: " + gedcom::KodolasNevei()),
              std::string::npos)
        << nem.hiba;
  }
  const Futas fara = Futtat({"adatok", "--kodolas", "ANSEL", mappa.Fajl("fa.csfa", kSzemelyFa)});
  EXPECT_EQ(fara.kilepes, 2);
  EXPECT_NE(fara.hiba.find("a --kódolás csak GEDCOM-fájlra érvényes"), std::string::npos) << fara.hiba;
}

// No output of the tool holds bytes that are not UTF-8, whatever its input
// holds: a tree file's values and a GEDCOM file's names and cross-references
// are mended where they are read, with a warning, and every answer, listing,
// drawing, page and file written after that is UTF-8.
TEST(Kimenet, CsakUtf8) {
  const IdeiglenesMappa mappa;
  const std::string cesu = "\xED\xA0\xBD\xED\xB8\x80";  // an emoji as CESU-8 writes it
  const std::string fa = mappa.Fajl("fa.csfa", Fuz("3 2\n1900 Kis ", cesu, "\n1920 J\xE1nos\n0 \x80\n2 1\n3 1\n"));
  const std::string nevfa = mappa.Fajl("nevfa.csfa", "2 1\nAnna\xFF B\xC3\n2 1\n");
  const std::string ged =
      mappa.Fajl("fa.ged", Fuz("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Kis ", cesu,
                               " /Anna/\n1 FAMS @F1@\n0 @I\xFF@ INDI\n1 NAME J\xE1nos\n1 FAMC @F1@\n"
                               "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I\xFF@\n0 TRLR\n"));
  const struct {
    std::vector<std::string> parancs;
    std::string kimenet;  // a file it writes, if any
    std::string figyelmeztetes;
  } esetek[] = {
      {{"lista", fa}, "", "fa.csfa: figyelmeztetés: az 1. tag értékében nem UTF-8 bájtok állnak"},
      {{"keres", fa, "kis"}, "", "a 3. tag"},
      {{"lista", "--nevfa", nevfa}, "", "a 2. tag"},
      {{"osok", ged, "2"}, "", ":4: figyelmeztetés: a fájl UTF-8 kódolásúnak mondja magát"},
      {{"rokon", ged, "1", "2"}, "", ":4: figyelmeztetés: a fájl UTF-8 kódolásúnak mondja magát"},
      {{"kep", fa, mappa.Ut("fa.dot")}, mappa.Ut("fa.dot"), "a 2. tag"},
      {{"kep", ged, mappa.Ut("ged.dot")}, mappa.Ut("ged.dot"), ":4:"},
      {{"gedcomba", fa, mappa.Ut("ki.ged")}, mappa.Ut("ki.ged"), "az 1. tag"},
      {{"gedcom", ged, mappa.Ut("ki.csfa")}, mappa.Ut("ki.csfa"), ":4:"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.parancs[0] + " " + eset.parancs[1]);
    const Futas f = Futtat(eset.parancs);
    EXPECT_EQ(f.kilepes, 0) << f.hiba;
    EXPECT_TRUE(csalfa::detail::Utf8E(f.ki)) << f.ki;
    EXPECT_TRUE(csalfa::detail::Utf8E(f.hiba)) << f.hiba;
    EXPECT_NE(f.hiba.find(eset.figyelmeztetes), std::string::npos) << f.hiba;
    if (!eset.kimenet.empty()) {
      EXPECT_TRUE(csalfa::detail::Utf8E(Tartalom(eset.kimenet)));
    }
  }
  if (!VanDot()) GTEST_SKIP() << "Graphviz's dot is not installed";
  for (const std::string& be : {fa, ged}) {
    for (const char* ki : {"kep.svg", "kep.html"}) {
      const Futas f = Futtat({"kep", be, mappa.Ut(ki)});
      EXPECT_EQ(f.kilepes, 0) << f.hiba;
      EXPECT_TRUE(csalfa::detail::Utf8E(Tartalom(mappa.Ut(ki)))) << be << " " << ki;
    }
  }
}

// A name of thousands of characters is cut to a readable label, at a
// character's boundary.
TEST(Kep, HosszuNevRovidCimke) {
  const IdeiglenesMappa mappa;
  std::string nev;
  for (int i = 0; i < 6000; ++i) nev += "\xc3\xa1";  // á, two bytes each
  const std::string fa = mappa.Fajl("fa.csfa", Fuz("1 0\n1900 ", nev, "\n"));
  const std::string dot = mappa.Ut("fa.dot");
  ASSERT_EQ(Futtat({"kep", fa, dot}).kilepes, 0);
  const std::string szoveg = Tartalom(dot);
  const auto eleje = szoveg.find("label=\"1\\n");
  ASSERT_NE(eleje, std::string::npos);
  const auto vege = szoveg.find("...\\n1900\"", eleje);
  ASSERT_NE(vege, std::string::npos) << szoveg.substr(eleje, 200);
  EXPECT_LE(vege - eleje, 100U);
  EXPECT_EQ((vege - eleje - std::string("label=\"1\\n").size()) % 2, 0U) << "cut inside a character";
}

#if defined(__unix__) && !defined(__SANITIZE_ADDRESS__) && !defined(CSALFA_SANITIZED)
// A picture that cannot be written whole (here a file size limit, as a full
// disk would) fails with status 1 and leaves the old picture. Runs in a
// child, whose limit dies with it; exits 0 when all holds.
[[noreturn]] void KorlatosKep(const std::string& fa, const std::string& kep, const std::string& mappa) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit hatar{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &hatar);
  std::ostringstream ki;
  std::ostringstream hiba;
  const int kilepes = eszkoz::Futtat({"kep", "--nevfa", fa, kep}, ki, hiba);
  std::size_t fajlok = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(mappa)) ++fajlok;
  const bool jo = kilepes == 1 && Tartalom(kep) == "regi kep\n" && fajlok == 2 &&
                  hiba.str().find("File too large") != std::string::npos;
  if (!jo) std::fprintf(stderr, "%d %zu %s\n", kilepes, fajlok, hiba.str().c_str());
  std::exit(jo ? 0 : 1);
}

TEST(KepHalal, CsonkaKepNemCserel) {
  if (!VanDot()) GTEST_SKIP() << "Graphviz's dot is not installed";
  const IdeiglenesMappa mappa;
  std::string szoveg = "300 299\n";
  for (int i = 1; i <= 300; ++i) szoveg += Fuz("tag", std::to_string(i), "\n");
  for (int i = 2; i <= 300; ++i) szoveg += Fuz(std::to_string(i), " ", std::to_string(i / 2), "\n");
  const std::string fa = mappa.Fajl("fa.csfa", szoveg);
  const std::string kep = mappa.Fajl("kep.svg", "regi kep\n");
  EXPECT_EXIT(KorlatosKep(fa, kep, mappa.Ut("")), testing::ExitedWithCode(0), "");
}
#endif

TEST(GedcomParancs, OsszegzesEsElutasitas) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged",
                                     "0 HEAD\n0 @I1@ INDI\n1 NAME Apa\n0 @I2@ INDI\n1 NAME Fiu\n1 FAMC @F1@\n"
                                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I9@\n1 CHIL @I2@\n0 TRLR\n");
  const std::string ki = mappa.Ut("csalad.csfa");
  const Futas f = Futtat({"gedcom", ged, ki});
  EXPECT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki, "személyek: 2\nkapcsolatok: 1\ncsaládok: 1\nfigyelmeztetések: 1\n");
  EXPECT_EQ(f.hiba, Fuz(ged, ":9: figyelmeztetés: nem létező rekordra mutat: @I9@\nCsalFa(", ki, ") mentés.\n"));
  EXPECT_EQ(Tartalom(ki), "2 1\n0 Apa\n0 Fiu\n2 1\n");

  const std::string regi = mappa.Fajl("regi.csfa", "regi\n");
  const Futas szigoru = Futtat({"gedcom", "--szigoru", ged, regi});
  EXPECT_EQ(szigoru.kilepes, 1);
  EXPECT_NE(szigoru.hiba.find("--szigorú"), std::string::npos);
  EXPECT_EQ(Tartalom(regi), "regi\n");

  const Futas hibas = Futtat({"gedcom", mappa.Fajl("h.ged", "0 HEAD\n2 X\n"), regi});
  EXPECT_EQ(hibas.kilepes, 1);
  EXPECT_EQ(hibas.hiba.rfind(mappa.Ut("h.ged") + ":2: a szint több mint eggyel mélyebb", 0), 0U) << hibas.hiba;
  EXPECT_EQ(Tartalom(regi), "regi\n");

  const Futas anyai = Futtat({"gedcom", "--anyai", ged, ki});
  EXPECT_EQ(anyai.ki, "személyek: 2\nkapcsolatok: 0\ncsaládok: 2\nfigyelmeztetések: 1\n");
}

// A million generations: each command in about the time of the load.
TEST(Parancsok, MillioNemzedek) {
  constexpr int n = 1'000'000;
  const IdeiglenesMappa mappa;
  std::string szoveg = std::to_string(n) + " " + std::to_string(n - 1) + "\n";
  for (int i = 1; i <= n; ++i) szoveg += "t\n";
  for (int i = 2; i <= n; ++i) szoveg += std::to_string(i) + " " + std::to_string(i - 1) + "\n";
  const std::string fajl = mappa.Fajl("lanc.csfa", szoveg);
  const auto idoben = [&](const std::vector<std::string>& a) {
    const auto kezdet = std::chrono::steady_clock::now();
    Futas f = Futtat(a);
    const std::chrono::duration<double> ido = std::chrono::steady_clock::now() - kezdet;
    EXPECT_LT(ido.count(), 20.0);  // a walk per member would take hours
    return f;
  };
  EXPECT_EQ(idoben({"adatok", "--nevfa", fajl}).ki,
            "tagok: 1000000\nkapcsolatok: 999999\nösszefüggő csoportok: 1\nnemzedékek: 1000000\n"
            "legnagyobb csoport: 1000000 tag, őse: 1\n");
  const Futas lista = idoben({"lista", "--nevfa", fajl});
  EXPECT_NE(lista.ki.find("\n1000000 't'->999999\tos-szuloje:1\n"), std::string::npos);
  EXPECT_EQ(idoben({"kozos", "--nevfa", fajl, "1000000", "2"}).ki, "közös ős: 2 t\ntávolság: 999998 és 0 nemzedék\n");
}

// A card of every line: a christening standing in for the birth, a burial
// for the death, a remarriage with a divorce and a spouse unknown.
const std::string kKartya =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @A@ INDI\n1 NAME Jozsef /Nagy/\n1 SEX M\n1 BIRT\n2 DATE 1870\n"
    "0 @B@ INDI\n1 NAME Rozalia /Kis/\n1 SEX F\n"
    "0 @C@ INDI\n1 NAME Jeno /Erdos/\n1 SEX M\n1 CHR\n2 DATE ABT 1900\n2 PLAC Eger\n1 BURI\n2 DATE AFT 1945\n"
    "1 FAMC @F1@\n"
    "0 @D@ INDI\n1 NAME Teri /Erdos/\n1 FAMC @F1@\n"
    "0 @E@ INDI\n1 NAME Mari /Erdos/\n1 FAMC @F2@\n"
    "0 @G@ INDI\n1 NAME Anna /Szabo/\n1 SEX F\n"
    "0 @H@ INDI\n1 NAME Lajos /Erdos/\n1 FAMC @F3@\n"
    "0 @I@ INDI\n1 NAME Pista\n1 DEAT Y\n1 FAMC @F4@\n"
    "0 @F1@ FAM\n1 HUSB @A@\n1 WIFE @B@\n"
    "0 @F2@ FAM\n1 HUSB @A@\n"
    "0 @F3@ FAM\n1 HUSB @C@\n1 WIFE @G@\n1 MARR\n2 DATE 1925\n2 PLAC Vac\n1 DIV\n1 CHIL @H@\n"
    "0 @F4@ FAM\n1 HUSB @C@\n1 CHIL @I@\n1 MARR\n2 PLAC Pecs\n"
    "0 TRLR\n";

// Three generations with both parents, written for these tests:
//
//   1 Janos Kovacs (1880) + 2 Maria Szabo
//     3 Istvan (1905) + 5 Anna Lammerhirt      4 Erzsebet + 7 Jozsef
//       6 Peter + 10 Ilona                       8 Kata + 12 Gabor
//         9 Bence                                  11 Lili
//
// 9 and 11 are second cousins; 5's name has an accent.
const std::string kKetSzulo =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Janos /Kov\xC3\xA1"
    "cs/\n1 BIRT\n2 DATE 1880\n"
    "0 @I2@ INDI\n1 NAME Maria /Szabo/\n"
    "0 @I3@ INDI\n1 NAME Istvan /Kovacs/\n1 BIRT\n2 DATE 3 MAR 1905\n1 FAMC @F1@\n"
    "0 @I4@ INDI\n1 NAME Erzsebet /Kovacs/\n1 FAMC @F1@\n"
    "0 @I5@ INDI\n1 NAME Anna /L\xC3\xA4mmerhirt/\n"
    "0 @I6@ INDI\n1 NAME Peter /Kovacs/\n1 FAMC @F2@\n"
    "0 @I7@ INDI\n1 NAME Jozsef /Toth/\n"
    "0 @I8@ INDI\n1 NAME Kata /Toth/\n1 FAMC @F3@\n"
    "0 @I9@ INDI\n1 NAME Bence /Kovacs/\n1 FAMC @F4@\n"
    "0 @I10@ INDI\n1 NAME Ilona /Varga/\n"
    "0 @I11@ INDI\n1 NAME Lili /Nagy/\n1 FAMC @F5@\n"
    "0 @I12@ INDI\n1 NAME Gabor /Nagy/\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n"
    "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I5@\n1 CHIL @I6@\n"
    "0 @F3@ FAM\n1 HUSB @I7@\n1 WIFE @I4@\n1 CHIL @I8@\n"
    "0 @F4@ FAM\n1 HUSB @I6@\n1 WIFE @I10@\n1 CHIL @I9@\n"
    "0 @F5@ FAM\n1 HUSB @I12@\n1 WIFE @I8@\n1 CHIL @I11@\n"
    "0 TRLR\n";

TEST(KetSzulo, KozosOsokEsRokonsag) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged", kKetSzulo);
  const Futas kozos = Futtat({"kozos", ged, "9", "@I11@"});
  EXPECT_EQ(kozos.kilepes, 0) << kozos.hiba;
  EXPECT_EQ(kozos.ki,
            "közös ős: 1 @I1@ Janos Kov\xC3\xA1"
            "cs (*1880)\ntávolság: 3 és 3 nemzedék\n"
            "közös ős: 2 @I2@ Maria Szabo\ntávolság: 3 és 3 nemzedék\n");
  // The father line alone, as the tree file of `csalfa gedcom` would answer.
  EXPECT_EQ(Futtat({"kozos", "--apai", ged, "9", "11"}).ki, "nincs közös ős\n");
  EXPECT_EQ(Futtat({"kozos", "--anyai", ged, "8", "4"}).ki,
            "közös ős: 4 @I4@ Erzsebet Kovacs\ntávolság: 1 és 0 nemzedék\n");
  const struct {
    const char* a;
    const char* b;
    const char* szavak;
  } esetek[] = {
      {"9", "11", "másodunokatestvére"},
      {"6", "8", "unokatestvére"},
      {"3", "9", "apai nagyszülője"},
      {"9", "3", "unokája"},
      {"4", "6", "apai szülőjének testvére"},
      {"6", "4", "testvérének gyermeke"},
      {"3", "4", "testvére"},
      {"9", "8", "unokatestvérének gyermeke"},
      {"8", "9", "szülőjének unokatestvére"},
  };
  std::vector<std::string> nevek = {"",
                                    "",
                                    "Maria Szabo",
                                    "Istvan Kovacs",
                                    "Erzsebet Kovacs",
                                    "",
                                    "Peter Kovacs",
                                    "Jozsef Toth",
                                    "Kata Toth",
                                    "Bence Kovacs",
                                    "Ilona Varga",
                                    "Lili Nagy",
                                    "Gabor Nagy"};
  nevek[1] =
      "Janos Kov\xC3\xA1"
      "cs";
  nevek[5] = "Anna L\xC3\xA4mmerhirt";
  const auto tag = [&](const char* i) { return Fuz(nevek[std::stoul(i)], " (", i, ")"); };
  // A sentence a kinship: A, B, then the words, and of a line through
  // others, its common ancestors, a couple together.
  for (const auto& e : esetek) {
    const Futas f = Futtat({"rokon", ged, e.a, e.b});
    const std::string eleje = Fuz(tag(e.a), " ", tag(e.b), " ", e.szavak);
    EXPECT_TRUE(f.ki == eleje + ".\n" || f.ki.rfind(eleje + "; közös ősök: ", 0) == 0) << f.ki;
  }
  EXPECT_EQ(Futtat({"rokon", ged, "6", "8"}).ki,
            Fuz(tag("6"), " ", tag("8"), " unokatestvére; közös ősök: ", nevek[1], " és ", nevek[2], ".\n"));
  EXPECT_EQ(Futtat({"rokon", ged, "3", "9"}).ki, Fuz(tag("3"), " ", tag("9"), " apai nagyszülője.\n"));
  // Not related, and one person named twice.
  EXPECT_EQ(Futtat({"rokon", ged, "5", "7"}).ki, Fuz(tag("5"), " és ", tag("7"), " nem rokonok.\n"));
  EXPECT_EQ(Futtat({"rokon", ged, "9", "9"}).ki, "Bence Kovacs (9) ugyanaz a személy.\n");
  // One line, as the tree file of `csalfa gedcom` would answer.
  EXPECT_EQ(Futtat({"rokon", "--apai", ged, "9", "3"}).ki, "Bence Kovacs (9) Istvan Kovacs (3) unokája.\n");
  EXPECT_EQ(Futtat({"rokon", "--apai", ged, "9", "11"}).ki, "Bence Kovacs (9) és Lili Nagy (11) nem rokonok.\n");
}

TEST(KetSzulo, OsokUtodokKeresAdatok) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged", kKetSzulo);
  EXPECT_EQ(Futtat({"osok", ged, "@I8@"}).ki,
            "0 8 @I8@ Kata Toth\n1 4 @I4@ Erzsebet Kovacs\n"
            "1 7 @I7@ Jozsef Toth\n2 1 @I1@ Janos Kov\xC3\xA1"
            "cs (*1880)\n"
            "2 2 @I2@ Maria Szabo\n");
  EXPECT_EQ(Futtat({"utodok", "--nemzedek", "1", ged, "1"}).ki,
            "0 1 @I1@ Janos Kov\xC3\xA1"
            "cs (*1880)\n1 3 @I3@ Istvan Kovacs (*1905)\n"
            "1 4 @I4@ Erzsebet Kovacs\n");
  const Futas kovacs = Futtat({"keres", ged, "kovacs"});
  EXPECT_EQ(kovacs.ki.substr(kovacs.ki.rfind("találatok")), "találatok: 5\n");
  EXPECT_EQ(kovacs.ki.rfind("1 @I1@", 0), 0U);
  EXPECT_EQ(Futtat({"keres", ged, "LAMMERHIRT"}).ki, "5 @I5@ Anna L\xC3\xA4mmerhirt\ntalálatok: 1\n");
  EXPECT_EQ(Futtat({"keres", ged, "x\xC3\xA9x"}).ki, "találatok: 0\n");
  // Decomposed names, as macOS writes them, are found as composed ones are,
  // and kept as the file writes them.
  const std::string bontott = mappa.Fajl("bontott.csfa", "1 0\n1920 Erdo\xCC\x8Bs Jeno\xCC\x8B\n");
  EXPECT_EQ(Futtat({"keres", bontott, "erdos"}).ki, "1 nev:' Erdo\xCC\x8Bs Jeno\xCC\x8B' (1920) \ntalálatok: 1\n");
  EXPECT_EQ(Futtat({"keres", bontott, "Erd\xC5\x91s"}).ki.substr(0, 1), "1");
  EXPECT_EQ(Futtat({"adatok", ged}).ki,
            "tagok: 12\nkapcsolatok: 12\nösszefüggő csoportok: 1\nnemzedékek: 4\nlegnagyobb csoport: 12 tag, őse: 1\n");
  EXPECT_EQ(Futtat({"adatok", "--apai", ged}).ki,
            "tagok: 12\nkapcsolatok: 6\nösszefüggő csoportok: 6\nnemzedékek: 4\nlegnagyobb csoport: 5 tag, őse: 1\n");
  // A tree file answers as it always has; its members have no cross-reference.
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  EXPECT_EQ(Futtat({"osok", fa, "5"}).ki,
            "0 5 nev:' Kis Peti' (1950) \n1 3 nev:' Kis Adam' (1925) \n2 1 nev:' Os Adam' (1900) \n");
}

TEST(KetSzulo, KapcsolokEsHibak) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.GED", kKetSzulo);
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  const struct {
    std::vector<std::string> a;
    std::string uzenet;
  } esetek[] = {
      {{"adatok", "--apai", fa}, "csalfa: az --apai csak GEDCOM-fájlra érvényes"},
      {{"kozos", "--szigoru", fa, "1", "2"}, "csalfa: a --szigorú csak GEDCOM-fájlra érvényes"},
      {{"adatok", "--nevfa", ged}, "csalfa: a --névfa GEDCOM-fájlra nem érvényes"},
      {{"osok", "--apai", "--anyai", ged, "1"}, "csalfa: az --apai és az --anyai együtt nem érvényes"},
      {{"osok", ged, "@I99@"}, "csalfa: nincs ilyen azonosítójú személy: @I99@"},
      {{"osok", fa, "@I1@"}, "csalfa: a tag sorszáma nem egész szám: '@I1@'"},
      {{"osok", "--nemzedek", "-1", ged, "1"}, "csalfa: a --nemzedek értéke nem nemnegatív egész szám: '-1'"},
      {{"kep", "--osok", "1", "--utodok", "2", ged, mappa.Ut("k.dot")},
       "csalfa: a --család, az --ősök, az --utódok és a --rokon közül csak egy adható meg"},
      // Each switch once, and only where its command takes it.
      {{"osok", "--nemzedek", "1", "--nemzedek", "2", ged, "1"}, "csalfa: a --nemzedek kapcsoló többször szerepel"},
      {{"adatok", "--szigoru", "--szigoru", ged}, "csalfa: a --szigoru kapcsoló többször szerepel"},
      {{"adatok", "--csalad", "1", ged}, "csalfa: ismeretlen kapcsoló: --csalad"},
      {{"gedcom", "--apai", ged, mappa.Ut("k.csfa")}, "csalfa: ismeretlen kapcsoló: --apai"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::PrintToString(e.a));
    const Futas f = Futtat(e.a);
    EXPECT_EQ(f.kilepes, 2);
    EXPECT_NE(f.hiba.find(e.uzenet), std::string::npos) << f.hiba;
  }
  // Warnings as gedcom writes them; --szigoru refuses on any.
  const std::string hibas = mappa.Fajl("h.ged", "0 HEAD\n0 @I1@ INDI\n1 FAMC @F9@\n");
  const Futas figy = Futtat({"adatok", hibas});
  EXPECT_EQ(figy.kilepes, 0);
  EXPECT_EQ(figy.hiba, hibas + ":3: figyelmeztetés: nem létező rekordra mutat: @F9@\n");
  const Futas szigoru = Futtat({"adatok", "--szigoru", hibas});
  EXPECT_EQ(szigoru.kilepes, 1);
  EXPECT_NE(szigoru.hiba.find("csalfa: 1 figyelmeztetés miatt (--szigorú) elutasítva"), std::string::npos);
  EXPECT_EQ(szigoru.ki, "");
  const Futas rossz = Futtat({"adatok", mappa.Fajl("r.ged", "0 HAED\n")});
  EXPECT_EQ(rossz.kilepes, 1);
  EXPECT_NE(rossz.hiba.find(":1: a fájl nem 0 HEAD rekorddal kezdődik\ncsalfa: a GEDCOM-fájl elutasítva"),
            std::string::npos);
  // The listing of a GEDCOM file is a line's: the father's, or the mother's.
  const Futas lista = Futtat({"lista", "--anyai", ged});
  EXPECT_NE(lista.ki.find("\n8 'nev:' Kata Toth' (0) '->4\tos-szuloje:2\n"), std::string::npos) << lista.ki;
}

TEST(KetSzulo, KepMindketSzulovel) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged", kKetSzulo);
  const std::string dot = mappa.Ut("k.dot");
  ASSERT_EQ(Futtat({"kep", ged, dot}).kilepes, 0);
  const std::string szoveg = Tartalom(dot);
  const auto db = [&](const std::string& minta) {
    std::size_t n = 0;
    for (std::size_t p = 0; (p = szoveg.find(minta, p)) != std::string::npos; ++p) ++n;
    return n;
  };
  // Each family a node of its own, its spouses and children joined to it.
  EXPECT_EQ(Szamol(szoveg).csucsok, 12);
  EXPECT_EQ(Szamol(szoveg).elek, 0);
  EXPECT_EQ(db(" [shape=point"), 5U);
  EXPECT_EQ(db(" [arrowhead=none];"), 10U);  // the spouses
  EXPECT_NE(szoveg.find("  n7 -> c3 [arrowhead=none];\n  n4 -> c3 [arrowhead=none];\n  c3 -> n8;\n"),
            std::string::npos);
  EXPECT_EQ(db("shape=hexagon"), 12U);  // no one's sex is known
  ASSERT_EQ(Futtat({"kep", "--osok", "9", ged, dot}).kilepes, 0);
  EXPECT_EQ(Szamol(Tartalom(dot)).csucsok, 7);
  // One line draws its links as a tree file's.
  ASSERT_EQ(Futtat({"kep", "--apai", "--utodok", "@I1@", ged, dot}).kilepes, 0);
  EXPECT_EQ(Szamol(Tartalom(dot)).csucsok, 5);  // by fathers alone: 1, 3, 4, 6, 9
  EXPECT_EQ(Szamol(Tartalom(dot)).elek, 4);
  // Men, women and persons of unknown sex each in a style of their own.
  ASSERT_EQ(Futtat({"kep", mappa.Fajl("k.ged", kKartya), dot}).kilepes, 0);
  const std::string nemek = Tartalom(dot);
  const auto hany = [&](const std::string& minta) {
    std::size_t n = 0;
    for (std::size_t p = 0; (p = nemek.find(minta, p)) != std::string::npos; ++p) ++n;
    return n;
  };
  EXPECT_EQ(hany("shape=box, style=filled, fillcolor=\"#dbe8f6\""), 2U);
  EXPECT_EQ(hany("shape=box, style=\"rounded,filled\", fillcolor=\"#f8dfe8\""), 2U);
  EXPECT_EQ(hany("shape=hexagon"), 4U);
}

}  // namespace

namespace {

// Whether two tree files hold the same tree, value for value, link for link.
void UgyanazAFa(const std::string& a, const std::string& b) {
  CsalFa<TSzemely> x;
  CsalFa<TSzemely> y;
  ASSERT_FALSE(csalfa::FaBetolt(a, x));
  ASSERT_FALSE(csalfa::FaBetolt(b, y));
  ASSERT_EQ(x.TagDb(), y.TagDb());
  for (int i = 1; i <= x.TagDb(); ++i) {
    EXPECT_EQ(x.TagErtek(i).nev, y.TagErtek(i).nev) << i;
    EXPECT_EQ(x.TagErtek(i).szam, y.TagErtek(i).szam) << i;
    EXPECT_EQ(x.TagSzuloje(i), y.TagSzuloje(i)) << i;
  }
}

// A tree file out as GEDCOM and back in: the same tree, as a father line and
// as a mother line.
TEST(Gedcomba, FafajlOdaVissza) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  for (const char* vonal : {"--apai", "--anyai"}) {
    SCOPED_TRACE(vonal);
    const std::string ged = mappa.Ut("fa.ged");
    const Futas ki = Futtat({"gedcomba", vonal, fa, ged});
    ASSERT_EQ(ki.kilepes, 0) << ki.hiba;
    EXPECT_EQ(ki.ki, "személyek: 7\nkapcsolatok: 4\n");
    EXPECT_EQ(ki.hiba, Fuz("CsalFa(", fa, ") feltöltés.\n"));
    EXPECT_NE(Tartalom(ged).find(std::string(vonal) == "--apai" ? "1 HUSB @I1@\n" : "1 WIFE @I1@\n"),
              std::string::npos);
    const std::string vissza = mappa.Ut("vissza.csfa");
    const Futas be = Futtat({"gedcom", vonal == std::string("--apai") ? "--szigoru" : "--anyai", ged, vissza});
    ASSERT_EQ(be.kilepes, 0) << be.hiba;
    EXPECT_NE(be.ki.find("figyelmeztetések: 0\n"), std::string::npos);
    UgyanazAFa(fa, vissza);
  }
  const Futas nevfa = Futtat({"gedcomba", "--nevfa", mappa.Fajl("nev.csfa", kNevFa), mappa.Ut("nev.ged")});
  ASSERT_EQ(nevfa.kilepes, 0) << nevfa.hiba;
  EXPECT_NE(Tartalom(mappa.Ut("nev.ged")).find("0 @I2@ INDI\n1 NAME Bela\n1 FAMS @F1@\n"), std::string::npos);
}

// A family with both parents out and in again answers alike.
TEST(Gedcomba, CsaladOdaVissza) {
  const IdeiglenesMappa mappa;
  const std::string be = mappa.Fajl("be.ged", kKetSzulo);
  const std::string ki = mappa.Ut("ki.ged");
  const Futas f = Futtat({"gedcomba", be, ki});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki, "személyek: 12\nkapcsolatok: 12\n");
  // Every question, "FA" standing for the file asked.
  const std::vector<std::vector<std::string>> kerdesek = {
      {"adatok", "FA"},      {"kozos", "FA", "9", "11"}, {"rokon", "FA", "9", "11"}, {"osok", "FA", "11"},
      {"utodok", "FA", "1"}, {"keres", "FA", "kovacs"},  {"lista", "--anyai", "FA"}, {"kep", "FA", "DOT"}};
  for (const std::vector<std::string>& kerdes : kerdesek) {
    SCOPED_TRACE(testing::PrintToString(kerdes));
    const auto kerdez = [&](const std::string& fajl) {
      std::vector<std::string> a = kerdes;
      std::replace(a.begin(), a.end(), std::string("FA"), fajl);
      std::replace(a.begin(), a.end(), std::string("DOT"), mappa.Ut("kep.dot"));
      Futas valasz = Futtat(a);
      EXPECT_EQ(valasz.kilepes, 0) << valasz.hiba;
      // The listing names its file; the cross-references are @I<index>@ in both.
      for (std::size_t p; (p = valasz.ki.find(fajl)) != std::string::npos;) valasz.ki.replace(p, fajl.size(), "FA");
      return valasz.ki + Tartalom(mappa.Ut("kep.dot"));
    };
    EXPECT_EQ(kerdez(ki), kerdez(be));
  }
}

TEST(Gedcomba, HibakEsElutasitas) {
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  const std::string ged = mappa.Fajl("be.ged", kKetSzulo);
  const std::string ki = mappa.Ut("ki.ged");
  const struct {
    std::vector<std::string> a;
    std::string uzenet;
  } esetek[] = {
      {{"gedcomba", fa}, "csalfa: a parancs egy fát és egy kimeneti GEDCOM-fájlt vár"},
      {{"gedcomba", "--apai", "--anyai", fa, ki}, "csalfa: az --apai és az --anyai együtt nem érvényes"},
      {{"gedcomba", "--szigoru", fa, ki}, "csalfa: a --szigorú csak GEDCOM-fájlra érvényes"},
      {{"gedcomba", "--nevfa", ged, ki}, "csalfa: a --névfa GEDCOM-fájlra nem érvényes"},
      {{"gedcomba", fa, ""}, "csalfa: üres a kimeneti fájl neve"},
      {{"gedcomba", ged, ged}, "csalfa: a kimenet ugyanaz a fájl, mint a bemenet"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(testing::PrintToString(eset.a));
    const Futas f = Futtat(eset.a);
    EXPECT_EQ(f.kilepes, 2);
    EXPECT_NE(f.hiba.find(eset.uzenet), std::string::npos) << f.hiba;
  }
  EXPECT_FALSE(std::filesystem::exists(ki));

  // A name GEDCOM cannot hold: nothing written, the old file kept.
  const std::string regi = mappa.Fajl("regi.ged", "regi\n");
  const Futas perjel = Futtat({"gedcomba", mappa.Fajl("p.csfa", "2 1\n1900 Kis Pal\n1920 Kis/Nagy Eva\n2 1\n"), regi});
  EXPECT_EQ(perjel.kilepes, 1);
  EXPECT_EQ(perjel.ki, "");
  EXPECT_NE(perjel.hiba.find(Fuz("csalfa: ", regi, ": a 2. tag nem írható GEDCOM-ba: a neve perjelet")),
            std::string::npos)
      << perjel.hiba;
  EXPECT_NE(perjel.hiba.find(Fuz("csalfa: ", regi, " változatlan\n")), std::string::npos);
  EXPECT_EQ(Tartalom(regi), "regi\n");
  // The target may not be a directory, as for every output.
  const Futas mappaba = Futtat({"gedcomba", fa, mappa.Ut("")});
  EXPECT_EQ(mappaba.kilepes, 1);
  EXPECT_NE(mappaba.hiba.find("a cél könyvtár, nem fájl"), std::string::npos) << mappaba.hiba;
}

}  // namespace

namespace {

TEST(Adatlap, GedcomKartya) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("k.ged", kKartya);
  const Futas f = Futtat({"adatlap", ged, "Jeno"});
  EXPECT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki,
            "személy: 3 @C@ Jeno Erdos (~kb.1900 +>1945)\n"
            "név: Jeno /Erdos/\n"
            "neme: férfi\n"
            "keresztelő: 1900 körül, Eger\n"
            "temetés: 1945 után\n"
            "apa: 1 @A@ Jozsef Nagy (*1870)\n"
            "anya: 2 @B@ Rozalia Kis\n"
            "testvér: 4 @D@ Teri Erdos\n"
            "féltestvér: 5 @E@ Mari Erdos\n"
            "házastárs: 6 @G@ Anna Szabo\n"
            "házasság: 1925, Vac\n"
            "válás: igen\n"
            "gyermek: 7 @H@ Lajos Erdos\n"
            "házastárs: ismeretlen\n"
            "házasság: Pecs\n"
            "gyermek: 8 @I@ Pista (+)\n");
  EXPECT_EQ(
      Futtat({"adatlap", ged, "@I@"}).ki,
      "személy: 8 @I@ Pista (+)\nnév: Pista\nneme: ismeretlen\nhalál: igen\napa: 3 @C@ Jeno Erdos (~kb.1900 +>1945)\n"
      "féltestvér: 7 @H@ Lajos Erdos\n");
  // A tree file: the parent, the other children of the parent, the children.
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  EXPECT_EQ(Futtat({"adatlap", fa, "3"}).ki,
            "személy: 3 nev:' Kis Adam' (1925) \nszülő: 1 nev:' Os Adam' (1900) \n"
            "testvér: 4 nev:' Kis Eva' (1928) \ngyermek: 5 nev:' Kis Peti' (1950) \n");
}

// gedcomba of a GEDCOM input keeps every person as its card shows it.
TEST(Adatlap, GedcombaUtanIs) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("k.ged", kKartya);
  const std::string vissza = mappa.Ut("vissza.ged");
  ASSERT_EQ(Futtat({"gedcomba", ged, vissza}).kilepes, 0);
  for (int i = 1; i <= 8; ++i) {
    const std::string tag = std::to_string(i);
    EXPECT_EQ(Futtat({"adatlap", vissza, tag}).ki, Futtat({"adatlap", ged, tag}).ki) << i;
  }
}

// Every fact of a person on its card: its names, its adoptive and foster
// parents, its life in the order of its dates with ages, notes, numbered
// sources, media, associations; and the same card after gedcomba.
const char kTenyek[] =
    "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME /Kovács/ Ödön\n2 NICK Ödi\n1 NAME Ödön /Szabó/\n2 TYPE married\n1 SEX M\n"
    "1 BIRT\n2 DATE 3 MAR 1850\n2 PLAC Pest\n1 CHR\n2 DATE 10 MAR 1850\n2 SOUR @S1@\n3 PAGE 12. o.\n3 QUAY 3\n"
    "1 OCCU tanító\n2 DATE 1880\n1 EVEN\n2 TYPE Koronázás\n2 DATE @#DFRENCH R@ 2 PLUV 1\n"
    "1 DEAT\n2 DATE 1 MAY 1920\n2 CAUS tüdőgyulladás\n1 _MILT huszár\n2 DATE 1870\n"
    "1 NOTE első\n2 CONT második\n1 SOUR Családi Biblia\n1 OBJE\n2 FILE kep.jpg\n3 FORM jpg\n"
    "1 ASSO @I2@\n2 RELA Keresztapa\n1 FAMC @F1@\n1 FAMC @F2@\n2 PEDI foster\n"
    "0 @I2@ INDI\n1 NAME János /Kovács/\n1 SEX M\n"
    "0 @I3@ INDI\n1 NAME Anna /Tóth/\n1 SEX F\n"
    "0 @I4@ INDI\n1 NAME Béla /Kovács/\n1 BIRT\n2 DATE 2 MAY 1876\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"
    "0 @F2@ FAM\n1 WIFE @I3@\n1 CHIL @I1@\n"
    "0 @F3@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 1 JUN 1875\n1 DIV N\n1 CHIL @I4@\n"
    "0 @S1@ SOUR\n1 TITL Anyakönyv\n"
    "0 TRLR\n";

TEST(Adatlap, MindenTenye) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("t.ged", kTenyek);
  const Futas f = Futtat({"adatlap", ged, "@I1@"});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki,
            "személy: 1 @I1@ Kovács Ödön (*1850 +1920)\n"
            "név: /Kovács/ Ödön\n"
            "neme: férfi\n"
            "születés: 1850. március 3., Pest\n"
            "keresztelő: 1850. március 10.\n"
            "halál: 1920. május 1.\n"
            "apa: 2 @I2@ János Kovács\n"
            "nevelőanya: 3 @I3@ Anna Tóth\n"
            "házastárs: ismeretlen\n"
            "házasság: 1875. június 1.\n"
            "gyermek: 4 @I4@ Béla Kovács (*1876)\n"
            "nevei:\n"
            "  /Kovács/ Ödön (becenév: Ödi)\n"
            "  Ödön /Szabó/ (házassági név)\n"
            "élete:\n"
            "  esemény (Koronázás): 1793. január 21. (francia forradalmi naptár: 2 PLUV 1)\n"
            "  születés: 1850. március 3., Pest\n"
            "  keresztelő: 1850. március 10. [1]\n"
            "  _MILT: huszár, 1870, kb. 20 évesen\n"
            "  házasság: 1875. június 1., 25 évesen\n"
            "  gyermeke született: 1876. május 2., 26 évesen: 4 @I4@ Béla Kovács (*1876)\n"
            "  foglalkozás: tanító, 1880, kb. 30 évesen\n"
            "  halál: 1920. május 1., 70 évesen, oka: tüdőgyulladás\n"
            "jegyzetek:\n"
            "  első\n"
            "  második\n"
            "források:\n"
            "  [1] Anyakönyv; hely a forrásban: 12. o.; megbízhatóság: közvetlen, elsődleges\n"
            "  [2] Családi Biblia\n"
            "médiák:\n"
            "  kep.jpg (jpg)\n"
            "társított személyek:\n"
            "  Keresztapa: 2 @I2@ János Kovács\n");
  // A card with nothing beyond its first lines ends there; the foster
  // family's child is its foster child, on the card and in kinship.
  EXPECT_EQ(Futtat({"adatlap", ged, "@I3@"}).ki,
            "személy: 3 @I3@ Anna Tóth\nnév: Anna /Tóth/\nneme: nő\nházastárs: ismeretlen\n"
            "nevelt gyermek: 1 @I1@ Kovács Ödön (*1850 +1920)\n");
  EXPECT_EQ(Futtat({"rokon", ged, "@I3@", "@I1@"}).ki, "Anna Tóth (3) Kovács Ödön (1) nevelőanyja.\n");
  EXPECT_EQ(Futtat({"rokon", ged, "@I1@", "@I3@"}).ki, "Kovács Ödön (1) Anna Tóth (3) nevelt fia.\n");
  // As data.
  const Futas j = Futtat({"adatlap", "--json", ged, "@I1@"});
  ASSERT_EQ(j.kilepes, 0) << j.hiba;
  for (const char* resz :
       {"\"kapcsolat\":\"nevelt\"", "\"becenev\":\"Ödi\"",
        "\"tag\":\"OCCU\",\"cimke\":\"foglalkozás\",\"ertek\":\"tanító\"",
        "\"naptar\":\"francia\",\"ev\":1,\"ho\":5,\"nap\":2,\"pontossag\":\"pontos\",\"napSzam\":2375961",
        "\"kor\":{\"ev\":70,\"korul\":false}", "\"oldal\":\"12. o.\",\"minoseg\":3", "\"viszony\":\"Keresztapa\"",
        "\"jegyzetek\":[\"első\\nmásodik\"]"}) {
    EXPECT_NE(j.ki.find(resz), std::string::npos) << resz << " in\n" << j.ki;
  }
  // Written back out and read again, every card is the same.
  const std::string vissza = mappa.Ut("vissza.ged");
  ASSERT_EQ(Futtat({"gedcomba", ged, vissza}).kilepes, 0);
  for (int i = 1; i <= 4; ++i) {
    const std::string tag = std::to_string(i);
    EXPECT_EQ(Futtat({"adatlap", vissza, tag}).ki, Futtat({"adatlap", ged, tag}).ki) << i;
    EXPECT_EQ(Futtat({"adatlap", "--json", vissza, tag}).ki.size(), Futtat({"adatlap", "--json", ged, tag}).ki.size());
  }
}

// kép --rokon draws the persons of every line between the two, each
// line's path and common ancestors, the two and the ancestors marked.
TEST(Kep, RokonsagRajza) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("t.ged", kTenyek);
  const std::string dot = mappa.Ut("r.dot");
  const Futas f = Futtat({"kép", "--rokon", "@I3@", "@I4@", ged, dot});
  ASSERT_EQ(f.kilepes, 0) << f.hiba;
  const std::string d = Tartalom(dot);
  // Anna fostered Ödön, Béla's father: her foster son's son is no kin of
  // hers, and only the two are drawn.
  for (const char* n : {"n3 ", "n4 "}) EXPECT_NE(d.find(n), std::string::npos) << n;
  const Futas g = Futtat({"kép", "--rokon", "@I2@", "@I4@", ged, dot});
  ASSERT_EQ(g.kilepes, 0) << g.hiba;
  const std::string e = Tartalom(dot);
  // János, Ödön's father, Béla's grandfather: the path and its ancestor.
  for (const char* n : {"n1 ", "n2 ", "n4 "}) EXPECT_NE(e.find(n), std::string::npos) << n;
  EXPECT_EQ(e.find("n3 "), std::string::npos);
  EXPECT_NE(e.find("penwidth=3"), std::string::npos);
  // The page marks them too: János and Béla, the second and the third of
  // the three drawn in index order (Ödön, János, Béla).
  const std::string html = mappa.Ut("r.html");
  ASSERT_EQ(Futtat({"kép", "--rokon", "@I2@", "@I4@", ged, html}).kilepes, 0);
  EXPECT_NE(Tartalom(html).find("\"kiemelt\":[1,2]"), std::string::npos);
  // Only one drawing's selection at a time, and of a GEDCOM family.
  EXPECT_EQ(Futtat({"kép", "--rokon", "1", "2", "--ősök", "1", ged, dot}).kilepes, 2);
}

// A member named by its name: one equal to it, folded, before one holding it.
TEST(Adatlap, NevSzerint) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("k.ged", kKartya);
  const struct {
    std::string nev;
    int kilepes;
    std::string ki;
    std::string hiba;
  } esetek[] = {
      {"jeno erdos", 0, "0 3 @C@ Jeno Erdos (~kb.1900 +>1945)\n", ""},
      {"JEN\xC3\x96", 0, "0 3 @C@ Jeno Erdos (~kb.1900 +>1945)\n", ""},
      {"Pista", 0, "0 8 @I@ Pista (+)\n", ""},
      {"erdos", 2, "",
       "csalfa: több személy illik rá: \"erdos\"\n3 @C@ Jeno Erdos (~kb.1900 +>1945)\n4 @D@ Teri Erdos\n"
       "5 @E@ Mari Erdos\n7 @H@ Lajos Erdos\n"},
      {"Bela", 2, "", "csalfa: nincs ilyen személy: \"Bela\"\n"},
      {"-1", 2, "", "csalfa: nincs ilyen személy: \"-1\"\n"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const Futas f = Futtat({"osok", "--nemzedek", "0", ged, e.nev});
    EXPECT_EQ(f.kilepes, e.kilepes);
    EXPECT_EQ(f.ki, e.ki);
    EXPECT_EQ(f.hiba, e.hiba);
  }
  // At most 20 of many, then "...".
  std::string sok = "0 HEAD\n1 CHAR UTF-8\n";
  for (int i = 1; i <= 25; ++i) sok += "0 @P" + std::to_string(i) + "@ INDI\n1 NAME Kovacs " + std::to_string(i) + "\n";
  const Futas f = Futtat({"adatlap", mappa.Fajl("sok.ged", sok + "0 TRLR\n"), "kovacs"});
  EXPECT_EQ(f.kilepes, 2);
  EXPECT_EQ(f.ki, "");
  EXPECT_NE(f.hiba.find("\n20 @P20@ Kovacs 20\n...\n"), std::string::npos) << f.hiba;
  EXPECT_EQ(f.hiba.find("@P21@"), std::string::npos);
}

// A person the file names not, as many real files and the GEDCOM 7 test
// files have, leaves every lookup by name and every answer whole.
TEST(Adatlap, NevtelenSzemely) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl(
      "n.ged",
      "0 HEAD\n1 CHAR UTF-8\n0 @N@ INDI\n1 SEX M\n1 FAMS @F@\n0 @E@ INDI\n1 NAME Elizabeth /Windsor/\n1 FAMC @F@\n"
      "0 @S@ INDI\n1 NAME /Scobell/\n0 @F@ FAM\n1 HUSB @N@\n1 CHIL @E@\n0 TRLR\n");
  const struct {
    std::vector<std::string> parancs;
    std::string ki;
  } esetek[] = {
      {{"adatlap", ged, "Elizabeth"},
       "személy: 2 @E@ Elizabeth Windsor\nnév: Elizabeth /Windsor/\nneme: ismeretlen\napa: 1 @N@\n"},
      {{"adatlap", ged, "@N@"},
       "személy: 1 @N@\nneme: férfi\nházastárs: ismeretlen\ngyermek: 2 @E@ Elizabeth Windsor\n"},
      {{"adatlap", ged, "scobell"}, "személy: 3 @S@ Scobell\nnév: /Scobell/\nneme: ismeretlen\n"},
      {{"rokon", ged, "1", "2"}, "névtelen (1) Elizabeth Windsor (2) apja.\n"},
      {{"keres", ged, "windsor"}, "2 @E@ Elizabeth Windsor\ntalálatok: 1\n"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.parancs[0] + " " + e.parancs.back());
    const Futas f = Futtat(e.parancs);
    EXPECT_EQ(f.kilepes, 0) << f.hiba;
    EXPECT_EQ(f.ki, e.ki);
  }
  const Futas nincs = Futtat({"osok", ged, "Victoria"});
  EXPECT_EQ(nincs.kilepes, 2);
  EXPECT_EQ(nincs.hiba, "csalfa: nincs ilyen személy: \"Victoria\"\n");
}

// Names in any script are found as typed in lower case, as Unicode folds
// them: a Cyrillic name, read from a Windows-1251 file, and a Greek one.
TEST(Adatlap, NevMindenIrassal) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl(
      "c.ged",
      "0 HEAD\n1 CHAR WINDOWS-1251\n0 @I@ INDI\n1 NAME \xC8\xE2\xE0\xED /\xCF\xE5\xF2\xF0\xEE\xE2/\n"  // Иван /Петров/
      "0 @S@ INDI\n1 NAME \xD1\xEE\xEA\xF0\xE0\xF2\n0 TRLR\n");                                        // Сократ
  const std::string ivan = "1 @I@ \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2";
  EXPECT_EQ(Futtat({"keres", ged, "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"}).ki, ivan + "\ntalálatok: 1\n");
  const Futas osok =
      Futtat({"osok", ged, "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD \xD0\xBF\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"});
  EXPECT_EQ(osok.kilepes, 0) << osok.hiba;
  EXPECT_EQ(osok.ki, "0 " + ivan + "\n");
  const std::string gorog = mappa.Fajl("g.ged",
                                       "0 HEAD\n1 CHAR UTF-8\n0 @G@ INDI\n1 NAME "
                                       "\xCE\xA3\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82\n0 TRLR\n");
  EXPECT_EQ(Futtat({"keres", gorog, "\xCF\x83\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82"}).kilepes, 0);
  EXPECT_NE(Futtat({"keres", gorog, "\xCF\x83\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82"}).ki.find("@G@"),
            std::string::npos);
}

// A file's control characters reach no terminal raw: every text answer
// writes them as \xNN; a line of a value (CONT) keeps the answer's line
// whole; a spreadsheet's field takes no character that ends a line.
TEST(Adatlap, VezerloKarakterekLathatoan) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl(
      "v.ged",
      "0 HEAD\n1 CHAR UTF-8\n0 @V@ INDI\n1 NAME Evil\x1b[2J /Red\x07/\n1 BIRT\n2 DATE 1900\n2 PLAC Gen\x1b]0;x\x07"
      "eve\n0 @C@ INDI\n1 NAME Anna\n2 CONT Maria /Kis/\n0 @T@ INDI\n1 NAME Vera /\x0b\x0c\xC2\x85\xE2\x80\xA8x/\n0 "
      "TRLR\n");
  EXPECT_EQ(Futtat({"keres", ged, "evil"}).ki, "1 @V@ Evil\\x1b[2J Red\\x07 (*1900)\ntalálatok: 1\n");
  EXPECT_EQ(Futtat({"adatlap", ged, "@V@"}).ki,
            "személy: 1 @V@ Evil\\x1b[2J Red\\x07 (*1900)\nnév: Evil\\x1b[2J /Red\\x07/\nneme: ismeretlen\n"
            "születés: 1900, Gen\\x1b]0;x\\x07eve\n");
  EXPECT_EQ(Futtat({"rokon", ged, "1", "1"}).ki, "Evil\\x1b[2J Red\\x07 (1) ugyanaz a személy.\n");
  const Futas cont = Futtat({"adatlap", ged, "@C@"});
  EXPECT_EQ(cont.ki, "személy: 2 @C@ Anna Maria Kis\nnév: Anna\\x0aMaria /Kis/\nneme: ismeretlen\n");
  // In a tree file too.
  const std::string fa = mappa.Fajl("v.csfa", "1 0\n1900 Evil\x1b[2J\n1 0\n");
  EXPECT_EQ(Futtat({"adatlap", fa, "1"}).ki, "személy: 1 nev:' Evil\\x1b[2J' (1900) \n");
  // TSV: a blank for each of them.
  const Futas tsv = Futtat({"keres", "--tsv", ged, "vera"});
  EXPECT_NE(tsv.ki.find("\tVera     x\t    x\tVera\t"), std::string::npos) << tsv.ki;
}

}  // namespace

namespace {

// The habits people have from other tools: --version, --switch=value, short
// forms.
TEST(Szokasok, VerzioEsKapcsolok) {
  for (const char* v : {"--version", "-V"}) {
    const Futas f = Futtat({v});
    EXPECT_EQ(f.kilepes, 0);
    EXPECT_EQ(f.ki, "csalfa " CSALFA_VERSION "\n");
  }
  const IdeiglenesMappa mappa;
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  const std::string vart = Futtat({"osok", "--nemzedek", "1", fa, "5"}).ki;
  EXPECT_EQ(vart, "0 5 nev:' Kis Peti' (1950) \n1 3 nev:' Kis Adam' (1925) \n");
  EXPECT_EQ(Futtat({"osok", "--nemzedek=1", fa, "5"}).ki, vart);
  EXPECT_EQ(Futtat({"osok", "-n", "1", fa, "5"}).ki, vart);
  EXPECT_EQ(Futtat({"osok", fa, "5", "-n", "1"}).ki, vart);
  EXPECT_EQ(Futtat({"osok", "-h"}).ki, Futtat({"osok", "--help"}).ki);
  EXPECT_NE(Futtat({"osok", "--nemzedek="}).hiba.find("a --nemzedek értéke nem nemnegatív egész szám: ''"),
            std::string::npos);
}

}  // namespace

namespace {

// A GEDCOM file is told by its first line, whatever its name.
TEST(Szokasok, GedcomATartalmarol) {
  using namespace std::string_view_literals;
  const struct {
    std::string eleje;
    bool gedcom;
  } esetek[] = {
      {"0 HEAD\n", true},
      {"0 HEAD", true},
      {"0  HEAD\r\n1 CHAR UTF-8\r\n", true},
      {"\xEF\xBB\xBF"
       "0 HEAD\n",
       true},
      {std::string("\xFF\xFE"
                   "0\0 \0H\0E\0A\0D\0\n\0"sv),
       true},
      {std::string("\xFE\xFF\0"
                   "0\0 \0H\0E\0A\0D\0\n"sv),
       true},
      {std::string("0\0 \0H\0E\0A\0D\0"sv), true},
      {"  0 HEAD\n", true},
      {"0 HEADER\n", false},
      {"0HEAD\n", false},
      {"1 HEAD\n", false},
      {"7 5\n1900 Os Adam\n", false},
      {"", false},
  };
  for (const auto& e : esetek) EXPECT_EQ(eszkoz::GedcomEleje(e.eleje), e.gedcom) << testing::PrintToString(e.eleje);
  const IdeiglenesMappa mappa;
  const std::string nev = mappa.Fajl("csalad", kKetSzulo);
  const Futas f = Futtat({"adatok", nev});
  EXPECT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki,
            "tagok: 12\nkapcsolatok: 12\nösszefüggő csoportok: 1\nnemzedékek: 4\nlegnagyobb csoport: 12 tag, őse: 1\n");
}

// "-" is standard input as an input, of either kind, and standard output as
// an output, each byte as a file would get it, the counts then on standard
// error; a file named so is ./-; nothing is left behind.
TEST(Szokasok, KotojelMindketIranyban) {
  const IdeiglenesMappa mappa;
  // The tool's temporary files go into a folder of this test's own.
  const IdeiglenesMappa ideiglenes;
  const teszt::IdeiglenesMappaKent ideiglenesKent(ideiglenes.Ut(""));
  const auto ideiglenesek = [&] {
    std::vector<std::string> nevek;
    for (const auto& e : std::filesystem::directory_iterator(ideiglenes.Ut(""))) nevek.push_back(e.path().string());
    std::sort(nevek.begin(), nevek.end());
    return nevek;
  };
  const std::vector<std::string> elotte = ideiglenesek();
  const std::string ged = mappa.Fajl("csalad.ged", kKetSzulo);
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  for (const std::string& be : {ged, fa}) {
    SCOPED_TRACE(be);
    const Futas fajlbol = Futtat({"adatok", be});
    const Futas bemenetrol = teszt::FuttatBemenettel({"adatok", "-"}, Tartalom(be));
    EXPECT_EQ(bemenetrol.kilepes, 0) << bemenetrol.hiba;
    EXPECT_EQ(bemenetrol.ki, fajlbol.ki);
  }
  // Messages name it as its user did.
  const Futas figyelmeztet =
      teszt::FuttatBemenettel({"adatok", "-"}, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 FAMC @F9@\n0 TRLR\n");
  EXPECT_EQ(figyelmeztet.hiba, "-:4: figyelmeztetés: nem létező rekordra mutat: @F9@\n");
  EXPECT_EQ(teszt::FuttatBemenettel({"lista", "-"}, "2 1\nAnna\n").hiba,
            "CsalFa(-) feltöltés.\n-:2: hibás tagérték (1. tag)\n"
            "!!! A feltöltés sikertelen. Változatlan CsalFa. !!!\n");

  // Standard output: the bytes the file gets; the counts on standard error.
  const struct {
    std::vector<std::string> parancs;  // the output last
    std::string ki;                    // a file for it
    bool jelentes;                     // whether the command reports counts
  } kimenetek[] = {
      {{"gedcomba", fa}, "ki.ged", true},
      {{"gedcom", ged}, "ki.csfa", true},
      {{"kivonat", "--osok", "3", ged}, "kivonat.ged", true},
      {{"kep", ged}, "kep.dot", false},
  };
  for (const auto& e : kimenetek) {
    SCOPED_TRACE(testing::PrintToString(e.parancs));
    std::vector<std::string> fajlba = e.parancs;
    fajlba.push_back(mappa.Ut(e.ki));
    const Futas f = Futtat(fajlba);
    ASSERT_EQ(f.kilepes, 0) << f.hiba;
    std::vector<std::string> kimenetre = e.parancs;
    kimenetre.emplace_back("-");
    const Futas s = Futtat(kimenetre);
    ASSERT_EQ(s.kilepes, 0) << s.hiba;
    EXPECT_EQ(s.ki, Tartalom(mappa.Ut(e.ki)));
    if (e.jelentes) {
      EXPECT_NE(f.ki, "");
      EXPECT_NE(s.hiba.find(f.ki), std::string::npos) << s.hiba;
    }
  }
  // Both ways at once: a GEDCOM file in, a tree file out.
  const Futas at = teszt::FuttatBemenettel({"gedcom", "-", "-"}, Tartalom(ged));
  EXPECT_EQ(at.kilepes, 0) << at.hiba;
  EXPECT_EQ(at.ki, Tartalom(mappa.Ut("ki.csfa")));
  if (VanDot()) {
    const Futas svg = Futtat({"kep", "--formatum", "svg", ged, "-"});
    EXPECT_EQ(svg.kilepes, 0) << svg.hiba;
    EXPECT_NE(svg.ki.find("<svg"), std::string::npos);
  }
  EXPECT_EQ(Futtat({"kep", "--formatum", "gif", ged, "-"}).kilepes, 2);

  // A file named "-" is ./- both ways.
  {
    const auto regi = std::filesystem::current_path();
    std::filesystem::current_path(mappa.Ut(""));
    const Futas ki = Futtat({"gedcomba", fa, "./-"});
    const Futas be = Futtat({"adatok", "./-"});
    std::filesystem::current_path(regi);
    EXPECT_EQ(ki.kilepes, 0) << ki.hiba;
    EXPECT_EQ(Tartalom(mappa.Ut("-")).rfind("0 HEAD", 0), 0U);
    EXPECT_EQ(be.kilepes, 0) << be.hiba;
    EXPECT_EQ(be.ki.rfind("tagok: 7\n", 0), 0U) << be.ki;
  }
  EXPECT_EQ(ideiglenesek(), elotte) << "temporary files left behind";
}

// A zip of `bejegyzesek` (name, content), stored without compression, as
// GEDZIP files may be: written here, so that the test needs no zip tool.
std::string TaroltZip(const std::vector<std::pair<std::string, std::string>>& bejegyzesek) {
  const auto crc32 = [](std::string_view s) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char b : s) {
      c ^= static_cast<unsigned char>(b);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320U & (0U - (c & 1U)));
    }
    return ~c;
  };
  const auto le = [](std::string& ki, std::uint32_t x, int bajt) {
    for (int i = 0; i < bajt; ++i) ki += static_cast<char>((x >> (8 * i)) & 0xFFU);
  };
  std::string ki;
  std::string kozponti;
  for (const auto& [nev, tartalom] : bejegyzesek) {
    const auto hol = static_cast<std::uint32_t>(ki.size());
    const std::uint32_t crc = crc32(tartalom);
    const auto meret = static_cast<std::uint32_t>(tartalom.size());
    const auto nevHossz = static_cast<std::uint32_t>(nev.size());
    le(ki, 0x04034b50U, 4);
    for (const std::uint32_t x : {20U, 0U, 0U, 0U, 0U}) le(ki, x, 2);  // version, flags, method, time, date
    le(ki, crc, 4);
    le(ki, meret, 4);
    le(ki, meret, 4);
    le(ki, nevHossz, 2);
    le(ki, 0, 2);
    ki += nev;
    ki += tartalom;
    le(kozponti, 0x02014b50U, 4);
    for (const std::uint32_t x : {20U, 20U, 0U, 0U, 0U, 0U}) le(kozponti, x, 2);
    le(kozponti, crc, 4);
    le(kozponti, meret, 4);
    le(kozponti, meret, 4);
    le(kozponti, nevHossz, 2);
    for (int i = 0; i < 4; ++i) le(kozponti, 0, 2);  // extra, comment, disk, internal attributes
    le(kozponti, 0, 4);                              // external attributes
    le(kozponti, hol, 4);
    kozponti += nev;
  }
  const auto kozpontHol = static_cast<std::uint32_t>(ki.size());
  ki += kozponti;
  le(ki, 0x06054b50U, 4);
  le(ki, 0, 2);
  le(ki, 0, 2);
  le(ki, static_cast<std::uint32_t>(bejegyzesek.size()), 2);
  le(ki, static_cast<std::uint32_t>(bejegyzesek.size()), 2);
  le(ki, static_cast<std::uint32_t>(kozponti.size()), 4);
  le(ki, kozpontHol, 4);
  le(ki, 0, 2);
  return ki;
}

// A GEDZIP file (GEDCOM 7's zip of a file and its media) is read as the
// gedcom.ged within it, as a file or from standard input; one without it,
// or a damaged one, is refused by name. A build without libzip says so.
TEST(Szokasok, Gedzip) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged", kKetSzulo);
  const std::string gdz = mappa.Fajl("csalad.gdz", TaroltZip({{"kep.jpg", "JFIF"}, {"gedcom.ged", kKetSzulo}}));
  const Futas f = Futtat({"adatok", gdz});
  if (f.hiba.find("libzip nélkül") != std::string::npos) {
    EXPECT_EQ(f.kilepes, 1);
    EXPECT_NE(f.hiba.find("csalad.gdz: GEDZIP- (.gdz) fájl"), std::string::npos) << f.hiba;
    GTEST_SKIP() << "libzip nélkül készült";
  }
  EXPECT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_EQ(f.ki, Futtat({"adatok", ged}).ki);
  EXPECT_EQ(teszt::FuttatBemenettel({"adatok", "-"}, Tartalom(gdz)).ki, f.ki);
  EXPECT_EQ(Futtat({"adatlap", gdz, "9"}).ki, Futtat({"adatlap", ged, "9"}).ki);
  const struct {
    std::string tartalom;
    const char* hiba;
  } rosszak[] = {
      {TaroltZip({{"media/kep.jpg", "JFIF"}}), "a GEDZIP- (.gdz) fájlban nincs gedcom.ged"},
      {"PK\3\4 nem zip", "a GEDZIP- (.gdz) fájl nem olvasható"},
  };
  for (const auto& r : rosszak) {
    const Futas rossz = Futtat({"adatok", mappa.Fajl("rossz.gdz", r.tartalom)});
    EXPECT_EQ(rossz.kilepes, 1);
    EXPECT_NE(rossz.hiba.find(r.hiba), std::string::npos) << rossz.hiba;
  }
}

#if defined(__unix__)
// A pipe named on the command line, a FIFO or bash's <(...) as /dev/fd/N,
// is read whole as a file would be: its kind told by its content without a
// byte lost, and read again where the command reads twice (kivonat).
TEST(Szokasok, CsoMintFajl) {
  const IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged", kKetSzulo);
  const std::string fa = mappa.Fajl("fa.csfa", kSzemelyFa);
  // Runs `parancs` with `be` (in it, "CSO" for the pipe) fed `tartalom`
  // through a pipe of the kind `fifo` says, from a thread of its own.
  const auto csobol = [&](bool fifo, std::vector<std::string> parancs, const std::string& tartalom) {
    std::string ut;
    int iro = -1;
    int olvaso = -1;
    if (fifo) {
      ut = mappa.Ut("cso");
      std::filesystem::remove(ut);
      EXPECT_EQ(::mkfifo(ut.c_str(), 0600), 0);
    } else {
      int vegek[2];
      EXPECT_EQ(::pipe(vegek), 0);
      olvaso = vegek[0];
      iro = vegek[1];
      ut = "/dev/fd/" + std::to_string(olvaso);
    }
    std::thread ir([&] {
      const int fd = fifo ? ::open(ut.c_str(), O_WRONLY) : iro;
      std::string_view maradt = tartalom;
      while (!maradt.empty()) {
        const ssize_t db = ::write(fd, maradt.data(), maradt.size());
        if (db <= 0) break;
        maradt.remove_prefix(static_cast<std::size_t>(db));
      }
      ::close(fd);
    });
    for (std::string& sz : parancs) {
      if (sz == "CSO") sz = ut;
    }
    Futas f = Futtat(parancs);
    ir.join();
    if (olvaso >= 0) ::close(olvaso);
    return f;
  };
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "/dev/fd");
    for (const std::string& be : {ged, fa}) {
      const Futas f = csobol(fifo, {"adatok", "CSO"}, Tartalom(be));
      EXPECT_EQ(f.kilepes, 0) << f.hiba;
      EXPECT_EQ(f.ki, Futtat({"adatok", be}).ki);
    }
    const Futas kivonat = csobol(fifo, {"kivonat", "--osok", "3", "CSO", mappa.Ut("cso.ged")}, Tartalom(ged));
    EXPECT_EQ(kivonat.kilepes, 0) << kivonat.hiba;
    ASSERT_EQ(Futtat({"kivonat", "--osok", "3", ged, mappa.Ut("fajl.ged")}).kilepes, 0);
    EXPECT_EQ(Tartalom(mappa.Ut("cso.ged")), Tartalom(mappa.Ut("fajl.ged")));
  }
}
#endif

}  // namespace

namespace {

// Long work shows a line of progress where the messages reach a terminal,
// and nothing where they do not.
TEST(Szokasok, HaladasCsakTerminalon) {
  if (!VanDot()) GTEST_SKIP() << "nincs Graphviz dot";
  const IdeiglenesMappa mappa;
  std::string sok = "1001 0\n";
  for (int i = 1; i <= 1001; ++i) sok += "0 T" + std::to_string(i) + "\n";
  const std::string fa = mappa.Fajl("sok.csfa", sok);
  for (const bool terminal : {true, false}) {
    std::ostringstream ki;
    std::ostringstream hiba;
    // Laid out by the tool, as beyond 1,000 members by default, or by dot.
    ASSERT_EQ(eszkoz::Futtat({"kep", fa, mappa.Ut("sok.svg")}, ki, hiba, terminal), 0) << hiba.str();
    EXPECT_EQ(hiba.str().find("csalfa: az 1001 tag elrendezése") != std::string::npos, terminal) << hiba.str();
    hiba.str("");
    ASSERT_EQ(eszkoz::Futtat({"kep", "--elrendezes", "dot", fa, mappa.Ut("sok.svg")}, ki, hiba, terminal), 0)
        << hiba.str();
    EXPECT_EQ(hiba.str().find("csalfa: a Graphviz dot programja rajzolja az 1001 tagot") != std::string::npos, terminal)
        << hiba.str();
  }
}

}  // namespace
