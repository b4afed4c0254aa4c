// The explorable web page of a family: its layout, members and cards as one block of data, drawn by the page's script.
#ifndef ESZKOZ_FORMAK_OLDAL_H
#define ESZKOZ_FORMAK_OLDAL_H

#include <string>
#include <string_view>
#include <vector>

#include <genealogia/Elrendezes.h>

#include "eszkoz/parancsok/Adatlap.h"

namespace eszkoz {

// A member drawn, as the page shows, searches and describes it.
struct OldalTag {
  int index = 0;
  std::string azon;    // its cross-reference, for a GEDCOM input
  std::string nev;     // a person's name without its blanks at either end, a name tree's word
  std::string elet;    // its life in short, "*1990 +2050" (of a tree file its year), or ""
  std::string forma;   // the member form, TagIr's; the page rebuilds it from the rest where it can
  std::string kereso;  // the text search looks in, as keres looks in it
  char nem = 0;        // 'M', 'F' or 'U' for a GEDCOM person; 0 where the input records no sex
  // Its card; the siblings the page draws it finds itself, where the line
  // with an empty label stands (genealogia::Testverek::helyuk), by the three below.
  std::vector<AdatlapSor> kartya;
  int apa = 0;           // its father's index (a tree file's parent); 0: none
  int anya = 0;          // its mother's
  int szuloCsalad = -1;  // the family it comes from, of a GEDCOM input; -1: none
  genealogia::Pont hely;
};

// A family drawn as a node of its own, c<szam>.
struct OldalCsalad {
  int szam = 0;
  genealogia::Pont hely;
};

// A link drawn, between two of the nodes: the members by their place in
// `tagok`, the families after them. `ut` holds its bends.
struct OldalEl {
  int fent = 0;
  int lent = 0;
  std::vector<genealogia::Pont> ut;
};

struct OldalAdatok {
  // Of a GEDCOM input: siblings share a family, or both parents, or are
  // half siblings; of a tree file, the children of one parent.
  bool gedcom = false;
  std::vector<OldalTag> tagok;
  std::vector<OldalCsalad> csaladok;
  std::vector<OldalEl> elek;
  // The members drawn marked, by their place in `tagok`: the two of a
  // drawing of their kinship and their common ancestors.
  std::vector<int> kiemeltek;
  double szelesseg = 0;
  double magassag = 0;
};

// The size of a member's box in the layout, and a family's dot.
inline constexpr double kDobozSzelesseg = 150;
inline constexpr double kDobozMagassag = 44;
inline constexpr double kPontMeret = 8;

// One self-contained HTML page titled `cim`: the data of `adatok`, the table
// of the letters search folds, and the page's styles and script; nothing it
// needs comes from another file or host.
std::string Oldal(std::string_view cim, const OldalAdatok& adatok);

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_OLDAL_H
