// Standard input and output as files: temporary files of the tool's own.
#include "eszkoz/Szabvanyos.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <csalfa/detail/BiztosIras.h>
#include <csalfa/detail/FajlZaro.h>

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

// Bytes moved at a time by both copy loops below, 1 << 20 = 1048576. The buffers of this size are
// vectors, so they lie on the heap and not on the stack.
constexpr std::size_t kDarab = std::size_t{1} << 20;

std::string Ok(int hiba) { return std::generic_category().message(hiba); }

}  // namespace

// Leaves an empty, closed file on disk and its name in ut_; whoever uses the name opens it again.
// Each failure checked here throws RendszerHiba, so a finished object has a file.
IdeiglenesFajl::IdeiglenesFajl() {
  std::error_code hibakod;
  const std::filesystem::path mappa = std::filesystem::temp_directory_path(hibakod);
  if (hibakod) throw RendszerHiba{"nincs mappa ideiglenes fajlnak: " + hibakod.message()};
#if defined(_WIN32)
  // A name no file has, created at once; the folder is the user's own.
  std::random_device veletlen;
  for (int proba = 0; proba < 100 && ut_.empty(); ++proba) {
    const std::filesystem::path ut = mappa / ("csalfa-kotojel-" + std::to_string(veletlen()) + ".tmp");
    // _O_EXCL makes the call fail with EEXIST when the name is taken. Only that failure earns
    // another of the 100 tries; any other errno throws at once.
    const int fd = _wopen(ut.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      _close(fd);
      ut_ = ut.string();
    } else if (errno != EEXIST) {
      throw RendszerHiba{"az ideiglenes fajl nem hozhato letre: " + Ok(errno)};
    }
  }
  if (ut_.empty()) throw RendszerHiba{"az ideiglenes fajl nem hozhato letre"};
#else
  std::string minta = (mappa / "csalfa-kotojel-XXXXXX").string();
  // mkstemp overwrites the six X characters in place, so it needs a writable copy that ends in a
  // null byte.
  std::vector<char> nev(minta.begin(), minta.end());
  nev.push_back('\0');
  const int fd = mkstemp(nev.data());
  if (fd < 0) throw RendszerHiba{"az ideiglenes fajl nem hozhato letre: " + Ok(errno)};
  close(fd);
  ut_ = nev.data();
#endif
  // Removed on an interrupt too, as an unfinished save is.
  hely_ = csalfa::detail::IdeiglenesFajlok::Felvesz(ut_);
}

// The file goes first and its registration second, so an interrupt between the two still finds it
// listed. The error_code overload keeps a failed removal from throwing out of the destructor.
IdeiglenesFajl::~IdeiglenesFajl() {
  std::error_code hibakod;
  std::filesystem::remove(ut_, hibakod);
  csalfa::detail::IdeiglenesFajlok::Torol(hely_);
}

// Any name but the standard input's is only stored. The standard input is copied whole to a
// temporary file; a throw on the way still removes that file, because ideiglenes_ is already a
// finished member.
Forras::Forras(const std::string& nev, Kornyezet& k) : nev_(nev) {
  if (!eszkoz::SzabvanyosE(nev)) return;
  if (k.be == nullptr) throw RendszerHiba{"-: a szabvanyos bemenet nem olvashato"};
  ideiglenes_ = std::make_unique<IdeiglenesFajl>();
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(ideiglenes_->Ut().c_str(), "wb"));
  if (fajl == nullptr) throw RendszerHiba{"az ideiglenes fajl nem irhato: " + Ok(errno)};
  std::vector<char> puffer(kDarab);
  // A short last read sets failbit but still delivers gcount bytes: of 1.5 MiB, the second read
  // fails with 524288 bytes to store. The loop ends at a read that yields none.
  while (k.be->read(puffer.data(), static_cast<std::streamsize>(puffer.size())) || k.be->gcount() > 0) {
    const auto db = static_cast<std::size_t>(k.be->gcount());
    if (std::fwrite(puffer.data(), 1, db, fajl.get()) != db) {
      throw RendszerHiba{"-: a szabvanyos bemenet nem tarolhato: " + Ok(errno)};
    }
  }
  if (k.be->bad()) throw RendszerHiba{"-: a szabvanyos bemenet nem olvashato"};
  // fwrite may have filled only the stdio buffer, so the flush brings out a write error while it
  // can still be thrown.
  if (std::fflush(fajl.get()) != 0) throw RendszerHiba{"-: a szabvanyos bemenet nem tarolhato: " + Ok(errno)};
}

Cel::Cel(const std::string& nev) : nev_(nev) {
  if (eszkoz::SzabvanyosE(nev)) ideiglenes_ = std::make_unique<IdeiglenesFajl>();
}

// Without a temporary file there is nothing to copy, hence true. Failures here are reported on
// k.hibaKi and returned as false, not thrown.
bool Cel::Kiad(Kornyezet& k) const {
  if (!ideiglenes_) return true;
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(ideiglenes_->Ut().c_str(), "rb"));
  if (fajl == nullptr) {
    k.hibaKi << "csalfa: -: a kimenet nem olvashato vissza: " << Ok(errno) << '\n';
    return false;
  }
#if defined(_WIN32)
  // The bytes as written: no line end of the file becomes CR LF.
  if (&k.ki == &std::cout) {
    // Text already buffered goes out before the mode of stdout changes.
    std::cout.flush();
    _setmode(_fileno(stdout), _O_BINARY);
  }
#endif
  std::vector<char> puffer(kDarab);
  for (std::size_t db = 0; (db = std::fread(puffer.data(), 1, puffer.size(), fajl.get())) > 0;) {
    k.ki.write(puffer.data(), static_cast<std::streamsize>(db));
  }
  // fread returns 0 at the end and on an error alike, so ferror tells them apart. The flush also
  // fails when an earlier write did.
  if (std::ferror(fajl.get()) != 0 || !k.ki.flush()) {
    k.hibaKi << "csalfa: -: a kimenet nem irhato\n";
    return false;
  }
  return true;
}

}  // namespace eszkoz
