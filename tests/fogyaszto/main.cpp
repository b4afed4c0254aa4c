// Uses the installed package, its container, person record, GEDCOM reader and genealogy library: exit status 0 when
// each answers as expected.
#include <csalfa/CsalFa0_mo.h>
#include <csalfa/CsaladFa.h>
#include <csalfa/FaFajl.h>
#include <csalfa/Verzio.h>
#include <gedcom/Gedcom.h>
#include <gedcom/GedcomIras.h>
#include <gedcom/Szemely.h>
#include <genealogia/Csoportok.h>
#include <genealogia/Elrendezes.h>
#include <genealogia/Kereses.h>
#include <genealogia/Rokonsag.h>
#include <genealogia/Szavak.h>
#include <szemely/TSzemely.h>

#include <cstdio>
#include <string>
#include <vector>

static_assert(CSALFA_VERSION_MAJOR >= 1, "a version of the package");

int main() {
  TNevFa fa(3);
  fa.BeillesztTag(1, "Anna");
  fa.BeillesztTag(2, "Bela");
  fa.BeillesztKapcs(1, 2);
  if (!(fa.OsSzulo(1) == 2 && fa.OseE(1, 2) && fa.CsaladokSzama() == 1)) return 1;
  // Saved and loaded back quietly, the reason returned as a value.
  fa.BeillesztTag(3, "Cili");
  if (csalfa::FaMent("fogyaszto.csfa", fa)) return 2;
  TNevFa vissza;
  if (csalfa::FaBetolt("fogyaszto.csfa", vissza) || vissza.TagDb() != 3 || vissza.TagSzuloje(1) != 2) return 3;
  const auto hiba = csalfa::FaBetolt("nincs-ilyen.csfa", vissza);
  std::remove("fogyaszto.csfa");
  if (!hiba || hiba->sor != 0 || vissza.TagDb() != 3) return 4;

  // A family with both parents, written as GEDCOM and read back with its persons.
  csalfa::CsaladFa<TSzemely> csalad(3);
  csalad.BeillesztTag(1, TSzemely(1900, " Janos Kovacs"));
  csalad.BeillesztTag(2, TSzemely(1902, " Maria Szabo"));
  csalad.BeillesztTag(3, TSzemely(1930, " Peter Kovacs"));
  csalad.BeillesztApa(3, 1);
  csalad.BeillesztAnya(3, 2);
  if (gedcom::GedcomMent("fogyaszto.ged", csalad)) return 5;
  const gedcom::CsaladBeolvasott be = gedcom::GedcomCsaladBeolvas("fogyaszto.ged");
  std::remove("fogyaszto.ged");
  if (!be.SikeresE() || be.csalad.Apja(3) != 1 || be.csalad.Anyja(3) != 2) return 6;
  const gedcom::Szemely peter = be.szemelyek[2];
  if (peter.szuletes.datum.ev != 1930 || peter.szuloCsalad != 0 || be.csaladok.size() != 1) return 7;

  // The genealogy: a name found as search folds it, the family as one group,
  // and its layout, the child below its parents.
  if (genealogia::Egyszerusit("P\xC3\xA9ter KOV\xC3\x81"
                              "CS") != "peter kovacs")
    return 8;
  const genealogia::Csoportok csoportok = genealogia::CsoportokOf(be.csalad);
  if (csoportok.meret.size() != 1 || csoportok.meret[0] != 3) return 9;
  genealogia::Graf graf;
  graf.csucsok.assign(3, {120, 36});
  graf.elek = {{0, 2}, {1, 2}};
  const genealogia::Elrendezes e = genealogia::Elrendez(graf);
  if (!(e.helyek[2].y > e.helyek[0].y && e.keresztezesek == 0)) return 10;
  // How Janos is related to Peter, and in words.
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const genealogia::Rokonsagok k = genealogia::RokonsagaOf(r, 1, 3);
  if (k.vonalak.size() != 1 || k.vonalak[0].fajta != genealogia::Kapcsolat::ver) return 11;
  if (genealogia::RokonsagSzavak(k) != std::vector<std::string>{"szülője"}) return 12;
  return 0;
}
