// "-" on the command line: standard input and standard output as files, through temporary files of the tool's own.
#ifndef ESZKOZ_RENDSZER_SZABVANYOS_H
#define ESZKOZ_RENDSZER_SZABVANYOS_H

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "eszkoz/Parancs.h"

namespace eszkoz {

// Whether the command line names standard input or output: "-". (A file
// named so is ./-.)
inline bool SzabvanyosE(std::string_view nev) { return nev == "-"; }

// A fault of the system where there is no file to name, as "csalfa: <uzenet>".
struct RendszerHiba {
  std::string uzenet;
};

// A temporary file of the tool's own, created empty in the system's folder
// for them, readable and writable by the user alone, removed with this, or
// by the interrupt that ends the tool (JelzesekKezelese).
class IdeiglenesFajl {
 public:
  // Throws RendszerHiba when no such file can be made.
  IdeiglenesFajl();
  IdeiglenesFajl(const IdeiglenesFajl&) = delete;
  IdeiglenesFajl& operator=(const IdeiglenesFajl&) = delete;
  ~IdeiglenesFajl();
  const std::string& Ut() const { return ut_; }

 private:
  std::string ut_;
  int hely_ = -1;  // its slot among the files an interrupt removes
};

// An input named on the command line: the file itself, or for "-" all of
// standard input, for a pipe or a device named so (a FIFO, /dev/fd/N) all
// it gives, and of a GEDZIP file (.gdz) its gedcom.ged, kept in a temporary
// file for as long as the command reads
// it (readers read a file more than once: to tell its kind, to read it, to
// read it again in another character set or for the records it copies).
class Forras {
 public:
  // Throws RendszerHiba when standard input or the pipe cannot be read or
  // kept, and ParancsHiba when the command has none.
  Forras(const std::string& nev, Kornyezet& k);
  Forras(const Forras&) = delete;
  Forras& operator=(const Forras&) = delete;
  ~Forras() = default;

  const std::string& Ut() const { return ideiglenes_ ? ideiglenes_->Ut() : nev_; }  // the file to read
  const std::string& Nev() const { return nev_; }                                   // how messages name it
  bool SzabvanyosE() const { return ideiglenes_ != nullptr; }                       // read through a copy

 private:
  std::string nev_;
  std::unique_ptr<IdeiglenesFajl> ideiglenes_;
};

// An output named on the command line: the file itself, or for "-" a
// temporary file whose bytes go to standard output once it is whole (Kiad),
// so that every writer writes a file as it always does.
class Cel {
 public:
  // Throws RendszerHiba when no temporary file can be made for "-".
  explicit Cel(const std::string& nev);
  Cel(const Cel&) = delete;
  Cel& operator=(const Cel&) = delete;
  ~Cel() = default;

  const std::string& Ut() const { return ideiglenes_ ? ideiglenes_->Ut() : nev_; }  // the file to write
  const std::string& Nev() const { return nev_; }
  bool SzabvanyosE() const { return ideiglenes_ != nullptr; }
  // Where the command's own report goes: standard error when its output
  // is standard output, so that the output stays whole.
  std::ostream& Jelentes(Kornyezet& k) const { return SzabvanyosE() ? k.hibaKi : k.ki; }

  // For "-", copies what was written to standard output; says why it could
  // not on k.hibaKi. Returns whether the output is where it belongs.
  bool Kiad(Kornyezet& k) const;

 private:
  std::string nev_;
  std::unique_ptr<IdeiglenesFajl> ideiglenes_;
};

}  // namespace eszkoz

#endif  // ESZKOZ_RENDSZER_SZABVANYOS_H
