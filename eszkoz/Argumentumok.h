// The csalfa tool's command lines: every switch defined once, parsed into typed settings; member indices.
#ifndef ESZKOZ_ARGUMENTUMOK_H
#define ESZKOZ_ARGUMENTUMOK_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gedcom/Gedcom.h>

namespace eszkoz {

// A wrong command line: the message, most followed by a hint to the help.
class Forras;

struct ParancsHiba {
  std::string uzenet;
  bool sugo = true;  // whether the message points to --help
};

// Every switch of the tool. Argumentumok.cpp defines each once: how the
// command line writes it and the value it takes.
enum class Kapcsolo : std::uint8_t {
  nevfa,
  apai,
  anyai,
  szigoru,
  kodolas,
  nemzedek,
  csalad,
  osok,
  utodok,
  homokora,
  hazastarsakkal,
  ut,
  rokon,
  elrendezes,
  formatum,
  json,
  tsv
};

// How a command writes its answer: as text for people, one JSON document,
// or tab-separated lines a member.
enum class Forma : std::uint8_t { szoveg, json, tsv };

// Who lays a drawing out: Graphviz's dot, or the tool itself.
enum class Elrendezo : std::uint8_t { dot, sajat };

// How a command reads its tree, decided once from its switches and the file:
// a tree file (a person tree, or with --nevfa a name tree), or a GEDCOM file
// (its name ends in .ged) over both parents or along one line.
struct Olvasas {
  bool gedcom = false;
  bool nevfa = false;
  std::optional<gedcom::Vonal> vonal;  // --apai, --anyai
  bool szigoru = false;                // a GEDCOM file is refused on any warning
  gedcom::Beallitas gedcomBeallitas;   // --kodolas
};

// A command line, parsed: each switch it gave, typed, and its other words.
struct Argumentumok {
  bool nevfa = false;
  std::optional<gedcom::Vonal> vonal;  // --apai or --anyai
  bool szigoru = false;
  std::string kodolas;          // --kodolas NAME, a set the GEDCOM reader knows; empty: none
  std::optional<int> nemzedek;  // --nemzedek N, 0 or more
  // --csalad, --osok, --utodok, --homokora: the member, as the command line
  // names it.
  std::optional<std::string> csalad;
  std::optional<std::string> osok;
  std::optional<std::string> utodok;
  std::optional<std::string> homokora;
  bool hazastarsakkal = false;
  bool ut = false;  // --ut: each line of kinship with its path
  // --rokon A B: the two members whose every line of kinship is drawn.
  std::optional<std::pair<std::string, std::string>> rokon;
  std::optional<Elrendezo> elrendezes;  // --elrendezes dot|sajat
  std::optional<std::string> formatum;  // --formatum dot|svg|png|html
  Forma forma = Forma::szoveg;          // --json, --tsv
  std::vector<std::string> szavak;      // everything else, in order
  // For a command that reads a tree: its first word opened (standard input
  // for "-"), and how it reads it.
  std::shared_ptr<const Forras> forras;
  Olvasas olvasas;
};

// The edit distance of `a` and `b`: the fewest letters to insert, delete or
// change to make one the other.
std::size_t Tavolsag(std::string_view a, std::string_view b);

// "; erre gondolt: <nearest>?" for the one of `jeloltek` nearest to a
// mistyped `szo`, when one is near enough to be meant; empty otherwise.
std::string Javaslat(std::string_view szo, const std::vector<std::string_view>& jeloltek);

// Every name of the switch named `nev` (either of them): as written, then as
// typed without accents; `nev` alone if it is no switch.
std::vector<std::string_view> KapcsoloNevei(std::string_view nev);

// Whether the words after the command ask for its help: --help or -h before
// any "--".
bool SugoKell(const std::vector<std::string>& szavak);

// Parses the words after a command that takes the switches `engedett` and
// `db` other words (`mik` names them, for the message when they are not so
// many). A switch that takes a value takes the next word, or what follows
// its "=" (--nemzedek=2); -n is --nemzedek. "--" ends the switches: every
// word after it is a word, even one that starts with "--". A word "-" or one
// not starting with "--" is a word.
// Throws ParancsHiba for a switch not in `engedett`, one given twice, a value
// that is missing or wrong, --apai with --anyai, and a wrong number of words.
Argumentumok Bont(const std::vector<std::string>& szavak, const std::vector<Kapcsolo>& engedett, std::size_t db,
                  std::string_view mik);

// Whether a file's first bytes `eleje` begin with the line "0 HEAD" (after
// a byte order mark, in UTF-8 or UTF-16): the line every GEDCOM file begins
// with, and no tree file.
bool GedcomEleje(std::string_view eleje);

// Whether `fajl` is read as GEDCOM: its name ends in .ged, in any case, or
// its content begins as GEDCOM does (GedcomEleje).
bool GedcomE(const std::string& fajl);

// How `a` reads the tree in the file `ut`, which messages call `nev`. Throws
// ParancsHiba for switches that do not fit it: --nevfa on a GEDCOM file;
// --szigoru, --kodolas, and unless `vonalFafajlon` --apai or --anyai, on a
// tree file.
Olvasas OlvasasOf(const Argumentumok& a, const std::string& ut, const std::string& nev, bool vonalFafajlon = false);

// A member index of the command line, in 1..n; throws ParancsHiba otherwise.
int Index(const std::string& s, int n);

}  // namespace eszkoz

#endif  // ESZKOZ_ARGUMENTUMOK_H
