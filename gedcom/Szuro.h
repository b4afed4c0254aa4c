// GEDCOM line filter: the structure of every line checked, and the lines the records read picked out for them.
#ifndef GEDCOM_SZURO_H
#define GEDCOM_SZURO_H

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <csalfa/FajlHiba.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/Nevelo.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Dekodolas.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szoveg.h"

namespace gedcom {

// What the lines read as UTF-8 held, every line of them, whether the records
// read it or not: every byte of a file decides how it is read. Line
// numbers; 0: none.
struct Utf8Nyom {
  std::int64_t magasSor = 0;       // the first with a byte above 127
  std::int64_t asciiMagasSor = 0;  // the first such under a CHAR of ASCII
  std::int64_t nemUtf8Sor = 0;     // the first whose bytes are not all UTF-8
  Kodlap nemUtf8Kodlap;            // the code page in force there

  // Takes in those of `b`, whose lines come `elotte` lines after these'
  // first, where these have none.
  void Hozzafuz(const Utf8Nyom& b, std::int64_t elotte) {
    const auto sor = [&](std::int64_t& ez, std::int64_t az) {
      if (ez == 0 && az != 0) ez = az + elotte;
    };
    sor(magasSor, b.magasSor);
    sor(asciiMagasSor, b.asciiMagasSor);
    if (nemUtf8Sor == 0 && b.nemUtf8Sor != 0) nemUtf8Kodlap = b.nemUtf8Kodlap;
    sor(nemUtf8Sor, b.nemUtf8Sor);
  }
};

// Checks the structure of each line as it is read: the file begins with
// 0 HEAD, every line has a level and a tag, no level is more than one deeper
// than the one before, lines of a declared code page are turned into UTF-8
// (the code page of the header's CHAR line, which the filter reads itself,
// so that it needs nothing of whoever takes its lines).
// It hands on the lines the records read, and of the others only their level
// (RekordOlvaso::Kihagyott); it knows which by the record and substructure each
// line stands in, from the lines alone, so that whoever takes them needs
// nothing else of it.
//
// Its target `cel` has:
//   void Kihagyott(int szint);  a line not handed on
//   bool Sor(std::string_view s, const Sor& sor, std::int64_t sorszam,
//            csalfa::FajlHiba& hiba);
//       a line handed on, parsed into `sor`, whose views point into `s`;
//       false stops the reading, with its reason in `hiba`
class SorSzuro {
 public:
  // Lines that begin a file, with its header; unless `kodolas` is empty,
  // in that character set whatever the header declares.
  explicit SorSzuro(Sorok& sorok, Forras& forras, std::string_view kodolas = {}) : sorok_(sorok), forras_(forras) {
    kodlap_.jelzett = forras.BajtsorrendJel() != Jel::nincs;
    kodlap_.kotott = std::string(kodolas);
    kodlap_.Dont();
  }

  // Lines that begin at a level 0 line after a header, which left the code
  // page `kodlap` in force.
  SorSzuro(Sorok& sorok, Forras& forras, Kodlap kodlap)
      : sorok_(sorok), forras_(forras), kodlap_(std::move(kodlap)), elso_(false) {}

  // Lines whose code page is UTF-8 unless a header declares another, and
  // ANSI for whatever a header declares UTF-8 (Kodlap::ansiUtf8Helyett).
  SorSzuro(Sorok& sorok, Forras& forras, bool ansiUtf8Helyett) : sorok_(sorok), forras_(forras) {
    kodlap_.jelzett = forras.BajtsorrendJel() != Jel::nincs;
    kodlap_.ansiUtf8Helyett = ansiUtf8Helyett;
    kodlap_.Dont();
  }

  // From now on the first line read as UTF-8 that is not refuses the file,
  // its reason "nem UTF-8": a trial of whether a file is UTF-8 at all.
  void MegallNemUtf8nal() { megallNemUtf8nal_ = true; }
  bool MegallNemUtf8nalE() const { return megallNemUtf8nal_; }

