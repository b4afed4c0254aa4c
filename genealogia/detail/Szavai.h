// A text's words: the runs between blanks and tabs, as views of it.
#ifndef GENEALOGIA_DETAIL_SZAVAI_H
#define GENEALOGIA_DETAIL_SZAVAI_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace genealogia::detail {

// The words of `s`, in order, as views of it.
inline std::vector<std::string_view> Szavai(std::string_view s) {
  std::vector<std::string_view> ki;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    if (j > i) ki.push_back(s.substr(i, j - i));
    i = j;
  }
  return ki;
}

}  // namespace genealogia::detail

#endif  // GENEALOGIA_DETAIL_SZAVAI_H
