// Tests of saving trees as tree files: round trips, refused values, failures that leave the target whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FaFajl.h>
#include <szemely/TSzemely.h>
#include "tests/TesztSeged.h"

#if defined(__unix__)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using teszt::AllapotOf;
using teszt::IdeiglenesMappa;
using teszt::KonzolCsere;
using teszt::Tartalom;

const std::string kSikertelen = "!!! A mentes sikertelen. A fajl valtozatlan. !!!\n";

std::string Mentes(const std::string& fajl) { return "CsalFa(" + fajl + ") mentes.\n"; }

// The files of a folder, to see that no temporary file stays behind.
std::vector<std::string> Fajlok(const std::string& mappa) {
  std::vector<std::string> nevek;
  for (const auto& e : std::filesystem::directory_iterator(mappa)) nevek.push_back(e.path().filename().string());
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

// Saves `fa`, loads the file back, and expects the same tree, with the link
// count of a tree built by hand.
template <class T>
void OdaVissza(const CsalFa<T>& fa, const std::string& vartSzoveg = "") {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("fa.csfa");
  CsalFa<T> vissza;
  {
    KonzolCsere konzol;
    ASSERT_TRUE(fa.CsalFaMent(fajl));
    EXPECT_EQ(konzol.Naplo(), Mentes(fajl));
    EXPECT_EQ(konzol.Olvasott(), 0);
  }
  if (!vartSzoveg.empty()) {
    EXPECT_EQ(Tartalom(fajl), vartSzoveg);
  }
  {
    KonzolCsere konzol;
    vissza.CsalFaFeltolt(fajl);
  }
  EXPECT_EQ(AllapotOf(vissza), AllapotOf(fa));
}

TEST(CsalFaMent, NevFaOdaVissza) {
  TNevFa fa(4);
  fa.BeillesztTag(1, "Anna");
  fa.BeillesztTag(2, "Bela");
  fa.BeillesztTag(3, "Emma");
  fa.BeillesztTag(4, "\xC3\x81rp\xC3\xA1\x64");
  fa.BeillesztKapcs(1, 2);
  fa.BeillesztKapcs(3, 2);
  fa.BeillesztKapcs(4, 3);
  fa.BeillesztKapcs(3, 1);  // a new parent: still three links
  OdaVissza(fa, "4 3\nAnna\nBela\nEmma\n\xC3\x81rp\xC3\xA1\x64\n1 2\n3 1\n4 3\n");
  OdaVissza(TNevFa());
}

TEST(CsalFaMent, SzemelyFaOdaVissza) {
  const std::vector<TSzemely> szemelyek = {
      {61, " Kis Anna"}, {35, "Bela"},  {0, ""}, {-7, " "}, {2147483647, "a\rb"}, {-2147483647 - 1, "  ketto elol"},
      {1, "-5"},         {2, "\t tab"},
  };
  CsalFa<TSzemely> fa(static_cast<int>(szemelyek.size()));
  for (std::size_t i = 0; i < szemelyek.size(); ++i) fa.BeillesztTag(static_cast<int>(i) + 1, szemelyek[i]);
  fa.BeillesztKapcs(1, 2);
  fa.BeillesztKapcs(8, 1);
  OdaVissza(fa);
}

// What the format cannot hold is refused before the target is touched.
TEST(CsalFaMent, ElutasitottErtekek) {
  const auto nevFa = [](const std::string& masodik) {
    TNevFa fa(2);
    fa.BeillesztTag(1, "jo");
    fa.BeillesztTag(2, masodik);
    return fa;
  };
  const auto szemelyFa = [](const std::string& nev) {
    CsalFa<TSzemely> fa(2);
    fa.BeillesztTag(1, {1, " jo"});
    fa.BeillesztTag(2, {2, nev});
    return fa;
  };
  TNevFa hianyos(2);
  hianyos.BeillesztTag(1, "jo");
  const struct {
    const char* nev;
    std::function<bool(const std::string&)> ment;
    std::string ok;
  } esetek[] = {
      {"nem definialt tag", [&](const std::string& f) { return hianyos.CsalFaMent(f); }, "a 2. tag nem definiált"},
      {"ures szo", [&](const std::string& f) { return nevFa("").CsalFaMent(f); },
       "a 2. tag értéke nem írható le: üres szó"},
      {"szokoz a szoban", [&](const std::string& f) { return nevFa("Os Eva").CsalFaMent(f); },
       "a 2. tag értéke nem írható le: a szóban fehér karakter van"},
      {"sorvege a szoban", [&](const std::string& f) { return nevFa("a\nb").CsalFaMent(f); },
       "a 2. tag értéke nem írható le: a szóban fehér karakter van"},
      {"sorvege a nevben", [&](const std::string& f) { return szemelyFa(" a\nb").CsalFaMent(f); },
       "a 2. tag értéke nem írható le: a nevében sorvég van"},
      {"kocsivissza a vegen", [&](const std::string& f) { return szemelyFa(" a\r").CsalFaMent(f); },
       "a 2. tag értéke nem írható le: a neve kocsivissza karakterrel végződik"},
      {"szamjegy az elejen", [&](const std::string& f) { return szemelyFa("3 nap").CsalFaMent(f); },
       "a 2. tag értéke nem írható le: a neve számjeggyel kezdődik"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const IdeiglenesMappa mappa;
    const std::string fajl = mappa.Fajl("regi.csfa", "regi tartalom\n");
    KonzolCsere konzol;
    EXPECT_FALSE(eset.ment(fajl));
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
    EXPECT_EQ(konzol.Naplo(), Mentes(fajl) + fajl + ": " + eset.ok + "\n" + kSikertelen);
    EXPECT_EQ(Tartalom(fajl), "regi tartalom\n");
    EXPECT_EQ(Fajlok(mappa.Ut("")), std::vector<std::string>{"regi.csfa"});
  }
}

TEST(CsalFaMent, NemLetezoMappa) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("nincs/fa.csfa");
  KonzolCsere konzol;
  EXPECT_FALSE(teszt::KezzelEpitettFa().CsalFaMent(fajl));  // has undefined members
  TNevFa fa(1);
  fa.BeillesztTag(1, "a");
  EXPECT_FALSE(fa.CsalFaMent(fajl));
  EXPECT_NE(konzol.Naplo().find(fajl + ": az ideiglenes fájl nem hozható létre: "), std::string::npos);
  EXPECT_TRUE(Fajlok(mappa.Ut("")).empty());
}

// Random forests of values the format can and cannot hold: the first load
// back equal, the others are refused and leave the old file as it was.
TEST(CsalFaMent, VeletlenFak) {
  const std::string nevek[] = {"Anna", "Kis Anna", "", " x", "Bela\n", "9 het", "Emma\r", "\xC3\xA9", "-"};
  std::mt19937 gen(2026);
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("fa.csfa", "1 0\n5 regi\n");
  for (int proba = 0; proba < 200; ++proba) {
    const int n = std::uniform_int_distribution<int>(0, 12)(gen);
    CsalFa<TSzemely> fa(n);
    bool irhato = true;
    for (int i = 1; i <= n; ++i) {
      if (gen() % 13 == 0) {
        irhato = false;  // left undefined
        continue;
      }
      const std::string& nev = nevek[gen() % std::size(nevek)];
      irhato &= !(nev.find('\n') != std::string::npos || (!nev.empty() && (nev.back() == '\r' || nev[0] == '9')));
      fa.BeillesztTag(i, {static_cast<int>(gen()), nev});
    }
    for (int i = 2; i <= n; ++i) {
      const int szulo = std::uniform_int_distribution<int>(1, i - 1)(gen);
      if (gen() % 2 == 0 && fa.DefinialtTagE(i) && fa.DefinialtTagE(szulo)) fa.BeillesztKapcs(i, szulo);
    }
    const std::string elotte = Tartalom(fajl);
    bool mentve = false;
    CsalFa<TSzemely> vissza;
    {
      KonzolCsere konzol;
      mentve = fa.CsalFaMent(fajl);
      vissza.CsalFaFeltolt(fajl);
    }
    ASSERT_EQ(mentve, irhato) << proba;
    if (irhato) {
      EXPECT_EQ(AllapotOf(vissza), AllapotOf(fa)) << proba;
    } else {
      EXPECT_EQ(Tartalom(fajl), elotte) << proba;
    }
    EXPECT_EQ(Fajlok(mappa.Ut("")), std::vector<std::string>{"fa.csfa"});
  }
}

// A small tree, and its file text.
TNevFa KisFa() {
  TNevFa fa(2);
  fa.BeillesztTag(1, "Anna");
  fa.BeillesztTag(2, "Bela");
  fa.BeillesztKapcs(1, 2);
  return fa;
}
const std::string kKisFa = "2 1\nAnna\nBela\n1 2\n";

TEST(CsalFaMentCel, UresNevElutasitva) {
  const auto hiba = csalfa::FaMent("", KisFa());
  ASSERT_TRUE(hiba.has_value());
  EXPECT_EQ(hiba->ok, "üres fájlnév");
}

TEST(CsalFaMentCel, HosszuNevHelyetHagyAzIdeiglenesnek) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut(std::string(250, 'n'));
  EXPECT_FALSE(csalfa::FaMent(fajl, KisFa()).has_value());
  EXPECT_EQ(Tartalom(fajl), kKisFa);
}

