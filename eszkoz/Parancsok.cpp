// The csalfa tool's table of commands: name, usage, help and handler of each.
#include "eszkoz/Parancsok.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/Lathato.h>
#include <csalfa/Verzio.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {
namespace {

// The help that every command reading a tree shares.
#define BEMENET_SUGO                                                                  \
  "\n"                                                                                \
  "FA egy fafajl (szemelyfa, vagy --nevfa eseten nevfa), vagy egy GEDCOM fajl (a\n"   \
  "neve .ged vegu, vagy 0 HEAD sorral kezdodik), amelyet mindket szulon at kerdez;\n" \
  "a - a szabvanyos bemenet (barmelyik fajta). A figyelmeztetesek a hibacsatornara\n" \
  "mennek.\n"                                                                         \
  "  --apai, --anyai  GEDCOM fajlbol csak az apai vagy az anyai vonal\n"              \
  "  --szigoru        GEDCOM fajlnal barmely figyelmeztetes elutasitja a fajlt\n"     \
  "  --kodolas NEV    GEDCOM fajlnal ebben a karakterkeszletben olvas, barmit\n"      \
  "                   mond a fejlece (UTF-8, ANSEL, ANSI, WINDOWS-1250, LATIN2, ...)\n"
#define JSON_SUGO                                                               \
  "  --json           a valasz egyetlen JSON dokumentum a kimeneten; a tagok\n" \
  "                   objektumok (index, xref, nev, vezeteknev, utonev, nem,\n" \
  "                   szuletes, halal), a szamok szamok (leirasa: doc/json.md)\n"
#define TSV_SUGO "  --tsv            tagonkent egy tabulatorral tagolt sor, elotte egy fejlecsor\n"
#define KI_SUGO "A KI helyett - a szabvanyos kimenet; az osszegzes ekkor a hibacsatornara megy.\n"
#define TAG_SUGO                                                                      \
  "A tag az indexe, GEDCOM fajlnal az azonositoja (@I12@) vagy a neve is lehet: az\n" \
  "a szemely, akinek a neve (kis- es nagybetutol, ekezetektol fuggetlenul) egyenlo\n" \
  "vele, vagy ha ilyen nincs, tartalmazza.\n"

struct Parancs {
  std::string_view nev;
  std::string_view hasznalat;  // the command's words, for the tool's help
  std::string_view leiras;     // one line on what it does, for the tool's help
  std::string_view sugo;       // its own help
  Kezelo kezelo;
};

// Adding a command is adding a row here and its handler in a file of its own.
constexpr Parancs kParancsok[] = {
    {"gedcom", "gedcom [--anyai] [--szigoru] [--kodolas NEV] BE.ged KI.csfa", "GEDCOM fajlbol szemelyfa-fajl",
     "Hasznalat: csalfa gedcom [--anyai] [--szigoru] [--kodolas NEV] [--json] BE.ged KI.csfa\n"
     "\n"
     "Beolvassa a GEDCOM fajlt (5.5, 5.5.1 vagy 7.0), es szemelyfa-fajlkent irja ki:\n"
     "a tagok a fajl INDI rekordjai, a fajl sorrendjeben; egy tag erteke a szuletesi\n"
     "eve es a neve. A szulo az apa (HUSB), --anyai eseten az anya (WIFE).\n"
     "\n"
     "  --anyai         az anyai vonal\n"
     "  --szigoru       barmely figyelmeztetes elutasitja a fajlt\n"
     "  --kodolas NEV   ebben a karakterkeszletben olvas, barmit mond a fajl fejlece\n" JSON_SUGO "\n"
     "A figyelmeztetesek a hibacsatornara mennek, az osszegzes a kimenetre.\n"
     "Elutasitas eseten KI.csfa valtozatlan marad. A BE.ged helyett - a szabvanyos\n"
     "bemenet.\n" KI_SUGO,
     GedcomParancs},
    {"gedcomba", "gedcomba [kapcsolok] FA KI.ged", "fafajl vagy GEDCOM csalad GEDCOM fajlkent, mas programoknak",
     "Hasznalat: csalfa gedcomba [--nevfa] [--apai|--anyai] [--szigoru] [--kodolas NEV] [--json]\n"
     "                       FA.csfa|FA.ged KI.ged\n"
     "\n"
     "Kiirja a fat GEDCOM 5.5.1 fajlkent (UTF-8), amelyet a csaladfa-programok\n"
     "beolvasnak. GEDCOM fajlbol minden szemely a sajat azonositojaval, azzal, amit\n"
     "az olvaso megtart rola: a neve a vezeteknevvel perjelek kozott, a neme, a\n"
     "szuletese (vagy keresztelese) es a halala (vagy temetese) datummal, ahogy a\n"
     "fajl irja, es hellyel; es a fajl minden csaladja a hazassaggal es a valassal.\n"
     "A jegyzetek, forrasok, kepek es mas esemenyek nem: egy ag mindennel egyutt a\n"
     "kivonat parancs. --apai vagy --anyai eseten, es fafajlbol, minden tag egy INDI\n"
     "rekord (@I<index>@) a nevevel es, ha nem 0, a szuletesi evevel; minden\n"
     "apa-anya par, akinek gyereke van, egy FAM rekord; fafajlbol a szulok az apak\n"
     "(HUSB), --anyai eseten az anyak (WIFE).\n"
     "\n"
     "A fafajl perjelet vagy sorveget tartalmazo nevet, a GEDCOM fajl sorveget\n"
     "tartalmazo nevreszet a GEDCOM nem tud visszaadni: ilyenkor semmi sem irodik ki,\n"
     "KI.ged valtozatlan marad. A kimenet egeszben irodik ki, vagy sehogy.\n"
     "\n" JSON_SUGO KI_SUGO,
     GedcombaParancs},
    {"kivonat", "kivonat [--osok I] [--utodok I] [--homokora I] [--csalad I] ... FA.ged KI.ged",
     "egy ag GEDCOM fajlkent, mindazzal, amit a fajl rola tud",
     "Hasznalat: csalfa kivonat [--szigoru] [--kodolas NEV] [--osok I] [--utodok I] [--homokora I]\n"
     "                       [--csalad I] [--nemzedek N] [--hazastarsakkal] [--json] FA.ged KI.ged\n"
     "\n"
     "Kiirja a valasztott szemelyeket GEDCOM fajlkent (UTF-8), mindazzal, amit a fajl\n"
     "rogzit roluk, a fajl sajat szavaival: minden INDI rekordjukat egeszben, minden\n"
     "sorukkal, es minden FAM rekordot, amely ket valasztottat kot ossze (hazaspart,\n"
     "vagy szulot es gyermeket). A sor, amely nem kiirt szemelyre vagy csaladra mutat,\n"
     "a ra epulo sorokkal kimarad; minden mas rekord (SOUR, NOTE, OBJE, REPO, SUBM,\n"
     "...), amelyre kiirt sor mutat, egeszben kiirodik. Az azonositok a fajleival\n"
     "egyeznek. A fejlec a fajle, CHAR UTF-8-cal, a csalfa forraskent es a mai\n"
     "datummal.\n"
     "\n"
     "  --osok I          az I. tag es osei\n"
     "  --utodok I        az I. tag es utodai\n"
     "  --homokora I      az I. tag, osei es utodai\n"
     "  --csalad I        az I. tag csaladja (a vele szulo-kapcsolatokkal osszefuggo tagok)\n"
     "  --nemzedek N      az osok es utodok csak N nemzedekig\n"
     "  --hazastarsakkal  a valasztottak hazastarsai is\n"
     "  --szigoru         barmely figyelmeztetes elutasitja a fajlt\n"
     "  --kodolas NEV     ebben a karakterkeszletben olvas, barmit mond a fajl fejlece\n" JSON_SUGO "\n"
     "Tobb valasztas egyutt az egyesitesuk. A kimenet egeszben irodik ki, vagy\n"
     "sehogy. A FA.ged helyett - a szabvanyos bemenet.\n" KI_SUGO TAG_SUGO,
     KivonatParancs},
    {"adatok", "adatok [kapcsolok] FA", "tagok, kapcsolatok, csaladok, generaciok, legnagyobb csalad",
     "Hasznalat: csalfa adatok [--nevfa] [--apai|--anyai] [--szigoru] [--json] FA.csfa|FA.ged\n"
     "\n"
     "Kiirja a fa adatait: a tagok szamat, a szulo-kapcsolatokat (apak es anyak), a\n"
     "csaladokat (barmely szulo-kapcsolattal osszefuggo tagok), a leghosszabb os-lanc\n"
     "hosszat generacioban, es a legnagyobb csaladot a legkisebb indexu, szulo\n"
     "nelkuli tagjaval.\n" BEMENET_SUGO JSON_SUGO,
     AdatokParancs},
    {"lista", "lista [kapcsolok] FA", "a fa minden tagja, a bemutato listajanak alakjaban",
     "Hasznalat: csalfa lista [--nevfa] [--apai|--anyai] [--szigoru] [--json|--tsv] FA.csfa|FA.ged\n"
     "\n"
     "Kilistazza a fa minden tagjat: index, ertek, szulo es os-szulo. GEDCOM fajlbol\n"
     "az apai vonalat, --anyai eseten az anyait.\n" BEMENET_SUGO JSON_SUGO TSV_SUGO,
     ListaParancs},
    {"kozos", "kozos [kapcsolok] FA A B", "A es B legkozelebbi kozos ose",
     "Hasznalat: csalfa kozos [--nevfa] [--apai|--anyai] [--szigoru] [--json|--tsv] FA.csfa|FA.ged A B\n"
     "\n"
     "Az A. es a B. tag legkozelebbi kozos osei mindket szulon at: azok a kozos osok\n"
     "(egy tag onmaga ose is), amelyekig a ket tavolsag osszege a legkisebb, es hany\n"
     "generacio mindkettotol.\n" BEMENET_SUGO JSON_SUGO TSV_SUGO TAG_SUGO,
     KozosParancs},
    {"osok", "osok [kapcsolok] [--nemzedek N] FA I", "az I. tag es osei, nemzedekenkent",
     "Hasznalat: csalfa osok [--nevfa] [--apai|--anyai] [--szigoru] [--nemzedek N] [--json|--tsv] FA I\n"
     "\n"
     "Az I. tag es minden ose egyszer, a legrovidebb tavolsag szerint, azon belul\n"
     "index szerint: soronkent a tavolsag es a tag; az I. tag 0 tavolsagra.\n"
     "\n"
     "  --nemzedek N  csak az N tavolsagon beluliek\n" BEMENET_SUGO JSON_SUGO TSV_SUGO TAG_SUGO,
     OsokParancs},
    {"utodok", "utodok [kapcsolok] [--nemzedek N] FA I", "az I. tag es utodai, nemzedekenkent",
     "Hasznalat: csalfa utodok [--nevfa] [--apai|--anyai] [--szigoru] [--nemzedek N] [--json|--tsv] FA I\n"
     "\n"
     "Az I. tag es minden utoda (barmelyik szulojen at) egyszer, a legrovidebb\n"
     "tavolsag szerint, azon belul index szerint: soronkent a tavolsag es a tag.\n"
     "\n"
     "  --nemzedek N  csak az N tavolsagon beluliek\n" BEMENET_SUGO JSON_SUGO TSV_SUGO TAG_SUGO,
     UtodokParancs},
    {"keres", "keres [kapcsolok] FA MINTA", "a tagok, akiknek a neve tartalmazza a mintat",
     "Hasznalat: csalfa keres [--nevfa] [--apai|--anyai] [--szigoru] [--json|--tsv] FA MINTA\n"
     "\n"
     "Minden tag, akinek a neve (nevfaban a szava) tartalmazza a MINTA-t, kis- es\n"
     "nagybetutol, ekezetektol fuggetlenul ('kovacs' megtalalja a 'Kovacs'-ot\n"
     "ekezettel is), index szerint, vegul a talalatok szama.\n" BEMENET_SUGO JSON_SUGO TSV_SUGO,
     KeresParancs},
    {"rokon", "rokon [kapcsolok] FA A B", "A minden rokonsaga B-vel, szavakban",
     "Hasznalat: csalfa rokon [--nevfa] [--apai|--anyai] [--szigoru] [--json] FA A B\n"
     "\n"
     "Megmondja, milyen rokona az A. tag a B. tagnak. GEDCOM fajlnal soronkent minden\n"
     "rokonsagot: elobb a ver szerintieket minden legalso kozos ostol (apja, novere,\n"
     "feltestvere, unokatestvere, ...), A neme szerint, ahol a magyar nyelvnek kulon\n"
     "szava van, aztan a hazassagot es a sogorsagot (ferje, aposa, menye, sogora,\n"
     "mostohaapja, ...). Fafajlnal egy sort, az elso legkozelebbi kozos os\n"
     "tavolsagaibol (szuloje, unokaja, testvere, unokatestvere, ...).\n" BEMENET_SUGO JSON_SUGO TAG_SUGO,
     RokonParancs},
    {"adatlap", "adatlap [kapcsolok] FA I", "az I. tag adatlapja: adatai, szulei, testverei, csaladjai",
     "Hasznalat: csalfa adatlap [--nevfa] [--apai|--anyai] [--szigoru] [--json] FA I\n"
     "\n"
     "GEDCOM fajlnal a szemely neve, neme, szuletese (vagy keresztelese), halala\n"
     "(vagy temetese) datummal es hellyel, ahogy a fajl irja, apja, anyja, testverei,\n"
     "feltestverei, es minden csaladja: a hazastars, a hazassag, a valas es a\n"
     "gyermekek. Fafajlnal a tag, a szuloje, a testverei es a gyermekei.\n" BEMENET_SUGO JSON_SUGO TAG_SUGO,
     AdatlapParancs},
    {"kep", "kep [kapcsolok] [--csalad I|--osok I|--utodok I] FA KI.dot|KI.svg|KI.png|KI.html",
     "a fa (vagy egy resze) kepe, Graphviz-zel, vagy bejarhato weblapkent",
     "Hasznalat: csalfa kep [--nevfa] [--apai|--anyai] [--szigoru] [--csalad I|--osok I|--utodok I]\n"
     "                 [--elrendezes dot|sajat] [--formatum F] FA KI.dot|KI.svg|KI.png|KI.html|-\n"
     "\n"
     "Megrajzolja a fat felulrol lefele, az os-szuloktol kezdve. A .dot kimenet\n"
     "Graphviz DOT szoveg; a .svg es a .png kepet a Graphviz programjai\n"
     "keszitik (Debian csomag: graphviz). GEDCOM fajlbol mindket szulot rajzolja,\n"
     "minden csaladot egy kis pontkent, amelyhez a hazastarsak es a gyermekek\n"
     "kapcsolodnak.\n"
     "\n"
     "A .html egyetlen, onallo weblap a csalad terkepevel, barmely bongeszoben,\n"
     "halozat nelkul, barmekkora csaladhoz: huzassal mozgathato, gorgovel es +/-\n"
     "gombbal nagyithato, kereses nev szerint (mint a keres), egy tagra kattintva\n"
     "latszanak az osei, az utodai es az adatlapja, es homokora-abrat mutat; a cim\n"
     "vegen #n<index> egy tagra mutat.\n"
     "\n"
     "  --csalad I  csak az I. tag csaladja (a vele szulo-kapcsolatokkal osszefuggo tagok)\n"
     "  --osok I    csak az I. tag es osei\n"
     "  --utodok I  csak az I. tag es utodai\n"
     "  --elrendezes dot|sajat\n"
     "              ki rendezi el a .dot, .svg es .png kepet: a Graphviz dot\n"
     "              programja, vagy a csalfa maga (a Graphviz neato -n2 rajzolja\n"
     "              meg); alapesetben 1000 tagig a dot, folotte a csalfa. A .html\n"
     "              lapot mindig a csalfa rendezi el.\n"
     "  --formatum dot|svg|png|html\n"
     "              a kep formatuma, ha nem a kiterjesztese mondja meg; a KI\n"
     "              helyett - a szabvanyos kimenet, alapesetben DOT szoveggel\n" BEMENET_SUGO TAG_SUGO,
     KepParancs},
};

void Sugo(std::ostream& ki) {
  ki << "csalfa: csaladfak GEDCOM fajlokbol es fafajlokbol\n"
        "\n"
        "Hasznalat: csalfa <parancs> [kapcsolok] fajlok...\n"
        "\n"
        "Parancsok:\n";
  for (const Parancs& p : kParancsok) ki << "  " << p.hasznalat << "\n                   " << p.leiras << '\n';
  ki << "\n"
        "FA egy fafajl (szemelyfa, hacsak a --nevfa nem mondja, hogy nevfa), vagy egy\n"
        "GEDCOM fajl (.ged vegu, vagy 0 HEAD sorral kezdodik), amelyet mindket szulon at\n"
        "kerdez (--apai, --anyai: egy vonal). kapcsolok: [--nevfa] [--apai|--anyai]\n"
        "[--szigoru] [--kodolas NEV]\n"
        "Reszletek: csalfa <parancs> --help\n"
        "Kilepesi kod: 0 siker, 1 hibas vagy elutasitott fajl, 2 hibas parancssor.\n";
}

int Parancsot(const std::vector<std::string>& a, Kornyezet& k) {
  if (a.empty()) throw ParancsHiba{"hianyzik a parancs"};
  const std::string& nev = a[0];
  if (nev == "--help" || nev == "-h" || nev == "help") {
    Sugo(k.ki);
    return kRendben;
  }
  if (nev == "--version" || nev == "-V") {
    k.ki << "csalfa " CSALFA_VERSION "\n";
    return kRendben;
  }
  for (const Parancs& p : kParancsok) {
    if (nev != p.nev) continue;
    const std::vector<std::string> szavak(a.begin() + 1, a.end());
    if (SugoKell(szavak)) {
      k.ki << p.sugo;
      return kRendben;
    }
    return p.kezelo(szavak, k);
  }
  std::vector<std::string_view> nevek;
  for (const Parancs& p : kParancsok) nevek.push_back(p.nev);
  throw ParancsHiba{"nincs ilyen parancs: " + csalfa::Lathato(nev) + Javaslat(nev, nevek)};
}

}  // namespace

