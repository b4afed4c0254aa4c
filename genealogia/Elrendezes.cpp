// A layered drawing of a family: layers, long edges, crossing reduction, coordinates and packing.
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

namespace {

constexpr double kReszKoz = 60;  // between the parts packed side by side
constexpr int kSorrendKor = 10;  // rounds of sweeps over the order at most
constexpr int kHelyKor = 8;      // rounds of sweeps over the coordinates

// One connected part, renumbered from 0: its real nodes first, then the
// bends its long edges need, each a node of no size.
class Resz {
 public:
  Resz(const Graf& g, const std::vector<int>& csucsok, const std::vector<int>& elek)
      : g_(g), csucsok_(csucsok), elek_(elek) {}

  // Lays the part out with its top left corner at (0, 0); the nodes' and
  // the edges' places go into `e`.
  void Elrendez(Elrendezes& e, std::vector<int>& helyi) {
    for (std::size_t i = 0; i < csucsok_.size(); ++i)
      helyi[static_cast<std::size_t>(csucsok_[i])] = static_cast<int>(i);
    Retegez(helyi);
    Darabol(helyi);
    Kezdosorrend();
    Sorrendez();
    Koordinatak();
    Kiir(e);
  }

  double Szelesseg() const { return szelesseg_; }
  double Magassag() const { return magassag_; }
  std::int64_t Keresztezesek() const { return keresztezesek_; }

 private:
  std::size_t Valos() const { return csucsok_.size(); }

  // Layers: each node one below the lowest above it, in a topological order
  // of the edges kept; sources then move down beside what they join.
  void Retegez(const std::vector<int>& helyi) {
    const std::size_t n = Valos();
    std::vector<int> kiFok(n + 1, 0);
    for (const int el : elek_)
      ++kiFok[static_cast<std::size_t>(helyi[static_cast<std::size_t>(g_.elek[static_cast<std::size_t>(el)].first)]) +
              1];
    std::partial_sum(kiFok.begin(), kiFok.end(), kiFok.begin());
    std::vector<int> ki(elek_.size());  // local edge numbers by upper end
    {
      std::vector<int> hova(kiFok.begin(), kiFok.end() - 1);
      for (std::size_t k = 0; k < elek_.size(); ++k) {
        const auto u = static_cast<std::size_t>(
            helyi[static_cast<std::size_t>(g_.elek[static_cast<std::size_t>(elek_[k])].first)]);
        ki[static_cast<std::size_t>(hova[u]++)] = static_cast<int>(k);
      }
    }
    const auto also = [&](int k) {
      return helyi[static_cast<std::size_t>(
          g_.elek[static_cast<std::size_t>(elek_[static_cast<std::size_t>(k)])].second)];
    };
    // A depth-first search: an edge to a node still on the path closes a
    // cycle and is left out; the reverse of the finishing order is
    // topological for the rest.
    megtartott_.assign(elek_.size(), true);
    std::vector<char> allapot(n, 0);  // 0 unseen, 1 on the path, 2 done
    std::vector<int> rend;
    rend.reserve(n);
    std::vector<std::pair<int, int>> verem;  // node, its next out-edge
    for (std::size_t s = 0; s < n; ++s) {
      if (allapot[s] != 0) continue;
      verem.emplace_back(static_cast<int>(s), kiFok[s]);
      allapot[s] = 1;
      while (!verem.empty()) {
        auto& [v, kov] = verem.back();
        const auto vi = static_cast<std::size_t>(v);
        if (kov == kiFok[vi + 1]) {
          allapot[vi] = 2;
          rend.push_back(v);
          verem.pop_back();
          continue;
        }
        const int k = ki[static_cast<std::size_t>(kov++)];
        const auto w = static_cast<std::size_t>(also(k));
        if (allapot[w] == 1) {
          megtartott_[static_cast<std::size_t>(k)] = false;
        } else if (allapot[w] == 0) {
          allapot[w] = 1;
          verem.emplace_back(static_cast<int>(w), kiFok[w]);
        }
      }
    }
    std::reverse(rend.begin(), rend.end());
    reteg_.assign(n, 0);
    std::vector<char> forras(n, 1);
    for (const int v : rend) {
      const auto vi = static_cast<std::size_t>(v);
      for (int j = kiFok[vi]; j < kiFok[vi + 1]; ++j) {
        const int k = ki[static_cast<std::size_t>(j)];
        if (!megtartott_[static_cast<std::size_t>(k)]) continue;
        const auto w = static_cast<std::size_t>(also(k));
        reteg_[w] = std::max(reteg_[w], reteg_[vi] + 1);
        forras[w] = 0;
      }
    }
    for (std::size_t j = rend.size(); j-- > 0;) {
      const auto vi = static_cast<std::size_t>(rend[j]);
      if (forras[vi] == 0) continue;
      int legfelso = -1;
      for (int j = kiFok[vi]; j < kiFok[vi + 1]; ++j) {
        const int k = ki[static_cast<std::size_t>(j)];
        if (!megtartott_[static_cast<std::size_t>(k)]) continue;
        const int r = reteg_[static_cast<std::size_t>(also(k))];
        legfelso = legfelso < 0 ? r : std::min(legfelso, r);
      }
      if (legfelso > 0) reteg_[vi] = legfelso - 1;
    }
  }

