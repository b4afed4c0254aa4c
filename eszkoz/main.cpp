// The csalfa tool: GEDCOM import, facts, listing, common ancestor and drawing of tree files.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "eszkoz/Jelzesek.h"
#include "eszkoz/Parancsok.h"

int main(int argc, char** argv) {
#if defined(SIGXFSZ)
  // Past a file size limit a write then fails with EFBIG, which the save
  // reports and cleans up after, instead of the process being killed.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  eszkoz::JelzesekKezelese();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> argumentumok(argv + (argc > 0 ? 1 : 0), argv + argc);
  return eszkoz::Futtat(argumentumok, std::cout, std::cerr);
}
