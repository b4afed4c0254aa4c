// The families of a family tree: groups of members joined by any parent link, each with its first founder.
#ifndef GENEALOGIA_CSOPORTOK_H
#define GENEALOGIA_CSOPORTOK_H

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/detail/NagyLapFoglalo.h>

namespace genealogia {

// A table of one entry a member: for a family of millions, megabytes that
// fault in a huge page at a time.
template <class T>
using TagTabla = csalfa::detail::NagyLapVektor<T>;

// The groups of the defined members, linked by fathers and mothers alike;
// undefined members belong to none. On a forest a group is a family: the
// members under one root.
struct Csoportok {
  TagTabla<int> csoport;     // by member: its group, -1 for an undefined member
  std::vector<int> alapito;  // by group: its smallest-index member with no parent
  std::vector<int> meret;    // by group: its members
};

// The groups, numbered in the order of their founders. Linear but for the
// near-constant of union by size.
template <class T>
Csoportok CsoportokOf(const csalfa::CsaladFa<T>& cs) {
  const int n = cs.TagDb();
  TagTabla<int> fonok(static_cast<std::size_t>(n) + 1);
  std::iota(fonok.begin(), fonok.end(), 0);
  TagTabla<int> db(static_cast<std::size_t>(n) + 1, 1);
  const auto gyoker = [&](int x) {
    while (fonok[static_cast<std::size_t>(x)] != x) {
      fonok[static_cast<std::size_t>(x)] = fonok[static_cast<std::size_t>(fonok[static_cast<std::size_t>(x)])];
      x = fonok[static_cast<std::size_t>(x)];
    }
    return x;
  };
  const auto egyesit = [&](int a, int b) {
    a = gyoker(a);
    b = gyoker(b);
    if (a == b) return;
    if (db[static_cast<std::size_t>(a)] < db[static_cast<std::size_t>(b)]) std::swap(a, b);
    fonok[static_cast<std::size_t>(b)] = a;
    db[static_cast<std::size_t>(a)] += db[static_cast<std::size_t>(b)];
  };
  for (int i = 1; i <= n; ++i) {
    if (cs.Apja(i) != 0) egyesit(i, cs.Apja(i));
    if (cs.Anyja(i) != 0) egyesit(i, cs.Anyja(i));
  }
  Csoportok ki;
  ki.csoport.assign(static_cast<std::size_t>(n) + 1, -1);
  TagTabla<int> sorszam(static_cast<std::size_t>(n) + 1, -1);  // by union-find root
  // Founders in index order: the first founder met numbers its group.
  for (int i = 1; i <= n; ++i) {
    if (!cs.DefinialtTagE(i) || cs.Apja(i) != 0 || cs.Anyja(i) != 0) continue;
    int& s = sorszam[static_cast<std::size_t>(gyoker(i))];
    if (s >= 0) continue;
    s = static_cast<int>(ki.alapito.size());
    ki.alapito.push_back(i);
    ki.meret.push_back(0);
  }
  for (int i = 1; i <= n; ++i) {
    if (!cs.DefinialtTagE(i)) continue;
    const int s = sorszam[static_cast<std::size_t>(gyoker(i))];
    ki.csoport[static_cast<std::size_t>(i)] = s;
    ++ki.meret[static_cast<std::size_t>(s)];
  }
  return ki;
}

}  // namespace genealogia

#endif  // GENEALOGIA_CSOPORTOK_H
