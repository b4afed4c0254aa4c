// Uses the installed container: exit status 0 when it answers as expected.
#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FaFajl.h>

#include <cstdio>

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
  return hiba && hiba->sor == 0 && vissza.TagDb() == 3 ? 0 : 4;
}
