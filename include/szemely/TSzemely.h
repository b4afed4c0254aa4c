// Person record: the value of person trees, with its display form and its tree-file form.
#ifndef SZEMELY_TSZEMELY_H
#define SZEMELY_TSZEMELY_H

#include <iosfwd>
#include <string>
#include <utility>

// A person: an integer attribute and a name, which may hold blanks.
struct TSzemely {
  int szam = 0;
  std::string nev;

  TSzemely() = default;
  TSzemely(int ev, std::string nevSzoveg) : szam(ev), nev(std::move(nevSzoveg)) {}

  friend bool operator==(const TSzemely&, const TSzemely&) = default;
};

// Appends the display form nev:'<nev>' (<szam>) with a closing blank and no
// line end, as listings show a person.
void Megjelenit(std::string& ki, const TSzemely& sz);

// Writes the display form (Megjelenit), whatever the stream's width, fill and
// number base.
std::ostream& operator<<(std::ostream& os, TSzemely sz);

// Reads the file form: the integer by formatted extraction, then the rest of
// its line up to the line feed as the name, without skipping the blank in
// between. A carriage return ending the line is not part of the name, and a
// number that ends the stream gives an empty name. If no integer can be read
// the stream fails and the name keeps its earlier content.
std::istream& operator>>(std::istream& is, TSzemely& sz);

// Appends the tree-file form, the integer and the name run together and a line
// end ("61 Kis Anna" for the name " Kis Anna"), which the input form reads back
// as the same person. Returns why it cannot be written so, or nullptr: a name
// holding a line feed, ending with a carriage return or beginning with a digit.
const char* FajlbaIr(std::string& ki, const TSzemely& sz);

#endif  // SZEMELY_TSZEMELY_H
