// GEDCOM reading on two threads: the batches, their hand-over, and the two loops.
#include "gedcom/KetSzal.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <csalfa/detail/NagyLapFoglalo.h>

#include "alap/Kozben.h"
#include "gedcom/Terv.h"

namespace gedcom {
namespace {

// A line handed on. The batches cross from one core to the other, and every
// byte of them is paid twice, once to read it there and once to write it
// again here: an entry of a line's parts' places took 64 bytes a line, and
// measured on a 10^6-person file the filter's thread spent more time handing
// lines on than reading them. So an entry is 16 bytes, and of a line of the
// usual form ("1 TAG value", a tag of at most four bytes: every tag the
// records read) only the value goes into the batch's text, the tag into the
// entry; any other line goes whole, and the records split it again, as the
// filter did.
struct Bejegyzes {
  static constexpr std::uint32_t kMind = std::numeric_limits<std::uint32_t>::max();

  std::uint32_t sor = 0;    // its line's number, from the batch's first line's
  std::uint32_t hossz = 0;  // its text follows the line's before it; kMind: the rest of the text, the last line
  std::array<char, 4> cimke{};
  std::uint8_t cimkeHossz = 0;
  std::uint8_t szint = 0;  // of the usual form: 1..9; 0: the text is the whole line
  // Of the lines not handed on just before it, the lowest level, up to 255; 0:
  // none. The records ask of them only whether there was one, and one of level 1.
  std::uint8_t elotte = 0;
};

// A batch's tables are made afresh for every reading, before the first line:
// those of 512 KiB and more, its text, go on a huge page, one fault instead
// of 128. (Its entries, 256 KiB, are too small to be worth one.)
template <class T>
using CsomagTabla = csalfa::detail::NagyLapVektor<T, std::size_t{512} << 10>;

struct Csomag {
  static constexpr std::size_t kNincs = std::numeric_limits<std::size_t>::max();
  // Each hand-over may wake the other thread, which costs a system call:
  // measured on a 10^6-person file, batches of 1,024 lines took a third
  // longer than of 4,096, and those longer than of 16,384.
  static constexpr std::size_t kSorDb = 16384;
  static constexpr std::size_t kSzovegMeret = std::size_t{512} << 10;

  // The lines sorok[0, db), their text szoveg[0, hossz): tables made once and
  // written by index, as every line handed on passes here.
  CsomagTabla<Bejegyzes> sorok = CsomagTabla<Bejegyzes>(kSorDb);
  std::size_t db = 0;
  std::int64_t elsoSor = 0;  // the number of the first line
  CsomagTabla<char> szoveg = CsomagTabla<char>(kSzovegMeret);
  std::size_t hossz = 0;
  // Lines from this one on were read after a read had failed: a fault the
  // records find in one of them is that of the failed read.
  std::size_t olvasasiHibaTol = kNincs;
  // The last batch: the filter's result, or what it threw.
  bool vege = false;
  std::optional<csalfa::FajlHiba> hiba;
  std::exception_ptr kivetel;

  // Whether line `sorszam` of `bajt` bytes has room.
  bool ElferE(std::size_t bajt, std::int64_t sorszam) const {
    return db < kSorDb && bajt <= szoveg.size() - hossz && (db == 0 || sorszam - elsoSor < Bejegyzes::kMind);
  }

  void Uresre() {
    db = 0;
    hossz = 0;
    olvasasiHibaTol = kNincs;
  }
};

// Batches go from the filter to the records and back empty, so that a few
// are reused throughout and memory stays small and in cache.
class Csatorna {
 public:
  explicit Csatorna(std::size_t db) {
    for (std::size_t i = 0; i < db; ++i) ures_.push_back(std::make_unique<Csomag>());
  }

  // For the filter: a batch to fill; nullptr once the records stopped.
  std::unique_ptr<Csomag> Ures() {
    std::unique_lock zar(mutex_);
    valtozas_.wait(zar, [&] { return leallt_ || !ures_.empty(); });
    if (leallt_) return nullptr;
    std::unique_ptr<Csomag> cs = std::move(ures_.back());
    ures_.pop_back();
    return cs;
  }

  void Kuld(std::unique_ptr<Csomag> cs) {
    {
      const std::lock_guard zar(mutex_);
      kesz_.push_back(std::move(cs));
    }
    valtozas_.notify_all();
  }

  // For the records: the next batch, in the order sent.
  std::unique_ptr<Csomag> Kap() {
    std::unique_lock zar(mutex_);
    valtozas_.wait(zar, [&] { return elso_ < kesz_.size(); });
    std::unique_ptr<Csomag> cs = std::move(kesz_[elso_++]);
    if (elso_ == kesz_.size()) {
      kesz_.clear();
      elso_ = 0;
    }
    return cs;
  }

  void Visszaad(std::unique_ptr<Csomag> cs) {
    cs->Uresre();
    {
      const std::lock_guard zar(mutex_);
      ures_.push_back(std::move(cs));
    }
    valtozas_.notify_all();
  }

  // The records want no more lines.
  void Leall() {
    {
      const std::lock_guard zar(mutex_);
      leallt_ = true;
    }
    valtozas_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable valtozas_;
  std::vector<std::unique_ptr<Csomag>> ures_;
  std::vector<std::unique_ptr<Csomag>> kesz_;
  std::size_t elso_ = 0;  // kesz_[elso_..] are still to be taken
  bool leallt_ = false;
};

// The filter's target: the lines handed on, gathered into batches.
class alignas(kGyorsitotarSor) CsomagCel {
 public:
  CsomagCel(Csatorna& csatorna, Forras& forras) : csatorna_(csatorna), forras_(forras) {}

