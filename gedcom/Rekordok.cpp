// GEDCOM records: persons, families and the header's encoding, read line by line.
#include "gedcom/Rekordok.h"

#include <algorithm>
#include <string>
#include <utility>

#include <csalfa/Lathato.h>
#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Ertekek.h"
#include "gedcom/Szoveg.h"

namespace gedcom {

using csalfa::Lathato;

using csalfa::FajlHiba;

FajlHiba Foglalt(std::string_view azon, std::int64_t sor, std::int64_t elso) {
  return {sor, "a " + Lathato(azon) + " azonosító már foglalt (" + std::to_string(elso) + ". sor)"};
}

void RekordOlvaso::Foglal(std::uintmax_t meret, std::uintmax_t szamozas) {
  // Reserved memory that is never filled costs address space only, and a
  // table that grows copies itself and touches memory twice its size.
  const auto szemelyDb = [](std::uintmax_t bajt) {
    return static_cast<std::size_t>(std::min<std::uintmax_t>(bajt / 128, kMaxSzemely));
  };
  const std::size_t becsult = szemelyDb(meret);
  r_.szemelyek.reserve(becsult);
  r_.adatok.Foglal(becsult);
  r_.csaladAdatok.Foglal(becsult / 2);
  // The kept lines take about the bytes of the file.
  if (tenyek_)
    r_.rekordsorok.Foglal(static_cast<std::size_t>(std::min<std::uintmax_t>(meret + meret / 4, SIZE_MAX / 2)));
  if (ertekCel_ == ErtekCel::fa) {
    r_.fa.Foglal(static_cast<int>(becsult));
  } else {
    r_.ertekek.reserve(becsult);
  }
  r_.famc.reserve(becsult);
  r_.csaladok.reserve(becsult / 2);
  r_.chil.reserve(becsult);
  r_.rekordok.reserve(becsult + becsult / 2);
  r_.rekordSorok.Foglal(becsult + becsult / 2);
  // Cross-references numbered beyond the bytes' own count would be hashed
  // in a table sized for these bytes alone.
  r_.azonositok.Varhato(std::max(becsult, szemelyDb(szamozas)));
}

bool RekordOlvaso::Feldolgoz(const Sor& sor, std::int64_t sorszam, FajlHiba& hiba) {
  if (megtartott_ && sor.szint > 0) {
    Rekordsorok& t = r_.rekordsorok;
    if (sor.szint == t.UtolsoSzint() + 1 && (sor.cimke == "CONC" || sor.cimke == "CONT")) {
      t.Folytat(sor.cimke == "CONT", sor.ertek);
    } else {
      t.Hozzaad(sor.szint, sor.cimke, sor.ertek, sorszam);
    }
  }
  // CONC and CONT extend the value they stand under.
  if (folytatott_ != nullptr) {
    if (sor.szint == folytatottSzint_ + 1 && (sor.cimke == "CONC" || sor.cimke == "CONT")) {
      if (sor.cimke == "CONT") *folytatott_ += '\n';
      *folytatott_ += sor.ertek;
      return true;
    }
    folytatott_ = nullptr;
  }
  if (sor.szint == 0) {
    RekordVege();
    std::optional<FajlHiba> elutasitas = UjRekord(sor, sorszam);
    if (!elutasitas) return true;
    hiba = std::move(*elutasitas);
    return false;
  }
  switch (rekord_) {
    case Fajta::szemely:
      SzemelySor(sor, sorszam);
      break;
    case Fajta::csalad:
      CsaladSor(sor, sorszam);
      break;
    case Fajta::egyeb:
      if (!fejlecben_) break;
      if (sor.szint == 1) {
        if (sor.cimke == "CHAR") CharSor(Vagott(sor.ertek), sorszam);
        gedcAlatt_ = sor.cimke == "GEDC";
      } else if (sor.szint == 2 && gedcAlatt_ && sor.cimke == "VERS") {
        // Each header's version rules the values after it; the file's is its
        // first header's.
        het_ = HetesE(Vagott(sor.ertek));
        if (fejlecDb_ == 1) r_.het = het_;
      }
      break;
    case Fajta::nincs:
      break;
  }
  return true;
}

std::optional<FajlHiba> RekordOlvaso::UjRekord(const Sor& sor, std::int64_t sorszam) {
  fejlecben_ = sor.cimke == "HEAD";
  gedcAlatt_ = false;
  if (fejlecben_) ++fejlecDb_;
  if (sor.cimke == "INDI") {
    if (r_.szemelyek.size() == kMaxSzemely) return FajlHiba{sorszam, "túl sok személy egy fához"};
    rekord_ = Fajta::szemely;
    r_.szemelyek.emplace_back();
    r_.szemelyek.back().famcKezdet = static_cast<std::uint32_t>(r_.famc.size());
    nevNyers_.clear();
    surn_.clear();
    givn_.clear();
    for (Gyujtott* e : {&szuletes_, &kereszteles_, &halal_, &temetes_}) e->Torol();
    nem_ = Nem::ismeretlen;
  } else if (sor.cimke == "FAM") {
    if (r_.csaladok.size() == kMaxCsalad) return FajlHiba{sorszam, "túl sok család egy fához"};
    rekord_ = Fajta::csalad;
    r_.csaladok.emplace_back();
    hazassag_.Torol();
    valas_.Torol();
    jegyesseg_.Torol();
    tovabbiHazassagok_.clear();
    // As a person's, no output may hold bytes that are not UTF-8.
    csaladAzon_.assign(sor.azon);
    if (VanMagasBajt(csaladAzon_) && !csalfa::detail::Utf8E(csaladAzon_)) {
      csaladAzon_ = csalfa::detail::Utf8Javitott(csaladAzon_);
    }
  } else {
    rekord_ = Fajta::egyeb;
  }
  megtartott_ = tenyek_ && !fejlecben_ && sor.cimke != "TRLR";
  if (megtartott_) {
    r_.rekordsorok.Kezd(rekord_ == Fajta::szemely  ? Rekordsorok::Fajta::szemely
                        : rekord_ == Fajta::csalad ? Rekordsorok::Fajta::csalad
                                                   : Rekordsorok::Fajta::egyeb,
                        sor.azon, sor.cimke, sor.ertek, sorszam);
  }
  alRekord_ = AlRekord::egyeb;
  esemeny_ = EsemenyFajta::nincs;
  vanNev_ = vanSzuletes_ = vanSex_ = vanHazassag_ = vanValas_ = vanJegyesseg_ = masHazassagi_ = false;
  if (sor.azon.empty()) return std::nullopt;
  if (VanMagasBajt(sor.azon) && !csalfa::detail::Utf8E(sor.azon)) {
    figy_.Hozzaad(sorszam, FigyelmeztetesFajta::utf8,
                  "az azonosítóban nem UTF-8 bájtok állnak, helyettük U+FFFD: " + Lathato(sor.azon));
  }
  const int id = r_.azonositok.Azonosito(sor.azon);
  const auto i = static_cast<std::size_t>(id);
  if (i >= r_.rekordok.size()) {
    r_.rekordok.resize(i + 1);
    r_.rekordSorok.Atmeretez(i + 1);
  }
  Rekord& r = r_.rekordok[i];
  if (r.Fajtaja() != Fajta::nincs) return Foglalt(sor.azon, sorszam, r_.rekordSorok[i]);
  r_.rekordSorok.Beallit(i, sorszam);
  r = Rekord(rekord_, rekord_ == Fajta::szemely  ? static_cast<int>(r_.szemelyek.size())
                      : rekord_ == Fajta::csalad ? static_cast<int>(r_.csaladok.size() - 1)
                                                 : 0);
  if (rekord_ == Fajta::szemely) r_.szemelyek.back().azon = id;
  return std::nullopt;
}

void RekordOlvaso::RekordVege() {
  folytatott_ = nullptr;
  EsemenyVege();
  if (rekord_ == Fajta::csalad) {
    // A betrothal is the couple's only event where no marriage's is: they
    // were betrothed, and are not husband and wife.
    const bool jegyesek = vanJegyesseg_ && !vanHazassag_ && !masHazassagi_;
    const EsemenyResz hazassag = jegyesek ? jegyesseg_.Resz() : hazassag_.Resz();
    if (tovabbiHazassagok_.empty()) {
      r_.csaladAdatok.Hozzaad(csaladAzon_, hazassag, valas_.Resz(), {}, jegyesek);
    } else {
      std::vector<EsemenyResz> tovabbiak;
      for (const Gyujtott& g : tovabbiHazassagok_) tovabbiak.push_back(g.Resz());
      r_.csaladAdatok.Hozzaad(csaladAzon_, hazassag, valas_.Resz(), tovabbiak, jegyesek);
    }
    rekord_ = Fajta::nincs;
    return;
  }
  if (rekord_ != Fajta::szemely) return;
  if (het_ && nevNyers_.find('@') != std::string::npos) nevNyers_ = HetesKukacok(nevNyers_);
  if (het_ && surn_.find('@') != std::string::npos) surn_ = HetesKukacok(surn_);
  if (het_ && givn_.find('@') != std::string::npos) givn_ = HetesKukacok(givn_);
  NevReszei(nevNyers_, surn_, givn_, utonev_, vezeteknev_);
  std::string nev = Nev(nevNyers_);
  const bool magas = VanMagasBajt(nev);
  // No output may hold bytes that are not UTF-8 (a picture's XML would not
  // be well-formed): what a file declared UTF-8 has of them is replaced.
  if (magas && !csalfa::detail::Utf8E(nev)) {
    nev = csalfa::detail::Utf8Javitott(nev);
    utonev_ = csalfa::detail::Utf8Javitott(utonev_);
    vezeteknev_ = csalfa::detail::Utf8Javitott(vezeteknev_);
    figy_.Hozzaad(nevSor_, FigyelmeztetesFajta::utf8,
                  "a névben nem UTF-8 bájtok állnak, helyettük U+FFFD: '" + Lathato(nevNyers_.substr(0, 64)) + "'");
  }
  // A birth without a date gives way to a dated christening, a death without
  // one to a dated burial; the event itself is known all the same.
  const auto valaszt = [](const Gyujtott& sajat, const Gyujtott& helyettes) {
    EsemenyResz e = (!sajat.datum.empty() || !helyettes.ismert) ? sajat.Resz() : helyettes.Resz();
    e.helyettes = sajat.datum.empty() && helyettes.ismert;
    return e;
  };
  const EsemenyResz szuletes = valaszt(szuletes_, kereszteles_);
  const EsemenyResz halal = valaszt(halal_, temetes_);
  // Beside a birth or a death of the file's own, the christening and the
  // burial are kept too.
  const EsemenyResz kereszteles = !szuletes.helyettes && kereszteles_.ismert ? kereszteles_.Resz() : EsemenyResz{};
  const EsemenyResz temetes = !halal.helyettes && temetes_.ismert ? temetes_.Resz() : EsemenyResz{};
  r_.adatok.Hozzaad(utonev_, vezeteknev_, nem_, szuletes, halal, kereszteles, temetes);
  // The value's year is the first BIRT's, as its first DATE gives it.
  TSzemely ertek(szuletes_.ev, std::move(nev));
  if (ertekCel_ == ErtekCel::fa) {
    r_.fa.UjTag(std::move(ertek));
  } else {
    r_.ertekek.push_back(std::move(ertek));
  }
  rekord_ = Fajta::nincs;
}

void RekordOlvaso::CharSor(std::string_view nev, std::int64_t sorszam) {
  // The byte order mark says what the bytes are; a CHAR line that says
  // otherwise would convert them a second time.
  if (jelzett_ && KodolasOf(nev) != Kodolas::utf8) {
    figy_.Hozzaad(
        sorszam, FigyelmeztetesFajta::kodolas,
        "a fájl bájtsorrendjellel kezdődik, ezért Unicode; a " + Lathato(nev) + " kódolás figyelmen kívül marad");
  }
}

void RekordOlvaso::Kesz(Gyujtott& e) {
  e.ismert = true;
  e.helyettes = false;
  Egyszeres(esemenyDatum_, e.datum);
  DatumErtekei(e.datum, e.ev, e.ev2, e.pontossag);
  e.hely.assign(Vagott(esemenyHely_));
  if (VanMagasBajt(e.hely) && !csalfa::detail::Utf8E(e.hely)) e.hely = csalfa::detail::Utf8Javitott(e.hely);
  if (VanMagasBajt(e.datum) && !csalfa::detail::Utf8E(e.datum)) e.datum = csalfa::detail::Utf8Javitott(e.datum);
}

void RekordOlvaso::EsemenyKezdete(EsemenyFajta fajta) {
  esemeny_ = fajta;
  esemenyDatum_.clear();
  esemenyHely_.clear();
  vanDatum_ = vanHely_ = false;
  alRekord_ = AlRekord::esemeny;
}

void RekordOlvaso::EsemenyVege() {
  if (esemeny_ == EsemenyFajta::nincs) return;
  Gyujtott* cel = nullptr;
  switch (esemeny_) {
    case EsemenyFajta::szuletes:
      cel = &szuletes_;
      break;
    case EsemenyFajta::halal:
      cel = &halal_;
      break;
    case EsemenyFajta::hazassag:
      cel = &hazassag_;
      break;
    case EsemenyFajta::valas:
      cel = &valas_;
      break;
    case EsemenyFajta::jegyesseg:
      cel = &jegyesseg_;
      break;
    case EsemenyFajta::tovabbiHazassag:
      cel = &tovabbiHazassagok_.back();
      break;
    case EsemenyFajta::kereszteles:
    case EsemenyFajta::temetes:
      // Only the first with a date stands in.
      Kesz(kesz_);
      if (!kesz_.datum.empty()) std::swap(esemeny_ == EsemenyFajta::kereszteles ? kereszteles_ : temetes_, kesz_);
      break;
    case EsemenyFajta::nincs:
      break;
  }
  if (cel != nullptr) Kesz(*cel);
  esemeny_ = EsemenyFajta::nincs;
}

void RekordOlvaso::SzemelySor(const Sor& sor, std::int64_t sorszam) {
  SzemelyRekord& sz = r_.szemelyek.back();
  if (sor.szint == 1) {
    EsemenyVege();
    alRekord_ = AlRekord::egyeb;
    const std::string_view c = sor.cimke;
    switch (CimkeKod(c)) {
      case CimkeKod("NAME"):
        if (vanNev_) break;
        vanNev_ = true;
        nevNyers_ = sor.ertek;
        nevSor_ = sorszam;
        Folytat(nevNyers_, 1);
        alRekord_ = AlRekord::elsoNev;
        break;
      case CimkeKod("BIRT"):
        if (!vanSzuletes_) EsemenyKezdete(EsemenyFajta::szuletes);
        vanSzuletes_ = true;
        break;
      case CimkeKod("DEAT"):
        if (!halal_.ismert) EsemenyKezdete(EsemenyFajta::halal);
        break;
      case CimkeKod("CHR"):
      case CimkeKod("BAPM"):
        if (!kereszteles_.ismert) EsemenyKezdete(EsemenyFajta::kereszteles);
        break;
      case CimkeKod("BURI"):
      case CimkeKod("CREM"):
        if (!temetes_.ismert) EsemenyKezdete(EsemenyFajta::temetes);
        break;
      case CimkeKod("SEX"): {
        if (vanSex_) break;
        vanSex_ = true;
        const std::string_view ertek = Atlep(sor.ertek);
        const char betu = ertek.empty() ? ' ' : ertek.front();
        nem_ = betu == 'M'   ? Nem::ferfi
               : betu == 'F' ? Nem::no
               : betu == 'X' ? Nem::egyeb
               : betu == 'U' ? Nem::nemTudott
                             : Nem::ismeretlen;
        break;
      }
      case CimkeKod("ADOP"):
        alRekord_ = AlRekord::adop;
        break;
      case CimkeKod("FAMC"): {
        if (r_.famc.size() >= kMaxFamc) break;
        const Mutato m = MutatoOf(sor.ertek, sorszam);
        Famc f;
        f.sor = m.sor;
        f.csalad = m.id;
        r_.famc.push_back(f);
        ++sz.famcDb;
        alRekord_ = AlRekord::famc;
        break;
      }
      default:
        break;
    }
  } else if (sor.szint == 2) {
    switch (alRekord_) {
      case AlRekord::esemeny:
        EsemenySor(sor);
        break;
      case AlRekord::elsoNev:
        if (sor.cimke == "SURN" && surn_.empty()) surn_ = sor.ertek;
        if (sor.cimke == "GIVN" && givn_.empty()) givn_ = sor.ertek;
        break;
      case AlRekord::famc:
        // A family the child was adopted, fostered or sealed to, or one its
        // link is disproven to (GEDCOM 7's STAT), is no birth family.
        if (sor.cimke == "PEDI") {
          r_.famc.back().kapcsolat = SzarmazasOf(sor.ertek);
        } else if (sor.cimke == "STAT" && EgyenloKisNagy(Vagott(sor.ertek), "DISPROVEN")) {
          r_.famc.back().cafolt = true;
        }
        break;
      case AlRekord::adop:
        // The family an adoption made the person a child of.
        if (sor.cimke == "FAMC") {
          const Mutato m = MutatoOf(sor.ertek, sorszam);
          if (m.id != Azonositok::kNincs) {
            r_.adop.push_back({m.sor, m.id, static_cast<int>(r_.szemelyek.size())});
            alRekord_ = AlRekord::adopFamc;
          }
        }
        break;
      case AlRekord::adopFamc:
      case AlRekord::egyeb:
        break;
    }
  } else if (sor.szint == 3 && alRekord_ == AlRekord::adopFamc && sor.cimke == "ADOP") {
    const std::string_view ki = Vagott(sor.ertek);
    r_.adop.back().orokbefogado = EgyenloKisNagy(ki, "HUSB")   ? Orokbefogado::ferj
                                  : EgyenloKisNagy(ki, "WIFE") ? Orokbefogado::feleseg
                                                               : Orokbefogado::mindketto;
  }
}

void RekordOlvaso::EsemenySor(const Sor& sor) {
  // The first DATE and the first PLAC; an empty one stands for none.
  if (sor.cimke == "DATE" && !vanDatum_) {
    vanDatum_ = true;
    esemenyDatum_ = sor.ertek;
    Folytat(esemenyDatum_, 2);
  } else if (sor.cimke == "PLAC" && !vanHely_) {
    vanHely_ = true;
    esemenyHely_ = sor.ertek;
    Folytat(esemenyHely_, 2);
  }
}

void RekordOlvaso::CsaladSor(const Sor& sor, std::int64_t sorszam) {
  if (sor.szint == 2) {
    if (alRekord_ == AlRekord::esemeny) EsemenySor(sor);
    return;
  }
  if (sor.szint != 1) return;
  EsemenyVege();
  alRekord_ = AlRekord::egyeb;
  CsaladRekord& cs = r_.csaladok.back();
  if (sor.cimke == "HUSB" || sor.cimke == "WIFE") {
    const Mutato m = MutatoOf(sor.ertek, sorszam);
    const std::size_t k = sor.cimke == "HUSB" ? CsaladRekord::kFerj : CsaladRekord::kFeleseg;
    if (cs.sor[k] == 0) cs.Szulo(k, m);
  } else if (sor.cimke == "CHIL") {
    const Mutato m = MutatoOf(sor.ertek, sorszam);
    if (m.id != Azonositok::kNincs) r_.chil.push_back({m.sor, m.id, static_cast<int>(r_.csaladok.size() - 1)});
  } else if (sor.cimke == "MARR" && !vanHazassag_) {
    vanHazassag_ = true;
    EsemenyKezdete(EsemenyFajta::hazassag);
  } else if (sor.cimke == "MARR") {
    tovabbiHazassagok_.emplace_back();
    EsemenyKezdete(EsemenyFajta::tovabbiHazassag);
  } else if (sor.cimke == "ENGA" && !vanJegyesseg_) {
    vanJegyesseg_ = true;
    EsemenyKezdete(EsemenyFajta::jegyesseg);
  } else if (sor.cimke == "MARB" || sor.cimke == "MARC" || sor.cimke == "MARL" || sor.cimke == "MARS") {
    masHazassagi_ = true;
  } else if (sor.cimke == "DIV" && !vanValas_ && !NemValtakE(sor.ertek)) {
    // "DIV N" and "DIV NO" say the couple did not divorce (PAF writes the
    // first); GEDCOM 7 says so with "NO DIV", which is no DIV line.
    vanValas_ = true;
    EsemenyKezdete(EsemenyFajta::valas);
  }
}

Mutato RekordOlvaso::MutatoOf(std::string_view ertek, std::int64_t sorszam) {
  ertek = Vagott(ertek);
  if (ertek == "@VOID@") return {};
  if (ertek.size() < 3 || ertek.front() != '@' || ertek.back() != '@') {
    figy_.Hozzaad(sorszam, FigyelmeztetesFajta::hibasMutato, "hibás mutató: '" + Lathato(ertek.substr(0, 32)) + "'");
    return {};
  }
  return {sorszam, r_.azonositok.Azonosito(ertek)};
}

}  // namespace gedcom
