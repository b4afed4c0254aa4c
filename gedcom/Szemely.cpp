// GEDCOM persons and families in tables: texts in one store, places once, values built when asked for.
#include <gedcom/Szemely.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <csalfa/detail/Elofeltetel.h>

namespace gedcom {
namespace detail {

// Keeps persons and families as fixed-size rows that point into a shared text store by offset and
// length, and rebuilds full values from them on request. Hozzaad writes texts and appends a row,
// operator[] and the single-event getters read them back, and Atvesz moves one table behind
// another by shifting offsets, place numbers and row indexes. Rarer events and additional parent
// families lie in side lists sorted by row index, which lookups search by bisection, so rows must
// be added in order. Links to children and spouses' families come as run tables, set once the rows
// are in.
std::uint32_t Szovegek::Hely(std::string_view s) {
  if (s.empty()) return 0;
  if (const auto it = helyIndex_.find(s); it != helyIndex_.end()) return it->second;
  helyek_.emplace_back(s);
  // The number is the count after the insertion, so the first distinct place gets 1 and 0 stays
  // reserved for no place.
  const auto hely = static_cast<std::uint32_t>(helyek_.size());
  // The key is built from the stored copy, not from `s`, whose bytes belong to the caller.
  helyIndex_.emplace(helyek_.back(), hely);
  return hely;
}

namespace {

// Packs an event's date text, place number and years. Precision and flags are not part of the
// result: each caller stores them beside it and hands them back to Ertek. Date texts are appended
// each time, while equal places share one number.
TaroltEsemeny Tarol(Szovegek& sz, const EsemenyResz& e) {
  TaroltEsemeny t;
  t.datum = sz.Hozzaad(e.datum);
  t.datumHossz = static_cast<std::uint32_t>(e.datum.size());
  t.hely = sz.Hely(e.hely);
  t.ev = e.ev;
  t.ev2 = e.ev2;
  return t;
}

std::uint8_t Jel(const EsemenyResz& e) {
  return static_cast<std::uint8_t>((e.ismert ? kIsmert : 0) | (e.helyettes ? kHelyettes : 0));
}

// The reverse of Tarol and Jel. Only the two event flags of `jel` are tested, so a row may keep a
// further bit in the same byte, as families do with kJegyesseg.
Esemeny Ertek(const Szovegek& sz, const TaroltEsemeny& e, Pontossag p, std::uint8_t jel) {
  Esemeny ki;
  ki.ismert = (jel & kIsmert) != 0;
  ki.helyettes = (jel & kHelyettes) != 0;
  ki.datum.szoveg = std::string(sz.Resz(e.datum, e.datumHossz));
  ki.datum.ev = e.ev;
  ki.datum.ev2 = e.ev2;
  ki.datum.pontossag = p;
  ki.hely = std::string(sz.HelyNeve(e.hely));
  return ki;
}

// The events of `b`'s store moved into `a`'s, its places numbered as `a`'s.
struct Atiras {
  std::uint64_t eltolas = 0;
  std::vector<std::uint32_t> helyek;  // b's place number -> a's

