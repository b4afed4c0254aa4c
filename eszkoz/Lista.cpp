// The lista command: every member of a tree, in the demonstration's listing form.
#include <csalfa/Lista.h>

#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/Lathato.h>
#include <gedcom/Gedcom.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/FaFajlok.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

template <class T>
void Listaz(const std::string& fajl, const CsalFa<T>& fa, Kornyezet& k) {
  Kimenet ki(k.ki);
  csalfa::ListaIr(csalfa::Lathato(fajl), fa, [&ki](std::string_view sor) { ki << sor << '\n'; });
}

template <class T>
int Lista(const Forras& fajl, Kornyezet& k) {
  CsalFa<T> fa;
  if (!FaBetoltes(fajl.Ut(), fa, k.hibaKi, fajl.Nev())) return kHibasFajl;
  Listaz(fajl.Nev(), fa, k);
  return kRendben;
}

}  // namespace

int ListaParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 1, "egy fafajlt");
  const Forras& fajl = *a.forras;
  if (a.olvasas.gedcom) {
    // A listing shows one parent a member: the father line, or the mother line.
    gedcom::Beolvasott be;
    if (!GedcomVonal(a.olvasas, fajl, be, k)) return kHibasFajl;
    Listaz(fajl.Nev(), be.fa, k);
    return kRendben;
  }
  return a.nevfa ? Lista<std::string>(fajl, k) : Lista<TSzemely>(fajl, k);
}

}  // namespace eszkoz
