// GEDCOM writer: persons, families and the lines GEDCOM's rules ask for, written durably.
#include <gedcom/GedcomIras.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <csalfa/detail/BiztosIras.h>
#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/Nevelo.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Ertekek.h"
#include "gedcom/Szoveg.h"
#include "gedcom/Tomb.h"

namespace gedcom {
namespace {

using csalfa::FajlHiba;

// What the writer needs of a member's value: its name and its year.
struct Adat {
  std::string_view nev;
  int ev = 0;
};

Adat AdatOf(const TSzemely& sz) {
  std::string_view nev = sz.nev;
  while (!nev.empty() && (nev.front() == ' ' || nev.front() == '\t')) nev.remove_prefix(1);
  while (!nev.empty() && (nev.back() == ' ' || nev.back() == '\t')) nev.remove_suffix(1);
  return {nev, sz.szam};
}

Adat AdatOf(const std::string& szo) { return {szo, 0}; }

// Why `a` cannot be written, or nullptr.
const char* Irhatatlan(const Adat& a) {
  for (const char c : a.nev) {
    if (c == '/') return "nem írható GEDCOM-ba: a neve perjelet tartalmaz, amely vezetéknév jeleként olvasódna vissza";
    if (c == '\n' || c == '\r') return "nem írható GEDCOM-ba: a nevében sorvég van";
  }
  if (a.ev == std::numeric_limits<int>::min()) {
    return "nem írható GEDCOM-ba: a születési éve (-2147483648) GEDCOM-ban nem írható le";
  }
  return nullptr;
}

// A line may hold 255 bytes, its level, tag and blanks among them.
constexpr std::size_t kSorHossz = 255;

// The room for a value on the lines of a value of level `szint` and tag
// `cimke`, and of the CONC lines under it: 248 bytes under "1 NAME ".
std::size_t ErtekHelye(int szint, std::string_view cimke) {
  const auto jegyek = [](int x) {
    std::size_t db = 1;
    for (; x >= 10; x /= 10) ++db;
    return db;
  };
  const std::size_t eleje = std::max(jegyek(szint) + 2 + cimke.size(), jegyek(szint + 1) + 6);
  // A tag too long for a line still leaves a value some room.
  return eleje + 16 > kSorHossz ? 16 : kSorHossz - eleje;
}

bool Folytatobajt(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The members a family is written from: each one's value and two parents.
template <class T>
struct Irando {
  int db = 0;
  const CsalFa<T>* ertekek = nullptr;  // values and definedness
  std::vector<int> apa;                // by index, 0: none
  std::vector<int> anya;
};

class Iro {
 public:
  // `het`: GEDCOM 7's lines, of any length (7 has no CONC), and of a value
  // only a leading @ doubled.
  explicit Iro(std::string& ki, bool het = false) : ki_(ki), het_(het) {}

  void Szam(std::int64_t x) {
    char szam[24];
    const char* const veg = std::to_chars(szam, szam + sizeof szam, x).ptr;
    ki_.append(szam, static_cast<std::size_t>(veg - szam));
  }

  void Mutato(char elotag, int i) {
    ki_ += '@';
    ki_ += elotag;
    Szam(i);
    ki_ += '@';
  }

  // "1 NAME <value>" (none for an empty name, which GEDCOM's grammar does not
  // allow), as Ertek writes it.
  void Nev(std::string_view nev) {
    if (!nev.empty()) Ertek(1, "NAME", nev, true);
  }

  // "<szint> <cimke> <value>", with each @ of the value doubled if `kukac`,
  // cut into CONC lines where it would make the line too long and into CONT
  // lines at its line ends. Readers drop the blanks at the ends of a value,
  // so a cut stands only between two characters that are not blanks, never
  // inside a character; where no such place is within a line's room, the
  // line runs on to the nearest one: a line longer than GEDCOM's limit loses
  // nothing, a cut at a blank would lose the blank.
  void Ertek(int szint, std::string_view cimke, std::string_view ertek, bool kukac) {
    Szam(szint);
    ki_ += ' ';
    ki_ += cimke;
    for (bool elso = true;; elso = false) {
      const std::size_t veg = ertek.find('\n');
      if (!elso) {
        ki_ += '\n';
        Szam(szint + 1);
        ki_ += " CONT";
      }
      Darabok(szint, ertek.substr(0, veg), kukac, ErtekHelye(szint, elso ? cimke : "CONT"));
      if (veg == std::string_view::npos) break;
      ertek.remove_prefix(veg + 1);
    }
    ki_ += '\n';
  }

 private:
  // One line's text of a value, cut into CONC lines.
  void Darabok(int szint, std::string_view nev, bool kukac, std::size_t hely) {
    if (het_) {
      ki_ += ' ';
      if (kukac && nev.starts_with('@')) ki_ += '@';
      ki_ += nev;
      return;
    }
    const auto hossza = [&](char c) -> std::size_t { return kukac && c == '@' ? 2 : 1; };
    std::size_t i = 0;
    while (i < nev.size()) {
      std::size_t j = i;
      std::size_t hossz = 0;
      while (j < nev.size() && hossz + hossza(nev[j]) <= hely) hossz += hossza(nev[j++]);
      if (j < nev.size()) j = Vagas(nev, i, j);
      ki_ += ' ';
      for (; i < j; ++i) {
        if (kukac && nev[i] == '@') ki_ += '@';
        ki_ += nev[i];
      }
      if (i < nev.size()) {
        ki_ += '\n';
        Szam(szint + 1);
        ki_ += " CONC";
      }
    }
  }

  // Whether the value can be cut before nev[k] and read back whole.
  static bool VaghatoE(std::string_view nev, std::size_t k) {
    return !Folytatobajt(nev[k]) && !Ures(nev[k]) && !Ures(nev[k - 1]);
  }

  // Where the piece of `nev` from `i` ends, if `j` is the most that fits a
  // line: the last place up to `j` that can be cut, else the first after it,
  // else the end. Always after `i`, so that every piece takes a byte.
  // REQUIRES: i < j < nev.size().
  static std::size_t Vagas(std::string_view nev, std::size_t i, std::size_t j) {
    for (std::size_t k = j; k > i; --k) {
      if (VaghatoE(nev, k)) return k;
    }
    for (std::size_t k = j + 1; k < nev.size(); ++k) {
      if (VaghatoE(nev, k)) return k;
    }
    return nev.size();
  }

  std::string& ki_;
  bool het_;
};

// A file's text going out durably in blocks of a fixed size, never held
// whole: `jo` until a write fails, the reason then in iras.Hiba().
struct Blokkos {
  static constexpr std::size_t kBlokk = std::size_t{1} << 20;

  Blokkos() { szoveg.reserve(kBlokk + 4096); }
  // Sends the text on once a block is full, or with `mindenkepp` whatever it holds.
  void Urit(bool mindenkepp) {
    if (jo && (mindenkepp || szoveg.size() >= kBlokk)) {
      jo = iras.Ir(szoveg);
      szoveg.clear();
    }
  }

  csalfa::detail::BiztosIras iras;
  std::string szoveg;
  bool jo = true;
};

template <class T>
std::optional<FajlHiba> Ment(const std::string& fajl, const Irando<T>& f) {
  const auto hibas = [](std::string ok) { return std::optional<FajlHiba>(FajlHiba{0, std::move(ok)}); };
  // Appended piece by piece: a chain of operator+ makes g++ 12 misjudge the
  // copies at -O3 (-Wrestrict).
  const auto tagHiba = [&](std::size_t i, const char* ok) {
    std::string s = csalfa::detail::Nevelo(static_cast<std::int64_t>(i));
    s += ' ';
    s += std::to_string(i);
    s += ". tag ";
    s += ok;
    return hibas(std::move(s));
  };
  const auto n = static_cast<std::size_t>(f.db);
  for (std::size_t i = 1; i <= n; ++i) {
    if (!f.ertekek->DefinialtTagE(static_cast<int>(i))) return tagHiba(i, "nem definiált");
    const T ertek = f.ertekek->TagErtek(static_cast<int>(i));
    if (const char* ok = Irhatatlan(AdatOf(ertek)); ok != nullptr) return tagHiba(i, ok);
  }

  // The families: one for each pair of parents, numbered from 1 in the order
  // of their first children; csalad[i] is member i's, 0 for none.
  Tomb<int> csalad(n + 1, 0);
  Tomb<std::pair<int, int>> szulok(1);  // by family: father and mother
  {
    std::unordered_map<std::uint64_t, int> szamok;
    for (std::size_t i = 1; i <= n; ++i) {
      const int apa = f.apa[i];
      const int anya = f.anya[i];
      if (apa == 0 && anya == 0) continue;
      const std::uint64_t kulcs =
          (std::uint64_t{static_cast<std::uint32_t>(apa)} << 32) | static_cast<std::uint32_t>(anya);
      const auto [hely, uj] = szamok.try_emplace(kulcs, static_cast<int>(szulok.size()));
      if (uj) szulok.emplace_back(apa, anya);
      csalad[i] = hely->second;
    }
  }
  const std::size_t m = szulok.size() - 1;
  // Children by family and families by parent, each in order:
  // gyerekek[gyKezdet[c] .. gyKezdet[c + 1]) and sajat[sKezdet[p] .. sKezdet[p + 1]).
  Tomb<std::size_t> gyKezdet(m + 2, 0);
  Tomb<std::size_t> sKezdet(n + 2, 0);
  for (std::size_t i = 1; i <= n; ++i) ++gyKezdet[static_cast<std::size_t>(csalad[i]) + 1];
  for (std::size_t c = 1; c <= m; ++c) {
    if (szulok[c].first != 0) ++sKezdet[static_cast<std::size_t>(szulok[c].first) + 1];
    if (szulok[c].second != 0) ++sKezdet[static_cast<std::size_t>(szulok[c].second) + 1];
  }
  for (std::size_t c = 1; c <= m + 1; ++c) gyKezdet[c] += gyKezdet[c - 1];
  for (std::size_t p = 1; p <= n + 1; ++p) sKezdet[p] += sKezdet[p - 1];
  Tomb<int> gyerekek(gyKezdet[m + 1]);
  Tomb<int> sajat(sKezdet[n + 1]);
  {
    Tomb<std::size_t> hely(gyKezdet.begin(), gyKezdet.end() - 1);
    for (std::size_t i = 1; i <= n; ++i) gyerekek[hely[static_cast<std::size_t>(csalad[i])]++] = static_cast<int>(i);
    Tomb<std::size_t> shely(sKezdet.begin(), sKezdet.end() - 1);
    for (std::size_t c = 1; c <= m; ++c) {
      for (const int p : {szulok[c].first, szulok[c].second}) {
        if (p != 0) sajat[shely[static_cast<std::size_t>(p)]++] = static_cast<int>(c);
      }
    }
  }

  Blokkos ki;
  if (!ki.iras.Nyit(fajl)) return hibas(ki.iras.Hiba());
  std::string& szoveg = ki.szoveg;
  bool& jo = ki.jo;
  Iro iro(szoveg);
  szoveg +=
      "0 HEAD\n1 SOUR CSALFA\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n1 SUBM @U1@\n"
      "0 @U1@ SUBM\n1 NAME csalfa\n";
  for (std::size_t i = 1; i <= n && jo; ++i) {
    szoveg += "0 ";
    iro.Mutato('I', static_cast<int>(i));
    szoveg += " INDI\n";
    const T ertek = f.ertekek->TagErtek(static_cast<int>(i));
    const Adat a = AdatOf(ertek);
    iro.Nev(a.nev);
    if (a.ev != 0) {
      szoveg += "1 BIRT\n2 DATE ";
      iro.Szam(a.ev < 0 ? -std::int64_t{a.ev} : a.ev);
      if (a.ev < 0) szoveg += " BC";
      szoveg += '\n';
    }
    if (csalad[i] != 0) {
      szoveg += "1 FAMC ";
      iro.Mutato('F', csalad[i]);
      szoveg += '\n';
    }
    for (std::size_t j = sKezdet[i]; j < sKezdet[i + 1]; ++j) {
      szoveg += "1 FAMS ";
      iro.Mutato('F', sajat[j]);
      szoveg += '\n';
    }
    ki.Urit(false);
  }
  for (std::size_t c = 1; c <= m && jo; ++c) {
    szoveg += "0 ";
    iro.Mutato('F', static_cast<int>(c));
    szoveg += " FAM\n";
    const auto sor = [&](const char* cimke, int tag) {
      szoveg += cimke;
      iro.Mutato('I', tag);
      szoveg += '\n';
    };
    if (szulok[c].first != 0) sor("1 HUSB ", szulok[c].first);
    if (szulok[c].second != 0) sor("1 WIFE ", szulok[c].second);
    for (std::size_t j = gyKezdet[c]; j < gyKezdet[c + 1]; ++j) sor("1 CHIL ", gyerekek[j]);
    ki.Urit(false);
  }
  szoveg += "0 TRLR\n";
  ki.Urit(true);
  if (!jo || !ki.iras.Lezar()) return hibas(ki.iras.Hiba());
  return std::nullopt;
}

template <class T>
std::optional<FajlHiba> CsaladbolMent(const std::string& fajl, const csalfa::CsaladFa<T>& cs) {
  Irando<T> f;
  f.db = cs.TagDb();
  f.ertekek = &cs.ApaiFa();
  f.apa.assign(static_cast<std::size_t>(f.db) + 1, 0);
  f.anya.assign(static_cast<std::size_t>(f.db) + 1, 0);
  for (int i = 1; i <= f.db; ++i) {
    if (!cs.DefinialtTagE(i)) continue;
    f.apa[static_cast<std::size_t>(i)] = cs.Apja(i);
    f.anya[static_cast<std::size_t>(i)] = cs.Anyja(i);
  }
  return Ment(fajl, f);
}

template <class T>
std::optional<FajlHiba> FabolMent(const std::string& fajl, const CsalFa<T>& fa, Vonal vonal) {
  Irando<T> f;
  f.db = fa.TagDb();
  f.ertekek = &fa;
  f.apa.assign(static_cast<std::size_t>(f.db) + 1, 0);
  f.anya.assign(static_cast<std::size_t>(f.db) + 1, 0);
  std::vector<int>& szulo = vonal == Vonal::apai ? f.apa : f.anya;
  for (int i = 1; i <= f.db; ++i) {
    if (fa.DefinialtTagE(i)) szulo[static_cast<std::size_t>(i)] = fa.TagSzuloje(i);
  }
  return Ment(fajl, f);
}

// The words of `s`, blanks of any run parting them.
std::vector<std::string_view> Szavai(std::string_view s) {
  std::vector<std::string_view> ki;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && Ures(s[i])) ++i;
    const std::size_t eleje = i;
    while (i < s.size() && !Ures(s[i])) ++i;
    if (i > eleje) ki.push_back(s.substr(eleje, i - eleje));
  }
  return ki;
}

// Writes a person's name so that it reads back to the same value and parts:
// "<given> /<surname>/ <rest>" (or "/<surname>/ <given> <rest>", the
// Hungarian order) where the value's words are the parts' and what follows
// them; else the value without slashes, with GIVN and SURN.
void NevIr(Iro& iro, std::string_view ertek, const Szemely& sz) {
  const std::vector<std::string_view> szavak = Szavai(ertek);
  std::vector<std::string_view> reszek = Szavai(sz.utonev);
  const std::vector<std::string_view> vezetek = Szavai(sz.vezeteknev);
  // The Hungarian order: "/<surname>/ <given> <rest>".
  std::vector<std::string_view> forditva = vezetek;
  forditva.insert(forditva.end(), reszek.begin(), reszek.end());
  if (!sz.vezeteknev.empty() && !sz.utonev.empty() && szavak.size() >= forditva.size() &&
      std::equal(forditva.begin(), forditva.end(), szavak.begin())) {
    std::string nev = "/";
    nev += sz.vezeteknev;
    nev += "/ ";
    nev += sz.utonev;
    for (std::size_t i = forditva.size(); i < szavak.size(); ++i) {
      nev += ' ';
      nev += szavak[i];
    }
    iro.Nev(nev);
    return;
  }
  reszek.insert(reszek.end(), vezetek.begin(), vezetek.end());
  if (szavak.size() >= reszek.size() && std::equal(reszek.begin(), reszek.end(), szavak.begin())) {
    if (sz.vezeteknev.empty() && szavak.size() == reszek.size()) {
      iro.Nev(sz.utonev);
      return;
    }
    std::string nev = sz.utonev;
    if (!nev.empty()) nev += ' ';
    nev += '/';
    nev += sz.vezeteknev;
    nev += '/';
    for (std::size_t i = reszek.size(); i < szavak.size(); ++i) {
      nev += ' ';
      nev += szavak[i];
    }
    iro.Nev(nev);
    return;
  }
  iro.Nev(ertek);
  if (ertek.empty()) return;
  if (!sz.utonev.empty()) iro.Ertek(2, "GIVN", sz.utonev, true);
  if (!sz.vezeteknev.empty()) iro.Ertek(2, "SURN", sz.vezeteknev, true);
}

// An event: its tag, and its DATE and PLAC as read, or "Y" with neither.
void EsemenyIr(Iro& iro, std::string& ki, std::string_view cimke, const Esemeny& e) {
  if (!e.ismert) return;
  ki += "1 ";
  ki += cimke;
  if (e.datum.szoveg.empty() && e.hely.empty()) {
    ki += " Y\n";
    return;
  }
  ki += '\n';
  if (!e.datum.szoveg.empty()) iro.Ertek(2, "DATE", e.datum.szoveg, false);
  if (!e.hely.empty()) iro.Ertek(2, "PLAC", e.hely, false);
}

// Text of the file as a value may hold it: bytes that are not UTF-8 made U+FFFD.
std::string_view Ervenyes(std::string_view s, std::string& puffer) {
  if (csalfa::detail::Utf8E(s)) return s;
  puffer = csalfa::detail::Utf8Javitott(s);
  return puffer;
}

// A kept record's lines as the file gave them, its level 0 line with the
// id `azon`: values as they stand (their @ already doubled as the file's
// version doubles them), cut into CONC and CONT lines as Iro::Ertek cuts.
// A line left out (`kihagy`) goes with the lines under it.
template <class Kihagy>
void RekordIr(Iro& iro, std::string& ki, std::string_view azon, const std::vector<RekordSor>& sorok, Kihagy kihagy) {
  std::string puffer;
  int kihagyottSzint = -1;  // the level of the line left out, while its lines go with it
  for (const RekordSor& s : sorok) {
    if (kihagyottSzint >= 0 && s.szint > kihagyottSzint) continue;
    kihagyottSzint = -1;
    if (s.szint > 0 && kihagy(s)) {
      kihagyottSzint = s.szint;
      continue;
    }
    const std::string cimke(Ervenyes(s.cimke, puffer));
    if (s.szint == 0) {
      // "0 <id> <tag> <value>", the value going on as any other's.
      std::string eleje;
      if (!azon.empty()) {
        eleje += azon;
        eleje += ' ';
      }
      eleje += cimke;
      if (s.ertek.empty()) {
        ki += "0 ";
        ki += eleje;
        ki += '\n';
      } else {
        iro.Ertek(0, eleje, Ervenyes(s.ertek, puffer), false);
      }
      continue;
    }
    if (s.ertek.empty()) {
      iro.Szam(s.szint);
      ki += ' ';
      ki += cimke;
      ki += '\n';
    } else {
      iro.Ertek(s.szint, cimke, Ervenyes(s.ertek, puffer), false);
    }
  }
}

std::optional<FajlHiba> AdatokbolMent(const std::string& fajl, const GedcomAdatok& a) {
  const auto hibas = [](std::string ok) { return std::optional<FajlHiba>(FajlHiba{0, std::move(ok)}); };
  const auto n = static_cast<std::size_t>(a.csalad.TagDb());
  CSALFA_EXPECTS(a.szemelyek.size() == n);
  // Each person's id, the file's where it has one, else one that no record
  // of the file has.
  std::unordered_set<std::string_view> foglalt;
  for (std::size_t i = 1; i <= n; ++i) foglalt.insert(a.azonositok.Nev(static_cast<int>(i)));
  for (std::size_t c = 0; c < a.csaladok.size(); ++c) foglalt.insert(a.csaladok.Azonosito(c));
  // The other records keep their ids, which the submitter's must not take.
  const Rekordsorok* const tenyek = a.rekordsorok != nullptr && !a.rekordsorok->UresE() ? a.rekordsorok : nullptr;
  const std::size_t egyebDb = tenyek != nullptr ? tenyek->EgyebDb() : 0;
  for (std::size_t r = 0; r < egyebDb; ++r) foglalt.insert(tenyek->Egyeb(r).front().azon);
  // The ids made here, for the persons and families without one: a deque,
  // so that the views of `foglalt` stay valid as it grows.
  std::deque<std::string> sajatAzon;
  const auto szabad = [&](char elotag, std::size_t i) {
    char puffer[32];
    std::string_view azon;
    for (std::size_t k = i;; ++k) {
      puffer[0] = '@';
      puffer[1] = elotag;
      char* veg = std::to_chars(puffer + 2, puffer + sizeof puffer - 1, k).ptr;
      *veg++ = '@';
      azon = std::string_view(puffer, static_cast<std::size_t>(veg - puffer));
      if (!foglalt.contains(azon)) break;
    }
    sajatAzon.emplace_back(azon);
    foglalt.insert(sajatAzon.back());
    return sajatAzon.size() - 1;
  };
  std::vector<std::size_t> szemelyAzon(n + 1, SIZE_MAX);
  std::vector<std::size_t> csaladAzon(a.csaladok.size(), SIZE_MAX);
  for (std::size_t i = 1; i <= n; ++i) {
    if (a.azonositok.Nev(static_cast<int>(i)).empty()) szemelyAzon[i] = szabad('I', i);
  }
  for (std::size_t c = 0; c < a.csaladok.size(); ++c) {
    if (a.csaladok.Azonosito(c).empty()) csaladAzon[c] = szabad('F', c + 1);
  }
  const auto szemelyNeve = [&](std::size_t i) -> std::string_view {
    return szemelyAzon[i] == SIZE_MAX ? a.azonositok.Nev(static_cast<int>(i)) : sajatAzon[szemelyAzon[i]];
  };
  const auto csaladNeve = [&](std::size_t c) -> std::string_view {
    return csaladAzon[c] == SIZE_MAX ? a.csaladok.Azonosito(c) : sajatAzon[csaladAzon[c]];
  };
  // A line end in a name's part would end its line.
  for (std::size_t i = 1; i <= n; ++i) {
    const Szemely sz = a.szemelyek[i - 1];
    for (const std::string& resz : {sz.utonev, sz.vezeteknev}) {
      if (resz.find_first_of("\n\r") == std::string::npos) continue;
      std::string uzenet = csalfa::detail::Nevelo(static_cast<std::int64_t>(i));
      uzenet += ' ';
      uzenet += std::to_string(i);
      uzenet += ". tag nem írható GEDCOM-ba: a nevében sorvég van";
      return hibas(std::move(uzenet));
    }
  }
  // The families that list each person as a child, in file order.
  std::vector<std::vector<int>> gyermekkent(n + 1);
  for (std::size_t c = 0; c < a.csaladok.size(); ++c) {
    for (const int gy : a.csaladok.Gyermekei(c))
      gyermekkent[static_cast<std::size_t>(gy)].push_back(static_cast<int>(c));
  }

  Blokkos ki;
  if (!ki.iras.Nyit(fajl)) return hibas(ki.iras.Hiba());
  std::string& szoveg = ki.szoveg;
  bool& jo = ki.jo;
  Iro iro(szoveg, a.het);
  const auto mutato = [&](const char* cimke, std::string_view azon) {
    szoveg += cimke;
    szoveg += azon;
    szoveg += '\n';
  };
  if (a.het) {
    // GEDCOM 7: UTF-8 with its byte order mark, no CHAR, no submitter asked.
    szoveg +=
        "\xEF\xBB\xBF"
        "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SOUR CSALFA\n";
  } else {
    const std::size_t bekuldo = szabad('U', 1);
    szoveg += "0 HEAD\n1 SOUR CSALFA\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    mutato("1 SUBM ", sajatAzon[bekuldo]);
    szoveg += "0 ";
    szoveg += sajatAzon[bekuldo];
    szoveg += " SUBM\n1 NAME csalfa\n";
  }
  for (std::size_t i = 1; i <= n && jo; ++i) {
    if (tenyek != nullptr && i <= tenyek->SzemelyDb()) {
      // Every link two-sided, as 5.5.1 asks: a FAMS the family does not
      // back (which no reader takes) left out, and the FAMC and FAMS that
      // only the family's side gives added.
      const std::span<const int> sajat = a.szemelyek.Csaladjai(i - 1);
      std::vector<std::string_view> famc;
      std::vector<std::string_view> fams;
      RekordIr(iro, szoveg, szemelyNeve(i), tenyek->Szemelye(static_cast<int>(i)), [&](const RekordSor& s) {
        if (s.szint != 1) return false;
        const std::string_view ertek = Vagott(s.ertek);
        if (s.cimke == "FAMC") famc.push_back(ertek);
        if (s.cimke != "FAMS") return false;
        const bool van = std::any_of(sajat.begin(), sajat.end(),
                                     [&](int c) { return csaladNeve(static_cast<std::size_t>(c)) == ertek; });
        if (van) fams.push_back(ertek);
        return !van;
      });
      const int szuloCsalad = a.szemelyek.SzuloCsaladja(i - 1);
      std::vector<int> szuloiCsaladok = gyermekkent[i];
      if (szuloCsalad >= 0) szuloiCsaladok.push_back(szuloCsalad);
      for (const int c : szuloiCsaladok) {
        const std::string_view nev = csaladNeve(static_cast<std::size_t>(c));
        if (std::find(famc.begin(), famc.end(), nev) != famc.end()) continue;
        famc.push_back(nev);
        mutato("1 FAMC ", nev);
      }
      for (const int c : sajat) {
        const std::string_view nev = csaladNeve(static_cast<std::size_t>(c));
        if (std::find(fams.begin(), fams.end(), nev) == fams.end()) mutato("1 FAMS ", nev);
      }
      ki.Urit(false);
      continue;
    }
    szoveg += "0 ";
    szoveg += szemelyNeve(i);
    szoveg += " INDI\n";
    const Szemely sz = a.szemelyek[i - 1];
    const TSzemely ertek = a.csalad.TagErtek(static_cast<int>(i));
    NevIr(iro, AdatOf(ertek).nev, sz);
    switch (sz.nem) {
      case Nem::ferfi:
        szoveg += "1 SEX M\n";
        break;
      case Nem::no:
        szoveg += "1 SEX F\n";
        break;
      case Nem::egyeb:
        szoveg += "1 SEX X\n";
        break;
      case Nem::nemTudott:
        szoveg += "1 SEX U\n";
        break;
      case Nem::ismeretlen:
        break;
    }
    EsemenyIr(iro, szoveg, sz.szuletes.helyettes ? "CHR" : "BIRT", sz.szuletes);
    EsemenyIr(iro, szoveg, "CHR", sz.kereszteles);
    EsemenyIr(iro, szoveg, sz.halal.helyettes ? "BURI" : "DEAT", sz.halal);
    EsemenyIr(iro, szoveg, "BURI", sz.temetes);
    if (sz.szuloCsalad >= 0) mutato("1 FAMC ", csaladNeve(static_cast<std::size_t>(sz.szuloCsalad)));
    for (const int c : gyermekkent[i]) {
      if (c != sz.szuloCsalad) mutato("1 FAMC ", csaladNeve(static_cast<std::size_t>(c)));
    }
    for (const int c : sz.csaladjai) mutato("1 FAMS ", csaladNeve(static_cast<std::size_t>(c)));
    ki.Urit(false);
  }
  for (std::size_t c = 0; c < a.csaladok.size() && jo; ++c) {
    if (tenyek != nullptr && c < tenyek->CsaladDb()) {
      // "DIV N" (PAF's "not divorced") is no line of 5.5.1: the couple did
      // not divorce, and no divorce is written. A child that names the
      // family by FAMC alone gets its CHIL.
      std::vector<std::string_view> chil;
      RekordIr(iro, szoveg, csaladNeve(c), tenyek->Csaladja(c), [&](const RekordSor& s) {
        if (s.szint != 1) return false;
        if (s.cimke == "CHIL") chil.push_back(Vagott(s.ertek));
        return s.cimke == "DIV" && NemValtakE(s.ertek);
      });
      for (const int gy : a.csaladok.Gyermekei(c)) {
        const std::string_view nev = szemelyNeve(static_cast<std::size_t>(gy));
        if (std::find(chil.begin(), chil.end(), nev) == chil.end()) mutato("1 CHIL ", nev);
      }
      ki.Urit(false);
      continue;
    }
    const Csalad cs = a.csaladok[c];
    szoveg += "0 ";
    szoveg += csaladNeve(c);
    szoveg += " FAM\n";
    if (cs.ferj != 0) mutato("1 HUSB ", szemelyNeve(static_cast<std::size_t>(cs.ferj)));
    if (cs.feleseg != 0) mutato("1 WIFE ", szemelyNeve(static_cast<std::size_t>(cs.feleseg)));
    for (const int gy : cs.gyermekek) mutato("1 CHIL ", szemelyNeve(static_cast<std::size_t>(gy)));
    EsemenyIr(iro, szoveg, cs.jegyesseg ? "ENGA" : "MARR", cs.hazassag);
    for (const Esemeny& e : cs.tovabbiHazassagok) EsemenyIr(iro, szoveg, "MARR", e);
    EsemenyIr(iro, szoveg, "DIV", cs.valas);
    ki.Urit(false);
  }
  for (std::size_t r = 0; r < egyebDb && jo; ++r) {
    const std::vector<RekordSor> sorok = tenyek->Egyeb(r);
    RekordIr(iro, szoveg, sorok.front().azon, sorok, [](const RekordSor&) { return false; });
    ki.Urit(false);
  }
  szoveg += "0 TRLR\n";
  ki.Urit(true);
  if (!jo || !ki.iras.Lezar()) return hibas(ki.iras.Hiba());
  return std::nullopt;
}

}  // namespace

std::optional<FajlHiba> GedcomMent(const std::string& fajl, const csalfa::CsaladFa<TSzemely>& csalad) {
  return CsaladbolMent(fajl, csalad);
}

std::optional<FajlHiba> GedcomMent(const std::string& fajl, const csalfa::CsaladFa<std::string>& csalad) {
  return CsaladbolMent(fajl, csalad);
}

std::optional<FajlHiba> GedcomMent(const std::string& fajl, const CsalFa<TSzemely>& fa, Vonal vonal) {
  return FabolMent(fajl, fa, vonal);
}

std::optional<FajlHiba> GedcomMent(const std::string& fajl, const CsalFa<std::string>& fa, Vonal vonal) {
  return FabolMent(fajl, fa, vonal);
}

std::optional<FajlHiba> GedcomMent(const std::string& fajl, const GedcomAdatok& adatok) {
  return AdatokbolMent(fajl, adatok);
}

}  // namespace gedcom
