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

// A search's text folded once, and whether a name holds it, or is it.
class Minta {
 public:
  explicit Minta(std::string_view minta) : minta_(Egyszerusit(minta)) {}
  // Whether `nev`, folded, holds the search's text.
  bool BenneE(std::string_view nev) const { return Egyszerusit(nev).find(minta_) != std::string::npos; }
  const std::string& Hajtogatva() const { return minta_; }

 private:
  std::string minta_;
};

// The members 1..db whose name (`nev(i)`, a text or a view of one that lives
// through the call), folded, is `minta` folded; where none is, those whose
// name holds it; in index order.
template <class Nev>
std::vector<int> NevreIllok(std::string_view minta, int db, Nev&& nev) {
  const std::string keresett = Egyszerusit(minta);
  std::vector<int> egyenlok;
  std::vector<int> tartalmazok;
  for (int i = 1; i <= db; ++i) {
    const std::string sajat = Egyszerusit(nev(i));
    if (sajat == keresett) {
      egyenlok.push_back(i);
    } else if (egyenlok.empty() && sajat.find(keresett) != std::string::npos) {
      tartalmazok.push_back(i);
    }
  }
  return egyenlok.empty() ? tartalmazok : egyenlok;
}

// Every code point beyond ASCII that Egyszerusit may fold to something else,
// in order: for a table of the folding (the page's).
std::vector<char32_t> HajtogatottBetuk();

}  // namespace genealogia

#endif  // GENEALOGIA_KERESES_H
