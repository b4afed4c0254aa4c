// Writes what the build makes from the csalfa tool's table of commands: its manual page and completion scripts.
#include <iostream>
#include <string_view>

#include "eszkoz/Parancsok.h"

int main(int argc, char** argv) {
  const std::string_view mit = argc == 2 ? argv[1] : "";
  if (mit == "man") {
    eszkoz::ManOldal(std::cout);
  } else if (mit == "bash") {
    eszkoz::BashKiegeszites(std::cout);
  } else if (mit == "zsh") {
    eszkoz::ZshKiegeszites(std::cout);
  } else {
    std::cerr << "Használat: csalfa_dokumentumok man|bash|zsh\n";
    return 2;
  }
  return std::cout.flush() ? 0 : 1;
}
