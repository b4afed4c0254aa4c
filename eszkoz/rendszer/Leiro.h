// Owned file descriptors (handles on Windows) and a pipe's two ends, each closed once, on every way out.
#ifndef ESZKOZ_RENDSZER_LEIRO_H
#define ESZKOZ_RENDSZER_LEIRO_H

#include <utility>

#include <csalfa/detail/Windows.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace eszkoz {

// A file descriptor, or on Windows a handle, that this object closes.
class Leiro {
 public:
#if defined(_WIN32)
  using Nyers = HANDLE;
  static inline const Nyers kNincs = nullptr;
#else
  using Nyers = int;
  static constexpr Nyers kNincs = -1;
#endif

  Leiro() = default;
  explicit Leiro(Nyers nyers) : nyers_(nyers) {}
  Leiro(Leiro&& masik) noexcept : nyers_(std::exchange(masik.nyers_, kNincs)) {}
  Leiro& operator=(Leiro&& masik) noexcept {
    if (this != &masik) {
      Bezar();
      nyers_ = std::exchange(masik.nyers_, kNincs);
    }
    return *this;
  }
  Leiro(const Leiro&) = delete;
  Leiro& operator=(const Leiro&) = delete;
  ~Leiro() { Bezar(); }

  Nyers Get() const { return nyers_; }
  bool NyitottE() const { return nyers_ != kNincs; }

  void Bezar() {
    if (nyers_ == kNincs) return;
#if defined(_WIN32)
    CloseHandle(nyers_);
#else
    ::close(nyers_);
#endif
    nyers_ = kNincs;
  }

 private:
  Nyers nyers_ = kNincs;
};

// A pipe: what is written into `iro` is read from `olvaso`.
struct Cso {
  Leiro olvaso;
  Leiro iro;
};

}  // namespace eszkoz

#endif  // ESZKOZ_RENDSZER_LEIRO_H
