// The csalfa tool's command lines.
#include "eszkoz/Argumentumok.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <csalfa/Lathato.h>

namespace eszkoz {
namespace {

// A switch as the command line writes it. One that takes the next word as its
// value names that value (`ertek`), for the message when it is missing.
struct Leiras {
  Kapcsolo kapcsolo;
  std::string_view nev;
  const char* ertek = nullptr;
};

constexpr Leiras kKapcsolok[] = {
    {Kapcsolo::nevfa, "--nevfa"},
    {Kapcsolo::apai, "--apai"},
    {Kapcsolo::anyai, "--anyai"},
    {Kapcsolo::szigoru, "--szigoru"},
    {Kapcsolo::kodolas, "--kodolas", "a kodolas neve"},
    {Kapcsolo::nemzedek, "--nemzedek", "a nemzedekek szama"},
    {Kapcsolo::csalad, "--csalad", "a tag indexe"},
    {Kapcsolo::osok, "--osok", "a tag indexe"},
    {Kapcsolo::utodok, "--utodok", "a tag indexe"},
    {Kapcsolo::homokora, "--homokora", "a tag indexe"},
    {Kapcsolo::hazastarsakkal, "--hazastarsakkal"},
};

// A count of the command line, 0 or more, for switch `kapcsolo`.
int NemNegativ(const std::string& s, std::string_view kapcsolo) {
  int ertek = 0;
  const auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  if (hiba != std::errc() || veg != s.data() + s.size() || s.empty() || ertek < 0) {
    throw ParancsHiba{"a " + std::string(kapcsolo) + " erteke nem nemnegativ egesz szam: '" + csalfa::Lathato(s) + "'"};
  }
  return ertek;
}

// Sets in `a` the switch `l`, with its value `ertek` if it takes one.
void Beallit(Argumentumok& a, const Leiras& l, const std::string& ertek) {
  switch (l.kapcsolo) {
    case Kapcsolo::nevfa:
      a.nevfa = true;
      break;
    case Kapcsolo::apai:
    case Kapcsolo::anyai:
      if (a.vonal) throw ParancsHiba{"a --apai es a --anyai egyutt nem ervenyes"};
      a.vonal = l.kapcsolo == Kapcsolo::apai ? gedcom::Vonal::apai : gedcom::Vonal::anyai;
      break;
    case Kapcsolo::szigoru:
      a.szigoru = true;
      break;
    case Kapcsolo::kodolas:
      if (!gedcom::KodolasIsmertE(ertek)) {
        throw ParancsHiba{"ismeretlen kodolas: '" + csalfa::Lathato(ertek) + "' (ismertek: " + gedcom::KodolasNevei() +
                          ")"};
      }
      a.kodolas = ertek;
      break;
    case Kapcsolo::nemzedek:
      a.nemzedek = NemNegativ(ertek, l.nev);
      break;
    case Kapcsolo::csalad:
      a.csalad = ertek;
      break;
    case Kapcsolo::osok:
      a.osok = ertek;
      break;
    case Kapcsolo::utodok:
      a.utodok = ertek;
      break;
    case Kapcsolo::homokora:
      a.homokora = ertek;
      break;
    case Kapcsolo::hazastarsakkal:
      a.hazastarsakkal = true;
      break;
  }
}

}  // namespace

bool SugoKell(const std::vector<std::string>& szavak) {
  for (const std::string& s : szavak) {
    if (s == "--") return false;
    if (s == "--help" || s == "-h") return true;
  }
  return false;
}

Argumentumok Bont(const std::vector<std::string>& szavak, const std::vector<Kapcsolo>& engedett, std::size_t db,
                  const char* mik) {
  Argumentumok a;
  std::vector<Kapcsolo> adott;
  bool csakSzo = false;
  for (std::size_t i = 0; i < szavak.size(); ++i) {
    const std::string& s = szavak[i];
    if (csakSzo || s.size() < 2 || s.rfind("--", 0) != 0) {
      a.szavak.push_back(s);
      continue;
    }
    if (s == "--") {
      csakSzo = true;
      continue;
    }
    const auto* const l =
        std::find_if(std::begin(kKapcsolok), std::end(kKapcsolok), [&](const Leiras& e) { return e.nev == s; });
    if (l == std::end(kKapcsolok) || std::find(engedett.begin(), engedett.end(), l->kapcsolo) == engedett.end()) {
      throw ParancsHiba{"ismeretlen kapcsolo: " + csalfa::Lathato(s)};
    }
    if (std::find(adott.begin(), adott.end(), l->kapcsolo) != adott.end()) {
      throw ParancsHiba{"a " + s + " kapcsolo tobbszor szerepel"};
    }
    adott.push_back(l->kapcsolo);
    std::string ertek;
    if (l->ertek != nullptr) {
      if (i + 1 >= szavak.size()) throw ParancsHiba{"a " + s + " utan hianyzik " + l->ertek};
      ertek = szavak[++i];
    }
    Beallit(a, *l, ertek);
  }
  if (a.szavak.size() != db) throw ParancsHiba{std::string("a parancs ") + mik + " var"};
  return a;
}

bool GedcomE(const std::string& fajl) {
  if (fajl.size() < 4) return false;
  std::string vege = fajl.substr(fajl.size() - 4);
  for (char& c : vege) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return vege == ".ged";
}

Olvasas OlvasasOf(const Argumentumok& a, const std::string& fajl, bool vonalFafajlon) {
  Olvasas o{GedcomE(fajl), a.nevfa, a.vonal, a.szigoru, gedcom::Beallitas{a.kodolas}};
  if (o.gedcom) {
    if (a.nevfa) throw ParancsHiba{"a --nevfa GEDCOM fajlra nem ervenyes: " + csalfa::Lathato(fajl)};
    return o;
  }
  if (a.vonal && !vonalFafajlon) {
    throw ParancsHiba{std::string("a ") + (*a.vonal == gedcom::Vonal::apai ? "--apai" : "--anyai") +
                      " csak GEDCOM fajlra ervenyes: " + csalfa::Lathato(fajl)};
  }
  if (a.szigoru) throw ParancsHiba{"a --szigoru csak GEDCOM fajlra ervenyes: " + csalfa::Lathato(fajl)};
  if (!a.kodolas.empty()) throw ParancsHiba{"a --kodolas csak GEDCOM fajlra ervenyes: " + csalfa::Lathato(fajl)};
  return o;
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

}  // namespace eszkoz
