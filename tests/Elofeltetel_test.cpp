// Death tests: every precondition of the container, and of the GEDCOM reader's stages, stops the program with its
// quoted condition.
// Built with NDEBUG defined, to show that the checks stay on in release builds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/CsaladFa.h>
#include "tests/TesztSeged.h"

#if defined(CSALFA_GEDCOM)
#include <cstdio>
#include <memory>
#include <string_view>

#include <csalfa/detail/FaOlvaso.h>
#include <csalfa/detail/FajlZaro.h>

#include "gedcom/Dekodolas.h"
#include "gedcom/Figyelmeztetesek.h"
#include "gedcom/KetResz.h"
#include "gedcom/Rekordok.h"
#include "gedcom/Sorok.h"
#endif

namespace {

// Each row of a table pairs a call that breaks one precondition with the condition and the source
// file that the resulting report must name. A single parameterized test takes the rows one by one,
// runs the call in a child process and searches the child's error output for that text. The calls
// are stored as functions, so building the table runs none of them. Rows for the GEDCOM reader
// join the table only when CSALFA_GEDCOM is defined.
struct Sertes {
  const char* nev;
  std::function<void()> hivas;
  std::string feltetel;  // the condition text the report must quote
  // Rows that leave this out expect the failure in the container's own header; the others name
  // their file.
  std::string fajl = "CsalFa0_mo.h";
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Sertes& s, std::ostream* os) { *os << s.nev; }

// These texts are compared character by character with the report, so a change in a condition's
// spacing or wording has to be repeated here. They must stay above the table: objects in one
// source file are initialized in order, and the table copies them.
const std::string dik = "1<=dik && dik<=tagok.size()-1";
const std::string gyerekIndex = "1<=gyerek && gyerek<=tagok.size()-1";
// One condition covers both an index out of range and a member without a value, so the rows for
// child 9 and child 6 expect the same text.
const std::string gyerekDef = "1<=gyerek && gyerek<=tagok.size()-1 && tagok[gyerek].def";
const std::string szuloDef = "1<=szulo && szulo<=tagok.size()-1 && tagok[szulo].def";
const std::string e = "1<=e && e<=tagok.size()-1";
const std::string utod = "1<=utod && utod<=tagok.size()-1";
const std::string os = "1<=os && os<=tagok.size()-1";

// The hand-built tree: 1 under 2, 3 and 5 under 4, 6 and 7 undefined.
void Fan(const std::function<void(TNevFa&)>& muvelet) {
  // A fresh tree for every call keeps one row's changes from reaching another.
  TNevFa fa = teszt::KezzelEpitettFa();
  muvelet(fa);
}

// The tree has seven members, so 8 is the first index past the end. Rows with two bad arguments
// pin down the order of the checks: linking 7 to itself must report the undefined child before the
// self-link, and KozosOs(0, 8) must report its first argument.
const Sertes sertesek[] = {
    {"TagErtekNulla", [] { Fan([](TNevFa& f) { f.TagErtek(0); }); }, dik},
    {"TagErtekTulNagy", [] { Fan([](TNevFa& f) { f.TagErtek(8); }); }, dik},
    {"DefinialtTagENegativ", [] { Fan([](TNevFa& f) { f.DefinialtTagE(-1); }); }, dik},
    {"TagSzulojeTulNagy", [] { Fan([](TNevFa& f) { f.TagSzuloje(8); }); }, dik},
    {"UresFaSemmitSemFogadEl", [] { TNevFa().TagErtek(1); }, dik},
    {"NullaTaguFa", [] { TNevFa(0).DefinialtTagE(1); }, dik},
    {"BeillesztTagNulla", [] { Fan([](TNevFa& f) { f.BeillesztTag(0, "x"); }); }, gyerekIndex},
    {"BeillesztTagTulNagy", [] { Fan([](TNevFa& f) { f.BeillesztTag(8, "x"); }); }, gyerekIndex},
    {"KapcsDefinialatlanGyerek", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(6, 2); }); }, gyerekDef},
    {"KapcsGyerekTartomanyon", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(9, 2); }); }, gyerekDef},
    {"KapcsUgyanazDefinialatlan", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(7, 7); }); }, gyerekDef},
    {"KapcsDefinialatlanSzulo", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(1, 6); }); }, szuloDef},
    {"KapcsNullaSzulo", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(1, 0); }); }, szuloDef},
    {"KapcsSzuloTartomanyon", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(1, 8); }); }, szuloDef},
    {"KapcsOnmagara", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(1, 1); }); }, "gyerek!=szulo"},
    {"KapcsSajatGyerekAla", [] { Fan([](TNevFa& f) { f.BeillesztKapcs(2, 1); }); }, "!OseE(szulo,gyerek)"},
    {"KapcsHaromTaguKor",
     [] {
       // The first two calls are valid and build the chain 1 under 2 under 6. Putting 6 under 1
       // would then close a loop of three, which a check of the direct parent alone would miss.
       Fan([](TNevFa& f) {
         f.BeillesztTag(6, "Os Eva");
         f.BeillesztKapcs(2, 6);
         f.BeillesztKapcs(6, 1);
       });
     },
     "!OseE(szulo,gyerek)"},
    {"KapcsKorABetoltottFaban",  // the loader marks the members that have children
     [] {
       const teszt::IdeiglenesMappa mappa;
       TNevFa fa;
       const teszt::KonzolCsere konzol;
       // The file holds three members and two links, 1 under 2 and 2 under 3, so the next call, 3
       // under 1, would close the loop.
       fa.CsalFaFeltolt(mappa.Fajl("fa.csfa", "3 2\na b c\n1 2\n2 3\n"));
       fa.BeillesztKapcs(3, 1);
     },
     "!OseE(szulo,gyerek)"},
    {"OsSzuloNulla", [] { Fan([](TNevFa& f) { f.OsSzulo(0); }); }, e},
    {"OsSzuloTulNagy", [] { Fan([](TNevFa& f) { f.OsSzulo(8); }); }, e},
    {"OseEUtodElobb", [] { Fan([](TNevFa& f) { f.OseE(0, 0); }); }, utod},
    {"OseEUtodTulNagy", [] { Fan([](TNevFa& f) { f.OseE(8, 1); }); }, utod},
    {"OseEOsNegativ", [] { Fan([](TNevFa& f) { f.OseE(1, -2); }); }, os},
    {"ValodiOseEUtod", [] { Fan([](TNevFa& f) { f.ValodiOseE(-1, 1); }); }, utod},
    {"ValodiOseEOs", [] { Fan([](TNevFa& f) { f.ValodiOseE(1, 8); }); }, os},
    {"ValodiOseEOnmagaTartomanyon", [] { Fan([](TNevFa& f) { f.ValodiOseE(8, 8); }); }, utod},
    {"KozosOsEgyikNulla", [] { Fan([](TNevFa& f) { f.KozosOs(0, 8); }); }, "1<=egyik && egyik<=tagok.size()-1"},
    {"KozosOsEgyikTulNagy", [] { Fan([](TNevFa& f) { f.KozosOs(8, 1); }); }, "1<=egyik && egyik<=tagok.size()-1"},
    {"KozosOsMasikNegativ", [] { Fan([](TNevFa& f) { f.KozosOs(1, -1); }); }, "1<=masik && masik<=tagok.size()-1"},
    {"KozosOsMasikTulNagy", [] { Fan([](TNevFa& f) { f.KozosOs(7, 8); }); }, "1<=masik && masik<=tagok.size()-1"},
    {"NegativTagszam", [] { CsalFa<int> fa(-1); }, "0<=db"},
    {"NegativFoglalas", [] { CsalFa<int>().Foglal(-1); }, "0<=db"},
    // The family with both parents: a cycle through both lines refused.
    {"CsaladVaakozoKor",
     [] {
       csalfa::CsaladFa<int> fa(2);
       fa.BeillesztTag(1, 1);
       fa.BeillesztTag(2, 2);
       fa.BeillesztApa(1, 2);   // 2 is 1's father
       fa.BeillesztAnya(2, 1);  // 1 would be 2's mother
     },
     "!OseE(szulo,gyerek)", "CsaladFa.h"},
    {"CsaladHaromLepesbenKor",
     [] {
       // The loop changes lines on its way: 2 is the mother of 1, 3 the father of 2, and 1 would
       // be the mother of 3. A search along fathers only, or mothers only, would not find it.
       csalfa::CsaladFa<int> fa(3);
       for (int i = 1; i <= 3; ++i) fa.BeillesztTag(i, i);
       fa.BeillesztAnya(1, 2);
       fa.BeillesztApa(2, 3);
       fa.BeillesztAnya(3, 1);
     },
     "!OseE(szulo,gyerek)", "CsaladFa.h"},
    {"CsaladOnmagaAnyja",
     [] {
       csalfa::CsaladFa<int> fa(1);
       fa.BeillesztTag(1, 1);
       fa.BeillesztAnya(1, 1);
     },
     "gyerek!=szulo", "CsaladFa.h"},
    {"CsaladDefinialatlanApa",
     [] {
       // Member 2 is within the range but was never given a value, so the last part of the
       // condition is the one that fails.
       csalfa::CsaladFa<int> fa(2);
       fa.BeillesztTag(1, 1);
       fa.BeillesztApa(1, 2);
     },
     "1<=szulo && szulo<=TagDb() && DefinialtTagE(szulo)", "CsaladFa.h"},
    {"CsaladOsokTulNagy", [] { csalfa::CsaladFa<int>(2).Osok(3); }, "1<=i && i<=TagDb()", "CsaladFa.h"},
    {"CsaladKozosOsokNulla", [] { csalfa::CsaladFa<int>(2).KozosOsok(1, 0); }, "1<=i && i<=TagDb()", "CsaladFa.h"},
    {"CsaladLegalsoKozosOsokTulNagy", [] { csalfa::CsaladFa<int>(2).LegalsoKozosOsok(3, 1); }, "1<=i && i<=TagDb()",
     "CsaladFa.h"},
