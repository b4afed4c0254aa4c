// Every line of blood: the lengths of every line of descent from each ancestor as a bit mask, the lowest common
// ancestors' lines at once, and for an ancestor above another common one a search for two lines that share no one.
#include "genealogia/detail/VerVonalak.h"

#include <algorithm>
#include <bit>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <csalfa/detail/Elofeltetel.h>

namespace genealogia::detail {
namespace {

// Bit k: a line of descent of k generations.
using Maszk = std::uint64_t;
constexpr Maszk kMind = (Maszk{1} << (kVerMelyseg + 1)) - 1;

// A person's ancestors within kVerMelyseg generations, each with the lengths
// of its lines down to the person, and its children on those lines.
struct Osfa {
  int kitol = 0;
  std::unordered_map<int, Maszk> hossz;
  std::unordered_map<int, std::vector<int>> gyermekek;

  Maszk Hossz(int x) const {
    const auto it = hossz.find(x);
    return it == hossz.end() ? 0 : it->second;
  }
  bool VanE(int x, int r) const { return r >= 0 && r <= kVerMelyseg && ((Hossz(x) >> r) & 1) != 0; }
};

Osfa OsfaOf(const csalfa::CsaladFa<TSzemely>& cs, int x) {
  Osfa o;
  o.kitol = x;
  // The ancestors within reach, by generations.
  std::unordered_set<int> elerheto{x};
  std::vector<int> szint{x};
  for (int g = 0; g < kVerMelyseg && !szint.empty(); ++g) {
    std::vector<int> kovetkezo;
    for (const int n : szint) {
      for (const int p : {cs.Apja(n), cs.Anyja(n)}) {
        if (p != 0 && elerheto.insert(p).second) kovetkezo.push_back(p);
      }
    }
    szint = std::move(kovetkezo);
  }
  // Children before their parents: the reverse of the order in which a
  // walk up the parents leaves each person.
  std::vector<int> sorrend;
  std::unordered_set<int> latott{x};
  std::vector<std::pair<int, int>> verem{{x, 0}};
  while (!verem.empty()) {
    auto& [n, k] = verem.back();
    if (k < 2) {
      const int p = k == 0 ? cs.Apja(n) : cs.Anyja(n);
      ++k;
      if (p != 0 && elerheto.contains(p) && latott.insert(p).second) verem.emplace_back(p, 0);
      continue;
    }
    sorrend.push_back(n);
    verem.pop_back();
  }
  o.hossz[x] = 1;
  for (std::size_t k = sorrend.size(); k-- > 0;) {
    const int n = sorrend[k];
    const Maszk fel = (o.Hossz(n) << 1) & kMind;
    if (fel == 0) continue;
    for (const int p : {cs.Apja(n), cs.Anyja(n)}) {
      if (p == 0 || !elerheto.contains(p)) continue;
      o.hossz[p] |= fel;
      o.gyermekek[p].push_back(n);
    }
  }
  return o;
}

// One line down from `c` to the tree's person, `r` generations: each step
// to the first child that still has a line of the length left.
std::vector<int> LeOf(const Osfa& o, int c, int r) {
  std::vector<int> ut{c};
  while (r > 0) {
    const auto it = o.gyermekek.find(ut.back());
    CSALFA_EXPECTS(it != o.gyermekek.end());
    int kovetkezo = 0;
    for (const int y : it->second) {
      if (o.VanE(y, r - 1)) {
        kovetkezo = y;
        break;
      }
    }
    CSALFA_EXPECTS(kovetkezo != 0);
    ut.push_back(kovetkezo);
    --r;
  }
  return ut;
}

// The search for two lines that share no one but their ancestor, bounded.
class Kereses {
 public:
  Kereses(std::size_t munka) : maradt_(munka) {}
  bool KimerultE() const { return kimerult_; }

  // A line down from `c` in `o`, `r` generations, that avoids `tiltott`
  // (but for c itself); into `ut`, c first.
  bool Le(const Osfa& o, int c, int r, const std::vector<int>& tiltott, std::vector<int>& ut) {
    kudarc_.clear();
    ut.assign(1, c);
    return LeBelul(o, r, tiltott, ut);
  }

  // Calls f(line) for each line down from `c` in `o` of `r` generations,
  // until f says true; whether it did.
  template <class F>
  bool Mindegyik(const Osfa& o, int c, int r, F&& f) {
    std::vector<int> ut{c};
    return MindegyikBelul(o, r, ut, f);
  }

 private:
  bool Lepes() {
    if (maradt_ == 0) {
      kimerult_ = true;
      return false;
    }
    --maradt_;
    return true;
  }

  bool LeBelul(const Osfa& o, int r, const std::vector<int>& tiltott, std::vector<int>& ut) {
    if (r == 0) return ut.back() == o.kitol;
    const auto it = o.gyermekek.find(ut.back());
    if (it == o.gyermekek.end()) return false;
    for (const int y : it->second) {
      if (!Lepes()) return false;
      if (!o.VanE(y, r - 1) || std::find(tiltott.begin(), tiltott.end(), y) != tiltott.end()) continue;
      const std::uint64_t kulcs =
          (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 8) | static_cast<std::uint64_t>(r - 1);
      if (kudarc_.contains(kulcs)) continue;
      ut.push_back(y);
      if (LeBelul(o, r - 1, tiltott, ut)) return true;
      ut.pop_back();
      kudarc_.insert(kulcs);
    }
    return false;
  }

