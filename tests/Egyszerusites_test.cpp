// Tests of the folding that searches use: case and the diacritics of the Latin blocks dropped.
#include <gtest/gtest.h>

#include <string>

#include "eszkoz/Egyszerusites.h"

namespace {

TEST(Egyszerusites, LatinBetukAlapbetuve) {
  const struct {
    const char* be;
    const char* ki;
  } esetek[] = {
      {"Kov\xC3\xA1"
       "cs",
       "kovacs"},                           // á
      {"L\xC3\xA4mmerhirt", "lammerhirt"},  // ä
      {"\xC5\x90s \xC5\xB0z", "os uz"},     // Ő Ű (Latin Extended-A)
      {"Stra\xC3\x9f"
       "e",
       "strasse"},  // ß
      {"\xC3\x98rsted \xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "orsted lodz"},                                   // Ø Ł ó ź
      {"\xC3\x86lfric \xC5\x92uvre", "aelfric oeuvre"},  // Æ Œ
      {"\xC7\x8D"
       "BC",
       "abc"},                          // Ǎ (Latin Extended-B)
      {"Nguy\xE1\xBB\x85n", "nguyen"},  // ễ (Latin Extended Additional)
      {"ABC xyz 123", "abc xyz 123"},
      {"Erdo\xCC\x8Bs Jeno\xCC\x8B", "erdos jeno"},  // decomposed, as macOS writes: o + U+030B
      {"E\xCC\x81va A\xCC\x8A\xCC\x81", "eva a"},    // e + U+0301; two marks on one letter
      {"\xCE\xA9 \xD0\x96", "\xCE\xA9 \xD0\x96"},    // Greek and Cyrillic stay as they are
      {"\xC3", "\xC3"},                              // a broken sequence stays as it is
      {"", ""},
  };
  for (const auto& e : esetek) EXPECT_EQ(eszkoz::Egyszerusit(e.be), e.ki) << e.be;
}

}  // namespace
