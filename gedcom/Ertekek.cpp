// GEDCOM values: names and birth years.
#include "gedcom/Ertekek.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>

#include <gedcom/Naptar.h>

#include "gedcom/Szoveg.h"

namespace gedcom {
namespace {

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
bool Betu(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first three bytes of `s` in lower case as one number, so that a month is
// one comparison: a date is read for nearly every person of a file.
// REQUIRES: s.size() >= 3.
constexpr std::uint32_t Harom(std::string_view s) {
  std::uint32_t h = 0;
  for (std::size_t i = 0; i < 3; ++i) h |= std::uint32_t{static_cast<unsigned char>(Kisbetu(s[i]))} << (8 * i);
  return h;
}

// Whether `szo` names a month: its first three letters those of a month of the
// Gregorian calendar in English (JAN to DEC, in any case), or it is one of
// GEDCOM's month codes of the French republican and the Hebrew calendars.
bool HonapE(std::string_view szo) {
  static constexpr std::string_view kHonapok[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                  "jul", "aug", "sep", "oct", "nov", "dec"};
  static constexpr std::string_view kKodok[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM", "FLOR", "PRAI",
                                                "MESS", "THER", "FRUC", "COMP", "TSH",  "CSH",  "KSL",  "TVT",  "SHV",
                                                "ADR",  "ADS",  "NSN",  "IYR",  "SVN",  "TMZ",  "AAV",  "ELL"};
  const auto egyezik = [](std::string_view szo) {
    return [szo](std::string_view minta) { return EgyenloKisNagy(szo, minta); };
  };
  static constexpr auto kHonapSzamok = [] {
    std::array<std::uint32_t, std::size(kHonapok)> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = Harom(kHonapok[i]);
    return t;
  }();
  if (szo.size() < 3) return false;  // nor any code: most words of a date are its day and year
  if (std::find(kHonapSzamok.begin(), kHonapSzamok.end(), Harom(szo)) != kHonapSzamok.end()) return true;
  return std::any_of(std::begin(kKodok), std::end(kKodok), egyezik(szo));
}

}  // namespace

namespace {

// The calendar a GEDCOM 5.5.1 escape names: "@#DFRENCH R@" and the like.
Naptar EscapeNaptara(std::string_view escape) {
  if (EgyenloKisNagy(escape, "@#DJULIAN@")) return Naptar::julian;
  if (EgyenloKisNagy(escape, "@#DHEBREW@")) return Naptar::heber;
  if (EgyenloKisNagy(escape, "@#DFRENCH R@")) return Naptar::francia;
  return Naptar::gergely;
}

// Whether `szo` is one of GEDCOM 7's calendar words, and which.
bool NaptarSzo(std::string_view szo, Naptar& naptar) {
  if (szo.size() == 6 && EgyenloKisNagy(szo, "JULIAN")) {
    naptar = Naptar::julian;
  } else if (szo.size() == 6 && EgyenloKisNagy(szo, "HEBREW")) {
    naptar = Naptar::heber;
  } else if (szo.size() == 8 && EgyenloKisNagy(szo, "FRENCH_R")) {
    naptar = Naptar::francia;
  } else if (szo.size() == 9 && EgyenloKisNagy(szo, "GREGORIAN")) {
    naptar = Naptar::gergely;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int SzuletesiEv(std::string_view datum) {
  Naptar naptar = Naptar::gergely;
  int nap = 0;
  int ho = 0;
  std::size_t i = 0;
  while (i < datum.size()) {
    // A calendar escape, such as @#DJULIAN@, names the calendar of the date.
    if (datum.substr(i, 2) == "@#") {
      const std::size_t veg = datum.find('@', i + 2);
      naptar = EscapeNaptara(datum.substr(i, veg == std::string_view::npos ? std::string_view::npos : veg + 1 - i));
      i = veg == std::string_view::npos ? datum.size() : veg + 1;
      continue;
    }
    if (!Szamjegy(datum[i])) {
      // A word: GEDCOM 7's calendar, or the month a year follows.
      if (Betu(datum[i]) && (i == 0 || Ures(datum[i - 1]))) {
        std::size_t k = i;
        while (k < datum.size() && (Betu(datum[k]) || datum[k] == '_')) ++k;
        const std::string_view szo = datum.substr(i, k - i);
        if (!NaptarSzo(szo, naptar) && naptar != Naptar::gergely) {
          if (const int h = HonapSzama(naptar, szo); h != 0) ho = h;
        }
        i = k;
        continue;
      }
      ++i;
      continue;
    }
    std::int64_t ev = 0;
    bool tul = false;
    for (; i < datum.size() && Szamjegy(datum[i]); ++i) {
      ev = ev * 10 + (datum[i] - '0');
      if (ev > std::numeric_limits<std::int32_t>::max()) {
        tul = true;
        ev = 0;
      }
    }
    // A dual year of the years' turn before 1752 ("1606/7", "1699/00"): the
    // later of the two, the year by today's reckoning.
    if (i + 1 < datum.size() && datum[i] == '/' && Szamjegy(datum[i + 1]) && !tul) {
      std::int64_t masik = 0;
      std::int64_t alap = 1;
      for (++i; i < datum.size() && Szamjegy(datum[i]) && alap < 10000; ++i) {
        masik = masik * 10 + (datum[i] - '0');
        alap *= 10;
      }
      std::int64_t kesobbi = ev - ev % alap + masik;
      if (kesobbi <= ev) kesobbi += alap;
      if (kesobbi <= std::numeric_limits<std::int32_t>::max()) ev = kesobbi;
    }
    std::size_t j = i;
    while (j < datum.size() && Ures(datum[j])) ++j;
    std::size_t k = j;
    while (k < datum.size() && Betu(datum[k])) ++k;
    if (HonapE(datum.substr(j, k - j))) {  // a day of a month
      nap = ev <= 31 ? static_cast<int>(ev) : 0;
      continue;
    }
    if (tul) return 0;
    k = j;
    while (k < datum.size() && !Ures(datum[k])) ++k;
    const std::string_view utana = datum.substr(j, k - j);
    const bool krisztusElott =
        EgyenloKisNagy(utana, "B.C.") || EgyenloKisNagy(utana, "BC") || EgyenloKisNagy(utana, "BCE");
    const int eve = static_cast<int>(krisztusElott ? -ev : ev);
    // Of another calendar, the Gregorian year of the date's first day.
    if (naptar != Naptar::gergely && eve != 0) {
      const std::int64_t jdn = NapSzam(naptar, {eve, ho == 0 ? 1 : ho, nap == 0 || ho == 0 ? 1 : nap});
      if (jdn > 0) return GergelyNap(jdn).ev;
    }
    return eve;
  }
  return 0;
}

std::string Nev(std::string_view ertek) {
  // A slash marks the surname, and parts it from the given names as a blank.
  static constexpr auto kElvalaszto = [] {
    std::array<bool, 256> t{};
    for (const char c : {'/', ' ', '\t', '\n', '\r'}) t[static_cast<unsigned char>(c)] = true;
    return t;
  }();
  const auto elvalaszto = [&](std::size_t i) { return kElvalaszto[static_cast<unsigned char>(ertek[i])]; };
  // Written in place a word at a time: a name is built for every person of a
  // file. It is never longer than the value and one blank.
  std::string nev(ertek.size() + 1, ' ');
  char* ki = nev.data();
  const bool kukac = ertek.find('@') != std::string_view::npos;
  for (std::size_t i = 0;;) {
    while (i < ertek.size() && elvalaszto(i)) ++i;
    if (i == ertek.size()) break;
    std::size_t j = i;
    while (j < ertek.size() && !elvalaszto(j)) ++j;
    *ki++ = ' ';
    if (!kukac) {
      std::memcpy(ki, ertek.data() + i, j - i);
      ki += j - i;
    } else {
      // GEDCOM doubles an @ of a value.
      for (std::size_t k = i; k < j; ++k) {
        *ki++ = ertek[k];
        if (ertek[k] == '@' && k + 1 < j && ertek[k + 1] == '@') ++k;
      }
    }
    i = j;
  }
  nev.resize(static_cast<std::size_t>(ki - nev.data()));
  return nev;
}

std::string HetesKukacok(std::string_view ertek) {
  std::string ki;
  ki.reserve(ertek.size() + 8);
  for (std::size_t i = 0; i < ertek.size(); ++i) {
    const bool sorEleje = i == 0 || ertek[i - 1] == '\n';
    if (sorEleje && ertek.substr(i).starts_with("@@")) {
      ki += "@@";
      ++i;
      continue;
    }
    if (ertek[i] == '@') ki += '@';
    ki += ertek[i];
  }
  return ki;
}

void Egyszeres(std::string_view ertek, std::string& ki) {
  // Most values are written so already, one blank between words: checked
  // in one pass, as a date or place of nearly every person is.
  bool egyszeru = ertek.empty() || (ertek.front() != ' ' && ertek.back() != ' ');
  for (std::size_t i = 0; egyszeru && i < ertek.size(); ++i) {
    const char c = ertek[i];
    egyszeru = c != '\t' && c != '\n' && c != '\r' && (c != ' ' || ertek[i - 1] != ' ');
  }
  if (egyszeru) {
    ki.assign(ertek);
    return;
  }
  ki.clear();
  bool ures = false;
  for (const char c : ertek) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ures = !ki.empty();
      continue;
    }
    if (ures) ki += ' ';
    ures = false;
    ki += c;
  }
}

void Resz(std::string_view s, std::string& ki) {
  s = Vagott(s);
  if (s.find('@') == std::string_view::npos) {
    ki.assign(s);
    return;
  }
  ki.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    ki += s[i];
    if (s[i] == '@' && i + 1 < s.size() && s[i + 1] == '@') ++i;
  }
}

Szarmazas SzarmazasOf(std::string_view pedi) {
  pedi = Vagott(pedi);
  return EgyenloKisNagy(pedi, "birth")     ? Szarmazas::szuletesi
         : EgyenloKisNagy(pedi, "adopted") ? Szarmazas::orokbefogadott
         : EgyenloKisNagy(pedi, "foster")  ? Szarmazas::nevelt
         : EgyenloKisNagy(pedi, "sealing") ? Szarmazas::pecsetelt
                                           : Szarmazas::mas;
}

bool NemValtakE(std::string_view div) {
  div = Vagott(div);
  return EgyenloKisNagy(div, "N") || EgyenloKisNagy(div, "NO");
}

namespace {

// The next word of `s` from `i` on, `i` then past it.
std::string_view KovetkezoSzo(std::string_view s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
  const std::size_t eleje = i;
  while (i < s.size() && s[i] != ' ') ++i;
  return s.substr(eleje, i - eleje);
}

// Of the words of `s`, the first after the first that is `szo` (in any case);
// npos when there is none.
std::size_t SzoUtan(std::string_view s, std::string_view szo) {
  for (std::size_t i = 0; i < s.size();) {
    if (EgyenloKisNagy(KovetkezoSzo(s, i), szo)) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void NevReszei(std::string_view ertek, std::string_view surn, std::string_view givn, std::string& utonev,
               std::string& vezeteknev) {
  const std::size_t elso = ertek.find('/');
  if (elso == std::string_view::npos) {
    Resz(surn, vezeteknev);
    Resz(givn, utonev);
    if (utonev.empty()) Resz(ertek, utonev);
    return;
  }
  Resz(ertek.substr(0, elso), utonev);
  const std::size_t masodik = ertek.find('/', elso + 1);
  Resz(ertek.substr(elso + 1, masodik == std::string_view::npos ? std::string_view::npos : masodik - elso - 1),
       vezeteknev);
  // A name in the order Hungarian writes it, "/Kovács/ István": nothing
  // before the surname, the given names after it.
  if (utonev.empty() && masodik != std::string_view::npos) Resz(ertek.substr(masodik + 1), utonev);
}

void DatumErtekei(std::string_view s, int& ev, int& ev2, Pontossag& pontossag) {
  std::size_t i = 0;
  const std::string_view elso = KovetkezoSzo(s, i);
  const auto egyik = [&](std::initializer_list<std::string_view> szavak) {
    return std::any_of(szavak.begin(), szavak.end(), [&](std::string_view sz) { return EgyenloKisNagy(elso, sz); });
  };
  ev = SzuletesiEv(s);
  ev2 = 0;
  pontossag = Pontossag::pontos;
  // A range: its two years, each by the year rule of its own part.
  const auto tartomany = [&](std::string_view masodikSzo, Pontossag egyedul) {
    const std::size_t j = SzoUtan(s.substr(i), masodikSzo);
    if (j == std::string_view::npos) {
      pontossag = egyedul;
      return;
    }
    pontossag = Pontossag::kozott;
    ev = SzuletesiEv(s.substr(i, j));
    ev2 = SzuletesiEv(s.substr(i + j));
  };
  if (egyik({"ABT", "EST", "CAL"})) {
    pontossag = Pontossag::korul;
  } else if (egyik({"BEF", "TO"})) {
    pontossag = Pontossag::elott;
  } else if (egyik({"AFT"})) {
    pontossag = Pontossag::utan;
  } else if (egyik({"BET"})) {
    tartomany("AND", Pontossag::pontos);
  } else if (egyik({"FROM"})) {
    tartomany("TO", Pontossag::utan);
  }
}

Datum DatumOf(std::string_view szoveg) {
  Datum d;
  Egyszeres(szoveg, d.szoveg);
  DatumErtekei(d.szoveg, d.ev, d.ev2, d.pontossag);
  return d;
}

}  // namespace gedcom