#if defined(CSALFA_GEDCOM)
    // The bytes of a file that a reading is given run forwards.
    {"GedcomForditottBajtok",
     [] {
       const teszt::IdeiglenesMappa mappa;
       const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> f(
           std::fopen(mappa.Fajl("fa.ged", "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n").c_str(), "rb"));
       // The start, 8, lies after the end, 4, which breaks the second half of the condition.
       const gedcom::Forras forras(gedcom::Bajtok{f.get(), 8, 4});
     },
     "bajtok_.fajl != nullptr && bajtok_.eleje <= bajtok_.vege", "Dekodolas.cpp"},
    // Two files' records are joined only into one tree.
    {"GedcomOsszefuzFaval",
     [] {
       gedcom::Rekordok elso;
       gedcom::Rekordok masodik;
       // One member in the second tree makes TagDb() 1, so the condition fails whatever its first
       // half gives.
       masodik.fa.UjTag(TSzemely());
       static_cast<void>(gedcom::Osszefuz(elso, masodik, 0));
     },
     "OsszefuzhetoE(a, b) && b.fa.TagDb() == 0", "KetResz.cpp"},
#endif
};

class ElofeltetelSertes : public testing::TestWithParam<Sertes> {};

TEST_P(ElofeltetelSertes, MegalliEsIdeziAFeltetelt) {
  // In this style the child starts the test program anew and runs just this test up to the fatal
  // call, so threads of the parent cannot disturb it. It has to be set before EXPECT_DEATH.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Sertes& s = GetParam();
  // The report ends in the line's number. Checked without a regular
  // expression: GoogleTest's own on Windows has no bracket expressions.
  const std::string eleje = "Assertion failed: " + s.feltetel + ", file " + s.fajl + ", line ";
  // The matcher receives what the child wrote to standard error. The test also fails if the call
  // returns instead of ending the process.
  EXPECT_DEATH(s.hivas(), testing::Truly([&](const std::string& uzenet) {
                 const std::size_t p = uzenet.find(eleje);
                 // The length is compared first, so the index below stays inside the message.
                 // Since the searched text runs on to ", file", a shorter condition cannot pass
                 // for a longer one that begins the same way.
                 return p != std::string::npos && p + eleje.size() < uzenet.size() &&
                        std::isdigit(static_cast<unsigned char>(uzenet[p + eleje.size()])) != 0;
               }));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Mind, ElofeltetelSertes, testing::ValuesIn(sertesek),
                         [](const testing::TestParamInfo<Sertes>& info) { return std::string(info.param.nev); });

}  // namespace
