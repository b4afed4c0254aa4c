// GEDCOM cross-references: numbered ones by their number, the others hashed.
#include "gedcom/Azonositok.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace gedcom {

int Azonositok::Azonosito(std::string_view azon) {
  int id = kNincs;
  if (Szamozott(azon, id)) return id;
  return Hasitott(azon, true);
}

std::string_view Azonositok::Nezet(int id, Puffer& puffer) const {
  const std::uint64_t l = leirok_[static_cast<std::size_t>(id)];
  if ((l & kSzamozott) != 0) {
    const Elotag& e = elotagok_[(l >> 32) & 0xFF];
    char* const vege = puffer.data() + puffer.size();
    puffer[0] = '@';
    char* p = std::copy_n(e.nev.data(), e.hossz, puffer.data() + 1);
    p = std::to_chars(p, vege, l & 0xFFFFFFFFU).ptr;
    *p++ = '@';
    return {puffer.data(), static_cast<std::size_t>(p - puffer.data())};
  }
  const auto i = static_cast<std::size_t>(l);
  const std::size_t veg = i + 1 < kezdetek_.size() ? kezdetek_[i + 1] : tar_.size();
  return std::string_view(tar_).substr(kezdetek_[i], veg - kezdetek_[i]);
}

std::size_t Azonositok::Hossz(int id) const {
  const std::uint64_t l = leirok_[static_cast<std::size_t>(id)];
  if ((l & kSzamozott) != 0) {
    std::size_t jegyek = 1;
    for (std::uint64_t szam = l & 0xFFFFFFFFU; szam >= 10; szam /= 10) ++jegyek;
    return 2 + elotagok_[(l >> 32) & 0xFF].hossz + jegyek;
  }
  const auto i = static_cast<std::size_t>(l);
  return (i + 1 < kezdetek_.size() ? kezdetek_[i + 1] : tar_.size()) - kezdetek_[i];
}

bool Azonositok::Szamozott(std::string_view azon, int& id) {
  if (azon.size() < 3 || azon.size() > 16) return false;
  // Between the @ signs: a prefix of at most four bytes that are not digits,
  // then one to ten digits without a leading zero. The prefix is compared as
  // one number, its bytes and its length, since every pointer is looked up.
  const char* p = azon.data() + 1;
  const char* const vege = azon.data() + azon.size() - 1;
  const auto szamjegy = [](char c) { return c >= '0' && c <= '9'; };
  std::uint64_t kulcs = 0;
  std::size_t hossz = 0;
  for (; p < vege && !szamjegy(*p); ++p, ++hossz) {
    if (hossz == 4) return false;
    kulcs |= std::uint64_t{static_cast<unsigned char>(*p)} << (8 * hossz);
  }
  kulcs |= std::uint64_t{hossz} << 32;
  const auto jegyDb = vege - p;
  if (jegyDb == 0 || jegyDb > 10 || (*p == '0' && jegyDb > 1)) return false;
  std::size_t szam = 0;
  for (; p < vege; ++p) {
    if (!szamjegy(*p)) return false;
    szam = szam * 10 + static_cast<std::size_t>(*p - '0');
  }
  if (szam >= kMaxSzam) return false;
  const std::size_t e = ElotagOf(kulcs, azon.data() + 1, hossz);
  return e < elotagok_.size() && Tablabol(e, szam, azon, id);
}

std::size_t Azonositok::ElotagOf(std::uint64_t kulcs, const char* nev, std::size_t hossz) {
  std::size_t e = 0;
  while (e < elotagok_.size() && elotagok_[e].kulcs != kulcs) ++e;
  if (e == elotagok_.size() && e < kMaxElotag) {
    Elotag uj;
    std::copy_n(nev, hossz, uj.nev.begin());
    uj.hossz = hossz;
    uj.kulcs = kulcs;
    elotagok_.push_back(std::move(uj));
  }
  return e;
}

