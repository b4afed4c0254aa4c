// The tree file format: loading a tree file quietly, with the line and reason of any fault, and saving one.
#ifndef CSALFA_FAFAJL_H
#define CSALFA_FAFAJL_H

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "FajlHiba.h"
#include "Lathato.h"
#include "detail/BiztosIras.h"
#include "detail/FaOlvaso.h"
#include "detail/FajlZaro.h"
#include "detail/Nevelo.h"
#include "detail/RendszerOk.h"
#include "detail/SorOlvaso.h"

// The tree file format:
//
//   N K  rest of the line skipped
//   N values in the value type's file form (one word each for std::string)
//   K lines "child parent", rest of each line skipped; the last line naming a
//   child decides its parent, and parent 0 leaves it a root
//
// K counts link lines, not members with a parent: a file may name a child
// twice, or give it parent 0.

template <class T>
class CsalFa;
template <class T>
struct CsalFaElem;

namespace csalfa {

// The file form of a name-tree value: the word itself. Returns why the value
// cannot be written so that it reads back as itself, or nullptr.
//
// Writing a tree looks the value's form up as `FajlbaIr(ki, ertek)`, by
// argument-dependent lookup beside this one: a value type of another namespace
// provides its own overload there.
inline const char* FajlbaIr(std::string& ki, const std::string& ertek) {
  if (ertek.empty()) return "üres szó";
  for (const char c : ertek) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) return "a szóban fehér karakter van";
  }
  ki += ertek;
  ki += '\n';
  return nullptr;
}

// Replaces the whole of `fa` with the tree stored in the tree file `fajl`.
// Nothing is written to any stream and nothing is read from standard input.
// On any failure `fa` is left exactly as it was, and the fault is returned: for
// faulty content (ends early, a number that is no 32-bit integer, a negative
// count, an index out of range, a self-link, a cycle, a read error, a table
// too large to allocate) its line and reason; for a file that cannot be opened
// or is no file to read, line 0 and the system's reason.
template <class T>
std::optional<FajlHiba> FaBetolt(const std::string& fajl, CsalFa<T>& fa);

// Writes `fa` as the tree file `fajl`, which FaBetolt loads back to an equal
// tree, with one link line for each member that has a parent, in member order.
// Nothing is written to any stream. A regular file is replaced as a whole or
// not at all: the new text goes to a temporary file beside it, flushed to disk
// and renamed over it, and a symbolic link is followed to the file it names. A
// character device or a FIFO (/dev/null, a pipe) is written through. On any
// failure the target is left as it was and the reason is returned, line 0:
// refused before anything is written are an undefined member, a value whose
// file form (FajlbaIr, found by argument-dependent lookup) cannot hold it, an
// empty name, and a target that is a directory, a socket, a block device, a
// dangling link or a loop of links.
template <class T>
std::optional<FajlHiba> FaMent(const std::string& fajl, const CsalFa<T>& fa);