namespace {

// The switches a command's help names, in order, each once.
std::vector<std::string> Kapcsoloi(std::string_view sugo) {
  std::vector<std::string> ki;
  for (std::size_t i = sugo.find("--"); i != std::string_view::npos; i = sugo.find("--", i + 2)) {
    std::size_t j = i + 2;
    while (j < sugo.size() && ((sugo[j] >= 'a' && sugo[j] <= 'z') || sugo[j] == '-')) ++j;
    const std::string kapcsolo(sugo.substr(i, j - i));
    if (kapcsolo.size() > 2 && std::find(ki.begin(), ki.end(), kapcsolo) == ki.end()) ki.push_back(kapcsolo);
    i = j - 2;
  }
  ki.emplace_back("--help");
  return ki;
}

// A line of text as roff reads it: backslashes and hyphens escaped, a line
// that would be a request made text.
std::string Roff(std::string_view sor) {
  std::string ki;
  if (!sor.empty() && (sor.front() == '.' || sor.front() == '\'')) ki += "\\&";
  for (const char c : sor) {
    if (c == '\\') {
      ki += "\\e";
    } else if (c == '-') {
      ki += "\\-";
    } else {
      ki += c;
    }
  }
  return ki;
}

}  // namespace

void ManOldal(std::ostream& ki) {
  ki << ".TH CSALFA 1 \"\" \"csalfa " CSALFA_VERSION
        "\" \"csalfa\"\n"
        ".SH NAME\ncsalfa \\- csaladfak GEDCOM fajlokbol es fafajlokbol\n"
        ".SH SYNOPSIS\n.B csalfa\n\\fIparancs\\fR [\\fIkapcsolok\\fR] \\fIfajlok...\\fR\n"
        ".br\n.B csalfa \\-\\-help\\fR | \\fB\\-\\-version\n"
        ".SH DESCRIPTION\n"
        "GEDCOM fajlokat olvas barmely karakterkeszletben, megmondja egy szemely oseit,\n"
        "utodait, rokonsagat, adatlapjat, kepet rajzol, es GEDCOM fajlkent ir ki\n"
        "csaladot es agat.\n"
        ".SH COMMANDS\n";
  for (const Parancs& p : kParancsok) {
    ki << ".TP\n.B " << Roff(p.hasznalat) << '\n' << Roff(p.leiras) << "\n.IP\n.nf\n";
    std::string_view sugo = p.sugo;
    while (!sugo.empty()) {
      const std::size_t veg = sugo.find('\n');
      ki << Roff(sugo.substr(0, veg)) << '\n';
      sugo.remove_prefix(veg == std::string_view::npos ? sugo.size() : veg + 1);
    }
    ki << ".fi\n";
  }
  ki << ".SH EXIT STATUS\n0 siker, 1 hibas vagy elutasitott fajl, 2 hibas parancssor.\n";
}

