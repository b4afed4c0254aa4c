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
// `terminal`: the messages reach a terminal, where long work shows progress.
int Futtat(const std::vector<std::string>& argumentumok, std::ostream& ki, std::ostream& hibaKi, bool terminal = false,
           std::istream* be = nullptr);

// Made from the table of commands when the tool is built, so that none of
// them can drift from it: the manual page csalfa.1 (roff), a bash completion
// script (commands, each command's switches, file names), and a zsh one.
void ManOldal(std::ostream& ki);
void BashKiegeszites(std::ostream& ki);
void ZshKiegeszites(std::ostream& ki);

}  // namespace eszkoz

#endif  // ESZKOZ_PARANCSOK_H
