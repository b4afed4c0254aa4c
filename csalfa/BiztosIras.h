// Durable replacement of a file: written beside the target, flushed to disk, renamed over it.
#ifndef CSALFA_BIZTOSIRAS_H
#define CSALFA_BIZTOSIRAS_H

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace csalfa::detail {

// Renames `regi` over `uj`, replacing a file already there in one step; false,
// with `hiba` set, if it cannot.
inline bool AtnevezFelulir(const std::string& regi, const std::string& uj, std::string& hiba) {
#if defined(_WIN32)
  // rename() refuses an existing target on Windows; this call replaces it.
  if (MoveFileExA(regi.c_str(), uj.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) return true;
  hiba = std::system_category().message(static_cast<int>(GetLastError()));
#else
  if (std::rename(regi.c_str(), uj.c_str()) == 0) return true;
  hiba = std::generic_category().message(errno);
#endif
  return false;
}

// Writes a file so that whoever reads the target, at any moment and even after
// a crash, finds either its old content or the whole new one:
//
//   BiztosIras iras;
//   if (!iras.Nyit(cel) || !iras.Ir(adat) || !iras.Lezar()) ... iras.Hiba() says why
//
// The data goes to a new file in the target's folder (a rename is atomic only
// within one file system), which is flushed to disk before it is renamed over
// the target. Until Lezar succeeds the target is untouched; on any failure, and
// when the object is destroyed unfinished, the temporary file is removed.
class BiztosIras {
 public:
  BiztosIras() = default;
  BiztosIras(const BiztosIras&) = delete;
  BiztosIras& operator=(const BiztosIras&) = delete;
  ~BiztosIras() { Elvet(); }

  // Creates the temporary file beside `cel`; false, with Hiba() set, if it cannot.
  bool Nyit(const std::string& cel) {
    cel_ = cel;
    const std::filesystem::path ut(cel);
    std::random_device veletlen;
    for (int proba = 0; proba < 100; ++proba) {
      char utotag[32];
      std::snprintf(utotag, sizeof utotag, ".%08x.tmp", static_cast<unsigned>(veletlen()));
      std::filesystem::path ideiglenes = ut;
      ideiglenes += utotag;
      ideiglenes_ = ideiglenes.string();
#if defined(_WIN32)
      fd_ = _open(ideiglenes_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
      // 0666 less the umask, as for any new file; an existing target lends
      // its own permissions below.
      fd_ = ::open(ideiglenes_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
      if (fd_ >= 0) break;
      if (errno != EEXIST) return Hibas(errno);
    }
    if (fd_ < 0) return Hibas(EEXIST);
#if !defined(_WIN32)
    struct stat regi {};
    if (::stat(cel.c_str(), &regi) == 0) static_cast<void>(::fchmod(fd_, regi.st_mode & 07777));
#endif
    return true;
  }

  // Appends `adat`; false, with Hiba() set, on a failed write (a full disk, a
  // file size limit).
  bool Ir(std::string_view adat) {
    while (!adat.empty()) {
      const unsigned darab = adat.size() > (1U << 30) ? 1U << 30 : static_cast<unsigned>(adat.size());
#if defined(_WIN32)
      const int irt = _write(fd_, adat.data(), darab);
#else
      const ssize_t irt = ::write(fd_, adat.data(), darab);
#endif
      if (irt < 0) {
        if (errno == EINTR) continue;
        return Hibas(errno);
      }
      if (irt == 0) return Hibas(ENOSPC);
      adat.remove_prefix(static_cast<std::size_t>(irt));
    }
    return true;
  }

  // Flushes the file to disk and renames it over the target.
  bool Lezar() {
#if defined(_WIN32)
    if (_commit(fd_) != 0) return Hibas(errno);
    const int zaras = _close(fd_);
    fd_ = -1;
    if (zaras != 0) return Hibas(errno);
    if (!AtnevezFelulir(ideiglenes_, cel_, hiba_)) {
      Elvet();
      return false;
    }
#else
    if (::fsync(fd_) != 0) return Hibas(errno);
    const int zaras = ::close(fd_);
    fd_ = -1;
    if (zaras != 0) return Hibas(errno);
    if (!AtnevezFelulir(ideiglenes_, cel_, hiba_)) {
      Elvet();
      return false;
    }
    // The rename itself lasts once the folder's entry is on disk.
    std::filesystem::path mappa = std::filesystem::path(cel_).parent_path();
    if (mappa.empty()) mappa = ".";
    const int mfd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mfd >= 0) {
      static_cast<void>(::fsync(mfd));
      ::close(mfd);
    }
#endif
    ideiglenes_.clear();
    return true;
  }

  // Why the last step failed.
  const std::string& Hiba() const { return hiba_; }

  // The temporary file's name while it is open.
  const std::string& IdeiglenesNev() const { return ideiglenes_; }

  // Closes the temporary file without flushing or renaming it, keeping it
  // for a caller that fills it another way and then calls Atnevez.
  bool Bezar() {
#if defined(_WIN32)
    const int zaras = _close(fd_);
#else
    const int zaras = ::close(fd_);
#endif
    fd_ = -1;
    if (zaras != 0) return Hibas(errno);
    return true;
  }

  // Renames the closed temporary file over the target.
  bool Atnevez() {
    if (!AtnevezFelulir(ideiglenes_, cel_, hiba_)) {
      Elvet();
      return false;
    }
    ideiglenes_.clear();
    return true;
  }

 private:
  bool Hibas(int kod) {
    hiba_ = std::generic_category().message(kod);
    Elvet();
    return false;
  }

  void Elvet() {
    if (fd_ >= 0) {
#if defined(_WIN32)
      _close(fd_);
#else
      ::close(fd_);
#endif
      fd_ = -1;
    }
    if (!ideiglenes_.empty()) {
      std::remove(ideiglenes_.c_str());
      ideiglenes_.clear();
    }
  }

  std::string cel_;
  std::string ideiglenes_;
  int fd_ = -1;
  std::string hiba_;
};

}  // namespace csalfa::detail

#endif  // CSALFA_BIZTOSIRAS_H
