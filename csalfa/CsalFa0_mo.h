// Family-tree container: a forest kept from below, every member storing only its parent's index.
#ifndef CSALFA_CSALFA0_MO_H
#define CSALFA_CSALFA0_MO_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "Elofeltetel.h"
#include "SorOlvaso.h"

namespace csalfa::detail {

// The link lines of a tree file in file order: the child and the line of
// each, in five bytes a line, so that a cycle can be traced to the line that
// closes it without keeping a line number for every member.
class Kapcsolatnaplo {
 public:
  void Foglal(std::size_t db) {
    gyerekek_.reserve(db);
    lepesek_.reserve(db);
  }

  void Hozzaad(int gyerek, std::int64_t sor) {
    const auto lepes = static_cast<std::uint64_t>(sor - elozoSor_);  // lines only grow
    elozoSor_ = sor;
    gyerekek_.push_back(gyerek);
    if (lepes < kNagyLepes) {
      lepesek_.push_back(static_cast<std::uint8_t>(lepes));
    } else {
      NagyLepes(sor);
    }
  }

  std::size_t Db() const { return gyerekek_.size(); }
  int Gyerek(std::size_t j) const { return gyerekek_[j]; }

  // The line of link line j, counted from 0; linear in j.
  std::int64_t Sor(std::size_t j) const {
    std::int64_t sor = 0;
    std::size_t nagy = 0;
    for (std::size_t i = 0; i <= j; ++i) sor = lepesek_[i] == kNagyLepes ? nagySorok_[nagy++] : sor + lepesek_[i];
    return sor;
  }

 private:
  // Lines are stored as steps from the previous link line; a step this large
  // or larger stands in nagySorok_ as the whole line number.
  static constexpr std::uint8_t kNagyLepes = 255;

  CSALFA_DETAIL_RITKA void NagyLepes(std::int64_t sor) {
    lepesek_.push_back(kNagyLepes);
    nagySorok_.push_back(sor);
  }

  std::vector<int> gyerekek_;
  std::vector<std::uint8_t> lepesek_;
  std::vector<std::int64_t> nagySorok_;
  std::int64_t elozoSor_ = 0;
};

}  // namespace csalfa::detail

