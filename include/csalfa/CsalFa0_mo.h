// Family-tree container: a forest kept from below, every member storing only its parent's index.
#ifndef CSALFA_CSALFA0_MO_H
#define CSALFA_CSALFA0_MO_H

#include <cstddef>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FaFajl.h"
#include "Lathato.h"
#include "detail/Elofeltetel.h"

// One slot of the member table.
template <class T>
struct CsalFaElem {
  bool def = false;  // the slot holds a member
  T ertek{};         // the member's value; the default value while undefined
  int szulo = 0;     // index of the parent; 0 means none
  // Whether the member has ever been given a child. One that never has is no
  // one's ancestor, so linking it needs no walk. It sits in the padding after
  // szulo for the usual value types, so the slot is no larger.
  bool vanGyereke = false;
};

// Member indices are signed, the member table's positions unsigned. Every index
// is tested against 1 before it is compared with the slot count or used as a
// position, so the mixed-sign comparisons and conversions below are exact; the
// conditions stay spelled as their diagnostics quote them.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#endif

// A family tree over values of type T: members are numbered 1 to TagDb(), each
// slot holds a value and the index of its parent, and a defined member without
// a parent is the root ancestor of its family.
//
//   TNevFa fa(3);                  // members 1..3, all undefined
//   fa.BeillesztTag(1, "Anna");
//   fa.BeillesztTag(2, "Bela");
//   fa.BeillesztKapcs(1, 2);       // Bela is Anna's parent
//   fa.OsSzulo(1);                 // 2
//   fa.OseE(1, 2);                 // true: 2 is an ancestor of 1
//   fa.CsaladokSzama();            // 1
//
// A failed precondition (a REQUIRES line below) ends the program with a report
// that quotes the condition. Faulty tree files are input, not caller mistakes:
// CsalFaFeltolt reports them and leaves the tree unchanged.
//
// Invariants: tagok holds TagDb() + 1 slots; slot 0 never holds a member; an
// undefined slot has parent 0 and the default value; a parent other than 0 is a
// defined member; following parents from any member reaches a root.
template <class T>
class CsalFa {
 public:
  // An empty tree of member count 0, as loading expects it.
  CsalFa() : CsalFa(0) {}

  // A tree of `db` undefined members, none linked.
  // REQUIRES: 0 <= db.
  explicit CsalFa(int db) : tagok(SlotDb(db)), tagDb(db) {}

  CsalFa(const CsalFa&) = default;
  CsalFa& operator=(const CsalFa&) = default;

  // A moved-from tree is left empty. It keeps a slot 0, as every tree does, so
  // a move may allocate, and may throw std::bad_alloc: it is not noexcept.
  // NOLINTNEXTLINE(performance-noexcept-move-constructor,bugprone-exception-escape)
  CsalFa(CsalFa&& masik) : CsalFa() { swap(masik); }
  // NOLINTNEXTLINE(performance-noexcept-move-constructor,bugprone-exception-escape)
  CsalFa& operator=(CsalFa&& masik) {
    CsalFa ures;
    ures.swap(masik);
    swap(ures);
    return *this;
  }

  ~CsalFa() = default;

  void swap(CsalFa& masik) noexcept {
    tagok.swap(masik.tagok);
    std::swap(tagDb, masik.tagDb);
    std::swap(kapcsolatDb, masik.kapcsolatDb);
  }
  friend void swap(CsalFa& a, CsalFa& b) noexcept { a.swap(b); }

  // The member count: the highest valid member index.
  int TagDb() const { return tagDb; }

  // The link count. For a tree built by hand, the number of members that have
  // a parent; for a loaded tree, the count that its file's header states,
  // which counts link lines: a file may name a child twice, or give it parent
  // 0, so it need not be the number of members with a parent.
  int KapcsolatDb() const { return kapcsolatDb; }

  // Places `ertek` on slot `gyerek`, which becomes defined; a member already
  // there keeps its parent and gets the new value.
  // REQUIRES: 1 <= gyerek <= TagDb().
  void BeillesztTag(int gyerek, T ertek) {
    CSALFA_EXPECTS(1<=gyerek && gyerek<=tagok.size()-1);
    tagok[gyerek].def = true;
    tagok[gyerek].ertek = std::move(ertek);
  }

  // Makes room for `db` members in all, so that adding members up to there
  // with UjTag moves none of them.
  // REQUIRES: 0 <= db.
  void Foglal(int db) { tagok.reserve(SlotDb(db)); }

