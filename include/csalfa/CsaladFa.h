// A family with both parents: two forests over the same members, the father line and the mother line, kept acyclic
// together.
#ifndef CSALFA_CSALADFA_H
#define CSALFA_CSALADFA_H

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CsalFa0_mo.h"
#include "detail/Elofeltetel.h"
#include "detail/NagyLapFoglalo.h"

namespace csalfa {

// A member reached by a walk, and its generation distance from where the walk
// began.
struct Tavolsag {
  int tag = 0;
  int tav = 0;

  friend bool operator==(const Tavolsag&, const Tavolsag&) = default;
};

// A nearest common ancestor of two members, and its distance from each.
struct KozosOs {
  int os = 0;
  int egyiktol = 0;
  int masiktol = 0;

  friend bool operator==(const KozosOs&, const KozosOs&) = default;
};

// A family over values of type T whose members each have at most a father and
// a mother: members 1..TagDb(), each a value, a father and a mother (0: none).
//
//   CsaladFa<std::string> fa(3);
//   fa.BeillesztTag(1, "Anna");
//   fa.BeillesztTag(2, "Bela");
//   fa.BeillesztTag(3, "Cili");
//   fa.BeillesztApa(3, 2);        // Bela is Cili's father
//   fa.BeillesztAnya(3, 1);       // Anna is her mother
//   fa.OseE(3, 1);                // true
//   fa.KozosOsok(1, 3);           // {{1, 0, 1}}: Anna herself
//
// It is two forests, each a CsalFa with all its guarantees: the father line
// holds the values and the fathers, the mother line the mothers. What the
// union adds is its own cycle check, since a cycle can alternate between the
// lines (A's father B, B's mother A): no member is ever its own ancestor over
// both lines. Every walk is iterative, and visits only the part of the family
// it answers about.
template <class T>
class CsaladFa {  // NOLINT(bugprone-exception-escape): moving its trees allocates, as a tree's move does
 public:
  CsaladFa() : CsaladFa(0) {}

  // A family of `db` undefined members, none linked.
  // REQUIRES: 0 <= db.
  explicit CsaladFa(int db) : apai_(db), anyai_(db), lancok_(static_cast<std::size_t>(std::max(db, 0)) + 1) {}

  // A family whose fathers are the parents of `apai`, and no mothers: the tree
  // taken over as the father line, its values not copied. Linear.
  explicit CsaladFa(CsalFa<T> apai)
      : apai_(std::move(apai)), anyai_(apai_.TagDb()), lancok_(static_cast<std::size_t>(apai_.TagDb()) + 1) {
    for (int i = 1; i <= TagDb(); ++i) {
      if (!DefinialtTagE(i)) continue;
      anyai_.BeillesztTag(i, Ures{});
      if (Apja(i) != 0) {
        Fuz(kApai, i, Apja(i));
        ++kapcsolatDb_;
      }
    }
  }

  int TagDb() const { return apai_.TagDb(); }

  // The number of parent links, fathers and mothers.
  int KapcsolatDb() const { return kapcsolatDb_; }

  // Places `ertek` on slot `i`, which becomes defined.
  // REQUIRES: 1 <= i <= TagDb().
  void BeillesztTag(int i, T ertek) {
    apai_.BeillesztTag(i, std::move(ertek));
    anyai_.BeillesztTag(i, Ures{});
  }

  // REQUIRES: 1 <= i <= TagDb().
  bool DefinialtTagE(int i) const { return apai_.DefinialtTagE(i); }
  // REQUIRES: 1 <= i <= TagDb().
  T TagErtek(int i) const { return apai_.TagErtek(i); }
  // The father of `i`, 0 for none. REQUIRES: 1 <= i <= TagDb().
  int Apja(int i) const { return apai_.TagSzuloje(i); }
  // The mother of `i`, 0 for none. REQUIRES: 1 <= i <= TagDb().
  int Anyja(int i) const { return anyai_.TagSzuloje(i); }

  // Makes `apa` the father (`anya` the mother) of `gyerek`, replacing any
  // earlier one. Constant time when `gyerek` has never had a child; otherwise
  // the check walks the ancestors of the parent.
  // REQUIRES: both are defined members, distinct, and `gyerek` is no ancestor
  // of the parent over both lines (no member becomes its own ancestor).
  void BeillesztApa(int gyerek, int apa) { Beilleszt(kApai, gyerek, apa); }
  void BeillesztAnya(int gyerek, int anya) { Beilleszt(kAnyai, gyerek, anya); }

