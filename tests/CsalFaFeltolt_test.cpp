// Tests of loading trees from tree files: valid files, faulty files, files that cannot be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>
#include "tests/TesztSeged.h"

#if defined(__unix__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

using teszt::AllapotOf;
using teszt::IdeiglenesMappa;
using teszt::KonzolCsere;

const std::string kSikertelen = "!!! A feltoltes sikertelen. Valtozatlan CsalFa. !!!\n";

std::string Bejelentes(const std::string& fajl) { return "CsalFa(" + fajl + ") feltoltes.\n"; }

// The members of a loaded tree, all defined: value and parent of 1..N.
template <class T>
teszt::Allapot<T> Betoltott(int kapcsolatDb, const std::vector<std::pair<T, int>>& tagok) {
  teszt::Allapot<T> a{static_cast<int>(tagok.size()), kapcsolatDb, {}};
  for (const auto& [ertek, szulo] : tagok) a.tagok.emplace_back(true, ertek, szulo);
  return a;
}

struct JoNevFa {
  const char* nev;
  std::string tartalom;
  teszt::Allapot<std::string> vart;
};

const teszt::Allapot<std::string> negyTag =
    Betoltott<std::string>(3, {{"Anna", 2}, {"Bela", 0}, {"Emma", 2}, {"Feri", 3}});

const JoNevFa joNevFak[] = {
    {"MintaPelda", "4 3 family of four\nAnna\nBela\nEmma\nFeri\n1 2\n3 2\n4 3 mother\n", negyTag},
    {"TobbSzoEgySorban", "4 3\nAnna Bela\nEmma Feri 1 2\n3 2\n4 3", negyTag},
    {"CrLfSorvegek", "4 3 family\r\nAnna\r\nBela\r\nEmma\r\nFeri\r\n1 2\r\n3 2\r\n4 3 mother\r\n", negyTag},
    {"UresSorokEsTabok", "\n\n 4\t3\n\n Anna \n\n Bela\tEmma\n\nFeri\n\n1\n2\n\n3 2\n4\t3\n\n", negyTag},
    {"UtanaBarmiJohet", "4 3\nAnna Bela Emma Feri\n1 2\n3 2\n4 3\nez mar nem resze\n5 5\n", negyTag},
    {"UresFa", "0 0", Betoltott<std::string>(0, {})},
    {"KapcsolatNelkul", "3 0\na\nb\nc\n", Betoltott<std::string>(0, {{"a", 0}, {"b", 0}, {"c", 0}})},
    {"AKesobbiSorDont", "3 2\na b c\n1 2\n1 3\n", Betoltott<std::string>(2, {{"a", 3}, {"b", 0}, {"c", 0}})},
    {"NullaSzulo", "2 1\na b\n1 0\n", Betoltott<std::string>(1, {{"a", 0}, {"b", 0}})},
    {"FelulirtKorNemKor", "2 3\na b\n1 2\n2 1\n2 0\n", Betoltott<std::string>(3, {{"a", 2}, {"b", 0}})},
    {"VegyesIranyKorNelkul", "3 2\na b c\n1 3\n2 1\n", Betoltott<std::string>(2, {{"a", 3}, {"b", 1}, {"c", 0}})},
    {"ElojelesSzamok", "+2 +1\na b\n+1 +2\n", Betoltott<std::string>(1, {{"a", 2}, {"b", 0}})},
    {"MagaNemCr", "1 0\nAnna\r", Betoltott<std::string>(0, {{"Anna", 0}})},
};

void PrintTo(const JoNevFa& eset, std::ostream* os) { *os << eset.nev; }

class JoNevFaFeltoltes : public testing::TestWithParam<JoNevFa> {};

TEST_P(JoNevFaFeltoltes, MindentFelulir) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("fa.csfa", GetParam().tartalom);
  TNevFa fa = teszt::KezzelEpitettFa();
  KonzolCsere konzol;
  fa.CsalFaFeltolt(fajl);
  EXPECT_EQ(AllapotOf(fa), GetParam().vart);
  EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl));
  EXPECT_EQ(konzol.Olvasott(), 0);
}

INSTANTIATE_TEST_SUITE_P(Esetek, JoNevFaFeltoltes, testing::ValuesIn(joNevFak),
                         [](const testing::TestParamInfo<JoNevFa>& info) { return std::string(info.param.nev); });