bool Azonositok::Tablabol(std::size_t e, std::size_t szam, std::string_view azon, int& id) {
  Elotag& ez = elotagok_[e];
  if (szam >= ez.idk.size()) {
    const std::size_t korlat = std::max(kKezdoTabla + 4 * ez.db, varhato_);
    if (szam >= korlat) return false;  // too sparse for a table: hashed
    // Room for the expected records at once, so that the table is not copied
    // as it grows; memory reserved is only touched as it is filled, so the
    // table reaches only as far as its highest number (past the room, the
    // vector's own growth keeps this linear).
    if (ez.idk.capacity() < varhato_) ez.idk.reserve(varhato_);
    ez.idk.resize(szam + 1, kNincs);
  }
  int& hely = ez.idk[szam];
  if (hely == kNincs) {
    // It may have been hashed while its number lay beyond the table.
    hely = hasitottDb_ > 0 ? Hasitott(azon, false) : kNincs;
    if (hely == kNincs) {
      hely = static_cast<int>(leirok_.size());
      leirok_.push_back(kSzamozott | (std::uint64_t{e} << 32) | szam);
    }
    ++ez.db;
  }
  id = hely;
  return true;
}

Tomb<int> Azonositok::Atvesz(const Azonositok& masik) {
  // Its prefixes here; a numbered one is then looked up by its number alone,
  // while nothing is hashed that a text would be needed to look for.
  std::array<std::size_t, kMaxElotag> elotagok{};
  for (std::size_t e = 0; e < masik.elotagok_.size(); ++e) {
    const Elotag& m = masik.elotagok_[e];
    elotagok[e] = ElotagOf(m.kulcs, m.nev.data(), m.hossz);
  }
  Tomb<int> ki(masik.Db());
  for (std::size_t i = 0; i < ki.size(); ++i) {
    const std::uint64_t l = masik.leirok_[i];
    if ((l & kSzamozott) != 0 && hasitottDb_ == 0) {
      const std::size_t e = elotagok[(l >> 32) & 0xFF];
      if (e < elotagok_.size() && Tablabol(e, l & 0xFFFFFFFFU, {}, ki[i])) continue;
    }
    Puffer puffer;
    ki[i] = Azonosito(masik.Nezet(static_cast<int>(i), puffer));
  }
  return ki;
}

// The id of a hashed cross-reference; a new one if `uj`, else kNincs when it
// is not there.
int Azonositok::Hasitott(std::string_view azon, bool uj) {
  if (uj && (hasitottDb_ + 1) * 2 > rekeszek_.size()) Novel();
  if (rekeszek_.empty()) return kNincs;
  const std::uint64_t h = std::hash<std::string_view>{}(azon);
  const std::size_t maszk = rekeszek_.size() - 1;
  for (std::size_t r = h & maszk;; r = (r + 1) & maszk) {
    const auto [rh, id] = rekeszek_[r];
    if (id == kNincs) {
      if (!uj) return kNincs;
      rekeszek_[r] = {h, static_cast<int>(leirok_.size())};
      leirok_.push_back(kezdetek_.size());
      kezdetek_.push_back(tar_.size());
      tar_.append(azon);
      ++hasitottDb_;
      return static_cast<int>(leirok_.size() - 1);
    }
    if (Puffer p; rh == h && Nezet(id, p) == azon) return id;
  }
}

void Azonositok::Novel() {
  Tomb<std::pair<std::uint64_t, int>> uj(std::max<std::size_t>(64, rekeszek_.size() * 2), {0, kNincs});
  for (const auto& [h, id] : rekeszek_) {
    if (id == kNincs) continue;
    std::size_t r = h & (uj.size() - 1);
    while (uj[r].second != kNincs) r = (r + 1) & (uj.size() - 1);
    uj[r] = {h, id};
  }
  rekeszek_.swap(uj);
}

}  // namespace gedcom
