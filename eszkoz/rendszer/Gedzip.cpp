// GEDZIP files: their gedcom.ged entry taken out with libzip, where the build has it.
#include "eszkoz/rendszer/Gedzip.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <csalfa/Lathato.h>
#include <csalfa/detail/FajlZaro.h>

#include "eszkoz/Szovegek.h"
#include "eszkoz/rendszer/Szabvanyos.h"

#if defined(CSALFA_LIBZIP)
#include <zip.h>
#endif

namespace eszkoz {

// Tells a zip by its first four bytes and copies one entry of it, chunk by chunk, into a file the
// caller names. Forras calls GedzipE first, then has GedzipKibont fill a temporary file that it
// reads in place of the archive. A failed extraction throws, and whatever reached the target by
// then is left for its owner to remove.
bool GedzipE(const std::string& ut) {
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(ut.c_str(), "rb"));
  if (fajl == nullptr) return false;
  char eleje[4] = {};
  // A file shorter than four bytes gives a short read and so counts as no zip.
  return std::fread(eleje, 1, sizeof eleje, fajl.get()) == sizeof eleje && eleje[0] == 'P' && eleje[1] == 'K' &&
         eleje[2] == '\3' && eleje[3] == '\4';
}

#if defined(CSALFA_LIBZIP)

namespace {

struct ZipZaro {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFajlZaro {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

void GedzipKibont(const std::string& ut, const std::string& nev, const std::string& cel) {
  const std::string ki = csalfa::Lathato(nev);
  int hibakod = 0;
  const std::unique_ptr<zip_t, ZipZaro> zip(zip_open(ut.c_str(), ZIP_RDONLY, &hibakod));
  if (zip == nullptr) {
    zip_error_t hiba;
    zip_error_init_with_code(&hiba, hibakod);
    // Copied into a string because zip_error_fini may free the text.
    const std::string ok = zip_error_strerror(&hiba);
    zip_error_fini(&hiba);
    throw RendszerHiba{szoveg::GedzipNemOlvashato(ki, ok)};
  }
  // The standard names the entry gedcom.ged, at the top of the zip.
  const std::unique_ptr<zip_file_t, ZipFajlZaro> be(zip_fopen(zip.get(), "gedcom.ged", 0));
  if (be == nullptr) throw RendszerHiba{szoveg::GedzipNincsGedcom(ki)};
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> kimenet(std::fopen(cel.c_str(), "wb"));
  if (kimenet == nullptr) {
    throw RendszerHiba{std::string(szoveg::kIdeiglenesNemIrhato) + ": " + szoveg::RendszerOk(errno)};
  }
  std::vector<char> puffer(std::size_t{1} << 20);
  for (;;) {
    const zip_int64_t db = zip_fread(be.get(), puffer.data(), puffer.size());
    // Tested before the casts below, which would turn -1 into a huge size.
    if (db < 0) {
      throw RendszerHiba{szoveg::GedzipGedcomNemOlvashato(ki, zip_error_strerror(zip_file_get_error(be.get())))};
    }
    if (db == 0) break;
    if (std::fwrite(puffer.data(), 1, static_cast<std::size_t>(db), kimenet.get()) != static_cast<std::size_t>(db)) {
      throw RendszerHiba{szoveg::GedzipNemTarolhato(ki)};
    }
  }
  // Bytes fwrite accepted may still sit in the buffer, so a full disk can show only here.
  if (std::fflush(kimenet.get()) != 0) throw RendszerHiba{szoveg::GedzipNemTarolhato(ki)};
}

#else

void GedzipKibont(const std::string&, const std::string& nev, const std::string&) {
  throw RendszerHiba{szoveg::GedzipLibzipNelkul(csalfa::Lathato(nev))};
}

#endif

}  // namespace eszkoz
