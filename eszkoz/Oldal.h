// The explorable web page of a drawing: Graphviz's SVG inline, with the page's own styles, script and data.
#ifndef ESZKOZ_OLDAL_H
#define ESZKOZ_OLDAL_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eszkoz {

// A member drawn, as the page shows and searches it.
struct OldalTag {
  int index = 0;
  std::string azon;       // its cross-reference, for a GEDCOM input
  std::string nev;        // a person's name without its blanks at either end, a name tree's word
  std::string kereso;     // the text search looks in, as keres looks in it
  std::optional<int> ev;  // the birth year, when known
  std::string kartya;     // of a GEDCOM input, its card: lines of "<cimke>: <ertek>"
};

// A link drawn: the parent and the child.
struct OldalEl {
  int szulo = 0;
  int gyerek = 0;
};

// One self-contained HTML page titled `cim`: the SVG that `dot -Tsvg` drew
// (its XML prolog dropped), the members and links drawn, the table of the
// letters search folds, and the page's styles and script; nothing it needs
// comes from another file or host.
std::string Oldal(std::string_view cim, std::string_view svg, const std::vector<OldalTag>& tagok,
                  const std::vector<OldalEl>& elek);

}  // namespace eszkoz

#endif  // ESZKOZ_OLDAL_H
