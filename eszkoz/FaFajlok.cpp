// The csalfa tool's tree files.
#include "eszkoz/FaFajlok.h"

#include "eszkoz/Szabvanyos.h"

#include <filesystem>
#include <system_error>

#include "eszkoz/Argumentumok.h"

namespace eszkoz {

void NemAzonos(const std::string& be, const std::string& ki) {
  if (SzabvanyosE(be) || SzabvanyosE(ki)) return;  // standard input and output are no files here
  std::error_code hibakod;
  if (std::filesystem::equivalent(be, ki, hibakod)) {
    throw ParancsHiba{"a kimenet ugyanaz a fajl, mint a bemenet: " + csalfa::Lathato(ki)};
  }
}

}  // namespace eszkoz
