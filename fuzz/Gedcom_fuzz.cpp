// libFuzzer target: any input as a GEDCOM file, through the reader and the tool's gedcom command.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "eszkoz/Parancsok.h"
#include "fuzz/Ellenoriz.h"
#include "gedcom/Gedcom.h"

namespace {

std::string Ut(const char* nev) {
  return (std::filesystem::temp_directory_path() / ("csalfa-gedcom-fuzz-" + std::to_string(getpid()) + nev)).string();
}

std::string Tartalom(const std::string& fajl) {
  std::ifstream be(fajl, std::ios::binary);
  std::ostringstream s;
  s << be.rdbuf();
  return s.str();
}

// A read tree is a forest of defined persons; a refused file gives none.
void Ellenoriz(const gedcom::Beolvasott& be) {
  if (!be.SikeresE()) {
    ELLENORIZ(be.fa.TagDb() == 0);
    return;
  }
  int kapcsolatok = 0;
  for (int i = 1; i <= be.fa.TagDb(); ++i) {
    ELLENORIZ(be.fa.DefinialtTagE(i));
    const int os = be.fa.OsSzulo(i);  // ends: the links hold no cycle
    ELLENORIZ(be.fa.TagSzuloje(os) == 0);
    kapcsolatok += be.fa.TagSzuloje(i) != 0 ? 1 : 0;
  }
  ELLENORIZ(be.fa.KapcsolatDb() == kapcsolatok);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  static const std::string be = Ut(".ged");
  static const std::string ki = Ut(".csfa");
  {
    std::ofstream f(be, std::ios::binary);
    f.write(reinterpret_cast<const char*>(adat), static_cast<std::streamsize>(meret));
  }
  Ellenoriz(gedcom::GedcomBeolvas(be, gedcom::Vonal::anyai));

  // The tool: a refused file leaves the target as it was; a written one
  // loads back.
  const std::string regi = "regi tartalom\n";
  std::ofstream(ki, std::ios::binary) << regi;
  std::ostringstream kimenet;
  std::ostringstream hibak;
  std::ostringstream naplo;
  std::streambuf* const regiNaplo = std::clog.rdbuf(naplo.rdbuf());
  const int kilepes = eszkoz::Futtat({"gedcom", be, ki}, kimenet, hibak);
  if (kilepes != 0) {
    ELLENORIZ(Tartalom(ki) == regi);
  } else {
    CsalFa<TSzemely> vissza(1);
    vissza.CsalFaFeltolt(ki);
    ELLENORIZ(naplo.str().find("sikertelen") == std::string::npos);
  }
  std::clog.rdbuf(regiNaplo);
  return 0;
}
