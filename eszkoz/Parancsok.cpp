// The csalfa tool's commands.
#include "eszkoz/Parancsok.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "csalfa/BiztosIras.h"
#include "csalfa/CsalFa0_mo.h"
#include "gedcom/Gedcom.h"
#include "szemely/TSzemely.h"

#if defined(_WIN32)
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace eszkoz {
namespace {

const char* const kSugo =
    "csalfa: csaladfak GEDCOM fajlokbol es fafajlokbol\n"
    "\n"
    "Hasznalat: csalfa <parancs> [kapcsolok] fajlok...\n"
    "\n"
    "Parancsok:\n"
    "  gedcom [--anyai] [--szigoru] BE.ged KI.csfa\n"
    "                   GEDCOM fajlbol szemelyfa-fajl\n"
    "  adatok [--nevfa] FA.csfa\n"
    "                   tagok, kapcsolatok, csaladok, generaciok, legnagyobb csalad\n"
    "  lista [--nevfa] FA.csfa\n"
    "                   a fa minden tagja, a bemutato listajanak alakjaban\n"
    "  kozos [--nevfa] FA.csfa A B\n"
    "                   A es B legkozelebbi kozos ose\n"
    "  kep [--nevfa] [--csalad I] FA.csfa KI.dot|KI.svg|KI.png\n"
    "                   a fa (vagy az I. tag csaladja) kepe, Graphviz-zel\n"
    "\n"
    "A fafajl szemelyfa, hacsak a --nevfa nem mondja, hogy nevfa.\n"
    "Reszletek: csalfa <parancs> --help\n"
    "Kilepesi kod: 0 siker, 1 hibas vagy elutasitott fajl, 2 hibas parancssor.\n";

struct Parancs {
  const char* nev;
  const char* sugo;
};

const Parancs kParancsok[] = {
    {"gedcom",
     "Hasznalat: csalfa gedcom [--anyai] [--szigoru] BE.ged KI.csfa\n"
     "\n"
     "Beolvassa a GEDCOM fajlt (5.5, 5.5.1 vagy 7.0), es szemelyfa-fajlkent irja ki:\n"
     "a tagok a fajl INDI rekordjai, a fajl sorrendjeben; egy tag erteke a szuletesi\n"
     "eve es a neve. A szulo az apa (HUSB), --anyai eseten az anya (WIFE).\n"
     "\n"
     "  --anyai     az anyai vonal\n"
     "  --szigoru   barmely figyelmeztetes elutasitja a fajlt\n"
     "\n"
     "A figyelmeztetesek a hibacsatornara mennek, az osszegzes a kimenetre.\n"
     "Elutasitas eseten KI.csfa valtozatlan marad.\n"},
    {"adatok",
     "Hasznalat: csalfa adatok [--nevfa] FA.csfa\n"
     "\n"
     "Kiirja a fa adatait: a tagok, a kapcsolatok (szulovel biro tagok) es a csaladok\n"
     "szamat, a leghosszabb os-lanc hosszat generacioban, es a legnagyobb csaladot.\n"},
    {"lista",
     "Hasznalat: csalfa lista [--nevfa] FA.csfa\n"
     "\n"
     "Kilistazza a fa minden tagjat: index, ertek, szulo es os-szulo.\n"},
    {"kozos",
     "Hasznalat: csalfa kozos [--nevfa] FA.csfa A B\n"
     "\n"
     "Az A. es a B. tag legkozelebbi kozos ose, es hany generacio mindkettotol.\n"},
    {"kep",
     "Hasznalat: csalfa kep [--nevfa] [--csalad I] FA.csfa KI.dot|KI.svg|KI.png\n"
     "\n"
     "Megrajzolja a fat felulrol lefele, az os-szuloktol kezdve. A .dot kimenet\n"
     "Graphviz DOT szoveg; a .svg es a .png kepet a Graphviz 'dot' programja\n"
     "kesziti (Debian csomag: graphviz).\n"
     "\n"
     "  --csalad I  csak az I. tag csaladja (a vele kozos os-szulovel biro tagok)\n"},
};

// A wrong command line: the message, with a hint to the help.
struct ParancsHiba {
  std::string uzenet;
};

// The command line of one command: its switches and its other words.
struct Argumentumok {
  std::vector<std::string> kapcsolok;
  std::vector<std::string> szavak;
  std::optional<std::string> csalad;

  bool Van(std::string_view k) const { return std::find(kapcsolok.begin(), kapcsolok.end(), k) != kapcsolok.end(); }
};

Argumentumok Bont(const std::vector<std::string>& a, std::initializer_list<std::string_view> engedett, bool csaladdal) {
  Argumentumok ki;
  bool csakSzo = false;
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& s = a[i];
    if (csakSzo || s.size() < 2 || s.rfind("--", 0) != 0) {
      ki.szavak.push_back(s);
    } else if (s == "--") {
      csakSzo = true;
    } else if (csaladdal && s == "--csalad") {
      if (i + 1 >= a.size()) throw ParancsHiba{"a --csalad utan hianyzik a tag indexe"};
      ki.csalad = a[++i];
    } else if (std::find(engedett.begin(), engedett.end(), s) != engedett.end()) {
      ki.kapcsolok.push_back(s);
    } else {
      throw ParancsHiba{"ismeretlen kapcsolo: " + csalfa::detail::Lathato(s)};
    }
  }
  return ki;
}

void SzoDb(const Argumentumok& a, std::size_t db, const char* mik) {
  if (a.szavak.size() != db) throw ParancsHiba{std::string("a parancs ") + mik + " var"};
}

// A member index of the command line, in 1..n.
int Index(const std::string& s, int n) {
  int ertek = 0;
  const auto [veg, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
  if (hiba != std::errc() || veg != s.data() + s.size()) {
    throw ParancsHiba{"a tag indexe nem egesz szam: '" + csalfa::detail::Lathato(s) + "'"};
  }
  if (ertek < 1 || ertek > n) {
    throw ParancsHiba{"a tag indexe kivul esik az 1.." + std::to_string(n) + " tartomanyon: " + s};
  }
  return ertek;
}

// Output in large blocks: listings of millions of lines.
class Kimenet {
 public:
  explicit Kimenet(std::ostream& ki) : ki_(ki) { puffer_.reserve(kBlokk + 4096); }
  Kimenet(const Kimenet&) = delete;
  Kimenet& operator=(const Kimenet&) = delete;
  ~Kimenet() { Urit(); }

  Kimenet& operator<<(std::string_view s) {
    puffer_ += s;
    if (puffer_.size() >= kBlokk) Urit();
    return *this;
  }
  Kimenet& operator<<(char c) {
    puffer_ += c;
    return *this;
  }
  template <class Egesz, class = std::enable_if_t<std::is_integral_v<Egesz>>>
  Kimenet& Szam(Egesz x) {
    char jegyek[24];
    const auto veg = std::to_chars(jegyek, jegyek + sizeof jegyek, x).ptr;
    puffer_.append(jegyek, veg);
    return *this;
  }
  void Urit() {
    ki_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
    puffer_.clear();
  }

 private:
  static constexpr std::size_t kBlokk = std::size_t{1} << 16;
  std::ostream& ki_;
  std::string puffer_;
};

// A value as the listing shows it: as its operator<< writes it.
void Megjelenit(Kimenet& ki, const std::string& ertek) { ki << ertek; }
void Megjelenit(Kimenet& ki, const TSzemely& sz) {
  ki << "nev:'" << sz.nev << "' (";
  ki.Szam(sz.szam) << ") ";
}

// Loads a tree file with the container's loader, which reports a faulty file
// itself. The tree starts with one undefined member: a load always defines
// every member it brings, so that member left undefined means a refused file.
template <class T>
bool Betolt(const std::string& fajl, CsalFa<T>& fa) {
  fa = CsalFa<T>(1);
  fa.CsalFaFeltolt(fajl);
  return !(fa.TagDb() == 1 && !fa.DefinialtTagE(1));
}

// Root ancestors and depths of all members in one pass: each walk stops at the
// first member already known, and fills in the members it went through.
template <class T>
void OsokEsMelysegek(const CsalFa<T>& fa, std::vector<int>& os, std::vector<int>& melyseg) {
  const int n = fa.TagDb();
  os.assign(static_cast<std::size_t>(n) + 1, 0);
  melyseg.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    int x = i;
    int utolso = 0;
    int lepes = 0;
    while (x != 0 && melyseg[static_cast<std::size_t>(x)] == 0) {
      ++lepes;
      utolso = x;
      x = fa.TagSzuloje(x);
    }
    // x is a member already known, or 0 past the root `utolso`.
    const int gyoker = x == 0 ? utolso : os[static_cast<std::size_t>(x)];
    int m = (x == 0 ? 0 : melyseg[static_cast<std::size_t>(x)]) + lepes;
    for (int y = i; y != x; y = fa.TagSzuloje(y), --m) {
      melyseg[static_cast<std::size_t>(y)] = m;
      os[static_cast<std::size_t>(y)] = gyoker;
    }
  }
}

template <class T>
int Adatok(const std::string& fajl, std::ostream& ki) {
  CsalFa<T> fa;
  if (!Betolt(fajl, fa)) return kHibasFajl;
  std::vector<int> os;
  std::vector<int> melyseg;
  OsokEsMelysegek(fa, os, melyseg);
  const int n = fa.TagDb();
  int kapcsolatok = 0;
  int generaciok = 0;
  std::vector<int> csaladMeret(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    if (fa.TagSzuloje(i) != 0) ++kapcsolatok;
    generaciok = std::max(generaciok, melyseg[static_cast<std::size_t>(i)]);
    if (fa.DefinialtTagE(os[static_cast<std::size_t>(i)]))
      ++csaladMeret[static_cast<std::size_t>(os[static_cast<std::size_t>(i)])];
  }
  int legnagyobb = 0;
  for (int i = 1; i <= n; ++i) {
    if (csaladMeret[static_cast<std::size_t>(i)] > csaladMeret[static_cast<std::size_t>(legnagyobb)]) legnagyobb = i;
  }
  Kimenet k(ki);
  k << "tagok: ";
  k.Szam(n) << "\nkapcsolatok: ";
  k.Szam(kapcsolatok) << "\ncsaladok: ";
  k.Szam(fa.CsaladokSzama()) << "\ngeneraciok: ";
  k.Szam(generaciok) << "\nlegnagyobb csalad: ";
  k.Szam(csaladMeret[static_cast<std::size_t>(legnagyobb)]) << " tag, os: ";
  k.Szam(legnagyobb) << "\n";
  return kRendben;
}

// The listing's dashed heading line, as the demonstration writes it.
void Fejlec(Kimenet& k, const std::string& cim) {
  const auto h = static_cast<std::ptrdiff_t>(cim.size() / 2);
  const auto kotojel = [&](std::ptrdiff_t szelesseg) {
    k << std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(szelesseg - 1, 0)), '-') << ' ';
  };
  kotojel(39 - h);
  k << cim << ' ';
  kotojel(38 - h);
  k << '\n';
}

