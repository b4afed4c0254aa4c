// Search by name: text folded so that "Lämmerhirt", "LAMMERHIRT" and "lammerhirt" are alike, in every script.
#ifndef GENEALOGIA_KERESES_H
#define GENEALOGIA_KERESES_H

#include <string>
#include <string_view>
#include <vector>

namespace genealogia {

// `s` (UTF-8) folded for search, a character at a time: ASCII letters in
// lower case; every other letter by Unicode's full case folding ("\xce\xa3"
// gives "\xcf\x83", "\xc3\x9f" "ss"), canonically decomposed, and the
// letters of the Latin blocks (U+00C0..U+024F, U+1E00..U+1EFF) as their base
// letters ("\xc3\x81" gives "a", "\xc3\xb8" "o"); combining diacritical marks
// dropped, so that decomposed text folds as composed text does; anything else,
// and bytes that are not UTF-8, as they are.
std::string Egyszerusit(std::string_view s);

// Every code point beyond ASCII that Egyszerusit may fold to something else,
// in order: for a table of the folding (the page's).
std::vector<char32_t> HajtogatottBetuk();

}  // namespace genealogia

#endif  // GENEALOGIA_KERESES_H
