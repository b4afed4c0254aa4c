// Graphviz DOT text of a tree: one node a member, one edge a parent link, families ranked from their roots down.
#ifndef ESZKOZ_FORMAK_DOT_H
#define ESZKOZ_FORMAK_DOT_H

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

namespace eszkoz {

// Appends `s` as the content of a DOT double-quoted string, cut to a readable
// length (at most kCimkeHossz bytes, at a character's boundary, with "..."):
// a name of thousands of characters would make Graphviz give up on the whole
// drawing.
void DotSzoveg(std::string& ki, std::string_view s);
inline constexpr std::size_t kCimkeHossz = 80;

// The label of a member: its index, then its value's lines.
void Cimke(std::string& ki, int i, const std::string& ertek);
void Cimke(std::string& ki, int i, const TSzemely& sz);

// The graph's opening lines and its look; `csomagolt` packs its families
// into rows rather than one long line.
void DotEleje(std::string& d, bool csomagolt);

// Appends the pieces one by one: chains of operator+ on temporaries make
// g++ 12 misjudge the copies at -O3 (-Wrestrict).
template <class... Reszek>
void Fuz(std::string& ki, const Reszek&... reszek) {
  (ki.append(reszek), ...);
}

// What a GEDCOM input adds to a drawing: the persons' sexes, and with
// `csaladokkal` the families, drawn as nodes of their own.
struct DotSzemelyek {
  const gedcom::Szemelyek& szemelyek;
  const gedcom::Csaladok& csaladok;
  bool csaladokkal = false;
  // Members drawn marked: the two of a drawing of their kinship, with a
  // thick red border (`vegek`), and their common ancestors, with a double
  // one (`osok`).
  std::vector<int> vegek = {};
  std::vector<int> osok = {};
};

// The style of a person's node by its sex: shape and fill, each fill keeping
// the black text at a contrast of 4.5:1 or more.
const char* NemStilus(gedcom::Nem nem);

// A family drawn as a node of its own: the spouses drawn (0 for one not
// drawn) and the children drawn that come from it.
struct CsaladCsucs {
  int csalad = 0;  // its index in the input's families; its node is c<csalad + 1>
  int ferj = 0;
  int feleseg = 0;
  std::vector<int> gyermekek;
};

// The family nodes of `sz` among the members drawn (`benne`): each family
// with both spouses drawn, or a child drawn; a child joins the family its
// parents come from. In the families' order.
std::vector<CsaladCsucs> CsaladCsucsai(const DotSzemelyek& sz, const std::vector<bool>& benne);

// Appends the family nodes and the edges that join them.
void CsaladCsucsok(std::string& d, const std::vector<CsaladCsucs>& csaladok);

// Appends member i's node up to its closing bracket: "  n<i> [label=..."
// with its style: by its sex with `szemelyek`; founders (no parent) drawn
// stronger.
template <class T>
void CsucsIr(std::string& d, const csalfa::CsaladFa<T>& cs, int i, const DotSzemelyek* szemelyek) {
  Fuz(d, "  n", std::to_string(i), " [label=\"");
  Cimke(d, i, cs.TagErtek(i));
  d += "\"";
  if (szemelyek != nullptr) {
    d += ", ";
    d += NemStilus(szemelyek->szemelyek.Neme(static_cast<std::size_t>(i) - 1));
  }
  if (cs.Apja(i) == 0 && cs.Anyja(i) == 0) {
    d += szemelyek != nullptr ? ", penwidth=1.8" : ", fillcolor=\"#efe3c8\", penwidth=1.4";
  }
  if (szemelyek != nullptr) {
    const auto benne = [i](const std::vector<int>& v) { return std::find(v.begin(), v.end(), i) != v.end(); };
    if (benne(szemelyek->vegek)) d += ", color=\"#b3261e\", penwidth=3";
    if (benne(szemelyek->osok)) d += ", peripheries=2, color=\"#b3261e\"";
  }
}

// A family's node: a small dot.
inline constexpr const char* kCsaladPont = "shape=point, width=0.09, label=\"\", class=\"csalad\", color=\"#5b4d36\"";

// The DOT text of the members `tagok` of `cs`, in that order, and the parent
// links among them: a father's as a plain edge, a mother's dashed. Members
// with no parent are the founders, filled darker. With `szemelyek`, each
// person is drawn by its sex, and with its families, a family's spouses and
// children join its node instead.
template <class T>
std::string Dot(const csalfa::CsaladFa<T>& cs, const std::vector<int>& tagok, bool csomagolt,
                const DotSzemelyek* szemelyek = nullptr) {
  std::string d;
  DotEleje(d, csomagolt);
  std::vector<bool> benne(static_cast<std::size_t>(cs.TagDb()) + 1, false);
  for (const int i : tagok) benne[static_cast<std::size_t>(i)] = true;
  for (const int i : tagok) {
    CsucsIr(d, cs, i, szemelyek);
    d += "];\n";
  }
  if (szemelyek != nullptr && szemelyek->csaladokkal) {
    CsaladCsucsok(d, CsaladCsucsai(*szemelyek, benne));
  } else {
    for (const int i : tagok) {
      if (const int p = cs.Apja(i); p != 0 && benne[static_cast<std::size_t>(p)]) {
        Fuz(d, "  n", std::to_string(p), " -> n", std::to_string(i), ";\n");
      }
      if (const int p = cs.Anyja(i); p != 0 && benne[static_cast<std::size_t>(p)]) {
        Fuz(d, "  n", std::to_string(p), " -> n", std::to_string(i), " [style=dashed];\n");
      }
    }
  }
  d += "}\n";
  return d;
}

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_DOT_H
