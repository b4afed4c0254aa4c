// The csalfa tool's tree files: loaded and saved quietly, with the tool's own notices and reasons.
#ifndef ESZKOZ_FORMAK_FAFAJLOK_H
#define ESZKOZ_FORMAK_FAFAJLOK_H

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FaFajl.h>
#include <csalfa/FajlHiba.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/Utf8.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Szovegek.h"

namespace eszkoz {

// A fault of the file `fajl` as the tool writes it: "<file>:<line>: <reason>",
// or "<file>: <reason>" for one without a line.
inline std::string HibaSzoveg(const std::string& fajl, const csalfa::FajlHiba& hiba) {
  // Appended piece by piece: a chain of operator+ makes g++ 12 misjudge the
  // copies (-Wrestrict).
  std::string ki = csalfa::Lathato(fajl);
  if (hiba.sor > 0) {
    ki += ':';
    ki += std::to_string(hiba.sor);
  }
  ki += ": ";
  ki += hiba.ok;
  return ki;
}

inline std::string& Szovege(TSzemely& sz) { return sz.nev; }
inline std::string& Szovege(std::string& szo) { return szo; }

// No output may hold bytes that are not UTF-8 (a picture's XML would not be
// well-formed): in a value of `fa` that has any, each run becomes U+FFFD, with
// a warning on `hibaKi` naming the member, as a tree file's loader keeps no
// member's line; of more than 100, the rest are counted.
template <class T>
void Utf8reJavit(const std::string& nev, CsalFa<T>& fa, std::ostream& hibaKi) {
  constexpr std::size_t kKiirt = 100;
  std::size_t db = 0;
  for (int i = 1; i <= fa.TagDb(); ++i) {
    if (!fa.DefinialtTagE(i)) continue;
    T ertek = fa.TagErtek(i);
    std::string& szoveg = Szovege(ertek);
    if (csalfa::detail::Utf8E(szoveg)) continue;
    if (++db <= kKiirt) {
      hibaKi << nev << ": " << szoveg::NemUtf8Ertek(i) << '\n';
    }
    szoveg = csalfa::detail::Utf8Javitott(szoveg);
    fa.BeillesztTag(i, std::move(ertek));
  }
  if (db > kKiirt) hibaKi << nev << ": " << szoveg::EsMegIlyenTag(db - kKiirt) << '\n';
}

// Loads the tree file `fajl` into `fa`, with the notice "CsalFa(<file>)
// feltöltés." on `hibaKi`, and on failure the reason ("<file>:<line>: ..." or,
// for a file that cannot be opened, "<file>: ...") and the loader's failure
// line, the file called `megjeleno` where that is given. Values that are not
// UTF-8 are mended (Utf8reJavit). Returns whether it loaded.
template <class T>
bool FaBetoltes(const std::string& fajl, CsalFa<T>& fa, std::ostream& hibaKi, const std::string& megjeleno = {}) {
  const std::string& cim = megjeleno.empty() ? fajl : megjeleno;
  const std::string nev = csalfa::Lathato(cim);
  hibaKi << "CsalFa(" << nev << ") " << szoveg::kFeltoltes << '\n';
  const auto hiba = csalfa::FaBetolt(fajl, fa);
  if (!hiba) {
    Utf8reJavit(nev, fa, hibaKi);
    return true;
  }
  hibaKi << HibaSzoveg(cim, *hiba) << '\n' << szoveg::kFeltoltesSikertelen << '\n';
  return false;
}

// Saves `fa` as the tree file `fajl`, with the notice "CsalFa(<file>) mentés."
// on `hibaKi`, and on failure the reason and the saver's failure line, the
// file called `megjeleno` where that is given. Returns whether it saved.
template <class T>
bool FaMentes(const std::string& fajl, const CsalFa<T>& fa, std::ostream& hibaKi, const std::string& megjeleno = {}) {
  const std::string nev = csalfa::Lathato(megjeleno.empty() ? fajl : megjeleno);
  hibaKi << "CsalFa(" << nev << ") " << szoveg::kMentes << '\n';
  const auto hiba = csalfa::FaMent(fajl, fa);
  if (!hiba) return true;
  hibaKi << nev << ": " << hiba->ok << '\n' << szoveg::kMentesSikertelen << '\n';
  return false;
}

// Throws ParancsHiba when `ki` names the file `be` names, by whatever path,
// or for a `be` of "-" the file standard input is redirected from (on
// POSIX systems): writing it would destroy the input.
void NemAzonos(const std::string& be, const std::string& ki);

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_FAFAJLOK_H
