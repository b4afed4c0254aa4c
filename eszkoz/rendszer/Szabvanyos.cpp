// Standard input and output as files: temporary files of the tool's own.
#include "eszkoz/rendszer/Szabvanyos.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <csalfa/Lathato.h>
#include <csalfa/detail/BiztosIras.h>
#include <csalfa/detail/FajlZaro.h>

#include "eszkoz/Szovegek.h"
#include "eszkoz/rendszer/Gedzip.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <iostream>
#else
#include <unistd.h>

#include <cstdlib>
#endif

namespace eszkoz {
namespace {

constexpr std::size_t kDarab = std::size_t{1} << 20;

std::string Ok(int hiba) { return szoveg::RendszerOk(hiba); }

}  // namespace

IdeiglenesFajl::IdeiglenesFajl() {
  std::error_code hibakod;
  const std::filesystem::path mappa = std::filesystem::temp_directory_path(hibakod);
  if (hibakod) throw RendszerHiba{std::string(szoveg::kNincsIdeiglenesMappa) + Ok(hibakod.value())};
#if defined(_WIN32)
  // A name no file has, created at once; the folder is the user's own.
  std::random_device veletlen;
  for (int proba = 0; proba < 100 && ut_.empty(); ++proba) {
    const std::filesystem::path ut = mappa / ("csalfa-kotojel-" + std::to_string(veletlen()) + ".tmp");
    const int fd = _wopen(ut.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      _close(fd);
      ut_ = ut.string();
    } else if (errno != EEXIST) {
      throw RendszerHiba{std::string(szoveg::kIdeiglenesNemHozhato) + ": " + Ok(errno)};
    }
  }
  if (ut_.empty()) throw RendszerHiba{std::string(szoveg::kIdeiglenesNemHozhato)};
#else
  std::string minta = (mappa / "csalfa-kotojel-XXXXXX").string();
  std::vector<char> nev(minta.begin(), minta.end());
  nev.push_back('\0');
  const int fd = mkstemp(nev.data());
  if (fd < 0) throw RendszerHiba{std::string(szoveg::kIdeiglenesNemHozhato) + ": " + Ok(errno)};
  close(fd);
  ut_ = nev.data();
#endif
  // Removed on an interrupt too, as an unfinished save is.
  hely_ = csalfa::detail::IdeiglenesFajlok::Felvesz(ut_);
}

IdeiglenesFajl::~IdeiglenesFajl() {
  std::error_code hibakod;
  std::filesystem::remove(ut_, hibakod);
  csalfa::detail::IdeiglenesFajlok::Torol(hely_);
}

namespace {

// Whether `nev` names a pipe, a device or a socket: an input that cannot be
// read twice, nor read from an offset, nor be looked at without taking its
// bytes. A file that does not exist, or a folder, is the reader's to refuse.
bool FolyamE(const std::string& nev) {
  std::error_code hibakod;
  const std::filesystem::file_status allapot = std::filesystem::status(nev, hibakod);
  if (hibakod) return false;
  const std::filesystem::file_type t = allapot.type();
  return t == std::filesystem::file_type::fifo || t == std::filesystem::file_type::character ||
         t == std::filesystem::file_type::block || t == std::filesystem::file_type::socket;
}

// Copies what `olvas` gives, chunk by chunk, into `ut`; `olvas(puffer, meret)`
// returns how many bytes it read, 0 at the end, -1 on an error. Throws
// RendszerHiba naming `nev` when the bytes cannot be read or kept.
template <class Olvaso>
void Tarol(const std::string& ut, const std::string& nev, std::string_view mi, Olvaso olvas) {
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(ut.c_str(), "wb"));
  if (fajl == nullptr) throw RendszerHiba{std::string(szoveg::kIdeiglenesNemIrhato) + ": " + Ok(errno)};
  std::vector<char> puffer(kDarab);
  for (;;) {
    errno = 0;
    const std::int64_t db = olvas(puffer.data(), puffer.size());
    if (db < 0) {
      throw RendszerHiba{nev + ": " + std::string(mi) + std::string(szoveg::kNemOlvashato) +
                         (errno != 0 ? ": " + Ok(errno) : "")};
    }
    if (db == 0) break;
    if (std::fwrite(puffer.data(), 1, static_cast<std::size_t>(db), fajl.get()) != static_cast<std::size_t>(db)) {
      throw RendszerHiba{nev + ": " + std::string(mi) + std::string(szoveg::kNemTarolhato) + ": " + Ok(errno)};
    }
  }
  if (std::fflush(fajl.get()) != 0) {
    throw RendszerHiba{nev + ": " + std::string(mi) + std::string(szoveg::kNemTarolhato) + ": " + Ok(errno)};
  }
}

}  // namespace

