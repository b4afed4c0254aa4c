// GEDCOM reading's plan: how a file's records are read, on one thread or more, chosen once for the file.
#ifndef GEDCOM_TERV_H
#define GEDCOM_TERV_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include <csalfa/FajlHiba.h>
#include <gedcom/Gedcom.h>

#include "gedcom/Feloldas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/Rekordok.h"

namespace gedcom {

// The size of a cache line. Of the objects that two threads change line by
// line (the lines and the filter on one, the records on the other), each
// sits on lines of its own: sharing one, the two cores would pass it back
// and forth at every line, which measured here doubled the time of both.
inline constexpr std::size_t kGyorsitotarSor = 64;

// A `T` on cache lines of its own.
template <class T>
struct alignas(kGyorsitotarSor) SajatSoron {
  template <class... Argumentumok>
  explicit SajatSoron(Argumentumok&&... a) : t(std::forward<Argumentumok>(a)...) {}
  T t;
};

// Reads the records of `fajl` into `rekordok` and `figyelmeztetesek`: of a
// regular file open at its start, of `meret` bytes, or with `meret` 0 of a
// stream, from where it stands. The way is chosen here once, from the size
// and the first bytes: a large file is read in two parts at once where a
// record begins near its middle (KetReszben), else with its lines filtered on
// a thread of their own (KetSzalon); a small file, a UTF-16 file cut nowhere,
// or a stream, on the calling thread alone. Whichever way, the result is the
// one thread's, each refusal with its line. The persons' values are those of
// rekordok.fa.
// `beallitas` says which character set the lines are read in whatever the
// header declares (Beallitas::kodolas, Beallitas::ansiUtf8Helyett), if any;
// rekordok.kodolas and rekordok.ansiUtf8Helyett say how they were read.
// Where it says none, every byte of the file decides: the lines read as
// UTF-8, whether the records read them or not.
std::optional<csalfa::FajlHiba> RekordokOlvasasa(std::FILE* fajl, std::uintmax_t meret, const Beallitas& beallitas,
                                                 Rekordok& rekordok, Figyelmeztetesek& figyelmeztetesek);

// Resolves the parents of `r` (SzulokFeloldasa) and gathers the persons'
// cross-references into `hivatkozasok` (HivatkozasokOf), of a large file
// at once on two threads: both only read the persons and the ids.
Szulok SzulokEsHivatkozasok(Rekordok& r, Figyelmeztetesek& figyelmeztetesek, Hivatkozasok& hivatkozasok);

}  // namespace gedcom

#endif  // GEDCOM_TERV_H