TEST(Feltoltes, SzemelyFa) {
  const struct {
    const char* nev;
    std::string tartalom;
    teszt::Allapot<TSzemely> vart;
  } esetek[] = {
      {"minta", "2 1\n61 Kis Anna\n35 Bela\n2 1\n",
       Betoltott<TSzemely>(1, {{{61, " Kis Anna"}, 0}, {{35, " Bela"}, 1}})},
      {"crlf", "2 1\r\n61 Kis Anna\r\n35 Bela\r\n2 1\r\n",
       Betoltott<TSzemely>(1, {{{61, " Kis Anna"}, 0}, {{35, " Bela"}, 1}})},
      {"csak szam a vegen", "2 0\n61 Anna\n35", Betoltott<TSzemely>(0, {{{61, " Anna"}, 0}, {{35, ""}, 0}})},
      {"nev a vegen", "1 0\n\n7 Kis Pal", Betoltott<TSzemely>(0, {{{7, " Kis Pal"}, 0}})},
      {"ures nev", "2 1\n1\n2\n1 2\n", Betoltott<TSzemely>(1, {{{1, ""}, 2}, {{2, ""}, 0}})},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const IdeiglenesMappa mappa;
    const std::string fajl = mappa.Fajl("szemely.csfa", eset.tartalom);
    CsalFa<TSzemely> fa(3);
    fa.BeillesztTag(1, {9, "regi"});
    KonzolCsere konzol;
    fa.CsalFaFeltolt(fajl);
    const auto allapot = AllapotOf(fa);
    ASSERT_EQ(allapot.tagDb, eset.vart.tagDb);
    EXPECT_EQ(allapot.kapcsolatDb, eset.vart.kapcsolatDb);
    for (std::size_t i = 0; i < allapot.tagok.size(); ++i) {
      const auto& [def, sz, szulo] = allapot.tagok[i];
      const auto& [vdef, vsz, vszulo] = eset.vart.tagok[i];
      EXPECT_EQ(def, vdef) << i;
      EXPECT_EQ(sz.szam, vsz.szam) << i;
      EXPECT_EQ(sz.nev, vsz.nev) << i;
      EXPECT_EQ(szulo, vszulo) << i;
    }
    EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl));
  }
}

TEST(Feltoltes, AltalanosErtektipus) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("int.csfa", "3 1\n10 -20\n30\n1 3\n");
  CsalFa<int> fa;
  KonzolCsere konzol;
  fa.CsalFaFeltolt(fajl);
  EXPECT_EQ(AllapotOf(fa), Betoltott<int>(1, {{10, 3}, {-20, 0}, {30, 0}}));
}

// Faulty files: the load is refused, the tree keeps everything it had, and the
// log names the file, the line and the fault.
struct HibasFajl {
  const char* nev;
  std::string tartalom;
  int sor;
  std::string ok;
};