  // The offset is taken before Hozzafuz lengthens `a`, so it marks where b's texts will begin:
  // with 100 bytes in `a`, a text at 5 in `b` moves to 105. Entry 0 of `helyek` stays 0, which
  // keeps an event without a place without one.
  Atiras(Szovegek& a, const Szovegek& b) : eltolas(a.Meret()), helyek(b.HelyDb() + 1, 0) {
    // Goes through Hely, so a place both stores know keeps a's number and only new ones are added.
    for (std::uint32_t h = 1; h <= b.HelyDb(); ++h) helyek[h] = a.Hely(b.HelyNeve(h));
    a.Hozzafuz(b);
  }
  // Must run exactly once on each stored event, since the offset is added to the old value.
  void operator()(TaroltEsemeny& e) const {
    e.datum += eltolas;
    e.hely = helyek[e.hely];
  }
};

}  // namespace
}  // namespace detail

using detail::kHelyettes;
using detail::kIsmert;

namespace {

// Entry i of a table of runs: elemek[kezdet[i]] up to elemek[kezdet[i + 1]];
// none past the table's end.
std::span<const int> Szakasz(const std::vector<int>& elemek, const std::vector<std::uint64_t>& kezdet, std::size_t i) {
  // With `kezdet` {0, 2, 2, 5}, entry 0 has elements 0 and 1, entry 1 is empty, entry 2 has
  // elements 2 to 4, and entry 3 is past the end. A table whose runs were not set yet gives empty
  // spans too.
  if (i + 1 >= kezdet.size()) return {};
  return std::span<const int>(elemek).subspan(kezdet[i], kezdet[i + 1] - kezdet[i]);
}

// Two tables equal value by value.
template <class Tabla>
bool ErtekenkentEgyenlo(const Tabla& a, const Tabla& b) {
  // Compares the built values, not the rows, because equal contents can have different offsets and
  // place numbers depending on the order they were added or merged in.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

}  // namespace

Szemely Szemelyek::operator[](std::size_t i) const {
  const Tetel& t = tetelek_[i];
  Szemely sz;
  sz.utonev = std::string(szovegek_.Resz(t.nevek, t.utonevHossz));
  // The surname has no offset of its own: it starts right where the given name ends.
  sz.vezeteknev = std::string(szovegek_.Resz(t.nevek + t.utonevHossz, t.vezeteknevHossz));
  sz.nem = t.nem;
  sz.szuletes = detail::Ertek(szovegek_, t.szuletes, t.szuletesPontossag, t.szuletesJel);
  sz.halal = detail::Ertek(szovegek_, t.halal, t.halalPontossag, t.halalJel);
  sz.szuloCsalad = t.szuloCsalad;
  const std::span<const int> cs = Csaladjai(i);
  sz.csaladjai.assign(cs.begin(), cs.end());
  const std::span<const MasSzuloiCsalad> mas = MasSzuloiCsaladjai(i);
  sz.masSzuloiCsaladok.assign(mas.begin(), mas.end());
  // Finds the first side-list entry of person `i`; this relies on the list being sorted by person,
  // which Hozzaad and Atvesz maintain.
  const auto eleje = std::lower_bound(tovabbiak_.begin(), tovabbiak_.end(), i,
                                      [](const Tovabbi& e, std::size_t k) { return e.szemely < k; });
  for (auto it = eleje; it != tovabbiak_.end() && it->szemely == i; ++it) {
    (it->temetes ? sz.temetes : sz.kereszteles) = detail::Ertek(szovegek_, it->esemeny, it->pontossag, it->jel);
  }
  return sz;
}

Nem Szemelyek::Neme(std::size_t i) const { return tetelek_[i].nem; }

Esemeny Szemelyek::Szuletese(std::size_t i) const {
  const Tetel& t = tetelek_[i];
  return detail::Ertek(szovegek_, t.szuletes, t.szuletesPontossag, t.szuletesJel);
}

Esemeny Szemelyek::Halala(std::size_t i) const {
  const Tetel& t = tetelek_[i];
  return detail::Ertek(szovegek_, t.halal, t.halalPontossag, t.halalJel);
}

int Szemelyek::SzuloCsaladja(std::size_t i) const { return tetelek_[i].szuloCsalad; }

std::span<const int> Szemelyek::Csaladjai(std::size_t i) const { return Szakasz(csaladok_, csaladKezdet_, i); }

std::span<const MasSzuloiCsalad> Szemelyek::MasSzuloiCsaladjai(std::size_t i) const {
  // `masSzemelyek_` and `masCsaladok_` run in parallel, so positions found in one select from the
  // other: for persons {2, 5, 5, 9} and `i` = 5, the span covers families 1 and 2.
  const auto [eleje, vege] = std::equal_range(masSzemelyek_.begin(), masSzemelyek_.end(), i);
  return std::span<const MasSzuloiCsalad>(masCsaladok_)
      .subspan(static_cast<std::size_t>(eleje - masSzemelyek_.begin()), static_cast<std::size_t>(vege - eleje));
}

void Szemelyek::MasSzuloiCsaladHozzaad(std::size_t i, const MasSzuloiCsalad& cs) {
  // The person must already exist, and calls must come in non-descending person order, or the
  // bisection in MasSzuloiCsaladjai would miss entries. Repeating a person is allowed.
  CSALFA_EXPECTS(i < size() && (masSzemelyek_.empty() || masSzemelyek_.back() <= i));
  masSzemelyek_.push_back(i);
  masCsaladok_.push_back(cs);
}

bool operator==(const Szemelyek& a, const Szemelyek& b) { return ErtekenkentEgyenlo(a, b); }

void Szemelyek::Foglal(std::size_t db) {
  tetelek_.reserve(db);
  szovegek_.Foglal(db * 32);
}

void Szemelyek::Hozzaad(std::string_view utonev, std::string_view vezeteknev, Nem nem, const EsemenyResz& szuletes,
                        const EsemenyResz& halal, const EsemenyResz& kereszteles, const EsemenyResz& temetes) {
  Tetel t;
  t.nevek = szovegek_.Hozzaad(utonev);
  // Must directly follow the given name, with no other text stored between them, since its
  // position is derived from that name's length.
  szovegek_.Hozzaad(vezeteknev);
  t.utonevHossz = static_cast<std::uint32_t>(utonev.size());
  t.vezeteknevHossz = static_cast<std::uint32_t>(vezeteknev.size());
  t.nem = nem;
  t.szuletes = detail::Tarol(szovegek_, szuletes);
  t.halal = detail::Tarol(szovegek_, halal);
  t.szuletesPontossag = szuletes.pontossag;
  t.halalPontossag = halal.pontossag;
  t.szuletesJel = detail::Jel(szuletes);
  t.halalJel = detail::Jel(halal);
  for (const auto& [e, temetes] : {std::pair{&kereszteles, false}, std::pair{&temetes, true}}) {
    if (e->ismert) {
      // The current size is the index this person is about to get, so this has to happen before
      // the row is pushed. An unknown christening or burial takes no entry.
      tovabbiak_.push_back({tetelek_.size(), temetes, detail::Tarol(szovegek_, *e), e->pontossag, detail::Jel(*e)});
    }
  }
  tetelek_.push_back(t);
}

// Appends b's persons after these and leaves `b` empty. The side lists go first because their
// shift is the current row count, which the last loop changes: with 10 persons here, b's person 0
// becomes 10.
void Szemelyek::Atvesz(Szemelyek& b) {
  const detail::Atiras atir(szovegek_, b.szovegek_);
  for (Tovabbi e : b.tovabbiak_) {
    e.szemely += tetelek_.size();
    atir(e.esemeny);
    tovabbiak_.push_back(e);
  }
  for (std::size_t k = 0; k < b.masSzemelyek_.size(); ++k) {
    masSzemelyek_.push_back(b.masSzemelyek_[k] + tetelek_.size());
    masCsaladok_.push_back(b.masCsaladok_[k]);
  }
  // Parent family numbers are copied unshifted, and b's runs of families are not taken over.
  for (Tetel t : b.tetelek_) {
    t.nevek += atir.eltolas;
    atir(t.szuletes);
    atir(t.halal);
    tetelek_.push_back(t);
  }
  b = Szemelyek();
}

void Szemelyek::SzuloCsalad(std::size_t i, int csalad) { tetelek_[i].szuloCsalad = csalad; }

void Szemelyek::Csaladjai(std::vector<std::uint64_t> kezdet, std::vector<int> csaladok) {
  // One start per person plus a closing end, so the runs fit only once the last person has been
  // added.
  CSALFA_EXPECTS(kezdet.size() == size() + 1 && kezdet.back() == csaladok.size());
  csaladKezdet_ = std::move(kezdet);
  csaladok_ = std::move(csaladok);
}

Esemeny Csaladok::Hazassaga(std::size_t c) const {
  const Tetel& t = tetelek_[c];
  return detail::Ertek(szovegek_, t.hazassag, t.pontossag, t.jel);
}

Csalad Csaladok::operator[](std::size_t c) const {
  const Tetel& t = tetelek_[c];
  Csalad cs;
  cs.azon = std::string(Azonosito(c));
  cs.ferj = t.ferj;
  cs.feleseg = t.feleseg;
  const std::span<const int> gy = Gyermekei(c);
  cs.gyermekek.assign(gy.begin(), gy.end());
  cs.hazassag = detail::Ertek(szovegek_, t.hazassag, t.pontossag, t.jel);
  cs.jegyesseg = (t.jel & detail::kJegyesseg) != 0;
  cs.valas = detail::Ertek(szovegek_, t.valas, t.valasPontossag, t.valasJel);
  const auto eleje = std::lower_bound(tovabbiak_.begin(), tovabbiak_.end(), c,
                                      [](const TovabbiHazassag& h, std::size_t k) { return h.csalad < k; });
  // Entries of one family keep the order in which Hozzaad received them.
  for (auto it = eleje; it != tovabbiak_.end() && it->csalad == c; ++it) {
    cs.tovabbiHazassagok.push_back(detail::Ertek(szovegek_, it->esemeny, it->pontossag, it->jel));
  }
  return cs;
}

std::span<const int> Csaladok::Gyermekei(std::size_t c) const { return Szakasz(gyermekek_, gyermekKezdet_, c); }

bool operator==(const Csaladok& a, const Csaladok& b) { return ErtekenkentEgyenlo(a, b); }

void Csaladok::Foglal(std::size_t db) { tetelek_.reserve(db); }

void Csaladok::Hozzaad(std::string_view azon, const EsemenyResz& hazassag, const EsemenyResz& valas,
                       std::span<const EsemenyResz> tovabbiHazassagok, bool jegyesseg) {
  for (const EsemenyResz& e : tovabbiHazassagok) {
    // Uses the index of the family whose row is pushed below, so the list stays sorted by family.
    tovabbiak_.push_back({tetelek_.size(), detail::Tarol(szovegek_, e), e.pontossag, detail::Jel(e)});
  }
  Tetel t;
  t.azon = szovegek_.Hozzaad(azon);
  t.azonHossz = static_cast<std::uint32_t>(azon.size());
  t.hazassag = detail::Tarol(szovegek_, hazassag);
  t.pontossag = hazassag.pontossag;
  // The engagement bit shares the byte with the marriage's flags; operator[] reads it separately.
  t.jel = static_cast<std::uint8_t>(detail::Jel(hazassag) | (jegyesseg ? detail::kJegyesseg : 0));
  t.valas = detail::Tarol(szovegek_, valas);
  t.valasPontossag = valas.pontossag;
  t.valasJel = detail::Jel(valas);
  tetelek_.push_back(t);
}

void Csaladok::Atvesz(Csaladok& b) {
  // Saved up front because the rows are appended before the further marriages, whose family
  // indexes need the old count.
  const std::size_t elotteDb = tetelek_.size();
  const detail::Atiras atir(szovegek_, b.szovegek_);
  for (Tetel t : b.tetelek_) {
    atir(t.hazassag);
    atir(t.valas);
    t.azon += atir.eltolas;
    tetelek_.push_back(t);
  }
  for (TovabbiHazassag h : b.tovabbiak_) {
    atir(h.esemeny);
    h.csalad += elotteDb;
    tovabbiak_.push_back(h);
  }
  b = Csaladok();
}

void Csaladok::Hazastarsak(std::size_t c, int ferj, int feleseg) {
  tetelek_[c].ferj = ferj;
  tetelek_[c].feleseg = feleseg;
}

void Csaladok::Gyermekek(std::vector<std::uint64_t> kezdet, std::vector<int> gyermekek) {
  // The same shape as the persons' runs: a start for each family and a final end equal to the
  // number of children listed.
  CSALFA_EXPECTS(kezdet.size() == size() + 1 && kezdet.back() == gyermekek.size());
  gyermekKezdet_ = std::move(kezdet);
  gyermekek_ = std::move(gyermekek);
}

}  // namespace gedcom
