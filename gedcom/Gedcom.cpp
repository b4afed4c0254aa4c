// GEDCOM reader: lines, records and pointers of a GEDCOM file, resolved into a person tree.
#include <gedcom/Gedcom.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/detail/NagyLapFoglalo.h>
#include <szemely/TSzemely.h>

namespace gedcom {
namespace {

// The reader's tables grow with the file: large ones are given huge pages.
template <class T>
using Tomb = std::vector<T, csalfa::detail::NagyLapFoglalo<T>>;

using csalfa::Lathato;

// A refusal of the file: its line and reason.
struct Elutasitas {
  std::int64_t sor;
  std::string ok;
};

// ---------------------------------------------------------------------------
// Bytes: the file as UTF-8, whatever its byte order mark says.

// Writes code point `kod` as UTF-8 at `ki`, which has room for four bytes;
// returns how many it wrote.
std::size_t Utf8(char32_t kod, char* ki) {
  if (kod < 0x80) {
    ki[0] = static_cast<char>(kod);
    return 1;
  }
  if (kod < 0x800) {
    ki[0] = static_cast<char>(0xC0 | (kod >> 6));
    ki[1] = static_cast<char>(0x80 | (kod & 0x3F));
    return 2;
  }
  if (kod < 0x10000) {
    ki[0] = static_cast<char>(0xE0 | (kod >> 12));
    ki[1] = static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    ki[2] = static_cast<char>(0x80 | (kod & 0x3F));
    return 3;
  }
  ki[0] = static_cast<char>(0xF0 | (kod >> 18));
  ki[1] = static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
  ki[2] = static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
  ki[3] = static_cast<char>(0x80 | (kod & 0x3F));
  return 4;
}

// Reads the file in large chunks. A UTF-8 byte order mark is dropped; a UTF-16
// one (either byte order) makes the rest be decoded to UTF-8 as it is read.
class Forras {
 public:
  explicit Forras(std::FILE* fajl) : fajl_(fajl) {
    std::array<unsigned char, 3> eleje{};
    const std::size_t db = std::fread(eleje.data(), 1, eleje.size(), fajl_);
    std::size_t kihagy = 0;
    if (db >= 3 && eleje[0] == 0xEF && eleje[1] == 0xBB && eleje[2] == 0xBF) {
      kihagy = 3;
    } else if (db >= 2 && eleje[0] == 0xFF && eleje[1] == 0xFE) {
      utf16_ = Utf16::kicsiVegu;
      kihagy = 2;
    } else if (db >= 2 && eleje[0] == 0xFE && eleje[1] == 0xFF) {
      utf16_ = Utf16::nagyVegu;
      kihagy = 2;
    }
    tartott_.assign(reinterpret_cast<const char*>(eleje.data()) + kihagy,
                    reinterpret_cast<const char*>(eleje.data()) + db);
    if (std::ferror(fajl_) != 0) olvasasiHiba_ = true;
  }

  bool OlvasasiHibaE() const { return olvasasiHiba_; }
  bool KodolasiHibaE() const { return kodolasiHiba_; }

  // Fills `cel` with up to `meret` bytes of UTF-8 (at least 8); 0 at the end
  // of the file or after an error.
  std::size_t Olvas(char* cel, std::size_t meret) {
    if (olvasasiHiba_ || kodolasiHiba_) return 0;
    if (utf16_ == Utf16::nem) {
      std::size_t n = 0;
      if (!tartott_.empty()) {
        n = std::min(meret, tartott_.size());
        std::memcpy(cel, tartott_.data(), n);
        tartott_.erase(0, n);
        return n;
      }
      n = std::fread(cel, 1, meret, fajl_);
      if (std::ferror(fajl_) != 0) olvasasiHiba_ = true;
      return olvasasiHiba_ ? 0 : n;
    }
    return Utf16Olvas(cel, meret);
  }

 private:
  enum class Utf16 { nem, kicsiVegu, nagyVegu };