  // Every edge kept becomes pieces between adjacent layers, through a bend
  // in each layer it crosses; pieces weigh more the more bends they join,
  // so that long edges run straight. One across more than
  // kLegtobbHajlatosReteg layers is left to be drawn straight.
  void Darabol(const std::vector<int>& helyi) {
    szel_.resize(Valos());
    mag_.resize(Valos());
    for (std::size_t i = 0; i < Valos(); ++i) {
      szel_[i] = g_.csucsok[static_cast<std::size_t>(csucsok_[i])].szelesseg;
      mag_[i] = g_.csucsok[static_cast<std::size_t>(csucsok_[i])].magassag;
    }
    std::vector<std::pair<int, int>> darabok;
    std::vector<double> sulyok;
    hajlatok_.assign(elek_.size(), {});
    for (std::size_t k = 0; k < elek_.size(); ++k) {
      if (!megtartott_[k]) continue;
      const auto& [fent, lent] = g_.elek[static_cast<std::size_t>(elek_[k])];
      int u = helyi[static_cast<std::size_t>(fent)];
      const int v = helyi[static_cast<std::size_t>(lent)];
      const int hossz = reteg_[static_cast<std::size_t>(v)] - reteg_[static_cast<std::size_t>(u)];
      if (hossz > kLegtobbHajlatosReteg) continue;  // drawn straight
      for (int r = 1; r <= hossz; ++r) {
        int w = v;
        if (r < hossz) {
          w = static_cast<int>(reteg_.size());
          reteg_.push_back(reteg_[static_cast<std::size_t>(u)] + 1);
          szel_.push_back(0);
          mag_.push_back(0);
          hajlatok_[k].push_back(w);
        }
        const bool ua = static_cast<std::size_t>(u) >= Valos();
        const bool wa = static_cast<std::size_t>(w) >= Valos();
        darabok.emplace_back(u, w);
        sulyok.push_back(ua && wa ? 8.0 : ua || wa ? 2.0 : 1.0);
        u = w;
      }
    }
    // Neighbours above and below, as offsets into one table each.
    const std::size_t n = reteg_.size();
    const auto csr = [&](bool felfele, std::vector<int>& eleje, std::vector<int>& szomszed, std::vector<double>& suly) {
      eleje.assign(n + 1, 0);
      for (const auto& d : darabok) ++eleje[static_cast<std::size_t>(felfele ? d.second : d.first) + 1];
      std::partial_sum(eleje.begin(), eleje.end(), eleje.begin());
      szomszed.resize(darabok.size());
      suly.resize(darabok.size());
      std::vector<int> hova(eleje.begin(), eleje.end() - 1);
      for (std::size_t d = 0; d < darabok.size(); ++d) {
        const auto [a, b] = darabok[d];
        const auto hol = static_cast<std::size_t>(hova[static_cast<std::size_t>(felfele ? b : a)]++);
        szomszed[hol] = felfele ? a : b;
        suly[hol] = sulyok[d];
      }
    };
    csr(true, felEleje_, fel_, felSuly_);
    csr(false, leEleje_, le_, leSuly_);
    int retegDb = 0;
    for (const int r : reteg_) retegDb = std::max(retegDb, r + 1);
    retegek_.assign(static_cast<std::size_t>(retegDb), {});
  }

  // A first order: a depth-first walk over the links both ways, so that
  // what belongs together starts together.
  void Kezdosorrend() {
    const std::size_t n = reteg_.size();
    std::vector<char> latott(n, 0);
    std::vector<int> verem;
    for (std::size_t s = 0; s < n; ++s) {
      if (latott[s] != 0) continue;
      latott[s] = 1;
      verem.push_back(static_cast<int>(s));
      while (!verem.empty()) {
        const auto v = static_cast<std::size_t>(verem.back());
        verem.pop_back();
        retegek_[static_cast<std::size_t>(reteg_[v])].push_back(static_cast<int>(v));
        // Pushed in reverse, so that the first neighbour is walked first.
        for (int j = felEleje_[v + 1] - 1; j >= felEleje_[v]; --j)
          Tol(fel_[static_cast<std::size_t>(j)], latott, verem);
        for (int j = leEleje_[v + 1] - 1; j >= leEleje_[v]; --j) Tol(le_[static_cast<std::size_t>(j)], latott, verem);
      }
    }
    hely_.assign(n, 0);
    for (const auto& r : retegek_) Helyez(r);
  }

