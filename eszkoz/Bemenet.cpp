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

constexpr Kapcsolo kBemenet[] = {{"--nevfa"}, {"--apai"}, {"--anyai"}, {"--szigoru"}};

// Writes the reader's warnings, and refuses on any with --szigoru.
template <class Olvasott>
bool Figyelmeztetesek(const Argumentumok& a, const std::string& fajl, const Olvasott& be, Kornyezet& k) {
  FigyelmeztetesekIr(be, k.hibaKi);
  if (!be.SikeresE()) {
    k.hibaKi << HibaSzoveg(fajl, *be.hiba) << "\ncsalfa: a GEDCOM fajl elutasitva\n";
    return false;
  }
  if (a.Van("--szigoru") && be.figyelmeztetesDb > 0) {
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

bool GedcomE(const std::string& fajl) {
  if (fajl.size() < 4) return false;
  std::string vege = fajl.substr(fajl.size() - 4);
  for (char& c : vege) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return vege == ".ged";
}

std::vector<Kapcsolo> BemenetKapcsolok(std::initializer_list<Kapcsolo> sajat) {
  std::vector<Kapcsolo> ki(std::begin(kBemenet), std::end(kBemenet));
  ki.insert(ki.end(), sajat.begin(), sajat.end());
  return ki;
}

void KapcsolokIllenek(const Argumentumok& a, const std::string& fajl) {
  if (GedcomE(fajl)) {
    if (a.Van("--nevfa")) throw ParancsHiba{"a --nevfa GEDCOM fajlra nem ervenyes: " + csalfa::Lathato(fajl)};
    if (a.Van("--apai") && a.Van("--anyai")) throw ParancsHiba{"a --apai es a --anyai egyutt nem ervenyes"};
    return;
  }
  for (const char* k : {"--apai", "--anyai", "--szigoru"}) {
    if (a.Van(k)) throw ParancsHiba{std::string("a ") + k + " csak GEDCOM fajlra ervenyes: " + csalfa::Lathato(fajl)};
  }
}

Argumentumok BemenetiParancssor(const std::vector<std::string>& szavak, std::size_t db, const char* mik,
                                std::initializer_list<Kapcsolo> sajat) {
  Argumentumok a = Bont(szavak, BemenetKapcsolok(sajat));
  SzoDb(a, db, mik);
  KapcsolokIllenek(a, a.szavak[0]);
  return a;
}

bool GedcomVonal(const Argumentumok& a, const std::string& fajl, gedcom::Beolvasott& be, Kornyezet& k) {
  be = gedcom::GedcomBeolvas(fajl, a.Van("--anyai") ? gedcom::Vonal::anyai : gedcom::Vonal::apai);
  return Figyelmeztetesek(a, fajl, be, k);
}

bool Betolt(const Argumentumok& a, const std::string& fajl, Bemenet<TSzemely>& be, Kornyezet& k) {
  if (!GedcomE(fajl)) return FaBol(fajl, be, k);
  be.gedcom = true;
  if (a.Van("--apai") || a.Van("--anyai")) {
    gedcom::Beolvasott vonal;
    if (!GedcomVonal(a, fajl, vonal, k)) return false;
    be.csalad = csalfa::CsaladFa<TSzemely>(std::move(vonal.fa));
    be.azonositok = std::move(vonal.azonositok);
    return true;
  }
  gedcom::CsaladBeolvasott csalad = gedcom::GedcomCsaladBeolvas(fajl);
  if (!Figyelmeztetesek(a, fajl, csalad, k)) return false;
  be.csalad = std::move(csalad.csalad);
  be.azonositok = std::move(csalad.azonositok);
  be.ketSzulo = true;
  return true;
}

bool Betolt(const Argumentumok&, const std::string& fajl, Bemenet<std::string>& be, Kornyezet& k) {
  return FaBol(fajl, be, k);
}

}  // namespace eszkoz