const HibasFajl hibasFajlok[] = {
    {"UresFajl", "", 1, "váratlan fájlvége, hiányzik: tagok száma"},
    {"NincsKapcsolatszam", "3\n", 1, "váratlan fájlvége, hiányzik: kapcsolatok száma"},
    {"KevesErtek", "3 0\na\nb\n", 3, "váratlan fájlvége, 3 tag helyett csak 2 olvasható"},
    {"KevesKapcsolat", "2 2\na b\n1 2\n", 3, "váratlan fájlvége, hiányzik: 2. kapcsolat, gyerek"},
    {"FelKapcsolat", "2 1\na b\n\n1", 4, "váratlan fájlvége, hiányzik: 1. kapcsolat, szülő"},
    {"SzovegASzamHelyen", "x 1\n", 1, "nem egész szám: 'x' (tagok száma)"},
    {"CsakElojel", "2 + 1\n", 1, "nem egész szám: '+' (kapcsolatok száma)"},
    {"SzovegASzuloHelyen", "2 1\na b\n1 b2\n", 3, "nem egész szám: 'b2' (1. kapcsolat, szülő)"},
    {"TulNagySzam", "99999999999 0\n", 1, "a szám kívül esik a 32 bites tartományon: 99999999999 (tagok száma)"},
    {"TulKicsiSzam", "2 1\na b\n1\n-2147483649\n", 4,
     "a szám kívül esik a 32 bites tartományon: -2147483649 (1. kapcsolat, szülő)"},
    {"NegativTagszam", "-1 0\n", 1, "negatív tagszám: -1"},
    {"NegativKapcsolatszam", "2\n-1\n", 2, "negatív kapcsolatszám: -1"},
    {"GyerekTulNagy", "2 1\na b\n3 1\n", 3, "a gyerek indexe kívül esik az 1..2 tartományon: 3 (1. kapcsolat)"},
    {"GyerekNulla", "2 2\na b\n1 2\n0 1\n", 4, "a gyerek indexe kívül esik az 1..2 tartományon: 0 (2. kapcsolat)"},
    {"SzuloTulNagy", "2 1\na b\n1 3\n", 3, "a szülő indexe kívül esik a 0..2 tartományon: 3 (1. kapcsolat)"},
    {"SzuloNegativ", "2 1\na b\n1 -1\n", 3, "a szülő indexe kívül esik a 0..2 tartományon: -1 (1. kapcsolat)"},
    {"Onmaga", "2 1\na b\n2 2\n", 3, "a tag nem lehet önmaga szülője: 2 (1. kapcsolat)"},
    {"HaromTaguKor", "3 3\na b c\n1 2\n2 3\n3 1\n", 5, "kör a szülő-kapcsolatokban: 3 -> 1 -> 2 -> 3"},
    {"KetTaguKorAFelulirasUtan", "3 3\na b c\n1 2\n2 1\n3 1\n", 4, "kör a szülő-kapcsolatokban: 2 -> 1 -> 2"},
    {"HosszuKor", "10 10\na b c d e f g h i j\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10\n10 1\n", 12,
     "kör a szülő-kapcsolatokban: 10 -> 1 -> 2 -> 3 -> 4 -> 5 -> 6 -> 7 -> 8 -> ..."},
    {"KorTavoliSorokkal", "3 3\na b c\n1 2\n" + std::string(300, '\n') + "2 3\n" + std::string(300, '\n') + "3 1\n",
     605, "kör a szülő-kapcsolatokban: 3 -> 1 -> 2 -> 3"},
    {"HatalmasTagszamRovidFajl", "2147483647 0\nab\n", 2, "váratlan fájlvége, 2147483647 tag helyett csak 1 olvasható"},
    {"CrLfSorszamok", "2 1\r\na b\r\n\r\n1 x\r\n", 4, "nem egész szám: 'x' (1. kapcsolat, szülő)"},
    // Control characters reach the log as escapes, never raw.
    {"NulBajtok", std::string(40, '\0'), 1,
     "nem egész szám: '" +
         [] {
           std::string e;
           for (int i = 0; i < 32; ++i) e += "\\x00";
           return e;
         }() +
         "' (tagok száma)"},
    {"EscapeSzekvencia", "2 1\na b\n1 \x1b[2J\x7f\n", 3, "nem egész szám: '\\x1b[2J\\x7f' (1. kapcsolat, szülő)"},
    // An overlong number is cut as text that is no number is.
    {"HosszuSzam", "1" + std::string(100, '7') + " 0\n", 1,
     "a szám kívül esik a 32 bites tartományon: 1" + std::string(31, '7') + "... (tagok száma)"},
};

void PrintTo(const HibasFajl& eset, std::ostream* os) { *os << eset.nev; }

class HibasFajlFeltoltes : public testing::TestWithParam<HibasFajl> {};

TEST_P(HibasFajlFeltoltes, ElutasitvaAFaValtozatlan) {
  const HibasFajl& h = GetParam();
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("hibas.csfa", h.tartalom);
  TNevFa fa = teszt::KezzelEpitettFa();
  const auto elotte = AllapotOf(fa);
  KonzolCsere konzol;
  fa.CsalFaFeltolt(fajl);
  EXPECT_EQ(AllapotOf(fa), elotte);
  EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl) + fajl + ":" + std::to_string(h.sor) + ": " + h.ok + "\n" + kSikertelen);
  EXPECT_EQ(konzol.Olvasott(), 1);
}

INSTANTIATE_TEST_SUITE_P(Esetek, HibasFajlFeltoltes, testing::ValuesIn(hibasFajlok),
                         [](const testing::TestParamInfo<HibasFajl>& info) { return std::string(info.param.nev); });