  static void Tol(int w, std::vector<char>& latott, std::vector<int>& verem) {
    if (latott[static_cast<std::size_t>(w)] != 0) return;
    latott[static_cast<std::size_t>(w)] = 1;
    verem.push_back(w);
  }

  void Helyez(const std::vector<int>& r) {
    for (std::size_t i = 0; i < r.size(); ++i) hely_[static_cast<std::size_t>(r[i])] = static_cast<int>(i);
  }

  std::int64_t Keresztezes() const {
    std::int64_t db = 0;
    std::vector<std::pair<int, int>> parok;
    for (std::size_t r = 0; r + 1 < retegek_.size(); ++r) {
      parok.clear();
      for (const int v : retegek_[r]) {
        const auto vi = static_cast<std::size_t>(v);
        for (int j = leEleje_[vi]; j < leEleje_[vi + 1]; ++j) {
          parok.emplace_back(hely_[vi], hely_[static_cast<std::size_t>(le_[static_cast<std::size_t>(j)])]);
        }
      }
      db += KeresztezesDb(parok);
    }
    return db;
  }

  // Rounds of a sweep down and a sweep up, each layer ordered by the
  // barycentres of its neighbours in the layer before, then neighbours
  // swapped where that crosses less; the best order seen is kept.
  void Sorrendez() {
    std::vector<std::vector<int>> legjobb = retegek_;
    std::int64_t legkevesebb = Keresztezes();
    int rosszabb = 0;
    for (int kor = 0; kor < kSorrendKor && legkevesebb > 0 && rosszabb < 3; ++kor) {
      for (std::size_t r = 1; r < retegek_.size(); ++r) Sulypontra(r, true);
      Cserel();
      for (std::size_t r = retegek_.size() - 1; r-- > 0;) Sulypontra(r, false);
      Cserel();
      const std::int64_t db = Keresztezes();
      if (db < legkevesebb) {
        legkevesebb = db;
        legjobb = retegek_;
        rosszabb = 0;
      } else {
        ++rosszabb;
      }
    }
    retegek_ = std::move(legjobb);
    for (const auto& r : retegek_) Helyez(r);
    keresztezesek_ = legkevesebb;
  }

  // Layer `r` by the mean place of each node's neighbours above (or below),
  // places taken as fractions of their layer's width; a node with none
  // keeps its own.
  void Sulypontra(std::size_t r, bool felulrol) {
    std::vector<int>& reteg = retegek_[r];
    const std::vector<int>& eleje = felulrol ? felEleje_ : leEleje_;
    const std::vector<int>& szomszed = felulrol ? fel_ : le_;
    const std::size_t masik = felulrol ? r - 1 : r + 1;
    const auto masikDb = static_cast<double>(retegek_[masik].size());
    const auto sajatDb = static_cast<double>(reteg.size());
    kulcsok_.clear();
    for (const int v : reteg) {
      const auto vi = static_cast<std::size_t>(v);
      double kulcs = (hely_[vi] + 0.5) / sajatDb;
      if (eleje[vi] < eleje[vi + 1]) {
        double osszeg = 0;
        for (int j = eleje[vi]; j < eleje[vi + 1]; ++j)
          osszeg += hely_[static_cast<std::size_t>(szomszed[static_cast<std::size_t>(j)])] + 0.5;
        kulcs = osszeg / (eleje[vi + 1] - eleje[vi]) / masikDb;
      }
      kulcsok_.emplace_back(kulcs, v);
    }
    std::stable_sort(kulcsok_.begin(), kulcsok_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < reteg.size(); ++i) reteg[i] = kulcsok_[i].second;
    Helyez(reteg);
  }

  // The places of each node's neighbours to one side, sorted, as `helyek`
  // in the layout of `szomszed`, for the nodes of `reteg`: the neighbours
  // lie in the layer beside it, which does not change while this one is
  // swapped.
  void Rendezett(const std::vector<int>& reteg, const std::vector<int>& eleje, const std::vector<int>& szomszed,
                 std::vector<int>& helyek) {
    helyek.resize(szomszed.size());
    for (const int v : reteg) {
      const auto vi = static_cast<std::size_t>(v);
      const auto tol = static_cast<std::size_t>(eleje[vi]);
      const auto ig = static_cast<std::size_t>(eleje[vi + 1]);
      for (std::size_t j = tol; j < ig; ++j) helyek[j] = hely_[static_cast<std::size_t>(szomszed[j])];
      std::sort(helyek.begin() + static_cast<std::ptrdiff_t>(tol), helyek.begin() + static_cast<std::ptrdiff_t>(ig));
    }
  }

