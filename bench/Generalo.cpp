// Command-line generator of benchmark tree files: csalfa_generalo erdo|kevert|lanc N FILE
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "bench/Generalo.h"

int main(int argc, char** argv) try {
  if (argc != 4) {
    std::cerr << "hasznalat: " << argv[0] << " erdo|kevert|lanc N FAJL\n";
    return 2;
  }
  const std::string fajta = argv[1];
  const int n = std::atoi(argv[2]);
  if (fajta == "erdo") {
    bench::Ir(argv[3], bench::Erdo(n));
  } else if (fajta == "kevert") {
    std::vector<int> linkek;
    const auto szulo = bench::Kevert(bench::Erdo(n), linkek);
    bench::Ir(argv[3], szulo, linkek);
  } else if (fajta == "lanc") {
    bench::Ir(argv[3], bench::Lanc(n));
  } else {
    std::cerr << "ismeretlen fajta: " << fajta << '\n';
    return 2;
  }
  return 0;
} catch (const std::exception& hiba) {
  std::cerr << hiba.what() << '\n';
  return 1;
}