void BashKiegeszites(std::ostream& ki) {
  ki << "# bash completion of csalfa, made from its table of commands.\n_csalfa() {\n"
        "  local cur=${COMP_WORDS[COMP_CWORD]} kapcsolok=\n"
        "  if ((COMP_CWORD == 1)); then\n"
        "    COMPREPLY=($(compgen -W \"";
  for (const Parancs& p : kParancsok) ki << p.nev << ' ';
  ki << "--help --version\" -- \"$cur\"))\n    return\n  fi\n  case ${COMP_WORDS[1]} in\n";
  for (const Parancs& p : kParancsok) {
    ki << "    " << p.nev << ") kapcsolok=\"";
    const std::vector<std::string> k = Kapcsoloi(p.sugo);
    for (std::size_t i = 0; i < k.size(); ++i) ki << (i > 0 ? " " : "") << k[i];
    ki << "\" ;;\n";
  }
  ki << "  esac\n"
        "  if [[ $cur == -* ]]; then\n"
        "    COMPREPLY=($(compgen -W \"$kapcsolok\" -- \"$cur\"))\n"
        "  else\n"
        "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
        "  fi\n"
        "}\n"
        "complete -o filenames -F _csalfa csalfa\n";
}

void ZshKiegeszites(std::ostream& ki) {
  ki << "#compdef csalfa\n# zsh completion of csalfa, made from its table of commands.\n"
        "local -a parancsok kapcsolok\nparancsok=(\n";
  for (const Parancs& p : kParancsok) {
    std::string leiras(p.leiras);
    for (char& c : leiras) c = c == '\'' ? ' ' : c;
    ki << "  '" << p.nev << ':' << leiras << "'\n";
  }
  ki << ")\nif ((CURRENT == 2)); then\n  _describe parancs parancsok\n  return\nfi\ncase $words[2] in\n";
  for (const Parancs& p : kParancsok) {
    ki << "  " << p.nev << ") kapcsolok=(";
    const std::vector<std::string> k = Kapcsoloi(p.sugo);
    for (std::size_t i = 0; i < k.size(); ++i) ki << (i > 0 ? " " : "") << k[i];
    ki << ") ;;\n";
  }
  ki << "esac\nif [[ $PREFIX == -* ]]; then\n  compadd -- $kapcsolok\nelse\n  _files\nfi\n";
}