template <class T>
int Lista(const std::string& fajl, std::ostream& ki) {
  CsalFa<T> fa;
  if (!Betolt(fajl, fa)) return kHibasFajl;
  std::vector<int> os;
  std::vector<int> melyseg;
  OsokEsMelysegek(fa, os, melyseg);
  Kimenet k(ki);
  Fejlec(k, fajl);
  k << "tagDb:";
  k.Szam(fa.TagDb()) << '\n';
  for (int i = 1; i <= fa.TagDb(); ++i) {
    k.Szam(i) << " '";
    Megjelenit(k, fa.TagErtek(i));
    k << "'->";
    k.Szam(fa.TagSzuloje(i));
    if (fa.DefinialtTagE(i)) {
      k << "\tos-szuloje:";
      k.Szam(os[static_cast<std::size_t>(i)]) << '\n';
    } else {
      k << "\tnem definialt elem\n";
    }
  }
  k << "Kapcsolatok szama:";
  k.Szam(fa.KapcsolatDb()) << '\n' << std::string(78, '-') << '\n';
  return kRendben;
}

template <class T>
int Kozos(const std::string& fajl, const std::string& a, const std::string& b, std::ostream& ki) {
  CsalFa<T> fa;
  if (!Betolt(fajl, fa)) return kHibasFajl;
  const int egyik = Index(a, fa.TagDb());
  const int masik = Index(b, fa.TagDb());
  const int os = fa.KozosOs(egyik, masik);
  Kimenet k(ki);
  if (os == 0) {
    k << "nincs kozos os\n";
    return kRendben;
  }
  const auto tav = [&](int x) {
    int db = 0;
    for (; x != os; x = fa.TagSzuloje(x)) ++db;
    return db;
  };
  k << "kozos os: ";
  k.Szam(os) << ' ';
  Megjelenit(k, fa.TagErtek(os));
  k << "\ntavolsag: ";
  k.Szam(tav(egyik)) << " es ";
  k.Szam(tav(masik)) << " generacio\n";
  return kRendben;
}