  // Decodes UTF-16 code units into UTF-8. A surrogate that is not half of a
  // pair cannot be text: it stops the reading as an encoding fault.
  std::size_t Utf16Olvas(char* cel, std::size_t meret) {
    nyers_.resize(meret / 2 + 2);
    std::size_t n = 0;
    while (n == 0) {
      std::size_t db = tartott_.size();
      std::memcpy(nyers_.data(), tartott_.data(), db);
      tartott_.clear();
      db += std::fread(nyers_.data() + db, 1, meret / 2 - db, fajl_);
      if (std::ferror(fajl_) != 0) {
        olvasasiHiba_ = true;
        return 0;
      }
      if (db == 0) {
        if (magas_ != 0) kodolasiHiba_ = true;
        return 0;
      }
      std::size_t i = 0;
      for (; i + 1 < db; i += 2) {
        const char32_t a = static_cast<unsigned char>(nyers_[i]);
        const char32_t b = static_cast<unsigned char>(nyers_[i + 1]);
        const char32_t egyseg = utf16_ == Utf16::kicsiVegu ? (b << 8U | a) : (a << 8U | b);

        char32_t kod = egyseg;
        if (magas_ != 0) {
          if (egyseg < 0xDC00 || egyseg > 0xDFFF) return Hibas(n);
          kod = 0x10000 + ((magas_ - 0xD800) << 10) + (egyseg - 0xDC00);
          magas_ = 0;
        } else if (egyseg >= 0xD800 && egyseg <= 0xDBFF) {
          magas_ = egyseg;
          continue;
        } else if (egyseg >= 0xDC00 && egyseg <= 0xDFFF) {
          return Hibas(n);
        }
        n += Utf8(kod, cel + n);
      }
      if (i < db) {
        tartott_.assign(1, nyers_[i]);  // an odd byte waits for its pair
        if (std::feof(fajl_) != 0) return Hibas(n);
      }
    }
    return n;
  }

  std::size_t Hibas(std::size_t n) {
    kodolasiHiba_ = true;
    return n;
  }

  std::FILE* fajl_;
  Utf16 utf16_ = Utf16::nem;
  std::string tartott_;  // bytes read ahead: after the byte order mark, or an odd UTF-16 byte
  std::vector<char> nyers_;
  char32_t magas_ = 0;  // a high surrogate waiting for its low half
  bool olvasasiHiba_ = false;
  bool kodolasiHiba_ = false;
};

// Splits the bytes into lines at CR, LF or CR LF. Lines of any length are
// joined across chunks; the last line may lack its end.
class Sorok {
 public:
  explicit Sorok(Forras& forras) : forras_(forras), puffer_(new char[kMeret]) {}

  // The next line, without its end; false at the end of the file.
  bool Kovetkezo(std::string_view& sor) {
    if (toldott_) {
      toldas_.clear();
      toldott_ = false;
    }
    bool felig = false;  // part of the line is in toldas_
    for (;;) {
      if (poz_ == veg_) {
        veg_ = forras_.Olvas(puffer_.get(), kMeret);
        poz_ = 0;
        if (veg_ == 0) {
          if (!felig) return false;
          ++sorszam_;
          sor = toldas_;
          toldott_ = true;
          return true;
        }
      }
      const char* const kezdet = puffer_.get() + poz_;
      const char* const vege = puffer_.get() + veg_;
      if (crUtan_) {
        crUtan_ = false;
        if (*kezdet == '\n') {
          ++poz_;
          continue;
        }
      }
      const char* q = kezdet;
      while (q < vege && *q != '\n' && *q != '\r') ++q;
      if (q == vege) {
        toldas_.append(kezdet, q);
        felig = true;
        poz_ = veg_;
        continue;
      }
      ++sorszam_;
      crUtan_ = *q == '\r';
      poz_ = static_cast<std::size_t>(q + 1 - puffer_.get());
      if (felig) {
        toldas_.append(kezdet, q);
        sor = toldas_;
        toldott_ = true;
      } else {
        sor = std::string_view(kezdet, static_cast<std::size_t>(q - kezdet));
      }
      return true;
    }
  }

  // The number of the line last returned, from 1.
  std::int64_t Sorszam() const { return sorszam_; }

 private:
  static constexpr std::size_t kMeret = std::size_t{1} << 20;

