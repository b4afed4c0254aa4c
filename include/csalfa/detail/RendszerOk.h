// Why a call of the system failed, in Hungarian: the reason every reader and writer of the project gives for errno.
#ifndef CSALFA_DETAIL_RENDSZEROK_H
#define CSALFA_DETAIL_RENDSZEROK_H

#include <cerrno>
#include <string>
#include <system_error>

namespace csalfa::detail {

// The reason of `hibakod`, an errno value: the common failures of opening,
// reading and writing files in Hungarian, any other in the system's words.
inline std::string RendszerOk(int hibakod) {
  switch (hibakod) {
    case ENOENT:
      return "nincs ilyen fájl vagy könyvtár";
    case EACCES:
    case EPERM:
      return "nincs hozzá jogosultság";
    case EISDIR:
      return "ez egy könyvtár, nem fájl";
    case ENOTDIR:
      return "az útvonal egy tagja nem könyvtár";
    case ENOSPC:
      return "betelt a lemez";
#ifdef EDQUOT
    case EDQUOT:
      return "betelt a lemezkvóta";
#endif
    case EROFS:
      return "csak olvasható fájlrendszer";
    case EIO:
      return "bemeneti/kimeneti hiba";
    case ENOMEM:
      return "nincs elég memória";
    case EMFILE:
    case ENFILE:
      return "túl sok a megnyitott fájl";
    case ENAMETOOLONG:
      return "túl hosszú a fájlnév";
    case EEXIST:
      return "a fájl már létezik";
    case ELOOP:
      return "a szimbolikus linkek kört alkotnak";
    default:
      return std::generic_category().message(hibakod);
  }
}

}  // namespace csalfa::detail

#endif  // CSALFA_DETAIL_RENDSZEROK_H