  // Reads lines into `cel` to the end of the bytes, or with `fejlecig` only
  // to the first line after the header, the line that begins the next
  // record. Returns the refusal of the file, if any.
  template <class Cel>
  std::optional<csalfa::FajlHiba> Fut(Cel& cel, bool fejlecig = false);

  // Hands on every line from now, whether the records read it or not, while
  // a target that says whether it gathers them (GyujtE) does.
  void MindenSort() { mind_ = true; }

  // Hands on every line of every record but the header, for records that
  // keep them whole (Beallitas::tenyek).
  void MindenTeny() { tenyek_ = true; }
  bool MindenTenyE() const { return tenyek_; }

  // Whether the last Fut read to the end of the bytes.
  bool VegeE() const { return vege_; }

  // The code page of the lines read next.
  const Kodlap& Kodlapja() const { return kodlap_; }

  // What the lines read as UTF-8 so far held; with those of a later part of
  // the file, read by a filter of its own, taken in (Utf8Nyom::Hozzafuz).
  const Utf8Nyom& Nyom() const { return nyom_; }
  void NyomHozzafuz(const Utf8Nyom& b, std::int64_t elotte) { nyom_.Hozzafuz(b, elotte); }

 private:
  template <class Cel>
  static bool Gyujt(const Cel& cel) {
    if constexpr (requires { cel.GyujtE(); }) {
      return cel.GyujtE();
    } else {
      return true;
    }
  }

  enum class Rekord : std::uint8_t { fejlec, szemely, csalad, egyeb };
  enum class Al : std::uint8_t { nev, esemeny, famc, adop, karakter, gedc, egyeb };

  // Whether the records read a line of level `szint` and tag `cimke`, which
  // is no level 0 line; notes its substructure for the lines under it. Whether
  // a line is read is decided as the records decide it, but more widely: a
  // line handed on that the records do not read costs only its time.
  bool OlvasandoE(int szint, std::string_view cimke) {
    switch (rekord_) {
      case Rekord::szemely:
        if (szint == 1) {
          switch (CimkeKod(cimke)) {
            case CimkeKod("NAME"):
              al_ = Al::nev;
              return true;
            case CimkeKod("FAMC"):
              al_ = Al::famc;
              return true;
            case CimkeKod("ADOP"):
              al_ = Al::adop;
              return true;
            case CimkeKod("BIRT"):
            case CimkeKod("DEAT"):
            case CimkeKod("CHR"):
            case CimkeKod("BAPM"):
            case CimkeKod("BURI"):
            case CimkeKod("CREM"):
              al_ = Al::esemeny;
              return true;
            default:
              al_ = Al::egyeb;
              return cimke == "SEX";
          }
        }
        // A NAME, a DATE or a PLAC may go on in CONC and CONT lines.
        return cimke == "CONC" || cimke == "CONT" ||
               (szint == 2 &&
                ((al_ == Al::esemeny && (cimke == "DATE" || cimke == "PLAC")) ||
                 (al_ == Al::nev && (cimke == "SURN" || cimke == "GIVN")) ||
                 (al_ == Al::famc && (cimke == "PEDI" || cimke == "STAT")) || (al_ == Al::adop && cimke == "FAMC"))) ||
               (szint == 3 && al_ == Al::adop && cimke == "ADOP");
      case Rekord::csalad:
        if (szint == 1) {
          al_ = cimke == "MARR" || cimke == "DIV" || cimke == "ENGA" ? Al::esemeny : Al::egyeb;
          return al_ == Al::esemeny || cimke == "HUSB" || cimke == "WIFE" || cimke == "CHIL" || cimke == "MARB" ||
                 cimke == "MARC" || cimke == "MARL" || cimke == "MARS";
        }
        return cimke == "CONC" || cimke == "CONT" ||
               (szint == 2 && al_ == Al::esemeny && (cimke == "DATE" || cimke == "PLAC"));
      case Rekord::fejlec:
        // CHAR, its VERS and LANG decide the code page; GEDC's VERS the
        // escapes of the values.
        if (szint == 1) {
          al_ = cimke == "CHAR" ? Al::karakter : cimke == "GEDC" ? Al::gedc : Al::egyeb;
          return al_ != Al::egyeb || cimke == "LANG";
        }
        return szint == 2 && (al_ == Al::karakter || al_ == Al::gedc) && cimke == "VERS";
      case Rekord::egyeb:
        break;
    }
    return false;
  }

