// The gedcom command: a GEDCOM file saved as a person tree file.
#include <gedcom/Gedcom.h>

#include <ostream>
#include <string>
#include <vector>

#include <csalfa/Lathato.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/FaFajlok.h"
#include "eszkoz/formak/Json.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {

int GedcomParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a =
      Bont(szavak, {Kapcsolo::anyai, Kapcsolo::szigoru, Kapcsolo::kodolas, Kapcsolo::json}, 2, szoveg::kGedcomEsFa);
  // Both names are checked before Forras and Cel are built from them, so a bad pair ends the
  // command before the input is read.
  if (a.szavak[1].empty()) throw ParancsHiba{std::string(szoveg::kUresKimenetiNev)};
  NemAzonos(a.szavak[0], a.szavak[1]);
  const Forras be(a.szavak[0], k);
  const Cel ki(a.szavak[1]);
  // The saved tree keeps one parent per member, so a single line has to be chosen: the fathers'
  // unless the arguments name another.
  const gedcom::Vonal vonal = a.vonal.value_or(gedcom::Vonal::apai);
  gedcom::Beallitas beallitas;
  beallitas.kodolas = a.kodolas;
  beallitas.nev = be.Nev();
  const gedcom::Beolvasott olvasott = gedcom::GedcomBeolvas(be.Ut(), vonal, beallitas);
  // Comes before the success check, so the warnings are shown for a refused file too.
  FigyelmeztetesekIr(olvasott, k.hibaKi);
  if (!olvasott.SikeresE()) {
    k.hibaKi << HibaSzoveg(be.Nev(), *olvasott.hiba) << '\n'
             << "csalfa: " << szoveg::kGedcomElutasitva << ", " << csalfa::Lathato(ki.Nev()) << szoveg::kValtozatlan
             << '\n';
    return kHibasFajl;
  }
  // With szigoru a single warning is enough to refuse the file. Like the failure above, this
  // returns before FaMentes, which is what makes the message that the output is unchanged true.
  if (a.szigoru && olvasott.figyelmeztetesDb > 0) {
    k.hibaKi << "csalfa: " << szoveg::FigyelmeztetesMiattElutasitva(olvasott.figyelmeztetesDb) << ", "
             << csalfa::Lathato(ki.Nev()) << szoveg::kValtozatlan << '\n';
    return kHibasFajl;
  }
  // The order matters: Kiad runs only once the tree is saved, and the figures are reported only
  // after both succeed.
  if (!FaMentes(ki.Ut(), olvasott.fa, k.hibaKi, ki.Nev()) || !ki.Kiad(k)) return kHibasFajl;
  int kapcsolatok = 0;
  // Each member adds at most one link, to its parent on the chosen line: 5 members of whom 2 have
  // no parent give 3.
  for (int i = 1; i <= olvasott.fa.TagDb(); ++i) kapcsolatok += olvasott.fa.TagSzuloje(i) != 0 ? 1 : 0;
  SzamokIr(ki.Jelentes(k), a.forma == Forma::json,
           {{"szemelyek", szoveg::kSzemelyek, olvasott.fa.TagDb()},
            {"kapcsolatok", szoveg::kKapcsolatok, kapcsolatok},
            {"csaladok", szoveg::kCsaladok, olvasott.fa.CsaladokSzama()},
            {"figyelmeztetesek", szoveg::kFigyelmeztetesek, static_cast<std::int64_t>(olvasott.figyelmeztetesDb)}});
  return kRendben;
}

}  // namespace eszkoz
