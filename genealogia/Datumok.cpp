// Dates as Hungarians write them: a GEDCOM date read in stages (words, dates, the qualified whole), then written.
#include <genealogia/Datumok.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gedcom/Naptar.h>

#include "genealogia/detail/Szavai.h"

namespace genealogia {
namespace {

using detail::Szavai;

// A word's upper-case ASCII form: GEDCOM's keywords and months are ASCII.
std::string Nagy(std::string_view s) {
  std::string ki(s);
  for (char& c : ki) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return ki;
}

std::optional<int> Szam(std::string_view s, int legfeljebb) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > legfeljebb) return std::nullopt;
  return n;
}

// One date of the grammar: [[day] month] year[/yy] [BC], a calendar's
// escape before it.
struct Nap {
  int ev = 0;
  std::string_view kettos;  // of a dual year "1750/51", the "51"
  int honap = 0;            // 1..12; 0: none
  int nap = 0;              // 1..31; 0: none
  bool iszE = false;        // before Christ
  gedcom::Naptar naptar = gedcom::Naptar::gergely;
  std::string eredeti;  // of another calendar, its words as the file writes them
};

constexpr std::array<std::string_view, 12> kHonapok = {"január",     "február", "március",  "április",
                                                       "május",      "június",  "július",   "augusztus",
                                                       "szeptember", "október", "november", "december"};

// Reads a date from words [i, veg) of `w`, all of them; nullopt if they are
// no date.
std::optional<Nap> NapOf(const std::vector<std::string_view>& w, std::size_t i, std::size_t veg) {
  Nap d;
  if (i < veg) {
    const std::string naptar = Nagy(w[i]);
    if (naptar == "@#DJULIAN@" || naptar == "JULIAN") {
      d.naptar = gedcom::Naptar::julian;
      ++i;
    } else if (naptar == "@#DHEBREW@" || naptar == "HEBREW") {
      d.naptar = gedcom::Naptar::heber;
      ++i;
    } else if (naptar == "FRENCH_R") {
      d.naptar = gedcom::Naptar::francia;
      ++i;
    } else if (naptar == "@#DFRENCH" && i + 1 < veg && Nagy(w[i + 1]) == "R@") {
      d.naptar = gedcom::Naptar::francia;
      i += 2;
    } else if (naptar == "@#DGREGORIAN@" || naptar == "GREGORIAN") {
      ++i;
    } else if (naptar.starts_with("@#") || naptar.starts_with('_')) {
      return std::nullopt;  // a calendar this does not know
    }
  }
  for (std::size_t k = i; k < veg && d.naptar != gedcom::Naptar::gergely; ++k) {
    if (k > i) d.eredeti += ' ';
    d.eredeti += w[k];
  }
  if (i < veg) {
    const std::string utolso = Nagy(w[veg - 1]);
    if (utolso == "BC" || utolso == "B.C." || utolso == "BCE") {
      d.iszE = true;
      --veg;
    }
  }
  const std::size_t db = veg - i;
  if (db < 1 || db > 3) return std::nullopt;
  std::string_view ev = w[veg - 1];
  if (const std::size_t per = ev.find('/'); per != std::string_view::npos && !d.iszE) {
    d.kettos = ev.substr(per + 1);
    if (d.naptar != gedcom::Naptar::gergely && d.naptar != gedcom::Naptar::julian) return std::nullopt;
    if (!Szam(d.kettos, 99) && d.kettos != "00" && d.kettos != "0") return std::nullopt;
    ev = ev.substr(0, per);
  }
  const std::optional<int> e = Szam(ev, 999999999);
  if (!e) return std::nullopt;
  d.ev = *e;
  if (db >= 2) {
    d.honap = gedcom::HonapSzama(d.naptar, w[veg - 2]);
    if (d.honap == 0) return std::nullopt;
  }
  if (db == 3) {
    const std::optional<int> n = Szam(w[i], 31);
    if (!n) return std::nullopt;
    d.nap = *n;
  }
  // A day the calendar has (no 30 February, no Adar II of a common year).
  const int eve = d.iszE ? -d.ev : d.ev;
  if (d.honap != 0 && gedcom::NapSzam(d.naptar, {eve, d.honap, d.nap == 0 ? 1 : d.nap}) == 0) return std::nullopt;
  if (d.naptar != gedcom::Naptar::gergely && gedcom::NapSzam(d.naptar, {eve, 1, 1}) == 0) return std::nullopt;
  return d;
}

