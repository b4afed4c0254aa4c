// The lista command: every member of a tree file, in the demonstration's listing form.
#include <csalfa/Lista.h>

#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/Lathato.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/FaFajlok.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

template <class T>
int Lista(const std::string& fajl, Kornyezet& k) {
  CsalFa<T> fa;
  if (!FaBetoltes(fajl, fa, k.hibaKi)) return kHibasFajl;
  Kimenet ki(k.ki);
  csalfa::ListaIr(csalfa::Lathato(fajl), fa, [&ki](std::string_view sor) { ki << sor << '\n'; });
  return kRendben;
}

}  // namespace

int ListaParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(szavak, {{"--nevfa"}});
  SzoDb(a, 1, "egy fafajlt");
  return a.Van("--nevfa") ? Lista<std::string>(a.szavak[0], k) : Lista<TSzemely>(a.szavak[0], k);
}

}  // namespace eszkoz
