// The GEDCOM reader's warnings: the first ones in full, in line order, the rest counted by kind.
#ifndef GEDCOM_FIGYELMEZTETESEK_H
#define GEDCOM_FIGYELMEZTETESEK_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gedcom {

// The kinds of warning, for the count of those not written out.
enum class FigyelmeztetesFajta : std::uint8_t {
  hibasMutato,
  nemLetezo,
  masFajta,
  kor,
  kodolas,
  utf8,
  szuloiCsalad,  // a second family as a child that gives another father or mother
  kDb
};

// Collects warnings, which arrive out of line order (a pointer is checked when
// the file has been read). Keeps the kMegtartott with the smallest lines, in
// bounded memory whatever the file, and counts every one by kind.
class Figyelmeztetesek {
 public:
  static constexpr std::size_t kMegtartott = 100;

  void Hozzaad(std::int64_t sor, FigyelmeztetesFajta fajta, std::string szoveg);

  // Adds those of `masik`, whose lines are numbered from `elotte` lines on
  // from these: as if each had come here after those before, in its order.
  void Hozzafuz(const Figyelmeztetesek& masik, std::int64_t elotte);

  std::size_t Db() const { return db_; }

  // Whether a warning of kind `fajta` on line `sor` is among those kept.
  bool VanE(std::int64_t sor, FigyelmeztetesFajta fajta) const {
    return std::any_of(kupac_.begin(), kupac_.end(), [&](const Elem& e) { return e.sor == sor && e.fajta == fajta; });
  }

  // The kept warnings as "<file>:<line>: figyelmeztetes: <text>" in line
  // order (ties in the order they came), `fajl` naming the file.
  std::vector<std::string> Szovegek(const std::string& fajl) const;

  // One line on those not kept, by kind; empty when all were kept.
  std::string Maradek(const std::string& fajl) const;

 private:
  struct Elem {
    std::int64_t sor;
    std::size_t sorszam;  // arrival, for ties
    FigyelmeztetesFajta fajta;
    std::string szoveg;
  };
  static bool Elobb(const Elem& a, const Elem& b) { return a.sor != b.sor ? a.sor < b.sor : a.sorszam < b.sorszam; }

  std::vector<Elem> kupac_;  // a max-heap by Elobb: its top is the last kept
  std::size_t db_ = 0;
  std::array<std::size_t, static_cast<std::size_t>(FigyelmeztetesFajta::kDb)> elhagyott_{};  // by kind
};

}  // namespace gedcom

#endif  // GEDCOM_FIGYELMEZTETESEK_H
