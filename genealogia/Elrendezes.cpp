// A layered drawing of a family: its connected parts, each laid out in stages, then packed.
#include <genealogia/Elrendezes.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include <csalfa/detail/Elofeltetel.h>

#include "genealogia/detail/Csomagolas.h"
#include "genealogia/detail/Koordinatak.h"
#include "genealogia/detail/Retegek.h"
#include "genealogia/detail/Sorrend.h"

namespace genealogia {

std::int64_t KeresztezesDb(std::vector<std::pair<int, int>> elek) {
  // Ordered by the upper ends, then the lower: two edges cross exactly when
  // the later one's lower end lies left of the earlier one's. Those
  // inversions are counted with a Fenwick tree over the lower places.
  std::sort(elek.begin(), elek.end());
  int also = 0;
  for (const auto& e : elek) also = std::max(also, e.second + 1);
  std::vector<std::int64_t> fa(static_cast<std::size_t>(also) + 1, 0);
  std::int64_t db = 0;
  std::int64_t eddig = 0;
  for (const auto& e : elek) {
    std::int64_t nemNagyobb = 0;  // earlier edges whose lower end is at or left of this one's
    for (int i = e.second + 1; i > 0; i -= i & -i) nemNagyobb += fa[static_cast<std::size_t>(i)];
    db += eddig - nemNagyobb;
    for (int i = e.second + 1; i <= also; i += i & -i) ++fa[static_cast<std::size_t>(i)];
    ++eddig;
  }
  return db;
}

Elrendezes Elrendez(const Graf& g) {
  const std::size_t n = g.csucsok.size();
  for (const auto& [a, b] : g.elek) {
    CSALFA_EXPECTS(0 <= a && static_cast<std::size_t>(a) < n && 0 <= b && static_cast<std::size_t>(b) < n);
  }
  // The connected parts, by union-find, numbered in the order of their
  // first nodes.
  std::vector<int> fonok(n);
  std::iota(fonok.begin(), fonok.end(), 0);
  const auto gyoker = [&](int x) {
    while (fonok[static_cast<std::size_t>(x)] != x) {
      fonok[static_cast<std::size_t>(x)] = fonok[static_cast<std::size_t>(fonok[static_cast<std::size_t>(x)])];
      x = fonok[static_cast<std::size_t>(x)];
    }
    return x;
  };
  for (const auto& [a, b] : g.elek) {
    const int ra = gyoker(a);
    const int rb = gyoker(b);
    if (ra != rb) fonok[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
  }
  std::vector<int> resz(n, -1);
  std::vector<std::vector<int>> csucsok;
  for (std::size_t v = 0; v < n; ++v) {
    const auto r = static_cast<std::size_t>(gyoker(static_cast<int>(v)));
    if (resz[r] < 0) {
      resz[r] = static_cast<int>(csucsok.size());
      csucsok.emplace_back();
    }
    resz[v] = resz[r];
    csucsok[static_cast<std::size_t>(resz[v])].push_back(static_cast<int>(v));
  }
  std::vector<std::vector<int>> elek(csucsok.size());
  for (std::size_t k = 0; k < g.elek.size(); ++k) {
    elek[static_cast<std::size_t>(resz[static_cast<std::size_t>(g.elek[k].first)])].push_back(static_cast<int>(k));
  }

  Elrendezes e;
  e.helyek.resize(n);
  e.retegek.resize(n);
  e.utak.resize(g.elek.size());
  // Each part in stages, each handing the next a plain value: layers and
  // bends, the order of each layer, coordinates; then the parts packed.
  std::vector<int> helyi(n, 0);
  std::vector<Pont> meretek;  // by part: its width and height
  for (std::size_t r = 0; r < csucsok.size(); ++r) {
    const detail::Retegzett retegek = detail::Retegez(g, csucsok[r], elek[r], helyi);
    const detail::Sorrendezett sorrend = detail::Sorrendez(retegek);
    const detail::Koordinatazott hely = detail::Koordinataz(retegek, sorrend);
    for (std::size_t i = 0; i < retegek.valos; ++i) {
      const auto v = static_cast<std::size_t>(csucsok[r][i]);
      e.helyek[v] = {hely.x[i], hely.y[static_cast<std::size_t>(retegek.reteg[i])]};
      e.retegek[v] = retegek.reteg[i];
    }
    for (std::size_t k = 0; k < elek[r].size(); ++k) {
      auto& ut = e.utak[static_cast<std::size_t>(elek[r][k])];
      for (const int h : retegek.hajlatok[k]) {
        const auto hi = static_cast<std::size_t>(h);
        ut.push_back({hely.x[hi], hely.y[static_cast<std::size_t>(retegek.reteg[hi])]});
      }
    }
    meretek.push_back({hely.szelesseg, hely.magassag});
    e.keresztezesek += sorrend.keresztezesek;
  }
  const detail::Csomagolt csomagolt = detail::Csomagol(meretek);
  e.szelesseg = csomagolt.szelesseg;
  e.magassag = csomagolt.magassag;
  const std::vector<Pont>& sarkok = csomagolt.sarkok;
  for (std::size_t v = 0; v < n; ++v) {
    const Pont& s = sarkok[static_cast<std::size_t>(resz[v])];
    e.helyek[v].x += s.x;
    e.helyek[v].y += s.y;
  }
  for (std::size_t k = 0; k < g.elek.size(); ++k) {
    const Pont& s = sarkok[static_cast<std::size_t>(resz[static_cast<std::size_t>(g.elek[k].first)])];
    for (Pont& p : e.utak[k]) {
      p.x += s.x;
      p.y += s.y;
    }
  }
  return e;
}

}  // namespace genealogia