// Whether the number, read aloud, ends in a word of back vowels, which
// takes "-tól" (húsz, három, száz), not "-től" (tíz, öt, ezer).
bool MelyE(long long n) {
  // Units, then tens, as their words read: egy kettő három négy öt hat hét
  // nyolc kilenc; tíz húsz harminc negyven ötven hatvan hetven nyolcvan
  // kilencven.
  static constexpr bool kEgyesek[] = {false, false, false, true, false, false, true, false, true, false};
  static constexpr bool kTizesek[] = {false, false, true, true, false, false, true, false, true, false};
  if (n % 10 != 0) return kEgyesek[n % 10];
  if (n / 10 % 10 != 0) return kTizesek[n / 10 % 10];
  return n / 100 % 10 != 0;  // száz; of none, ezer
}

// How a date's last word is joined: plain, "-tól"/"-től" (from), "-ig" (to).
enum class Rag : std::uint8_t { nincs, tol, ig };

// A day of the month with its suffix, read as its ordinal's possessive:
// "1-jétől" (elsejétől), "2-áig" (másodikáig), "12-étől" (tizenkettedikétől).
std::string NapRaggal(int nap, Rag r) {
  std::string ki = std::to_string(nap) + '-';
  const int egyes = nap % 10;
  bool mely = false;
  if (nap == 1) {
    ki += "j";
  } else if (nap == 2) {
    mely = true;
  } else if (egyes == 0) {
    mely = nap != 10;  // tizedike; huszadika, harmincadika
  } else {
    mely = egyes == 3 || egyes == 6 || egyes == 8;  // harmadika, hatodika, nyolcadika
  }
  ki += mely ? "á" : "é";
  ki += r == Rag::ig ? "ig" : mely ? "tól" : "től";
  return ki;
}

// The year of `d`, of a dual year the later: "1606/7" 1607, "1699/00" 1700.
int KesobbiEv(const Nap& d) {
  if (d.kettos.empty()) return d.ev;
  int masik = 0;
  int alap = 1;
  for (const char c : d.kettos) {
    masik = masik * 10 + (c - '0');
    alap *= 10;
  }
  const int kesobbi = d.ev - d.ev % alap + masik;
  return kesobbi <= d.ev ? kesobbi + alap : kesobbi;
}

std::string GergelySzoveg(const Nap& d, Rag r) {
  std::string ki;
  if (d.iszE) ki += "i. e. ";
  ki += std::to_string(d.ev);
  if (!d.kettos.empty()) {
    ki += '/';
    ki += d.kettos;
  }
  if (d.honap == 0) {
    if (r == Rag::tol) {
      const long long utolso = KesobbiEv(d);
      ki += MelyE(utolso) ? "-tól" : "-től";
    } else if (r == Rag::ig) {
      ki += "-ig";
    }
    return ki;
  }
  ki += ". ";
  ki += kHonapok[static_cast<std::size_t>(d.honap) - 1];
  if (d.nap == 0) {
    if (r == Rag::tol) ki += d.honap <= 8 ? "tól" : "től";  // január..augusztus back, the rest front
    if (r == Rag::ig) ki += "ig";
    return ki;
  }
  ki += ' ';
  ki += r == Rag::nincs ? std::to_string(d.nap) + '.' : NapRaggal(d.nap, r);
  return ki;
}

