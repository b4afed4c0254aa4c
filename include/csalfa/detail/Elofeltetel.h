// Always-on precondition check: a failed condition is a caller's mistake and ends the program.
#ifndef CSALFA_ELOFELTETEL_H
#define CSALFA_ELOFELTETEL_H

#include <cstdio>
#include <cstdlib>

namespace csalfa::detail {

// The file name without its directories, so that the report names the source
// file and not the path it was built from.
constexpr const char* FajlNev(const char* utvonal) {
  const char* nev = utvonal;
  for (const char* p = utvonal; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') nev = p + 1;
  }
  return nev;
}

// Reports a failed precondition in the layout of the C runtime's assertion
// report and ends the program abnormally.
[[noreturn]] inline void ElofeltetelHiba(const char* feltetel, const char* fajl, int sor) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", feltetel, FajlNev(fajl), sor);
  std::fflush(stderr);
  std::abort();
}

}  // namespace csalfa::detail

// CSALFA_EXPECTS(cond) tests cond whether or not NDEBUG is defined. On failure
// the report quotes cond as it is spelled at the call, so that spelling is part
// of the diagnostic: calls are kept out of automatic formatting.
#define CSALFA_EXPECTS(cond) \
  ((cond) ? static_cast<void>(0) : ::csalfa::detail::ElofeltetelHiba(#cond, __FILE__, __LINE__))

#endif  // CSALFA_ELOFELTETEL_H
