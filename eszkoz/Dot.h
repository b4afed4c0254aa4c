// Graphviz DOT text of a tree: one node a member, one edge a parent link, families ranked from their roots down.
#ifndef ESZKOZ_DOT_H
#define ESZKOZ_DOT_H

#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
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

// The DOT text of the members whose root is `csak` (all members for 0), `os`
// holding every member's root ancestor, family after family.
template <class T>
std::string Dot(const CsalFa<T>& fa, const std::vector<int>& os, int csak) {
  const int n = fa.TagDb();
  std::string d;
  DotEleje(d, csak == 0);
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

}  // namespace eszkoz

#endif  // ESZKOZ_DOT_H