Forras::Forras(const std::string& nev, Kornyezet& k) : nev_(nev) {
  if (eszkoz::SzabvanyosE(nev)) {
    if (k.be == nullptr) throw RendszerHiba{std::string(szoveg::kBemenetNemOlvashato)};
    ideiglenes_ = std::make_unique<IdeiglenesFajl>();
    Tarol(ideiglenes_->Ut(), "-", szoveg::kASzabvanyosBemenet, [&](char* puffer, std::size_t meret) -> std::int64_t {
      if (k.be->read(puffer, static_cast<std::streamsize>(meret)) || k.be->gcount() > 0) return k.be->gcount();
      return k.be->bad() ? -1 : 0;
    });
  } else if (FolyamE(nev)) {
    // A pipe named on the command line (a FIFO, bash's <(...) as /dev/fd/N)
    // is kept whole as standard input is: read once, it is then a file.
    const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> be(std::fopen(nev.c_str(), "rb"));
    if (be == nullptr) {
      throw RendszerHiba{csalfa::Lathato(nev) + ": " + std::string(szoveg::kFajlNemOlvashato) + ": " + Ok(errno)};
    }
    ideiglenes_ = std::make_unique<IdeiglenesFajl>();
    Tarol(ideiglenes_->Ut(), csalfa::Lathato(nev), szoveg::kAFajl,
          [&](char* puffer, std::size_t meret) -> std::int64_t {
            const std::size_t db = std::fread(puffer, 1, meret, be.get());
            return db > 0 ? static_cast<std::int64_t>(db) : std::ferror(be.get()) != 0 ? -1 : 0;
          });
  }
  // A GEDZIP file, from wherever, is read as the GEDCOM file within it.
  if (GedzipE(Ut())) {
    auto kibontott = std::make_unique<IdeiglenesFajl>();
    GedzipKibont(Ut(), nev, kibontott->Ut());
    ideiglenes_ = std::move(kibontott);
  }
}

Cel::Cel(const std::string& nev) : nev_(nev) {
  if (eszkoz::SzabvanyosE(nev)) ideiglenes_ = std::make_unique<IdeiglenesFajl>();
}

bool Cel::Kiad(Kornyezet& k) const {
  if (!ideiglenes_) return true;
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(ideiglenes_->Ut().c_str(), "rb"));
  if (fajl == nullptr) {
    k.hibaKi << "csalfa: " << szoveg::kKimenetNemOlvashatoVissza << Ok(errno) << '\n';
    return false;
  }
#if defined(_WIN32)
  // The bytes as written: no line end of the file becomes CR LF.
  if (&k.ki == &std::cout) {
    std::cout.flush();
    _setmode(_fileno(stdout), _O_BINARY);
  }
#endif
  std::vector<char> puffer(kDarab);
  for (std::size_t db = 0; (db = std::fread(puffer.data(), 1, puffer.size(), fajl.get())) > 0;) {
    k.ki.write(puffer.data(), static_cast<std::streamsize>(db));
  }
  if (std::ferror(fajl.get()) != 0 || !k.ki.flush()) {
    k.hibaKi << "csalfa: " << szoveg::kKimenetNemIrhatoKotojel << '\n';
    return false;
  }
  return true;
}

}  // namespace eszkoz
