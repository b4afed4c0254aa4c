// Tests of the output for scripts: every answering command's --json read by a JSON library, and --tsv, against its text
// answer.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "eszkoz/formak/Json.h"
#include "tests/EszkozSeged.h"
#include "tests/TesztSeged.h"

namespace {

using nlohmann::json;
using teszt::Futas;
using teszt::Futtat;
using teszt::Fuz;
using teszt::IdeiglenesMappa;
using teszt::Tartalom;

// A JSON number as text.
std::string Sz(const json& j) { return std::to_string(j.get<long long>()); }

std::vector<std::string> Sorok(const std::string& s) {
  std::vector<std::string> sorok;
  std::istringstream be(s);
  for (std::string sor; std::getline(be, sor);) sorok.push_back(sor);
  return sorok;
}

std::vector<std::string> Mezok(const std::string& sor) {
  std::vector<std::string> mezok(1);
  for (const char c : sor) {
    if (c == '\t') {
      mezok.emplace_back();
    } else {
      mezok.back() += c;
    }
  }
  return mezok;
}

// The command's answer as JSON, parsed: one document, nothing after it.
json Json(const std::vector<std::string>& parancs) {
  std::vector<std::string> a = parancs;
  a.insert(a.begin() + 1, "--json");
  const Futas f = Futtat(a);
  EXPECT_EQ(f.kilepes, 0) << f.hiba;
  EXPECT_TRUE(json::accept(f.ki)) << f.ki;
  return json::parse(f.ki, nullptr, false);
}

std::string Szoveg(const std::vector<std::string>& parancs) {
  const Futas f = Futtat(parancs);
  EXPECT_EQ(f.kilepes, 0) << f.hiba;
  return f.ki;
}

// Whatever the bytes, a JSON string the library reads back as the text
// (bytes that are no UTF-8 as U+FFFD); inside the page, no < > & at all.
TEST(Json, SzovegekVisszaolvashatok) {
  const struct {
    std::string szoveg;
    std::string vart;
  } esetek[] = {
      {"Kov\xC3\xA1"
       "cs",
       "Kov\xC3\xA1"
       "cs"},
      {"\"idezet\" \\ /", "\"idezet\" \\ /"},
      {std::string("tab\there\nsor\r\x01\x1f\x7f") + '\0', std::string("tab\there\nsor\r\x01\x1f\x7f") + '\0'},
      {"</script><b>&amp;", "</script><b>&amp;"},
      {"rossz \xFF bajt \xC3", "rossz \xEF\xBF\xBD bajt \xEF\xBF\xBD"},
      {"", ""},
  };
  for (const auto& e : esetek) {
    for (const bool scriptben : {false, true}) {
      std::string ki;
      eszkoz::JsonSzoveg(ki, e.szoveg, scriptben);
      ASSERT_TRUE(json::accept(ki)) << ki;
      EXPECT_EQ(json::parse(ki).get<std::string>(), e.vart) << ki;
      if (scriptben) {
        EXPECT_EQ(ki.find_first_of("<>&"), std::string::npos) << ki;
      }
    }
  }
  // The writer's commas and nesting.
  std::string ki;
  eszkoz::JsonIro j(ki);
  j.Objektum().Kulcs("a").Tomb().Szam(1).Szam(-2).Objektum().Vege().Tomb().Vege().Vege();
  j.Kulcs("b").Logikai(true).Kulcs("c").Ures().Kulcs("d").Szoveg("x").Vege();
  EXPECT_EQ(ki, "{\"a\":[1,-2,{},[]],\"b\":true,\"c\":null,\"d\":\"x\"}\n");
}

class GepiKimenet : public testing::Test {
 protected:
  IdeiglenesMappa mappa;
  const std::string ged = mappa.Fajl("csalad.ged", Tartalom(CSALFA_TESZT_FORRAS "/../data/csalad.ged"));
  const std::string fa =
      mappa.Fajl("fa.csfa", "4 3\n1900 Os \"Adam\"\n1925 Kis\tEva\n0 Nev Nelkul\n1950 Unoka\n2 1\n3 1\n4 2\n");
};

// Every member of an answer is an object of the fields the input knows;
// the GEDCOM fields agree with the person's card.
TEST_F(GepiKimenet, TagokMezoi) {
  const json peter = Json({"adatlap", ged, "7"})["szemely"];
  EXPECT_EQ(peter, json::parse(R"({"index":7,"xref":"@I7@","nev":"Kovács Péter","vezeteknev":"Kovács",
      "utonev":"Péter","nem":"ferfi","szuletes":{"datum":"1932","datumMagyarul":"1932","ev":1932,"hely":"Budapest",
      "jelleg":"szuletes","pontossag":"pontos"}})"));
  const json maria = Json({"adatlap", ged, "2"})["szemely"];
  EXPECT_EQ(maria["halal"],
            json::parse(
                R"({"datum":"ABT 1961","datumMagyarul":"1961 körül","ev":1961,"jelleg":"halal","pontossag":"korul"})"));
  // A tree file's person: its name and year; a name tree's word.
  EXPECT_EQ(Json({"keres", fa, "adam"})["tagok"],
            json::parse(R"([{"index":1,"nev":"Os \"Adam\"","szuletes":{"ev":1900}}])"));
  EXPECT_EQ(Json({"keres", fa, "nelkul"})["tagok"], json::parse(R"([{"index":3,"nev":"Nev Nelkul"}])"));
}

