// Tests of UTF-8 checking: well-formed text, the runs that are not, their replacement, and diagnostics' text.
#include <gtest/gtest.h>

#include <string>

#include <csalfa/Lathato.h>
#include <csalfa/detail/Utf8.h>

namespace {

using csalfa::detail::Utf8E;
using csalfa::detail::Utf8Javitott;

const std::string kCsere = "\xEF\xBF\xBD";

// Each case: bytes, whether they are UTF-8, the text with U+FFFD for each
// maximal subpart that is not (Unicode's recommended practice), and as a
// diagnostic shows it.
TEST(Utf8, JavitasEsLathato) {
  const struct {
    const char* nev;
    std::string be;
    bool jo;
    std::string javitott;
    std::string lathato;
  } esetek[] = {
      {"ASCII", "Kis Anna", true, "Kis Anna", "Kis Anna"},
      {"ket, harom, negy bajtos", "\xC3\xA1\xE2\x82\xAC\xF0\x9F\x98\x80", true, "\xC3\xA1\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xC3\xA1\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"legnagyobb kodpont", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"CESU-8 helyettesito par", "a\xED\xA0\xBD\xED\xB8\x80", false,
       "a" + kCsere + kCsere + kCsere + kCsere + kCsere + kCsere, "a\\xed\\xa0\\xbd\\xed\\xb8\\x80"},
      {"tul hosszu alak", "\xC0\x80\xE0\x80\x80", false, kCsere + kCsere + kCsere + kCsere + kCsere,
       "\\xc0\\x80\\xe0\\x80\\x80"},
      {"U+10FFFF folott", "\xF4\x90\x80\x80", false, kCsere + kCsere + kCsere + kCsere, "\\xf4\\x90\\x80\\x80"},
      {"csonka a vegen: egy csere", "x\xE2\x82", false, "x" + kCsere, "x\\xe2\\x82"},
      {"csonka betu utan",
       "\xE2\x82"
       "a\xF0\x9F\x98",
       false, kCsere + "a" + kCsere, "\\xe2\\x82a\\xf0\\x9f\\x98"},
      {"magaban allo folytatobajt", "\x80\xBF", false, kCsere + kCsere, "\\x80\\xbf"},
      {"Latin-1 bajt", "J\xE1nos", false, "J" + kCsere + "nos", "J\\xe1nos"},
      {"vezerlo karakterek", "a\tb\x7f", true, "a\tb\x7f", "a\\x09b\\x7f"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    EXPECT_EQ(Utf8E(eset.be), eset.jo);
    EXPECT_EQ(Utf8Javitott(eset.be), eset.javitott);
    EXPECT_TRUE(Utf8E(Utf8Javitott(eset.be)));
    EXPECT_EQ(csalfa::Lathato(eset.be), eset.lathato);
  }
}

}  // namespace