void Halad(Kornyezet& k, const std::string& mit) {
  if (k.terminal) k.hibaKi << "csalfa: " << mit << "...\n" << std::flush;
}

int Valtozatlan(Kornyezet& k, const std::string& cel, const std::string& ok) {
  k.hibaKi << "csalfa: " << csalfa::Lathato(cel) << ": " << ok << "\ncsalfa: " << csalfa::Lathato(cel)
           << " valtozatlan\n";
  return kHibasFajl;
}

int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi, bool terminal,
           std::istream* be) {
  Kornyezet k{ki, hibaKi, terminal, be};
  int kilepes = kRendben;
  try {
    kilepes = Parancsot(argumentumok, k);
  } catch (const ParancsHiba& h) {
    hibaKi << "csalfa: " << h.uzenet << '\n';
    if (h.sugo) hibaKi << "Lasd: csalfa --help\n";
    return kHibasParancs;
  } catch (const RendszerHiba& h) {
    hibaKi << "csalfa: " << h.uzenet << '\n';
    return kHibasFajl;
  } catch (const std::bad_alloc&) {
    hibaKi << "csalfa: nincs eleg memoria\n";
    return kHibasFajl;
  } catch (const std::exception& e) {
    // Whatever else a library throws ends the command as a failure too,
    // every file and program it had cleaned up on the way.
    hibaKi << "csalfa: varatlan hiba: " << e.what() << '\n';
    return kHibasFajl;
  }
  if (!ki.flush()) {
    hibaKi << "csalfa: a kimenet nem irhato\n";
    return kHibasFajl;
  }
  return kilepes;
}

}  // namespace eszkoz
