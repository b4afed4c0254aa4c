// Text folded for searching: "Lämmerhirt" and "LAMMERHIRT" alike.
#ifndef ESZKOZ_EGYSZERUSITES_H
#define ESZKOZ_EGYSZERUSITES_H

#include <string>
#include <string_view>

namespace eszkoz {

// `s` (UTF-8) with ASCII letters in lower case and every letter of the Latin
// blocks (U+00C0..U+024F, U+1E00..U+1EFF) as its lower-case base letter or
// letters ("\xc3\x81" gives "a", "\xc3\x9f" "ss"), combining marks
// (U+0300..U+036F) dropped, so that decomposed text folds as composed text
// does; anything else as it is.
std::string Egyszerusit(std::string_view s);

}  // namespace eszkoz

#endif  // ESZKOZ_EGYSZERUSITES_H
