// Console primitives of the demonstration.
#include "demo/Konzol.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>

#if defined(_WIN32)
#include <io.h>

#include <csalfa/detail/Windows.h>
#else
#include <unistd.h>
#endif

namespace {

#if defined(_WIN32)
// The console shows the UTF-8 names the demonstration writes.
[[maybe_unused]] const bool kUtf8Konzol = SetConsoleOutputCP(CP_UTF8) != 0;
#endif

// Empties the console so that the next output starts on its top line. Output
// that is not a terminal gets nothing, so that a redirected run holds exactly
// the pages.
void KonzolTorles() {
  std::cout << std::flush;
#if defined(_WIN32)
  if (_isatty(_fileno(stdout))) static_cast<void>(std::system("cls"));
#else
  if (isatty(STDOUT_FILENO)) std::cout << "\x1b[2J\x1b[H" << std::flush;
#endif
}

// Writes a heading line right-aligned so that it stands centred on 80 columns.
void KozepreIr(const std::string& sor) {
  std::cout << std::setw(static_cast<int>(sor.size() / 2 + 40)) << sor << std::endl;
}

}  // namespace

void KimenetEllenoriz() {
  if (std::cout.flush()) return;
  std::fputs("csalfaproba: a kimenet nem irhato, a program leall\n", stderr);
  std::exit(EXIT_FAILURE);
}

void BillreVar() {
  KimenetEllenoriz();  // no one waits on a page that was lost
  std::cin.get();
}

void UjLap(std::string sor1, std::string sor2, int szunet) {  // NOLINT(performance-unnecessary-value-param)
  if (szunet != 0) BillreVar();
  KonzolTorles();
  std::cout << std::setfill(' ');
  KozepreIr(sor1);
  KozepreIr(sor2);
  std::cout << std::endl;
}