TEST(Feltoltes, HibasErtek) {
  const IdeiglenesMappa mappa;
  {
    const std::string fajl = mappa.Fajl("szemely.csfa", "2 0\n61 Anna\nBela\n");
    CsalFa<TSzemely> fa(1);
    fa.BeillesztTag(1, {5, "regi"});
    KonzolCsere konzol;
    fa.CsalFaFeltolt(fajl);
    EXPECT_EQ(fa.TagDb(), 1);
    EXPECT_EQ(fa.TagErtek(1).nev, "regi");
    EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl) + fajl + ":3: hibás tagérték (2. tag)\n" + kSikertelen);
  }
  {
    const std::string fajl = mappa.Fajl("int.csfa", "2 0\n5\n\n x\n");
    CsalFa<int> fa;
    KonzolCsere konzol;
    fa.CsalFaFeltolt(fajl);
    EXPECT_EQ(fa.TagDb(), 0);
    EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl) + fajl + ":4: hibás tagérték (2. tag)\n" + kSikertelen);
  }
}

TEST(Feltoltes, NemNyithatoFajl) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("nincs-ilyen.csfa");
  {
    TNevFa fa = teszt::KezzelEpitettFa();
    const auto elotte = AllapotOf(fa);
    KonzolCsere konzol;
    fa.CsalFaFeltolt(fajl);
    EXPECT_EQ(AllapotOf(fa), elotte);
    EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl) + kSikertelen);
    EXPECT_EQ(konzol.Olvasott(), 1);
  }
  {
    TNevFa fa;
    KonzolCsere konzol("");  // the pause returns at once at the end of input
    fa.CsalFaFeltolt(fajl);
    EXPECT_EQ(AllapotOf(fa), AllapotOf(TNevFa()));
    EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl) + kSikertelen);
  }
}

TEST(Feltoltes, MappaNemOlvashato) {
  const IdeiglenesMappa mappa;
  const std::string ut = mappa.Ut("");
  TNevFa fa = teszt::KezzelEpitettFa();
  const auto elotte = AllapotOf(fa);
  KonzolCsere konzol;
  fa.CsalFaFeltolt(ut);
  EXPECT_EQ(AllapotOf(fa), elotte);
  // Not a file to read: handled as a file that cannot be opened, with the pause.
  EXPECT_EQ(konzol.Naplo(), Bejelentes(ut) + kSikertelen);
  EXPECT_EQ(konzol.Olvasott(), 1);
}

// A value whose reading runs out of memory: stands for a table too large to allocate.
struct Moho {};
bool mohoElfogy = false;
std::istream& operator>>(std::istream& is, Moho&) {
  if (mohoElfogy) throw std::bad_alloc();
  return is;
}

TEST(Feltoltes, ElfogyoMemoria) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("nagy.csfa", "1000000 0\n");
  CsalFa<Moho> fa(2);
  fa.BeillesztTag(2, {});
  KonzolCsere konzol;
  mohoElfogy = true;
  fa.CsalFaFeltolt(fajl);
  mohoElfogy = false;
  EXPECT_EQ(fa.TagDb(), 2);
  EXPECT_TRUE(fa.DefinialtTagE(2));
  EXPECT_EQ(konzol.Naplo(),
            Bejelentes(fajl) + fajl + ":2: nincs elég memória a tag értékéhez (1. tag)\n" + kSikertelen);
}

#if defined(__unix__) && !defined(__SANITIZE_ADDRESS__) && !defined(CSALFA_SANITIZED)
// A header that claims two billion members must not make the loader reserve
// memory that the file cannot fill: the load runs within a few megabytes.
// Loads `fajl` with the address space capped a few megabytes above what the
// process already uses; exits 0 if the load was refused as ending early.
[[noreturn]] void SzukosMemoriavalTolt(const std::string& fajl) {
  long lapok = 0;
  std::ifstream("/proc/self/statm") >> lapok;
  const auto most = static_cast<rlim_t>(lapok) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const rlimit hatar{most + (8U << 20), most + (8U << 20)};
  setrlimit(RLIMIT_AS, &hatar);
  TNevFa fa;
  KonzolCsere konzol("");
  fa.CsalFaFeltolt(fajl);
  const bool elutasitva = fa.TagDb() == 0 && konzol.Naplo().find("2147483647 tag helyett csak 1") != std::string::npos;
  std::exit(elutasitva ? 0 : 1);
}

