// Writes the benchmark inputs: large name-tree files of forests and of a single chain, and GEDCOM files of families.
#ifndef BENCH_GENERALO_H
#define BENCH_GENERALO_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The parent of each member 1..n (index 0 unused; 0 means root).
using Szulok = std::vector<int>;

// A forest as a genealogy export lists it: family after family, each family
// breadth first, so a parent comes before its children. Families hold 1 to
// 2000 members and are at most 30 generations deep.
inline Szulok Erdo(int n, std::uint32_t mag = 2026) {
  std::mt19937 gen(mag);
  Szulok szulo(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> mely(static_cast<std::size_t>(n) + 1, 0);
  int i = 1;
  while (i <= n) {
    const int meret = std::min(n - i + 1, 1 + static_cast<int>(gen() % 2000));
    ++i;  // the family's root
    for (int j = 1; j < meret; ++j, ++i) {
      const int ablak = std::min(j, 64);
      int p = i - 1 - static_cast<int>(gen() % static_cast<std::uint32_t>(ablak));
      if (mely[static_cast<std::size_t>(p)] >= 30) p = szulo[static_cast<std::size_t>(p)];
      szulo[static_cast<std::size_t>(i)] = p;
      mely[static_cast<std::size_t>(i)] = mely[static_cast<std::size_t>(p)] + 1;
    }
  }
  return szulo;
}

// The same forest with its members numbered in random order, links shuffled.
inline Szulok Kevert(const Szulok& rend, std::vector<int>& linkSorrend, std::uint32_t mag = 7) {
  const int n = static_cast<int>(rend.size()) - 1;
  std::mt19937 gen(mag);
  std::vector<int> uj(rend.size());
  std::iota(uj.begin(), uj.end(), 0);
  std::shuffle(uj.begin() + 1, uj.end(), gen);
  Szulok szulo(rend.size(), 0);
  for (int x = 1; x <= n; ++x) {
    const int p = rend[static_cast<std::size_t>(x)];
    szulo[static_cast<std::size_t>(uj[static_cast<std::size_t>(x)])] = p == 0 ? 0 : uj[static_cast<std::size_t>(p)];
  }
  linkSorrend.resize(static_cast<std::size_t>(n));
  std::iota(linkSorrend.begin(), linkSorrend.end(), 1);
  std::shuffle(linkSorrend.begin(), linkSorrend.end(), gen);
  return szulo;
}

// Member i under member i + 1: one family n generations deep.
inline Szulok Lanc(int n) {
  Szulok szulo(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i < n; ++i) szulo[static_cast<std::size_t>(i)] = i + 1;
  return szulo;
}

inline std::string Nev(int i) {
  static const char* const elotag[] = {"Anna", "Bela", "Csilla", "Denes", "Eva", "Ferenc", "Gizella", "Huba"};
  return std::string(elotag[i % 8]) + '_' + std::to_string(i);
}

// Writes the tree file of `szulo`, links in `linkSorrend` (member order if empty).
inline void Ir(const std::string& fajl, const Szulok& szulo, const std::vector<int>& linkSorrend = {}) {
  const int n = static_cast<int>(szulo.size()) - 1;
  int k = 0;
  for (int x = 1; x <= n; ++x) k += szulo[static_cast<std::size_t>(x)] != 0 ? 1 : 0;
  std::FILE* f = std::fopen(fajl.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write " + fajl);
  std::string puffer = std::to_string(n) + ' ' + std::to_string(k) + " generalt fa\n";
  const auto urit = [&](bool mindenkepp) {
    if (mindenkepp || puffer.size() > (1U << 20)) {
      std::fwrite(puffer.data(), 1, puffer.size(), f);
      puffer.clear();
    }
  };
  for (int x = 1; x <= n; ++x) {
    puffer += Nev(x);
    puffer += '\n';
    urit(false);
  }
  const auto link = [&](int x) {
    if (szulo[static_cast<std::size_t>(x)] == 0) return;
    puffer += std::to_string(x);
    puffer += ' ';
    puffer += std::to_string(szulo[static_cast<std::size_t>(x)]);
    puffer += '\n';
    urit(false);
  };
  if (linkSorrend.empty()) {
    for (int x = 1; x <= n; ++x) link(x);
  } else {
    for (const int x : linkSorrend) link(x);
  }
  urit(true);
  std::fclose(f);
}

// A GEDCOM file being written: its header first, then pieces appended and
// written a MiB at a time, the rest and the trailer when it is closed.
class GedcomFajl {
 public:
  explicit GedcomFajl(const std::string& fajl) : f_(std::fopen(fajl.c_str(), "wb")) {
    if (f_ == nullptr) throw std::runtime_error("cannot write " + fajl);
  }
  GedcomFajl(const GedcomFajl&) = delete;
  GedcomFajl& operator=(const GedcomFajl&) = delete;
  ~GedcomFajl() {
    p_ += "0 TRLR\n";
    Urit(true);
    std::fclose(f_);
  }

  // Appends the pieces one by one: chains of operator+ on temporaries make
  // g++ 12 misjudge the copies at -O3 (-Wrestrict).
  template <class... Reszek>
  void Ir(const Reszek&... reszek) {
    (p_.append(reszek), ...);
    Urit(false);
  }

 private:
  void Urit(bool mindenkepp) {
    if (mindenkepp || p_.size() > (1U << 20)) {
      std::fwrite(p_.data(), 1, p_.size(), f_);
      p_.clear();
    }
  }

  std::FILE* f_;
  std::string p_ = "0 HEAD\n1 SOUR csalfa_generalo\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
};

// Writes `szulo` as a GEDCOM 5.5.1 file, as genealogy programs export one: a
// person record of about a dozen lines each (name, sex, birth and death with
// their places, families, change date), persons listed in `sorrend` (member order if empty), then one
// family record for each parent, with its children and a marriage. With `ketSzulo`, the
// family of x has a wife too, member x - 1: a mother listed before her
// children, as the father is, so that the pedigree holds no cycle. With
// `tenyek`, what genealogists record beyond that for a part of the persons:
// every other name in the Hungarian order, a married name, an occupation, a
// residence, a note, a source cited with its page.
inline void GedcomIr(const std::string& fajl, const Szulok& szulo, const std::vector<int>& sorrend = {},
                     bool ketSzulo = false, bool tenyek = false) {
  const int n = static_cast<int>(szulo.size()) - 1;
  std::vector<int> gyerekDb(szulo.size(), 0);
  for (int x = 1; x <= n; ++x) ++gyerekDb[static_cast<std::size_t>(szulo[static_cast<std::size_t>(x)])];
  GedcomFajl ged(fajl);
  const auto ir = [&](const auto&... reszek) { ged.Ir(reszek...); };
  const auto szam = [](int x) { return std::to_string(x); };
  const auto szemely = [&](int x) {
    const std::string i = szam(x);
    const int ev = 1500 + x % 500;
    const std::string vezetek = "Csalad" + szam(x % 977);
    if (tenyek && x % 2 == 0) {
      ir("0 @I", i, "@ INDI\n1 NAME /", vezetek, "/ ", Nev(x), "\n2 GIVN ", Nev(x), "\n2 SURN ", vezetek);
    } else {
      ir("0 @I", i, "@ INDI\n1 NAME ", Nev(x), " /", vezetek, "/\n2 GIVN ", Nev(x), "\n2 SURN ", vezetek);
    }
    if (tenyek && x % 5 == 0) ir("\n1 NAME ", Nev(x), " /Kov\u00e1cs/\n2 TYPE married");
    ir("\n1 SEX ", x % 2 == 0 ? "F" : "M", "\n1 BIRT\n2 DATE ", szam(1 + x % 28), " MAR ", szam(ev));
    ir("\n2 PLAC Budapest, Magyarorszag\n1 DEAT\n2 DATE ", szam(ev + 60), "\n2 PLAC Debrecen, Magyarorszag\n");
    if (tenyek && x % 3 == 0) ir("1 OCCU tan\u00edt\u00f3\n2 DATE ", szam(ev + 25), "\n");
    if (tenyek && x % 4 == 0) ir("1 RESI\n2 DATE FROM ", szam(ev + 20), " TO ", szam(ev + 40), "\n2 PLAC Eger\n");
    if (tenyek && x % 7 == 0) {
      ir("1 NOTE A csal\u00e1di Biblia szerint ", i, ". gyermek, a plébánia anyakönyve szerint is.\n2 CONT ",
         "Második sor.\n");
    }
    if (tenyek && x % 6 == 0) ir("1 SOUR @S1@\n2 PAGE ", szam(x % 400), ". oldal\n2 QUAY 2\n");
    if (szulo[static_cast<std::size_t>(x)] != 0) ir("1 FAMC @F", szam(szulo[static_cast<std::size_t>(x)]), "@\n");
    if (gyerekDb[static_cast<std::size_t>(x)] != 0) ir("1 FAMS @F", i, "@\n");
    ir("1 CHAN\n2 DATE 16 DEC 2026\n");
  };
  if (sorrend.empty()) {
    for (int x = 1; x <= n; ++x) szemely(x);
  } else {
    for (const int x : sorrend) szemely(x);
  }
  std::vector<std::vector<int>> gyerekek(szulo.size());
  for (int x = 1; x <= n; ++x) {
    if (szulo[static_cast<std::size_t>(x)] != 0)
      gyerekek[static_cast<std::size_t>(szulo[static_cast<std::size_t>(x)])].push_back(x);
  }
  for (int x = 1; x <= n; ++x) {
    if (gyerekek[static_cast<std::size_t>(x)].empty()) continue;
    ir("0 @F", szam(x), "@ FAM\n1 HUSB @I", szam(x), "@\n");
    if (ketSzulo && x > 1) ir("1 WIFE @I", szam(x - 1), "@\n");
    for (const int c : gyerekek[static_cast<std::size_t>(x)]) ir("1 CHIL @I", szam(c), "@\n");
    ir("1 MARR\n2 DATE ABT ", szam(1520 + x % 500), "\n2 PLAC Eger, Magyarorszag\n");
  }
  if (tenyek) ir("0 @S1@ SOUR\n1 TITL Anyak\u00f6nyv\n1 AUTH Pl\u00e9b\u00e1nia\n");
}

// A connected family over both parents, as a genealogist's whole tree is:
// one founding couple; each couple has 1 to 4 children, of whom most marry,
// a spouse who marries in, or now and then a child of another couple of the
// same generation (cousins, whose lines cross). Generation after generation
// until it holds n persons. Persons are numbered from 1, parents before
// their children.
struct Osszefuggo {
  struct Hazassag {
    int ferj = 0;
    int feleseg = 0;
    std::vector<int> gyermekek;
  };
  std::vector<char> nem{'-'};   // by person: 'M' or 'F'
  std::vector<int> ev{0};       // by person: the year of birth
  std::vector<int> vezetek{0};  // by person: its surname, an index into Vezeteknev
  std::vector<Hazassag> hazassagok;
};

inline const char* Vezeteknev(int i) {
  static const char* const nevek[] = {
      "Kov\u00e1cs",     "Nagy",      "T\u00f3th",          "Szab\u00f3", "Horv\u00e1th", "Kiss",        "Moln\u00e1r",
      "Varga",           "Farkas",    "N\u00e9meth",        "Balogh",     "Pap",          "Tak\u00e1cs", "Juh\u00e1sz",
      "L\u00e4mmerhirt", "Ol\u00e1h", "M\u00e9sz\u00e1ros", "Simon",      "R\u00e1cz",    "Fekete"};
  return nevek[i % 20];
}
inline const char* Utonev(std::size_t i, char nem) {
  static const char* const nevek[2][8] = {
      {"\u00c1rp\u00e1d", "Bence", "Ferenc", "G\u00e1bor", "Istv\u00e1n", "J\u00e1nos", "L\u00e1szl\u00f3",
       "P\u00e9ter"},
      {"Anna", "Csilla", "D\u00f3ra", "\u00c9va", "Ilona", "Katalin", "M\u00e1ria", "Zs\u00f3fia"}};
  return nevek[nem == 'M' ? 0 : 1][i % 8];
}

inline Osszefuggo OsszefuggoCsalad(int n, std::uint32_t mag = 2026) {
  std::mt19937 gen(mag);
  Osszefuggo cs;
  const auto uj = [&](char nem, int ev, int vezetek) {
    cs.nem.push_back(nem);
    cs.ev.push_back(ev);
    cs.vezetek.push_back(vezetek);
    return static_cast<int>(cs.nem.size()) - 1;
  };
  const auto db = [&] { return static_cast<int>(cs.nem.size()) - 1; };
  const auto Kocka = [&](int szaz) { return static_cast<int>(gen() % 100) < szaz; };
  cs.hazassagok.push_back({uj('M', 1500, 0), uj('F', 1502, 1), {}});
  std::vector<int> varo[2];  // children of the generation before who may still marry a cousin, by sex
  for (std::size_t h = 0; h < cs.hazassagok.size() && db() < n; ++h) {
    const int apa = cs.hazassagok[h].ferj;
    const int gyermekDb = 1 + static_cast<int>(gen() % 4);
    std::vector<int> gyermekek;
    for (int g = 0; g < gyermekDb && db() < n; ++g) {
      const char nem = gen() % 2 == 0 ? 'M' : 'F';
      gyermekek.push_back(uj(nem, cs.ev[static_cast<std::size_t>(apa)] + 22 + static_cast<int>(gen() % 15),
                             cs.vezetek[static_cast<std::size_t>(apa)]));
    }
    cs.hazassagok[h].gyermekek = gyermekek;
    for (const int gy : gyermekek) {
      if (!Kocka(80)) continue;
      const bool ferfi = cs.nem[static_cast<std::size_t>(gy)] == 'M';
      std::vector<int>& unokatestverek = varo[ferfi ? 1 : 0];
      int tars = 0;
      if (Kocka(12) && !unokatestverek.empty()) {
        tars = unokatestverek.back();
        unokatestverek.pop_back();
      } else if (db() < n) {
        tars = uj(ferfi ? 'F' : 'M', cs.ev[static_cast<std::size_t>(gy)] + static_cast<int>(gen() % 7) - 3,
                  static_cast<int>(gen() % 20));
      } else {
        continue;
      }
      cs.hazassagok.push_back({ferfi ? gy : tars, ferfi ? tars : gy, {}});
    }
    // Those left unmarried wait for a cousin of the next couples.
    for (const int gy : gyermekek) {
      if (Kocka(10)) varo[cs.nem[static_cast<std::size_t>(gy)] == 'M' ? 0 : 1].push_back(gy);
    }
  }
  return cs;
}

// Writes `cs` as a GEDCOM 5.5.1 file: persons with their names, sexes,
// births and families, then the families with their marriages.
inline void OsszefuggoIr(const std::string& fajl, const Osszefuggo& cs) {
  const std::size_t n = cs.nem.size() - 1;
  std::vector<int> szuloi(n + 1, 0);
  std::vector<std::vector<int>> sajat(n + 1);
  for (std::size_t h = 0; h < cs.hazassagok.size(); ++h) {
    for (const int gy : cs.hazassagok[h].gyermekek) szuloi[static_cast<std::size_t>(gy)] = static_cast<int>(h) + 1;
    sajat[static_cast<std::size_t>(cs.hazassagok[h].ferj)].push_back(static_cast<int>(h) + 1);
    sajat[static_cast<std::size_t>(cs.hazassagok[h].feleseg)].push_back(static_cast<int>(h) + 1);
  }
  GedcomFajl ged(fajl);
  const auto ir = [&](const auto&... reszek) { ged.Ir(reszek...); };
  const auto szam = [](auto x) { return std::to_string(x); };
  for (std::size_t i = 1; i <= n; ++i) {
    ir("0 @I", szam(i), "@ INDI\n1 NAME ", Utonev(i, cs.nem[i]), " /", Vezeteknev(cs.vezetek[i]));
    ir("/\n1 SEX ", std::string(1, cs.nem[i]), "\n1 BIRT\n2 DATE ", szam(cs.ev[i]), "\n2 PLAC Eger\n");
    if (szuloi[i] != 0) ir("1 FAMC @F", szam(szuloi[i]), "@\n");
    for (const int h : sajat[i]) ir("1 FAMS @F", szam(h), "@\n");
  }
  for (std::size_t h = 0; h < cs.hazassagok.size(); ++h) {
    const auto& hz = cs.hazassagok[h];
    ir("0 @F", szam(h + 1), "@ FAM\n1 HUSB @I", szam(hz.ferj), "@\n1 WIFE @I", szam(hz.feleseg), "@\n");
    for (const int gy : hz.gyermekek) ir("1 CHIL @I", szam(gy), "@\n");
    ir("1 MARR\n2 DATE ", szam(cs.ev[static_cast<std::size_t>(hz.ferj)] + 24), "\n");
  }
}

// Writes the input of kind `fajta` ("erdo", "kevert" or "lanc") with `n`
// members to `fajl`; false for an unknown kind.
inline bool General(const std::string& fajta, int n, const std::string& fajl) {
  if (fajta == "erdo") {
    Ir(fajl, Erdo(n));
  } else if (fajta == "kevert") {
    std::vector<int> linkek;
    const auto szulo = Kevert(Erdo(n), linkek);
    Ir(fajl, szulo, linkek);
  } else if (fajta == "lanc") {
    Ir(fajl, Lanc(n));
  } else if (fajta == "gedcom") {
    GedcomIr(fajl, Erdo(n));
  } else if (fajta == "gedcom-tenyek") {
    GedcomIr(fajl, Erdo(n), {}, true, true);
  } else if (fajta == "gedcom-ket-szulo") {
    GedcomIr(fajl, Erdo(n), {}, true);
  } else if (fajta == "gedcom-osszefuggo") {
    OsszefuggoIr(fajl, OsszefuggoCsalad(n));
  } else if (fajta == "gedcom-lanc") {
    GedcomIr(fajl, Lanc(n));
  } else if (fajta == "gedcom-lanc-forditva") {
    std::vector<int> sorrend(static_cast<std::size_t>(n));
    std::iota(sorrend.rbegin(), sorrend.rend(), 1);
    GedcomIr(fajl, Lanc(n), sorrend);
  } else {
    return false;
  }
  return true;
}

}  // namespace bench

#endif  // BENCH_GENERALO_H
