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
#include "eszkoz/Szovegek.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {
namespace {

// Runs a command line against one table, kParancsok, and makes the manual page and both shell
// completions from the same rows, so that a new row reaches all of them. Futtat bundles the
// streams into a Kornyezet; Parancsot finds the row by either of its names and calls its handler.
// Exceptions travel back to Futtat, which turns them into a message and an exit status. The
// completions take their switches from the help texts through Kapcsoloi, so a switch that a
// command's help does not name is not offered, --help aside.
struct Parancs {
  std::string_view nev;  // as typed without accents; the help's name is taken as well
  // A reference inside a constexpr table, so the help must be an object with static storage.
  const szoveg::ParancsSugo& sugo;
  Kezelo kezelo;
};

// Adding a command is adding a row here, its help in the catalogue and its
// handler in a file of its own.
constexpr Parancs kParancsok[] = {
    {"gedcom", szoveg::kGedcom, GedcomParancs},    {"gedcomba", szoveg::kGedcomba, GedcombaParancs},
    {"kivonat", szoveg::kKivonat, KivonatParancs}, {"adatok", szoveg::kAdatok, AdatokParancs},
    {"lista", szoveg::kLista, ListaParancs},       {"kozos", szoveg::kKozos, KozosParancs},
    {"osok", szoveg::kOsok, OsokParancs},          {"utodok", szoveg::kUtodok, UtodokParancs},
    {"keres", szoveg::kKeres, KeresParancs},       {"rokon", szoveg::kRokon, RokonParancs},
    {"adatlap", szoveg::kAdatlap, AdatlapParancs}, {"kep", szoveg::kKep, KepParancs},
};

void Sugo(std::ostream& ki) {
  ki << szoveg::kSugoEleje;
  for (const Parancs& p : kParancsok) {
    ki << "  " << p.sugo.hasznalat << "\n                   " << p.sugo.leiras << '\n';
  }
  ki << szoveg::kSugoVege;
}

// Looks at the first word alone to choose between the tool's own switches and a command. Throws
// ParancsHiba when there is no word or no row matches.
int Parancsot(const std::vector<std::string>& a, Kornyezet& k) {
  if (a.empty()) throw ParancsHiba{std::string(szoveg::kHianyzikAParancs)};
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
    if (nev != p.nev && nev != p.sugo.nev) continue;
    const std::vector<std::string> szavak(a.begin() + 1, a.end());
    // Asked before the handler runs, since the handler would otherwise parse the words and could
    // refuse a command line that only wants help.
    if (SugoKell(szavak)) {
      k.ki << p.sugo.sugo;
      return kRendben;
    }
    return p.kezelo(szavak, k);
  }
  // Both spellings are candidates for the suggestion, the second only where it differs, so that no
  // command's name is listed twice.
  std::vector<std::string_view> nevek;
  for (const Parancs& p : kParancsok) {
    nevek.push_back(p.sugo.nev);
    if (p.nev != p.sugo.nev) nevek.push_back(p.nev);
  }
  throw ParancsHiba{szoveg::NincsIlyenParancs(csalfa::Lathato(nev)) + Javaslat(nev, nevek)};
}

}  // namespace

