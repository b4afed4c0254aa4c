// The adatok command: the five facts of a tree, over both parents.
#include <algorithm>
#include <string>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <genealogia/Csoportok.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {
namespace {

// The most members on one line of parents from each member up to one with no
// parent: 1 + the longer of its father's and its mother's. Every member once,
// with a stack of its own instead of recursion.
template <class T>
int Generaciok(const csalfa::CsaladFa<T>& cs) {
  const int n = cs.TagDb();
  // Indexed by member, slot 0 unused. A finished length is at least 1, so 0 can stand for not yet
  // known.
  genealogia::TagTabla<int> hossz(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> verem;
  int legtobb = 0;
  for (int i = 1; i <= n; ++i) {
    verem.push_back(i);
    // A member stays on the stack until both its parents have a length, so the parent links must
    // hold no cycle. If 1 has father 2 and mother 3, and 3 has father 2, the stack grows to 1, 2,
    // 3, 2; then 2 gets 1, 3 gets 2, and 1 gets 1 + max(1, 2) = 3.
    while (!verem.empty()) {
      const int x = verem.back();
      // Measured already, from an earlier start or because two descendants both pushed it; the
      // leftover entry is dropped.
      if (hossz[static_cast<std::size_t>(x)] != 0) {
        verem.pop_back();
        continue;
      }
      const int apa = cs.Apja(x);
      const int anya = cs.Anyja(x);
      const bool apaKesz = apa == 0 || hossz[static_cast<std::size_t>(apa)] != 0;
      const bool anyaKesz = anya == 0 || hossz[static_cast<std::size_t>(anya)] != 0;
      if (apaKesz && anyaKesz) {
        hossz[static_cast<std::size_t>(x)] = 1 + std::max(apa == 0 ? 0 : hossz[static_cast<std::size_t>(apa)],
                                                          anya == 0 ? 0 : hossz[static_cast<std::size_t>(anya)]);
        verem.pop_back();
        continue;
      }
      if (!apaKesz) verem.push_back(apa);
      if (!anyaKesz) verem.push_back(anya);
    }
    legtobb = std::max(legtobb, hossz[static_cast<std::size_t>(i)]);
  }
  return legtobb;
}

template <class T>
int Adatok(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const csalfa::CsaladFa<T>& cs = be.csalad;
  const genealogia::Csoportok csoportok = genealogia::CsoportokOf(cs);
  std::size_t legnagyobb = 0;  // ties: the group of the smaller founder, numbered first
  // Only a strictly larger group replaces the current one, so sizes 3, 5, 5 give group 1. With no
  // groups the loop does not run and index 0 points at nothing, which is why the reads below
  // depend on van.
  for (std::size_t g = 1; g < csoportok.meret.size(); ++g) {
    if (csoportok.meret[g] > csoportok.meret[legnagyobb]) legnagyobb = g;
  }
  const bool van = !csoportok.meret.empty();
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum().Kulcs("tagok").Szam(cs.TagDb()).Kulcs("kapcsolatok").Szam(cs.KapcsolatDb());
    j.Kulcs("csaladok")
        .Szam(static_cast<std::int64_t>(csoportok.meret.size()))
        .Kulcs("generaciok")
        .Szam(Generaciok(cs));
    j.Kulcs("legnagyobbCsalad");
    // Without a group the JSON calls Ures in place of the object, while the text form below prints
    // 0 for both the size and the founder.
    if (van) {
      j.Objektum().Kulcs("tagok").Szam(csoportok.meret[legnagyobb]).Kulcs("os");
      TagJson(j, csoportok.alapito[legnagyobb], be);
      j.Vege();
    } else {
      j.Ures();
    }
    j.Vege();
    return kRendben;
  }
  ki << szoveg::kTagok << ": ";
  ki.Szam(cs.TagDb()) << '\n' << szoveg::kKapcsolatok << ": ";
  ki.Szam(cs.KapcsolatDb()) << '\n' << szoveg::kCsoportok << ": ";
  ki.Szam(csoportok.meret.size()) << '\n' << szoveg::kNemzedekek << ": ";
  ki.Szam(Generaciok(cs)) << '\n' << szoveg::kLegnagyobbCsoport << ": ";
  ki.Szam(van ? csoportok.meret[legnagyobb] : 0) << ' ' << szoveg::kTagOse << ": ";
  ki.Szam(van ? csoportok.alapito[legnagyobb] : 0) << "\n";
  return kRendben;
}

}  // namespace

int AdatokParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 1, szoveg::kEgyFa, {Kapcsolo::json});
  // The lambda's argument matters only for its nested type, which picks the Adatok<T> that runs.
  return ErtekTipussal(a, [&](auto t) { return Adatok<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