// One slot of the member table.
template <class T>
struct CsalFaElem {
  bool def = false;  // the slot holds a member
  T ertek{};         // the member's value; the default value while undefined
  int szulo = 0;     // index of the parent; 0 means none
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
  // a move may allocate and is not noexcept.
  CsalFa(CsalFa&& masik) : CsalFa() { swap(masik); }  // NOLINT(performance-noexcept-move-constructor)
  CsalFa& operator=(CsalFa&& masik) {  // NOLINT(performance-noexcept-move-constructor)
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

  // The number of members that have been given a parent (for a loaded tree,
  // the count that its file states).
  int KapcsolatDb() const { return kapcsolatDb; }

  // Places `ertek` on slot `gyerek`, which becomes defined; a member already
  // there keeps its parent and gets the new value.
  // REQUIRES: 1 <= gyerek <= TagDb().
  void BeillesztTag(int gyerek, T ertek) {
    // clang-format off
    CSALFA_EXPECTS(1<=gyerek && gyerek<=tagok.size()-1);
    // clang-format on
    tagok[gyerek].def = true;
    tagok[gyerek].ertek = std::move(ertek);
  }

  // REQUIRES: 1 <= dik <= TagDb().
  bool DefinialtTagE(int dik) const {
    // clang-format off
    CSALFA_EXPECTS(1<=dik && dik<=tagok.size()-1);
    // clang-format on
    return tagok[dik].def;
  }

  // A copy of the value on slot `dik`; the default value if it is undefined.
  // REQUIRES: 1 <= dik <= TagDb().
  T TagErtek(int dik) const {
    // clang-format off
    CSALFA_EXPECTS(1<=dik && dik<=tagok.size()-1);
    // clang-format on
    return tagok[dik].ertek;
  }

  // The parent of slot `dik`; 0 for a root ancestor and for an undefined slot.
  // REQUIRES: 1 <= dik <= TagDb().
  int TagSzuloje(int dik) const {
    // clang-format off
    CSALFA_EXPECTS(1<=dik && dik<=tagok.size()-1);
    // clang-format on
    return tagok[dik].szulo;
  }

  // Makes `szulo` the parent of `gyerek`, replacing any earlier parent. The
  // link count grows only when the child had no parent before.
  // REQUIRES: both are defined members, distinct, and `gyerek` is no ancestor
  // of `szulo` (the links stay a forest).
  void BeillesztKapcs(int gyerek, int szulo) {
    // clang-format off
    CSALFA_EXPECTS(1<=gyerek && gyerek<=tagok.size()-1 && tagok[gyerek].def);
    CSALFA_EXPECTS(1<=szulo && szulo<=tagok.size()-1 && tagok[szulo].def);
    CSALFA_EXPECTS(gyerek!=szulo);
    CSALFA_EXPECTS(!OseE(szulo,gyerek));
    // clang-format on
    if (tagok[gyerek].szulo == 0) ++kapcsolatDb;
    tagok[gyerek].szulo = szulo;
  }

  // The root ancestor of `e`: `e` itself when it has no parent. One step per
  // generation, in constant stack space.
  // REQUIRES: 1 <= e <= TagDb(), and so for every ancestor reached.
  int OsSzulo(int e) const {
    for (;;) {
      // clang-format off
      CSALFA_EXPECTS(1<=e && e<=tagok.size()-1);
      // clang-format on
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
      // clang-format off
      CSALFA_EXPECTS(1<=utod && utod<=tagok.size()-1);
      CSALFA_EXPECTS(1<=os && os<=tagok.size()-1);
      // clang-format on
      if (utod == os) return true;
      utod = tagok[utod].szulo;
      if (utod == 0) return false;
    }
  }

  // Whether `os` is an ancestor of `utod` other than `utod` itself.
  // REQUIRES: 1 <= utod <= TagDb() and 1 <= os <= TagDb().
  bool ValodiOseE(int utod, int os) const {
    // clang-format off
    CSALFA_EXPECTS(1<=utod && utod<=tagok.size()-1);
    CSALFA_EXPECTS(1<=os && os<=tagok.size()-1);
    // clang-format on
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

  // Replaces the whole tree with the one stored in the tree file `fajlNev`:
  //
  //   N K  rest of the line skipped
  //   N values, read with T's operator>> (one word each for std::string)
  //   K lines "child parent", rest of each line skipped; the last line naming a
  //   child decides its parent, and parent 0 leaves it a root
  //
  // Writes the loading notice on std::clog. A file that cannot be opened, or
  // whose content is faulty (ends early, a number that is no 32-bit integer, a
  // negative count, an index out of range, a self-link, a cycle, a table too
  // large to allocate), leaves the tree exactly as it was: for faulty content
  // one line "file:line: reason" follows the notice, then the failure message,
  // and one character of std::cin is consumed as a pause.
  void CsalFaFeltolt(std::string fajlNev) {
    std::clog << "CsalFa(" << fajlNev << ") feltoltes." << std::endl;
    const std::unique_ptr<std::FILE, FajlZaro> fajl(std::fopen(fajlNev.c_str(), "rb"));
    std::error_code hibakod;
    // A directory opens on some systems but is no file to read.
    if (fajl == nullptr || std::filesystem::is_directory(fajlNev, hibakod)) {
      Sikertelen();
      return;
    }
    std::uintmax_t meret = std::filesystem::file_size(fajlNev, hibakod);
    if (hibakod) meret = kIsmeretlenMeret;  // a pipe, say

    CsalFa uj;
    std::setvbuf(fajl.get(), nullptr, _IONBF, 0);  // the reader has a buffer of its own
    csalfa::detail::SorOlvaso be(fajl.get(), csalfa::detail::SorOlvaso::PufferMeret(meret));
    if (const Hiba hiba = uj.Beolvas(be, meret); !hiba.ok.empty()) {
      std::clog << fajlNev << ':' << hiba.sor << ": " << hiba.ok << std::endl;
      Sikertelen();
      return;
    }
    swap(uj);
  }

 private:
  struct FajlZaro {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  // A fault of a tree file: its line and a short reason; no reason, no fault.
  struct Hiba {
    std::int64_t sor = 0;
    std::string ok;
  };

  static constexpr std::uintmax_t kIsmeretlenMeret = UINTMAX_MAX;

  static std::size_t SlotDb(int db) {
    // clang-format off
    CSALFA_EXPECTS(0<=db);
    // clang-format on
    return static_cast<std::size_t>(db) + 1;
  }

  static void Sikertelen() {
    std::clog << "!!! A feltoltes sikertelen. Valtozatlan CsalFa. !!!" << std::endl;
    std::cin.get();
  }

  // Reads a whole tree file into this tree, which is empty on entry and is
  // thrown away on a fault. `fajlMeret` bounds the table reserved up front, so
  // that a header claiming more members than the file can hold reserves
  // nothing it cannot fill.
  Hiba Beolvas(csalfa::detail::SorOlvaso& be, std::uintmax_t fajlMeret) {
    Hiba hiba;
    int n = 0;
    int k = 0;
    if (!Egesz(be, n, hiba, [] { return std::string("tagok szama"); })) return hiba;
    const std::int64_t nSor = be.Sor();
    if (n < 0) return {nSor, "negativ tagszam: " + std::to_string(n)};
    if (!Egesz(be, k, hiba, [] { return std::string("kapcsolatok szama"); })) return hiba;
    if (k < 0) return {be.Sor(), "negativ kapcsolatszam: " + std::to_string(k)};
    be.SorVegeig();

    try {
      // Every value takes at least one character of the file.
      const std::uintmax_t foglal = std::min<std::uintmax_t>(
          static_cast<std::uintmax_t>(n), fajlMeret == kIsmeretlenMeret ? std::uintmax_t{1} << 16 : fajlMeret);
      tagok.reserve(static_cast<std::size_t>(foglal) + 1);
      if (!ErtekekOlvas(be, n, hiba) || !KapcsolatokOlvas(be, n, k, hiba)) return hiba;
    } catch (const std::bad_alloc&) {
      return {nSor, "tul nagy tagszam, a tagtabla nem foglalhato le: " + std::to_string(n)};
    } catch (const std::length_error&) {
      return {nSor, "tul nagy tagszam, a tagtabla nem foglalhato le: " + std::to_string(n)};
    }
    tagDb = n;
    kapcsolatDb = k;
    return hiba;
  }

  // Reads one integer. `mi()` names it in the diagnostic and is called only on
  // a fault, so that the text costs nothing on the way of a good file.
  template <class Leiro>
  static bool Egesz(csalfa::detail::SorOlvaso& be, int& ertek, Hiba& hiba, Leiro mi) {
    const auto eredmeny = be.EgeszOlvas(ertek);
    if (eredmeny == csalfa::detail::SorOlvaso::Szam::rendben) return true;
    hiba = SzamHiba(be, eredmeny, mi());
    return false;
  }

  CSALFA_DETAIL_RITKA static Hiba SzamHiba(csalfa::detail::SorOlvaso& be, csalfa::detail::SorOlvaso::Szam eredmeny,
                                           const std::string& mi) {
    switch (eredmeny) {
      case csalfa::detail::SorOlvaso::Szam::fajlvege:
        return FajlVege(be, "hianyzik: " + mi);
      case csalfa::detail::SorOlvaso::Szam::nemSzam:
        return {be.Sor(), "nem egesz szam: '" + be.HibasSzoveg() + "' (" + mi + ")"};
      case csalfa::detail::SorOlvaso::Szam::tulNagy:
        return {be.Sor(), "a szam kivul esik a 32 bites tartomanyon: " + be.HibasSzoveg() + " (" + mi + ")"};
      case csalfa::detail::SorOlvaso::Szam::rendben:
        break;
    }
    return {};
  }

  static Hiba FajlVege(csalfa::detail::SorOlvaso& be, const std::string& mi) {
    if (be.OlvasasiHiba()) return {be.Sor(), "olvasasi hiba"};
    return {be.UtolsoSor(), "varatlan fajlvege, " + mi};
  }

  // Appends members 1 to n, each defined and without a parent.
  bool ErtekekOlvas(csalfa::detail::SorOlvaso& be, int n, Hiba& hiba) {
    const auto hianyzik = [&](int olvasott) {
      return FajlVege(be, std::to_string(n) + " tag helyett csak " + std::to_string(olvasott) + " olvashato");
    };
    // Each value is read in place, into the slot that it fills.
    if constexpr (std::is_same_v<T, std::string>) {
      const int olvasott = be.SzavakOlvas(n, [this](const char* kezdet, const char* veg) {
        tagok.push_back(CsalFaElem<T>{true, std::string(kezdet, veg), 0});
      });
      if (olvasott < n) {
        hiba = hianyzik(olvasott);
        return false;
      }
    } else {
      std::istream szoveg(&be);
      for (int i = 0; i < n; ++i) {
        CsalFaElem<T>& tag = tagok.emplace_back();
        tag.def = true;
        if (!(szoveg >> tag.ertek)) {
          hiba = szoveg.eof() ? hianyzik(i) : Hiba{be.Sor(), "hibas tagertek (" + std::to_string(i + 1) + ". tag)"};
          return false;
        }
      }
    }
    return true;
  }

  // Reads the k link lines into the parent fields of members 1 to n, then
  // checks that the links form a forest.
  bool KapcsolatokOlvas(csalfa::detail::SorOlvaso& be, int n, int k, Hiba& hiba) {
    if (k == 0) return true;
    csalfa::detail::Kapcsolatnaplo naplo;
    naplo.Foglal(static_cast<std::size_t>(std::min(k, n)));
    const auto tarol = [&](int gyerek, int szulo, std::int64_t sor) {
      tagok[gyerek].szulo = szulo;
      naplo.Hozzaad(gyerek, sor);
    };
    for (int j = 0; j < k;) {
      // Plain link lines in bulk; any other line, faulty or just unusual, is
      // read token by token below.
      j += be.KapcsolatSorokOlvas(k - j, [&](int gyerek, int szulo, std::int64_t sor) {
        if (gyerek < 1 || gyerek > n || szulo < 0 || szulo > n || szulo == gyerek) return false;
        tarol(gyerek, szulo, sor);
        return true;
      });
      if (j == k) break;
      if (!KapcsolatOlvas(be, n, j, hiba, tarol)) return false;
      ++j;
    }
    return EgyIranyuE() || KorNelkul(naplo, hiba);
  }

  // Reads the link line of ordinal j (from 0) token by token, with a
  // diagnostic for each fault.
  template <class Tarolo>
  static bool KapcsolatOlvas(csalfa::detail::SorOlvaso& be, int n, int j, Hiba& hiba, Tarolo tarol) {
    const auto hanyadik = [j] { return std::to_string(j + 1) + ". kapcsolat"; };
    int gyerek = 0;
    int szulo = 0;
    if (!Egesz(be, gyerek, hiba, [&] { return hanyadik() + ", gyerek"; })) return false;
    const std::int64_t sor = be.Sor();
    if (gyerek < 1 || gyerek > n) {
      hiba = {sor, "a gyerek indexe kivul esik az 1.." + std::to_string(n) + " tartomanyon: " + std::to_string(gyerek) +
                       " (" + hanyadik() + ")"};
      return false;
    }
    if (!Egesz(be, szulo, hiba, [&] { return hanyadik() + ", szulo"; })) return false;
    if (szulo < 0 || szulo > n) {
      hiba = {be.Sor(), "a szulo indexe kivul esik a 0.." + std::to_string(n) +
                            " tartomanyon: " + std::to_string(szulo) + " (" + hanyadik() + ")"};
      return false;
    }
    if (szulo == gyerek) {
      hiba = {be.Sor(), "a tag nem lehet onmaga szuloje: " + std::to_string(gyerek) + " (" + hanyadik() + ")"};
      return false;
    }
    tarol(gyerek, szulo, sor);
    be.SorVegeig();
    return true;
  }

  // Whether every parent has a higher index than its child, or every parent a
  // lower one. Indices then change monotonically along every chain of parents,
  // which therefore cannot close a cycle: files that list parents before their
  // children, or after them, need no walk.
  bool EgyIranyuE() const {
    bool felfele = false;
    bool lefele = false;
    for (std::size_t i = 1; i < tagok.size(); ++i) {
      const auto szulo = static_cast<std::size_t>(tagok[i].szulo);
      felfele |= szulo > i;
      lefele |= szulo != 0 && szulo < i;
    }
    return !(felfele && lefele);
  }

  // Whether the parent links form a forest. Each walk climbs from a member
  // through members not seen before; meeting a member of the same walk again
  // is a cycle. Every member is climbed through once, so the check is linear.
  //
  // The walks run on a compact copy of the parents, a tenth of the table's
  // size, so that their random steps mostly hit the cache: lap[x] > 0 is the
  // parent of a member not yet reached, lap[x] < 0 the negated parent of one
  // on the walk in progress, and 0 marks a root or a member known to reach one.
  bool KorNelkul(const csalfa::detail::Kapcsolatnaplo& naplo, Hiba& hiba) const {
    std::vector<int> lap(tagok.size());
    for (std::size_t i = 0; i < tagok.size(); ++i) lap[i] = tagok[i].szulo;
    for (std::size_t i = 1; i < lap.size(); ++i) {
      std::size_t x = i;
      while (lap[x] > 0) {
        const int szulo = lap[x];
        lap[x] = -szulo;
        x = static_cast<std::size_t>(szulo);
      }
      if (lap[x] < 0) {
        hiba = KorHiba(naplo, lap, x);
        return false;
      }
      for (x = i; lap[x] < 0;) {
        const int szulo = -lap[x];
        lap[x] = 0;
        x = static_cast<std::size_t>(szulo);
      }
    }
    return true;
  }

  // Names the cycle through `x`, whose members `lap` holds negated, from the
  // member whose link line comes last in the file: that line closes it.
  Hiba KorHiba(const csalfa::detail::Kapcsolatnaplo& naplo, std::vector<int>& lap, std::size_t x) const {
    constexpr int kKoron = std::numeric_limits<int>::min();  // no parent is negated to this
    std::size_t y = x;
    do {
      const auto szulo = static_cast<std::size_t>(-lap[y]);
      lap[y] = kKoron;
      y = szulo;
    } while (y != x);
    std::size_t zaro = naplo.Db();
    while (lap[static_cast<std::size_t>(naplo.Gyerek(zaro - 1))] != kKoron) --zaro;
    --zaro;  // the last link line that names a member of the cycle

    const auto szuloje = [&](std::size_t z) { return static_cast<std::size_t>(tagok[z].szulo); };
    const auto elso = static_cast<std::size_t>(naplo.Gyerek(zaro));
    constexpr int kMutatott = 8;
    std::string kor = std::to_string(elso);
    y = elso;
    for (int lepes = 0; lepes < kMutatott; ++lepes) {
      y = szuloje(y);
      kor += " -> " + std::to_string(y);
      if (y == elso) break;
    }
    if (y != elso) kor += " -> ...";
    return {naplo.Sor(zaro), "kor a szulo-kapcsolatokban: " + kor};
  }

  std::vector<CsalFaElem<T>> tagok;  // slot i holds member i; slot 0 never a member
  int tagDb = 0;                     // member count; tagok.size() - 1
  int kapcsolatDb = 0;               // link count
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The name tree: members are single words.
using TNevFa = CsalFa<std::string>;

#endif  // CSALFA_CSALFA0_MO_H