TEST(Feltoltes, HatalmasTagszamKevesMemoriaval) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("hazug.csfa", "2147483647 0\nab\n");
  EXPECT_EXIT(SzukosMemoriavalTolt(fajl), testing::ExitedWithCode(0), "");
}
#endif

// Files far larger than the reader's buffer, in LF and CR LF form, shifted by
// a remark of varying length so that words, numbers and line ends fall on the
// buffer's edges in every way: the tree and the line of a final fault must not
// depend on where the buffer ends.
TEST(FeltoltesNagyFajl, PufferHatarokonAt) {
  constexpr int n = 6000;
  const IdeiglenesMappa mappa;
  for (const std::string sorveg : {"\n", "\r\n"}) {
    for (int eltolas = 0; eltolas < 24; eltolas += 5) {
      SCOPED_TRACE(testing::Message() << (sorveg.size() == 2 ? "CR LF" : "LF") << ", eltolas " << eltolas);
      // Built by appending in place: chains of operator+ on temporaries make
      // g++ 12 misjudge the copies at -O2 (-Wrestrict).
      std::string szoveg;
      const auto sort = [&](auto... reszek) { (szoveg.append(reszek), ...); };
      sort(std::to_string(n), " ", std::to_string(n - 1), " ", std::string(static_cast<std::size_t>(eltolas), 'x'),
           sorveg);
      teszt::Allapot<std::string> vart{n, n - 1, {}};
      for (int i = 1; i <= n; ++i) {
        std::string nev(1, 't');
        nev.append(static_cast<std::size_t>(i % 23), 'a').append(std::to_string(i));
        sort(nev, i % 3 == 0 ? std::string(" ") : sorveg);
        vart.tagok.emplace_back(true, nev, i < n ? i + 1 : 0);
      }
      for (int i = 1; i < n; ++i) sort(std::to_string(i), " \t", std::to_string(i + 1), " megjegyzes", sorveg);
      const std::string fajl = mappa.Fajl("nagy.csfa", szoveg);
      TNevFa fa;
      {
        KonzolCsere konzol;
        fa.CsalFaFeltolt(fajl);
        ASSERT_EQ(konzol.Naplo(), Bejelentes(fajl));
      }
      EXPECT_EQ(AllapotOf(fa), vart);

      // One more link than the file holds: the fault stands on the last line.
      const std::string rovid = mappa.Fajl("rovid.csfa", std::to_string(n) + " " + std::to_string(n) +
                                                             szoveg.substr(szoveg.find(' ', szoveg.find(' ') + 1)));
      const auto sorok = std::count(szoveg.begin(), szoveg.end(), '\n');
      KonzolCsere konzol;
      fa.CsalFaFeltolt(rovid);
      std::string vartNaplo = Bejelentes(rovid);
      vartNaplo += rovid + ":" + std::to_string(sorok);
      vartNaplo += ": váratlan fájlvége, hiányzik: " + std::to_string(n) + ". kapcsolat, gyerek\n";
      vartNaplo += kSikertelen;
      EXPECT_EQ(konzol.Naplo(), vartNaplo);
    }
  }
}

// Ten million generations in one file: 1 under 2 under 3 ... under 10,000,000.
TEST(FeltoltesMely, TizmillioTaguLanc) {
  constexpr int n = 10'000'000;
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Ut("lanc.csfa");
  {
    std::string szoveg = std::to_string(n) + " " + std::to_string(n - 1) + " lanc\n";
    szoveg.reserve(200U << 20);
    for (int i = 1; i <= n; ++i) szoveg += "t\n";
    char sor[32];
    for (int i = 1; i < n; ++i) {
      const int hossz = std::snprintf(sor, sizeof sor, "%d %d\n", i, i + 1);
      szoveg.append(sor, static_cast<std::size_t>(hossz));
    }
    std::ofstream(fajl, std::ios::binary) << szoveg;
  }
  TNevFa fa;
  KonzolCsere konzol;
  fa.CsalFaFeltolt(fajl);
  ASSERT_EQ(konzol.Naplo(), Bejelentes(fajl));
  EXPECT_EQ(fa.TagDb(), n);
  EXPECT_EQ(fa.KapcsolatDb(), n - 1);
  EXPECT_EQ(fa.OsSzulo(1), n);
  EXPECT_TRUE(fa.OseE(1, n));
  EXPECT_EQ(fa.CsaladokSzama(), 1);
}

