// Durable replacement of a file: written beside the target, flushed to disk, renamed over it.
#ifndef CSALFA_DETAIL_BIZTOSIRAS_H
#define CSALFA_DETAIL_BIZTOSIRAS_H

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "RendszerOk.h"
#include "Windows.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace csalfa::detail {

// The temporary files this process is writing, so that a program that ends on
// a signal can remove them first. The slots are read from a signal handler, so
// they hold fixed arrays and are claimed and released with atomics alone.
class IdeiglenesFajlok {
 public:
  static constexpr int kHelyDb = 16;
  static constexpr std::size_t kMaxHossz = 1024;

  // Records `nev`; returns its slot, or -1 if none is free or the name is too
  // long (the file is then removed on the normal paths only).
  static int Felvesz(const std::string& nev) {
    if (nev.size() >= kMaxHossz) return -1;
    for (int i = 0; i < kHelyDb; ++i) {
      bool szabad = false;
      if (Foglalt(i).compare_exchange_strong(szabad, true)) {
        std::memcpy(Nev(i), nev.c_str(), nev.size() + 1);
        Kesz(i).store(true, std::memory_order_release);
        return i;
      }
    }
    return -1;
  }

  static void Torol(int hely) {
    if (hely < 0) return;
    Kesz(hely).store(false, std::memory_order_release);
    Foglalt(hely).store(false, std::memory_order_release);
  }

  // Removes every recorded file. Async-signal-safe: for a signal handler.
  static void MindTorol() {
    for (int i = 0; i < kHelyDb; ++i) {
#if defined(_WIN32)
      if (Kesz(i).load(std::memory_order_acquire)) static_cast<void>(::_unlink(Nev(i)));
#else
      if (Kesz(i).load(std::memory_order_acquire)) static_cast<void>(::unlink(Nev(i)));
#endif
    }
  }

 private:
  static std::atomic<bool>& Foglalt(int i) {
    static std::atomic<bool> foglalt[kHelyDb] = {};
    return foglalt[i];
  }
  static std::atomic<bool>& Kesz(int i) {
    static std::atomic<bool> kesz[kHelyDb] = {};
    return kesz[i];
  }
  static char* Nev(int i) {
    static char nevek[kHelyDb][kMaxHossz] = {};
    return nevek[i];
  }
};

