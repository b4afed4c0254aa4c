// The layout's second stage: a first order by a walk, barycentre sweeps and swaps of neighbours, the best kept.
#include "genealogia/detail/Sorrend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <genealogia/Elrendezes.h>

namespace genealogia::detail {
namespace {

constexpr int kSorrendKor = 10;  // rounds of sweeps over the order at most

class Sorrendezo {
 public:
  explicit Sorrendezo(const Retegzett& r) : r_(r) { retegek_.assign(static_cast<std::size_t>(r.retegDb), {}); }

  Sorrendezett Fut() {
    Kezdosorrend();
    Sorrendez();
    return {std::move(retegek_), std::move(hely_), keresztezesek_};
  }

 private:
  // A first order: a depth-first walk over the links both ways, so that
  // what belongs together starts together.
  void Kezdosorrend() {
    const std::size_t n = r_.reteg.size();
    std::vector<char> latott(n, 0);
    std::vector<int> verem;
    for (std::size_t s = 0; s < n; ++s) {
      if (latott[s] != 0) continue;
      latott[s] = 1;
      verem.push_back(static_cast<int>(s));
      while (!verem.empty()) {
        const auto v = static_cast<std::size_t>(verem.back());
        verem.pop_back();
        retegek_[static_cast<std::size_t>(r_.reteg[v])].push_back(static_cast<int>(v));
        // Pushed in reverse, so that the first neighbour is walked first.
        for (int j = r_.felEleje[v + 1] - 1; j >= r_.felEleje[v]; --j)
          Tol(r_.fel[static_cast<std::size_t>(j)], latott, verem);
        for (int j = r_.leEleje[v + 1] - 1; j >= r_.leEleje[v]; --j)
          Tol(r_.le[static_cast<std::size_t>(j)], latott, verem);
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
        for (int j = r_.leEleje[vi]; j < r_.leEleje[vi + 1]; ++j) {
          parok.emplace_back(hely_[vi], hely_[static_cast<std::size_t>(r_.le[static_cast<std::size_t>(j)])]);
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
    const std::vector<int>& eleje = felulrol ? r_.felEleje : r_.leEleje;
    const std::vector<int>& szomszed = felulrol ? r_.fel : r_.le;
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
        Rendezett(reteg, r_.felEleje, r_.fel, felHelyek_);
        Rendezett(reteg, r_.leEleje, r_.le, leHelyek_);
        for (std::size_t i = 0; i + 1 < reteg.size(); ++i) {
          const int u = reteg[i];
          const int v = reteg[i + 1];
          const auto [f1, f2] = Par(u, v, r_.felEleje, felHelyek_);
          const auto [l1, l2] = Par(u, v, r_.leEleje, leHelyek_);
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

  const Retegzett& r_;
  std::vector<std::vector<int>> retegek_;  // by layer: its nodes in order
  std::vector<int> hely_;                  // by node: its place in its layer
  std::vector<std::pair<double, int>> kulcsok_;
  std::vector<int> felHelyek_, leHelyek_;  // the neighbours' places, sorted (Rendezett)
  std::int64_t keresztezesek_ = 0;
};

}  // namespace

Sorrendezett Sorrendez(const Retegzett& r) { return Sorrendezo(r).Fut(); }

}  // namespace genealogia::detail
