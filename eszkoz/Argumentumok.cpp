// The csalfa tool's command lines.
#include "eszkoz/Argumentumok.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <csalfa/Lathato.h>
#include <csalfa/detail/FajlZaro.h>

#include "eszkoz/Szovegek.h"

namespace eszkoz {
namespace {

// A switch as the command line writes it. One that takes the next word as its
// value names that value (`ertek`), for the message when it is missing.
struct Leiras {
  // Both spellings of a switch share this key, by which Bont checks permission and repetition:
  // --nevfa followed by --névfa counts as given twice.
  Kapcsolo kapcsolo;
  std::string_view nev;       // as typed without accents
  std::string_view ekezetes;  // as written, where that has accents; the help's
  std::string_view ertek = {};
  std::string_view rovid = {};  // its short form, where one reads naturally
  bool ketErtek = false;        // it takes two values, the next two words

  // The emptiness test keeps an empty word from matching the switches that have no accented form.
  bool NeveE(std::string_view s) const { return s == nev || (!ekezetes.empty() && s == ekezetes); }
};

// Bont and KapcsoloNevei both read this table. An empty ertek means the switch takes no value, and
// a new switch needs a row here and a case in Beallit.
constexpr Leiras kKapcsolok[] = {
    {Kapcsolo::nevfa, "--nevfa", "--névfa"},
    {Kapcsolo::apai, "--apai", {}},
    {Kapcsolo::anyai, "--anyai", {}},
    {Kapcsolo::szigoru, "--szigoru", "--szigorú"},
    {Kapcsolo::kodolas, "--kodolas", "--kódolás", szoveg::kKodolasNeve},
    {Kapcsolo::nemzedek, "--nemzedek", "--nemzedék", szoveg::kNemzedekekSzama, "-n"},
    {Kapcsolo::csalad, "--csalad", "--család", szoveg::kTagSorszama},
    {Kapcsolo::osok, "--osok", "--ősök", szoveg::kTagSorszama},
    {Kapcsolo::utodok, "--utodok", "--utódok", szoveg::kTagSorszama},
    {Kapcsolo::homokora, "--homokora", "--homokóra", szoveg::kTagSorszama},
    {Kapcsolo::hazastarsakkal, "--hazastarsakkal", "--házastársakkal"},
    {Kapcsolo::ut, "--ut", "--út"},
    {Kapcsolo::rokon, "--rokon", {}, szoveg::kKetTag, {}, true},
    {Kapcsolo::elrendezes, "--elrendezes", "--elrendezés", szoveg::kElrendezesErtekei},
    {Kapcsolo::formatum, "--formatum", "--formátum", szoveg::kFormatumErtekei},
    {Kapcsolo::json, "--json", {}},
    {Kapcsolo::tsv, "--tsv", {}},
};

// A count of the command line, 0 or more, for switch `kapcsolo`.
int NemNegativ(const std::string& s, std::string_view kapcsolo) {
  int ertek = 0;
  const auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  // The whole word must be used up: "12x" stops at the x and is refused. "-3" parses but fails the
  // sign test, and a number too large for int comes back as an error.
  if (hiba != std::errc() || veg != s.data() + s.size() || s.empty() || ertek < 0) {
    throw ParancsHiba{szoveg::NemNemnegativ(kapcsolo, csalfa::Lathato(s))};
  }
  return ertek;
}

// The place of `ertek` among the values `ismertek` a switch takes, each as
// typed without accents or as written; throws ParancsHiba naming them when
// it is none of them. `mi` names the value.
std::size_t Egyike(const std::string& ertek,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> ismertek, std::string_view mi) {
  // The list of values is gathered during the search, so it is complete by the time nothing has
  // matched.
  std::string felsorolas;
  std::size_t hely = 0;
  for (const auto& [ascii, irva] : ismertek) {
    if (ertek == ascii || ertek == irva) return hely;
    ++hely;
    if (!felsorolas.empty()) felsorolas += ", ";
    felsorolas += irva;
  }
  throw ParancsHiba{szoveg::IsmeretlenErtek(mi, csalfa::Lathato(ertek), felsorolas)};
}

// Sets in `a` the switch `l`, with its value `ertek` if it takes one.
void Beallit(Argumentumok& a, const Leiras& l, const std::string& ertek) {
  switch (l.kapcsolo) {
    case Kapcsolo::nevfa:
      a.nevfa = true;
      break;
    case Kapcsolo::apai:
    case Kapcsolo::anyai:
      // The two switches have different keys, so the repetition check in Bont lets both through;
      // the value already in vonal shows the clash.
      if (a.vonal) throw ParancsHiba{std::string(szoveg::kApaiEsAnyai)};
      a.vonal = l.kapcsolo == Kapcsolo::apai ? gedcom::Vonal::apai : gedcom::Vonal::anyai;
      break;
    case Kapcsolo::szigoru:
      a.szigoru = true;
      break;
    case Kapcsolo::kodolas:
      // An empty name would read the file as its header says, which the
      // switch's user did not ask for.
      if (ertek.find_first_not_of(" \t") == std::string::npos || !gedcom::KodolasIsmertE(ertek)) {
        throw ParancsHiba{szoveg::IsmeretlenKodolas(csalfa::Lathato(ertek), gedcom::KodolasNevei())};
      }
      a.kodolas = ertek;
      break;
    case Kapcsolo::nemzedek:
      a.nemzedek = NemNegativ(ertek, l.nev);
      break;
    case Kapcsolo::csalad:
      // Kept as typed, like the next three, because a member can be looked up only once the file
      // is loaded.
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
    case Kapcsolo::ut:
      a.ut = true;
      break;
    case Kapcsolo::rokon:
      break;  // its two values are taken where it is read
    case Kapcsolo::elrendezes:
      // Egyike returns the position in this list, 0 for dot and 1 for sajat, so the order of the
      // pairs matters.
      a.elrendezes = Egyike(ertek, {{"dot", "dot"}, {"sajat", "saját"}}, szoveg::kElrendezes) == 0 ? Elrendezo::dot
                                                                                                   : Elrendezo::sajat;
      break;
    case Kapcsolo::formatum:
      // Called only for its exception on an unknown value; the position is not needed, as the text
      // itself is stored.
      Egyike(ertek, {{"dot", "dot"}, {"svg", "svg"}, {"png", "png"}, {"html", "html"}}, szoveg::kFormatum);
      a.formatum = ertek;
      break;
    case Kapcsolo::json:
    case Kapcsolo::tsv:
      if (a.forma != Forma::szoveg) throw ParancsHiba{std::string(szoveg::kJsonEsTsv)};
      a.forma = l.kapcsolo == Kapcsolo::json ? Forma::json : Forma::tsv;
      break;
  }
}

}  // namespace

// Counts bytes, not letters: --jsn is 1 away from --json, but an o typed for ő costs 2, because ő
// takes two bytes in UTF-8.
std::size_t Tavolsag(std::string_view a, std::string_view b) {
  // Levenshtein's distance, one row at a time.
  std::vector<std::size_t> sor(b.size() + 1);
  // Reaching the first j bytes of b from an empty word takes j insertions.
  for (std::size_t j = 0; j <= b.size(); ++j) sor[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous row's value at j - 1, which sor no longer has once that place is
    // overwritten.
    std::size_t atlos = sor[0];
    sor[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t fent = sor[j];
      // The cheapest of dropping a byte of a, inserting one of b, or going diagonally, which is
      // free when the bytes agree.
      sor[j] = std::min({sor[j] + 1, sor[j - 1] + 1, atlos + (a[i - 1] == b[j - 1] ? 0 : 1)});
      atlos = fent;
    }
  }
  return sor[b.size()];
}

std::string Javaslat(std::string_view szo, const std::vector<std::string_view>& jeloltek) {
  std::string_view legjobb;
  std::size_t legkisebb = 0;
  for (const std::string_view j : jeloltek) {
    const std::size_t t = Tavolsag(szo, j);
    // An empty legjobb means no candidate has been seen yet. The strict comparison keeps the
    // earlier of two equally near names.
    if (legjobb.empty() || t < legkisebb) {
      legjobb = j;
      legkisebb = t;
    }
  }
  // A third of the word's letters may be wrong, at least one, at most three.
  const std::size_t turt = std::clamp<std::size_t>(szo.size() / 3, 1, 3);
  // The length includes the dashes: --jsn has 5 bytes, 5 / 3 gives 1, so its distance of 1 from
  // --json is still accepted.
  if (legjobb.empty() || legkisebb > turt) return {};
  return szoveg::ErreGondolt(legjobb);
}

// The accented spelling comes first where there is one, and an unknown name comes back alone. That
// last view points into the caller's text, which must outlive the result.
std::vector<std::string_view> KapcsoloNevei(std::string_view nev) {
  for (const Leiras& e : kKapcsolok) {
    if (!e.NeveE(nev)) continue;
    if (e.ekezetes.empty()) return {e.nev};
    return {e.ekezetes, e.nev};
  }
  return {nev};
}

bool SugoKell(const std::vector<std::string>& szavak) {
  for (const std::string& s : szavak) {
    // Words after "--" are plain, so a --help there is not a request.
    if (s == "--") return false;
    if (s == "--help" || s == "-h") return true;
  }
  return false;
}

// Sorts each word into short form, plain word, "--" or switch, and throws at the first error. The
// number of plain words is checked last, so a bad switch is reported before a wrong count.
Argumentumok Bont(const std::vector<std::string>& szavak, const std::vector<Kapcsolo>& engedett, std::size_t db,
                  std::string_view mik) {
  Argumentumok a;
  std::vector<Kapcsolo> adott;
  bool csakSzo = false;
  for (std::size_t i = 0; i < szavak.size(); ++i) {
    const std::string& s = szavak[i];
    // A short form stands for its switch.
    const auto* const rovid = std::find_if(std::begin(kKapcsolok), std::end(kKapcsolok), [&](const Leiras& e) {
      return !e.rovid.empty() && e.rovid == s &&
             std::find(engedett.begin(), engedett.end(), e.kapcsolo) != engedett.end();
    });
    // The short form is replaced by the long name in a copy and the parse starts afresh: "-n 3"
    // becomes "--nemzedek 3". Each restart leaves one short form fewer, so this ends. A short form
    // that is not permitted falls through to the plain words.
    if (!csakSzo && rovid != std::end(kKapcsolok)) {
      std::vector<std::string> uj(szavak.begin(), szavak.end());
      uj[i] = std::string(rovid->nev);
      return Bont(uj, engedett, db, mik);
    }
    // Only two dashes open a switch, so "-" and "-x" are plain words.
    if (csakSzo || s.size() < 2 || s.rfind("--", 0) != 0) {
      a.szavak.push_back(s);
      continue;
    }
    // Reached only by the first "--"; a later one is already taken as a plain word above.
    if (s == "--") {
      csakSzo = true;
      continue;
    }
    // --switch=value as well as --switch value.
    const std::size_t egyenlo = s.find('=');
    // Without an equals sign egyenlo is npos, and substr then takes the whole word.
    const std::string nev = s.substr(0, egyenlo);
    const auto engedi = [&](const Leiras& e) {
      return std::find(engedett.begin(), engedett.end(), e.kapcsolo) != engedett.end();
    };
    // A known switch that this command does not permit counts as unknown, and the suggestion below
    // is drawn from the permitted ones only.
    const auto* const l = std::find_if(std::begin(kKapcsolok), std::end(kKapcsolok),
                                       [&](const Leiras& e) { return e.NeveE(nev) && engedi(e); });
    if (l == std::end(kKapcsolok)) {
      std::vector<std::string_view> nevek;
      for (const Leiras& e : kKapcsolok) {
        if (!engedi(e)) continue;
        nevek.push_back(e.nev);
        if (!e.ekezetes.empty()) nevek.push_back(e.ekezetes);
      }
      throw ParancsHiba{szoveg::IsmeretlenKapcsolo(csalfa::Lathato(nev)) + Javaslat(nev, nevek)};
    }
    if (std::find(adott.begin(), adott.end(), l->kapcsolo) != adott.end()) {
      throw ParancsHiba{szoveg::TobbszorSzerepel(csalfa::Lathato(nev))};
    }
    adott.push_back(l->kapcsolo);
    std::string ertek;
    if (l->ertek.empty() && egyenlo != std::string::npos) {
      throw ParancsHiba{szoveg::NemVarErteket(csalfa::Lathato(nev), csalfa::Lathato(s))};
    }
    if (l->ketErtek) {
      // Both values must be separate words: with three words and the switch at 0, 0 + 2 < 3 still
      // holds.
      if (egyenlo != std::string::npos || i + 2 >= szavak.size()) {
        throw ParancsHiba{szoveg::HianyzikUtana(csalfa::Lathato(nev), l->ertek)};
      }
      a.rokon = std::pair{szavak[i + 1], szavak[i + 2]};
      // Steps over both values, which the loop would otherwise read as plain words; the continue
      // also bypasses Beallit.
      i += 2;
      continue;
    }
    if (!l->ertek.empty()) {
      if (egyenlo != std::string::npos) {
        // Cuts at the first equals sign only, so the value may be empty or contain further ones.
        ertek = s.substr(egyenlo + 1);
      } else {
        if (i + 1 >= szavak.size()) throw ParancsHiba{szoveg::HianyzikUtana(csalfa::Lathato(nev), l->ertek)};
        // The next word is taken whatever it looks like, even with leading dashes, and the
        // increment keeps the loop from reading it again.
        ertek = szavak[++i];
      }
    }
    Beallit(a, *l, ertek);
  }
  if (a.szavak.size() != db) throw ParancsHiba{szoveg::ParancsVar(mik)};
  return a;
}

bool GedcomEleje(std::string_view eleje) {
  std::string_view b = eleje;
  // Declared outside the UTF-16 branch because b points into it afterwards.
  std::string ascii;
  if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
  // UTF-16 by its byte order mark, or by the 0 of the first line.
  const bool kicsi = b.substr(0, 2) == "\xFF\xFE" || (b.size() >= 2 && b[0] == '0' && b[1] == '\0');
  const bool nagy = b.substr(0, 2) == "\xFE\xFF" || (b.size() >= 2 && b[0] == '\0' && b[1] == '0');
  if (kicsi || nagy) {
    // A byte order mark is dropped, but when the first character 0 gave the encoding away there is
    // no mark and both bytes must stay.
    if (b[0] != '0' && b[1] != '0') b.remove_prefix(2);
    // Each pair of bytes gives one character while its high byte is 0. The first other pair ends
    // the copy, and an odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
      const char c = kicsi ? b[i] : b[i + 1];
      if ((kicsi ? b[i + 1] : b[i]) != '\0') break;
      ascii += c;
    }
    b = ascii;
  }
  std::size_t i = 0;
  // Tells whether it skipped anything: blanks are optional before the 0 but required after it, so
  // "0HEAD" is refused.
  const auto ures = [&] {
    const std::size_t eleje = i;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t')) ++i;
    return i > eleje;
  };
  ures();
  // At the end of the data substr gives an empty view instead of throwing, so empty input ends
  // here.
  if (b.substr(i, 1) != "0") return false;
  ++i;
  if (!ures() || b.substr(i, 4) != "HEAD") return false;
  i += 4;
  // The tag must end here: "0 HEADER" is refused, while data that stops right after HEAD is
  // accepted.
  return i == b.size() || b[i] == ' ' || b[i] == '\t' || b[i] == '\r' || b[i] == '\n';
}

