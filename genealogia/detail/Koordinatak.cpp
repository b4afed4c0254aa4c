// The layout's third stage: coordinates by rounds of weighted isotonic regression over each layer.
#include "genealogia/detail/Koordinatak.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <genealogia/Elrendezes.h>

namespace genealogia::detail {
namespace {

constexpr int kHelyKor = 8;  // rounds of sweeps over the coordinates

class Koordinatazo {
 public:
  Koordinatazo(const Retegzett& r, const Sorrendezett& s) : r_(r), s_(s) {}

  Koordinatazott Fut() {
    Koordinatak();
    return {std::move(x_), std::move(y_), szelesseg_, magassag_};
  }

 private:
  // Coordinates: the layers packed from the left, then in rounds each node
  // pulled towards the weighted mean of its neighbours above and below, a
  // whole layer placed at once: the places closest to those means that keep
  // the order and the room between neighbours (weighted isotonic
  // regression, by pooling adjacent violators, linear in the layer).
  void Koordinatak() {
    const std::size_t n = r_.reteg.size();
    x_.assign(n, 0);
    for (const auto& reteg : s_.retegek) {
      double x = 0;
      for (std::size_t i = 0; i < reteg.size(); ++i) {
        const auto v = static_cast<std::size_t>(reteg[i]);
        if (i > 0) x += Koz(reteg[i - 1], reteg[i]);
        x_[v] = x;
      }
    }
    for (int kor = 0; kor < kHelyKor; ++kor) {
      for (const auto& reteg : s_.retegek) Helyre(reteg);
      for (std::size_t r = s_.retegek.size(); r-- > 0;) Helyre(s_.retegek[r]);
    }
    double bal = 0;
    double jobb = 0;
    bool elso = true;
    for (std::size_t v = 0; v < n; ++v) {
      if (elso || x_[v] - r_.szel[v] / 2 < bal) bal = x_[v] - r_.szel[v] / 2;
      if (elso || x_[v] + r_.szel[v] / 2 > jobb) jobb = x_[v] + r_.szel[v] / 2;
      elso = false;
    }
    for (double& x : x_) x -= bal;
    szelesseg_ = jobb - bal;
    // Each layer as high as its highest node, the rooms between them equal.
    y_.assign(s_.retegek.size(), 0);
    double y = 0;
    for (std::size_t r = 0; r < s_.retegek.size(); ++r) {
      double m = 0;
      for (const int v : s_.retegek[r]) m = std::max(m, r_.mag[static_cast<std::size_t>(v)]);
      if (r > 0) y += kRetegKoz;
      y_[r] = y + m / 2;
      y += m;
    }
    magassag_ = y;
  }

  double Koz(int u, int v) const {
    const double a = r_.szel[static_cast<std::size_t>(u)];
    const double b = r_.szel[static_cast<std::size_t>(v)];
    // Bends need less room than boxes, but some, so that edges stay apart.
    return (a + b) / 2 + (a == 0 || b == 0 ? kCsucsKoz / 2 : kCsucsKoz);
  }

  void Helyre(const std::vector<int>& reteg) {
    if (reteg.empty()) return;
    celok_.clear();
    double eltolas = 0;
    for (std::size_t i = 0; i < reteg.size(); ++i) {
      const auto v = static_cast<std::size_t>(reteg[i]);
      if (i > 0) eltolas += Koz(reteg[i - 1], reteg[i]);
      double suly = 0;
      double osszeg = 0;
      for (int j = r_.felEleje[v]; j < r_.felEleje[v + 1]; ++j) {
        suly += r_.felSuly[static_cast<std::size_t>(j)];
        osszeg +=
            r_.felSuly[static_cast<std::size_t>(j)] * x_[static_cast<std::size_t>(r_.fel[static_cast<std::size_t>(j)])];
      }
      for (int j = r_.leEleje[v]; j < r_.leEleje[v + 1]; ++j) {
        suly += r_.leSuly[static_cast<std::size_t>(j)];
        osszeg +=
            r_.leSuly[static_cast<std::size_t>(j)] * x_[static_cast<std::size_t>(r_.le[static_cast<std::size_t>(j)])];
      }
      // A node with no neighbour stays where it is, held lightly.
      const double cel = suly > 0 ? osszeg / suly : x_[v];
      celok_.push_back({suly > 0 ? suly : 1e-3, (cel - eltolas) * (suly > 0 ? suly : 1e-3), 1});
    }
    // Pooling adjacent violators: blocks of nodes that share one shifted
    // place, merged while a block would stand left of the one before it.
    std::size_t db = 0;
    for (const Blokk& b : celok_) {
      celok_[db++] = b;
      while (db > 1 && celok_[db - 2].Hely() >= celok_[db - 1].Hely()) {
        Blokk& elozo = celok_[db - 2];
        elozo.suly += celok_[db - 1].suly;
        elozo.osszeg += celok_[db - 1].osszeg;
        elozo.db += celok_[db - 1].db;
        --db;
      }
    }
    std::size_t i = 0;
    eltolas = 0;
    for (std::size_t b = 0; b < db; ++b) {
      const double hely = celok_[b].Hely();
      for (std::size_t k = 0; k < celok_[b].db; ++k, ++i) {
        if (i > 0) eltolas += Koz(reteg[i - 1], reteg[i]);
        x_[static_cast<std::size_t>(reteg[i])] = hely + eltolas;
      }
    }
  }

  struct Blokk {
    double suly;
    double osszeg;
    std::size_t db;
    double Hely() const { return osszeg / suly; }
  };

  const Retegzett& r_;
  const Sorrendezett& s_;
  std::vector<double> x_, y_;  // by node; by layer
  std::vector<Blokk> celok_;
  double szelesseg_ = 0, magassag_ = 0;
};

}  // namespace

Koordinatazott Koordinataz(const Retegzett& r, const Sorrendezett& s) { return Koordinatazo(r, s).Fut(); }

}  // namespace genealogia::detail
