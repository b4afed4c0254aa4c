// GEDCOM lines: splitting and parsing.
#include "gedcom/Sorok.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gedcom/Szoveg.h"

namespace gedcom {

Sorok::Sorok(Forras& forras, std::int64_t elotte)
    : forras_(forras), puffer_(new char[kMeret]), lfek_(new std::uint64_t[kMeret / 64]), sorszam_(elotte) {}

namespace {

// The map of the LFs of `n` bytes from `p`, 64 to a word of `lfek`; whether a
// CR was among them. One pass over a buffer, 16 bytes a step: finding each
// line's end with memchr instead took 100 ms more over a 256 MB file here,
// as most lines are a few tens of bytes and the call costs more than the
// search.
bool Terkep(const char* p, std::size_t n, std::uint64_t* lfek) {
  std::size_t i = 0;
  std::uint64_t crek = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; i + 64 <= n; i += 64) {
    std::uint64_t l = 0;
    std::uint64_t c = 0;
    for (std::size_t k = 0; k < 64; k += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + k));
      l |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))} << k;
      c |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))} << k;
    }
    lfek[i / 64] = l;
    crek |= c;
  }
#endif
  for (; i < n; i += 64) {
    std::uint64_t l = 0;
    for (std::size_t k = 0; k < 64 && i + k < n; ++k) {
      l |= std::uint64_t{p[i + k] == '\n'} << k;
      crek |= std::uint64_t{p[i + k] == '\r'};
    }
    lfek[i / 64] = l;
  }
  return crek != 0;
}

}  // namespace

void Sorok::Feltolt() {
  veg_ = forras_.Olvas(puffer_.get(), kMeret);
  poz_ = 0;
  lf_ = nullptr;
  // Most files end their lines with LF alone: a buffer without a CR needs no
  // search for one in every line.
  vanCr_ = Terkep(puffer_.get(), veg_, lfek_.get());
}

bool Sorok::Barmely(std::string_view& sor) {
  if (toldott_) {
    toldas_.clear();
    toldott_ = false;
  }
  bool felig = false;  // part of the line is in toldas_
  for (;;) {
    if (poz_ == veg_) {
      Feltolt();
      if (veg_ == 0) {
        if (!felig) return false;
        ++sorszam_;
        sor = toldas_;
        toldott_ = true;
        vegLezaratlan_ = true;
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
    // The line ends at the first LF or CR: LF found with memchr, which runs
    // many bytes a step, and a CR looked for only before it, in a buffer that
    // has one. The next LF is remembered, so that a file of CR line ends is
    // not searched to the end of the buffer for every line.
    if (lf_ == nullptr || lf_ < kezdet) {
      const auto* lf = static_cast<const char*>(std::memchr(kezdet, '\n', static_cast<std::size_t>(vege - kezdet)));
      lf_ = lf != nullptr ? lf : vege;
    }
    const char* q = lf_;
    if (const auto* cr = vanCr_
                             ? static_cast<const char*>(std::memchr(kezdet, '\r', static_cast<std::size_t>(q - kezdet)))
                             : nullptr;
        cr != nullptr) {
      q = cr;
    }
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

namespace {

// Whether `s` has the form of nearly every record line, "0 @I1@ INDI": one
// digit, one blank, a cross-reference of no blanks, one blank, a tag; if so,
// its parts, as the general steps would find them.
bool RekordSor(std::string_view s, Sor& sor) {
  if (s.size() < 7 || s[0] < '0' || s[0] > '9' || s[1] != ' ' || s[2] != '@') return false;
  std::size_t i = 3;
  while (i < s.size() && s[i] != '@' && !Ures(s[i])) ++i;
  // The word ends at its first @, which is no sooner than "@x@", and the tag
  // follows one blank.
  if (i < 4 || i + 2 >= s.size() || s[i] != '@' || s[i + 1] != ' ' || Ures(s[i + 2])) return false;
  std::size_t k = i + 2;
  while (k < s.size() && !Ures(s[k])) ++k;
  sor.szint = s[0] - '0';
  sor.azon = s.substr(2, i - 1);
  sor.cimke = s.substr(i + 2, k - i - 2);
  sor.ertek = Atlep(s.substr(k));
  return true;
}

}  // namespace

const char* Bont(std::string_view s, Sor& sor, std::string& hibasResz) {
  // Nearly every line has one of the usual forms, read without the general
  // steps.
  if (EgyszeruSor(s, sor.szint, sor.cimke)) {
    sor.azon = {};
    sor.ertek = Atlep(s.substr(2 + sor.cimke.size()));
    return nullptr;
  }
  if (RekordSor(s, sor)) return nullptr;
  s = Atlep(s);
  const std::string_view szint = Szo(s);
  long long v = 0;
  for (const char c : szint) {
    if (c < '0' || c > '9') {
      hibasResz = szint.substr(0, 32);
      return "a szint nem szám";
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
  if (sor.cimke.empty()) return "hiányzik a címke";
  sor.ertek = s;
  return nullptr;
}

}  // namespace gedcom