#if defined(__unix__)
// What a path names, before and after: the kind of file and its content.
std::string Fajta(const std::string& ut) {
  struct stat st {};
  if (lstat(ut.c_str(), &st) != 0) return "nincs";
  if (S_ISLNK(st.st_mode)) return "link";
  if (S_ISREG(st.st_mode)) return "fajl";
  if (S_ISDIR(st.st_mode)) return "konyvtar";
  if (S_ISSOCK(st.st_mode)) return "socket";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISCHR(st.st_mode)) return "karakteres";
  return "mas";
}

// Targets that are refused: the reason named, the target untouched, no
// temporary file left.
TEST(CsalFaMentCel, ElutasitottCelok) {
  const struct {
    const char* nev;
    std::function<void(const std::string&)> keszit;
    std::string vartFajta;
    std::string ok;
  } esetek[] = {
      {"konyvtar", [](const std::string& ut) { std::filesystem::create_directory(ut); }, "konyvtar",
       "a cél könyvtár, nem fájl"},
      {"socket",
       [](const std::string& ut) {
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un cim{};
         cim.sun_family = AF_UNIX;
         ut.copy(cim.sun_path, sizeof cim.sun_path - 1);
         ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&cim), sizeof cim), 0) << ut;
         close(s);
       },
       "socket", "a cél socket, nem fájl"},
      {"fuggo link", [](const std::string& ut) { std::filesystem::create_symlink("nincs-ilyen", ut); }, "link",
       "a szimbolikus link nem létező fájlra mutat"},
      {"link kor",
       [](const std::string& ut) {
         std::filesystem::create_symlink(ut + "b", ut);
         std::filesystem::create_symlink(ut, ut + "b");
       },
       "link", "a szimbolikus linkek kört alkotnak"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const IdeiglenesMappa mappa;
    // A short folder: a socket's path has little room.
    const std::string ut = mappa.Ut("c");
    eset.keszit(ut);
    const auto elotte = Fajlok(mappa.Ut(""));
    const auto hiba = csalfa::FaMent(ut, KisFa());
    ASSERT_TRUE(hiba.has_value());
    EXPECT_EQ(hiba->ok, eset.ok);
    EXPECT_EQ(Fajta(ut), eset.vartFajta);
    EXPECT_EQ(Fajlok(mappa.Ut("")), elotte);
  }
}

