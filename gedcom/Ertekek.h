// GEDCOM values: a person's name and birth year as the person record holds them.
#ifndef GEDCOM_ERTEKEK_H
#define GEDCOM_ERTEKEK_H

#include <string>
#include <string_view>

namespace gedcom {

// The birth year of a DATE value. Calendar escapes (@#DJULIAN@) are skipped;
// of the runs of digits, left to right, one followed (after blanks) by a month
// word is a day and is passed over; the first other is the year, whatever
// its number of digits, negative if the next word is B.C., BC or BCE in any
// case. 0 when there is none, or it does not fit a 32-bit integer.
// "12 MAR 1066" 1066, "ABT 85" 85, "44 BC" -44, "1 AUG 10" 10.
int SzuletesiEv(std::string_view datum);

// A NAME value as the person record holds it: one blank, then its words, a
// slash parting them as a blank does, runs of blanks made one, a doubled @
// (GEDCOM's escape of one) read as one:
// "Henry William Frederick/Windsor/" gives " Henry William Frederick Windsor".
std::string Nev(std::string_view ertek);

}  // namespace gedcom

#endif  // GEDCOM_ERTEKEK_H