// ---------------------------------------------------------------------------
// Drawing.

// Text as a DOT double-quoted string's content.
void DotSzoveg(std::string& ki, std::string_view s) {
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += c;
    } else if (c == '\n') {
      ki += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      ki += ' ';
    } else {
      ki += c;
    }
  }
}

void Cimke(std::string& ki, int i, const std::string& ertek) {
  ki += std::to_string(i);
  ki += "\\n";
  DotSzoveg(ki, ertek);
}

void Cimke(std::string& ki, int i, const TSzemely& sz) {
  ki += std::to_string(i);
  std::string_view nev = sz.nev;
  while (!nev.empty() && nev.front() == ' ') nev.remove_prefix(1);
  if (!nev.empty()) {
    ki += "\\n";
    DotSzoveg(ki, nev);
  }
  if (sz.szam != 0) {
    ki += "\\n";
    ki += std::to_string(sz.szam);
  }
}

// Appends the pieces one by one: chains of operator+ on temporaries make
// g++ 12 misjudge the copies at -O3 (-Wrestrict).
template <class... Reszek>
void Fuz(std::string& ki, const Reszek&... reszek) {
  (ki.append(reszek), ...);
}

// The DOT text of the members whose root is `csak` (all members for 0), ranked
// from the root ancestors down, family after family.
template <class T>
std::string Dot(const CsalFa<T>& fa, const std::vector<int>& os, int csak) {
  const int n = fa.TagDb();
  std::string d;
  d += "digraph csalfa {\n"
       "  graph [rankdir=TB, nodesep=0.25, ranksep=0.45, fontname=\"Helvetica\", fontsize=11];\n"
       "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fbf6ec\", color=\"#8c7a5b\", "
       "fontname=\"Helvetica\", fontsize=10, margin=\"0.08,0.04\"];\n"
       "  edge [color=\"#8c7a5b\", arrowsize=0.6];\n";
  // Each family is a connected part of the graph, laid out on its own and
  // packed with the others into rows rather than one long line. (Clusters
  // would add nothing to that, and Graphviz 2.43 crashes on clusters, or newrank, packed.)
  if (csak == 0) d += "  graph [pack=8, packmode=\"array_u\"];\n";
  // Members grouped by family, families in the order of their roots.
  std::vector<std::vector<int>> csaladok(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const int r = os[static_cast<std::size_t>(i)];
    if (csak != 0 && r != csak) continue;
    csaladok[static_cast<std::size_t>(r)].push_back(i);
  }
  for (int r = 1; r <= n; ++r) {
    for (const int i : csaladok[static_cast<std::size_t>(r)]) {
      Fuz(d, "  n", std::to_string(i), " [label=\"");
      Cimke(d, i, fa.TagErtek(i));
      d += "\"";
      if (fa.TagSzuloje(i) == 0) d += ", fillcolor=\"#efe3c8\", penwidth=1.4";
      d += "];\n";
    }
  }
  for (int r = 1; r <= n; ++r) {
    for (const int i : csaladok[static_cast<std::size_t>(r)]) {
      if (const int p = fa.TagSzuloje(i); p != 0) Fuz(d, "  n", std::to_string(p), " -> n", std::to_string(i), ";\n");
    }
  }
  d += "}\n";
  return d;
}

