// GEDCOM persons in the csalfa tool: a person's life in short, its card, and its kin by the file's families.
#ifndef ESZKOZ_SZEMELYEK_H
#define ESZKOZ_SZEMELYEK_H

#include <string>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

namespace eszkoz {

// A date's year as a life is written: "1990", "kb.1784", "<1900", ">1845",
// "1511/1512", "-44"; empty when it has none.
std::string EvSzoveg(const gedcom::Datum& d);

// A person's life in short: "*1990", "~kb.1784 +>1845", "*1900 +"; empty
// when neither its birth nor its death is known.
std::string Elete(const gedcom::Esemeny& szuletes, const gedcom::Esemeny& halal);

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

// Every way `a` is related to `b`, in words: blood first, by each lowest
// common ancestor (and siblings by their family), then marriage and
// affinity; empty when they are not related.
// REQUIRES: a and b are members of r.csalad, distinct.
std::vector<std::string> RokonsagSzavak(const Rokonsag& r, int a, int b);

}  // namespace eszkoz

#endif  // ESZKOZ_SZEMELYEK_H
