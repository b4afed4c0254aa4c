// jemalloc's settings for the programs linked with it, their heap on huge pages in one arena, and the check that it can
// start.
//
// jemalloc reads this symbol when it starts. With "thp:always" it marks its
// memory MADV_HUGEPAGE, so that the names of a large GEDCOM file, millions of
// small blocks, fault in 2 MiB at a time; "metadata_thp:always" does the same
// for its own tables. "narenas:1" keeps every thread on one arena: a reading
// starts threads of its own, and with an arena each (jemalloc's default is
// four a core) every reading made anew faulted in fresh memory of its own,
// which measured here made reading a file of 10^4 persons in a loop take
// 11 ms instead of 5. The threads' caches keep them from contending.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): jemalloc's interface, read by name
const char* malloc_conf = "thp:always,metadata_thp:always,narenas:1";
}

#if defined(__linux__)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

#include "eszkoz/Szovegek.h"

namespace {

// jemalloc sets itself up at the first allocation, before main (a library's
// initialiser makes it), and where the memory left is too little for its
// arenas and caches it uses an allocation of its own that failed (Debian's
// 5.3): the process dies by SIGSEGV before it can say anything. Measured
// here, it starts with 9 MiB of address space and 8 MiB of data segment
// beyond what the programs and libraries map before it (about 11 MiB and
// 2 MiB), and not with 7 and 6. So the room is checked first, from the
// executable's preinit array, which the loader runs before any library's
// initialiser, with system calls alone: too little of it, with twice that
// to spare, ends the tool as the system's allocator would, with the message
// of a failed allocation.
constexpr std::uint64_t kJemallocnakKell = std::uint64_t{16} << 20;

// Of /proc/self/statm, the pages mapped in all (its first field) and of data
// and stack (its sixth), in bytes; 0 where it cannot be read.
struct Lekepezes {
  std::uint64_t osszes = 0;
  std::uint64_t adat = 0;
};

Lekepezes Lekepezett() {
  Lekepezes ki;
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ki;
  char puffer[128];
  const ssize_t db = ::read(fd, puffer, sizeof puffer);
  ::close(fd);
  std::uint64_t mezok[6] = {};
  int mezo = 0;
  for (ssize_t i = 0; i < db && mezo < 6; ++i) {
    if (puffer[i] >= '0' && puffer[i] <= '9') {
      mezok[mezo] = mezok[mezo] * 10 + static_cast<std::uint64_t>(puffer[i] - '0');
    } else {
      ++mezo;
    }
  }
  const auto lap = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  ki.osszes = mezok[0] * lap;
  ki.adat = mezok[5] * lap;
  return ki;
}

// Whether the limit `fajta` leaves the room beyond `hasznalt`.
bool Van(int fajta, std::uint64_t hasznalt) {
  rlimit korlat{};
  if (::getrlimit(fajta, &korlat) != 0 || korlat.rlim_cur == RLIM_INFINITY) return true;
  return korlat.rlim_cur >= hasznalt + kJemallocnakKell;
}

void ElegMemoriaE(int /*argc*/, char** /*argv*/, char** /*envp*/) {
  const Lekepezes l = Lekepezett();
  if (Van(RLIMIT_AS, l.osszes) && Van(RLIMIT_DATA, l.adat)) return;
  // Before the program's own start: written as raw bytes, nothing allocated.
  for (const std::string_view s :
       {std::string_view("csalfa: "), eszkoz::szoveg::kNincsElegMemoria, std::string_view("\n")}) {
    static_cast<void>(::write(STDERR_FILENO, s.data(), s.size()));
  }
  ::_exit(1);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,cert-err58-cpp): the loader's interface
[[gnu::section(".preinit_array"), gnu::used]] void (*const kElobb)(int, char**, char**) = ElegMemoriaE;

}  // namespace
#endif