// A date of another calendar as its Gregorian day (of a month or year
// alone, the Gregorian year of its first day); its own words go to `jegyzet`,
// for the end of the whole date.
std::string Szoveg(const Nap& d, Rag r, std::string& jegyzet) {
  if (d.naptar == gedcom::Naptar::gergely) return GergelySzoveg(d, r);
  const int eve = d.iszE ? -d.ev : KesobbiEv(d);
  const gedcom::Nap g =
      gedcom::GergelyNap(gedcom::NapSzam(d.naptar, {eve, d.honap == 0 ? 1 : d.honap, d.nap == 0 ? 1 : d.nap}));
  Nap gergely;
  gergely.iszE = g.ev < 0;
  gergely.ev = g.ev < 0 ? -g.ev : g.ev;
  if (d.nap != 0) {
    gergely.honap = g.ho;
    gergely.nap = g.nap;
  }
  static constexpr std::string_view kNevek[] = {"", "Julián-naptár", "francia forradalmi naptár", "zsidó naptár"};
  if (!jegyzet.empty()) jegyzet += "; ";
  jegyzet += kNevek[static_cast<std::size_t>(d.naptar)];
  jegyzet += ": ";
  jegyzet += d.eredeti;
  return GergelySzoveg(gergely, r);
}

std::string Idezve(std::string_view s) { return "„" + std::string(s) + "”"; }

// The first and the last day date `d` may mean, as Julian Day Numbers: of a
// day that day, of a month or a year alone all of it.
std::pair<std::int64_t, std::int64_t> Napjai(const Nap& d) {
  const int eve = d.iszE ? -d.ev : KesobbiEv(d);
  const int elsoHo = d.honap == 0 ? 1 : d.honap;
  const std::int64_t elso = gedcom::NapSzam(d.naptar, {eve, elsoHo, d.nap == 0 ? 1 : d.nap});
  if (d.nap != 0) return {elso, elso};
  if (d.honap != 0) return {elso, elso + gedcom::HonapHossza(d.naptar, eve, d.honap) - 1};
  // The year's last day is the day before the next year's first.
  const int kovetkezo = eve == -1 ? 1 : eve + 1;
  return {elso, gedcom::NapSzam(d.naptar, {kovetkezo, 1, 1}) - 1};
}

// How a date's text qualifies its dates.
enum class Minosites : std::uint8_t { nincs, korul, elott, utan, kozott, tol, ig, tolIg, ertelmezett };

// A date's text read: its qualifier, its dates (the second of a range), an
// interpreted date's phrase.
struct Olvasott {
  Minosites minosites = Minosites::nincs;
  Nap elso;
  Nap masodik;
  std::string_view frazis;
};

// Reads GEDCOM date `datum` into its parts; nullopt for a text that is no
// date of the grammar.
std::optional<Olvasott> Olvas(std::string_view datum) {
  const std::vector<std::string_view> w = Szavai(datum);
  if (w.empty()) return std::nullopt;
  const std::string elso = Nagy(w[0]);
  const std::size_t n = w.size();
  // Where keyword `szo` stands after the first word; n if nowhere.
  const auto hol = [&](std::string_view szo) {
    for (std::size_t i = 1; i < n; ++i) {
      if (Nagy(w[i]) == szo) return i;
    }
    return n;
  };
  Olvasott o;
  std::optional<Nap> a;
  std::optional<Nap> b = Nap{};
  if (elso == "ABT" || elso == "CAL" || elso == "EST" || elso == "BEF" || elso == "AFT") {
    o.minosites = elso == "BEF" ? Minosites::elott : elso == "AFT" ? Minosites::utan : Minosites::korul;
    a = NapOf(w, 1, n);
  } else if (elso == "BET") {
    const std::size_t es = hol("AND");
    if (es == n) return std::nullopt;
    o.minosites = Minosites::kozott;
    a = NapOf(w, 1, es);
    b = NapOf(w, es + 1, n);
  } else if (elso == "FROM") {
    const std::size_t ig = hol("TO");
    o.minosites = ig < n ? Minosites::tolIg : Minosites::tol;
    a = NapOf(w, 1, ig);
    if (ig < n) b = NapOf(w, ig + 1, n);
  } else if (elso == "TO") {
    o.minosites = Minosites::ig;
    a = NapOf(w, 1, n);
  } else if (elso == "INT") {
    // "INT <date> (<phrase>)": the date, then the file's words for it.
    std::size_t zar = 1;
    while (zar < n && !w[zar].starts_with('(')) ++zar;
    o.minosites = Minosites::ertelmezett;
    a = NapOf(w, 1, zar);
    if (zar < n) {
      const auto kezdet = static_cast<std::size_t>(w[zar].data() - datum.data());
      o.frazis = datum.substr(kezdet);
      while (!o.frazis.empty() && (o.frazis.back() == ' ' || o.frazis.back() == '\t')) o.frazis.remove_suffix(1);
      if (o.frazis.size() >= 2 && o.frazis.back() == ')') o.frazis = o.frazis.substr(1, o.frazis.size() - 2);
    }
  } else {
    a = NapOf(w, 0, n);
  }
  if (!a || !b) return std::nullopt;
  o.elso = std::move(*a);
  o.masodik = std::move(*b);
  return o;
}

}  // namespace