// Each command's JSON says what its text says.
TEST_F(GepiKimenet, MintASzoveg) {
  {
    const json j = Json({"adatok", ged});
    const std::vector<std::string> s = Sorok(Szoveg({"adatok", ged}));
    EXPECT_EQ(s[0], Fuz("tagok: ", Sz(j["tagok"])));
    EXPECT_EQ(s[1], Fuz("kapcsolatok: ", Sz(j["kapcsolatok"])));
    EXPECT_EQ(s[2], Fuz("összefüggő csoportok: ", Sz(j["csaladok"])));
    EXPECT_EQ(s[3], Fuz("nemzedékek: ", Sz(j["generaciok"])));
    EXPECT_EQ(s[4], Fuz("legnagyobb csoport: ", Sz(j["legnagyobbCsalad"]["tagok"]),
                        " tag, őse: ", Sz(j["legnagyobbCsalad"]["os"]["index"])));
  }
  for (const std::string& be : {ged, fa}) {
    SCOPED_TRACE(be);
    // lista: "<i> '<value>'-><parent>\tos-szuloje:<root>"
    const json j = Json({"lista", be});
    const std::vector<std::string> s = Sorok(Szoveg({"lista", be}));
    ASSERT_EQ(j["tagok"].size(), j["tagDb"].get<std::size_t>());
    for (const json& t : j["tagok"]) {
      const std::string& sor = s[t["index"].get<std::size_t>() + 1];
      const std::string vege = Fuz("'->", Sz(t["szulo"]), "\tos-szuloje:", Sz(t["osSzulo"]));
      EXPECT_EQ(sor.substr(sor.size() - vege.size()), vege) << sor;
    }
    EXPECT_EQ(s[s.size() - 2], Fuz("Kapcsolatok szama:", Sz(j["kapcsolatok"])));
    // osok, utodok: "<distance> <index> ..."
    for (const char* parancs : {"osok", "utodok"}) {
      for (const std::vector<std::string>& n : {std::vector<std::string>{}, {"-n", "1"}}) {
        std::vector<std::string> p{parancs, be, be == ged ? "7" : "2"};
        p.insert(p.end(), n.begin(), n.end());
        const json lista = Json(p)[parancs];
        std::vector<std::string> vart;
        for (const std::string& sor : Sorok(Szoveg(p))) vart.push_back(sor.substr(0, sor.find(' ', sor.find(' ') + 1)));
        std::vector<std::string> kapott;
        for (const json& t : lista) {
          kapott.push_back(Fuz(Sz(t["tavolsag"]), " ", Sz(t["index"])));
        }
        EXPECT_EQ(kapott, vart) << parancs;
      }
    }
  }
  {
    const json j = Json({"keres", ged, "kovacs"});
    const std::vector<std::string> s = Sorok(Szoveg({"keres", ged, "kovacs"}));
    ASSERT_EQ(j["tagok"].size() + 1, s.size());
    for (std::size_t i = 0; i < j["tagok"].size(); ++i) {
      EXPECT_EQ(s[i].rfind(Fuz(Sz(j["tagok"][i]["index"]), " "), 0), 0U) << s[i];
    }
    EXPECT_EQ(s.back(), Fuz("találatok: ", Sz(j["talalatok"])));
  }
  {
    const json j = Json({"kozos", ged, "12", "16"});
    const std::vector<std::string> s = Sorok(Szoveg({"kozos", ged, "12", "16"}));
    ASSERT_EQ(2 * j["kozosOsok"].size(), s.size());
    for (std::size_t i = 0; i < j["kozosOsok"].size(); ++i) {
      const json& os = j["kozosOsok"][i];
      EXPECT_EQ(s[2 * i].rfind(Fuz("közös ős: ", Sz(os["index"]), " "), 0), 0U);
      EXPECT_EQ(s[2 * i + 1], Fuz("távolság: ", Sz(os["egyiktol"]), " és ", Sz(os["masiktol"]), " nemzedék"));
    }
    EXPECT_EQ(j["a"]["index"], 12);
    EXPECT_EQ(j["b"]["index"], 16);
  }
  for (const std::vector<std::string>& par : {std::vector<std::string>{"12", "16"}, {"7", "19"}, {"1", "1"}}) {
    const json j = Json({"rokon", ged, par[0], par[1]});
    std::vector<std::string> szavak;
    for (const std::string& sor : Sorok(Szoveg({"rokon", ged, par[0], par[1]}))) {
      // "Bence Kovacs (12) Dora Kovacs (16) <words>.", or one person's.
      szavak.push_back(sor);
    }
    EXPECT_EQ(j["mondatok"].get<std::vector<std::string>>(), szavak);
    for (std::size_t i = 0; i < szavak.size() && par[0] != par[1]; ++i) {
      // The words, then the line's common ancestors, if it says them.
      const std::string b = Fuz(j["b"]["nev"].get<std::string>(), " (", par[1], ") ");
      const std::string& sz = szavak[i];
      const std::string utana = sz.substr(sz.rfind(b) + b.size(), sz.size() - sz.rfind(b) - b.size() - 1);
      const std::string szo = j["rokonsagok"][i].get<std::string>();
      EXPECT_EQ(utana.substr(0, szo.size()), szo);
      EXPECT_TRUE(utana.size() == szo.size() || utana.rfind("; közös ősök: ", szo.size()) == szo.size()) << utana;
      EXPECT_EQ(j["vonalak"][i]["szavak"], szo);
      EXPECT_EQ(j["vonalak"][i]["ut"].front()["tag"]["index"], std::stoi(par[0]));
      EXPECT_EQ(j["vonalak"][i]["ut"].back()["tag"]["index"], std::stoi(par[1]));
    }
  }
  for (const std::string& be : {ged, fa}) {
    const json j = Json({"adatlap", be, "2"});
    const std::vector<std::string> s = Sorok(Szoveg({"adatlap", be, "2"}));
    // The card's first lines; what the file records beyond them comes after,
    // as data of its own (nevek, esemenyek, ...).
    ASSERT_LE(j["sorok"].size(), s.size());
    for (std::size_t i = 0; i < j["sorok"].size(); ++i) {
      const json& sor = j["sorok"][i];
      const std::string eleje = Fuz(sor["cimke"].get<std::string>(), ": ");
      EXPECT_EQ(s[i], sor.contains("tag") ? s[i] : Fuz(eleje, sor["ertek"].get<std::string>()));
      if (sor.contains("tag")) {
        EXPECT_EQ(s[i].rfind(Fuz(eleje, Sz(sor["tag"]["index"]), " "), 0), 0U) << s[i];
      }
    }
  }
}