// Runs Graphviz's dot on `be`, writing `formatum` into `ki`. Returns an empty
// string, or why it failed.
std::string DotFuttat(const std::string& formatum, const std::string& be, const std::string& ki) {
  const std::string tipus = "-T" + formatum;
#if defined(_WIN32)
  const intptr_t eredmeny = _spawnlp(_P_WAIT, "dot", "dot", tipus.c_str(), "-o", ki.c_str(), be.c_str(), nullptr);
  if (eredmeny == -1) return "nincs";
  if (eredmeny != 0) return "a dot program hibaval allt le (" + std::to_string(eredmeny) + ")";
#else
  std::vector<std::string> argumentumok = {"dot", tipus, "-o", ki, be};
  std::vector<char*> argv;
  argv.reserve(argumentumok.size() + 1);
  for (auto& a : argumentumok) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int hiba = posix_spawnp(&pid, "dot", nullptr, nullptr, argv.data(), environ);
  if (hiba == ENOENT) return "nincs";
  if (hiba != 0) return "a dot program nem indithato: " + std::generic_category().message(hiba);
  int allapot = 0;
  while (waitpid(pid, &allapot, 0) < 0) {
    if (errno != EINTR) return "a dot program nem varhato meg";
  }
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) return "a dot program hibaval allt le";
#endif
  return {};
}