  // The crossings of u's and v's edges to one side with u left of v, and
  // with v left of u, from their neighbours' places sorted (Rendezett): each
  // of the fewer looked up among the more, so that a node of thousands of
  // edges costs little beside one of a few.
  static std::pair<std::int64_t, std::int64_t> Par(int u, int v, const std::vector<int>& eleje,
                                                   const std::vector<int>& helyek) {
    const auto resz = [&](int x) {
      const auto xi = static_cast<std::size_t>(x);
      return std::span<const int>(helyek.data() + eleje[xi], static_cast<std::size_t>(eleje[xi + 1] - eleje[xi]));
    };
    const std::span<const int> a = resz(u);
    const std::span<const int> b = resz(v);
    // Pairs with a > b cross with u left of v, pairs with a < b with v left.
    std::int64_t elol = 0;
    std::int64_t hatul = 0;
    const auto kisebb = [](std::span<const int> s, int x) {
      return std::lower_bound(s.begin(), s.end(), x) - s.begin();
    };
    const auto nagyobb = [](std::span<const int> s, int x) {
      return s.end() - std::upper_bound(s.begin(), s.end(), x);
    };
    if (a.size() <= b.size()) {
      for (const int x : a) {
        elol += kisebb(b, x);
        hatul += nagyobb(b, x);
      }
    } else {
      for (const int y : b) {
        elol += nagyobb(a, y);
        hatul += kisebb(a, y);
      }
    }
    return {elol, hatul};
  }

  // Neighbours of a layer swapped while that crosses less with both
  // neighbouring layers: a few passes, each linear in the edges but for the
  // sorting of a node's neighbours.
  void Cserel() {
    for (int menet = 0; menet < 4; ++menet) {
      bool volt = false;
      for (auto& reteg : retegek_) {
        Rendezett(reteg, felEleje_, fel_, felHelyek_);
        Rendezett(reteg, leEleje_, le_, leHelyek_);
        for (std::size_t i = 0; i + 1 < reteg.size(); ++i) {
          const int u = reteg[i];
          const int v = reteg[i + 1];
          const auto [f1, f2] = Par(u, v, felEleje_, felHelyek_);
          const auto [l1, l2] = Par(u, v, leEleje_, leHelyek_);
          if (f2 + l2 < f1 + l1) {
            std::swap(reteg[i], reteg[i + 1]);
            hely_[static_cast<std::size_t>(u)] = static_cast<int>(i + 1);
            hely_[static_cast<std::size_t>(v)] = static_cast<int>(i);
            volt = true;
          }
        }
      }
      if (!volt) break;
    }
  }

  // Coordinates: the layers packed from the left, then in rounds each node
  // pulled towards the weighted mean of its neighbours above and below, a
  // whole layer placed at once: the places closest to those means that keep
  // the order and the room between neighbours (weighted isotonic
  // regression, by pooling adjacent violators, linear in the layer).
  void Koordinatak() {
    const std::size_t n = reteg_.size();
    x_.assign(n, 0);
    for (const auto& reteg : retegek_) {
      double x = 0;
      for (std::size_t i = 0; i < reteg.size(); ++i) {
        const auto v = static_cast<std::size_t>(reteg[i]);
        if (i > 0) x += Koz(reteg[i - 1], reteg[i]);
        x_[v] = x;
      }
    }
    for (int kor = 0; kor < kHelyKor; ++kor) {
      for (const auto& reteg : retegek_) Helyre(reteg);
      for (std::size_t r = retegek_.size(); r-- > 0;) Helyre(retegek_[r]);
    }
    double bal = 0;
    double jobb = 0;
    bool elso = true;
    for (std::size_t v = 0; v < n; ++v) {
      if (elso || x_[v] - szel_[v] / 2 < bal) bal = x_[v] - szel_[v] / 2;
      if (elso || x_[v] + szel_[v] / 2 > jobb) jobb = x_[v] + szel_[v] / 2;
      elso = false;
    }
    for (double& x : x_) x -= bal;
    szelesseg_ = jobb - bal;
    // Each layer as high as its highest node, the rooms between them equal.
    y_.assign(retegek_.size(), 0);
    double y = 0;
    for (std::size_t r = 0; r < retegek_.size(); ++r) {
      double m = 0;
      for (const int v : retegek_[r]) m = std::max(m, mag_[static_cast<std::size_t>(v)]);
      if (r > 0) y += kRetegKoz;
      y_[r] = y + m / 2;
      y += m;
    }
    magassag_ = y;
  }

