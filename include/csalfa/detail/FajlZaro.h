// A C file's closer, for std::unique_ptr: every std::FILE the project opens has an owner.
#ifndef CSALFA_DETAIL_FAJLZARO_H
#define CSALFA_DETAIL_FAJLZARO_H

#include <cstdio>

namespace csalfa::detail {

struct FajlZaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace csalfa::detail

#endif  // CSALFA_DETAIL_FAJLZARO_H