namespace {

// The switches a command's help names, in order, each once, by each of its
// names (as written, then as typed without accents).
std::vector<std::string> Kapcsoloi(std::string_view sugo) {
  std::vector<std::string> ki;
  for (std::size_t i = sugo.find("--"); i != std::string_view::npos; i = sugo.find("--", i + 2)) {
    std::size_t j = i + 2;
    // A switch's letters, accented ones (bytes of UTF-8) too.
    while (j < sugo.size() &&
           ((sugo[j] >= 'a' && sugo[j] <= 'z') || sugo[j] == '-' || static_cast<unsigned char>(sugo[j]) >= 0x80)) {
      ++j;
    }
    // A bare -- with nothing after it that can belong to a switch has j - i == 2 and is passed
    // over.
    if (j - i > 2) {
      for (const std::string_view nev : KapcsoloNevei(sugo.substr(i, j - i))) {
        if (std::find(ki.begin(), ki.end(), nev) == ki.end()) ki.emplace_back(nev);
      }
    }
    // The loop's step searches from i + 2, so this resumes at j, just past the switch. For --nevfa
    // at 10, j is 17, i becomes 15 and the next search starts at 17.
    i = j - 2;
  }
  ki.emplace_back("--help");
  return ki;
}

// A command's names for completion: as written, then as typed.
std::vector<std::string_view> Nevei(const Parancs& p) {
  if (p.nev == p.sugo.nev) return {p.nev};
  return {p.sugo.nev, p.nev};
}

// A line of text as roff reads it: backslashes and hyphens escaped, a line
// that would be a request made text.
std::string Roff(std::string_view sor) {
  std::string ki;
  // roff takes a line starting with a dot or an apostrophe as a request. The \& prints nothing but
  // keeps that character from being first on the line.
  if (!sor.empty() && (sor.front() == '.' || sor.front() == '\'')) ki += "\\&";
  for (const char c : sor) {
    if (c == '\\') {
      ki += "\\e";
    } else if (c == '-') {
      // A plain hyphen may be set as a typographic one; the escaped form keeps switches such as
      // --nevfa as they are typed.
      ki += "\\-";
    } else {
      ki += c;
    }
  }
  return ki;
}

}  // namespace

void ManOldal(std::ostream& ki) {
  ki << ".TH CSALFA 1 \"\" \"csalfa " CSALFA_VERSION "\" \"csalfa\"\n"
     << ".SH NAME\ncsalfa \\- " << szoveg::kEszkozLeirasa << '\n'
     << ".SH SYNOPSIS\n.B csalfa\n\\fI" << szoveg::kManParancs << "\\fR [\\fI" << szoveg::kManKapcsolok << "\\fR] \\fI"
     << szoveg::kManFajlok << "\\fR\n"
     << ".br\n.B csalfa \\-\\-help\\fR | \\fB\\-\\-version\n"
     << ".SH DESCRIPTION\n"
     << szoveg::kManLeiras << ".SH COMMANDS\n";
  // Each command is a tagged paragraph, and its help stands between .nf and .fi so that roff keeps
  // the line breaks.
  for (const Parancs& p : kParancsok) {
    ki << ".TP\n.B " << Roff(p.sugo.hasznalat) << '\n' << Roff(p.sugo.leiras) << "\n.IP\n.nf\n";
    std::string_view sugo = p.sugo.sugo;
    while (!sugo.empty()) {
      const std::size_t veg = sugo.find('\n');
      ki << Roff(sugo.substr(0, veg)) << '\n';
      // Drops the line and its newline. A last line without one gives npos: substr has then taken
      // all the rest, and the view is emptied so that the loop ends. The text "ab\ncd" is written
      // as two lines, removing 3 characters and then 2.
      sugo.remove_prefix(veg == std::string_view::npos ? sugo.size() : veg + 1);
    }
    ki << ".fi\n";
  }
  ki << ".SH EXIT STATUS\n" << szoveg::kKilepesiKodok << '\n';
}