// The commands that write a file count what they wrote, as numbers.
TEST_F(GepiKimenet, Szamok) {
  const struct {
    std::vector<std::string> parancs;
    std::vector<std::string> nevek;   // the JSON keys
    std::vector<std::string> szavak;  // the same counts' names for reading
  } esetek[] = {
      {{"gedcom", ged, mappa.Ut("ki.csfa")},
       {"szemelyek", "kapcsolatok", "csaladok", "figyelmeztetesek"},
       {"személyek", "kapcsolatok", "családok", "figyelmeztetések"}},
      {{"gedcomba", ged, mappa.Ut("ki.ged")}, {"szemelyek", "kapcsolatok"}, {"személyek", "kapcsolatok"}},
      {{"kivonat", "--osok", "7", ged, mappa.Ut("kivonat.ged")},
       {"szemelyek", "csaladok", "rekordok"},
       {"személyek", "családok", "rekordok"}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.parancs[0]);
    const json j = Json(e.parancs);
    const std::vector<std::string> s = Sorok(Szoveg(e.parancs));
    ASSERT_EQ(s.size(), e.nevek.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(s[i], Fuz(e.szavak[i], ": ", Sz(j[e.nevek[i]])));
    }
  }
}

// --tsv: a header, then a line a member, as many fields each; the members
// those of the text answer.
TEST_F(GepiKimenet, Tsv) {
  const struct {
    std::vector<std::string> parancs;
    std::size_t indexOszlop;   // the field of the member's index
    std::size_t szovegOszlop;  // the word of the text line that is the index
  } esetek[] = {
      {{"lista", ged}, 2, 0},           {{"osok", ged, "7"}, 1, 1}, {{"utodok", fa, "1"}, 1, 1},
      {{"keres", ged, "kovacs"}, 0, 0}, {{"keres", fa, "a"}, 0, 0}, {{"kozos", ged, "12", "16"}, 2, 2},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::PrintToString(e.parancs));
    std::vector<std::string> p = e.parancs;
    p.insert(p.begin() + 1, "--tsv");
    const std::vector<std::string> sorok = Sorok(Szoveg(p));
    ASSERT_FALSE(sorok.empty());
    const std::vector<std::string> fejlec = Mezok(sorok[0]);
    EXPECT_EQ(fejlec[e.indexOszlop], "index");
    std::vector<std::string> indexek;
    for (std::size_t i = 1; i < sorok.size(); ++i) {
      const std::vector<std::string> m = Mezok(sorok[i]);
      EXPECT_EQ(m.size(), fejlec.size()) << sorok[i];
      indexek.push_back(m[e.indexOszlop]);
    }
    // The same members as the text answer, in its order.
    std::vector<std::string> vart;
    for (const std::string& sor : Sorok(Szoveg(e.parancs))) {
      if (sor.empty() || sor.front() < '0' || sor.front() > '9' || e.parancs[0] == "lista") continue;
      std::istringstream szavak(sor);
      std::string szo;
      for (std::size_t i = 0; i <= e.szovegOszlop; ++i) szavak >> szo;
      vart.push_back(szo);
    }
    if (e.parancs[0] == "kozos") {
      vart.clear();
      const json kozos = Json(e.parancs);
      for (const json& os : kozos["kozosOsok"]) vart.push_back(Sz(os["index"]));
    }
    if (e.parancs[0] != "lista") {
      EXPECT_EQ(indexek, vart);
    } else {
      EXPECT_EQ(indexek.size(), 20U);
    }
  }
  // A tab in a value becomes a blank.
  EXPECT_EQ(Sorok(Szoveg({"keres", "--tsv", fa, "kis"}))[1], "2\tKis Eva\t1925");
}

TEST_F(GepiKimenet, Elutasitasok) {
  EXPECT_EQ(Futtat({"keres", "--json", "--tsv", ged, "a"}).hiba,
            "csalfa: a --json és a --tsv együtt nem érvényes\nLásd: csalfa --help\n");
  EXPECT_EQ(Futtat({"adatok", "--tsv", ged}).kilepes, 2);
  EXPECT_EQ(Futtat({"kep", "--json", ged, mappa.Ut("k.dot")}).kilepes, 2);
}

}  // namespace