  // Whether `os` is `utod` itself or one of its ancestors, over both lines.
  // REQUIRES: 1 <= utod <= TagDb() and 1 <= os <= TagDb().
  bool OseE(int utod, int os) const {
    Ellenoriz(utod);
    Ellenoriz(os);
    if (utod == os) return true;
    if (!VanGyereke(os)) return false;
    bool talalt = false;
    Bejar(utod, -1, true, [&](int tag, int) {
      talalt = tag == os;
      return !talalt;
    });
    return talalt;
  }

  // `i` and its ancestors (over both lines), each once with its shortest
  // generation distance, ordered by distance and then by index; `i` first, at
  // 0. With `maxTav` 0 or more, only those within that distance.
  // REQUIRES: 1 <= i <= TagDb().
  std::vector<Tavolsag> Osok(int i, int maxTav = -1) const {
    Ellenoriz(i);
    return Rendezve(i, maxTav, true);
  }

  // `i` and its descendants, through children of either parent, as Osok
  // orders them.
  // REQUIRES: 1 <= i <= TagDb().
  std::vector<Tavolsag> Utodok(int i, int maxTav = -1) const {
    Ellenoriz(i);
    return Rendezve(i, maxTav, false);
  }

  // The nearest common ancestors of `a` and `b`: the members that are
  // ancestors of both (a member is its own ancestor) for which the sum of the
  // two shortest distances is smallest, in index order; empty when they have
  // none. Visits the ancestors of the two.
  // REQUIRES: 1 <= a <= TagDb() and 1 <= b <= TagDb().
  std::vector<KozosOs> KozosOsok(int a, int b) const {
    Ellenoriz(a);
    Ellenoriz(b);
    const Jelolo aTol = OsTavolsagok(a);
    std::vector<KozosOs> legjobbak;
    int legjobb = -1;
    Bejar(b, -1, true, [&](int tag, int tav) {
      // Distances from b only grow: past the best sum nothing better comes.
      if (legjobb >= 0 && tav > legjobb) return false;
      const int ga = aTol.Ertek(tag);
      if (ga < 0) return true;
      const int osszeg = ga + tav;
      if (legjobb < 0 || osszeg < legjobb) {
        legjobb = osszeg;
        legjobbak.clear();
      }
      if (osszeg == legjobb) legjobbak.push_back({tag, ga, tav});
      return true;
    });
    std::sort(legjobbak.begin(), legjobbak.end(), [](const KozosOs& x, const KozosOs& y) { return x.os < y.os; });
    return legjobbak;
  }

  // The lowest common ancestors of `a` and `b`: the members that are
  // ancestors of both (a member is its own ancestor) of whom no other such
  // member descends, each with its shortest distance from either, in order of
  // the sum of the two, then of the distance from `a`, then of index; empty
  // when they have none. Each gives one way the two are related: a cousin
  // marriage's child is its parents' relative twice. Visits the ancestors of
  // the two.
  // REQUIRES: 1 <= a <= TagDb() and 1 <= b <= TagDb().
  std::vector<KozosOs> LegalsoKozosOsok(int a, int b) const {
    Ellenoriz(a);
    Ellenoriz(b);
    const Jelolo aTol = OsTavolsagok(a);
    std::vector<KozosOs> kozosek;
    Bejar(b, -1, true, [&](int tag, int tav) {
      if (const int ga = aTol.Ertek(tag); ga >= 0) kozosek.push_back({tag, ga, tav});
      return true;
    });
    // The parents of a common ancestor are common ancestors: those are the
    // ones that are not lowest.
    Jelolo nemLegalso(TagDb());
    for (const KozosOs& k : kozosek) {
      for (const int szulo : {Apja(k.os), Anyja(k.os)}) {
        if (szulo != 0) nemLegalso.Beir(szulo, 0);
      }
    }
    std::erase_if(kozosek, [&](const KozosOs& k) { return nemLegalso.Ertek(k.os) >= 0; });
    std::sort(kozosek.begin(), kozosek.end(), [](const KozosOs& x, const KozosOs& y) {
      const int sx = x.egyiktol + x.masiktol;
      const int sy = y.egyiktol + y.masiktol;
      if (sx != sy) return sx < sy;
      return x.egyiktol != y.egyiktol ? x.egyiktol < y.egyiktol : x.os < y.os;
    });
    return kozosek;
  }

