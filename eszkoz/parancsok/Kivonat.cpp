// The kivonat command: a branch of a GEDCOM file written out whole, every record of it in the file's own words.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <csalfa/detail/BiztosIras.h>
#include <gedcom/Rekordonkent.h>
#include <genealogia/Csoportok.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/FaFajlok.h"
#include "eszkoz/formak/Json.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/rendszer/Szabvanyos.h"

namespace eszkoz {
namespace {

// A line of a record, split as GEDCOM writes it: level, tag, value.
struct Reszek {
  int szint = 0;
  std::string_view cimke;
  std::string_view ertek;
};

bool Ures(char c) { return c == ' ' || c == '\t'; }

Reszek Bontva(std::string_view sor) {
  Reszek r;
  std::size_t i = 0;
  while (i < sor.size() && sor[i] >= '0' && sor[i] <= '9') r.szint = r.szint * 10 + (sor[i++] - '0');
  const auto szo = [&] {
    while (i < sor.size() && Ures(sor[i])) ++i;
    const std::size_t eleje = i;
    while (i < sor.size() && !Ures(sor[i])) ++i;
    return sor.substr(eleje, i - eleje);
  };
  std::string_view elso = szo();
  if (!elso.empty() && elso.front() == '@') elso = szo();  // a cross-reference
  r.cimke = elso;
  if (i < sor.size()) ++i;  // the one delimiter after the tag
  r.ertek = sor.substr(std::min(i, sor.size()));
  return r;
}

// The record a value points to: "@X@" whole, but for @VOID@ and a calendar's
// escape (@#DJULIAN@); empty otherwise.
std::string_view MutatoOf(std::string_view ertek) {
  while (!ertek.empty() && Ures(ertek.front())) ertek.remove_prefix(1);
  while (!ertek.empty() && Ures(ertek.back())) ertek.remove_suffix(1);
  if (ertek.size() < 3 || ertek.front() != '@' || ertek.back() != '@' || ertek[1] == '#') return {};
  if (ertek.substr(1, ertek.size() - 2).find_first_of("@ \t") != std::string_view::npos) return {};
  if (ertek == "@VOID@") return {};
  return ertek;
}

// The lines of a record's text, one after another.
template <class Fuggveny>
void Soronkent(std::string_view szoveg, Fuggveny&& f) {
  while (!szoveg.empty()) {
    const std::size_t veg = szoveg.find('\n');
    f(szoveg.substr(0, veg));
    szoveg.remove_prefix(veg == std::string_view::npos ? szoveg.size() : veg + 1);
  }
}

// Calls `f` with each line of a record that is written: a line that points
// to a record `irando` says is not written goes, with the lines under it.
template <class Irando, class Fuggveny>
void IrtSorai(std::string_view szoveg, const Irando& irando, Fuggveny&& f) {
  bool elso = true;
  int kihagyottSzint = -1;
  Soronkent(szoveg, [&](std::string_view sor) {
    const Reszek r = Bontva(sor);
    if (kihagyottSzint >= 0 && r.szint > kihagyottSzint) return;
    kihagyottSzint = -1;
    std::string_view m;
    if (!std::exchange(elso, false)) {
      m = MutatoOf(r.ertek);
      if (!m.empty() && !irando(m)) {
        kihagyottSzint = r.szint;
        return;
      }
    }
    f(sor, m);
  });
}

enum class Fajta : std::uint8_t { fejlec, szemely, csalad, egyeb };

// A record kept for the branch, in file order.
struct Tartott {
  Fajta fajta = Fajta::egyeb;
  std::string azon;
  std::string szoveg;
  bool irando = false;
};

// Today as a GEDCOM date: "17 DEC 2026".
std::string Ma() {
  static const char* const kHonapok[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::time_t most = std::time(nullptr);
  std::tm t{};
#if defined(_WIN32)
  gmtime_s(&t, &most);
#else
  gmtime_r(&most, &t);
#endif
  std::string ki = std::to_string(t.tm_mday);
  ki += ' ';
  ki += kHonapok[t.tm_mon];
  ki += ' ';
  ki += std::to_string(t.tm_year + 1900);
  return ki;
}

// The persons chosen by the switches of `a`, and with --hazastarsakkal their
// spouses.
std::vector<bool> Valasztottak(const Argumentumok& a, const Bemenet<TSzemely>& be) {
  const csalfa::CsaladFa<TSzemely>& cs = be.csalad;
  std::vector<bool> ki(static_cast<std::size_t>(cs.TagDb()) + 1, false);
  const int maxTav = a.nemzedek.value_or(-1);
  const auto jelol = [&](const std::vector<csalfa::Tavolsag>& tagok) {
    for (const csalfa::Tavolsag& t : tagok) ki[static_cast<std::size_t>(t.tag)] = true;
  };
  if (a.osok) jelol(cs.Osok(Tag(*a.osok, be), maxTav));
  if (a.utodok) jelol(cs.Utodok(Tag(*a.utodok, be), maxTav));
  if (a.homokora) {
    const int i = Tag(*a.homokora, be);
    jelol(cs.Osok(i, maxTav));
    jelol(cs.Utodok(i, maxTav));
  }
  if (a.csalad) {
    const genealogia::Csoportok csoportok = genealogia::CsoportokOf(cs);
    const int csoport = csoportok.csoport[static_cast<std::size_t>(Tag(*a.csalad, be))];
    for (int i = 1; i <= cs.TagDb(); ++i)
      ki[static_cast<std::size_t>(i)] = csoportok.csoport[static_cast<std::size_t>(i)] == csoport;
  }
  if (a.hazastarsakkal) {
    const std::vector<bool> valasztott = ki;
    for (int i = 1; i <= cs.TagDb(); ++i) {
      if (!valasztott[static_cast<std::size_t>(i)]) continue;
      for (const int c : be.szemelyek.Csaladjai(static_cast<std::size_t>(i) - 1)) {
        for (const int h :
             {be.csaladok.Ferj(static_cast<std::size_t>(c)), be.csaladok.Feleseg(static_cast<std::size_t>(c))}) {
          if (h != 0) ki[static_cast<std::size_t>(h)] = true;
        }
      }
    }
  }
  return ki;
}

// Whether family `c` links two chosen persons: a chosen couple, or a chosen
// parent and a chosen child.
bool CsaladIrando(std::size_t c, const Bemenet<TSzemely>& be, const std::vector<bool>& valasztott) {
  const auto v = [&](int i) { return i != 0 && valasztott[static_cast<std::size_t>(i)]; };
  const int ferj = be.csaladok.Ferj(c);
  const int feleseg = be.csaladok.Feleseg(c);
  const int szulok = (v(ferj) ? 1 : 0) + (v(feleseg) && feleseg != ferj ? 1 : 0);
  if (szulok == 2) return true;
  if (szulok == 0) return false;
  const std::span<const int> gyermekek = be.csaladok.Gyermekei(c);
  return std::any_of(gyermekek.begin(), gyermekek.end(), v);
}

// Appends the lines of a record that are written (IrtSorai).
void Irja(std::string& ki, std::string_view szoveg, const std::unordered_set<std::string_view>& irtak) {
  IrtSorai(
      szoveg, [&](std::string_view m) { return irtak.contains(m); },
      [&](std::string_view sor, std::string_view) {
        ki += sor;
        ki += '\n';
      });
}

void Datum(std::string& ki) {
  ki += "1 DATE ";
  ki += Ma();
  ki += '\n';
}

// The header of the branch: the source's, with this tool as its SOUR, the
// date of writing, and UTF-8 as its CHAR (the VERS under it dropped).
// GEDCOM 5.5.1 asks for a submitter: where the source names none, or one the
// branch does not hold, the branch names `bekuldo` and writes it after the
// header; returns whether it did. A GEDCOM 7 file (`het`) has no CHAR, being
// UTF-8 always, and needs no submitter.
bool Fejlec(std::string& ki, std::string_view szoveg, const std::unordered_set<std::string_view>& irtak,
            const std::string& bekuldo, bool het) {
  std::string forras;
  Irja(forras, szoveg, irtak);
  bool sour = false;
  bool date = false;
  bool chr = false;
  bool subm = false;
  bool csere = false;  // the lines under a line replaced go with it
  bool elso = true;
  Soronkent(forras, [&](std::string_view sor) {
    const Reszek r = Bontva(sor);
    if (std::exchange(elso, false)) {
      ki += "0 HEAD\n";
      return;
    }
    if (r.szint > 1 && csere) return;
    csere = false;
    if (r.szint == 1 && (r.cimke == "SOUR" || r.cimke == "DATE" || r.cimke == "CHAR")) {
      csere = true;
      if (r.cimke == "SOUR" && !std::exchange(sour, true)) ki += "1 SOUR CSALFA\n2 NAME csalfa\n";
      if (r.cimke == "DATE" && !std::exchange(date, true)) Datum(ki);
      if (r.cimke == "CHAR" && !std::exchange(chr, true) && !het) ki += "1 CHAR UTF-8\n";
      return;
    }
    subm |= r.szint == 1 && r.cimke == "SUBM";
    ki += sor;
    ki += '\n';
  });
  if (!sour) ki += "1 SOUR CSALFA\n2 NAME csalfa\n";
  if (!date) Datum(ki);
  if (!chr && !het) ki += "1 CHAR UTF-8\n";
  if (subm || het) return false;
  ki += "1 SUBM ";
  ki += bekuldo;
  ki += "\n0 ";
  ki += bekuldo;
  ki += " SUBM\n1 NAME csalfa\n";
  return true;
}

// How the records are read the second time: in the set the first reading
// found, the file named as its user named it.
gedcom::Beallitas Masodszor(const Bemenet<TSzemely>& be, const std::string& nev) {
  gedcom::Beallitas b;
  b.kodolas = be.kodolas;
  b.ansiUtf8Helyett = be.ansiUtf8Helyett;
  b.nev = nev;
  return b;
}

}  // namespace

int KivonatParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  const Argumentumok a = Bont(szavak,
                              {Kapcsolo::szigoru, Kapcsolo::kodolas, Kapcsolo::osok, Kapcsolo::utodok, Kapcsolo::csalad,
                               Kapcsolo::homokora, Kapcsolo::nemzedek, Kapcsolo::hazastarsakkal, Kapcsolo::json},
                              2, szoveg::kGedcomEsGedcom);
  if (!a.osok && !a.utodok && !a.csalad && !a.homokora) throw ParancsHiba{std::string(szoveg::kKivonatMibol)};
  if (a.szavak[1].empty()) throw ParancsHiba{std::string(szoveg::kUresKimenetiNev)};
  NemAzonos(a.szavak[0], a.szavak[1]);
  const Forras forras(a.szavak[0], k);
  const Cel cel(a.szavak[1]);
  if (!GedcomE(forras.Ut())) throw ParancsHiba{szoveg::KivonatGedcombol(csalfa::Lathato(forras.Nev()))};
  const Olvasas olvasas = OlvasasOf(a, forras.Ut(), forras.Nev());
  Bemenet<TSzemely> be;
  if (!Betolt(olvasas, forras, be, k)) return kHibasFajl;
  const std::vector<bool> valasztott = Valasztottak(a, be);

