// The explorable web page of a family: its data written as one block, for the page's script.
#include "eszkoz/formak/Oldal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include <csalfa/detail/Utf8.h>
#include <genealogia/Kereses.h>

#include "eszkoz/OldalSablon.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Dot.h"
#include "eszkoz/formak/Json.h"

namespace eszkoz {
namespace {

// `s` as a JSON string inside the page's <script> element.
void Json(std::string& ki, std::string_view s) { JsonSzoveg(ki, s, true); }

// `s` as HTML text.
void Html(std::string& ki, std::string_view s) {
  for (const char c : s) {
    switch (c) {
      case '<':
        ki += "&lt;";
        break;
      case '>':
        ki += "&gt;";
        break;
      case '&':
        ki += "&amp;";
        break;
      case '"':
        ki += "&quot;";
        break;
      default:
        ki += c;
    }
  }
}

// The code point `kod` as UTF-8.
std::string Utf8(char32_t kod) {
  std::string s;
  if (kod < 0x800) {
    s += static_cast<char>(0xC0 | (kod >> 6));
  } else if (kod < 0x10000) {
    s += static_cast<char>(0xE0 | (kod >> 12));
    s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (kod >> 18));
    s += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (kod & 0x3F));
  return s;
}

// Calls `f` with each character of UTF-8 text `s`.
template <class F>
void Betunkent(std::string_view s, F&& f) {
  for (std::size_t i = 0; i < s.size();) {
    bool jo = true;
    const std::size_t hossz = csalfa::detail::Utf8Hossz(s, i, jo);
    f(s.substr(i, hossz));
    i += hossz;
  }
}

// The letters that search folds to others, from the tool's own folding, so
// that the page finds what keres finds: {"193":"a", ...}. Only those that
// fold to letters of the folded names, or to ASCII: a text that folds to any
// other letter finds no name, whichever way the page folded it, and the
// whole table would take more than the data of a thousand persons.
void Alapbetuk(std::string& ki, const std::vector<OldalTag>& tagok) {
  std::unordered_set<std::string> nevekben;
  for (const OldalTag& t : tagok) {
    Betunkent(t.kereso.empty() ? genealogia::Egyszerusit(t.nev) : t.kereso,
              [&](std::string_view b) { nevekben.emplace(b); });
  }
  ki += '{';
  bool elso = true;
  for (const char32_t kod : genealogia::HajtogatottBetuk()) {
    const std::string betu = Utf8(kod);
    const std::string alap = genealogia::Egyszerusit(betu);
    if (alap == betu) continue;
    bool ismert = true;
    Betunkent(alap,
              [&](std::string_view b) { ismert = ismert && (b.size() == 1 || nevekben.contains(std::string(b))); });
    if (!ismert) continue;
    if (!elso) ki += ',';
    elso = false;
    ki += '"';
    ki += std::to_string(kod);
    ki += "\":";
    Json(ki, alap);
  }
  ki += '}';
}

// A coordinate of the layout, to the unit: the page needs no finer.
void Szam(std::string& ki, double x) { ki += std::to_string(std::lround(x)); }

// `elemek` as a JSON array, each written by `ir`.
template <class Elem, class Iro>
void Tomb(std::string& ki, const std::vector<Elem>& elemek, Iro ir) {
  ki += '[';
  for (std::size_t i = 0; i < elemek.size(); ++i) {
    if (i > 0) ki += ',';
    ir(elemek[i]);
  }
  ki += ']';
}

// What the page writes itself for a card's line, where the tool's would
// be the same: the sex from the member's own column, and the name's parts
// as "<all but the last word> /<last word>/".
std::string Szarmaztatott(std::string_view cimke, const OldalTag& t) {
  if (cimke == szoveg::kNeme) {
    return std::string(t.nem == 'M' ? szoveg::kFerfi : t.nem == 'F' ? szoveg::kNo : szoveg::kIsmeretlen);
  }
  if (cimke != szoveg::kNev) return {};
  std::string_view nev = t.nev;
  while (!nev.empty() && nev.front() == ' ') nev.remove_prefix(1);
  while (!nev.empty() && nev.back() == ' ') nev.remove_suffix(1);
  const std::size_t koz = nev.rfind(' ');
  if (koz == std::string_view::npos) return {};
  std::string ki(nev.substr(0, koz));
  Fuz(ki, " /", nev.substr(koz + 1), "/");
  return ki;
}

// A card as one string, its first line (the member itself) left out: a line
// a letter and a value, the letter the label's place in `cimkek`, upper case
// for a text, lower case for a member drawn, by its index; a text the page
// writes itself (Szarmaztatott) is left out after its letter. The line "*"
// stands where the siblings the page draws go, which it finds itself.
std::string Kartya(const OldalTag& t, std::vector<std::string_view>& cimkek) {
  std::string ki;
  for (std::size_t s = 1; s < t.kartya.size(); ++s) {
    const AdatlapSor& sor = t.kartya[s];
    if (sor.cimke.empty()) {
      if (!ki.empty()) ki += '\n';
      ki += '*';
      continue;
    }
    auto hol = std::find(cimkek.begin(), cimkek.end(), sor.cimke);
    if (hol == cimkek.end()) hol = cimkek.insert(hol, sor.cimke);
    const auto k = static_cast<char>(hol - cimkek.begin());
    if (!ki.empty()) ki += '\n';
    ki += static_cast<char>((sor.tag != 0 ? 'a' : 'A') + k);
    if (sor.tag != 0) {
      ki += std::to_string(sor.tag);
    } else if (sor.ertek != Szarmaztatott(sor.cimke, t)) {
      ki += sor.ertek;
    }
  }
  return ki;
}

}  // namespace

