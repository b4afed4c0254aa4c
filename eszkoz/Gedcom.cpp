// The gedcom command: a GEDCOM file saved as a person tree file.
#include <gedcom/Gedcom.h>

#include <ostream>
#include <string>
#include <vector>

#include <csalfa/Lathato.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/FaFajlok.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {

// Parses the command line, reads the GEDCOM file into memory, and saves the tree only once the
// reading has succeeded and, under --szigoru, has given no warnings. Both refusals return before
// FaMentes is reached, which is what makes their message about an unchanged output true. The
// counts go to k.ki last, after the save.
int GedcomParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(szavak, {Kapcsolo::anyai, Kapcsolo::szigoru, Kapcsolo::kodolas}, 2,
                              "egy GEDCOM fajlt es egy kimeneti fafajlt");
  const std::string& be = a.szavak[0];
  const std::string& ki = a.szavak[1];
  if (ki.empty()) throw ParancsHiba{"ures a kimeneti fajl neve"};
  NemAzonos(be, ki);
  const gedcom::Vonal vonal = a.vonal.value_or(gedcom::Vonal::apai);
  const gedcom::Beolvasott olvasott = gedcom::GedcomBeolvas(be, vonal, gedcom::Beallitas{a.kodolas});
  // Written before the success check, so that a refused file still shows its warnings.
  FigyelmeztetesekIr(olvasott, k.hibaKi);
  if (!olvasott.SikeresE()) {
    k.hibaKi << HibaSzoveg(be, *olvasott.hiba) << '\n'
             << "csalfa: a GEDCOM fajl elutasitva, " << csalfa::Lathato(ki) << " valtozatlan\n";
    return kHibasFajl;
  }
  if (a.szigoru && olvasott.figyelmeztetesDb > 0) {
    k.hibaKi << "csalfa: " << olvasott.figyelmeztetesDb << " figyelmeztetes miatt (--szigoru) elutasitva, "
             << csalfa::Lathato(ki) << " valtozatlan\n";
    return kHibasFajl;
  }
  if (!FaMentes(ki, olvasott.fa, k.hibaKi)) return kHibasFajl;
  int kapcsolatok = 0;
  // Members are numbered from 1 and a parent of 0 means none. Three members with parents 0, 1 and
  // 1 give two links.
  for (int i = 1; i <= olvasott.fa.TagDb(); ++i) kapcsolatok += olvasott.fa.TagSzuloje(i) != 0 ? 1 : 0;
  Kimenet kimenet(k.ki);
  kimenet << "szemelyek: ";
  kimenet.Szam(olvasott.fa.TagDb()) << "\nkapcsolatok: ";
  kimenet.Szam(kapcsolatok) << "\ncsaladok: ";
  kimenet.Szam(olvasott.fa.CsaladokSzama()) << "\nfigyelmeztetesek: ";
  kimenet.Szam(olvasott.figyelmeztetesDb) << '\n';
  return kRendben;
}

}  // namespace eszkoz