  // The father line as a tree: the values and the fathers.
  const CsalFa<T>& ApaiFa() const { return apai_; }

  // The mother line as a tree: the values and the mothers; built anew, in
  // linear time.
  CsalFa<T> AnyaiFa() const {
    CsalFa<T> fa(TagDb());
    for (int i = 1; i <= TagDb(); ++i) {
      if (DefinialtTagE(i)) fa.BeillesztTag(i, TagErtek(i));
    }
    // From the roots down, so that no link needs a walk.
    std::vector<int> sor;
    for (int i = 1; i <= TagDb(); ++i) {
      if (DefinialtTagE(i) && Anyja(i) == 0) sor.push_back(i);
    }
    for (std::size_t k = 0; k < sor.size(); ++k) {
      for (int c = lancok_[static_cast<std::size_t>(sor[k])].elso[kAnyai]; c != 0;
           c = lancok_[static_cast<std::size_t>(c)].kovetkezo[kAnyai]) {
        fa.BeillesztKapcs(c, sor[k]);
        sor.push_back(c);
      }
    }
    return fa;
  }

 private:
  // The mother line holds no values of its own.
  struct Ures {};

  static constexpr int kApai = 0;
  static constexpr int kAnyai = 1;

  // The children of a member in each line, as a doubly linked list through
  // its children: a walk down visits only the family it answers about.
  struct Lanc {
    int elso[2] = {0, 0};       // first child
    int kovetkezo[2] = {0, 0};  // next and previous sibling under the same parent
    int elozo[2] = {0, 0};
  };

  // Values (0 or more) noted for members, in memory in proportion to the
  // members noted: hashed while they are few, a table of all members once they
  // are a sixteenth of them, so that a walk through millions is not slowed by
  // hashing and one through a few costs no table.
  class Jelolo {
   public:
    explicit Jelolo(int n) : n_(n) {}

    // Notes `ertek` for `tag`; false, changing nothing, if it has one.
    bool Beir(int tag, int ertek) {
      if (!tabla_.empty()) {
        int& hely = tabla_[static_cast<std::size_t>(tag)];
        if (hely >= 0) return false;
        hely = ertek;
        return true;
      }
      if (!hasitott_.emplace(tag, ertek).second) return false;
      if (hasitott_.size() > static_cast<std::size_t>(n_ / 16) + 64) {
        tabla_.assign(static_cast<std::size_t>(n_) + 1, -1);
        for (const auto& [t, e] : hasitott_) tabla_[static_cast<std::size_t>(t)] = e;
        hasitott_ = std::unordered_map<int, int>();  // freed: {} would keep its buckets
      }
      return true;
    }

    // The value of `tag`, or -1.
    int Ertek(int tag) const {
      if (!tabla_.empty()) return tabla_[static_cast<std::size_t>(tag)];
      const auto it = hasitott_.find(tag);
      return it == hasitott_.end() ? -1 : it->second;
    }

   private:
    int n_;
    std::unordered_map<int, int> hasitott_;
    std::vector<int> tabla_;
  };

  void Ellenoriz(int i) const { CSALFA_EXPECTS(1<=i && i<=TagDb()); }

  bool VanGyereke(int i) const {
    const Lanc& l = lancok_[static_cast<std::size_t>(i)];
    return l.elso[kApai] != 0 || l.elso[kAnyai] != 0;
  }

  int Szuloje(int vonal, int i) const { return vonal == kApai ? Apja(i) : Anyja(i); }

  void Beilleszt(int vonal, int gyerek, int szulo) {
    CSALFA_EXPECTS(1<=gyerek && gyerek<=TagDb() && DefinialtTagE(gyerek));
    CSALFA_EXPECTS(1<=szulo && szulo<=TagDb() && DefinialtTagE(szulo));
    CSALFA_EXPECTS(gyerek!=szulo);
    if (VanGyereke(gyerek)) CSALFA_EXPECTS(!OseE(szulo,gyerek));
    const int regi = Szuloje(vonal, gyerek);
    if (regi == szulo) return;
    if (vonal == kApai) {
      apai_.BeillesztKapcs(gyerek, szulo);
    } else {
      anyai_.BeillesztKapcs(gyerek, szulo);
    }
    if (regi != 0) {
      Kivesz(vonal, regi, gyerek);
    } else {
      ++kapcsolatDb_;
    }
    Fuz(vonal, gyerek, szulo);
  }

