// Output for scripts: JSON text written as it comes, and tab-separated lines.
#ifndef ESZKOZ_FORMAK_JSON_H
#define ESZKOZ_FORMAK_JSON_H

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace eszkoz {

// Appends `s` as a JSON string: quotes, backslashes and control characters
// escaped, bytes that are not UTF-8 replaced by U+FFFD (JSON text is UTF-8).
// With `scriptben`, < > & too, so that the string can stand inside an HTML
// <script> element, which no "</script>" in it may end.
void JsonSzoveg(std::string& ki, std::string_view s, bool scriptben = false);

// A JSON document written into a string as it comes: objects and arrays
// opened and closed, members named, the commas between them kept. A program
// appends to `ki` and moves it on as it likes (Kimenet::Tovabb); nothing is
// held beyond the open containers.
class JsonIro {
 public:
  explicit JsonIro(std::string& ki) : ki_(ki) {}

  JsonIro& Objektum() { return Nyit('{'); }
  JsonIro& Tomb() { return Nyit('['); }
  // Closes the innermost object or array.
  // REQUIRES: one is open.
  JsonIro& Vege();
  // Names the next value of the open object.
  JsonIro& Kulcs(std::string_view nev);
  JsonIro& Szoveg(std::string_view s);
  JsonIro& Szam(std::int64_t x);
  JsonIro& Logikai(bool b);
  JsonIro& Ures();  // null

 private:
  JsonIro& Nyit(char c);
  void Ertek();  // before a value: the comma it needs

  struct Szint {
    char zaro;  // '}' or ']'
    bool ures;  // nothing in it yet
  };
  std::string& ki_;
  std::vector<Szint> nyitott_;
  bool kulcsUtan_ = false;
};

// A count of a command's summary: its JSON key, its name for reading, its value.
struct OsszegzoSzam {
  std::string_view kulcs;
  std::string_view nev;
  std::int64_t db = 0;
};

// Writes a command's counts on `ki`: a line "<name>: <count>" each, or with
// `json` one object of them by their keys.
void SzamokIr(std::ostream& ki, bool json, std::initializer_list<OsszegzoSzam> szamok);

// Appends `s` as a field of a tab-separated line: tabs and line ends become
// blanks, bytes that are not UTF-8 U+FFFD.
void TsvMezo(std::string& ki, std::string_view s);

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_JSON_H
