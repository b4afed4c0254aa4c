// GEDCOM persons in the csalfa tool: their lives in short.
#include "eszkoz/formak/Szemelyek.h"

#include <string>

namespace eszkoz {

using gedcom::Pontossag;

std::string EvSzoveg(const gedcom::Datum& d) {
  // Appended piece by piece: chains of operator+ on temporaries make g++ 12
  // misjudge the copies at -O3 (-Wrestrict).
  std::string ki;
  const auto ev = [&](const char* elotag, int x) {
    ki += elotag;
    ki += std::to_string(x);
  };
  const int elso = d.ev;
  switch (d.pontossag) {
    case Pontossag::pontos:
      if (elso != 0) ev("", elso);
      break;
    case Pontossag::korul:
      if (elso != 0) ev("kb.", elso);
      break;
    case Pontossag::elott:
      if (elso != 0) ev("<", elso);
      break;
    case Pontossag::utan:
      if (elso != 0) ev(">", elso);
      break;
    case Pontossag::kozott:
      if (elso != 0 && d.ev2 != 0) {
        ev("", elso);
        ev("/", d.ev2);
      } else if (elso != 0) {
        ev(">", elso);
      } else if (d.ev2 != 0) {
        ev("<", d.ev2);
      }
      break;
  }
  return ki;
}

std::string Elete(const gedcom::Esemeny& szuletes, const gedcom::Esemeny& halal) {
  std::string ki;
  if (szuletes.ismert) {
    ki += szuletes.helyettes ? '~' : '*';
    ki += EvSzoveg(szuletes.datum);
  }
  if (halal.ismert) {
    if (!ki.empty()) ki += ' ';
    ki += '+';
    ki += EvSzoveg(halal.datum);
  }
  return ki;
}

}  // namespace eszkoz
