// The csalfa tool's tree files.
#include "eszkoz/formak/FaFajlok.h"

#include "eszkoz/rendszer/Szabvanyos.h"

#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Szovegek.h"

namespace eszkoz {

void NemAzonos(const std::string& be, const std::string& ki) {
  if (SzabvanyosE(ki)) return;  // standard output is no file here
  std::error_code hibakod;
  bool azonos = false;
  if (SzabvanyosE(be)) {
#if !defined(_WIN32)
    // Standard input redirected from the very file to be written.
    struct stat bemenet {};
    struct stat kimenet {};
    azonos = ::fstat(STDIN_FILENO, &bemenet) == 0 && ::stat(ki.c_str(), &kimenet) == 0 && S_ISREG(bemenet.st_mode) &&
             bemenet.st_dev == kimenet.st_dev && bemenet.st_ino == kimenet.st_ino;
#endif
  } else {
    azonos = std::filesystem::equivalent(be, ki, hibakod);
  }
  if (azonos) {
    throw ParancsHiba{szoveg::KimenetBemenet(csalfa::Lathato(ki))};
  }
}

}  // namespace eszkoz
