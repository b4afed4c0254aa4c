// What a command of the csalfa tool reads: a tree file or a GEDCOM file, as a family with both parents.
#ifndef ESZKOZ_BEMENET_H
#define ESZKOZ_BEMENET_H

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/Lista.h>
#include <gedcom/Gedcom.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Szemelyek.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {

// The command line of a command that reads a tree: the input switches and
// `sajat`, and `db` words, the first the input (`mik` names them for the
// message when they are not so many), opened (Argumentumok::forras; "-" is
// k's standard input), the switches fitting it (Argumentumok::olvasas).
Argumentumok BemenetiParancssor(Kornyezet& k, const std::vector<std::string>& szavak, std::size_t db,
                                std::string_view mik, std::initializer_list<Kapcsolo> sajat = {});

// Calls `f` with std::type_identity of the value type that `a` names:
// std::string for --nevfa, TSzemely otherwise.
template <class Fuggveny>
int ErtekTipussal(const Argumentumok& a, Fuggveny&& f) {
  return a.nevfa ? f(std::type_identity<std::string>{}) : f(std::type_identity<TSzemely>{});
}

// An input, asked over both parents. A tree file gives a family of fathers
// alone; a GEDCOM file both parents, or with --apai (--anyai) the tree of one
// line that `csalfa gedcom` would write.
template <class T>
struct Bemenet {
  csalfa::CsaladFa<T> csalad;
  gedcom::Hivatkozasok azonositok;  // of a GEDCOM input
  gedcom::Szemelyek szemelyek;      // what a GEDCOM file records of each member
  gedcom::Csaladok csaladok;        // and its families
  gedcom::Rekordsorok rekordsorok;  // and every line of its records, where the command keeps them
  std::string kodolas;              // the set a GEDCOM file was read in (gedcom::Beolvasott::kodolas)
  bool ansiUtf8Helyett = false;     // and how (gedcom::Beolvasott::ansiUtf8Helyett)
  bool het = false;                 // a GEDCOM 7 file (gedcom::Beolvasott::het)
  bool gedcom = false;
  bool ketSzulo = false;  // a GEDCOM input over both parents
};

// Loads `fajl` as `olvasas` says. Writes on k.hibaKi what loading says:
// the loader's notices for a tree file, the reader's warnings for a GEDCOM
// file, and why a file is refused (--szigoru refuses one on any warning).
// Returns whether it loaded.
bool Betolt(const Olvasas& olvasas, const Forras& fajl, Bemenet<TSzemely>& be, Kornyezet& k);
bool Betolt(const Olvasas& olvasas, const Forras& fajl, Bemenet<std::string>& be, Kornyezet& k);

// Writes the GEDCOM reader's warnings as `csalfa gedcom` writes them: the
// first ones in full, then the line that counts the rest.
template <class Olvasott>
void FigyelmeztetesekIr(const Olvasott& be, std::ostream& hibaKi) {
  for (const std::string& f : be.figyelmeztetesek) hibaKi << f << '\n';
  if (!be.tovabbiFigyelmeztetesek.empty()) hibaKi << be.tovabbiFigyelmeztetesek << '\n';
}

// Reads the GEDCOM file `fajl` as a tree of one line (the father line unless
// `olvasas` says otherwise), writing its warnings as Betolt does; false, with
// the reason written, if it is refused.
bool GedcomVonal(const Olvasas& olvasas, const Forras& fajl, gedcom::Beolvasott& be, Kornyezet& k);

// A GEDCOM person's name as its member form writes it: the tree value's,
// less the blank it begins with; empty for a person the file names not.
inline std::string_view NevSzovege(const TSzemely& ertek) {
  return std::string_view(ertek.nev).substr(ertek.nev.empty() ? 0 : 1);
}

// The member of a GEDCOM input whose name, folded as keres folds it, is
// `nev` folded, or else the one whose name holds it. Throws ParancsHiba when
// none fits, or several, naming at most 20 of them.
int NevSzerint(const std::string& nev, const Bemenet<TSzemely>& be);

// A member named on the command line: its index in 1..N (ASCII digits
// alone), or for a GEDCOM input also its cross-reference, as the file writes
// it, or its name (NevSzerint). Throws ParancsHiba for any other.
template <class T>
int Tag(const std::string& s, const Bemenet<T>& be) {
  if (be.gedcom && !s.empty() && s.front() == '@') {
    const int i = be.azonositok.Keres(s);
    if (i == 0) throw ParancsHiba{szoveg::NincsIlyenAzonosito(csalfa::Lathato(s))};
    return i;
  }
  if constexpr (std::is_same_v<T, TSzemely>) {
    const bool szam = !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (be.gedcom && !szam) return NevSzerint(s, be);
  }
  return Index(s, be.csalad.TagDb());
}

// Appends member `i` as the commands write it. Of a GEDCOM input its index,
// cross-reference, name and life in short: "12 @I12@ Bence Kovacs (*1990)";
// of a tree file its index and its value's display form:
// "3 nev:' Istvan Kovacs' (1905) ".
template <class T>
void TagIr(std::string& ki, int i, const Bemenet<T>& be) {
  ki += std::to_string(i);
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      // Each part with a blank before it, where it says something, its
      // control characters visible: a file's bytes never steer a terminal.
      const auto resz = [&](std::string_view s) {
        if (s.empty()) return;
        ki += ' ';
        csalfa::LathatoHozzafuz(ki, s);
      };
      resz(be.azonositok.Nev(i));
      resz(NevSzovege(be.csalad.TagErtek(i)));
      const auto j = static_cast<std::size_t>(i) - 1;
      if (const std::string elet = Elete(be.szemelyek.Szuletese(j), be.szemelyek.Halala(j)); !elet.empty()) {
        resz("(" + elet + ")");
      }
      return;
    }
  }
  ki += ' ';
  const std::size_t eleje = ki.size();
  using csalfa::Megjelenit;
  Megjelenit(ki, be.csalad.TagErtek(i));
  if (std::any_of(ki.begin() + static_cast<std::ptrdiff_t>(eleje), ki.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
    const std::string ertek = ki.substr(eleje);
    ki.resize(eleje);
    csalfa::LathatoHozzafuz(ki, ertek);
  }
}

}  // namespace eszkoz

#endif  // ESZKOZ_BEMENET_H