  // Puts `gyerek` first in the list of the children of `szulo`.
  void Fuz(int vonal, int gyerek, int szulo) {
    Lanc& g = lancok_[static_cast<std::size_t>(gyerek)];
    Lanc& sz = lancok_[static_cast<std::size_t>(szulo)];
    g.elozo[vonal] = 0;
    g.kovetkezo[vonal] = sz.elso[vonal];
    if (sz.elso[vonal] != 0) lancok_[static_cast<std::size_t>(sz.elso[vonal])].elozo[vonal] = gyerek;
    sz.elso[vonal] = gyerek;
  }

  void Kivesz(int vonal, int szulo, int gyerek) {
    Lanc& g = lancok_[static_cast<std::size_t>(gyerek)];
    if (g.elozo[vonal] != 0) {
      lancok_[static_cast<std::size_t>(g.elozo[vonal])].kovetkezo[vonal] = g.kovetkezo[vonal];
    } else {
      lancok_[static_cast<std::size_t>(szulo)].elso[vonal] = g.kovetkezo[vonal];
    }
    if (g.kovetkezo[vonal] != 0) lancok_[static_cast<std::size_t>(g.kovetkezo[vonal])].elozo[vonal] = g.elozo[vonal];
    g.elozo[vonal] = g.kovetkezo[vonal] = 0;
  }

  // Breadth first from `kezdet`, up (`felfele`) through both parents or down
  // through the children of both lines, each member once at its shortest
  // distance: `latogat(tag, tav)` in order of distance, until it returns
  // false or `maxTav` (when 0 or more) is passed.
  template <class Latogato>
  void Bejar(int kezdet, int maxTav, bool felfele, Latogato&& latogat) const {
    std::vector<Tavolsag> sor{{kezdet, 0}};
    Jelolo latott(TagDb());
    latott.Beir(kezdet, 0);
    const auto tovabb = [&](int tag, int tav) {
      if (tag != 0 && latott.Beir(tag, tav)) sor.push_back({tag, tav});
    };
    // By index: the queue grows while it is read.
    for (std::size_t k = 0; k < sor.size(); ++k) {  // NOLINT(modernize-loop-convert)
      const auto [tag, tav] = sor[k];
      if (!latogat(tag, tav)) return;
      if (maxTav >= 0 && tav >= maxTav) continue;
      if (felfele) {
        tovabb(Apja(tag), tav + 1);
        tovabb(Anyja(tag), tav + 1);
        continue;
      }
      for (const int vonal : {kApai, kAnyai}) {
        for (int c = lancok_[static_cast<std::size_t>(tag)].elso[vonal]; c != 0;
             c = lancok_[static_cast<std::size_t>(c)].kovetkezo[vonal]) {
          tovabb(c, tav + 1);
        }
      }
    }
  }

  // Every ancestor of `a` (itself too) with its shortest distance from it.
  Jelolo OsTavolsagok(int a) const {
    Jelolo tav(TagDb());
    Bejar(a, -1, true, [&](int tag, int t) {
      tav.Beir(tag, t);
      return true;
    });
    return tav;
  }

  std::vector<Tavolsag> Rendezve(int kezdet, int maxTav, bool felfele) const {
    std::vector<Tavolsag> ki;
    Bejar(kezdet, maxTav, felfele, [&](int tag, int tav) {
      ki.push_back({tag, tav});
      return true;
    });
    std::sort(ki.begin(), ki.end(),
              [](const Tavolsag& x, const Tavolsag& y) { return x.tav != y.tav ? x.tav < y.tav : x.tag < y.tag; });
    return ki;
  }

  CsalFa<T> apai_;                                          // the values and the fathers
  CsalFa<Ures> anyai_;                                      // the mothers
  std::vector<Lanc, detail::NagyLapFoglalo<Lanc>> lancok_;  // large as the father line's table, so on huge pages too
  int kapcsolatDb_ = 0;
};

}  // namespace csalfa

#endif  // CSALFA_CSALADFA_H