template <class T>
int Kep(const std::string& fajl, const std::optional<std::string>& csalad, const std::string& cel,
        std::ostream& hibaKi) {
  const std::string kiterjesztes = std::filesystem::path(cel).extension().string();
  if (kiterjesztes != ".dot" && kiterjesztes != ".svg" && kiterjesztes != ".png") {
    throw ParancsHiba{"a kimenet kiterjesztese .dot, .svg vagy .png legyen: " + csalfa::detail::Lathato(cel)};
  }
  CsalFa<T> fa;
  if (!Betolt(fajl, fa)) return kHibasFajl;
  std::vector<int> os;
  std::vector<int> melyseg;
  OsokEsMelysegek(fa, os, melyseg);
  const int csak = csalad ? os[static_cast<std::size_t>(Index(*csalad, fa.TagDb()))] : 0;
  const std::string dot = Dot(fa, os, csak);

  const auto hibas = [&](const std::string& ok) {
    hibaKi << "csalfa: " << csalfa::detail::Lathato(cel) << ": " << ok << '\n';
    return kHibasFajl;
  };
  csalfa::detail::BiztosIras iras;
  if (kiterjesztes == ".dot") {
    if (!iras.Nyit(cel) || !iras.Ir(dot) || !iras.Lezar()) return hibas(iras.Hiba());
    return kRendben;
  }
  // Graphviz draws into a temporary file beside the target, renamed over it
  // once the picture is whole.
  csalfa::detail::BiztosIras forras;
  if (!forras.Nyit(cel + ".dot") || !forras.Ir(dot) || !forras.Bezar()) return hibas(forras.Hiba());
  if (!iras.Nyit(cel) || !iras.Bezar()) return hibas(iras.Hiba());
  const std::string ok = DotFuttat(kiterjesztes.substr(1), forras.IdeiglenesNev(), iras.IdeiglenesNev());
  if (ok == "nincs") {
    return hibas("a Graphviz 'dot' programja nem talalhato; telepitse a graphviz csomagot (apt-get install graphviz)");
  }
  if (!ok.empty()) return hibas(ok);
  if (!iras.Atnevez()) return hibas(iras.Hiba());
  return kRendben;
}

// ---------------------------------------------------------------------------
// GEDCOM import.

int Gedcom(const Argumentumok& a, std::ostream& ki, std::ostream& hibaKi) {
  SzoDb(a, 2, "egy GEDCOM fajlt es egy kimeneti fafajlt");
  const gedcom::Vonal vonal = a.Van("--anyai") ? gedcom::Vonal::anyai : gedcom::Vonal::apai;
  const gedcom::Beolvasott be = gedcom::GedcomBeolvas(a.szavak[0], vonal);
  for (const std::string& f : be.figyelmeztetesek) hibaKi << f << '\n';
  if (!be.SikeresE()) {
    hibaKi << be.hiba << '\n'
           << "csalfa: a GEDCOM fajl elutasitva, " << csalfa::detail::Lathato(a.szavak[1]) << " valtozatlan\n";
    return kHibasFajl;
  }
  if (a.Van("--szigoru") && !be.figyelmeztetesek.empty()) {
    hibaKi << "csalfa: " << be.figyelmeztetesek.size() << " figyelmeztetes miatt (--szigoru) elutasitva, "
           << csalfa::detail::Lathato(a.szavak[1]) << " valtozatlan\n";
    return kHibasFajl;
  }
  if (!be.fa.CsalFaMent(a.szavak[1])) return kHibasFajl;
  int kapcsolatok = 0;
  for (int i = 1; i <= be.fa.TagDb(); ++i) kapcsolatok += be.fa.TagSzuloje(i) != 0 ? 1 : 0;
  Kimenet k(ki);
  k << "szemelyek: ";
  k.Szam(be.fa.TagDb()) << "\nkapcsolatok: ";
  k.Szam(kapcsolatok) << "\ncsaladok: ";
  k.Szam(be.fa.CsaladokSzama()) << "\nfigyelmeztetesek: ";
  k.Szam(be.figyelmeztetesek.size()) << '\n';
  return kRendben;
}