  void Kihagyott(int szint) { elotte_ = elotte_ == 0 ? szint : std::min(elotte_, szint); }

  bool Sor(std::string_view s, const Sor& sor, std::int64_t sorszam, csalfa::FajlHiba& hiba) {
    // Once the records have stopped, their result stands: any reason ends
    // the filter here.
    const auto leallt = [&] {
      hiba = {sorszam, "leállt"};
      return false;
    };
    const bool szokasos = sor.azon.empty() && sor.szint >= 1 && sor.szint <= 9 && sor.cimke.size() <= 4 &&
                          sor.cimke.data() == s.data() + 2;
    const std::string_view szoveg = szokasos ? sor.ertek : s;
    if (cs_ == nullptr && (cs_ = csatorna_.Ures()) == nullptr) return leallt();
    if (!cs_->ElferE(szoveg.size(), sorszam)) {
      if (cs_->db > 0) {
        csatorna_.Kuld(std::move(cs_));
        if ((cs_ = csatorna_.Ures()) == nullptr) return leallt();
      }
      // A line longer than a batch's text goes alone, in a text its size.
      if (szoveg.size() > cs_->szoveg.size()) cs_->szoveg.resize(szoveg.size());
    }
    Csomag& cs = *cs_;
    if (cs.olvasasiHibaTol == Csomag::kNincs && forras_.OlvasasiHibaE()) cs.olvasasiHibaTol = cs.db;
    if (cs.db == 0) cs.elsoSor = sorszam;
    Bejegyzes& b = cs.sorok[cs.db++];
    b.sor = static_cast<std::uint32_t>(sorszam - cs.elsoSor);
    b.hossz = szoveg.size() < Bejegyzes::kMind ? static_cast<std::uint32_t>(szoveg.size()) : Bejegyzes::kMind;
    b.elotte = static_cast<std::uint8_t>(std::min(elotte_, 255));
    b.szint = 0;
    if (szokasos) {
      b.szint = static_cast<std::uint8_t>(sor.szint);
      b.cimkeHossz = static_cast<std::uint8_t>(sor.cimke.size());
      // Four bytes at once where the line has them; those past the tag are not read.
      if (s.size() >= 6) {
        std::memcpy(b.cimke.data(), s.data() + 2, 4);
      } else {
        std::copy(sor.cimke.begin(), sor.cimke.end(), b.cimke.begin());
      }
    }
    std::memcpy(cs.szoveg.data() + cs.hossz, szoveg.data(), szoveg.size());
    cs.hossz += szoveg.size();
    elotte_ = 0;
    // A text whose length no entry holds ends its batch.
    if (b.hossz == Bejegyzes::kMind) csatorna_.Kuld(std::move(cs_));
    return true;
  }

  // Sends the last batch with the filter's result.
  void Vege(std::optional<csalfa::FajlHiba> hiba, std::exception_ptr kivetel) {
    if (cs_ == nullptr && (cs_ = csatorna_.Ures()) == nullptr) return;
    cs_->vege = true;
    cs_->hiba = std::move(hiba);
    cs_->kivetel = std::move(kivetel);
    csatorna_.Kuld(std::move(cs_));
  }

 private:
  Csatorna& csatorna_;
  Forras& forras_;
  std::unique_ptr<Csomag> cs_;
  int elotte_ = 0;
};

}  // namespace

std::optional<csalfa::FajlHiba> KetSzalon(SorSzuro& szuro, Forras& forras, RekordOlvaso& olvaso) {
  Csatorna csatorna(4);
  CsomagCel cel(csatorna, forras);
  alap::Kozben szuroSzal([&] {
    std::optional<csalfa::FajlHiba> hiba;
    std::exception_ptr kivetel;
    try {
      hiba = szuro.Fut(cel);
    } catch (...) {
      kivetel = std::current_exception();
    }
    cel.Vege(std::move(hiba), std::move(kivetel));
  });
  if (!szuroSzal.FutE()) {
    Kozvetlen kozvetlen{olvaso};
    return szuro.Fut(kozvetlen);
  }
  // On every way out, the filter is stopped before it is waited for.
  struct Megallito {
    Csatorna& csatorna;
    ~Megallito() { csatorna.Leall(); }
  } megallito{csatorna};

  csalfa::FajlHiba hiba;
  std::string hibasResz;
  for (;;) {
    std::unique_ptr<Csomag> cs = csatorna.Kap();
    const char* szoveg = cs->szoveg.data();
    const char* const szovegVege = szoveg + cs->hossz;
    for (std::size_t i = 0; i < cs->db; ++i) {
      const Bejegyzes& b = cs->sorok[i];
      if (b.elotte != 0) olvaso.Kihagyott(b.elotte);
      const std::string_view s(szoveg,
                               b.hossz == Bejegyzes::kMind ? static_cast<std::size_t>(szovegVege - szoveg) : b.hossz);
      szoveg += s.size();
      Sor sor;
      if (b.szint != 0) {
        sor.szint = b.szint;
        sor.cimke = std::string_view(b.cimke.data(), b.cimkeHossz);
        sor.ertek = s;
      } else {
        // The filter split this line without fault: splitting it again gives
        // the same parts.
        static_cast<void>(Bont(s, sor, hibasResz));
      }
      const std::int64_t sorszam = cs->elsoSor + b.sor;
      if (!olvaso.Feldolgoz(sor, sorszam, hiba)) {
        if (i >= cs->olvasasiHibaTol) return csalfa::FajlHiba{sorszam, "olvasási hiba"};
        return hiba;
      }
    }
    if (cs->vege) {
      if (cs->kivetel) std::rethrow_exception(cs->kivetel);
      return std::move(cs->hiba);
    }
    csatorna.Visszaad(std::move(cs));
  }
}

}  // namespace gedcom