std::string Oldal(std::string_view cim, const OldalAdatok& adatok) {
  const std::vector<OldalTag>& tagok = adatok.tagok;
  std::string ki;
  ki.reserve(120 * tagok.size() + 16384);
  ki +=
      "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>csalfa: ";
  Html(ki, csalfa::detail::Utf8Javitott(cim));  // a file's name may be any bytes
  ki += "</title>\n<style>\n";
  ki += kOldalCss;
  using namespace szoveg;  // NOLINT(google-build-using-namespace): the page's words, many
  Fuz(ki, "</style>\n</head>\n<body>\n<header id=\"eszkoztar\">\n",
      "<input type=\"search\" id=\"kereses\" placeholder=\"", kOldalKereses, "\" aria-label=\"", kOldalKereses,
      "\">\n<span id=\"talalatok\" aria-live=\"polite\"></span>\n", "<button type=\"button\" id=\"nagyit\" title=\"",
      kOldalNagyitas, "\" aria-label=\"", kOldalNagyitas,
      "\">+</button>\n<button type=\"button\" id=\"kicsinyit\" title=\"", kOldalKicsinyites, "\" aria-label=\"",
      kOldalKicsinyites, "\">&minus;</button>\n<button type=\"button\" id=\"egesz\">", kOldalEgeszCsalad,
      "</button>\n<button type=\"button\" id=\"homokora\" disabled>", kOldalHomokora, "</button>\n",
      "<label id=\"nemzedekek\">", kOldalNemzedek,
      ": <input type=\"number\" id=\"nemzedek\" min=\"1\" max=\"12\" value=\"3\"></label>\n",
      "<button type=\"button\" id=\"terkep\" hidden>", kOldalVissza, "</button>\n",
      "</header>\n<main id=\"vaszon\" tabindex=\"0\" aria-label=\"", kOldalRajz,
      "\">\n<canvas id=\"rajz\"></canvas>\n<aside id=\"adatlap\" hidden></aside>\n</main>\n",
      "<script type=\"application/json\" id=\"csalfa-adatok\">\n{");
  // The members column by column: a column of numbers or short texts costs
  // a comma an entry, and parses fast.
  // The siblings' labels first, where the page's script looks for them.
  std::vector<std::string_view> cimkek = {kTestver, kFeltestver};
  const auto oszlop = [&](const char* nev, auto ir) {
    ki += '"';
    ki += nev;
    ki += "\":";
    Tomb(ki, tagok, ir);
    ki += ",\n";
  };
  oszlop("index", [&](const OldalTag& t) { ki += std::to_string(t.index); });
  // A cross-reference the page can tell from the index, @I<index>@, as 0.
  oszlop("azon", [&](const OldalTag& t) {
    if (t.azon.size() > 3 && t.azon.starts_with("@I") && t.azon.ends_with('@') &&
        std::string_view(t.azon).substr(2, t.azon.size() - 3) == std::to_string(t.index)) {
      ki += '0';
    } else {
      Json(ki, t.azon);
    }
  });
  oszlop("nev", [&](const OldalTag& t) { Json(ki, t.nev); });
  oszlop("elet", [&](const OldalTag& t) { Json(ki, t.elet); });
  oszlop("x", [&](const OldalTag& t) { Szam(ki, t.hely.x); });
  oszlop("y", [&](const OldalTag& t) { Szam(ki, t.hely.y); });
  oszlop("kartya", [&](const OldalTag& t) { Json(ki, Kartya(t, cimkek)); });
  // Who a member's siblings are, for its card: its parents and its family.
  oszlop("apa", [&](const OldalTag& t) { ki += std::to_string(t.apa); });
  oszlop("anya", [&](const OldalTag& t) { ki += std::to_string(t.anya); });
  oszlop("szcs", [&](const OldalTag& t) { ki += std::to_string(t.szuloCsalad); });
  Fuz(ki, "\"gedcom\":", adatok.gedcom ? "true" : "false", ",\n");
  ki += "\"nem\":\"";
  for (const OldalTag& t : tagok) ki += t.nem != 0 ? t.nem : '-';
  ki += "\",\n";
  // Only where the page's own would differ: the member form, the search text.
  const auto kivetelek = [&](const char* nev, auto mezo) {
    Fuz(ki, "\"", nev, "\":{");
    bool elso = true;
    for (std::size_t i = 0; i < tagok.size(); ++i) {
      const std::string& s = mezo(tagok[i]);
      if (s.empty()) continue;
      if (!elso) ki += ',';
      elso = false;
      Fuz(ki, "\"", std::to_string(i), "\":");
      Json(ki, s);
    }
    ki += "},\n";
  };
  ki += "\"kiemelt\":";
  Tomb(ki, adatok.kiemeltek, [&](int k) { ki += std::to_string(k); });
  ki += ",\n";
  kivetelek("forma", [](const OldalTag& t) -> const std::string& { return t.forma; });
  kivetelek("kereso", [](const OldalTag& t) -> const std::string& { return t.kereso; });
  ki += "\"csaladok\":";
  Tomb(ki, adatok.csaladok, [&](const OldalCsalad& c) {
    Fuz(ki, "[", std::to_string(c.szam), ",");
    Szam(ki, c.hely.x);
    ki += ',';
    Szam(ki, c.hely.y);
    ki += ']';
  });
  ki += ",\n\"elek\":";
  Tomb(ki, adatok.elek, [&](const OldalEl& e) { Fuz(ki, std::to_string(e.fent), ",", std::to_string(e.lent)); });
  // The bends: an edge's number, how many, then their coordinates.
  ki += ",\n\"utak\":[";
  bool elso = true;
  for (std::size_t k = 0; k < adatok.elek.size(); ++k) {
    const std::vector<genealogia::Pont>& ut = adatok.elek[k].ut;
    if (ut.empty()) continue;
    if (!elso) ki += ',';
    elso = false;
    Fuz(ki, std::to_string(k), ",", std::to_string(ut.size()));
    for (const genealogia::Pont& p : ut) {
      ki += ',';
      Szam(ki, p.x);
      ki += ',';
      Szam(ki, p.y);
    }
  }
  ki += "],\n\"meret\":[";
  Szam(ki, adatok.szelesseg);
  ki += ',';
  Szam(ki, adatok.magassag);
  Fuz(ki, ",", std::to_string(std::lround(kDobozSzelesseg)), ",", std::to_string(std::lround(kDobozMagassag)), "],\n");
  // The words the page's script writes itself.
  ki += "\"szovegek\":{";
  bool elsoSzo = true;
  for (const auto& [kulcs, szo] : {std::pair{"szemely", kSzemely}, std::pair{"talalat", kOldalTalalat},
                                   std::pair{"neme", kNeme}, std::pair{"nev", kNev}, std::pair{"ferfi", kFerfi},
                                   std::pair{"no", kNo}, std::pair{"ismeretlen", kIsmeretlen}}) {
    if (!std::exchange(elsoSzo, false)) ki += ',';
    Fuz(ki, "\"", kulcs, "\":");
    Json(ki, szo);
  }
  ki += "},\n\"cimkek\":";
  Tomb(ki, cimkek, [&](std::string_view c) { Json(ki, c); });
  ki += ",\n\"alapbetuk\":";
  Alapbetuk(ki, tagok);
  ki += "}\n</script>\n<script>\n";
  ki += kOldalJs;
  ki += "</script>\n</body>\n</html>\n";
  return ki;
}

}  // namespace eszkoz