  // A line handed on: a header's CHAR line, its VERS and the header's LANG
  // set the code page of the lines after them.
  void Atadott(const Sor& sor) {
    // A NAME with its surname in slashes says all its SURN and GIVN would.
    if (al_ == Al::nev && sor.szint == 1 && sor.ertek.find('/') != std::string_view::npos) al_ = Al::egyeb;
    if (rekord_ != Rekord::fejlec) return;
    if (sor.szint == 1 && sor.cimke == "CHAR") kodlap_.Char(Vagott(sor.ertek));
    if (sor.szint == 1 && sor.cimke == "LANG") kodlap_.Nyelv(Vagott(sor.ertek));
    if (sor.szint == 2 && al_ == Al::karakter && sor.cimke == "VERS") kodlap_.Vers(Vagott(sor.ertek));
    if (sor.szint == 2 && al_ == Al::gedc && sor.cimke == "VERS") kodlap_.Gedc(Vagott(sor.ertek));
  }

  // Notes line `sorszam`, `s` as read, of the UTF-8 code page with a byte
  // above 127; false when it stops a trial of UTF-8.
  bool Utf8Nyomoz(std::string_view s, std::int64_t sorszam) {
    if (nyom_.magasSor == 0) nyom_.magasSor = sorszam;
    if (nyom_.asciiMagasSor == 0 && EgyenloKisNagy(Vagott(kodlap_.nev), "ASCII")) nyom_.asciiMagasSor = sorszam;
    if (nyom_.nemUtf8Sor == 0 && !csalfa::detail::Utf8E(s)) {
      nyom_.nemUtf8Sor = sorszam;
      nyom_.nemUtf8Kodlap = kodlap_;
      return !megallNemUtf8nal_;
    }
    return true;
  }

  void UjRekord(std::string_view cimke) {
    rekord_ = cimke == "INDI"   ? Rekord::szemely
              : cimke == "FAM"  ? Rekord::csalad
              : cimke == "HEAD" ? Rekord::fejlec
                                : Rekord::egyeb;
    al_ = Al::egyeb;
  }

