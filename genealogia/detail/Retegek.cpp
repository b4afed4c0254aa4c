// The layout's first stage: layers by longest paths, sources moved down, cycles broken, long edges through bends.
#include "genealogia/detail/Retegek.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace genealogia::detail {
namespace {

class Retegezo {
 public:
  Retegezo(const Graf& g, const std::vector<int>& csucsok, const std::vector<int>& elek)
      : g_(g), csucsok_(csucsok), elek_(elek) {}

  Retegzett Fut(std::vector<int>& helyi) {
    for (std::size_t i = 0; i < csucsok_.size(); ++i)
      helyi[static_cast<std::size_t>(csucsok_[i])] = static_cast<int>(i);
    ki_.valos = csucsok_.size();
    Retegez(helyi);
    Darabol(helyi);
    return std::move(ki_);
  }

 private:
  // Layers: each node one below the lowest above it, in a topological order
  // of the edges kept; sources then move down beside what they join.
  void Retegez(const std::vector<int>& helyi) {
    const std::size_t n = csucsok_.size();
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
    ki_.megtartott.assign(elek_.size(), true);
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
          ki_.megtartott[static_cast<std::size_t>(k)] = false;
        } else if (allapot[w] == 0) {
          allapot[w] = 1;
          verem.emplace_back(static_cast<int>(w), kiFok[w]);
        }
      }
    }
    std::reverse(rend.begin(), rend.end());
    ki_.reteg.assign(n, 0);
    std::vector<char> forras(n, 1);
    for (const int v : rend) {
      const auto vi = static_cast<std::size_t>(v);
      for (int j = kiFok[vi]; j < kiFok[vi + 1]; ++j) {
        const int k = ki[static_cast<std::size_t>(j)];
        if (!ki_.megtartott[static_cast<std::size_t>(k)]) continue;
        const auto w = static_cast<std::size_t>(also(k));
        ki_.reteg[w] = std::max(ki_.reteg[w], ki_.reteg[vi] + 1);
        forras[w] = 0;
      }
    }
    for (std::size_t j = rend.size(); j-- > 0;) {
      const auto vi = static_cast<std::size_t>(rend[j]);
      if (forras[vi] == 0) continue;
      int legfelso = -1;
      for (int j = kiFok[vi]; j < kiFok[vi + 1]; ++j) {
        const int k = ki[static_cast<std::size_t>(j)];
        if (!ki_.megtartott[static_cast<std::size_t>(k)]) continue;
        const int r = ki_.reteg[static_cast<std::size_t>(also(k))];
        legfelso = legfelso < 0 ? r : std::min(legfelso, r);
      }
      if (legfelso > 0) ki_.reteg[vi] = legfelso - 1;
    }
  }

  // Every edge kept becomes pieces between adjacent layers, through a bend
  // in each layer it crosses; pieces weigh more the more bends they join,
  // so that long edges run straight. One across more than
  // kLegtobbHajlatosReteg layers is left to be drawn straight.
  void Darabol(const std::vector<int>& helyi) {
    ki_.szel.resize(csucsok_.size());
    ki_.mag.resize(csucsok_.size());
    for (std::size_t i = 0; i < csucsok_.size(); ++i) {
      ki_.szel[i] = g_.csucsok[static_cast<std::size_t>(csucsok_[i])].szelesseg;
      ki_.mag[i] = g_.csucsok[static_cast<std::size_t>(csucsok_[i])].magassag;
    }
    std::vector<std::pair<int, int>> darabok;
    std::vector<double> sulyok;
    ki_.hajlatok.assign(elek_.size(), {});
    for (std::size_t k = 0; k < elek_.size(); ++k) {
      if (!ki_.megtartott[k]) continue;
      const auto& [fent, lent] = g_.elek[static_cast<std::size_t>(elek_[k])];
      int u = helyi[static_cast<std::size_t>(fent)];
      const int v = helyi[static_cast<std::size_t>(lent)];
      const int hossz = ki_.reteg[static_cast<std::size_t>(v)] - ki_.reteg[static_cast<std::size_t>(u)];
      if (hossz > kLegtobbHajlatosReteg) continue;  // drawn straight
      for (int r = 1; r <= hossz; ++r) {
        int w = v;
        if (r < hossz) {
          w = static_cast<int>(ki_.reteg.size());
          ki_.reteg.push_back(ki_.reteg[static_cast<std::size_t>(u)] + 1);
          ki_.szel.push_back(0);
          ki_.mag.push_back(0);
          ki_.hajlatok[k].push_back(w);
        }
        const bool ua = static_cast<std::size_t>(u) >= csucsok_.size();
        const bool wa = static_cast<std::size_t>(w) >= csucsok_.size();
        darabok.emplace_back(u, w);
        sulyok.push_back(ua && wa ? 8.0 : ua || wa ? 2.0 : 1.0);
        u = w;
      }
    }
    // Neighbours above and below, as offsets into one table each.
    const std::size_t n = ki_.reteg.size();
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
    csr(true, ki_.felEleje, ki_.fel, ki_.felSuly);
    csr(false, ki_.leEleje, ki_.le, ki_.leSuly);
    for (const int r : ki_.reteg) ki_.retegDb = std::max(ki_.retegDb, r + 1);
  }

  const Graf& g_;
  const std::vector<int>& csucsok_;
  const std::vector<int>& elek_;
  Retegzett ki_;
};

}  // namespace

Retegzett Retegez(const Graf& g, const std::vector<int>& csucsok, const std::vector<int>& elek,
                  std::vector<int>& helyi) {
  return Retegezo(g, csucsok, elek).Fut(helyi);
}

}  // namespace genealogia::detail