  Forras& forras_;
  std::unique_ptr<char[]> puffer_;
  std::size_t poz_ = 0;
  std::size_t veg_ = 0;
  std::string toldas_;
  bool toldott_ = false;
  bool crUtan_ = false;
  std::int64_t sorszam_ = 0;
};

// ---------------------------------------------------------------------------
// Lines: level, cross-reference, tag, value.

bool Ures(char c) { return c == ' ' || c == '\t'; }

std::string_view Atlep(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && Ures(s[i])) ++i;
  return s.substr(i);
}

std::string_view Szo(std::string_view& s) {
  std::size_t i = 0;
  while (i < s.size() && !Ures(s[i])) ++i;
  const std::string_view szo = s.substr(0, i);
  s = Atlep(s.substr(i));
  return szo;
}

std::string_view Vagott(std::string_view s) {
  s = Atlep(s);
  while (!s.empty() && Ures(s.back())) s.remove_suffix(1);
  return s;
}

struct Sor {
  int szint = 0;
  std::string_view azon;  // the cross-reference of a record, with its @ signs
  std::string_view cimke;
  std::string_view ertek;
};

constexpr int kTulMely = 1 << 30;

// Parses one line that is not blank; a reason on a structural fault.
const char* Bont(std::string_view s, Sor& sor, std::string& hibasResz) {
  s = Atlep(s);
  const std::string_view szint = Szo(s);
  long long v = 0;
  for (const char c : szint) {
    if (c < '0' || c > '9') {
      hibasResz = szint.substr(0, 32);
      return "a szint nem szam";
    }
    if (v < kTulMely) v = v * 10 + (c - '0');
  }
  sor.szint = static_cast<int>(std::min<long long>(v, kTulMely));
  sor.azon = {};
  if (s.size() >= 3 && s.front() == '@') {
    std::string_view maradek = s;
    const std::string_view szo = Szo(maradek);
    if (szo.size() >= 3 && szo.back() == '@') {
      sor.azon = szo;
      s = maradek;
    }
  }
  sor.cimke = Szo(s);
  if (sor.cimke.empty()) return "hianyzik a cimke";
  sor.ertek = s;
  return nullptr;
}

bool EgyenloKisNagy(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto kis = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (kis(a[i]) != kis(b[i])) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Cross-references: each distinct @xref@ of the file gets a small number.

class Azonositok {
 public:
  static constexpr int kNincs = -1;

  int Azonosito(std::string_view azon) {
    int id = kNincs;
    if (Szamozott(azon, id)) return id;
    return Hasitott(azon);
  }

  // The cross-reference of `id`, as the file writes it.
  std::string Nev(int id) const {
    const std::uint64_t l = leirok_[static_cast<std::size_t>(id)];
    if ((l & kSzamozott) != 0) {
      const Elotag& e = elotagok_[(l >> 32) & 0xFF];
      return "@" + std::string(e.nev.data(), e.hossz) + std::to_string(l & 0xFFFFFFFFU) + "@";
    }
    const auto i = static_cast<std::size_t>(l);
    const std::size_t veg = i + 1 < kezdetek_.size() ? kezdetek_[i + 1] : tar_.size();
    return tar_.substr(kezdetek_[i], veg - kezdetek_[i]);
  }

  std::size_t Db() const { return leirok_.size(); }

 private:
  static constexpr std::uint64_t kSzamozott = std::uint64_t{1} << 63;
  static constexpr std::size_t kMaxSzam = std::size_t{1} << 23;
  static constexpr std::size_t kMaxElotag = 8;

  // Cross-references of the usual form, a short prefix and a number ("@I123@"),
  // are looked up by their number in a table of their prefix: genealogy
  // programs number their records, so the table stays dense, and a lookup is
  // one access instead of a hash probe. Which way a cross-reference goes
  // depends on its text alone, so it always gets the same number.
  struct Elotag {
    std::array<char, 4> nev{};
    std::size_t hossz = 0;
    Tomb<int> idk;
  };

  bool Szamozott(std::string_view azon, int& id) {
    if (azon.size() < 3 || azon.size() > 14) return false;
    const std::string_view belso = azon.substr(1, azon.size() - 2);
    std::size_t i = 0;
    while (i < belso.size() && (belso[i] < '0' || belso[i] > '9')) ++i;
    const std::string_view elotag = belso.substr(0, i);
    const std::string_view jegyek = belso.substr(i);
    if (elotag.size() > 4 || jegyek.empty() || (jegyek[0] == '0' && jegyek.size() > 1)) return false;
    std::size_t szam = 0;
    for (const char c : jegyek) {
      if (c < '0' || c > '9') return false;
      szam = szam * 10 + static_cast<std::size_t>(c - '0');
    }
    if (szam >= kMaxSzam) return false;
    std::size_t e = 0;
    while (e < elotagok_.size() && std::string_view(elotagok_[e].nev.data(), elotagok_[e].hossz) != elotag) {
      ++e;
    }
    if (e == elotagok_.size()) {
      if (e == kMaxElotag) return false;
      Elotag uj;
      std::copy(elotag.begin(), elotag.end(), uj.nev.begin());
      uj.hossz = elotag.size();
      elotagok_.push_back(std::move(uj));
    }
    Tomb<int>& idk = elotagok_[e].idk;
    if (szam >= idk.size()) idk.resize(std::max(szam + 1, idk.size() * 2), kNincs);
    if (idk[szam] == kNincs) {
      idk[szam] = static_cast<int>(leirok_.size());
      leirok_.push_back(kSzamozott | (std::uint64_t{e} << 32) | szam);
    }
    id = idk[szam];
    return true;
  }

  int Hasitott(std::string_view azon) {
    if ((hasitottDb_ + 1) * 2 > rekeszek_.size()) Novel();
    const std::uint64_t h = std::hash<std::string_view>{}(azon);
    const std::size_t maszk = rekeszek_.size() - 1;
    for (std::size_t r = h & maszk;; r = (r + 1) & maszk) {
      const auto [rh, id] = rekeszek_[r];
      if (id == kNincs) {
        rekeszek_[r] = {h, static_cast<int>(leirok_.size())};
        leirok_.push_back(kezdetek_.size());
        kezdetek_.push_back(tar_.size());
        tar_.append(azon);
        ++hasitottDb_;
        return static_cast<int>(leirok_.size() - 1);
      }
      if (rh == h && Nev(id) == azon) return id;
    }
  }

  void Novel() {
    Tomb<std::pair<std::uint64_t, int>> uj(std::max<std::size_t>(64, rekeszek_.size() * 2), {0, kNincs});
    for (const auto& [h, id] : rekeszek_) {
      if (id == kNincs) continue;
      std::size_t r = h & (uj.size() - 1);
      while (uj[r].second != kNincs) r = (r + 1) & (uj.size() - 1);
      uj[r] = {h, id};
    }
    rekeszek_.swap(uj);
  }

  Tomb<std::uint64_t> leirok_;  // by id: a prefix and a number, or a position in kezdetek_
  std::vector<Elotag> elotagok_;
  Tomb<std::pair<std::uint64_t, int>> rekeszek_;  // hash and id of the other cross-references
  Tomb<std::size_t> kezdetek_;
  std::string tar_;
  std::size_t hasitottDb_ = 0;
};

// ---------------------------------------------------------------------------
// Records.

enum class Fajta : std::uint8_t { nincs, szemely, csalad, egyeb };

struct Rekord {
  Fajta fajta = Fajta::nincs;
  int index = 0;  // person 1..N or family 0..
  std::int64_t sor = 0;
};

struct Mutato {
  std::int64_t sor = 0;
  int id = Azonositok::kNincs;  // kNincs: none, or @VOID@
};

struct Szemely {
  TSzemely ertek;                // birth year and name, set when the record ends
  std::uint32_t famcKezdet = 0;  // its FAMC pointers: famc_[famcKezdet .. + famcDb)
  std::uint32_t famcDb = 0;
};

// A FAMC pointer, its family's PEDI kept in the padding.
struct Famc {
  std::int64_t sor = 0;
  int csalad = Azonositok::kNincs;
  bool szuletesi = true;  // PEDI absent or birth
};

// The most persons a tree can hold, and FAMC pointers the reader can count.
constexpr std::size_t kMaxSzemely = static_cast<std::size_t>(std::numeric_limits<int>::max()) - 1;
constexpr std::size_t kMaxFamc = std::numeric_limits<std::uint32_t>::max();

struct Csalad {
  Mutato ferj;
  Mutato feleseg;
};

struct Chil {
  std::int64_t sor = 0;
  int gyerek = Azonositok::kNincs;
  int csalad = 0;
};

struct Figyelmeztetes {
  std::int64_t sor;
  std::string szoveg;
};

// Windows-1252 bytes 0x80..0x9F as code points; 0 where the code page has none.
constexpr char16_t kCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

enum class Kodolas { utf8, cp1252, latin1, mas };

class Olvaso {
 public:
  Olvaso(std::string nev, Vonal vonal) : nev_(std::move(nev)), vonal_(vonal) {}

  // `meret` is the file's size if known, 0 if not: the tables are reserved for
  // a file of typical density, so that they seldom grow (growing copies a
  // table and touches new memory twice its size). Reserved memory that is
  // never filled costs address space only.
  Beolvasott Olvas(std::FILE* fajl, std::uintmax_t meret) {
    if (meret > 0) {
      const auto becsult = static_cast<std::size_t>(std::min<std::uintmax_t>(meret / 128, kMaxSzemely));
      szemelyek_.reserve(becsult);
      famc_.reserve(becsult);
      chil_.reserve(becsult);
      rekordok_.reserve(becsult + becsult / 2);
    }
    Beolvasott eredmeny;
    Forras forras(fajl);
    Sorok sorok(forras);
    if (const auto hiba = Sorokat(forras, sorok); !hiba.ok.empty()) {
      eredmeny.hiba = Lathato(nev_) + ":" + std::to_string(hiba.sor) + ": " + hiba.ok;
      return eredmeny;
    }
    Feloldas(eredmeny);
    return eredmeny;
  }

 private:
  Elutasitas Sorokat(Forras& forras, Sorok& sorok) {
    std::string_view nyers;
    std::string atirt;
    std::string hibasResz;
    bool elso = true;
    int elozoSzint = 0;
    while (sorok.Kovetkezo(nyers)) {
      const std::int64_t sorszam = sorok.Sorszam();
      if (Vagott(nyers).empty()) continue;
      std::string_view s = nyers;
      if (kodolas_ != Kodolas::utf8 && VanMagasBajt(s)) {
        if (kodolas_ == Kodolas::mas) {
          return {sorszam, Lathato(kodolasNev_) +
                               " kodolasu fajl nem ASCII karakterrel: ez a kodolas nem alakithato at biztonsagosan"};
        }
        Atir(s, atirt);
        s = atirt;
      }
      Sor sor;
      if (const char* ok = Bont(s, sor, hibasResz); ok != nullptr) {
        return {sorszam, hibasResz.empty() ? ok : std::string(ok) + ": '" + Lathato(hibasResz) + "'"};
      }
      if (elso) {
        if (sor.szint != 0 || sor.cimke != "HEAD" || !sor.azon.empty()) {
          return {sorszam, "a fajl nem 0 HEAD rekorddal kezdodik"};
        }
        elso = false;
      } else if (sor.szint > elozoSzint + 1) {
        return {sorszam, "a szint tobb mint eggyel melyebb az elozo sorenal: " + std::to_string(sor.szint) + " a(z) " +
                             std::to_string(elozoSzint) + " utan"};
      }
      elozoSzint = sor.szint;
      if (auto hiba = Feldolgoz(sor, sorszam); !hiba.ok.empty()) return hiba;
    }
    if (forras.OlvasasiHibaE()) return {std::max<std::int64_t>(sorok.Sorszam(), 1), "olvasasi hiba"};
    if (forras.KodolasiHibaE()) {
      return {std::max<std::int64_t>(sorok.Sorszam(), 1), "hibas UTF-16 kodolas: parositatlan helyettesito"};
    }
    if (elso) return {1, "a fajl nem 0 HEAD rekorddal kezdodik"};
    RekordVege();
    return {};
  }

  static bool VanMagasBajt(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  }

  // Converts a line of a Windows-1252 or ISO-8859-1 file to UTF-8.
  void Atir(std::string_view s, std::string& ki) const {
    ki.clear();
    for (const char c : s) {
      const auto b = static_cast<unsigned char>(c);
      char32_t kod = b;
      if (b >= 0x80 && b < 0xA0 && kodolas_ == Kodolas::cp1252)
        kod = kCp1252[b - 0x80] != 0 ? kCp1252[b - 0x80] : 0xFFFD;
      char bajtok[4];
      ki.append(bajtok, Utf8(kod, bajtok));
    }
  }

  Mutato MutatoOf(std::string_view ertek, std::int64_t sorszam) {
    ertek = Vagott(ertek);
    if (ertek == "@VOID@") return {};
    if (ertek.size() < 3 || ertek.front() != '@' || ertek.back() != '@') {
      Figyelmeztet(sorszam, "hibas mutato: '" + Lathato(ertek.substr(0, 32)) + "'");
      return {};
    }
    return {sorszam, azonositok_.Azonosito(ertek)};
  }

  // One line of a record, after its structure was checked.
  Elutasitas Feldolgoz(const Sor& sor, std::int64_t sorszam) {
    // CONC and CONT extend the value they stand under.
    if (folytatott_ != nullptr) {
      if (sor.szint == folytatottSzint_ + 1 && (sor.cimke == "CONC" || sor.cimke == "CONT")) {
        if (sor.cimke == "CONT") *folytatott_ += '\n';
        *folytatott_ += sor.ertek;
        return {};
      }
      folytatott_ = nullptr;
    }
    if (sor.szint == 0) {
      RekordVege();
      return UjRekord(sor, sorszam);
    }
    switch (rekord_) {
      case Fajta::szemely:
        SzemelySor(sor, sorszam);
        break;
      case Fajta::csalad:
        CsaladSor(sor, sorszam);
        break;
      case Fajta::egyeb:
        if (fejlecben_ && sor.szint == 1 && sor.cimke == "CHAR") Kodolast(Vagott(sor.ertek));
        break;
      case Fajta::nincs:
        break;
    }
    return {};
  }

  Elutasitas UjRekord(const Sor& sor, std::int64_t sorszam) {
    fejlecben_ = sor.cimke == "HEAD";
    if (sor.cimke == "INDI") {
      if (szemelyek_.size() == kMaxSzemely) return {sorszam, "tul sok szemely egy fahoz"};
      rekord_ = Fajta::szemely;
      szemelyek_.emplace_back();
      szemelyek_.back().famcKezdet = static_cast<std::uint32_t>(famc_.size());
      nevNyers_.clear();
      datumNyers_.clear();
    } else if (sor.cimke == "FAM") {
      rekord_ = Fajta::csalad;
      csaladok_.emplace_back();
    } else {
      rekord_ = Fajta::egyeb;
    }
    alRekord_ = AlRekord::egyeb;
    vanNev_ = vanSzuletes_ = vanDatum_ = false;
    if (sor.azon.empty()) return {};
    const auto id = static_cast<std::size_t>(azonositok_.Azonosito(sor.azon));
    if (id >= rekordok_.size()) rekordok_.resize(id + 1);
    Rekord& r = rekordok_[id];
    if (r.fajta != Fajta::nincs) {
      return {sorszam, "a(z) " + Lathato(sor.azon) + " azonosito mar foglalt (" + std::to_string(r.sor) + ". sor)"};
    }
    r.sor = sorszam;
    r.fajta = rekord_;
    r.index = rekord_ == Fajta::szemely  ? static_cast<int>(szemelyek_.size())
              : rekord_ == Fajta::csalad ? static_cast<int>(csaladok_.size() - 1)
                                         : 0;
    return {};
  }

  void RekordVege() {
    folytatott_ = nullptr;
    if (rekord_ != Fajta::szemely) return;
    szemelyek_.back().ertek = TSzemely(SzuletesiEv(datumNyers_), Nev(nevNyers_));
    rekord_ = Fajta::nincs;
  }

  void Kodolast(std::string_view nev) {
    kodolasNev_ = std::string(nev);
    const auto ez = [&](std::string_view m) { return EgyenloKisNagy(nev, m); };
    if (ez("UTF-8") || ez("UTF8") || ez("UNICODE") || ez("UTF-16") || ez("ASCII") || nev.empty()) {
      kodolas_ = Kodolas::utf8;
    } else if (ez("ANSI") || ez("IBM WINDOWS") || ez("WINDOWS-1252") || ez("CP1252")) {
      kodolas_ = Kodolas::cp1252;
    } else if (ez("ISO-8859-1") || ez("ISO8859-1") || ez("LATIN1")) {
      kodolas_ = Kodolas::latin1;
    } else {
      kodolas_ = Kodolas::mas;  // ANSEL and the rest: refused only where a byte needs them
    }
  }

  enum class AlRekord { egyeb, elsoSzuletes, famc };

  void SzemelySor(const Sor& sor, std::int64_t sorszam) {
    Szemely& sz = szemelyek_.back();
    if (sor.szint == 1) {
      alRekord_ = AlRekord::egyeb;
      if (sor.cimke == "NAME" && !vanNev_) {
        vanNev_ = true;
        nevNyers_ = sor.ertek;
        Folytat(nevNyers_, 1);
      } else if (sor.cimke == "BIRT" && !vanSzuletes_) {
        vanSzuletes_ = true;
        alRekord_ = AlRekord::elsoSzuletes;
      } else if (sor.cimke == "FAMC" && famc_.size() < kMaxFamc) {
        const Mutato m = MutatoOf(sor.ertek, sorszam);
        famc_.push_back({m.sor, m.id, true});
        ++sz.famcDb;
        alRekord_ = AlRekord::famc;
      }
    } else if (sor.szint == 2) {
      if (alRekord_ == AlRekord::elsoSzuletes && sor.cimke == "DATE" && !vanDatum_) {
        vanDatum_ = true;
        datumNyers_ = sor.ertek;
        Folytat(datumNyers_, 2);
      } else if (alRekord_ == AlRekord::famc && sor.cimke == "PEDI") {
        famc_.back().szuletesi = EgyenloKisNagy(Vagott(sor.ertek), "birth");
      }
    }
  }

  void CsaladSor(const Sor& sor, std::int64_t sorszam) {
    if (sor.szint != 1) return;
    Csalad& cs = csaladok_.back();
    if (sor.cimke == "HUSB") {
      const Mutato m = MutatoOf(sor.ertek, sorszam);
      if (cs.ferj.sor == 0) cs.ferj = m;
    } else if (sor.cimke == "WIFE") {
      const Mutato m = MutatoOf(sor.ertek, sorszam);
      if (cs.feleseg.sor == 0) cs.feleseg = m;
    } else if (sor.cimke == "CHIL") {
      const Mutato m = MutatoOf(sor.ertek, sorszam);
      if (m.id != Azonositok::kNincs) chil_.push_back({m.sor, m.id, static_cast<int>(csaladok_.size() - 1)});
    }
  }

  void Folytat(std::string& ertek, int szint) {
    folytatott_ = &ertek;
    folytatottSzint_ = szint;
  }

  void Figyelmeztet(std::int64_t sor, std::string szoveg) { figyelmeztetesek_.push_back({sor, std::move(szoveg)}); }

  // The record a pointer names, if it is of the wanted kind; a warning if not.
  const Rekord* Cel(const Mutato& m, Fajta fajta, const char* mi) {
    if (m.id == Azonositok::kNincs) return nullptr;
    const auto id = static_cast<std::size_t>(m.id);
    const std::string nev = Lathato(azonositok_.Nev(m.id));
    if (id >= rekordok_.size() || rekordok_[id].fajta == Fajta::nincs) {
      Figyelmeztet(m.sor, "nem letezo rekordra mutat: " + nev);
      return nullptr;
    }
    if (rekordok_[id].fajta != fajta) {
      Figyelmeztet(m.sor, nev + " nem " + mi + " rekord");
      return nullptr;
    }
    return &rekordok_[id];
  }

  // ---------------------------------------------------------------------------
  // Resolution: parents, cycles, the tree.

  void Feloldas(Beolvasott& eredmeny) {
    const std::size_t n = szemelyek_.size();
    rekordok_.resize(azonositok_.Db());

    Tomb<int> szulo(n + 1, 0);
    Tomb<std::int64_t> szuloSor(n + 1, 0);
    {
      // Each pointer resolved once, in file order, so that each dangling one is
      // named once.
      Tomb<int> famcCsalad(famc_.size(), -1);
      for (std::size_t j = 0; j < famc_.size(); ++j) {
        if (const Rekord* r = Cel({famc_[j].sor, famc_[j].csalad}, Fajta::csalad, "csalad")) famcCsalad[j] = r->index;
      }
      Tomb<int> ferj(csaladok_.size(), 0);
      Tomb<std::int64_t> ferjSor(csaladok_.size(), 0);
      for (std::size_t c = 0; c < csaladok_.size(); ++c) {
        const Mutato& m = vonal_ == Vonal::apai ? csaladok_[c].ferj : csaladok_[c].feleseg;
        const Mutato& masik = vonal_ == Vonal::apai ? csaladok_[c].feleseg : csaladok_[c].ferj;
        if (const Rekord* r = Cel(m, Fajta::szemely, "szemely")) {
          ferj[c] = r->index;
          ferjSor[c] = m.sor;
        }
        Cel(masik, Fajta::szemely, "szemely");
      }
      Tomb<int> elsoCsalad(n + 1, -1);
      for (const Chil& ch : chil_) {
        if (const Rekord* r = Cel({ch.sor, ch.gyerek}, Fajta::szemely, "szemely")) {
          if (elsoCsalad[static_cast<std::size_t>(r->index)] < 0)
            elsoCsalad[static_cast<std::size_t>(r->index)] = ch.csalad;
        }
      }

      for (std::size_t p = 1; p <= n; ++p) {
        const Szemely& sz = szemelyek_[p - 1];
        const auto valaszt = [&](int c) {
          if (c < 0 || szulo[p] != 0 || ferj[static_cast<std::size_t>(c)] == 0) return;
          szulo[p] = ferj[static_cast<std::size_t>(c)];
          szuloSor[p] = ferjSor[static_cast<std::size_t>(c)];
        };
        if (sz.famcDb == 0) {
          valaszt(elsoCsalad[p]);
          continue;
        }
        for (const bool szuletesi : {true, false}) {
          for (std::size_t j = sz.famcKezdet; j < sz.famcKezdet + sz.famcDb; ++j) {
            if (famc_[j].szuletesi == szuletesi) valaszt(famcCsalad[j]);
          }
        }
      }
    }
    // The pointers are resolved: their tables go before the tree is built.
    famc_ = {};
    chil_ = {};
    csaladok_ = {};
    KorokBontasa(szulo, szuloSor);

    std::stable_sort(figyelmeztetesek_.begin(), figyelmeztetesek_.end(),
                     [](const Figyelmeztetes& a, const Figyelmeztetes& b) { return a.sor < b.sor; });
    const std::string fajl = Lathato(nev_);
    for (const auto& f : figyelmeztetesek_) {
      eredmeny.figyelmeztetesek.push_back(fajl + ":" + std::to_string(f.sor) + ": figyelmeztetes: " + f.szoveg);
    }
    Epit(eredmeny.fa, szulo);
  }

  // Drops, from every cycle of the parent links, the link of its member that
  // comes last in the file: linking the persons in file order, that is the
  // link that would close the cycle. Linear: each person is walked through
  // once.
  void KorokBontasa(Tomb<int>& szulo, const Tomb<std::int64_t>& szuloSor) {
    const std::size_t n = szulo.size() - 1;
    Tomb<std::uint8_t> allapot(n + 1, 0);  // 0 unseen, 1 on the walk in progress, 2 done
    // The cross-reference of each person, for the warnings; found only when
    // there is a cycle to report.
    Tomb<int> azonok;
    const auto neve = [&](std::size_t p) {
      if (azonok.empty()) {
        azonok.assign(n + 1, Azonositok::kNincs);
        for (std::size_t id = 0; id < rekordok_.size(); ++id) {
          if (rekordok_[id].fajta == Fajta::szemely)
            azonok[static_cast<std::size_t>(rekordok_[id].index)] = static_cast<int>(id);
        }
      }
      return Lathato(azonositok_.Nev(azonok[p]));
    };
    for (std::size_t i = 1; i <= n; ++i) {
      std::size_t x = i;
      while (x != 0 && allapot[x] == 0) {
        allapot[x] = 1;
        x = static_cast<std::size_t>(szulo[x]);
      }
      if (x != 0 && allapot[x] == 1) {
        std::size_t utolso = x;
        std::size_t y = x;
        do {
          allapot[y] = 2;
          utolso = std::max(utolso, y);
          y = static_cast<std::size_t>(szulo[y]);
        } while (y != x);
        const auto ki = static_cast<std::size_t>(szulo[utolso]);
        Figyelmeztet(szuloSor[utolso],
                     neve(utolso) + " nem lehet " + neve(ki) + " gyereke, mert sajat ose lenne: a kapcsolat kimarad");
        szulo[utolso] = 0;
      }
      for (x = i; x != 0 && allapot[x] == 1; x = static_cast<std::size_t>(szulo[x])) allapot[x] = 2;
    }
  }

  // The tree, through the container's own operations: every person placed,
  // then the links from the root ancestors down, so that each child is linked
  // while it has no children of its own and needs no cycle walk.
  void Epit(CsalFa<TSzemely>& fa, const Tomb<int>& szulo) {
    const std::size_t n = szemelyek_.size();
    CsalFa<TSzemely> uj(static_cast<int>(n));
    for (std::size_t p = 1; p <= n; ++p) {
      Szemely& sz = szemelyek_[p - 1];
      uj.BeillesztTag(static_cast<int>(p), std::move(sz.ertek));
    }
    Tomb<std::size_t> kezdet(n + 2, 0);
    for (std::size_t p = 1; p <= n; ++p) ++kezdet[static_cast<std::size_t>(szulo[p]) + 1];
    for (std::size_t p = 1; p <= n + 1; ++p) kezdet[p] += kezdet[p - 1];
    Tomb<int> gyerekek(n);
    {
      Tomb<std::size_t> hely(kezdet.begin(), kezdet.end() - 1);
      for (std::size_t p = 1; p <= n; ++p) gyerekek[hely[static_cast<std::size_t>(szulo[p])]++] = static_cast<int>(p);
    }
    // gyerekek[kezdet[x] .. kezdet[x+1]) are the children of x; those of 0 are
    // the roots. Breadth first from the roots, in place.
    Tomb<int> sor(gyerekek.begin(), gyerekek.begin() + static_cast<std::ptrdiff_t>(kezdet[1]));
    for (std::size_t i = 0; i < sor.size(); ++i) {
      const auto x = static_cast<std::size_t>(sor[i]);
      for (std::size_t j = kezdet[x]; j < kezdet[x + 1]; ++j) {
        uj.BeillesztKapcs(gyerekek[j], static_cast<int>(x));
        sor.push_back(gyerekek[j]);
      }
    }
    fa = std::move(uj);
  }

  // The first run of exactly three or four digits, or 0.
  static int SzuletesiEv(std::string_view datum) {
    for (std::size_t i = 0; i < datum.size();) {
      if (datum[i] < '0' || datum[i] > '9') {
        ++i;
        continue;
      }
      std::size_t j = i;
      int ev = 0;
      while (j < datum.size() && datum[j] >= '0' && datum[j] <= '9') {
        if (j - i < 4) ev = ev * 10 + (datum[j] - '0');
        ++j;
      }
      if (j - i == 3 || j - i == 4) return ev;
      i = j;
    }
    return 0;
  }

  // One blank and the name without its slashes, runs of blanks made one.
  static std::string Nev(std::string_view ertek) {
    std::string nev;
    bool ures = true;  // a blank is due before the next word
    for (const char c : ertek) {
      if (c == '/') continue;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ures = true;
        continue;
      }
      if (ures) nev += ' ';
      ures = false;
      nev += c;
    }
    return nev;
  }

  std::string nev_;
  Vonal vonal_;
  Azonositok azonositok_;
  Tomb<Rekord> rekordok_;  // by cross-reference number
  Tomb<Szemely> szemelyek_;
  Tomb<Csalad> csaladok_;
  Tomb<Famc> famc_;
  Tomb<Chil> chil_;
  std::vector<Figyelmeztetes> figyelmeztetesek_;
  Kodolas kodolas_ = Kodolas::utf8;
  std::string kodolasNev_;
  Fajta rekord_ = Fajta::nincs;
  AlRekord alRekord_ = AlRekord::egyeb;
  bool fejlecben_ = false;
  bool vanNev_ = false;
  bool vanSzuletes_ = false;
  bool vanDatum_ = false;
  std::string nevNyers_;    // the person's first NAME, as written
  std::string datumNyers_;  // the first DATE under the person's first BIRT
  std::string* folytatott_ = nullptr;
  int folytatottSzint_ = 0;
};

}  // namespace

Beolvasott GedcomBeolvas(std::FILE* fajl, const std::string& nev, Vonal vonal) {
  return Olvaso(nev, vonal).Olvas(fajl, 0);
}

Beolvasott GedcomBeolvas(const std::string& fajlNev, Vonal vonal) {
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(fajlNev.c_str(), "rb"));
  std::error_code hibakod;
  if (fajl == nullptr || std::filesystem::is_directory(fajlNev, hibakod)) {
    Beolvasott eredmeny;
    eredmeny.hiba = Lathato(fajlNev) + ": a fajl nem olvashato";
    return eredmeny;
  }
  std::setvbuf(fajl.get(), nullptr, _IONBF, 0);  // read in large chunks of its own
  const std::uintmax_t meret =
      std::filesystem::is_regular_file(fajlNev, hibakod) ? std::filesystem::file_size(fajlNev, hibakod) : 0;
  return Olvaso(fajlNev, vonal).Olvas(fajl.get(), hibakod ? 0 : meret);
}

}  // namespace gedcom
