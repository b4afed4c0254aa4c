// GEDCOM values: a person's name and birth year as the person record holds them.
#ifndef GEDCOM_ERTEKEK_H
#define GEDCOM_ERTEKEK_H

#include <string>
#include <string_view>

namespace gedcom {

// The birth year of a DATE value: the first run of exactly three or four
// digits, or 0.
int SzuletesiEv(std::string_view datum);

// A NAME value as the person record holds it: one blank, then its words
// without the slashes around the surname, runs of blanks made one.
std::string Nev(std::string_view ertek);

}  // namespace gedcom

#endif  // GEDCOM_ERTEKEK_H