int Parancsot(const std::vector<std::string>& a, std::ostream& ki, std::ostream& hibaKi) {
  if (a.empty()) throw ParancsHiba{"hianyzik a parancs"};
  const std::string& nev = a[0];
  if (nev == "--help" || nev == "-h" || nev == "help") {
    ki << kSugo;
    return kRendben;
  }
  const Parancs* parancs = nullptr;
  for (const Parancs& p : kParancsok) {
    if (nev == p.nev) parancs = &p;
  }
  if (parancs == nullptr) throw ParancsHiba{"ismeretlen parancs: " + csalfa::detail::Lathato(nev)};
  if (std::find(a.begin() + 1, a.end(), "--help") != a.end() || std::find(a.begin() + 1, a.end(), "-h") != a.end()) {
    ki << parancs->sugo;
    return kRendben;
  }
  if (nev == "gedcom") return Gedcom(Bont(a, {"--anyai", "--szigoru"}, false), ki, hibaKi);

  const Argumentumok args = Bont(a, {"--nevfa"}, nev == "kep");
  const bool nevfa = args.Van("--nevfa");
  if (nev == "adatok" || nev == "lista") {
    SzoDb(args, 1, "egy fafajlt");
    const std::string& fajl = args.szavak[0];
    if (nev == "adatok") return nevfa ? Adatok<std::string>(fajl, ki) : Adatok<TSzemely>(fajl, ki);
    return nevfa ? Lista<std::string>(fajl, ki) : Lista<TSzemely>(fajl, ki);
  }
  if (nev == "kozos") {
    SzoDb(args, 3, "egy fafajlt es ket tagindexet");
    const auto& s = args.szavak;
    return nevfa ? Kozos<std::string>(s[0], s[1], s[2], ki) : Kozos<TSzemely>(s[0], s[1], s[2], ki);
  }
  SzoDb(args, 2, "egy fafajlt es egy kimeneti fajlt");
  return nevfa ? Kep<std::string>(args.szavak[0], args.csalad, args.szavak[1], hibaKi)
               : Kep<TSzemely>(args.szavak[0], args.csalad, args.szavak[1], hibaKi);
}

// Standard input, empty while the tool runs.
class UresBemenet {
 public:
  UresBemenet() : regi_(std::cin.rdbuf(ures_.rdbuf())) {}
  UresBemenet(const UresBemenet&) = delete;
  UresBemenet& operator=(const UresBemenet&) = delete;
  ~UresBemenet() {
    std::cin.rdbuf(regi_);
    std::cin.clear();
  }

 private:
  std::istringstream ures_;
  std::streambuf* regi_;
};

}  // namespace

int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi) {
  const UresBemenet bemenet;
  int kilepes = kRendben;
  try {
    kilepes = Parancsot(argumentumok, ki, hibaKi);
  } catch (const ParancsHiba& h) {
    hibaKi << "csalfa: " << h.uzenet << "\nLasd: csalfa --help\n";
    return kHibasParancs;
  } catch (const std::bad_alloc&) {
    hibaKi << "csalfa: nincs eleg memoria\n";
    return kHibasFajl;
  }
  if (!ki.flush()) {
    hibaKi << "csalfa: a kimenet nem irhato\n";
    return kHibasFajl;
  }
  return kilepes;
}

}  // namespace eszkoz
