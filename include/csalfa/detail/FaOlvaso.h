// Reading the content of a tree file into a member table, with the line and reason of any fault.
#ifndef CSALFA_DETAIL_FAOLVASO_H
#define CSALFA_DETAIL_FAOLVASO_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "../FajlHiba.h"
#include "../Lathato.h"
#include "NagyLapFoglalo.h"
#include "SorOlvaso.h"

namespace csalfa::detail {

// The link lines of a tree file in file order: the child and the line of
// each, in five bytes a line, so that a cycle can be traced to the line that
// closes it. Kept only for a file that cannot be read twice.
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

// A member table: slot i holds member i. Large tables are given huge pages.
template <class Elem>
using Tagtabla = NagyLapVektor<Elem>;

// Reads the content of a tree file into a member table of slots `Elem`, which
// have the fields def, ertek, szulo and vanGyereke. The table is built aside;
// the caller adopts it only when Beolvas reports no fault.
template <class Elem>
class FaOlvaso {
 public:
  using T = decltype(Elem::ertek);

  // Slot 0 and members 1..N, their links, and the header's link count.
  Tagtabla<Elem> tagok;
  int kapcsolatDb = 0;

  // With `naplo`, the link lines are logged as they are read, so that a cycle
  // is named by its line; without it, a cycle is reported with
  // korSorNelkul() set and line 0, for the caller to read the file again.
  // `fajlMeret` bounds the table reserved up front, so that a header claiming
  // more members than the file can hold reserves nothing it cannot fill.
  FajlHiba Beolvas(SorOlvaso& be, std::uintmax_t fajlMeret, Kapcsolatnaplo* naplo) {
    FajlHiba hiba = Tartalom(be, fajlMeret, naplo);
    // A read error may have cut the file anywhere, into what looks whole.
    if (be.OlvasasiHiba()) hiba = {be.Sor(), "olvasási hiba"};
    return hiba;
  }

  // Whether the last fault was a cycle found without a link log.
  bool KorSorNelkul() const { return korSorNelkul_; }

  static constexpr std::uintmax_t kIsmeretlenMeret = UINTMAX_MAX;

 private:
  // The table could not be reserved or grown.
  struct TablaBetelt {};

  FajlHiba Tartalom(SorOlvaso& be, std::uintmax_t fajlMeret, Kapcsolatnaplo* naplo) {
    FajlHiba hiba;
    int n = 0;
    int k = 0;
    if (!Egesz(be, n, hiba, [] { return std::string("tagok száma"); })) return hiba;
    const std::int64_t nSor = be.Sor();
    if (n < 0) return {nSor, "negatív tagszám: " + std::to_string(n)};
    if (!Egesz(be, k, hiba, [] { return std::string("kapcsolatok száma"); })) return hiba;
    if (k < 0) return {be.Sor(), "negatív kapcsolatszám: " + std::to_string(k)};
    be.SorVegeig();

    int tag = 0;  // the member whose value is being read
    try {
      // Every value takes at least one character of the file.
      const std::uintmax_t foglal = std::min<std::uintmax_t>(
          static_cast<std::uintmax_t>(n), fajlMeret == kIsmeretlenMeret ? std::uintmax_t{1} << 16 : fajlMeret);
      Foglal(static_cast<std::size_t>(foglal) + 1);
      tagok.emplace_back();
      if (!ErtekekOlvas(be, n, tag, hiba)) return hiba;
      tag = 0;
      if (!KapcsolatokOlvas(be, n, k, naplo, hiba)) return hiba;
    } catch (const TablaBetelt&) {
      return {nSor, "túl nagy tagszám, a tagtábla nem foglalható le: " + std::to_string(n)};
    } catch (const std::bad_alloc&) {
      if (tag > 0) return {be.Sor(), "nincs elég memória a tag értékéhez (" + std::to_string(tag) + ". tag)"};
      return {be.Sor(), "nincs elég memória a kapcsolatok ellenőrzéséhez"};
    }
    kapcsolatDb = k;
    return hiba;
  }

  void Foglal(std::size_t db) {
    try {
      tagok.reserve(db);
    } catch (const std::bad_alloc&) {
      throw TablaBetelt{};
    } catch (const std::length_error&) {
      throw TablaBetelt{};
    }
  }

  // A new defined slot at the end of the table.
  Elem& UjTag() {
    if (tagok.size() == tagok.capacity()) Foglal(tagok.size() + tagok.size() / 2 + 1);
    Elem& e = tagok.emplace_back();
    e.def = true;
    return e;
  }

  // Reads one integer. `mi()` names it in the diagnostic and is called only on
  // a fault, so that the text costs nothing on the way of a good file.
  template <class Leiro>
  static bool Egesz(SorOlvaso& be, int& ertek, FajlHiba& hiba, Leiro mi) {
    const auto eredmeny = be.EgeszOlvas(ertek);
    if (eredmeny == SorOlvaso::Szam::rendben) return true;
    hiba = SzamHiba(be, eredmeny, mi());
    return false;
  }

