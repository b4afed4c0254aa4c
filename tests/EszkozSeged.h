// Helpers of the csalfa tool's tests: a command line run as the program runs it, its streams caught.
#ifndef TESTS_ESZKOZSEGED_H
#define TESTS_ESZKOZSEGED_H

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eszkoz/Parancsok.h"
#include "tests/TesztSeged.h"

namespace teszt {

// What a run of the tool gave: its exit status, its output and its messages.
struct Futas {
  int kilepes;
  std::string ki;
  std::string hiba;
};

// Runs the command line `argumentumok`, checking that the tool read nothing
// of standard input and wrote nothing on std::clog.
inline Futas Futtat(const std::vector<std::string>& argumentumok) {
  std::ostringstream ki;
  std::ostringstream hiba;
  const KonzolCsere konzol("billentyuk");
  const int kilepes = eszkoz::Futtat(argumentumok, ki, hiba);
  EXPECT_EQ(std::cin.rdbuf()->in_avail(), 10) << "the tool read standard input";
  EXPECT_EQ(konzol.Naplo(), "") << "the tool wrote on std::clog";
  return {kilepes, ki.str(), hiba.str()};
}

// Runs `argumentumok` with `bemenet` as its standard input.
inline Futas FuttatBemenettel(const std::vector<std::string>& argumentumok, const std::string& bemenet) {
  std::ostringstream ki;
  std::ostringstream hiba;
  std::istringstream be(bemenet);
  const int kilepes = eszkoz::Futtat(argumentumok, ki, hiba, false, &be);
  return {kilepes, ki.str(), hiba.str()};
}

}  // namespace teszt

#endif  // TESTS_ESZKOZSEGED_H