void BashKiegeszites(std::ostream& ki) {
  ki << "# bash completion of csalfa, made from its table of commands.\n_csalfa() {\n"
        "  local cur=${COMP_WORDS[COMP_CWORD]} kapcsolok=\n"
        "  if ((COMP_CWORD == 1)); then\n"
        "    COMPREPLY=($(compgen -W \"";
  for (const Parancs& p : kParancsok) {
    for (const std::string_view nev : Nevei(p)) ki << nev << ' ';
  }
  ki << "--help --version\" -- \"$cur\"))\n    return\n  fi\n  case ${COMP_WORDS[1]} in\n";
  // One case branch a command, its spellings joined by a bar, sets the switches that are offered
  // later if the current word starts with a hyphen.
  for (const Parancs& p : kParancsok) {
    const std::vector<std::string_view> nevek = Nevei(p);
    ki << "    ";
    for (std::size_t i = 0; i < nevek.size(); ++i) ki << (i > 0 ? "|" : "") << nevek[i];
    ki << ") kapcsolok=\"";
    const std::vector<std::string> k = Kapcsoloi(p.sugo.sugo);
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
    std::string leiras(p.sugo.leiras);
    // The description is put between single quotes in the zsh array, where an apostrophe would end
    // the string early.
    for (char& c : leiras) c = c == '\'' ? ' ' : c;
    // _describe takes the text before the colon as the word to complete and the rest as its
    // description.
    for (const std::string_view nev : Nevei(p)) ki << "  '" << nev << ':' << leiras << "'\n";
  }
  ki << ")\nif ((CURRENT == 2)); then\n  _describe parancs parancsok\n  return\nfi\ncase $words[2] in\n";
  for (const Parancs& p : kParancsok) {
    const std::vector<std::string_view> nevek = Nevei(p);
    ki << "  ";
    for (std::size_t i = 0; i < nevek.size(); ++i) ki << (i > 0 ? "|" : "") << nevek[i];
    ki << ") kapcsolok=(";
    const std::vector<std::string> k = Kapcsoloi(p.sugo.sugo);
    for (std::size_t i = 0; i < k.size(); ++i) ki << (i > 0 ? " " : "") << k[i];
    ki << ") ;;\n";
  }
  ki << "esac\nif [[ $PREFIX == -* ]]; then\n  compadd -- $kapcsolok\nelse\n  _files\nfi\n";
}

void Halad(Kornyezet& k, const std::string& mit) {
  // Flushed so that the line is seen before the long work starts, not after it.
  if (k.terminal) k.hibaKi << "csalfa: " << mit << "...\n" << std::flush;
}

int Valtozatlan(Kornyezet& k, const std::string& cel, const std::string& ok) {
  k.hibaKi << "csalfa: " << csalfa::Lathato(cel) << ": " << ok << "\ncsalfa: " << csalfa::Lathato(cel)
           << szoveg::kValtozatlan << '\n';
  return kHibasFajl;
}

int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi, bool terminal,
           std::istream* be) {
  Kornyezet k{ki, hibaKi, terminal, be};
  int kilepes = kRendben;
  // The handlers are tried in order, so std::exception has to stay last: std::bad_alloc derives
  // from it and would otherwise lose its own message.
  try {
    kilepes = Parancsot(argumentumok, k);
  } catch (const ParancsHiba& h) {
    hibaKi << "csalfa: " << h.uzenet << '\n';
    if (h.sugo) hibaKi << szoveg::kLasdASugot << '\n';
    return kHibasParancs;
  } catch (const RendszerHiba& h) {
    hibaKi << "csalfa: " << h.uzenet << '\n';
    return kHibasFajl;
  } catch (const std::bad_alloc&) {
    hibaKi << "csalfa: " << szoveg::kNincsElegMemoria << '\n';
    return kHibasFajl;
  } catch (const std::exception& e) {
    // Whatever else a library throws ends the command as a failure too,
    // every file and program it had cleaned up on the way.
    hibaKi << "csalfa: " << szoveg::kVaratlanHiba << e.what() << '\n';
    return kHibasFajl;
  }
  // Buffered results may fail only when they are flushed, for example on a full disk, and a stream
  // that failed earlier is still in its failed state here. Either way the status becomes
  // kHibasFajl, even if the command itself returned kRendben.
  if (!ki.flush()) {
    hibaKi << "csalfa: " << szoveg::kKimenetNemIrhato << '\n';
    return kHibasFajl;
  }
  return kilepes;
}

}  // namespace eszkoz
