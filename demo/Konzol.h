// Console primitives of the demonstration: the pause, the page heading and the tree listing.
#ifndef DEMO_KONZOL_H
#define DEMO_KONZOL_H

#include <iomanip>
#include <iostream>
#include <string>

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
// parent, and the root ancestor of a defined member. Works on its own copy of
// the tree and reads it only through its public queries. Leaves '-' as the
// fill character of standard output.
template <class Fa>
void Kiir(std::string cim, Fa fa) {  // NOLINT(performance-unnecessary-value-param): listings get a copy
  const int h = static_cast<int>(cim.size() / 2);
  std::cout << std::setfill('-') << std::setw(39 - h) << ' ' << cim << ' ' << std::setw(38 - h) << ' ' << std::endl;
  std::cout << "tagDb:" << fa.TagDb() << std::endl;
  for (int i = 1; i <= fa.TagDb(); ++i) {
    const int szulo = fa.TagSzuloje(i);
    const auto ertek = fa.TagErtek(i);
    std::cout << i << " '" << ertek << "'->" << szulo;
    if (fa.DefinialtTagE(i)) {
      std::cout << "\tos-szuloje:" << fa.OsSzulo(i);
    } else {
      std::cout << "\tnem definialt elem";
    }
    std::cout << std::endl;
  }
  std::cout << "Kapcsolatok szama:" << fa.KapcsolatDb() << std::endl;
  std::cout << std::setw(78) << "" << std::endl;
}

#endif  // DEMO_KONZOL_H