// Renames `regi` over `uj`, replacing a file already there in one step; false,
// with `hiba` set, if it cannot.
inline bool AtnevezFelulir(const std::string& regi, const std::string& uj, std::string& hiba) {
#if defined(_WIN32)
  // rename() refuses an existing target on Windows; this call replaces it.
  // The paths are UTF-8, whatever code page the process has.
  if (MoveFileExW(Szeles(regi).c_str(), Szeles(uj).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
    return true;
  }
  hiba = std::system_category().message(static_cast<int>(GetLastError()));
#else
  if (std::rename(regi.c_str(), uj.c_str()) == 0) return true;
  hiba = RendszerOk(errno);
#endif
  return false;
}

// Writes a file so that whoever reads the target, at any moment and even after
// a crash, finds either its old content or the whole new one:
//
//   BiztosIras iras;
//   if (!iras.Nyit(cel) || !iras.Ir(adat) || !iras.Lezar()) ... iras.Hiba() says why
//
// What the target names decides how it is written:
// - nothing yet, or a regular file: the data goes to a new file in the
//   target's folder (a rename is atomic only within one file system), created
//   with the target's permissions, flushed to disk and renamed over the
//   target. Until Lezar succeeds the target is untouched; on any failure, and
//   when the object is destroyed unfinished, the temporary file is removed.
// - a symbolic link: followed to the file it finally names, which is replaced
//   so, beside itself; the link stays a link. A dangling link, or a loop of
//   links, is refused.
// - a character device or a FIFO (/dev/null, /dev/stdout, a pipe that someone
//   reads): written through, as a stream. Replacing one would put a regular
//   file in the place of a device or of someone's pipe.
// - a directory, a socket, a block device: refused, untouched. None of them
//   can hold a file's text as it is meant to be read back.
class BiztosIras {
 public:
  BiztosIras() = default;
  BiztosIras(const BiztosIras&) = delete;
  BiztosIras& operator=(const BiztosIras&) = delete;
  ~BiztosIras() { Elvet(); }

  // Makes ready to write `cel`; false, with Hiba() set, if it cannot.
  bool Nyit(const std::string& cel) {
    if (cel.empty()) return Hibas(std::string("üres fájlnév"));
    std::string vegso = cel;  // the file to replace, past any symbolic links
#if defined(_WIN32)
    int mod = _S_IREAD | _S_IWRITE;
    std::error_code hibakod;
    const auto allapot = std::filesystem::status(cel, hibakod);
    if (std::filesystem::is_directory(allapot)) return Hibas(std::string("a cél könyvtár, nem fájl"));
    if (std::filesystem::is_character_file(allapot) || std::filesystem::is_fifo(allapot)) return AtIr(cel);
#else
    mode_t mod = 0666;  // less the umask, as for any new file
    bool volt = false;  // a file is replaced, whose permissions the new one takes
    struct stat sajat {};
    if (::lstat(cel.c_str(), &sajat) == 0) {
      struct stat cele = sajat;
      if (S_ISLNK(sajat.st_mode) && ::stat(cel.c_str(), &cele) != 0) {
        if (errno == ENOENT) return Hibas(std::string("a szimbolikus link nem létező fájlra mutat"));
        if (errno == ELOOP) return Hibas(std::string("a szimbolikus linkek kört alkotnak"));
        return Hibas(errno);
      }
      if (S_ISCHR(cele.st_mode) || S_ISFIFO(cele.st_mode)) return AtIr(cel);
      if (S_ISDIR(cele.st_mode)) return Hibas(std::string("a cél könyvtár, nem fájl"));
      if (S_ISSOCK(cele.st_mode)) return Hibas(std::string("a cél socket, nem fájl"));
      if (S_ISBLK(cele.st_mode)) return Hibas(std::string("a cél blokkeszköz, nem írható felül fájlként"));
      if (!S_ISREG(cele.st_mode)) return Hibas(std::string("a cél nem szabályos fájl"));
      if (S_ISLNK(sajat.st_mode)) {
        std::error_code hibakod;
        vegso = std::filesystem::canonical(cel, hibakod).string();
        if (hibakod) return Hibas(hibakod.message());
      }
      mod = cele.st_mode & 07777;
      volt = true;
    } else if (errno != ENOENT) {
      return Hibas(errno);
    }
#endif
    vegso_ = vegso;
    // A short name of its own in the target's folder, so that a target name
    // near the system's length limit still leaves room for it.
    const std::filesystem::path mappa = std::filesystem::path(vegso).parent_path();
    std::random_device veletlen;
    for (int proba = 0; proba < 100; ++proba) {
      char nev[32];
      std::snprintf(nev, sizeof nev, ".csalfa-%08x.tmp", static_cast<unsigned>(veletlen()));
      ideiglenes_ = (mappa / nev).string();
#if defined(_WIN32)
      fd_ = _open(ideiglenes_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, mod);
#else
      // Created with the target's permissions from the start: a file that
      // was private never stands open to others, even for a moment.
      fd_ = ::open(ideiglenes_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mod);
#endif
      if (fd_ >= 0) break;
      if (errno != EEXIST) {
        const int kod = errno;
        ideiglenes_.clear();
        return Hibas("az ideiglenes fájl nem hozható létre: " + RendszerOk(kod));
      }
    }
    if (fd_ < 0) {
      ideiglenes_.clear();
      return Hibas("az ideiglenes fájl nem hozható létre: " + RendszerOk(EEXIST));
    }
    hely_ = IdeiglenesFajlok::Felvesz(ideiglenes_);
#if !defined(_WIN32)
    // The umask may have narrowed what open() was asked for.
    if (volt) static_cast<void>(::fchmod(fd_, mod));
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

  // Flushes the file to disk and renames it over the target; for a device or
  // a FIFO, closes it.
  bool Lezar() {
    if (atiras_) {
#if defined(_WIN32)
      const int zaras = _close(fd_);
#else
      const int zaras = ::close(fd_);
#endif
      fd_ = -1;
      if (zaras != 0) return Hibas(errno);
      return true;
    }
#if defined(_WIN32)
    if (_commit(fd_) != 0) return Hibas(errno);
    const int zaras = _close(fd_);
#else
    if (::fsync(fd_) != 0) return Hibas(errno);
    const int zaras = ::close(fd_);
#endif
    fd_ = -1;
    if (zaras != 0) return Hibas(errno);
    if (!AtnevezFelulir(ideiglenes_, vegso_, hiba_)) {
      Elvet();
      return false;
    }
    IdeiglenesFajlok::Torol(hely_);
    hely_ = -1;
    ideiglenes_.clear();
#if !defined(_WIN32)
    // The rename itself lasts once the folder's entry is on disk. A file
    // system that cannot flush a folder says EINVAL: nothing to wait for.
    std::filesystem::path mappa = std::filesystem::path(vegso_).parent_path();
    if (mappa.empty()) mappa = ".";
    const int mfd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int kod = mfd < 0 ? errno : 0;
    if (mfd >= 0) {
      if (::fsync(mfd) != 0 && errno != EINVAL) kod = errno;
      ::close(mfd);
    }
    if (kod != 0) {
      hiba_ = "az új fájl a helyén van, de a mappája nem írható lemezre (egy összeomlás a régit hozhatja vissza): " +
              std::generic_category().message(kod);
      return false;
    }
#endif
    return true;
  }

  // Why the last step failed.
  const std::string& Hiba() const { return hiba_; }

 private:
  // Opens a character device or a FIFO to write through it.
  bool AtIr(const std::string& cel) {
    atiras_ = true;
#if defined(_WIN32)
    fd_ = _open(cel.c_str(), _O_WRONLY | _O_BINARY);
#else
    fd_ = ::open(cel.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
#endif
    if (fd_ < 0) return Hibas(errno);
    return true;
  }

  bool Hibas(int kod) { return Hibas(RendszerOk(kod)); }

  bool Hibas(std::string ok) {
    hiba_ = std::move(ok);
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
    IdeiglenesFajlok::Torol(hely_);
    hely_ = -1;
  }

  std::string vegso_;
  std::string ideiglenes_;
  int fd_ = -1;
  int hely_ = -1;
  bool atiras_ = false;
  std::string hiba_;
};

}  // namespace csalfa::detail

#endif  // CSALFA_DETAIL_BIZTOSIRAS_H
