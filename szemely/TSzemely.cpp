// Stream forms of the person record.
#include <szemely/TSzemely.h>

#include <charconv>
#include <istream>
#include <ostream>
#include <string>

void Megjelenit(std::string& ki, const TSzemely& sz) {
  char szam[16];
  const auto [veg, hiba] = std::to_chars(szam, szam + sizeof szam, sz.szam);
  static_cast<void>(hiba);  // 16 characters hold every int
  ki += "nev:'";
  ki += sz.nev;
  ki += "' (";
  ki.append(szam, veg);
  ki += ") ";
}

// The value is taken by copy, as callers of the record expect of a plain value.
std::ostream& operator<<(std::ostream& os, TSzemely sz) {  // NOLINT(performance-unnecessary-value-param)
  std::string forma;
  Megjelenit(forma, sz);
  os.width(0);
  os.write(forma.data(), static_cast<std::streamsize>(forma.size()));
  return os;
}

std::istream& operator>>(std::istream& is, TSzemely& sz) {
  if (!(is >> sz.szam)) return is;
  if (is.eof()) {
    sz.nev.clear();
    return is;
  }
  std::getline(is, sz.nev);
  if (!sz.nev.empty() && sz.nev.back() == '\r') sz.nev.pop_back();
  return is;
}

const char* FajlbaIr(std::string& ki, const TSzemely& sz) {
  if (sz.nev.find('\n') != std::string::npos) return "a nevében sorvég van";
  if (!sz.nev.empty() && sz.nev.back() == '\r') return "a neve kocsivissza karakterrel végződik";
  // The integer would take the digit for its own.
  if (!sz.nev.empty() && sz.nev.front() >= '0' && sz.nev.front() <= '9') return "a neve számjeggyel kezdődik";
  char szam[16];
  auto* const vege = std::to_chars(szam, szam + sizeof szam, sz.szam).ptr;
  ki.append(szam, vege);
  ki += sz.nev;
  ki += '\n';
  return nullptr;
}