  CSALFA_DETAIL_RITKA static FajlHiba SzamHiba(SorOlvaso& be, SorOlvaso::Szam eredmeny, const std::string& mi) {
    switch (eredmeny) {
      case SorOlvaso::Szam::fajlvege:
        return FajlVege(be, "hiányzik: " + mi);
      case SorOlvaso::Szam::nemSzam:
        return {be.Sor(), "nem egész szám: '" + Lathato(be.HibasSzoveg()) + "' (" + mi + ")"};
      case SorOlvaso::Szam::tulNagy:
        return {be.Sor(), "a szám kívül esik a 32 bites tartományon: " + Lathato(be.HibasSzoveg()) + " (" + mi + ")"};
      case SorOlvaso::Szam::rendben:
        break;
    }
    return {};
  }

  static FajlHiba FajlVege(SorOlvaso& be, const std::string& mi) {
    return {be.UtolsoSor(), "váratlan fájlvége, " + mi};
  }

  // Appends members 1 to n, each defined and without a parent; `tag` names
  // the member being read, for a diagnostic if its value runs out of memory.
  bool ErtekekOlvas(SorOlvaso& be, int n, int& tag, FajlHiba& hiba) {
    const auto hianyzik = [&](int olvasott) {
      return FajlVege(be, std::to_string(n) + " tag helyett csak " + std::to_string(olvasott) + " olvasható");
    };
    // Each value is read in place, into the slot that it fills.
    if constexpr (std::is_same_v<T, std::string>) {
      tag = 1;
      const int olvasott = be.SzavakOlvas(n, [&](const char* kezdet, const char* veg) {
        UjTag().ertek.assign(kezdet, veg);
        ++tag;
      });
      if (olvasott < n) {
        hiba = hianyzik(olvasott);
        return false;
      }
    } else {
      std::istream szoveg(&be);
      // An allocation that fails inside the value's extraction comes out as
      // itself, not as a failed stream.
      szoveg.exceptions(std::ios::badbit);
      for (int i = 0; i < n; ++i) {
        tag = i + 1;
        Elem& e = UjTag();
        bool jo = false;
        try {
          jo = static_cast<bool>(szoveg >> e.ertek);
        } catch (const std::ios_base::failure&) {
          jo = false;
        }
        if (!jo) {
          hiba = szoveg.eof() ? hianyzik(i) : FajlHiba{be.Sor(), "hibás tagérték (" + std::to_string(i + 1) + ". tag)"};
          return false;
        }
      }
    }
    return true;
  }

  // Reads the k link lines into the parent fields of members 1 to n, then
  // checks that the links form a forest.
  bool KapcsolatokOlvas(SorOlvaso& be, int n, int k, Kapcsolatnaplo* naplo, FajlHiba& hiba) {
    if (k == 0) return true;
    if (naplo != nullptr) naplo->Foglal(static_cast<std::size_t>(std::min(k, n)));
    const auto tarol = [&](int gyerek, int szulo, std::int64_t sor) {
      tagok[static_cast<std::size_t>(gyerek)].szulo = szulo;
      // A marker that may outlive the link (a later line may give the child
      // another parent): it only says that a walk is needed.
      tagok[static_cast<std::size_t>(szulo)].vanGyereke = szulo != 0;
      if (naplo != nullptr) naplo->Hozzaad(gyerek, sor);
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
  static bool KapcsolatOlvas(SorOlvaso& be, int n, int j, FajlHiba& hiba, Tarolo tarol) {
    const auto hanyadik = [j] { return std::to_string(j + 1) + ". kapcsolat"; };
    int gyerek = 0;
    int szulo = 0;
    if (!Egesz(be, gyerek, hiba, [&] { return hanyadik() + ", gyerek"; })) return false;
    const std::int64_t sor = be.Sor();
    if (gyerek < 1 || gyerek > n) {
      hiba = {sor, "a gyerek indexe kívül esik az 1.." + std::to_string(n) + " tartományon: " + std::to_string(gyerek) +
                       " (" + hanyadik() + ")"};
      return false;
    }
    if (!Egesz(be, szulo, hiba, [&] { return hanyadik() + ", szülő"; })) return false;
    if (szulo < 0 || szulo > n) {
      hiba = {be.Sor(), "a szülő indexe kívül esik a 0.." + std::to_string(n) +
                            " tartományon: " + std::to_string(szulo) + " (" + hanyadik() + ")"};
      return false;
    }
    if (szulo == gyerek) {
      hiba = {be.Sor(), "a tag nem lehet önmaga szülője: " + std::to_string(gyerek) + " (" + hanyadik() + ")"};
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
  bool KorNelkul(const Kapcsolatnaplo* naplo, FajlHiba& hiba) {
    NagyLapVektor<int> lap(tagok.size());
    for (std::size_t i = 0; i < tagok.size(); ++i) lap[i] = tagok[i].szulo;
    for (std::size_t i = 1; i < lap.size(); ++i) {
      std::size_t x = i;
      while (lap[x] > 0) {
        const int szulo = lap[x];
        lap[x] = -szulo;
        x = static_cast<std::size_t>(szulo);
      }
      if (lap[x] < 0) {
        if (naplo == nullptr) {
          korSorNelkul_ = true;
          hiba = {0, "kör a szülő-kapcsolatokban"};
        } else {
          hiba = KorHiba(*naplo, lap, x);
        }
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
  FajlHiba KorHiba(const Kapcsolatnaplo& naplo, NagyLapVektor<int>& lap, std::size_t x) const {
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
    return {naplo.Sor(zaro), "kör a szülő-kapcsolatokban: " + kor};
  }

  bool korSorNelkul_ = false;
};

}  // namespace csalfa::detail

#endif  // CSALFA_DETAIL_FAOLVASO_H
