// The GEDCOM reader's warnings.
#include "gedcom/Figyelmeztetesek.h"

#include <algorithm>
#include <utility>

namespace gedcom {

void Figyelmeztetesek::Hozzaad(std::int64_t sor, FigyelmeztetesFajta fajta, std::string szoveg) {
  Elem uj{sor, db_++, fajta, std::move(szoveg)};
  if (kupac_.size() < kMegtartott) {
    kupac_.push_back(std::move(uj));
    std::push_heap(kupac_.begin(), kupac_.end(), Elobb);
    return;
  }
  if (!Elobb(uj, kupac_.front())) {
    ++elhagyott_[static_cast<std::size_t>(fajta)];
    return;
  }
  // pop_heap moves the last of the kept warnings to the back, where its kind has to be counted
  // before the new one overwrites it.
  std::pop_heap(kupac_.begin(), kupac_.end(), Elobb);
  ++elhagyott_[static_cast<std::size_t>(kupac_.back().fajta)];
  kupac_.back() = std::move(uj);
  std::push_heap(kupac_.begin(), kupac_.end(), Elobb);
}

void Figyelmeztetesek::Hozzafuz(const Figyelmeztetesek& masik, std::int64_t elotte) {
  // A heap is not in arrival order, so the elements are sorted by arrival first; ties on a line
  // then keep the order they had in `masik`.
  std::vector<const Elem*> erkezve;
  erkezve.reserve(masik.kupac_.size());
  for (const Elem& e : masik.kupac_) erkezve.push_back(&e);
  std::sort(erkezve.begin(), erkezve.end(), [](const Elem* a, const Elem* b) { return a->sorszam < b->sorszam; });
  // Those it did not keep come after all of these: none of them is kept here either.
  for (const Elem* e : erkezve) Hozzaad(e->sor + elotte, e->fajta, e->szoveg);
  // Hozzaad has counted the kept ones already, so only the rest are added: of 130 warnings with
  // 100 kept, 30.
  db_ += masik.db_ - masik.kupac_.size();
  for (std::size_t f = 0; f < elhagyott_.size(); ++f) elhagyott_[f] += masik.elhagyott_[f];
}

std::vector<std::string> Figyelmeztetesek::Szovegek(const std::string& fajl) const {
  std::vector<const Elem*> rendezett;
  rendezett.reserve(kupac_.size());
  for (const Elem& e : kupac_) rendezett.push_back(&e);
  std::sort(rendezett.begin(), rendezett.end(), [](const Elem* a, const Elem* b) { return Elobb(*a, *b); });
  std::vector<std::string> ki;
  ki.reserve(rendezett.size());
  for (const Elem* e : rendezett) ki.push_back(fajl + ":" + std::to_string(e->sor) + ": figyelmeztetés: " + e->szoveg);
  return ki;
}

std::string Figyelmeztetesek::Maradek(const std::string& fajl) const {
  if (db_ <= kupac_.size()) return {};
  // Indexed by the value of FigyelmeztetesFajta: a new kind needs its name here, at the same place
  // as in the enum.
  static constexpr const char* kNevek[] = {"hibás mutató",
                                           "nem létező rekordra mutat",
                                           "más fajta rekordra mutat",
                                           "kör miatt kimaradt kapcsolat",
                                           "kódolás",
                                           "nem UTF-8 bájt",
                                           "több szülői család"};
  std::string ki = fajl + ": figyelmeztetés: és még " + std::to_string(db_ - kupac_.size()) + " figyelmeztetés (";
  bool elso = true;
  for (std::size_t f = 0; f < elhagyott_.size(); ++f) {
    if (elhagyott_[f] == 0) continue;
    if (!elso) ki += ", ";
    elso = false;
    ki += std::to_string(elhagyott_[f]) + " " + kNevek[f];
  }
  ki += ")";
  return ki;
}

}  // namespace gedcom
