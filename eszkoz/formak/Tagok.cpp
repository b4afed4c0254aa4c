// A member for scripts: its fields from what the input records.
#include "eszkoz/formak/Tagok.h"

#include <string>
#include <string_view>

#include <csalfa/detail/Elofeltetel.h>
#include <gedcom/Szemely.h>
#include <genealogia/Datumok.h>

namespace eszkoz {
namespace {

// Turns one member of a loaded input into the keys of a JSON object or the cells of a
// tab-separated line. TagMezoi and TagTsv are overloaded on the input's value type, and for
// TSzemely they branch again on be.gedcom, since only then do they read the person records and the
// xref. TagMezoi needs an object already open in the writer and leaves it open; TagTsv appends to
// the caller's string without a line end. Only position ties a cell to its column, so TsvFejlec
// and TagTsv must keep the same order and the same branches.
const char* PontossagNeve(gedcom::Pontossag p) {
  switch (p) {
    case gedcom::Pontossag::korul:
      return "korul";
    case gedcom::Pontossag::elott:
      return "elott";
    case gedcom::Pontossag::utan:
      return "utan";
    case gedcom::Pontossag::kozott:
      return "kozott";
    case gedcom::Pontossag::pontos:
      break;
  }
  return "pontos";
}

// An event that is not recorded leaves no key at all, while a recorded one with neither date nor
// place still gets an object with its jelleg. With helyettes set, the key stays "szuletes" but
// jelleg says "kereszteles".
void Esemeny(JsonIro& j, std::string_view kulcs, const gedcom::Esemeny& e, const char* jelleg, const char* helyette) {
  if (!e.ismert) return;
  j.Kulcs(kulcs).Objektum();
  if (!e.datum.szoveg.empty()) {
    j.Kulcs("datum").Szoveg(e.datum.szoveg);
    j.Kulcs("datumMagyarul").Szoveg(genealogia::MagyarDatum(e.datum.szoveg));
  }
  if (e.datum.ev != 0) j.Kulcs("ev").Szam(e.datum.ev);
  if (e.datum.ev2 != 0) j.Kulcs("ev2").Szam(e.datum.ev2);
  if (!e.hely.empty()) j.Kulcs("hely").Szoveg(e.hely);
  j.Kulcs("jelleg").Szoveg(e.helyettes ? helyette : jelleg);
  if (!e.datum.szoveg.empty()) j.Kulcs("pontossag").Szoveg(PontossagNeve(e.datum.pontossag));
  j.Vege();
}

// The tab goes before the cell, so the index, first on the line, is appended without this function
// and no tab ends the line.
void Mezo(std::string& ki, std::string_view s) {
  ki += '\t';
  TsvMezo(ki, s);
}

// Writes three cells whatever is known: a year of 0 becomes an empty cell, so the columns after it
// keep their place.
void EsemenyTsv(std::string& ki, const gedcom::Esemeny& e) {
  Mezo(ki, e.datum.szoveg);
  Mezo(ki, e.datum.ev != 0 ? std::to_string(e.datum.ev) : std::string());
  Mezo(ki, e.hely);
}

}  // namespace

const char* NemSzava(gedcom::Nem nem) {
  switch (nem) {
    case gedcom::Nem::ferfi:
      return "ferfi";
    case gedcom::Nem::no:
      return "no";
    case gedcom::Nem::egyeb:
      return "egyeb";
    case gedcom::Nem::ismeretlen:
    case gedcom::Nem::nemTudott:
      break;
  }
  return "ismeretlen";
}

void TagMezoi(JsonIro& j, int i, const Bemenet<TSzemely>& be) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  j.Kulcs("index").Szam(i);
  const TSzemely ertek = be.csalad.TagErtek(i);
  if (!be.gedcom) {
    j.Kulcs("nev").Szoveg(NevSzovege(ertek));
    if (ertek.szam != 0) j.Kulcs("szuletes").Objektum().Kulcs("ev").Szam(ertek.szam).Vege();
    return;
  }
  // Members count from 1 and the person records from 0: member 1 is szemelyek[0].
  const gedcom::Szemely sz = be.szemelyek[static_cast<std::size_t>(i) - 1];
  j.Kulcs("xref").Szoveg(be.azonositok.Nev(i));
  j.Kulcs("nev").Szoveg(NevSzovege(ertek));
  j.Kulcs("vezeteknev").Szoveg(sz.vezeteknev);
  j.Kulcs("utonev").Szoveg(sz.utonev);
  j.Kulcs("nem").Szoveg(NemSzava(sz.nem));
  Esemeny(j, "szuletes", sz.szuletes, "szuletes", "kereszteles");
  Esemeny(j, "halal", sz.halal, "halal", "temetes");
}

void TagMezoi(JsonIro& j, int i, const Bemenet<std::string>& be) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  j.Kulcs("index").Szam(i);
  j.Kulcs("nev").Szoveg(be.csalad.TagErtek(i));
}

std::string TsvFejlec(const Bemenet<TSzemely>& be) {
  if (!be.gedcom) return "index\tnev\tszuletes_ev";
  return "index\txref\tnev\tvezeteknev\tutonev\tnem\tszuletes_datum\tszuletes_ev\tszuletes_hely\thalal_datum\t"
         "halal_ev\thalal_hely";
}

std::string TsvFejlec(const Bemenet<std::string>&) { return "index\tnev"; }

void TagTsv(std::string& ki, int i, const Bemenet<TSzemely>& be) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  ki += std::to_string(i);
  const TSzemely ertek = be.csalad.TagErtek(i);
  if (!be.gedcom) {
    Mezo(ki, NevSzovege(ertek));
    Mezo(ki, ertek.szam != 0 ? std::to_string(ertek.szam) : std::string());
    return;
  }
  const gedcom::Szemely sz = be.szemelyek[static_cast<std::size_t>(i) - 1];
  Mezo(ki, be.azonositok.Nev(i));
  Mezo(ki, NevSzovege(ertek));
  Mezo(ki, sz.vezeteknev);
  Mezo(ki, sz.utonev);
  Mezo(ki, NemSzava(sz.nem));
  EsemenyTsv(ki, sz.szuletes);
  EsemenyTsv(ki, sz.halal);
}

void TagTsv(std::string& ki, int i, const Bemenet<std::string>& be) {
  CSALFA_EXPECTS(1 <= i && i <= be.csalad.TagDb());
  ki += std::to_string(i);
  Mezo(ki, be.csalad.TagErtek(i));
}

}  // namespace eszkoz
