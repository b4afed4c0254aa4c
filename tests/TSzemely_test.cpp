// Tests of the person record's display form and file form.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include <szemely/TSzemely.h>

namespace {

TEST(TSzemely, AlapertekEsErtekekbol) {
  const TSzemely alap;
  EXPECT_EQ(alap.szam, 0);
  EXPECT_EQ(alap.nev, "");
  const TSzemely sz(61, "Kis Anna");
  EXPECT_EQ(sz.szam, 61);
  EXPECT_EQ(sz.nev, "Kis Anna");

  // The copy is changed and the original checked, so the two objects must not share the text of
  // nev.
  TSzemely masolat = sz;
  masolat.nev += "!";
  EXPECT_EQ(sz.nev, "Kis Anna");
}

TEST(TSzemely, Kiirasi_forma) {
  // The last row writes the smallest int as a subtraction, because 2147483648 does not fit a
  // 32-bit int before the minus sign applies.
  const struct {
    TSzemely szemely;
    const char* vart;
  } esetek[] = {
      {{}, "nev:'' (0) "},
      {{61, "Kis Anna"}, "nev:'Kis Anna' (61) "},
      {{-7, "O'Neil"}, "nev:'O'Neil' (-7) "},
      {{2147483647, "x"}, "nev:'x' (2147483647) "},
      {{-2147483647 - 1, ""}, "nev:'' (-2147483648) "},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.vart);
    std::ostringstream ki;
    ki << eset.szemely;
    EXPECT_EQ(ki.str(), eset.vart);
  }
}

TEST(TSzemely, AKiirasNemFuggAFolyamBeallitasaitol) {
  std::ostringstream ki;
  // If the settings leaked in, 255 would print as ff and dashes would pad the text; the closing
  // bar shows that no width is left over either.
  ki << std::hex << std::setfill('-') << std::setw(30) << TSzemely(255, "KaB") << '|';
  EXPECT_EQ(ki.str(), "nev:'KaB' (255) |");
}

// The number may follow blank lines; the name is the rest of its line with its spaces kept, less
// the line end, be it \n or \r\n.
TEST(TSzemely, Beolvasasi_forma) {
  const struct {
    const char* bemenet;
    int szam;
    const char* nev;
    const char* maradek;  // what the stream still holds
  } esetek[] = {
      {"61 Kis Anna\n35 Bela\n", 61, " Kis Anna", "35 Bela\n"},
      {"61\n35 Bela\n", 61, "", "35 Bela\n"},
      {"61Anna\n", 61, "Anna", ""},
      {"\n\n  -4 x y \n", -4, " x y ", ""},
      {"61 Kis Anna\r\n35 Bela\r\n", 61, " Kis Anna", "35 Bela\r\n"},
      {"61 Kis Anna", 61, " Kis Anna", ""},
      {"61", 61, "", ""},
      {"+8\t'a' \n", 8, "\t'a' ", ""},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.bemenet);
    std::istringstream be(eset.bemenet);
    // Starting from a non-empty name shows that a row such as "61" overwrites it with an empty
    // one.
    TSzemely sz(1, "regi");
    be >> sz;
    // Input without a closing newline may set eofbit, which fail() ignores.
    EXPECT_FALSE(be.fail());
    EXPECT_EQ(sz.szam, eset.szam);
    EXPECT_EQ(sz.nev, eset.nev);
    const std::string maradek(std::istreambuf_iterator<char>(be), {});
    EXPECT_EQ(maradek, eset.maradek);
  }
}

TEST(TSzemely, KetSzemelyEgymasUtan) {
  std::istringstream be("61 Kis Anna\n35 Bela");
  TSzemely a;
  TSzemely b;
  // The first read must consume its own newline and stop there, leaving 35 for b.
  be >> a >> b;
  EXPECT_FALSE(be.fail());
  EXPECT_EQ(a.nev, " Kis Anna");
  EXPECT_EQ(b.szam, 35);
  EXPECT_EQ(b.nev, " Bela");
}

TEST(TSzemely, SzamNelkulAFolyamHibasANevMarad) {
  for (const char* bemenet : {"Anna 61\n", "", "   \n", "- 5\n"}) {
    SCOPED_TRACE(bemenet);
    std::istringstream be(bemenet);
    TSzemely sz(1, "regi");
    be >> sz;
    EXPECT_TRUE(be.fail());
    // Only nev is checked, as a failed int extraction can store 0 in its target.
    EXPECT_EQ(sz.nev, "regi");
  }
}

}  // namespace