  double Koz(int u, int v) const {
    const double a = szel_[static_cast<std::size_t>(u)];
    const double b = szel_[static_cast<std::size_t>(v)];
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
      for (int j = felEleje_[v]; j < felEleje_[v + 1]; ++j) {
        suly += felSuly_[static_cast<std::size_t>(j)];
        osszeg +=
            felSuly_[static_cast<std::size_t>(j)] * x_[static_cast<std::size_t>(fel_[static_cast<std::size_t>(j)])];
      }
      for (int j = leEleje_[v]; j < leEleje_[v + 1]; ++j) {
        suly += leSuly_[static_cast<std::size_t>(j)];
        osszeg += leSuly_[static_cast<std::size_t>(j)] * x_[static_cast<std::size_t>(le_[static_cast<std::size_t>(j)])];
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

  void Kiir(Elrendezes& e) const {
    for (std::size_t i = 0; i < Valos(); ++i) {
      const auto g = static_cast<std::size_t>(csucsok_[i]);
      e.helyek[g] = {x_[i], y_[static_cast<std::size_t>(reteg_[i])]};
      e.retegek[g] = reteg_[i];
    }
    for (std::size_t k = 0; k < elek_.size(); ++k) {
      auto& ut = e.utak[static_cast<std::size_t>(elek_[k])];
      for (const int h : hajlatok_[k]) {
        const auto hi = static_cast<std::size_t>(h);
        ut.push_back({x_[hi], y_[static_cast<std::size_t>(reteg_[hi])]});
      }
    }
  }

  struct Blokk {
    double suly;
    double osszeg;
    std::size_t db;
    double Hely() const { return osszeg / suly; }
  };

  const Graf& g_;
  const std::vector<int>& csucsok_;  // by local node: the graph's node
  const std::vector<int>& elek_;     // by local edge: the graph's edge
  std::vector<bool> megtartott_;     // by local edge: laid out, closing no cycle
  std::vector<int> reteg_;           // by node, bends included
  std::vector<double> szel_, mag_;
  std::vector<std::vector<int>> hajlatok_;  // by local edge: its bends, top down
  std::vector<int> felEleje_, fel_, leEleje_, le_;
  std::vector<double> felSuly_, leSuly_;
  std::vector<std::vector<int>> retegek_;  // by layer: its nodes in order
  std::vector<int> hely_;                  // by node: its place in its layer
  std::vector<double> x_, y_;              // by node; by layer
  std::vector<std::pair<double, int>> kulcsok_;
  std::vector<int> felHelyek_, leHelyek_;  // the neighbours' places, sorted (Rendezett)
  std::vector<Blokk> celok_;
  double szelesseg_ = 0, magassag_ = 0;
  std::int64_t keresztezesek_ = 0;
};

}  // namespace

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
  std::vector<int> helyi(n, 0);
  std::vector<Pont> meretek;  // by part: its width and height
  double terulet = 0;
  double legszelesebb = 0;
  for (std::size_t r = 0; r < csucsok.size(); ++r) {
    Resz resz1(g, csucsok[r], elek[r]);
    resz1.Elrendez(e, helyi);
    meretek.push_back({resz1.Szelesseg(), resz1.Magassag()});
    terulet += (resz1.Szelesseg() + kReszKoz) * (resz1.Magassag() + kReszKoz);
    legszelesebb = std::max(legszelesebb, resz1.Szelesseg());
    e.keresztezesek += resz1.Keresztezesek();
  }
  // The parts packed into rows, in their order, the rows about half as
  // wide again as the whole is high.
  const double sorSzelesseg = std::max(legszelesebb, std::sqrt(terulet * 1.5));
  std::vector<Pont> sarkok(csucsok.size());
  double x = 0;
  double y = 0;
  double sorMagassag = 0;
  for (std::size_t r = 0; r < csucsok.size(); ++r) {
    if (x > 0 && x + meretek[r].x > sorSzelesseg) {
      y += sorMagassag + kReszKoz;
      x = 0;
      sorMagassag = 0;
    }
    sarkok[r] = {x, y};
    x += meretek[r].x + kReszKoz;
    sorMagassag = std::max(sorMagassag, meretek[r].y);
    e.szelesseg = std::max(e.szelesseg, x - kReszKoz);
  }
  e.magassag = csucsok.empty() ? 0 : y + sorMagassag;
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
