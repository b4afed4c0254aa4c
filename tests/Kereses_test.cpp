// Tests of the folding that searches use: Unicode's case folding, the diacritics dropped, Latin letters to their base
// letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <genealogia/Kereses.h>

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
      {"\xC3", "\xC3"},                              // a broken sequence stays as it is
      {"", ""},
  };
  for (const auto& e : esetek) EXPECT_EQ(genealogia::Egyszerusit(e.be), e.ki) << e.be;
}

// Every script's capitals fold as Unicode folds them, whole words of them,
// the accents of their letters dropped as of Latin ones.
TEST(Egyszerusites, UnicodeKisbetusites) {
  const struct {
    const char* be;
    const char* ki;
  } esetek[] = {
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\x95\xD0\xA2\xD0\xA0\xD0\x9E\xD0\x92",   // Иван ПЕТРОВ
       "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD \xD0\xBF\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"},  // иван петров
      {"\xD0\x99\xD0\x81", "\xD0\xB8\xD0\xB5"},  // Й Ё: и е, their marks dropped
      // Σωκράτης: the capital and the final sigma both σ, the tonos dropped.
      {"\xCE\xA3\xCF\x89\xCE\xBA\xCF\x81\xCE\xAC\xCF\x84\xCE\xB7\xCF\x82",
       "\xCF\x83\xCF\x89\xCE\xBA\xCF\x81\xCE\xB1\xCF\x84\xCE\xB7\xCF\x83"},
      {"\xE1\xBA\x9E", "ss"},  // ẞ, the capital sharp s
      {"\xEF\xAC\x80", "ff"},  // ﬀ: full folding, a ligature to two letters
      {"\xD4\xB1\xD6\x80\xD5\xA1\xD5\xB4", "\xD5\xA1\xD6\x80\xD5\xA1\xD5\xB4"},  // Armenian Արամ
      {"\xE2\x84\xAA", "k"},                                                     // the Kelvin sign
      {"\xEA\xB9\x80", "\xEA\xB9\x80"},                                          // a Hangul syllable stays whole
      {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},                                          // as does a CJK ideograph
  };
  for (const auto& e : esetek) EXPECT_EQ(genealogia::Egyszerusit(e.be), e.ki) << e.be;
}

// Folding what is folded changes nothing, for every letter the table holds:
// a search's text and a name fold to the same whichever was folded first.
TEST(Egyszerusites, KetszerMintEgyszer) {
  for (const char32_t kod : genealogia::HajtogatottBetuk()) {
    std::string betu;
    const auto ir = [&](char32_t k) {
      if (k < 0x800) {
        betu += static_cast<char>(0xC0 | (k >> 6));
      } else if (k < 0x10000) {
        betu += static_cast<char>(0xE0 | (k >> 12));
        betu += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
      } else {
        betu += static_cast<char>(0xF0 | (k >> 18));
        betu += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
        betu += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
      }
      betu += static_cast<char>(0x80 | (k & 0x3F));
    };
    ir(kod);
    const std::string egyszer = genealogia::Egyszerusit(betu);
    EXPECT_EQ(genealogia::Egyszerusit(egyszer), egyszer) << "U+" << std::hex << static_cast<unsigned>(kod);
  }
}

// A name lookup takes the names equal to the search, folded, before those
// that hold it; a search that holds nothing finds nothing.
TEST(Kereses, NevreIllok) {
  const std::string kovacsJanos = "Kov\u00e1cs J\u00e1nos";
  const std::vector<std::string> nevek = {"", kovacsJanos, "Kovacs", "Nagy Kovacs Anna", "Toth"};
  const auto nev = [&](int i) { return nevek[static_cast<std::size_t>(i)]; };
  const struct {
    const char* minta;
    std::vector<int> illok;
  } esetek[] = {
      {"KOVACS", {2}},                         // equal, folded: only it
      {"kovacs j", {1}},                       // held by one
      {"anna", {3}},     {"ovac", {1, 2, 3}},  // held by three, none equal
      {"Kiss", {}},
  };
  for (const auto& e : esetek) EXPECT_EQ(genealogia::NevreIllok(e.minta, 4, nev), e.illok) << e.minta;
  const genealogia::Minta minta("JANOS");
  EXPECT_TRUE(minta.BenneE(kovacsJanos));
  EXPECT_FALSE(minta.BenneE("Toth"));
}

}  // namespace