// A FIFO is written through, for the one who reads it, and stays a FIFO.
TEST(CsalFaMentCel, FifoAtirva) {
  const IdeiglenesMappa mappa;
  const std::string ut = mappa.Ut("cso");
  ASSERT_EQ(mkfifo(ut.c_str(), 0600), 0);
  std::string olvasott;
  std::thread olvaso([&] { olvasott = Tartalom(ut); });
  EXPECT_FALSE(csalfa::FaMent(ut, KisFa()).has_value());
  olvaso.join();
  EXPECT_EQ(olvasott, kKisFa);
  EXPECT_EQ(Fajta(ut), "fifo");
  EXPECT_EQ(Fajlok(mappa.Ut("")), std::vector<std::string>{"cso"});
}

// A character device (one made here, the same as /dev/null) is written
// through and stays a device. Making one needs root, as CI runs.
TEST(CsalFaMentCel, KarakteresEszkozAtirva) {
  const IdeiglenesMappa mappa;
  const std::string ut = mappa.Ut("null");
  if (mknod(ut.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root here";
  EXPECT_FALSE(csalfa::FaMent(ut, KisFa()).has_value());
  EXPECT_EQ(Fajta(ut), "karakteres");
  EXPECT_EQ(Fajlok(mappa.Ut("")), std::vector<std::string>{"null"});
}

// A symbolic link, even two in a row, is followed: the file it finally names
// is replaced beside itself, and the links stay links.
TEST(CsalFaMentCel, LinkKovetve) {
  const IdeiglenesMappa mappa;
  std::filesystem::create_directory(mappa.Ut("valodi"));
  const std::string fajl = mappa.Fajl("valodi/fa.csfa", "regi\n");
  std::filesystem::create_symlink("valodi/fa.csfa", mappa.Ut("link1"));
  std::filesystem::create_symlink(mappa.Ut("link1"), mappa.Ut("link2"));
  EXPECT_FALSE(csalfa::FaMent(mappa.Ut("link2"), KisFa()).has_value());
  EXPECT_EQ(Fajta(mappa.Ut("link1")), "link");
  EXPECT_EQ(Fajta(mappa.Ut("link2")), "link");
  EXPECT_EQ(Tartalom(fajl), kKisFa);
  EXPECT_EQ(Fajlok(mappa.Ut("valodi")), std::vector<std::string>{"fa.csfa"});
  EXPECT_EQ(Fajlok(mappa.Ut("")), (std::vector<std::string>{"link1", "link2", "valodi"}));
}

// The new file has the old one's permissions, a private one never readable
// by others, a read-only one still read-only.
TEST(CsalFaMentCel, JogokMegmaradnak) {
  for (const mode_t mod : {mode_t{0600}, mode_t{0444}, mode_t{0640}}) {
    SCOPED_TRACE(mod);
    const IdeiglenesMappa mappa;
    const std::string fajl = mappa.Fajl("fa.csfa", "regi\n");
    ASSERT_EQ(chmod(fajl.c_str(), mod), 0);
    EXPECT_FALSE(csalfa::FaMent(fajl, KisFa()).has_value());
    struct stat st {};
    ASSERT_EQ(stat(fajl.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mod);
    EXPECT_EQ(Tartalom(fajl), kKisFa);
  }
  // A new file gets what the umask leaves, as any new file.
  const IdeiglenesMappa mappa;
  const mode_t regiMaszk = umask(027);
  const auto hiba = csalfa::FaMent(mappa.Ut("uj.csfa"), KisFa());
  umask(regiMaszk);
  EXPECT_FALSE(hiba.has_value());
  struct stat st {};
  ASSERT_EQ(stat(mappa.Ut("uj.csfa").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, mode_t{0640});
}
#endif

#if defined(__unix__) && !defined(__SANITIZE_ADDRESS__) && !defined(CSALFA_SANITIZED)
// Past a file size limit: the write fails, the target keeps its old content
// and the temporary file is gone. Runs in a child, whose limit then dies
// with it. Exits 0 when all holds.
[[noreturn]] void KorlatosMeretuMentes(const std::string& fajl, const std::string& mappa) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit hatar{1 << 16, 1 << 16};
  setrlimit(RLIMIT_FSIZE, &hatar);
  TNevFa fa(100'000);
  for (int i = 1; i <= fa.TagDb(); ++i) fa.BeillesztTag(i, "nev" + std::to_string(i));
  KonzolCsere konzol;
  const bool mentve = fa.CsalFaMent(fajl);
  const bool jo = !mentve && Tartalom(fajl) == "1 0\nregi\n" && Fajlok(mappa).size() == 1 &&
                  konzol.Naplo().find(": írási hiba: ") != std::string::npos;
  std::exit(jo ? 0 : 1);
}

TEST(CsalFaMentHalal, FajlmeretKorlat) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("fa.csfa", "1 0\nregi\n");
  EXPECT_EXIT(KorlatosMeretuMentes(fajl, mappa.Ut("")), testing::ExitedWithCode(0), "");
}

// A writer killed at any moment: the target is the old file or the whole new
// one, never a part of it.
TEST(CsalFaMentHalal, MegoltIro) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("fa.csfa");
  TNevFa regi(3);
  TNevFa uj(300'000);
  for (int i = 1; i <= 3; ++i) regi.BeillesztTag(i, "regi");
  for (int i = 1; i <= uj.TagDb(); ++i) uj.BeillesztTag(i, "uj" + std::to_string(i));
  {
    KonzolCsere konzol;
    ASSERT_TRUE(uj.CsalFaMent(fajl));
  }
  const std::string ujSzoveg = Tartalom(fajl);
  {
    KonzolCsere konzol;
    ASSERT_TRUE(regi.CsalFaMent(fajl));
  }
  const std::string regiSzoveg = Tartalom(fajl);
  std::mt19937 gen(7);
  for (int proba = 0; proba < 8; ++proba) {
    const pid_t gyerek = fork();
    ASSERT_GE(gyerek, 0);
    if (gyerek == 0) {
      std::clog.rdbuf(nullptr);
      for (;;) {
        static_cast<void>(uj.CsalFaMent(fajl));
        static_cast<void>(regi.CsalFaMent(fajl));
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + gen() % 200));
    kill(gyerek, SIGKILL);
    int allapot = 0;
    waitpid(gyerek, &allapot, 0);
    const std::string most = Tartalom(fajl);
    EXPECT_TRUE(most == regiSzoveg || most == ujSzoveg) << proba << ": " << most.size() << " bytes";
  }
}
#endif

}  // namespace
