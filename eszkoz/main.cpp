// The csalfa tool: GEDCOM import, facts, listing, common ancestor and drawing of tree files.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <csalfa/detail/Windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include "eszkoz/Parancsok.h"
#include "eszkoz/rendszer/Jelzesek.h"

int main(int argc, char** argv) {
#if defined(SIGXFSZ)
  // Past a file size limit a write then fails with EFBIG, which the save
  // reports and cleans up after, instead of the process being killed.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  eszkoz::JelzesekKezelese();
  std::ios::sync_with_stdio(false);
#if defined(_WIN32)
  // The arguments as the system has them, in UTF-16, made UTF-8: whatever the
  // code page, a name like Erdos with its double acute arrives whole.
  static_cast<void>(argc);
  static_cast<void>(argv);
  std::vector<std::string> argumentumok;
  int db = 0;
  if (wchar_t** szeles = CommandLineToArgvW(GetCommandLineW(), &db)) {
    for (int i = 1; i < db; ++i) argumentumok.push_back(csalfa::detail::Utf8Bol(szeles[i]));
    LocalFree(static_cast<HLOCAL>(szeles));
  }
  // The console shows the UTF-8 the tool writes.
  SetConsoleOutputCP(CP_UTF8);
#else
  const std::vector<std::string> argumentumok(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
#if defined(_WIN32)
  const bool terminal = _isatty(_fileno(stderr)) != 0;
  // A file on standard input as its bytes: no CR LF becomes LF, no ^Z ends it.
  _setmode(_fileno(stdin), _O_BINARY);
#else
  const bool terminal = isatty(STDERR_FILENO) != 0;
#endif
  return eszkoz::Futtat(argumentumok, std::cout, std::cerr, terminal, &std::cin);
}
