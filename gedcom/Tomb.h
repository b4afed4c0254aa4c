// The GEDCOM reader's tables: vectors whose large ones are given huge pages.
#ifndef GEDCOM_TOMB_H
#define GEDCOM_TOMB_H

#include <csalfa/detail/NagyLapFoglalo.h>

namespace gedcom {

// The container's own allocator for large tables, shared with the reader:
// tables of millions of records fault in 2 MiB at a time.
template <class T>
using Tomb = csalfa::detail::NagyLapVektor<T>;

// Gives back the memory of `t` at once, leaving it empty. (Assigning {} to a
// vector would empty it and keep its memory.)
template <class T>
void Felszabadit(T& t) {
  t = T();
}

}  // namespace gedcom

#endif  // GEDCOM_TOMB_H