namespace detail {

// The outcome of a load: the fault, if any, and whether the file opened at
// all (the demonstration's loader names the line of a fault only then).
struct Betoltes {
  std::optional<FajlHiba> hiba;
  bool megnyitva = true;
};

// Loads the tree file `fajlNev` into `olvaso`.
template <class Elem>
Betoltes TablaBetolt(const std::string& fajlNev, FaOlvaso<Elem>& olvaso) {
  const auto nyit = [&] { return std::unique_ptr<std::FILE, FajlZaro>(std::fopen(fajlNev.c_str(), "rb")); };
  auto fajl = nyit();
  const int nyitasHiba = errno;
  std::error_code hibakod;
  if (fajl == nullptr) return {FajlHiba{0, detail::RendszerOk(nyitasHiba)}, false};
  // A directory opens on some systems but is no file to read.
  if (std::filesystem::is_directory(fajlNev, hibakod)) {
    return {FajlHiba{0, detail::RendszerOk(EISDIR)}, false};
  }
  // Only a regular file can be read again, to trace a cycle to its line; any
  // other (a pipe, say) keeps a log of its link lines as it goes.
  const bool ujraOlvashato = std::filesystem::is_regular_file(fajlNev, hibakod);
  std::uintmax_t meret = ujraOlvashato ? std::filesystem::file_size(fajlNev, hibakod) : 0;
  if (!ujraOlvashato || hibakod) meret = FaOlvaso<Elem>::kIsmeretlenMeret;

  Kapcsolatnaplo naplo;
  const auto olvas = [&](std::FILE* f, FaOlvaso<Elem>& cel, Kapcsolatnaplo* n) {
    std::setvbuf(f, nullptr, _IONBF, 0);  // the reader has a buffer of its own
    SorOlvaso be(f, SorOlvaso::PufferMeret(meret));
    return cel.Beolvas(be, meret, n);
  };
  FajlHiba hiba = olvas(fajl.get(), olvaso, ujraOlvashato ? nullptr : &naplo);
  if (olvaso.KorSorNelkul()) {
    // The rare path: the file again, this time with the link log.
    olvaso.tagok = Tagtabla<Elem>();  // freed: {} would keep its memory
    fajl = nyit();
    FaOlvaso<Elem> masodik;
    if (fajl != nullptr) hiba = olvas(fajl.get(), masodik, &naplo);
    if (hiba.ok.empty()) hiba = {0, "a fájl olvasás közben megváltozott"};
  }
  if (!hiba.ok.empty()) return {std::move(hiba), true};
  return {};
}

// Writes members 1..tagok.size()-1 of `tagok` as the tree file `fajlNev`.
template <class Elem>
std::optional<FajlHiba> TablaMent(const std::string& fajlNev, const Tagtabla<Elem>& tagok) {
  const auto hibas = [](std::string ok) { return std::optional<FajlHiba>(FajlHiba{0, std::move(ok)}); };
  const std::size_t n = tagok.size() - 1;
  std::size_t k = 0;
  for (std::size_t i = 1; i <= n; ++i) k += tagok[i].szulo != 0 ? 1U : 0U;

  using csalfa::FajlbaIr;
  // Every value is tried first, so that one the format cannot hold is refused
  // before anything is written.
  std::string szoveg;
  for (std::size_t i = 1; i <= n; ++i) {
    if (!tagok[i].def)
      return hibas(std::string(detail::Nevelo(static_cast<std::int64_t>(i))) + " " + std::to_string(i) +
                   ". tag nem definiált");
    szoveg.clear();
    if (const char* ok = FajlbaIr(szoveg, tagok[i].ertek); ok != nullptr) {
      return hibas(std::string(detail::Nevelo(static_cast<std::int64_t>(i))) + " " + std::to_string(i) +
                   ". tag értéke nem írható le: " + ok);
    }
  }

  // Then the text goes out in blocks of a fixed size, never held whole.
  BiztosIras iras;
  if (!iras.Nyit(fajlNev)) return hibas(iras.Hiba());
  constexpr std::size_t kBlokk = std::size_t{1} << 20;
  szoveg.clear();
  szoveg.reserve(kBlokk + 256);
  bool jo = true;
  const auto urit = [&](bool mindenkepp) {
    if (jo && (mindenkepp || szoveg.size() >= kBlokk)) {
      jo = iras.Ir(szoveg);
      szoveg.clear();
    }
  };
  char szam[24];
  const auto szamot = [&](std::size_t x) {
    auto* const vege = std::to_chars(szam, szam + sizeof szam, x).ptr;
    szoveg.append(szam, vege);
  };
  szamot(n);
  szoveg += ' ';
  szamot(k);
  szoveg += '\n';
  for (std::size_t i = 1; i <= n && jo; ++i) {
    FajlbaIr(szoveg, tagok[i].ertek);
    urit(false);
  }
  for (std::size_t i = 1; i <= n && jo; ++i) {
    if (tagok[i].szulo == 0) continue;
    szamot(i);
    szoveg += ' ';
    szamot(static_cast<std::size_t>(tagok[i].szulo));
    szoveg += '\n';
    urit(false);
  }
  urit(true);
  if (!jo) return hibas("írási hiba: " + iras.Hiba());
  if (!iras.Lezar()) return hibas("a fájl nem zárható le: " + iras.Hiba());
  return std::nullopt;
}

}  // namespace detail

template <class T>
std::optional<FajlHiba> FaBetolt(const std::string& fajl, CsalFa<T>& fa) {
  detail::FaOlvaso<CsalFaElem<T>> olvaso;
  auto betoltes = detail::TablaBetolt(fajl, olvaso);
  if (!betoltes.hiba) fa.Atvesz(olvaso);
  return std::move(betoltes.hiba);
}

template <class T>
std::optional<FajlHiba> FaMent(const std::string& fajl, const CsalFa<T>& fa) {
  return detail::TablaMent(fajl, fa.tagok);
}

}  // namespace csalfa

#endif  // CSALFA_FAFAJL_H
