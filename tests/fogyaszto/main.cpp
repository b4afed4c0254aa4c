// Uses the installed container: exit status 0 when it answers as expected.
#include <csalfa/CsalFa0_mo.h>

int main() {
  TNevFa fa(3);
  fa.BeillesztTag(1, "Anna");
  fa.BeillesztTag(2, "Bela");
  fa.BeillesztKapcs(1, 2);
  return fa.OsSzulo(1) == 2 && fa.OseE(1, 2) && fa.CsaladokSzama() == 1 ? 0 : 1;
}
