// Running another program with text on its standard input and its standard output read back.
#ifndef ESZKOZ_RENDSZER_FOLYAMAT_H
#define ESZKOZ_RENDSZER_FOLYAMAT_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eszkoz {

// What became of a program that was run.
struct Futas {
  enum class Eredmeny { rendben, nincs, hiba } eredmeny = Eredmeny::rendben;
  std::string hiba;  // why, for Eredmeny::hiba
};

// Runs `argv[0]`, found on PATH, with the words of `argv` as its arguments,
// writes `bemenet` to its standard input and hands its standard output, as it
// comes, to `kimenet`, which returns false to stop (the program is then ended).
// The program's standard error stays the tool's. No argument is a file name,
// so none can be read as an option. Succeeds only when the program ran, ended
// with status 0 and `kimenet` took everything. While it runs, a signal that
// ends the tool ends the program too (FutoLeallit).
Futas ProgramFuttat(const std::vector<std::string>& argv, std::string_view bemenet,
                    const std::function<bool(std::string_view)>& kimenet);

// Ends the program that ProgramFuttat is running, if any. Async-signal-safe.
void FutoLeallit();

}  // namespace eszkoz

#endif  // ESZKOZ_RENDSZER_FOLYAMAT_H
