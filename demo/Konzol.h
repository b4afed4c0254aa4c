// Console primitives of the demonstration: the pause, the page heading and the tree listing.
#ifndef DEMO_KONZOL_H
#define DEMO_KONZOL_H

#include <csalfa/Lista.h>

#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>

// Ends the program with a message on standard error and exit status 1 if
// standard output has failed (a full disk, a closed output): lost pages are a
// failure, not a run.
void KimenetEllenoriz();

// Waits for one character of standard input; returns at once at its end. Lost
// output ends the program first (KimenetEllenoriz).
void BillreVar();

// Starts a page: a pause if `szunet` is nonzero, a cleared console, the two
// heading lines centred on 80 columns, and an empty line.
void UjLap(std::string sor1, std::string sor2, int szunet);

// Lists every member of a tree under a dashed heading line: index, value,
// parent, and the root ancestor of a defined member (the form of
// csalfa::ListaIr). Works on its own copy of the tree and reads it only through
// its public queries. Every line ends with a flush; leaves '-' as the fill
// character of standard output.
template <class Fa>
void Kiir(std::string cim, Fa fa) {  // NOLINT(performance-unnecessary-value-param): listings get a copy
  csalfa::ListaIr(cim, fa, [](std::string_view sor) {
    std::cout.write(sor.data(), static_cast<std::streamsize>(sor.size()));
    std::cout << std::endl;
  });
  std::cout << std::setfill('-');
}

#endif  // DEMO_KONZOL_H
