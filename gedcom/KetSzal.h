// GEDCOM reading on two threads: the line filter on one, the records on the other, handed lines in batches.
#ifndef GEDCOM_KETSZAL_H
#define GEDCOM_KETSZAL_H

#include <optional>

#include <csalfa/FajlHiba.h>

#include "gedcom/Dekodolas.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Szuro.h"

namespace gedcom {

// Reads the rest of the file as szuro.Fut(olvaso) would, with the filter on a
// thread of its own and the records on the calling one: nearly every line is
// looked at only by the filter, and the two halves take about as long. The
// result is the same, each refusal with its line: the records take the lines
// in file order, so whichever side finds the first fault reports it, and the
// other stops. `forras` is the one `szuro` reads. Where the system gives no
// second thread, all is read on the calling one.
std::optional<csalfa::FajlHiba> KetSzalon(SorSzuro& szuro, Forras& forras, RekordOlvaso& olvaso);

}  // namespace gedcom

#endif  // GEDCOM_KETSZAL_H
