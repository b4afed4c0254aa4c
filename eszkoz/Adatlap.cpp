// The adatlap command: a person's card, what the file records of it and of its nearest kin.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/detail/Elofeltetel.h>
#include <gedcom/Szemely.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Adatlap.h"
#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Kimenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szemelyek.h"

namespace eszkoz {
namespace {

// "<date>, <place>", either alone without the comma, "igen" with neither.
std::string Esemenye(const gedcom::Esemeny& e) {
  const std::string& datum = e.datum.szoveg;
  if (datum.empty() && e.hely.empty()) return "igen";
  if (datum.empty() || e.hely.empty()) return datum + e.hely;
  return datum + ", " + e.hely;
}

template <class T>
void Sor(Kimenet& ki, std::string_view cimke, int i, const Bemenet<T>& be) {
  ki << cimke << ": ";
  TagIr(ki.Puffer(), i, be);
  ki << '\n';
}

}  // namespace

void GedcomAdatlap(Kimenet& ki, int i, const Bemenet<TSzemely>& be) {
  CSALFA_EXPECTS(be.gedcom && 1 <= i && i <= be.csalad.TagDb());
  const Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const gedcom::Szemely sz = r.Adat(i);
  Sor(ki, "szemely", i, be);
  if (!sz.utonev.empty() || !sz.vezeteknev.empty()) ki << "nev: " << sz.utonev << " /" << sz.vezeteknev << "/\n";
  ki << "nem: " << (sz.nem == gedcom::Nem::ferfi ? "ferfi" : sz.nem == gedcom::Nem::no ? "no" : "ismeretlen") << '\n';
  if (sz.szuletes.ismert)
    ki << (sz.szuletes.helyettes ? "kereszteles: " : "szuletes: ") << Esemenye(sz.szuletes) << '\n';
  if (sz.halal.ismert) ki << (sz.halal.helyettes ? "temetes: " : "halal: ") << Esemenye(sz.halal) << '\n';
  if (const int apa = be.csalad.Apja(i); apa != 0) Sor(ki, "apa", apa, be);
  if (const int anya = be.csalad.Anyja(i); anya != 0) Sor(ki, "anya", anya, be);
  const std::vector<int> testverek = r.Testverei(i);
  for (const int t : testverek) {
    if (r.TestverekE(i, t)) Sor(ki, "testver", t, be);
  }
  for (const int t : testverek) {
    if (r.FeltestverekE(i, t)) Sor(ki, "feltestver", t, be);
  }
  for (const int c : sz.csaladjai) {
    const gedcom::Csalad cs = be.csaladok[static_cast<std::size_t>(c)];
    const int masik = cs.ferj == i ? cs.feleseg : cs.ferj;
    if (masik != 0 && masik != i) {
      Sor(ki, "hazastars", masik, be);
    } else {
      ki << "hazastars: ismeretlen\n";
    }
    if (cs.hazassag.ismert) ki << "hazassag: " << Esemenye(cs.hazassag) << '\n';
    if (cs.valas) ki << "valas: igen\n";
    for (const int gy : cs.gyermekek) Sor(ki, "gyermek", gy, be);
  }
}

namespace {

template <class T>
void FaAdatlap(Kimenet& ki, int i, const Bemenet<T>& be) {
  Sor(ki, "szemely", i, be);
  const int szulo = be.csalad.Apja(i);
  if (szulo != 0) {
    Sor(ki, "szulo", szulo, be);
    for (const csalfa::Tavolsag& t : be.csalad.Utodok(szulo, 1)) {
      if (t.tav == 1 && t.tag != i) Sor(ki, "testver", t.tag, be);
    }
  }
  for (const csalfa::Tavolsag& t : be.csalad.Utodok(i, 1)) {
    if (t.tav == 1) Sor(ki, "gyermek", t.tag, be);
  }
}

template <class T>
int Adatlap(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, a.szavak[0], be, k)) return kHibasFajl;
  const int i = Tag(a.szavak[1], be);
  Kimenet ki(k.ki);
  if constexpr (std::is_same_v<T, TSzemely>) {
    if (be.gedcom) {
      GedcomAdatlap(ki, i, be);
      return kRendben;
    }
  }
  FaAdatlap(ki, i, be);
  return kRendben;
}

}  // namespace

int AdatlapParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(szavak, 2, "egy fafajlt es egy tagot");
  return ErtekTipussal(a, [&](auto t) { return Adatlap<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
