// libFuzzer target: loads any input as a name tree and as a person tree, then checks what the tree holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>
#include "fuzz/Ellenoriz.h"

namespace {

bool Egyenlo(const std::string& a, const std::string& b) { return a == b; }
bool Egyenlo(const TSzemely& a, const TSzemely& b) { return a.szam == b.szam && a.nev == b.nev; }

template <class T>
bool Azonos(const CsalFa<T>& a, const CsalFa<T>& b) {
  if (a.TagDb() != b.TagDb() || a.KapcsolatDb() != b.KapcsolatDb()) return false;
  for (int i = 1; i <= a.TagDb(); ++i) {
    if (a.DefinialtTagE(i) != b.DefinialtTagE(i) || a.TagSzuloje(i) != b.TagSzuloje(i) ||
        !Egyenlo(a.TagErtek(i), b.TagErtek(i))) {
      return false;
    }
  }
  return true;
}

// What a loaded tree must satisfy, asked through every query that walks it.
template <class T>
void Bejar(const CsalFa<T>& fa) {
  const int n = fa.TagDb();
  int gyokerek = 0;
  for (int i = 1; i <= n; ++i) {
    ELLENORIZ(fa.DefinialtTagE(i));
    const int szulo = fa.TagSzuloje(i);
    ELLENORIZ(0 <= szulo && szulo <= n && szulo != i);
    const int os = fa.OsSzulo(i);
    ELLENORIZ(fa.TagSzuloje(os) == 0);
    ELLENORIZ(fa.OseE(i, os));
    if (szulo == 0) {
      ++gyokerek;
      ELLENORIZ(os == i);
    } else {
      ELLENORIZ(fa.ValodiOseE(i, szulo));
      ELLENORIZ(!fa.OseE(szulo, i));
      ELLENORIZ(fa.OsSzulo(szulo) == os);
    }
  }
  ELLENORIZ(fa.CsaladokSzama() == gyokerek);
  ELLENORIZ(fa.Osok().size() == static_cast<std::size_t>(gyokerek) + 1);
}

// Loads `fajl` into a tree that already holds members: a refused load must
// leave it exactly as it was, an accepted one must give a forest.
template <class T>
void Tolt(const std::string& fajl, CsalFa<T> fa) {
  const CsalFa<T> eredeti = fa;
  std::ostringstream naplo;
  std::istringstream billentyuzet;
  std::streambuf* const regiNaplo = std::clog.rdbuf(naplo.rdbuf());
  std::streambuf* const regiBe = std::cin.rdbuf(billentyuzet.rdbuf());
  fa.CsalFaFeltolt(fajl);
  std::clog.rdbuf(regiNaplo);
  std::cin.rdbuf(regiBe);
  std::cin.clear();

  const bool elutasitva = naplo.str().find("!!! A feltoltes sikertelen.") != std::string::npos;
  if (elutasitva) {
    ELLENORIZ(Azonos(fa, eredeti));
  } else {
    ELLENORIZ(naplo.str() == "CsalFa(" + fajl + ") feltoltes.\n");
    Bejar(fa);
  }
}

const std::string& FajlNev() {
  static const std::string nev =
      (std::filesystem::temp_directory_path() / ("csalfa-fuzz-" + std::to_string(getpid()) + ".csfa")).string();
  return nev;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  std::FILE* f = std::fopen(FajlNev().c_str(), "wb");
  if (f == nullptr) std::abort();
  if (meret > 0) std::fwrite(adat, 1, meret, f);
  std::fclose(f);

  TNevFa nevek(3);
  nevek.BeillesztTag(1, "Anna");
  nevek.BeillesztTag(2, "Bela");
  nevek.BeillesztKapcs(1, 2);
  Tolt(FajlNev(), nevek);

  CsalFa<TSzemely> szemelyek(3);
  szemelyek.BeillesztTag(2, {61, " Kis Anna"});
  szemelyek.BeillesztTag(3, {35, " Bela"});
  szemelyek.BeillesztKapcs(2, 3);
  Tolt(FajlNev(), szemelyek);
  return 0;
}