// The name decides first, in either letter case, without opening the file; only other names are
// judged by their content.
bool GedcomE(const std::string& fajl) {
  if (fajl.size() >= 4) {
    std::string vege = fajl.substr(fajl.size() - 4);
    for (char& c : vege) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (vege == ".ged") return true;
  }
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> f(std::fopen(fajl.c_str(), "rb"));
  if (f == nullptr) return false;
  char eleje[64];
  const std::size_t db = std::fread(eleje, 1, sizeof eleje, f.get());
  // The view is limited to the bytes actually read, as a short file fills only part of the buffer.
  return GedcomEleje(std::string_view(eleje, db));
}

// ut is the path examined for its kind, while nev is the name given to the settings and the
// messages; the two may differ.
Olvasas OlvasasOf(const Argumentumok& a, const std::string& ut, const std::string& nev, bool vonalFafajlon) {
  const std::string& fajl = nev;
  gedcom::Beallitas beallitas;
  beallitas.kodolas = a.kodolas;
  beallitas.nev = fajl;
  Olvasas o{GedcomE(ut), a.nevfa, a.vonal, a.szigoru, std::move(beallitas)};
  if (o.gedcom) {
    if (a.nevfa) throw ParancsHiba{szoveg::NevfaGedcomra(csalfa::Lathato(fajl))};
    return o;
  }
  // The caller decides by vonalFafajlon whether a line switch may also go with a tree file.
  if (a.vonal && !vonalFafajlon) {
    throw ParancsHiba{
        szoveg::CsakGedcomra(*a.vonal == gedcom::Vonal::apai ? "--apai" : "--anyai", csalfa::Lathato(fajl))};
  }
  if (a.szigoru) throw ParancsHiba{szoveg::CsakGedcomra("--szigorú", csalfa::Lathato(fajl))};
  if (!a.kodolas.empty()) throw ParancsHiba{szoveg::CsakGedcomra("--kódolás", csalfa::Lathato(fajl))};
  return o;
}

int Index(const std::string& s, int n) {
  long long ertek = 0;
  const auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  // Digits too many for long long still count as a number, since from_chars passes over all of
  // them. They are then reported as out of range, like 0 or n + 1, while "abc" and "3x" are
  // reported as no number.
  const bool szam = veg == s.data() + s.size() && !s.empty();
  if (!szam || (hiba != std::errc() && hiba != std::errc::result_out_of_range)) {
    throw ParancsHiba{szoveg::NemEgeszSorszam(csalfa::Lathato(s))};
  }
  if (hiba == std::errc::result_out_of_range || ertek < 1 || ertek > n) {
    // What to do instead: a member of the file, found by its name.
    throw ParancsHiba{szoveg::SorszamKivul(n, csalfa::Lathato(s)), false};
  }
  // The value lies between 1 and n here, so the cast loses nothing.
  return static_cast<int>(ertek);
}

}  // namespace eszkoz
