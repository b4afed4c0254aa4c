// Tests of the console primitives: page headings, the pause and the tree listing.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include <csalfa/CsalFa0_mo.h>
#include <szemely/TSzemely.h>
#include "demo/Konzol.h"

namespace {

// Captures standard output and serves standard input while it lives.
class Kepernyo {
 public:
  // Calling rdbuf with an argument installs the new buffer and returns the old one, so each
  // initialiser both redirects a stream and saves what the destructor must put back.
  explicit Kepernyo(std::string billentyuk = "")
      : be_(std::move(billentyuk)), regiKi_(std::cout.rdbuf(ki_.rdbuf())), regiBe_(std::cin.rdbuf(be_.rdbuf())) {}
  ~Kepernyo() {
    // Both buffers go back before ki_ and be_ are destroyed; otherwise the global streams would
    // point to dead buffers.
    std::cout.rdbuf(regiKi_);
    std::cin.rdbuf(regiBe_);
    std::cin.clear();
    // The fill belongs to std::cout, not to its buffer, and Kiir leaves it a hyphen: without this
    // reset, padded output in later tests would change.
    std::cout << std::setfill(' ');
  }
  Kepernyo(const Kepernyo&) = delete;
  Kepernyo& operator=(const Kepernyo&) = delete;

  // What was written, without the clear sequence that UjLap sends when the
  // test itself runs in a terminal.
  std::string Ki() const {
    std::string ki = ki_.str();
    const std::string torles = "\x1b[2J\x1b[H";
    for (auto hely = ki.find(torles); hely != std::string::npos; hely = ki.find(torles)) ki.erase(hely, torles.size());
    return ki;
  }
  // Reads be_ to its end, line ends included, so a second call returns an empty string.
  std::string Maradek() { return {std::istreambuf_iterator<char>(be_), {}}; }

 private:
  // The streams must be declared before the saved pointers, whose initialisers already use their
  // buffers.
  std::ostringstream ki_;
  std::istringstream be_;
  std::streambuf* regiKi_;
  std::streambuf* regiBe_;
};

std::string Sor(char c, int db) {
  // db must not be negative: the cast would turn it into a huge length.
  std::string sor(static_cast<std::size_t>(db), c);
  return sor;
}

TEST(UjLap, KozepreIgazitottFejlecek) {
  Kepernyo k("xy");
  UjLap("CsalFa", "", 0);
  // Each heading is indented by 40 less half its length: 6 letters give 40 - 3 = 37, an empty one
  // 40.
  EXPECT_EQ(k.Ki(), Sor(' ', 37) + "CsalFa\n" + Sor(' ', 40) + "\n\n");
  EXPECT_EQ(k.Maradek(), "xy");  // no pause without the flag
}

TEST(UjLap, SzunettelEgyKarakterFogy) {
  Kepernyo k("xy");
  UjLap("Nev-Fa csaladegyesites", "(\"kezzel\")", 1);
  EXPECT_EQ(k.Ki(), Sor(' ', 29) + "Nev-Fa csaladegyesites\n" + Sor(' ', 35) + "(\"kezzel\")\n\n");
  EXPECT_EQ(k.Maradek(), "y");
}

// A typed line of n characters and its line end satisfy n + 1 pauses.
TEST(BillreVar, EgyKarakterASorvegIs) {
  Kepernyo k("ab\nc");
  for (int i = 0; i < 3; ++i) BillreVar();
  // Maradek also drains the input, which is what puts the next two calls at its end.
  EXPECT_EQ(k.Maradek(), "c");
  BillreVar();  // at the end of input: returns at once
  BillreVar();
  EXPECT_EQ(k.Ki(), "");
}

TEST(Kiir, FejlecSzelessegek) {
  // Left is 38 - hossz / 2 in whole numbers, right one less, neither below 0: 75 gives 38 - 37 = 1
  // and 0, while 90 gives 0 and 0.
  const struct {
    int hossz;
    int bal;
    int jobb;
  } esetek[] = {{0, 38, 37}, {1, 38, 37}, {20, 28, 27}, {46, 15, 14}, {74, 1, 0}, {75, 1, 0}, {76, 0, 0}, {90, 0, 0}};
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.hossz);
    const std::string cim(static_cast<std::size_t>(eset.hossz), 'c');
    Kepernyo k;
    Kiir(cim, TNevFa());
    EXPECT_EQ(k.Ki(), Sor('-', eset.bal) + " " + cim + " " + Sor('-', eset.jobb) + " \n" +
                          "tagDb:0\nKapcsolatok szama:0\n" + Sor('-', 78) + "\n");
  }
}

TEST(Kiir, TagsorokNevFaEsSzemelyFa) {
  // Member 3 is never filled in, yet tagDb counts it and the listing shows it as undefined.
  TNevFa nevek(3);
  nevek.BeillesztTag(1, "Os Eva");
  nevek.BeillesztTag(2, "M");
  nevek.BeillesztKapcs(2, 1);
  CsalFa<TSzemely> szemelyek(2);
  szemelyek.BeillesztTag(1, {55, "KaB"});
  Kepernyo k;
  Kiir("A fa", nevek);
  Kiir("SzFa", szemelyek);
  EXPECT_EQ(k.Ki(), Sor('-', 36) + " A fa " + Sor('-', 35) + " \n" +
                        "tagDb:3\n"
                        "1 'Os Eva'->0\tos-szuloje:1\n"
                        "2 'M'->1\tos-szuloje:1\n"
                        "3 ''->0\tnem definialt elem\n"
                        "Kapcsolatok szama:1\n" +
                        Sor('-', 78) + "\n" + Sor('-', 36) + " SzFa " + Sor('-', 35) + " \n" +
                        "tagDb:2\n"
                        "1 'nev:'KaB' (55) '->0\tos-szuloje:1\n"
                        "2 'nev:'' (0) '->0\tnem definialt elem\n"
                        "Kapcsolatok szama:0\n" +
                        Sor('-', 78) + "\n");
}

TEST(Kiir, AKitoltoKarakterKotojelMarad) {
  Kepernyo k;
  Kiir("x", TNevFa());
  // setw lasts for one output but the fill persists, so 7 in width 3 gets two hyphens.
  std::cout << std::setw(3) << 7;
  EXPECT_EQ(k.Ki().substr(k.Ki().size() - 3), "--7");
}

}  // namespace
