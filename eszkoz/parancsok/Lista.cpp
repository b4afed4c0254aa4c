// The lista command: every member of a tree, in the demonstration's listing form.
#include <csalfa/Lista.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/Lathato.h>
#include <gedcom/Gedcom.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/FaFajlok.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {
namespace {

template <class T>
void Listaz(const std::string& fajl, const CsalFa<T>& fa, Kornyezet& k) {
  Kimenet ki(k.ki);
  csalfa::ListaIr(csalfa::Lathato(fajl), fa, [&ki](std::string_view sor) { ki << sor << '\n'; });
}

// The listing for scripts: each member with its parent and its root
// ancestor, as JSON ({"fajl", "tagDb", "tagok", "kapcsolatok"}) or as
// tab-separated lines. `be` holds what a GEDCOM input records of the members;
// the tree `fa` goes into it.
template <class T>
void GepiLista(const std::string& nev, CsalFa<T>&& fa, Bemenet<T>& be, Forma forma, Kornyezet& k) {
  const int n = fa.TagDb();
  const int kapcsolatok = fa.KapcsolatDb();
  std::vector<int> os;
  std::vector<int> melyseg;
  csalfa::OsokEsMelysegek(fa, os, melyseg);
  std::vector<int> szulo(static_cast<std::size_t>(n) + 1, 0);
  std::vector<bool> definialt(static_cast<std::size_t>(n) + 1, false);
  for (int i = 1; i <= n; ++i) {
    szulo[static_cast<std::size_t>(i)] = fa.TagSzuloje(i);
    definialt[static_cast<std::size_t>(i)] = fa.DefinialtTagE(i);
  }
  be.csalad = csalfa::CsaladFa<T>(std::move(fa));
  Kimenet ki(k.ki);
  if (forma == Forma::tsv) {
    const std::string fejlec = TsvFejlec(be);
    ki << "szulo\tos_szulo\t" << fejlec << '\n';
    const auto mezok = static_cast<std::size_t>(std::count(fejlec.begin(), fejlec.end(), '\t'));
    for (int i = 1; i <= n; ++i) {
      const auto x = static_cast<std::size_t>(i);
      ki.Szam(szulo[x]) << '\t';
      if (definialt[x]) {
        ki.Szam(os[x]) << '\t';
        TagTsv(ki.Puffer(), i, be);
      } else {
        // A member never defined: its index alone, the other fields empty.
        ki << '\t';
        ki.Szam(i) << std::string(mezok, '\t');
      }
      ki << '\n';
      ki.Tovabb();
    }
    return;
  }
  JsonIro j(ki.Puffer());
  j.Objektum().Kulcs("fajl").Szoveg(nev).Kulcs("tagDb").Szam(n).Kulcs("tagok").Tomb();
  for (int i = 1; i <= n; ++i) {
    const auto x = static_cast<std::size_t>(i);
    j.Objektum();
    if (definialt[x]) {
      TagMezoi(j, i, be);
      j.Kulcs("osSzulo").Szam(os[x]);
    } else {
      j.Kulcs("index").Szam(i).Kulcs("definialt").Logikai(false);
    }
    j.Kulcs("szulo").Szam(szulo[x]).Vege();
    ki.Tovabb();
  }
  j.Vege().Kulcs("kapcsolatok").Szam(kapcsolatok).Vege();
}

template <class T>
int Lista(const Forras& fajl, Forma forma, Kornyezet& k) {
  CsalFa<T> fa;
  if (!FaBetoltes(fajl.Ut(), fa, k.hibaKi, fajl.Nev())) return kHibasFajl;
  if (forma != Forma::szoveg) {
    Bemenet<T> be;
    GepiLista(fajl.Nev(), std::move(fa), be, forma, k);
    return kRendben;
  }
  Listaz(fajl.Nev(), fa, k);
  return kRendben;
}

}  // namespace

int ListaParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 1, szoveg::kEgyFa, {Kapcsolo::json, Kapcsolo::tsv});
  const Forras& fajl = *a.forras;
  if (a.olvasas.gedcom) {
    // A listing shows one parent a member: the father line, or the mother line.
    gedcom::Beolvasott be;
    if (!GedcomVonal(a.olvasas, fajl, be, k)) return kHibasFajl;
    if (a.forma != Forma::szoveg) {
      Bemenet<TSzemely> bemenet;
      bemenet.gedcom = true;
      bemenet.azonositok = std::move(be.azonositok);
      bemenet.szemelyek = std::move(be.szemelyek);
      bemenet.csaladok = std::move(be.csaladok);
      GepiLista(fajl.Nev(), std::move(be.fa), bemenet, a.forma, k);
      return kRendben;
    }
    Listaz(fajl.Nev(), be.fa, k);
    return kRendben;
  }
  return a.nevfa ? Lista<std::string>(fajl, a.forma, k) : Lista<TSzemely>(fajl, a.forma, k);
}

}  // namespace eszkoz
