// GEDCOM values: a person's name and birth year as the person record holds them.
#ifndef GEDCOM_ERTEKEK_H
#define GEDCOM_ERTEKEK_H

#include <string>
#include <string_view>

#include <gedcom/Szemely.h>

namespace gedcom {

// The birth year of a DATE value, the Gregorian year of its first day. Of
// the runs of digits, left to right, one followed (after blanks) by a month
// word is a day and is passed over; the first other is the year, whatever
// its number of digits, negative if the next word is B.C., BC or BCE in any
// case; of a dual year ("1606/7") the later. A date of another calendar (a
// 5.5.1 escape, @#DFRENCH R@, or a 7.0 word, JULIAN) is converted: its year
// is the Gregorian year of its day, or of its month's or year's first day.
// 0 when there is none, or it does not fit a 32-bit integer.
// "12 MAR 1066" 1066, "ABT 85" 85, "44 BC" -44, "1 AUG 10" 10, "1606/7" 1607,
// "@#DFRENCH R@ 2 PLUV 1" 1793.
int SzuletesiEv(std::string_view datum);

// A NAME value as the person record holds it: one blank, then its words, a
// slash parting them as a blank does, runs of blanks made one, a doubled @
// (GEDCOM's escape of one) read as one:
// "Henry William Frederick/Windsor/" gives " Henry William Frederick Windsor".
std::string Nev(std::string_view ertek);

// A value of GEDCOM 7, which doubles only an @ that begins it or one of its
// CONT lines, in 5.5.1's escaping, which doubles every @: what Nev and
// NevReszei read.
std::string HetesKukacok(std::string_view ertek);

// `ertek` with each run of blanks, tabs and line ends made one blank, and
// none at either end, into `ki`, whose room is reused.
void Egyszeres(std::string_view ertek, std::string& ki);

// The years and the qualifier of the date text `szoveg` (blanks single), as
// DatumOf reads them.
void DatumErtekei(std::string_view szoveg, int& ev, int& ev2, Pontossag& pontossag);

// `s` trimmed, 5.5.1's doubled @ read as one, into `ki`, whose room is reused.
void Resz(std::string_view s, std::string& ki);

// How a child belongs to a family by the PEDI value `pedi`, in any case:
// birth, adopted, foster, sealing; any other word (GEDCOM 7's OTHER) mas.
Szarmazas SzarmazasOf(std::string_view pedi);

// Whether the value of a DIV line says the couple did not divorce: "N" or
// "NO" in any case (PAF writes the first).
bool NemValtakE(std::string_view div);

// The parts of the NAME value `ertek`, trimmed, inner blanks kept, a doubled
// @ read as one: the surname between its first two slashes (after a single
// slash, all after it), the given names before the first slash, or where
// nothing stands before it (the Hungarian order, "/Kovács/ István") what
// follows the surname. Without a slash, the surname is `surn`
// and the given names `givn`, or the whole name when `givn` is empty.
void NevReszei(std::string_view ertek, std::string_view surn, std::string_view givn, std::string& utonev,
               std::string& vezeteknev);

}  // namespace gedcom

#endif  // GEDCOM_ERTEKEK_H
