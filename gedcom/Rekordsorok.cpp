// The lines of a file's records kept whole, in one store.
#include <gedcom/Rekordsorok.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include <csalfa/detail/Elofeltetel.h>

namespace gedcom {
namespace {

// Writes seven bits a byte, the lowest first, the high bit set on each byte but the last: 300
// becomes 0xAC 0x02, and 0 takes one byte.
void Varint(csalfa::detail::NagyLapVektor<char>& tar, std::uint64_t x) {
  while (x >= 0x80) {
    tar.push_back(static_cast<char>((x & 0x7F) | 0x80));
    x >>= 7;
  }
  tar.push_back(static_cast<char>(x));
}

// Leaves `p` just past the number. It checks no end, so `p` must stand where Varint began one.
std::uint64_t VarintOf(const char*& p) {
  std::uint64_t x = 0;
  for (int eltolas = 0;; eltolas += 7) {
    const auto b = static_cast<unsigned char>(*p++);
    x |= std::uint64_t{b & 0x7Fu} << eltolas;
    if ((b & 0x80) == 0) return x;
  }
}

// Copied out with memcpy, as the length may stand at an odd address in the store.
std::uint32_t HosszOf(const char* p) {
  std::uint32_t h = 0;
  std::memcpy(&h, p, sizeof h);
  return h;
}

}  // namespace

void Rekordsorok::Kezd(Fajta fajta, std::string_view azon, std::string_view cimke, std::string_view ertek,
                       std::int64_t sor) {
  const Kezdet k{tar_.size(), sor, 0};
  (fajta == Fajta::szemely ? szemelyek_ : fajta == Fajta::csalad ? csaladok_ : egyebek_).push_back(k);
  // A level byte of 0 marks where a record begins, and Sorai stops at the next one; so Hozzaad
  // takes levels from 1 only.
  tar_.push_back(0);
  Varint(tar_, 0);
  Varint(tar_, cimke.size());
  tar_.insert(tar_.end(), cimke.begin(), cimke.end());
  Varint(tar_, azon.size());
  tar_.insert(tar_.end(), azon.begin(), azon.end());
  utolsoSor_ = sor;
  utolsoSzint_ = 0;
  ertekHossz_ = tar_.size();
  // Four fixed bytes, not a varint: Folytat rewrites the length in place as the value grows.
  tar_.resize(tar_.size() + sizeof(std::uint32_t));
  Folytat(false, ertek);
}

void Rekordsorok::Hozzaad(int szint, std::string_view cimke, std::string_view ertek, std::int64_t sor) {
  CSALFA_EXPECTS(utolsoSzint_ >= 0 && szint >= 1);
  // One byte holds the level, so a deeper one reads back as 255.
  tar_.push_back(static_cast<char>(std::min(szint, 255)));
  Varint(tar_, static_cast<std::uint64_t>(std::max<std::int64_t>(sor - utolsoSor_, 0)));
  Varint(tar_, cimke.size());
  tar_.insert(tar_.end(), cimke.begin(), cimke.end());
  utolsoSor_ = std::max(sor, utolsoSor_);
  utolsoSzint_ = szint;
  ertekHossz_ = tar_.size();
  tar_.resize(tar_.size() + sizeof(std::uint32_t));
  Folytat(false, ertek);
}

// Lengthens the value last written, which must still end the store. With `cont` a line feed goes
// first: "Kis" and then "Anna" make 3 + 1 + 4 = 8 bytes.
void Rekordsorok::Folytat(bool cont, std::string_view ertek) {
  CSALFA_EXPECTS(utolsoSzint_ >= 0);
  std::uint32_t h = HosszOf(tar_.data() + ertekHossz_);
  // A value of 4 GiB would be a file's whole; what goes beyond is not kept.
  const std::uint64_t uj = std::uint64_t{h} + (cont ? 1 : 0) + ertek.size();
  // The piece is dropped whole, the value and its length staying as they were.
  if (uj > std::numeric_limits<std::uint32_t>::max()) return;
  if (cont) tar_.push_back('\n');
  tar_.insert(tar_.end(), ertek.begin(), ertek.end());
  h = static_cast<std::uint32_t>(uj);
  // Found again by its offset, since the insertions may have moved the store.
  std::memcpy(tar_.data() + ertekHossz_, &h, sizeof h);
}

const char* Rekordsorok::Tar(const Kezdet& k, std::size_t& meret) const {
  const csalfa::detail::NagyLapVektor<char>& t = k.tar == 0 ? tar_ : tovabbiak_[k.tar - 1];
  meret = t.size();
  return t.data();
}

std::vector<RekordSor> Rekordsorok::Sorai(const Kezdet& k) const {
  std::vector<RekordSor> sorok;
  std::size_t meret = 0;
  const char* const tar = Tar(k, meret);
  const char* p = tar + k.hely;
  const char* const vege = tar + meret;
  std::int64_t sor = k.sor;
  while (p < vege) {
    RekordSor s;
    s.szint = static_cast<unsigned char>(*p++);
    // The record's own first line has level 0 too, so only a later one ends it; the last record
    // ends with the store.
    if (s.szint == 0 && !sorok.empty()) break;
    sor += static_cast<std::int64_t>(VarintOf(p));
    s.sor = sor;
    const std::size_t cimkeHossz = VarintOf(p);
    s.cimke = {p, cimkeHossz};
    p += cimkeHossz;
    if (s.szint == 0) {
      const std::size_t azonHossz = VarintOf(p);
      s.azon = {p, azonHossz};
      p += azonHossz;
    }
    const std::uint32_t h = HosszOf(p);
    p += sizeof h;
    s.ertek = {p, h};
    p += h;
    sorok.push_back(s);
  }
  return sorok;
}

std::vector<RekordSor> Rekordsorok::Szemelye(int tag) const {
  // Persons count from 1, families and other records from 0.
  const auto i = static_cast<std::size_t>(tag - 1);
  if (tag < 1 || i >= szemelyek_.size()) return {};
  return Sorai(szemelyek_[i]);
}

std::vector<RekordSor> Rekordsorok::Csaladja(std::size_t c) const {
  if (c >= csaladok_.size()) return {};
  return Sorai(csaladok_[c]);
}

std::vector<RekordSor> Rekordsorok::Egyeb(std::size_t r) const {
  if (r >= egyebek_.size()) return {};
  return Sorai(egyebek_[r]);
}

// Looks through the records that are neither person nor family, one by one; of several with the
// same id the first is found.
std::vector<RekordSor> Rekordsorok::Rekord(std::string_view azon) const {
  // An empty id would otherwise match a record that has none.
  if (azon.empty()) return {};
  for (const Kezdet& k : egyebek_) {
    // The cross-reference follows the level, a zero and the tag.
    std::size_t meret = 0;
    const char* p = Tar(k, meret) + k.hely + 2;
    const std::size_t cimkeHossz = VarintOf(p);
    p += cimkeHossz;
    const std::size_t azonHossz = VarintOf(p);
    if (std::string_view(p, azonHossz) == azon) return Sorai(k);
  }
  return {};
}

void Rekordsorok::Atvesz(Rekordsorok& b, std::int64_t elotte) {
  // b's first store goes after these, its later ones after it.
  const auto eltolas = static_cast<std::uint32_t>(tovabbiak_.size() + 1);
  tovabbiak_.push_back(std::move(b.tar_));
  for (auto& t : b.tovabbiak_) tovabbiak_.push_back(std::move(t));
  for (auto [cel, forras] : {std::pair{&szemelyek_, &b.szemelyek_}, std::pair{&csaladok_, &b.csaladok_},
                             std::pair{&egyebek_, &b.egyebek_}}) {
    // Only the starting line needs `elotte`, as the other lines are steps from it. The offsets
    // hold because each store is moved whole.
    for (Kezdet k : *forras) cel->push_back({k.hely, k.sor + elotte, k.tar + eltolas});
  }
  // Lines go on into this one's own store, which a record begun in b can
  // no longer be.
  utolsoSzint_ = -1;
  b = Rekordsorok();
}

}  // namespace gedcom