  // The records of the file, in its order: the chosen persons, the families
  // that link two of them, and every record of another kind, which is
  // written where a written line points to it.
  std::vector<Tartott> rekordok;
  std::unordered_set<std::string> valasztottAzonok;
  for (std::size_t i = 1; i < valasztott.size(); ++i) {
    const std::string_view azon = be.azonositok.Nev(static_cast<int>(i));
    if (valasztott[i] && !azon.empty()) valasztottAzonok.emplace(azon);
  }
  std::unordered_map<std::string, std::size_t> egyebek;  // by cross-reference
  // Persons and families are told apart by their place in the file: the
  // reader numbered them so.
  std::size_t szemely = 0;
  std::size_t csalad = 0;
  bool vanFejlec = false;
  // A file changed between the two readings (a program saving it meanwhile)
  // may hold other records than the first reading counted.
  const auto kell = [&](std::string_view cimke, std::string_view azon) {
    if (cimke == "INDI") return ++szemely < valasztott.size() && valasztott[szemely];
    if (cimke == "FAM") {
      const std::size_t c = csalad++;
      return c < be.csaladok.size() && CsaladIrando(c, be, valasztott);
    }
    if (cimke == "HEAD") return !std::exchange(vanFejlec, true);
    return cimke != "TRLR" && !azon.empty();  // nothing can point to a record without an id
  };
  const std::optional<csalfa::FajlHiba> hiba =
      gedcom::Rekordonkent(forras.Ut(), Masodszor(be, forras.Nev()), kell, [&](const gedcom::NyersRekord& r) {
        Tartott t;
        t.azon = std::string(r.azon);
        if (r.cimke == "INDI") {
          t.fajta = Fajta::szemely;
        } else if (r.cimke == "FAM") {
          t.fajta = Fajta::csalad;
        } else if (r.cimke == "HEAD") {
          t.fajta = Fajta::fejlec;
        } else {
          egyebek.emplace(t.azon, rekordok.size());
        }
        t.irando = t.fajta != Fajta::egyeb;
        t.szoveg = std::string(r.szoveg);
        rekordok.push_back(std::move(t));
      });
  if (hiba) {
    k.hibaKi << HibaSzoveg(forras.Nev(), *hiba) << "\ncsalfa: " << szoveg::kGedcomElutasitva << '\n';
    return kHibasFajl;
  }
  if (szemely + 1 != valasztott.size() || csalad != be.csaladok.size()) {
    k.hibaKi << "csalfa: "
             << szoveg::OlvasasKozbenMegvaltozott(csalfa::Lathato(forras.Nev()), csalfa::Lathato(cel.Nev())) << '\n';
    return kHibasFajl;
  }
  // Every record a written line points to, and those they point to.
  std::unordered_set<std::string_view> irtak(valasztottAzonok.begin(), valasztottAzonok.end());
  std::vector<std::size_t> sor;
  for (std::size_t i = 0; i < rekordok.size(); ++i) {
    if (!rekordok[i].irando) continue;
    if (rekordok[i].fajta == Fajta::csalad) irtak.insert(rekordok[i].azon);
    sor.push_back(i);
  }
  // Only the lines written lead on: a note under a FAMC or an ASSO to a
  // person outside the branch goes with that line, and is not written.
  const auto irando = [&](std::string_view m) { return irtak.contains(m) || egyebek.contains(std::string(m)); };
  for (std::size_t j = 0; j < sor.size(); ++j) {
    IrtSorai(rekordok[sor[j]].szoveg, irando, [&](std::string_view, std::string_view m) {
      if (m.empty()) return;
      const auto it = egyebek.find(std::string(m));
      if (it == egyebek.end() || rekordok[it->second].irando) return;
      rekordok[it->second].irando = true;
      irtak.insert(rekordok[it->second].azon);
      sor.push_back(it->second);
    });
  }

