// The adatlap command: a person's card, what the input records of it and of its nearest kin.
#include "eszkoz/parancsok/Adatlap.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/Elofeltetel.h>
#include <gedcom/Szemely.h>
#include <genealogia/Adatlap.h>
#include <genealogia/Datumok.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {
namespace {

// "<date>, <place>", the date in Hungarian, either alone without the
// comma, "igen" with neither.
std::string Esemenye(const gedcom::Esemeny& e) {
  const std::string datum = genealogia::MagyarDatum(e.datum.szoveg);
  if (datum.empty() && e.hely.empty()) return std::string(szoveg::kIgen);
  if (datum.empty() || e.hely.empty()) return datum + e.hely;
  return datum + ", " + e.hely;
}

// A sex in words, as a card reads it.
std::string_view Neme(gedcom::Nem nem) {
  switch (nem) {
    case gedcom::Nem::ferfi:
      return szoveg::kFerfi;
    case gedcom::Nem::no:
      return szoveg::kNo;
    case gedcom::Nem::egyeb:
      return szoveg::kEgyebNem;
    case gedcom::Nem::ismeretlen:
    case gedcom::Nem::nemTudott:
      break;
  }
  return szoveg::kIsmeretlen;
}

// The label a card's line is written with: "" where the siblings stand.
std::string_view Cimkeje(genealogia::AdatlapCimke c) {
  using genealogia::AdatlapCimke;
  switch (c) {
    case AdatlapCimke::szemely:
      return szoveg::kSzemely;
    case AdatlapCimke::nev:
      return szoveg::kNev;
    case AdatlapCimke::nem:
      return szoveg::kNeme;
    case AdatlapCimke::szuletes:
      return szoveg::kSzuletes;
    case AdatlapCimke::kereszteles:
      return szoveg::kKereszteles;
    case AdatlapCimke::halal:
      return szoveg::kHalal;
    case AdatlapCimke::temetes:
      return szoveg::kTemetes;
    case AdatlapCimke::apa:
      return szoveg::kApa;
    case AdatlapCimke::anya:
      return szoveg::kAnya;
    case AdatlapCimke::szulo:
      return szoveg::kSzulo;
    case AdatlapCimke::testverek:
      return "";
    case AdatlapCimke::testver:
      return szoveg::kTestver;
    case AdatlapCimke::feltestver:
      return szoveg::kFeltestver;
    case AdatlapCimke::hazastars:
      return szoveg::kHazastars;
    case AdatlapCimke::hazassag:
      return szoveg::kHazassag;
    case AdatlapCimke::jegyesseg:
      return szoveg::kJegyesseg;
    case AdatlapCimke::jegyes:
      return szoveg::kJegyes;
    case AdatlapCimke::valas:
      return szoveg::kValas;
    case AdatlapCimke::gyermek:
      return szoveg::kGyermek;
  }
  return "";
}

// The card's lines as the tool writes them: a member, or a text.
std::vector<AdatlapSor> Szovegesen(const std::vector<genealogia::AdatlapSor>& sorok) {
  using genealogia::AdatlapCimke;
  std::vector<AdatlapSor> ki;
  ki.reserve(sorok.size());
  for (const genealogia::AdatlapSor& s : sorok) {
    AdatlapSor sor{Cimkeje(s.cimke), {}, s.tag};
    switch (s.cimke) {
      case AdatlapCimke::nev:
        sor.ertek = s.nev;
        break;
      case AdatlapCimke::nem:
        sor.ertek = Neme(s.nem);
        break;
      case AdatlapCimke::szuletes:
      case AdatlapCimke::kereszteles:
      case AdatlapCimke::halal:
      case AdatlapCimke::temetes:
      case AdatlapCimke::hazassag:
      case AdatlapCimke::jegyesseg:
      case AdatlapCimke::valas:
        sor.ertek = Esemenye(s.esemeny);
        break;
      case AdatlapCimke::hazastars:
      case AdatlapCimke::jegyes:
        if (s.tag == 0) sor.ertek = szoveg::kIsmeretlen;
        break;
      default:
        break;
    }
    ki.push_back(std::move(sor));
  }
  return ki;
}

template <class T>
int Adatlap(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int i = Tag(a.szavak[1], be);
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum().Kulcs("szemely");
    TagJson(j, i, be);
    j.Kulcs("sorok").Tomb();
    for (const AdatlapSor& sor : AdatlapSorai(i, be)) {
      j.Objektum().Kulcs("cimke").Szoveg(sor.cimke);
      if (sor.tag != 0) {
        j.Kulcs("tag");
        TagJson(j, sor.tag, be);
      } else {
        j.Kulcs("ertek").Szoveg(sor.ertek);
      }
      j.Vege();
    }
    j.Vege().Vege();
    return kRendben;
  }
  for (const AdatlapSor& sor : AdatlapSorai(i, be)) {
    ki << sor.cimke << ": ";
    if (sor.tag != 0) {
      TagIr(ki.Puffer(), sor.tag, be);
    } else {
      csalfa::LathatoHozzafuz(ki.Puffer(), sor.ertek);
    }
    ki << '\n';
  }
  return kRendben;
}

}  // namespace

std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<TSzemely>& be, genealogia::Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  return Szovegesen(be.gedcom ? genealogia::AdatlapOf({be.csalad, be.szemelyek, be.csaladok}, i, t)
                              : genealogia::FaAdatlapOf(be.csalad, i, t));
}

std::vector<AdatlapSor> AdatlapSorai(int i, const Bemenet<std::string>& be, genealogia::Testverek t) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  return Szovegesen(genealogia::FaAdatlapOf(be.csalad, i, t));
}

int AdatlapParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = BemenetiParancssor(k, szavak, 2, szoveg::kFaEsTag, {Kapcsolo::json});
  return ErtekTipussal(a, [&](auto t) { return Adatlap<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
