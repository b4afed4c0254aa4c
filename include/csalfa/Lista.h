// The tree listing: every member with its value, parent and root ancestor, under a dashed heading.
#ifndef CSALFA_LISTA_H
#define CSALFA_LISTA_H

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "CsalFa0_mo.h"

namespace csalfa {

// The display form of a name-tree value: the word itself. A value type of
// another namespace provides its own overload there, found by
// argument-dependent lookup.
inline void Megjelenit(std::string& ki, const std::string& ertek) { ki += ertek; }

// The root ancestor and the depth (1 for a root) of every member, by index; 0
// at index 0. One pass, whatever the shape: each walk stops at the first member
// already known and fills in those it went through, so a chain of millions of
// generations costs as much as a forest. Reads the tree only through its
// public queries.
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

// Writes the listing of `fa` under the heading `cim`, handing each line,
// without its line end, to `sor`:
//
//   ------------------------------- cim ------------------------------
//   tagDb:N
//   i 'value'->parent<TAB>os-szuloje:root      (a defined member)
//   i 'value'->parent<TAB>nem definialt elem   (an undefined one)
//   Kapcsolatok szama:K
//   78 dashes
//
// The heading is centred on 80 columns: 38 - len/2 dashes, a blank, the
// heading, a blank, 37 - len/2 dashes and a blank (no dashes once the
// heading is too long for them). Values appear in their display form
// (Megjelenit). Linear in the members.
template <class T, class Sor>
void ListaIr(std::string_view cim, const CsalFa<T>& fa, Sor&& sor) {
  std::string s;
  const auto szam = [&s](long long x) {
    char jegyek[24];
    s.append(jegyek, std::to_chars(jegyek, jegyek + sizeof jegyek, x).ptr);
  };
  const auto kotojelek = [&s](std::ptrdiff_t szelesseg) {
    s.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(szelesseg - 1, 0)), '-');
    s += ' ';
  };
  const auto fel = static_cast<std::ptrdiff_t>(cim.size() / 2);
  kotojelek(39 - fel);
  s += cim;
  s += ' ';
  kotojelek(38 - fel);
  sor(std::string_view(s));
  s = "tagDb:";
  szam(fa.TagDb());
  sor(std::string_view(s));
  std::vector<int> os;
  std::vector<int> melyseg;
  OsokEsMelysegek(fa, os, melyseg);
  for (int i = 1; i <= fa.TagDb(); ++i) {
    s.clear();
    szam(i);
    s += " '";
    using csalfa::Megjelenit;
    Megjelenit(s, fa.TagErtek(i));
    s += "'->";
    szam(fa.TagSzuloje(i));
    if (fa.DefinialtTagE(i)) {
      s += "\tos-szuloje:";
      szam(os[static_cast<std::size_t>(i)]);
    } else {
      s += "\tnem definialt elem";
    }
    sor(std::string_view(s));
  }
  s = "Kapcsolatok szama:";
  szam(fa.KapcsolatDb());
  sor(std::string_view(s));
  sor(std::string_view(std::string(78, '-')));
}

}  // namespace csalfa

#endif  // CSALFA_LISTA_H
