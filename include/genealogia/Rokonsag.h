// Kinship in a family read from GEDCOM: each person's kin, and every line by which one person is related to another, as
// values.
#ifndef GENEALOGIA_ROKONSAG_H
#define GENEALOGIA_ROKONSAG_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

namespace genealogia {

// What the kinship of two persons is read from: the family with both parents
// as the reader linked it, and what the file records of its persons and
// families.
struct Rokonsag {
  const csalfa::CsaladFa<TSzemely>& csalad;
  const gedcom::Szemelyek& szemelyek;
  const gedcom::Csaladok& csaladok;

  gedcom::Szemely Adat(int i) const { return szemelyek[Tabla(i)]; }
  static std::size_t Tabla(int i) { return static_cast<std::size_t>(i) - 1; }
  // Its father and mother that are known, father first.
  std::vector<int> Szulei(int i) const;
  // Its children, in index order.
  std::vector<int> Gyermekei(int i) const;
  // The other spouses of its families, in file order, each once.
  std::vector<int> Hazastarsai(int i) const;
  // Whether `a` and `b` are full siblings: of one parents' family, or of the
  // same father and the same mother, both known.
  bool TestverekE(int a, int b) const;
  // Whether they are half-siblings: not full, one parent in common.
  bool FeltestverekE(int a, int b) const;
  // Its full siblings and half-siblings, in index order.
  std::vector<int> Testverei(int i) const;
};

// The kinds of a line of kinship, A to B.
enum class Kapcsolat : std::uint8_t {
  ver,                     // blood: through a common ancestor, or siblings by their family
  hazastars,               // A is B's spouse
  voltHazastars,           // A was B's spouse: every family of the two ended by divorce
  jegyes,                  // A was betrothed to B: every family of the two a betrothal alone
  orokbefogadoSzuloje,     // A adopted B: a spouse of a family B was adopted into, by A's side
  orokbefogadottGyermeke,  // B adopted A
  neveloSzuloje,           // A fostered B: a spouse of a family B was fostered in
  neveltGyermeke,          // B fostered A
  hazastarsaSzuloje,       // A is a parent of B's spouse, not of B
  gyermekeHazastarsa,      // A is the spouse of B's child, not B's spouse
  hazastarsaTestvere,      // A is a sibling of B's spouse
  testvereHazastarsa,      // A is the spouse of B's sibling
  mostohaszuloje,          // A is the spouse of B's parent, not B's parent
  mostohagyermeke,         // A is the child of B's spouse, not B's child
  mostohatestvere,         // A is the child of a spouse of B's parent, sharing no parent with B
  naszszuloje,             // A is a parent of the spouse of B's child
  // The wider in-laws, to the fourth degree of the blood part (its ga + gb):
  hazastarsaRokona,  // A is a blood relative of B's spouse, the line's (ga, gb) A's to that spouse
  rokonaHazastarsa,  // A is the spouse of B's blood relative, the line's (ga, gb) that relative's to B
};

// Through which of B's parents a line of blood runs to B: said of an
// ancestor of B and an ancestor's sibling ("apai nagyapja"), where it runs
// through one of them only.
enum class Oldal : std::uint8_t { nincs, apai, anyai };

// One line by which A is related to B.
struct RokonsagiVonal {
  Kapcsolat fajta = Kapcsolat::ver;
  // Of blood: the generations from A up to the common ancestor, and from B;
  // the ancestor, 0 for siblings by their family alone.
  int egyiktol = 0;
  int masiktol = 0;
  int os = 0;
  Oldal oldal = Oldal::nincs;
  // Of blood, every common ancestor the line runs through, in index order,
  // at most three; `tobbOs` whether there are more.
  std::vector<int> osok;
  bool tobbOs = false;
  // The persons of one path of it, A first and B last: of blood up to its
  // first ancestor and down; of marriage and affinity through whom it runs.
  std::vector<int> ut;
  // Of affinity, whether the marriage it runs through ended by divorce:
  // "volt apósa".
  bool volt = false;
  // Of the wider in-laws, the relative in between (B's spouse, or the
  // relative A married), whose sex and kin the words of the blood part take.
  int kozbenso = 0;
  gedcom::Nem kozbensoNem = gedcom::Nem::ismeretlen;

  friend bool operator==(const RokonsagiVonal&, const RokonsagiVonal&) = default;
};

// How A is related to B, with what the words for it depend on.
struct Rokonsagok {
  gedcom::Nem nem = gedcom::Nem::ismeretlen;  // A's sex
  bool teljesTestverek = false;               // whether they are full siblings
  int szuletesiSorrend = 0;                   // below 0: A was born first; above 0: later; 0: unknown
  // Blood first: a line for each pair of generation counts (ga, gb) by
  // which a common ancestor joins them along two lines of descent that share
  // no one but it (a person its own ancestor at 0), up to 60 generations
  // each side, ordered by ga + gb, then ga; of an ancestor of B or an
  // ancestor's sibling, one for each parent of B it runs through; and
  // siblings by their family where no parent is common to them. Then
  // marriage and affinity, in the order of Kapcsolat, each kind once.
  std::vector<RokonsagiVonal> vonalak;
  // Whether the search of the lines of blood stopped at its bound (on a
  // pedigree collapsed beyond it): there may be more lines than these.
  bool tovabbiLehet = false;
};

// Every line by which `a` is related to `b`; none when they are not related.
// REQUIRES: a and b are members of r.csalad, distinct.
Rokonsagok RokonsagaOf(const Rokonsag& r, int a, int b);

}  // namespace genealogia

#endif  // GENEALOGIA_ROKONSAG_H
