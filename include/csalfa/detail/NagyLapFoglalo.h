// Allocator for large tables: memory the kernel may back with huge pages, on Linux.
#ifndef CSALFA_NAGYLAPFOGLALO_H
#define CSALFA_NAGYLAPFOGLALO_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace csalfa::detail {

// A standard allocator that takes blocks of `Kuszob` bytes and more (2 MiB
// unless asked otherwise) straight from the kernel, aligned to 2 MiB and
// marked MADV_HUGEPAGE before they are first touched, so that a transparent
// huge page stands where 512 small pages would.
// Filling a large table is then bound by memory, not by page faults. Where the
// kernel offers no huge pages the advice is ignored and the block is an
// ordinary one. Smaller blocks, and all blocks on other systems, come from
// std::allocator. Which way a block goes depends on its size alone.
template <class T, std::size_t Kuszob = (std::size_t{2} << 20)>
class NagyLapFoglalo {
 public:
  using value_type = T;
  template <class U>
  struct rebind {
    using other = NagyLapFoglalo<U, Kuszob>;
  };

  NagyLapFoglalo() noexcept = default;
  template <class U>
  NagyLapFoglalo(const NagyLapFoglalo<U, Kuszob>&) noexcept {
  }  // NOLINT(google-explicit-constructor): as allocators are

  T* allocate(std::size_t n) {
#if defined(__linux__)
    if (NagyE(n)) {
      if (n > (std::size_t(-1) - kLap) / sizeof(T)) throw std::bad_array_new_length();
      return static_cast<T*>(NagyFoglal(n * sizeof(T)));
    }
#endif
    return std::allocator<T>().allocate(n);
  }

  void deallocate(T* p, std::size_t n) noexcept {
#if defined(__linux__)
    if (NagyE(n)) {
      munmap(p, Kerekit(n * sizeof(T)));
      return;
    }
#endif
    std::allocator<T>().deallocate(p, n);
  }

  template <class U>
  friend bool operator==(const NagyLapFoglalo&, const NagyLapFoglalo<U, Kuszob>&) noexcept {
    return true;
  }

 private:
  // The smallest block given huge pages, a huge page itself. Measured here:
  // touching a fresh 12 MB table took 35 ms on small pages and 1 ms on huge
  // ones, and a family's mother line of 10^6 members (12 MB) cost 2,900
  // faults. A program that makes and drops such tables in a loop would keep
  // them faulted in from the heap, but on huge pages it pays under a
  // millisecond a table for that.
  static constexpr std::size_t kNagy = Kuszob;
  static constexpr std::size_t kLap = std::size_t{2} << 20;  // a huge page

  static constexpr bool NagyE(std::size_t n) { return n >= kNagy / sizeof(T); }
  static constexpr std::size_t Kerekit(std::size_t bajt) { return (bajt + kLap - 1) & ~(kLap - 1); }

#if defined(__linux__)
  // A block from mmap, its start aligned to a huge page, its length rounded up
  // to one.
  static void* NagyFoglal(std::size_t bajt) {
    const std::size_t hossz = Kerekit(bajt);
    void* const nyers = mmap(nullptr, hossz + kLap, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (nyers == MAP_FAILED) throw std::bad_alloc();
    char* const kezdet = static_cast<char*>(nyers);
    const auto cim = reinterpret_cast<std::uintptr_t>(kezdet);
    const auto elore = static_cast<std::size_t>(((cim + kLap - 1) & ~std::uintptr_t{kLap - 1}) - cim);
    char* const p = kezdet + elore;
    // The unaligned head and the tail beyond the block go back at once.
    if (elore > 0) munmap(kezdet, elore);
    if (kLap > elore) munmap(p + hossz, kLap - elore);
    static_cast<void>(madvise(p, hossz, MADV_HUGEPAGE));  // only advice: refused, the block is an ordinary one
    return p;
  }
#endif
};

// A vector of a large table: its blocks of `Kuszob` bytes and more on huge
// pages.
template <class T, std::size_t Kuszob = (std::size_t{2} << 20)>
using NagyLapVektor = std::vector<T, NagyLapFoglalo<T, Kuszob>>;

}  // namespace csalfa::detail

#endif  // CSALFA_NAGYLAPFOGLALO_H
