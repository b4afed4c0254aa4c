// Command-line generator of benchmark tree files: csalfa_generalo
// erdo|kevert|lanc|gedcom|gedcom-ket-szulo|gedcom-tenyek|gedcom-osszefuggo|gedcom-lanc|gedcom-lanc-forditva N FILE
#include <cstdlib>
#include <exception>
#include <iostream>

#include "bench/Generalo.h"

// Turns the outcome of bench::General into the exit status: 0 once it returns true, 2 for wrong
// usage, 1 for an exception such as an output file that cannot be opened.
int main(int argc, char** argv) try {
  if (argc != 4) {
    std::cerr << "hasznalat: " << argv[0]
              << " erdo|kevert|lanc|gedcom|gedcom-ket-szulo|gedcom-tenyek|gedcom-osszefuggo|gedcom-lanc|gedcom-lanc-"
                 "forditva N FAJL\n";
    return 2;
  }
  // False comes back before any file is opened, so an unknown kind leaves an existing file
  // untouched.
  if (!bench::General(argv[1], std::atoi(argv[2]), argv[3])) {
    std::cerr << "ismeretlen fajta: " << argv[1] << '\n';
    return 2;
  }
  return 0;
} catch (const std::exception& hiba) {
  std::cerr << hiba.what() << '\n';
  return 1;
}
