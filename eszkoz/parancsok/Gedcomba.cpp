// The gedcomba command: a tree file or a family written back out as a GEDCOM file.
#include <gedcom/GedcomIras.h>

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FajlHiba.h>
#include <gedcom/Gedcom.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/FaFajlok.h"
#include "eszkoz/formak/Json.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {
namespace {

// Reports how writing `ki` went, and counts what was written.
int Eredmeny(const std::optional<csalfa::FajlHiba>& hiba, const Cel& ki, int tagok, int kapcsolatok, bool json,
             Kornyezet& k) {
  if (hiba) return Valtozatlan(k, ki.Nev(), hiba->ok);
  if (!ki.Kiad(k)) return kHibasFajl;
  SzamokIr(ki.Jelentes(k), json,
           {{"szemelyek", szoveg::kSzemelyek, tagok}, {"kapcsolatok", szoveg::kKapcsolatok, kapcsolatok}});
  return kRendben;
}

template <class T>
int Kapcsolatai(const CsalFa<T>& fa) {
  int db = 0;
  for (int i = 1; i <= fa.TagDb(); ++i) db += fa.TagSzuloje(i) != 0 ? 1 : 0;
  return db;
}

}  // namespace

int GedcombaParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(
      szavak, {Kapcsolo::nevfa, Kapcsolo::apai, Kapcsolo::anyai, Kapcsolo::szigoru, Kapcsolo::kodolas, Kapcsolo::json},
      2, szoveg::kFaEsGedcom);
  if (a.szavak[1].empty()) throw ParancsHiba{std::string(szoveg::kUresKimenetiNev)};
  NemAzonos(a.szavak[0], a.szavak[1]);
  const Forras be(a.szavak[0], k);
  const Cel ki(a.szavak[1]);
  // A tree file's links go out as one line of a GEDCOM file, which --apai
  // and --anyai name.
  const Olvasas olvasas = OlvasasOf(a, be.Ut(), be.Nev(), true);
  const gedcom::Vonal vonal = a.vonal.value_or(gedcom::Vonal::apai);
  const bool json = a.forma == Forma::json;

  if (!olvasas.gedcom) {
    // A tree file's links are one line: the fathers, or with --anyai the mothers.
    return ErtekTipussal(a, [&](auto tipus) {
      CsalFa<typename decltype(tipus)::type> fa;
      if (!FaBetoltes(be.Ut(), fa, k.hibaKi, be.Nev())) return static_cast<int>(kHibasFajl);
      return Eredmeny(gedcom::GedcomMent(ki.Ut(), fa, vonal), ki, fa.TagDb(), Kapcsolatai(fa), json, k);
    });
  }
  if (olvasas.vonal) {
    gedcom::Beolvasott olvasott;
    if (!GedcomVonal(olvasas, be, olvasott, k)) return kHibasFajl;
    return Eredmeny(gedcom::GedcomMent(ki.Ut(), olvasott.fa, vonal), ki, olvasott.fa.TagDb(), Kapcsolatai(olvasott.fa),
                    json, k);
  }
  // Both parents: every person with what the reader keeps of it, every
  // family of the file, each with its own cross-reference.
  Bemenet<TSzemely> csalad;
  if (!Betolt(olvasas, be, csalad, k)) return kHibasFajl;
  // A GEDCOM 7 file goes out as 7, its dates in their own grammar.
  const gedcom::GedcomAdatok adatok{csalad.csalad,   csalad.azonositok, csalad.szemelyek,
                                    csalad.csaladok, csalad.het,        &csalad.rekordsorok};
  return Eredmeny(gedcom::GedcomMent(ki.Ut(), adatok), ki, csalad.csalad.TagDb(), csalad.csalad.KapcsolatDb(), json, k);
}

}  // namespace eszkoz