// Overlong numbers: read no further than the diagnostic shows, so that time
// and memory stay small however long the digits run.
TEST(FeltoltesNagyFajl, HosszuSzamokKorlatosan) {
  const IdeiglenesMappa mappa;
  const std::string jegyek(20'000'000, '7');  // NOLINT(bugprone-string-constructor): meant to be large
  const struct {
    const char* nev;
    std::string tartalom;
    std::string vart;
  } esetek[] = {
      {"fejlec", "1" + jegyek + "\nx\n",
       ":1: a szám kívül esik a 32 bites tartományon: 1" + jegyek.substr(0, 31) + "... (tagok száma)\n"},
      {"kapcsolat", "2 1\na b\n1 " + jegyek + "\n",
       ":3: a szám kívül esik a 32 bites tartományon: " + jegyek.substr(0, 32) + "... (1. kapcsolat, szülő)\n"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    const std::string fajl = mappa.Fajl("hosszu.csfa", eset.tartalom);
    TNevFa fa;
    KonzolCsere konzol;
    const double ido = teszt::Masodperc([&] { fa.CsalFaFeltolt(fajl); });
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
    EXPECT_EQ(konzol.Naplo(), Bejelentes(fajl) + fajl + eset.vart + kSikertelen);
    // Refused at the number's 33rd digit, far sooner than the file could
    // even be read through, beside it.
    const double atolvasas = teszt::Masodperc([&] { EXPECT_EQ(teszt::Tartalom(fajl).size(), eset.tartalom.size()); });
    EXPECT_LT(ido, atolvasas) << ido << " s, reading the file " << atolvasas << " s";
  }
}

// A file name holding a line feed keeps the diagnostic on one line. Windows
// allows no control characters in file names.
#if !defined(_WIN32)
TEST(Feltoltes, VezerlokarakterAFajlnevben) {
  const IdeiglenesMappa mappa;
  const std::string fajl = mappa.Fajl("ket\nsor.csfa", "x");
  TNevFa fa;
  KonzolCsere konzol;
  fa.CsalFaFeltolt(fajl);
  // Both the notice and the diagnostic stay one visible line each.
  const std::string lathato = mappa.Ut("ket\\x0asor.csfa");
  EXPECT_EQ(konzol.Naplo(), Bejelentes(lathato) + lathato + ":1: nem egész szám: 'x' (tagok száma)\n" + kSikertelen);
}
#endif

#if defined(__linux__)
// A read error at any read of a load refuses the file, also where what was
// read before it would make a whole file: a number cut at the buffer's end, the
// last line without its end, the read that would find the end of the file.
TEST(FeltoltesOlvasasiHiba, MindenOlvasasnal) {
  std::string tartalom = "300 299 fejlec\n";
  for (int i = 1; i <= 300; ++i) tartalom.append(1, 't').append(std::to_string(i)).append(i % 5 == 0 ? "\n" : " ");
  for (int i = 1; i < 300; ++i)
    tartalom.append(std::to_string(i)).append(" ").append(std::to_string(i + 1)).append("\n");
  for (const std::size_t puffer : {7U, 64U, 4096U}) {
    SCOPED_TRACE(testing::Message() << "puffer " << puffer);
    const auto tolt = [&](int hibas) {
      teszt::HibasOlvasas allapot{tartalom, 0, 0, hibas};
      const auto f = teszt::HibasFajl(allapot);
      csalfa::detail::SorOlvaso be(f.get(), puffer);
      csalfa::detail::FaOlvaso<CsalFaElem<std::string>> olvaso;
      const auto hiba = olvaso.Beolvas(be, tartalom.size(), nullptr);
      return std::pair(hiba.ok, allapot.olvasasDb);
    };
    const auto [jo, olvasasDb] = tolt(0);
    ASSERT_EQ(jo, "");
    ASSERT_GT(olvasasDb, 1);
    for (int hibas = 1; hibas <= olvasasDb; ++hibas) EXPECT_EQ(tolt(hibas).first, "olvasási hiba") << hibas;
  }
}
#endif

}  // namespace
