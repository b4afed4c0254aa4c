// The csalfa tool's tree files: loaded and saved quietly, with the tool's own notices and reasons.
#ifndef ESZKOZ_FAFAJLOK_H
#define ESZKOZ_FAFAJLOK_H

#include <ostream>
#include <string>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FaFajl.h>
#include <csalfa/Lathato.h>

namespace eszkoz {

// Loads the tree file `fajl` into `fa`, with the notice "CsalFa(<file>)
// feltoltes." on `hibaKi`, and on failure the reason ("<file>:<line>: ..." or,
// for a file that cannot be opened, "<file>: ...") and the loader's failure
// line. Returns whether it loaded.
template <class T>
bool FaBetoltes(const std::string& fajl, CsalFa<T>& fa, std::ostream& hibaKi) {
  const std::string nev = csalfa::Lathato(fajl);
  hibaKi << "CsalFa(" << nev << ") feltoltes.\n";
  const auto hiba = csalfa::FaBetolt(fajl, fa);
  if (!hiba) return true;
  hibaKi << nev;
  if (hiba->sor > 0) hibaKi << ':' << hiba->sor;
  hibaKi << ": " << hiba->ok << "\n!!! A feltoltes sikertelen. Valtozatlan CsalFa. !!!\n";
  return false;
}

// Saves `fa` as the tree file `fajl`, with the notice "CsalFa(<file>) mentes."
// on `hibaKi`, and on failure the reason and the saver's failure line.
// Returns whether it saved.
template <class T>
bool FaMentes(const std::string& fajl, const CsalFa<T>& fa, std::ostream& hibaKi) {
  const std::string nev = csalfa::Lathato(fajl);
  hibaKi << "CsalFa(" << nev << ") mentes.\n";
  const auto hiba = csalfa::FaMent(fajl, fa);
  if (!hiba) return true;
  hibaKi << nev << ": " << hiba->ok << "\n!!! A mentes sikertelen. A fajl valtozatlan. !!!\n";
  return false;
}

// Throws ParancsHiba when `ki` names the file `be` names, by whatever path:
// writing it would destroy the input.
void NemAzonos(const std::string& be, const std::string& ki);

}  // namespace eszkoz

#endif  // ESZKOZ_FAFAJLOK_H
