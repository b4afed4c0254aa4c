// The fuzz targets' check: a property that fails aborts, for libFuzzer to report the input.
#ifndef FUZZ_ELLENORIZ_H
#define FUZZ_ELLENORIZ_H

#include <cstdio>
#include <cstdlib>

#define ELLENORIZ(feltetel)                                                          \
  do {                                                                               \
    if (!(feltetel)) {                                                               \
      std::fprintf(stderr, "ellenorzes sikertelen: %s (%d)\n", #feltetel, __LINE__); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)

#endif  // FUZZ_ELLENORIZ_H