  // Adds member TagDb() + 1, defined, with value `ertek` and no parent, and
  // returns its index: for a reader that learns its members one by one.
  // Amortized constant time.
  // REQUIRES: TagDb() < INT_MAX.
  int UjTag(T ertek) {
    CSALFA_EXPECTS(tagDb<std::numeric_limits<int>::max());
    tagok.push_back({true, std::move(ertek), 0, false});
    return ++tagDb;
  }

  // REQUIRES: 1 <= dik <= TagDb().
  bool DefinialtTagE(int dik) const {
    CSALFA_EXPECTS(1<=dik && dik<=tagok.size()-1);
    return tagok[dik].def;
  }

  // A copy of the value on slot `dik`; the default value if it is undefined.
  // REQUIRES: 1 <= dik <= TagDb().
  T TagErtek(int dik) const {
    CSALFA_EXPECTS(1<=dik && dik<=tagok.size()-1);
    return tagok[dik].ertek;
  }

  // The parent of slot `dik`; 0 for a root ancestor and for an undefined slot.
  // REQUIRES: 1 <= dik <= TagDb().
  int TagSzuloje(int dik) const {
    CSALFA_EXPECTS(1<=dik && dik<=tagok.size()-1);
    return tagok[dik].szulo;
  }

  // Makes `szulo` the parent of `gyerek`, replacing any earlier parent. The
  // link count grows only when the child had no parent before.
  //
  // Constant time when `gyerek` has never been given a child, or `szulo` has
  // no parent: a tree written down from its founder, or from its youngest,
  // builds in linear time. Otherwise the cycle check walks from `szulo` up to
  // its root, as OseE does.
  // REQUIRES: both are defined members, distinct, and `gyerek` is no ancestor
  // of `szulo` (the links stay a forest).
  void BeillesztKapcs(int gyerek, int szulo) {
    CSALFA_EXPECTS(1<=gyerek && gyerek<=tagok.size()-1 && tagok[gyerek].def);
    CSALFA_EXPECTS(1<=szulo && szulo<=tagok.size()-1 && tagok[szulo].def);
    CSALFA_EXPECTS(gyerek!=szulo);
    if (tagok[gyerek].vanGyereke) CSALFA_EXPECTS(!OseE(szulo,gyerek));
    if (tagok[gyerek].szulo == 0) ++kapcsolatDb;
    tagok[gyerek].szulo = szulo;
    tagok[szulo].vanGyereke = true;
  }

  // The root ancestor of `e`: `e` itself when it has no parent. One step per
  // generation, in constant stack space.
  // REQUIRES: 1 <= e <= TagDb(), and so for every ancestor reached.
  int OsSzulo(int e) const {
    for (;;) {
      CSALFA_EXPECTS(1<=e && e<=tagok.size()-1);
      const int szulo = tagok[e].szulo;
      if (szulo == 0) return e;
      e = szulo;
    }
  }

  // Whether `os` is `utod` itself or one of its ancestors.
  // REQUIRES: 1 <= utod <= TagDb() and 1 <= os <= TagDb(), and so for every
  // ancestor reached.
  bool OseE(int utod, int os) const {
    for (;;) {
      CSALFA_EXPECTS(1<=utod && utod<=tagok.size()-1);
      CSALFA_EXPECTS(1<=os && os<=tagok.size()-1);
      if (utod == os) return true;
      utod = tagok[utod].szulo;
      if (utod == 0) return false;
    }
  }

  // The nearest common ancestor of `egyik` and `masik`: the first member that
  // is an ancestor of both (reflexively, as for OseE, so `egyik` itself when it
  // is an ancestor of `masik`), or 0 when they are in different families. An
  // undefined member is its own root ancestor. Steps in proportion to the
  // generations from the two up to their roots, in constant space.
  // REQUIRES: 1 <= egyik <= TagDb() and 1 <= masik <= TagDb().
  int KozosOs(int egyik, int masik) const {
    CSALFA_EXPECTS(1<=egyik && egyik<=tagok.size()-1);
    CSALFA_EXPECTS(1<=masik && masik<=tagok.size()-1);
    const auto melyseg = [this](int e) {
      int db = 0;
      for (; e != 0; e = tagok[e].szulo) ++db;
      return db;
    };
    int egyikMely = melyseg(egyik);
    int masikMely = melyseg(masik);
    for (; egyikMely > masikMely; --egyikMely) egyik = tagok[egyik].szulo;
    for (; masikMely > egyikMely; --masikMely) masik = tagok[masik].szulo;
    // Now as many generations above their roots: they meet, or both pass
    // their roots together.
    while (egyik != masik) {
      egyik = tagok[egyik].szulo;
      masik = tagok[masik].szulo;
    }
    return egyik;
  }

