// Tests of the quiet load and save: the reason returned as a value, no stream written, standard input never read.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FaFajl.h>
#include <szemely/TSzemely.h>

#include "tests/TesztSeged.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using teszt::AllapotOf;
using teszt::IdeiglenesMappa;
using teszt::Tartalom;

#if defined(_WIN32)
// These wrappers give both platforms one set of names for duplicating and closing descriptors.
// CsendesKonzol uses them to swap the process's standard streams for files and string buffers, and
// to put them back when it is destroyed. The test runs its loads and saves inside that scope, asks
// Nyom for any trace they left, and judges the returned errors after the console is back.
int Dup(int fd) { return _dup(fd); }
int Dup2(int a, int b) { return _dup2(a, b); }
int Close(int fd) { return _close(fd); }
#else
int Dup(int fd) { return dup(fd); }
int Dup2(int a, int b) { return dup2(a, b); }
int Close(int fd) { return close(fd); }
#endif

// While it lives: standard input closed, standard output and error sent to
// files, and the C++ streams laid over string buffers, so that anything the
// code under test reads or writes, at either level, is seen.
class CsendesKonzol {
 public:
  explicit CsendesKonzol(const IdeiglenesMappa& mappa)
      : kiFajl_(mappa.Ut("stdout")), hibaFajl_(mappa.Ut("stderr")), billentyuk_("xyz") {
    // Output still buffered from before must go to the real console, not into the capture files.
    std::fflush(stdout);
    std::fflush(stderr);
    // The copies have to be made before the descriptors are closed or replaced, or nothing would
    // be left to restore.
    mentett_[0] = Dup(0);
    mentett_[1] = Dup(1);
    mentett_[2] = Dup(2);
    Close(0);
    Atiranyit(kiFajl_, 1);
    Atiranyit(hibaFajl_, 2);
    regiBe_ = std::cin.rdbuf(billentyuk_.rdbuf());
    regiKi_ = std::cout.rdbuf(ki_.rdbuf());
    regiHiba_ = std::cerr.rdbuf(ki_.rdbuf());
    regiNaplo_ = std::clog.rdbuf(ki_.rdbuf());
  }
  ~CsendesKonzol() {
    // Flushed while the redirection still holds, so late output ends up in the files and not on
    // the console.
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd = 0; fd < 3; ++fd) {
      Dup2(mentett_[fd], fd);
      Close(mentett_[fd]);
    }
    // The streams must let go of the string buffers here, since those are members and die right
    // after this body.
    std::cin.rdbuf(regiBe_);
    std::cout.rdbuf(regiKi_);
    std::cerr.rdbuf(regiHiba_);
    std::clog.rdbuf(regiNaplo_);
  }
  CsendesKonzol(const CsendesKonzol&) = delete;
  CsendesKonzol& operator=(const CsendesKonzol&) = delete;

  // Everything written or read, at either level; empty when quiet.
  std::string Nyom() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::string nyom = ki_.str() + Tartalom(kiFajl_) + Tartalom(hibaFajl_);
    // The buffer began with the three characters "xyz"; any other count left means that something
    // was read.
    if (billentyuk_.rdbuf()->in_avail() != 3) nyom += "[standard input read]";
    return nyom;
  }

 private:
  static void Atiranyit(const std::string& fajl, int fd) {
    std::FILE* f = std::fopen(fajl.c_str(), "wb");
    // ASSERT macros return from a void function and cannot be used in a constructor, one reason
    // for this separate helper.
    ASSERT_NE(f, nullptr);
#if defined(_WIN32)
    Dup2(_fileno(f), fd);
#else
    Dup2(fileno(f), fd);
#endif
    // The duplicate on fd stays open; only the extra handle is closed.
    std::fclose(f);
  }

  std::string kiFajl_;
  std::string hibaFajl_;
  int mentett_[3] = {-1, -1, -1};
  std::istringstream billentyuk_;
  std::ostringstream ki_;
  std::streambuf* regiBe_ = nullptr;
  std::streambuf* regiKi_ = nullptr;
  std::streambuf* regiHiba_ = nullptr;
  std::streambuf* regiNaplo_ = nullptr;
};

TEST(CsendesFajlok, OkEsSorErtekkent) {
  const IdeiglenesMappa mappa;
  const std::string jo = mappa.Fajl("jo.csfa", "2 1\n61 Kis Anna\n35 Bela\n1 2\n");
  const std::string hibas = mappa.Fajl("hibas.csfa", "2 1\n61 Kis Anna\n35 Bela\n1 7\n");
  const std::string nincs = mappa.Ut("nincs.csfa");
  const std::string cel = mappa.Fajl("cel.csfa", "regi\n");
  CsalFa<TSzemely> fa;
  CsalFa<TSzemely> eredeti;
  std::optional<csalfa::FajlHiba> betoltve, hianyzik, faulty, konyvtar, elutasitva, mentve;
  CsalFa<TSzemely> undefined(2);
  {
    CsendesKonzol konzol(mappa);
    betoltve = csalfa::FaBetolt(jo, fa);
    // Kept after the good load, so that the three failing loads that follow can be shown to leave
    // the tree unchanged.
    eredeti = fa;
    hianyzik = csalfa::FaBetolt(nincs, fa);
    faulty = csalfa::FaBetolt(hibas, fa);
    konyvtar = csalfa::FaBetolt(mappa.Ut(""), fa);
    elutasitva = csalfa::FaMent(cel, undefined);
    mentve = csalfa::FaMent(mappa.Ut("uj.csfa"), fa);
    ASSERT_EQ(konzol.Nyom(), "");
  }
  EXPECT_FALSE(betoltve.has_value());
  EXPECT_EQ(fa.TagDb(), 2);
  EXPECT_EQ(fa.TagSzuloje(1), 2);

  ASSERT_TRUE(hianyzik.has_value());
  EXPECT_EQ(hianyzik->sor, 0);
  EXPECT_EQ(hianyzik->ok, "nincs ilyen fájl vagy könyvtár");
  ASSERT_TRUE(faulty.has_value());
  EXPECT_EQ(faulty->sor, 4);
  EXPECT_EQ(faulty->ok, "a szülő indexe kívül esik a 0..2 tartományon: 7 (1. kapcsolat)");
  ASSERT_TRUE(konyvtar.has_value());
  EXPECT_EQ(konyvtar->sor, 0);
  EXPECT_EQ(AllapotOf(fa), AllapotOf(eredeti)) << "a failed load changed the tree";

  ASSERT_TRUE(elutasitva.has_value());
  EXPECT_EQ(elutasitva->sor, 0);
  EXPECT_EQ(elutasitva->ok, "az 1. tag nem definiált");
  // A refused save must leave the existing file's content intact.
  EXPECT_EQ(Tartalom(cel), "regi\n");
  EXPECT_FALSE(mentve.has_value());
  EXPECT_EQ(Tartalom(mappa.Ut("uj.csfa")), "2 1\n61 Kis Anna\n35 Bela\n1 2\n");
}

}  // namespace