  template <class F>
  bool MindegyikBelul(const Osfa& o, int r, std::vector<int>& ut, F& f) {
    if (r == 0) return ut.back() == o.kitol && f(ut);
    const auto it = o.gyermekek.find(ut.back());
    if (it == o.gyermekek.end()) return false;
    for (const int y : it->second) {
      if (!Lepes()) return false;
      if (!o.VanE(y, r - 1)) continue;
      ut.push_back(y);
      if (MindegyikBelul(o, r - 1, ut, f)) return true;
      ut.pop_back();
      if (kimerult_) return false;
    }
    return false;
  }

  std::size_t maradt_;
  bool kimerult_ = false;
  // Of one search (Le): the persons and lengths known to lead nowhere,
  // which the lines it avoids do not change within it.
  std::unordered_set<std::uint64_t> kudarc_;
};

}  // namespace

VerVonalak VerVonalakOf(const csalfa::CsaladFa<TSzemely>& cs, int a, int b, bool oldalak, std::size_t munka) {
  CSALFA_EXPECTS(a != b && cs.DefinialtTagE(a) && cs.DefinialtTagE(b));
  const Osfa fa = OsfaOf(cs, a);
  const Osfa fb = OsfaOf(cs, b);
  // The common ancestors, in index order; those with a child among them are
  // not lowest, and their lines may share a person below them.
  std::vector<int> kozosek;
  for (const auto& [x, m] : fa.hossz) {
    if (m != 0 && fb.Hossz(x) != 0) kozosek.push_back(x);
  }
  std::sort(kozosek.begin(), kozosek.end());
  std::unordered_set<int> nemLegalso;
  for (const int d : kozosek) {
    for (const int p : {cs.Apja(d), cs.Anyja(d)}) {
      if (p != 0) nemLegalso.insert(p);
    }
  }
  // B's two sides, each the ancestors of one parent, where a line's side is said.
  const int apa = cs.Apja(b);
  const int anya = cs.Anyja(b);
  const Osfa oldalFa[2] = {apa != 0 && oldalak ? OsfaOf(cs, apa) : Osfa{},
                           anya != 0 && oldalak ? OsfaOf(cs, anya) : Osfa{}};

  Kereses kereses(munka);
  // The lines by (ga, gb, side).
  std::map<std::tuple<int, int, int>, VerVonal> vonalak;
  const auto felvesz = [&](int ga, int gb, int oldal, int c, const std::vector<int>& le, const std::vector<int>& fel) {
    VerVonal& v = vonalak[{ga, gb, oldal}];
    v.ga = ga;
    v.gb = gb;
    v.oldal = oldal;
    if (v.osok.size() < 4 && std::find(v.osok.begin(), v.osok.end(), c) == v.osok.end()) v.osok.push_back(c);
    if (!v.ut.empty()) return;
    // A, up to c (the reverse of the line down to A), then down to B.
    v.ut.assign(le.rbegin(), le.rend());
    v.ut.insert(v.ut.end(), fel.begin() + 1, fel.end());
  };
  // Whether the line (ga, gb, side) has all the ancestors it lists.
  const auto tele = [&](int ga, int gb, int oldal) {
    const auto it = vonalak.find({ga, gb, oldal});
    return it != vonalak.end() && it->second.osok.size() >= 4;
  };
  for (const int c : kozosek) {
    const bool legalso = !nemLegalso.contains(c);
    for (Maszk ma = fa.Hossz(c); ma != 0; ma &= ma - 1) {
      const int ga = std::countr_zero(ma);
      for (Maszk mb = fb.Hossz(c); mb != 0; mb &= mb - 1) {
        const int gb = std::countr_zero(mb);
        const bool oldalas = oldalak && ga <= 1 && gb >= 2;
        static constexpr int kKetOldal[] = {1, 2};
        static constexpr int kEgyben[] = {0};
        for (const int oldal : oldalas ? std::span<const int>(kKetOldal) : std::span<const int>(kEgyben)) {
          if (tele(ga, gb, oldal)) continue;
          // The tree B's line runs in: B's own, or that of the parent of its side.
          const Osfa& fel = oldal == 0 ? fb : oldalFa[oldal - 1];
          const int felHossz = oldal == 0 ? gb : gb - 1;
          if (!fel.VanE(c, felHossz)) continue;
          const auto veg = [&](std::vector<int> v) {
            if (oldal != 0) v.push_back(b);
            return v;
          };
          if (legalso) {
            felvesz(ga, gb, oldal, c, LeOf(fa, c, ga), veg(LeOf(fel, c, felHossz)));
            continue;
          }
          if (kereses.KimerultE()) continue;
          // Above another common ancestor: a line down to A, and one down
          // to B that meets it nowhere below c.
          std::vector<int> le;
          std::vector<int> felUt;
          const bool van = kereses.Mindegyik(fa, c, ga, [&](const std::vector<int>& aUt) {
            if (oldal != 0 && std::find(aUt.begin(), aUt.end(), b) != aUt.end()) return false;
            const std::vector<int> tiltott(aUt.begin() + 1, aUt.end());
            if (!kereses.Le(fel, c, felHossz, tiltott, felUt)) return false;
            le = aUt;
            return true;
          });
          if (van) felvesz(ga, gb, oldal, c, le, veg(felUt));
        }
      }
    }
  }
  VerVonalak ki;
  ki.korlatos = kereses.KimerultE();
  for (auto& [kulcs, v] : vonalak) ki.vonalak.push_back(std::move(v));
  std::stable_sort(ki.vonalak.begin(), ki.vonalak.end(), [](const VerVonal& x, const VerVonal& y) {
    return std::tuple(x.ga + x.gb, x.ga, x.oldal) < std::tuple(y.ga + y.gb, y.ga, y.oldal);
  });
  return ki;
}

}  // namespace genealogia::detail