std::optional<NapTartomany> NapokOf(std::string_view datum) {
  const std::optional<Olvasott> o = Olvas(datum);
  if (!o) return std::nullopt;
  const auto [elsoEleje, elsoVege] = Napjai(o->elso);
  NapTartomany t;
  switch (o->minosites) {
    case Minosites::korul:
      break;  // any day, as far as it says
    case Minosites::elott:
      t.utolso = elsoEleje - 1;
      break;
    case Minosites::utan:
      t.elso = elsoVege + 1;
      break;
    case Minosites::kozott:
    case Minosites::tolIg:
      t.elso = elsoEleje;
      t.utolso = Napjai(o->masodik).second;
      break;
    case Minosites::tol:
      t.elso = elsoEleje;
      break;
    case Minosites::ig:
      t.utolso = elsoVege;
      break;
    case Minosites::nincs:
    case Minosites::ertelmezett:
      t.elso = elsoEleje;
      t.utolso = elsoVege;
      break;
  }
  return t;
}

std::optional<DatumReszek> DatumReszeiOf(std::string_view datum) {
  const std::vector<std::string_view> w = Szavai(datum);
  if (w.empty()) return std::nullopt;
  DatumReszek d;
  const std::optional<Olvasott> o = Olvas(datum);
  if (!o) {
    const std::string elso = Nagy(w[0]);
    if (elso == "@#DROMAN@" || elso == "ROMAN") d.naptar = DatumNaptar::romai;
    if (elso == "@#DUNKNOWN@" || elso == "UNKNOWN") d.naptar = DatumNaptar::ismeretlen;
    // "(in the spring)": a phrase alone.
    const std::string_view t = datum.substr(static_cast<std::size_t>(w.front().data() - datum.data()));
    const std::string_view v = t.substr(0, static_cast<std::size_t>(w.back().data() + w.back().size() - t.data()));
    if (v.size() >= 2 && v.front() == '(' && v.back() == ')') d.frazis = std::string(v.substr(1, v.size() - 2));
    return d;
  }
  static constexpr DatumNaptar kNaptar[] = {DatumNaptar::gergely, DatumNaptar::julian, DatumNaptar::francia,
                                            DatumNaptar::heber};
  d.naptar = kNaptar[static_cast<std::size_t>(o->elso.naptar)];
  d.ev = o->elso.iszE ? -o->elso.ev : KesobbiEv(o->elso);
  d.ho = o->elso.honap;
  d.nap = o->elso.nap;
  if (o->minosites == Minosites::kozott || o->minosites == Minosites::tolIg) {
    d.ev2 = o->masodik.iszE ? -o->masodik.ev : KesobbiEv(o->masodik);
  }
  switch (o->minosites) {
    case Minosites::korul:
      d.pontossag = DatumPontossag::korul;
      break;
    case Minosites::elott:
    case Minosites::ig:
      d.pontossag = DatumPontossag::elott;
      break;
    case Minosites::utan:
    case Minosites::tol:
      d.pontossag = DatumPontossag::utan;
      break;
    case Minosites::kozott:
    case Minosites::tolIg:
      d.pontossag = DatumPontossag::kozott;
      break;
    case Minosites::nincs:
    case Minosites::ertelmezett:
      d.pontossag = DatumPontossag::pontos;
      break;
  }
  d.frazis = std::string(o->frazis);
  d.napSzam = Napjai(o->elso).first;
  return d;
}

