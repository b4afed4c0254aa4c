// Why a file could not be read or written: its line and the reason, for every reader and writer of the project.
#ifndef CSALFA_FAJLHIBA_H
#define CSALFA_FAJLHIBA_H

#include <cstdint>
#include <string>

namespace csalfa {

// A fault of a file: the line it is on (0 when it has none, such as a file
// that cannot be opened) and the reason.
struct FajlHiba {
  std::int64_t sor = 0;
  std::string ok;

  bool operator==(const FajlHiba&) const = default;
};

}  // namespace csalfa

#endif  // CSALFA_FAJLHIBA_H
