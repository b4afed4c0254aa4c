// The csalfa tool's command lines: switches, their values, the other words, member indices.
#ifndef ESZKOZ_ARGUMENTUMOK_H
#define ESZKOZ_ARGUMENTUMOK_H

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eszkoz {

// A wrong command line: the message, to be followed by a hint to the help.
struct ParancsHiba {
  std::string uzenet;
};

// A switch a command accepts. One that takes the next word as its value names
// that value in `ertek` ("a tag indexe"), for the message when it is missing.
struct Kapcsolo {
  std::string_view nev;
  const char* ertek = nullptr;
};

// The command line of one command: its switches and its other words.
struct Argumentumok {
  std::vector<std::string> kapcsolok;          // switches without a value, in order
  std::map<std::string, std::string> ertekek;  // switches with a value: the last one given
  std::vector<std::string> szavak;             // everything else, in order

  bool Van(std::string_view k) const;
  // The value of switch `k`, or nullptr if it was not given.
  const std::string* Ertek(const std::string& k) const;
};

// Whether the words after the command ask for its help: --help or -h before
// any "--".
bool SugoKell(const std::vector<std::string>& szavak);

// Splits the words after the command. "--" ends the switches: every word after
// it is a word, even one that starts with "--". A word "-" or one not starting
// with "--" is a word. Throws ParancsHiba for a switch not in `engedett` or a
// value that is missing.
Argumentumok Bont(const std::vector<std::string>& szavak, const std::vector<Kapcsolo>& engedett);

// Throws ParancsHiba "a parancs <mik> var" unless there are `db` words.
void SzoDb(const Argumentumok& a, std::size_t db, const char* mik);

// A member index of the command line, in 1..n; throws ParancsHiba otherwise.
int Index(const std::string& s, int n);

// A count of the command line, 0 or more, for switch `kapcsolo`.
int NemNegativ(const std::string& s, const char* kapcsolo);

}  // namespace eszkoz

#endif  // ESZKOZ_ARGUMENTUMOK_H
