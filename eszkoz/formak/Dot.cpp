// Graphviz DOT text: labels and the graph's look.
#include "eszkoz/formak/Dot.h"

#include <string>
#include <string_view>

namespace eszkoz {

void DotSzoveg(std::string& ki, std::string_view s) {
  if (s.size() > kCimkeHossz) {
    std::size_t vag = kCimkeHossz - 3;
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (vag > 0 && (static_cast<unsigned char>(s[vag]) & 0xC0) == 0x80) --vag;
    DotSzoveg(ki, s.substr(0, vag));
    ki += "...";
    return;
  }
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += c;
    } else if (c == '&') {
      ki += "&amp;";  // Graphviz reads entities in labels: &lt; would be drawn as <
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

void DotEleje(std::string& d, bool csomagolt) {
  d += "digraph csalfa {\n"
       "  graph [rankdir=TB, nodesep=0.25, ranksep=0.45, fontname=\"Helvetica\", fontsize=11];\n"
       "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fbf6ec\", color=\"#8c7a5b\", "
       "fontname=\"Helvetica\", fontsize=10, margin=\"0.08,0.04\"];\n"
       "  edge [color=\"#8c7a5b\", arrowsize=0.6];\n";
  // Each family is a connected part of the graph, laid out on its own and
  // packed with the others into rows rather than one long line. (Clusters
  // would add nothing to that, and Graphviz 2.43 crashes on clusters, or
  // newrank, packed.)
  if (csomagolt) d += "  graph [pack=8, packmode=\"array_u\"];\n";
}

const char* NemStilus(gedcom::Nem nem) {
  switch (nem) {
    case gedcom::Nem::ferfi:
      return "shape=box, style=filled, fillcolor=\"#dbe8f6\", color=\"#3f6a99\"";
    case gedcom::Nem::no:
      return "shape=box, style=\"rounded,filled\", fillcolor=\"#f8dfe8\", color=\"#a34d6d\"";
    case gedcom::Nem::egyeb:
    case gedcom::Nem::nemTudott:
    case gedcom::Nem::ismeretlen:
      break;
  }
  return "shape=hexagon, style=filled, fillcolor=\"#ececec\", color=\"#707070\"";
}

std::vector<CsaladCsucs> CsaladCsucsai(const DotSzemelyek& sz, const std::vector<bool>& benne) {
  const auto rajzolt = [&](int i) { return i != 0 && benne[static_cast<std::size_t>(i)]; };
  // The children drawn of each family, the family their parents come from.
  std::vector<std::vector<int>> gyermekek(sz.csaladok.size());
  for (std::size_t i = 1; i < benne.size(); ++i) {
    const int c = benne[i] ? sz.szemelyek.SzuloCsaladja(i - 1) : -1;
    if (c >= 0) gyermekek[static_cast<std::size_t>(c)].push_back(static_cast<int>(i));
  }
  std::vector<CsaladCsucs> ki;
  for (std::size_t c = 0; c < sz.csaladok.size(); ++c) {
    const int ferj = sz.csaladok.Ferj(c);
    const int feleseg = sz.csaladok.Feleseg(c);
    const bool hazaspar = rajzolt(ferj) && rajzolt(feleseg) && ferj != feleseg;
    if (!hazaspar && gyermekek[c].empty()) continue;
    ki.push_back({static_cast<int>(c), rajzolt(ferj) ? ferj : 0, rajzolt(feleseg) && feleseg != ferj ? feleseg : 0,
                  std::move(gyermekek[c])});
  }
  return ki;
}

void CsaladCsucsok(std::string& d, const std::vector<CsaladCsucs>& csaladok) {
  for (const CsaladCsucs& cs : csaladok) {
    std::string csucs = "c";
    csucs += std::to_string(cs.csalad + 1);
    Fuz(d, "  ", csucs, " [", kCsaladPont, "];\n");
    for (const int h : {cs.ferj, cs.feleseg}) {
      if (h != 0) Fuz(d, "  n", std::to_string(h), " -> ", csucs, " [arrowhead=none];\n");
    }
    for (const int gy : cs.gyermekek) Fuz(d, "  ", csucs, " -> n", std::to_string(gy), ";\n");
  }
}

}  // namespace eszkoz
