// What every command of the csalfa tool is given, and the commands themselves.
#ifndef ESZKOZ_PARANCS_H
#define ESZKOZ_PARANCS_H

#include <iosfwd>
#include <ostream>
#include <string>
#include <vector>

#include "eszkoz/Argumentumok.h"

namespace eszkoz {

// Exit statuses of the tool.
enum Kilepes : int {
  kRendben = 0,       // done
  kHibasFajl = 1,     // a file is faulty, refused or cannot be written
  kHibasParancs = 2,  // a wrong command line
};

// The streams of one run: results on `ki`, messages on `hibaKi`; `terminal`
// whether the messages reach a terminal, where long work shows a line of
// progress (nowhere else: a log or a pipe gets none).
struct Kornyezet {
  std::ostream& ki;
  std::ostream& hibaKi;
  bool terminal = false;
  std::istream* be = nullptr;  // standard input, for "-"; none if null
};

// A line of progress before long work, `mit` the work, where the messages
// reach a terminal.
void Halad(Kornyezet& k, const std::string& mit);

// Says that writing `cel` failed, with the reason `ok`, and that it is left as
// it was; returns the exit status of a file that cannot be written.
int Valtozatlan(Kornyezet& k, const std::string& cel, const std::string& ok);

// A command: given the words after its name, returns the exit status; throws
// ParancsHiba for a wrong command line.
using Kezelo = int (*)(const std::vector<std::string>& szavak, Kornyezet& k);

// One file per command or group of commands; the table of Parancsok.cpp
// names them with their help.
int GedcomParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int GedcombaParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int AdatokParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int ListaParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int KozosParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int OsokParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int UtodokParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int KeresParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int RokonParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int AdatlapParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int KivonatParancs(const std::vector<std::string>& szavak, Kornyezet& k);
int KepParancs(const std::vector<std::string>& szavak, Kornyezet& k);

}  // namespace eszkoz

#endif  // ESZKOZ_PARANCS_H