  // GEDCOM 7 files begin with a byte order mark.
  std::string ki = be.het ? "\xEF\xBB\xBF" : "";
  std::size_t szemelyDb = 0;
  std::size_t csaladDb = 0;
  std::size_t rekordDb = 0;
  // A submitter's id that no record of the file has.
  std::string bekuldo;
  for (int i = 1;
       bekuldo.empty() || egyebek.contains(bekuldo) || irtak.contains(bekuldo) || be.azonositok.Keres(bekuldo) != 0;
       ++i) {
    bekuldo = "@U" + std::to_string(i) + "@";
  }
  if (Fejlec(ki, vanFejlec ? std::string_view(rekordok.front().szoveg) : std::string_view("0 HEAD\n"), irtak, bekuldo,
             be.het)) {
    ++rekordDb;
  }
  for (const Tartott& t : rekordok) {
    if (!t.irando || t.fajta == Fajta::fejlec) continue;
    Irja(ki, t.szoveg, irtak);
    szemelyDb += t.fajta == Fajta::szemely ? 1 : 0;
    csaladDb += t.fajta == Fajta::csalad ? 1 : 0;
    ++rekordDb;
  }
  ki += "0 TRLR\n";
  csalfa::detail::BiztosIras iras;
  if (!iras.Nyit(cel.Ut()) || !iras.Ir(ki) || !iras.Lezar()) return Valtozatlan(k, cel.Nev(), iras.Hiba());
  if (!cel.Kiad(k)) return kHibasFajl;
  SzamokIr(cel.Jelentes(k), a.forma == Forma::json,
           {{"szemelyek", szoveg::kSzemelyek, static_cast<std::int64_t>(szemelyDb)},
            {"csaladok", szoveg::kCsaladok, static_cast<std::int64_t>(csaladDb)},
            {"rekordok", szoveg::kRekordok, static_cast<std::int64_t>(rekordDb)}});
  return kRendben;
}

}  // namespace eszkoz