  // Whether `os` is an ancestor of `utod` other than `utod` itself.
  // REQUIRES: 1 <= utod <= TagDb() and 1 <= os <= TagDb().
  bool ValodiOseE(int utod, int os) const {
    CSALFA_EXPECTS(1<=utod && utod<=tagok.size()-1);
    CSALFA_EXPECTS(1<=os && os<=tagok.size()-1);
    if (utod == os) return false;
    return OseE(utod, os);
  }

  // The root list: the default value at position 0, then the values of the
  // root ancestors in increasing index order.
  std::vector<T> Osok() const {
    std::vector<T> osok(1);
    for (std::size_t i = 1; i < tagok.size(); ++i) {
      if (tagok[i].szulo == 0 && tagok[i].def) osok.push_back(tagok[i].ertek);
    }
    return osok;
  }

  // The number of families, that is of root ancestors.
  int CsaladokSzama() const {
    int db = 0;
    for (std::size_t i = 1; i < tagok.size(); ++i) {
      if (tagok[i].szulo == 0 && tagok[i].def) ++db;
    }
    return db;
  }

  // Replaces the whole tree with the one stored in the tree file `fajlNev`
  // (the format is described in FaFajl.h), as FaBetolt does, but speaking on
  // the console: writes the loading notice on std::clog; on failure, for a
  // file that opened, one line "file:line: reason", then the failure message,
  // and consumes one character of std::cin as a pause. A program of its own
  // that wants the reason as a value calls csalfa::FaBetolt.
  void CsalFaFeltolt(std::string fajlNev) {  // NOLINT(performance-unnecessary-value-param): taken as a copy
    std::clog << "CsalFa(" << csalfa::Lathato(fajlNev) << ") feltoltes." << std::endl;
    csalfa::detail::FaOlvaso<CsalFaElem<T>> olvaso;
    const auto betoltes = csalfa::detail::TablaBetolt(fajlNev, olvaso);
    if (!betoltes.hiba) {
      Atvesz(olvaso);
      return;
    }
    if (betoltes.megnyitva) {
      std::clog << csalfa::Lathato(fajlNev) << ':' << betoltes.hiba->sor << ": " << betoltes.hiba->ok << std::endl;
    }
    std::clog << "!!! A feltoltes sikertelen. Valtozatlan CsalFa. !!!" << std::endl;
    std::cin.get();
  }

  // Writes the tree as a tree file, as FaMent does, but speaking on the
  // console: the notice "CsalFa(file) mentes." on std::clog, and on failure one
  // line "file: reason" and the failure message. Returns whether it saved.
  bool CsalFaMent(const std::string& fajlNev) const {
    std::clog << "CsalFa(" << csalfa::Lathato(fajlNev) << ") mentes." << std::endl;
    const auto hiba = csalfa::FaMent(fajlNev, *this);
    if (!hiba) return true;
    std::clog << csalfa::Lathato(fajlNev) << ": " << hiba->ok << std::endl;
    std::clog << "!!! A mentes sikertelen. A fajl valtozatlan. !!!" << std::endl;
    return false;
  }

 private:
  template <class U>
  friend std::optional<csalfa::FajlHiba> csalfa::FaBetolt(const std::string&, CsalFa<U>&);
  template <class U>
  friend std::optional<csalfa::FajlHiba> csalfa::FaMent(const std::string&, const CsalFa<U>&);

  // Adopts the table of a load that succeeded.
  void Atvesz(csalfa::detail::FaOlvaso<CsalFaElem<T>>& olvaso) {
    tagok.swap(olvaso.tagok);
    tagDb = static_cast<int>(tagok.size() - 1);
    kapcsolatDb = olvaso.kapcsolatDb;
  }

  static std::size_t SlotDb(int db) {
    CSALFA_EXPECTS(0<=db);
    return static_cast<std::size_t>(db) + 1;
  }

  csalfa::detail::Tagtabla<CsalFaElem<T>> tagok;  // slot i holds member i; slot 0 never a member
  int tagDb = 0;                                  // member count; tagok.size() - 1
  int kapcsolatDb = 0;                            // link count
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The name tree: members are single words.
using TNevFa = CsalFa<std::string>;

#endif  // CSALFA_CSALFA0_MO_H