  Sorok& sorok_;
  Forras& forras_;
  std::string atirt_;
  Atalakito atalakito_;
  std::string hibasResz_;
  Kodlap kodlap_;
  Utf8Nyom nyom_;
  bool elso_ = true;
  bool vege_ = false;
  bool mind_ = false;
  bool tenyek_ = false;
  bool megallNemUtf8nal_ = false;
  int elozoSzint_ = 0;
  Rekord rekord_ = Rekord::egyeb;
  Al al_ = Al::egyeb;
};

template <class Cel>
std::optional<csalfa::FajlHiba> SorSzuro::Fut(Cel& cel, bool fejlecig) {
  using csalfa::FajlHiba;
  const auto olvasasiHiba = [&] { return FajlHiba{std::max<std::int64_t>(sorok_.Sorszam(), 1), "olvasási hiba"}; };
  // A line cut short by a failed read is no fault of the file.
  const auto elutasitva = [&](FajlHiba hiba) { return forras_.OlvasasiHibaE() ? olvasasiHiba() : std::move(hiba); };
  vege_ = false;
  std::string_view nyers;
  while (sorok_.Kovetkezo(nyers)) {
    // Most lines are of a level 1 or deeper, in the usual form, with a tag
    // the records do not read: only their level is checked.
    // The others of that form need no more than their value found.
    Sor sor;
    const bool magas = VanMagasBajt(nyers);
    if (magas && kodlap_.kodolas == Kodolas::utf8 && !Utf8Nyomoz(nyers, sorok_.Sorszam())) {
      return FajlHiba{sorok_.Sorszam(), "nem UTF-8"};
    }
    if (!elso_ && (kodlap_.kodolas == Kodolas::utf8 || !magas) && EgyszeruSor(nyers, sor.szint, sor.cimke) &&
        sor.szint > 0 && sor.szint <= elozoSzint_ + 1) {
      elozoSzint_ = sor.szint;
      if (!OlvasandoE(sor.szint, sor.cimke) && !(tenyek_ && rekord_ != Rekord::fejlec) && !(mind_ && Gyujt(cel))) {
        cel.Kihagyott(sor.szint);
        continue;
      }
      sor.ertek = Atlep(nyers.substr(2 + sor.cimke.size()));
      if (FajlHiba hiba; !cel.Sor(nyers, sor, sorok_.Sorszam(), hiba)) return elutasitva(std::move(hiba));
      Atadott(sor);
      continue;
    }
    const std::int64_t sorszam = sorok_.Sorszam();
    if (Vagott(nyers).empty()) continue;
    std::string_view s = nyers;
    if (kodlap_.kodolas != Kodolas::utf8 && magas) {
      if (kodlap_.kodolas == Kodolas::mas) {
        return FajlHiba{sorszam, csalfa::Lathato(kodlap_.kotott.empty() ? kodlap_.nev : kodlap_.kotott) +
                                     " kódolású fájl nem ASCII karakterrel: ez a kódolás nem alakítható át "
                                     "biztonságosan; a --kódolás megmondhatja a fájl kódolását (" +
                                     KodolasNevek() + ")"};
      }
      atalakito_.Atalakit(kodlap_.kodolas, s, atirt_);
      s = atirt_;
    }
    FajlHiba hiba;
    bool fejlecUtan = false;
    if (const char* ok = Bont(s, sor, hibasResz_); ok != nullptr) {
      hiba = {sorszam, hibasResz_.empty() ? ok : std::string(ok) + ": '" + csalfa::Lathato(hibasResz_) + "'"};
    } else if (elso_) {
      if (sor.szint != 0 || sor.cimke != "HEAD" || !sor.azon.empty())
        hiba = {sorszam, "a fájl nem 0 HEAD rekorddal kezdődik"};
      elso_ = false;
    } else if (sor.szint > elozoSzint_ + 1) {
      hiba = {sorszam, "a szint több mint eggyel mélyebb az előző sorénál: " + std::to_string(sor.szint) + " " +
                           csalfa::detail::Nevelo(elozoSzint_) + " " + std::to_string(elozoSzint_) + " után"};
    }
    if (hiba.ok.empty()) {
      if (sor.szint == 0) {
        fejlecUtan = rekord_ == Rekord::fejlec;
        UjRekord(sor.cimke);
      } else {
        OlvasandoE(sor.szint, sor.cimke);
      }
      if (cel.Sor(s, sor, sorszam, hiba)) Atadott(sor);
    }
    if (!hiba.ok.empty()) return elutasitva(std::move(hiba));
    elozoSzint_ = sor.szint;
    if (fejlecig && fejlecUtan) return std::nullopt;
  }
  vege_ = true;
  if (forras_.OlvasasiHibaE()) return olvasasiHiba();
  if (forras_.KodolasiHibaE()) {
    return FajlHiba{sorok_.VegSorszam(), forras_.ParatlanBajtE() ? "hibás UTF-16 kódolás: páratlan számú bájt a végén"
                                                                 : "hibás UTF-16 kódolás: párosítatlan helyettesítő"};
  }
  if (elso_) return FajlHiba{1, "a fájl nem 0 HEAD rekorddal kezdődik"};
  return std::nullopt;
}

// The filter's target that hands each line to the records as it comes.
struct Kozvetlen {
  RekordOlvaso& olvaso;

  void Kihagyott(int szint) { olvaso.Kihagyott(szint); }
  bool Sor(std::string_view, const Sor& sor, std::int64_t sorszam, csalfa::FajlHiba& hiba) {
    return olvaso.Feldolgoz(sor, sorszam, hiba);
  }
};

}  // namespace gedcom

#endif  // GEDCOM_SZURO_H
