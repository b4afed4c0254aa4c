// The csalfa tool's command lines.
#include "eszkoz/Argumentumok.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include <csalfa/Lathato.h>

namespace eszkoz {

bool Argumentumok::Van(std::string_view k) const {
  return std::find(kapcsolok.begin(), kapcsolok.end(), k) != kapcsolok.end();
}

const std::string* Argumentumok::Ertek(const std::string& k) const {
  const auto it = ertekek.find(k);
  return it == ertekek.end() ? nullptr : &it->second;
}

bool SugoKell(const std::vector<std::string>& szavak) {
  for (const std::string& s : szavak) {
    if (s == "--") return false;
    if (s == "--help" || s == "-h") return true;
  }
  return false;
}

Argumentumok Bont(const std::vector<std::string>& szavak, const std::vector<Kapcsolo>& engedett) {
  Argumentumok ki;
  bool csakSzo = false;
  for (std::size_t i = 0; i < szavak.size(); ++i) {
    const std::string& s = szavak[i];
    if (csakSzo || s.size() < 2 || s.rfind("--", 0) != 0) {
      ki.szavak.push_back(s);
      continue;
    }
    if (s == "--") {
      csakSzo = true;
      continue;
    }
    const auto k = std::find_if(engedett.begin(), engedett.end(), [&](const Kapcsolo& e) { return e.nev == s; });
    if (k == engedett.end()) throw ParancsHiba{"ismeretlen kapcsolo: " + csalfa::Lathato(s)};
    if (k->ertek == nullptr) {
      ki.kapcsolok.push_back(s);
      continue;
    }
    if (i + 1 >= szavak.size()) throw ParancsHiba{"a " + s + " utan hianyzik " + k->ertek};
    ki.ertekek[s] = szavak[++i];
  }
  return ki;
}

void SzoDb(const Argumentumok& a, std::size_t db, const char* mik) {
  if (a.szavak.size() != db) throw ParancsHiba{std::string("a parancs ") + mik + " var"};
}

int Index(const std::string& s, int n) {
  long long ertek = 0;
  const auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  const bool szam = veg == s.data() + s.size() && !s.empty();
  if (!szam || (hiba != std::errc() && hiba != std::errc::result_out_of_range)) {
    throw ParancsHiba{"a tag indexe nem egesz szam: '" + csalfa::Lathato(s) + "'"};
  }
  if (hiba == std::errc::result_out_of_range || ertek < 1 || ertek > n) {
    throw ParancsHiba{"a tag indexe kivul esik az 1.." + std::to_string(n) + " tartomanyon: " + csalfa::Lathato(s)};
  }
  return static_cast<int>(ertek);
}

int NemNegativ(const std::string& s, const char* kapcsolo) {
  int ertek = 0;
  const auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  if (hiba != std::errc() || veg != s.data() + s.size() || s.empty() || ertek < 0) {
    throw ParancsHiba{std::string("a ") + kapcsolo + " erteke nem nemnegativ egesz szam: '" + csalfa::Lathato(s) + "'"};
  }
  return ertek;
}

}  // namespace eszkoz
