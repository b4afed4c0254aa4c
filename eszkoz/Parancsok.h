// The csalfa tool's commands: GEDCOM import, facts, listing, common ancestor and drawing of tree files.
#ifndef ESZKOZ_PARANCSOK_H
#define ESZKOZ_PARANCSOK_H

#include <iosfwd>
#include <string>
#include <vector>

namespace eszkoz {

// Exit statuses of the tool.
enum Kilepes : int {
  kRendben = 0,       // done
  kHibasFajl = 1,     // a file is faulty, refused or cannot be written
  kHibasParancs = 2,  // a wrong command line
};

// Runs the command line `argumentumok` (without the program's name), writing
// its results on `ki` and its messages on `hibaKi`; the container's own
// notices go to std::clog. Never reads standard input: while it runs, std::cin
// is an empty stream, so the loader's pause after a failed load returns at
// once. Returns the exit status.
int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi);

}  // namespace eszkoz

#endif  // ESZKOZ_PARANCSOK_H
