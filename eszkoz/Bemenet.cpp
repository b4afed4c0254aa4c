// What a command of the csalfa tool reads.
#include "eszkoz/Bemenet.h"

#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include <csalfa/Lathato.h>
#include <csalfa/Lista.h>

#include "eszkoz/FaFajlok.h"

namespace eszkoz {
namespace {

// Writes the reader's warnings, and refuses on any with --szigoru.
template <class Olvasott>
bool Figyelmeztetesek(const Olvasas& o, const std::string& fajl, const Olvasott& be, Kornyezet& k) {
  FigyelmeztetesekIr(be, k.hibaKi);
  if (!be.SikeresE()) {
    k.hibaKi << HibaSzoveg(fajl, *be.hiba) << "\ncsalfa: a GEDCOM fajl elutasitva\n";
    return false;
  }
  if (o.szigoru && be.figyelmeztetesDb > 0) {
    k.hibaKi << "csalfa: " << be.figyelmeztetesDb << " figyelmeztetes miatt (--szigoru) elutasitva\n";
    return false;
  }
  return true;
}

template <class T>
bool FaBol(const std::string& fajl, Bemenet<T>& be, Kornyezet& k) {
  CsalFa<T> fa;
  if (!FaBetoltes(fajl, fa, k.hibaKi)) return false;
  be.csalad = csalfa::CsaladFa<T>(std::move(fa));
  return true;
}

}  // namespace

Argumentumok BemenetiParancssor(const std::vector<std::string>& szavak, std::size_t db, const char* mik,
                                std::initializer_list<Kapcsolo> sajat) {
  std::vector<Kapcsolo> engedett;
  engedett.reserve(5 + sajat.size());
  for (const Kapcsolo k : {Kapcsolo::nevfa, Kapcsolo::apai, Kapcsolo::anyai, Kapcsolo::szigoru, Kapcsolo::kodolas}) {
    engedett.push_back(k);
  }
  for (const Kapcsolo k : sajat) engedett.push_back(k);
  Argumentumok a = Bont(szavak, engedett, db, mik);
  a.olvasas = OlvasasOf(a, a.szavak[0]);
  return a;
}

bool GedcomVonal(const Olvasas& o, const std::string& fajl, gedcom::Beolvasott& be, Kornyezet& k) {
  be = gedcom::GedcomBeolvas(fajl, o.vonal.value_or(gedcom::Vonal::apai), o.gedcomBeallitas);
  return Figyelmeztetesek(o, fajl, be, k);
}

bool Betolt(const Olvasas& o, const std::string& fajl, Bemenet<TSzemely>& be, Kornyezet& k) {
  if (!o.gedcom) return FaBol(fajl, be, k);
  be.gedcom = true;
  if (o.vonal) {
    gedcom::Beolvasott vonal;
    if (!GedcomVonal(o, fajl, vonal, k)) return false;
    be.csalad = csalfa::CsaladFa<TSzemely>(std::move(vonal.fa));
    be.azonositok = std::move(vonal.azonositok);
    return true;
  }
  gedcom::CsaladBeolvasott csalad = gedcom::GedcomCsaladBeolvas(fajl, o.gedcomBeallitas);
  if (!Figyelmeztetesek(o, fajl, csalad, k)) return false;
  be.csalad = std::move(csalad.csalad);
  be.azonositok = std::move(csalad.azonositok);
  be.ketSzulo = true;
  return true;
}

bool Betolt(const Olvasas&, const std::string& fajl, Bemenet<std::string>& be, Kornyezet& k) {
  return FaBol(fajl, be, k);
}

}  // namespace eszkoz
