// Tests of the tree-file reader against formatted stream extraction, over buffers of many sizes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <csalfa/detail/SorOlvaso.h>

namespace {

using csalfa::detail::SorOlvaso;

struct FajlZaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A temporary file holding `tartalom`, positioned at its start.
std::unique_ptr<std::FILE, FajlZaro> Fajl(const std::string& tartalom) {
  std::unique_ptr<std::FILE, FajlZaro> f(std::tmpfile());
  std::fwrite(tartalom.data(), 1, tartalom.size(), f.get());
  std::rewind(f.get());
  return f;
}

// Buffers from the smallest to a typical one, so that every token and line end
// falls on a buffer edge somewhere.
const std::size_t pufferMeretek[] = {2, 3, 5, 8, 13, 4096};

const char* const szamok[] = {
    "0",         "7",          "42",          "-5",         "+13",         "1234567",          "12345678",
    "123456789", "2147483647", "-2147483648", "2147483648", "-2147483649", "0000000000000012", "99999999999",
    "-",         "+",          "x1",          "007",        "9876543"};
const char* const utanuk[] = {"", " ", "\n", "\r\n", "\t", "abc", ":", "/", "\xff", "0"};

// Every number followed by every kind of character reads as extraction reads it.
TEST(SorOlvaso, EgeszOlvasMintAFolyam) {
  for (const std::size_t meret : pufferMeretek) {
    for (const char* szam : szamok) {
      for (const char* utana : utanuk) {
        const std::string szoveg = std::string("  ") + szam + utana + " 5";
        SCOPED_TRACE(testing::Message() << "puffer " << meret << ", '" << szoveg << "'");
        std::istringstream minta(szoveg);
        int vart = 0;
        const bool jo = static_cast<bool>(minta >> vart);

        const auto f = Fajl(szoveg);
        SorOlvaso be(f.get(), meret);
        int ertek = -1;
        const SorOlvaso::Szam eredmeny = be.EgeszOlvas(ertek);
        EXPECT_EQ(eredmeny == SorOlvaso::Szam::rendben, jo);
        if (jo) {
          EXPECT_EQ(ertek, vart);
          // The reader stops where extraction stops.
          const std::string maradek(std::istreambuf_iterator<char>(minta), {});
          const std::string olvasoMaradek(std::istreambuf_iterator<char>(&be), {});
          std::string vartMaradek = maradek;
          for (auto hely = vartMaradek.find("\r\n"); hely != std::string::npos; hely = vartMaradek.find("\r\n")) {
            vartMaradek.erase(hely, 1);
          }
          EXPECT_EQ(olvasoMaradek, vartMaradek);
        }
      }
    }
  }
}

TEST(SorOlvaso, SzavakMintAFolyam) {
  const std::string szoveg = "  Anna\tBela\r\n\r\nCsilla  nagyonhosszuszo_amely_tobb_pufferen_at_tart\nD\r";
  std::vector<std::string> vart;
  {
    std::istringstream minta(szoveg);
    for (std::string szo; minta >> szo;) vart.push_back(szo);
  }
  for (const std::size_t meret : pufferMeretek) {
    SCOPED_TRACE(meret);
    const auto f1 = Fajl(szoveg);
    SorOlvaso egyenkent(f1.get(), meret);
    std::vector<std::string> szavak;
    for (std::string szo; egyenkent.SzoOlvas(szo);) szavak.push_back(szo);
    EXPECT_EQ(szavak, vart);

    const auto f2 = Fajl(szoveg);
    SorOlvaso egyben(f2.get(), meret);
    std::vector<std::string> tomeg;
    EXPECT_EQ(egyben.SzavakOlvas(10, [&](const char* a, const char* b) { tomeg.emplace_back(a, b); }), 5);
    EXPECT_EQ(tomeg, vart);
  }
}

// Carriage returns before line feeds vanish wherever the buffer ends; others stay.
TEST(SorOlvaso, CrLfEsSorszamok) {
  const std::string szoveg = "a\r\nb\r\r\nc\rd\n\r\n\re\r";
  const std::string vart = "a\nb\r\nc\rd\n\n\re\r";
  for (const std::size_t meret : pufferMeretek) {
    SCOPED_TRACE(meret);
    const auto f = Fajl(szoveg);
    SorOlvaso be(f.get(), meret);
    std::string olvasott;
    std::vector<std::int64_t> sorok;
    for (int c = be.sbumpc(); c != std::char_traits<char>::eof(); c = be.sbumpc()) {
      olvasott.push_back(static_cast<char>(c));
      sorok.push_back(be.Sor());
    }
    EXPECT_EQ(olvasott, vart);
    for (std::size_t i = 0; i < olvasott.size(); ++i) {
      const auto lfDb = std::count(olvasott.begin(), olvasott.begin() + static_cast<std::ptrdiff_t>(i) + 1, '\n');
      EXPECT_EQ(sorok[i], lfDb + 1) << i;
    }
    EXPECT_EQ(be.UtolsoSor(), 5);  // the last line, "\re\r", has no line feed
  }
}

TEST(SorOlvaso, KapcsolatSorokOlvasCsakASimaSorokat) {
  const std::string szoveg = "1 2\n3\t4 megjegyzes\r\n\n5 6\n7 x\n8 9\n";
  for (const std::size_t meret : {std::size_t{64}, std::size_t{4096}}) {
    SCOPED_TRACE(meret);
    const auto f = Fajl(szoveg);
    SorOlvaso be(f.get(), meret);
    std::vector<std::vector<std::int64_t>> sorok;
    const int db = be.KapcsolatSorokOlvas(10, [&](int gyerek, int szulo, std::int64_t sor) {
      sorok.push_back({gyerek, szulo, sor});
      return gyerek != 5;  // refuses the third line
    });
    EXPECT_EQ(db, 2);
    EXPECT_EQ(sorok, (std::vector<std::vector<std::int64_t>>{{1, 2, 1}, {3, 4, 2}, {5, 6, 4}}));
    EXPECT_EQ(be.Sor(), 3);  // stopped before the refused line, on the blank line before it
    int x = 0;
    EXPECT_EQ(be.EgeszOlvas(x), SorOlvaso::Szam::rendben);
    EXPECT_EQ(x, 5);
  }
}

}  // namespace
