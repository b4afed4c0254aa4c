// The explorable web page of a drawing.
#include "eszkoz/Oldal.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include <csalfa/detail/Utf8.h>

#include "eszkoz/Egyszerusites.h"
#include "eszkoz/OldalSablon.h"

namespace eszkoz {
namespace {

// `s` as a JSON string inside a <script> element: the characters JSON asks
// for escaped, and < > & too, so that no "</script>" can end the element.
void Json(std::string& ki, std::string_view s) {
  ki += '"';
  for (const char c : s) {
    // Unsigned, because where char is signed the bytes of UTF-8 letters would be negative and pass
    // the test for b < 0x20. As it is they go through unchanged.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += c;
    } else if (b < 0x20 || c == '<' || c == '>' || c == '&' || b == 0x7f) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\u%04x", b);
      ki += kod;
    } else {
      ki += c;
    }
  }
  ki += '"';
}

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
  // Two bytes below 0x800, three from there on. The ranges Alapbetuk walks lie between 0xC0 and
  // 0x1EFF, so the one-byte and four-byte forms are not handled here. 0xC1 gives the bytes C3 81.
  if (kod < 0x800) {
    s += static_cast<char>(0xC0 | (kod >> 6));
  } else {
    s += static_cast<char>(0xE0 | (kod >> 12));
    s += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
  }
  s += static_cast<char>(0x80 | (kod & 0x3F));
  return s;
}

// The letters that search folds to others, from the tool's own folding, so
// that the page finds what keres finds: {"193":"a", ...}.
void Alapbetuk(std::string& ki) {
  ki += '{';
  bool elso = true;
  // Each range leaves out its upper end: the last code point tried in the first one is 0x24F.
  for (const auto& [tol, ig] : {std::pair<char32_t, char32_t>{0xC0, 0x250}, {0x300, 0x370}, {0x1E00, 0x1F00}}) {
    for (char32_t kod = tol; kod < ig; ++kod) {
      const std::string betu = Utf8(kod);
      const std::string alap = Egyszerusit(betu);
      // Only letters that folding changes are listed; one missing from the table stands for
      // itself.
      if (alap == betu) continue;
      if (!elso) ki += ',';
      elso = false;
      ki += '"';
      ki += std::to_string(kod);
      ki += "\":";
      Json(ki, alap);
    }
  }
  ki += '}';
}

}  // namespace

std::string Oldal(std::string_view cim, std::string_view svg, const std::vector<OldalTag>& tagok,
                  const std::vector<OldalEl>& elek) {
  // If no svg tag is found, the text goes into the page whole.
  if (const std::size_t eleje = svg.find("<svg"); eleje != std::string_view::npos) svg.remove_prefix(eleje);
  std::string ki;
  ki.reserve(svg.size() + 100 * tagok.size() + 16384);
  ki +=
      "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>csalfa: ";
  Html(ki, csalfa::detail::Utf8Javitott(cim));  // a file's name may be any bytes
  ki += "</title>\n<style>\n";
  ki += kOldalCss;
  ki +=
      "</style>\n</head>\n<body>\n"
      "<header id=\"eszkoztar\">\n"
      "<input type=\"search\" id=\"kereses\" placeholder=\"Kereses nev szerint\" aria-label=\"Kereses nev szerint\">\n"
      "<span id=\"talalatok\" aria-live=\"polite\"></span>\n"
      "<button type=\"button\" id=\"nagyit\" title=\"Nagyitas\" aria-label=\"Nagyitas\">+</button>\n"
      "<button type=\"button\" id=\"kicsinyit\" title=\"Kicsinyites\" aria-label=\"Kicsinyites\">&minus;</button>\n"
      "<button type=\"button\" id=\"egesz\">Egesz csalad</button>\n"
      "</header>\n<main id=\"vaszon\">\n";
  // The drawing is markup and goes in unescaped, unlike the title and the members' texts.
  ki += svg;
  ki +=
      "\n<aside id=\"adatlap\" hidden></aside>\n</main>\n"
      "<script type=\"application/json\" id=\"csalfa-adatok\">\n{\"tagok\":[";
  // A member is an array read by position, so the order here must match what the reader of the
  // data expects: index, azon, nev, ev, kereso, kartya. Member 3 without a year starts as [3, then
  // its two texts, then null.
  for (std::size_t i = 0; i < tagok.size(); ++i) {
    const OldalTag& t = tagok[i];
    if (i > 0) ki += ',';
    ki += '[';
    ki += std::to_string(t.index);
    ki += ',';
    Json(ki, t.azon);
    ki += ',';
    Json(ki, t.nev);
    ki += ',';
    // An unknown year is null, so that it cannot be taken for a year 0.
    ki += t.ev ? std::to_string(*t.ev) : "null";
    ki += ',';
    Json(ki, t.kereso);
    ki += ',';
    Json(ki, t.kartya);
    ki += ']';
  }
  ki += "],\n\"elek\":[";
  // A link is a pair with the parent first: [1,4] makes member 1 a parent of member 4.
  for (std::size_t i = 0; i < elek.size(); ++i) {
    if (i > 0) ki += ',';
    ki += '[';
    ki += std::to_string(elek[i].szulo);
    ki += ',';
    ki += std::to_string(elek[i].gyerek);
    ki += ']';
  }
  ki += "],\n\"alapbetuk\":";
  Alapbetuk(ki);
  // Closes the data object. The page's script follows it, so that the drawing and the data are
  // already in the document when the script runs.
  ki += "}\n</script>\n<script>\n";
  ki += kOldalJs;
  ki += "</script>\n</body>\n</html>\n";
  return ki;
}

}  // namespace eszkoz