std::optional<Kor> KorOf(std::string_view szuletes, std::string_view esemeny) {
  const std::optional<Olvasott> a = Olvas(szuletes);
  const std::optional<Olvasott> b = Olvas(esemeny);
  if (!a || !b) return std::nullopt;
  const auto pontosE = [](const Olvasott& o) {
    return o.elso.nap != 0 && (o.minosites == Minosites::nincs || o.minosites == Minosites::ertelmezett);
  };
  const std::int64_t tol = Napjai(a->elso).first;
  const std::int64_t ig = Napjai(b->elso).first;
  // Days before the count's start (4713 BC) have no Gregorian day here.
  if (ig < tol || tol <= 0) return std::nullopt;
  const gedcom::Nap x = gedcom::GergelyNap(tol);
  const gedcom::Nap y = gedcom::GergelyNap(ig);
  // There is no year 0: 1 BC to AD 1 is one year.
  const int evek = y.ev - x.ev - (x.ev < 0 && y.ev > 0 ? 1 : 0);
  Kor k;
  k.korul = !pontosE(*a) || !pontosE(*b);
  k.ev = k.korul ? evek : evek - ((y.ho < x.ho || (y.ho == x.ho && y.nap < x.nap)) ? 1 : 0);
  if (k.ev < 0) return std::nullopt;
  return k;
}

int Sorrend(std::string_view a, std::string_view b) {
  const std::optional<NapTartomany> x = NapokOf(a);
  const std::optional<NapTartomany> y = NapokOf(b);
  if (!x || !y) return 0;
  if (x->utolso < y->elso) return -1;
  if (y->utolso < x->elso) return 1;
  return 0;
}

std::string MagyarDatum(std::string_view datum) {
  if (Szavai(datum).empty()) return {};
  const std::optional<Olvasott> o = Olvas(datum);
  if (!o) return Idezve(datum);
  std::string jegyzet;  // the words of another calendar's dates
  const auto szoveg = [&](const Nap& d, Rag r) { return Szoveg(d, r, jegyzet); };
  std::string ki;
  switch (o->minosites) {
    case Minosites::nincs:
      ki = szoveg(o->elso, Rag::nincs);
      break;
    case Minosites::korul:
      ki = szoveg(o->elso, Rag::nincs);
      ki += " körül";
      break;
    case Minosites::elott:
      ki = szoveg(o->elso, Rag::nincs);
      ki += " előtt";
      break;
    case Minosites::utan:
      ki = szoveg(o->elso, Rag::nincs);
      ki += " után";
      break;
    case Minosites::kozott:
      ki = szoveg(o->elso, Rag::nincs);
      ki += " és ";
      ki += szoveg(o->masodik, Rag::nincs);
      ki += " között";
      break;
    case Minosites::tol:
      ki = szoveg(o->elso, Rag::tol);
      break;
    case Minosites::tolIg:
      ki = szoveg(o->elso, Rag::tol);
      ki += ' ';
      ki += szoveg(o->masodik, Rag::ig);
      break;
    case Minosites::ig:
      ki = szoveg(o->elso, Rag::ig);
      break;
    case Minosites::ertelmezett:
      ki = szoveg(o->elso, Rag::nincs);
      if (!o->frazis.empty()) ki += " (" + Idezve(o->frazis) + ")";
      break;
  }
  if (!jegyzet.empty()) ki += " (" + jegyzet + ")";
  return ki;
}

}  // namespace genealogia
