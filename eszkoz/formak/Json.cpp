// Output for scripts: JSON strings, the document writer, tab-separated fields.
#include "eszkoz/formak/Json.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/Utf8.h>

namespace eszkoz {

// Builds script output by appending to a caller's string, mending text that is not UTF-8 before it
// is escaped or blanked. In the JSON writer each value and key first passes through Ertek, which
// places commas from a stack of open containers and a flag set by Kulcs. The count summary drives
// that writer into a local string and streams the result in one go.
void JsonSzoveg(std::string& ki, std::string_view s, bool scriptben) {
  std::string javitott;
  if (!csalfa::detail::Utf8E(s)) {
    javitott = csalfa::detail::Utf8Javitott(s);
    s = javitott;
  }
  ki += '"';
  for (const char c : s) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the b < 0x20 test.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += c;
    } else if (c == '\n') {
      ki += "\\n";
    } else if (c == '\t') {
      ki += "\\t";
    } else if (b < 0x20 || b == 0x7f || (scriptben && (c == '<' || c == '>' || c == '&'))) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\u%04x", b);
      ki += kod;
    } else {
      ki += c;
    }
  }
  ki += '"';
}

// Kulcs takes the comma for the whole pair, so the value after it only clears the flag: in
// {"a":1,"b":2} the comma comes from the second Kulcs.
void JsonIro::Ertek() {
  if (kulcsUtan_) {
    kulcsUtan_ = false;
    return;
  }
  if (!nyitott_.empty()) {
    if (!nyitott_.back().ures) ki_ += ',';
    nyitott_.back().ures = false;
  }
}

JsonIro& JsonIro::Nyit(char c) {
  Ertek();
  ki_ += c;
  // Pushed after Ertek, so that the comma is decided by the enclosing level and not the new one.
  nyitott_.push_back({c == '{' ? '}' : ']', true});
  return *this;
}

JsonIro& JsonIro::Vege() {
  CSALFA_EXPECTS(!nyitott_.empty());
  ki_ += nyitott_.back().zaro;
  nyitott_.pop_back();
  if (nyitott_.empty()) ki_ += '\n';  // the document ends its line
  return *this;
}

JsonIro& JsonIro::Kulcs(std::string_view nev) {
  Ertek();
  JsonSzoveg(ki_, nev);
  ki_ += ':';
  kulcsUtan_ = true;
  return *this;
}

JsonIro& JsonIro::Szoveg(std::string_view s) {
  Ertek();
  JsonSzoveg(ki_, s);
  return *this;
}

JsonIro& JsonIro::Szam(std::int64_t x) {
  Ertek();
  ki_ += std::to_string(x);
  return *this;
}

JsonIro& JsonIro::Logikai(bool b) {
  Ertek();
  ki_ += b ? "true" : "false";
  return *this;
}

JsonIro& JsonIro::Ures() {
  Ertek();
  ki_ += "null";
  return *this;
}

void SzamokIr(std::ostream& ki, bool json, std::initializer_list<OsszegzoSzam> szamok) {
  std::string s;
  JsonIro j(s);
  if (json) j.Objektum();
  for (const auto& [kulcs, nev, db] : szamok) {
    if (json) {
      j.Kulcs(kulcs).Szam(db);
    } else {
      s.append(nev).append(": ").append(std::to_string(db)).append("\n");
    }
  }
  if (json) j.Vege();
  ki << s;
}

void TsvMezo(std::string& ki, std::string_view s) {
  // Stays empty for valid input, which is then read in place without a copy.
  const std::string javitott = csalfa::detail::Utf8E(s) ? std::string() : csalfa::detail::Utf8Javitott(s);
  // Every character that a spreadsheet or a line reader may take for a
  // field's or a line's end, or that steers a terminal, is a blank: the C0
  // controls, DEL, NEL (U+0085) and the Unicode line and paragraph
  // separators (U+2028, U+2029).
  const std::string_view t = javitott.empty() ? s : std::string_view(javitott);
  // Bytes are replaced one for one, so "\r\n" gives two blanks, but a multibyte separator gives a
  // single one.
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x20 || b == 0x7f) {
      ki += ' ';
    } else if (b == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0x85) {
      ki += ' ';
      ++i;
    } else if (b == 0xE2 && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(t[i + 2]) == 0xA8 || static_cast<unsigned char>(t[i + 2]) == 0xA9)) {
      ki += ' ';
      // Skips the two continuation bytes; the loop's own step passes the lead byte.
      i += 2;
    } else {
      ki += t[i];
    }
  }
}

}  // namespace eszkoz
