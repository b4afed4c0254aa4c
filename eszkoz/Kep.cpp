// The kep command: a tree drawn, as DOT text or through Graphviz as SVG or PNG, written durably.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/Lathato.h>
#include <csalfa/Lista.h>
#include <csalfa/detail/BiztosIras.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Dot.h"
#include "eszkoz/FaFajlok.h"
#include "eszkoz/Folyamat.h"
#include "eszkoz/Parancs.h"

namespace eszkoz {
namespace {

// Writes `dot` into `cel`, itself for .dot, else drawn by Graphviz's dot into
// `formatum`. Whatever dot draws comes back through a pipe and reaches the
// file through the durable writer, so that every write and the flush are
// checked: a picture cut short by a full disk is a failure, and the old one
// stays.
int Rajzol(const std::string& dot, const std::string& cel, std::string_view formatum, Kornyezet& k) {
  const auto hibas = [&](const std::string& ok) {
    k.hibaKi << "csalfa: " << csalfa::Lathato(cel) << ": " << ok << '\n';
    return kHibasFajl;
  };
  csalfa::detail::BiztosIras iras;
  if (!iras.Nyit(cel)) return hibas(iras.Hiba());
  if (formatum == "dot") {
    if (!iras.Ir(dot) || !iras.Lezar()) return hibas(iras.Hiba());
    return kRendben;
  }
  bool irva = true;
  bool kapott = false;
  const Futas futas = ProgramFuttat({"dot", "-T" + std::string(formatum)}, dot, [&](std::string_view darab) {
    kapott = true;
    irva = iras.Ir(darab);
    return irva;
  });
  if (!irva) return hibas(iras.Hiba());
  if (futas.eredmeny == Futas::Eredmeny::nincs) {
    return hibas("a Graphviz 'dot' programja nem talalhato; telepitse a graphviz csomagot (apt-get install graphviz)");
  }
  if (futas.eredmeny == Futas::Eredmeny::hiba) return hibas(futas.hiba);
  if (!kapott) return hibas("a dot program nem rajzolt semmit");
  if (!iras.Lezar()) return hibas(iras.Hiba());
  return kRendben;
}

template <class T>
int Kep(const Argumentumok& a, std::string_view formatum, Kornyezet& k) {
  const std::string& fajl = a.szavak[0];
  CsalFa<T> fa;
  if (!FaBetoltes(fajl, fa, k.hibaKi)) return kHibasFajl;
  std::vector<int> os;
  std::vector<int> melyseg;
  csalfa::OsokEsMelysegek(fa, os, melyseg);
  const std::string* csalad = a.Ertek("--csalad");
  const int csak = csalad != nullptr ? os[static_cast<std::size_t>(Index(*csalad, fa.TagDb()))] : 0;
  return Rajzol(Dot(fa, os, csak), a.szavak[1], formatum, k);
}

}  // namespace

int KepParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(szavak, {{"--nevfa"}, {"--csalad", "a tag indexe"}});
  SzoDb(a, 2, "egy fafajlt es egy kimeneti fajlt");
  const std::string& cel = a.szavak[1];
  const std::string kiterjesztes = std::filesystem::path(cel).extension().string();
  if (kiterjesztes != ".dot" && kiterjesztes != ".svg" && kiterjesztes != ".png") {
    throw ParancsHiba{"a kimenet kiterjesztese .dot, .svg vagy .png legyen: " + csalfa::Lathato(cel)};
  }
  NemAzonos(a.szavak[0], cel);
  const std::string_view formatum = std::string_view(kiterjesztes).substr(1);
  return a.Van("--nevfa") ? Kep<std::string>(a, formatum, k) : Kep<TSzemely>(a, formatum, k);
}

}  // namespace eszkoz
