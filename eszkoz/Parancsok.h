// The csalfa tool's entry: a command line run against its table of commands.
#ifndef ESZKOZ_PARANCSOK_H
#define ESZKOZ_PARANCSOK_H

#include <iosfwd>
#include <string>
#include <vector>

namespace eszkoz {

// Runs the command line `argumentumok` (without the program's name), writing
// its results on `ki` and its messages on `hibaKi`. Never reads standard
// input and never writes to any other stream. Returns the exit status: 0
// success, 1 a faulty or refused file, 2 a wrong command line.
int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi);

}  // namespace eszkoz

#endif  // ESZKOZ_PARANCSOK_H
