// The Windows API, without the min and max macros and the rarely used parts of windows.h, and UTF-8 to wide text.
#ifndef CSALFA_DETAIL_WINDOWS_H
#define CSALFA_DETAIL_WINDOWS_H

// The two macros hold while windows.h is read, and are taken back after it:
// a header defines no macro for its includer.
#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#define CSALFA_DETAIL_NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#define CSALFA_DETAIL_WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#ifdef CSALFA_DETAIL_NOMINMAX
#undef NOMINMAX
#undef CSALFA_DETAIL_NOMINMAX
#endif
#ifdef CSALFA_DETAIL_WIN32_LEAN_AND_MEAN
#undef WIN32_LEAN_AND_MEAN
#undef CSALFA_DETAIL_WIN32_LEAN_AND_MEAN
#endif

#include <string>
#include <string_view>

namespace csalfa::detail {

// UTF-8 text as the wide (UTF-16) text the system's W calls take, and back:
// the programs keep every text, path and argument in UTF-8. Bytes that are
// not UTF-8 become U+FFFD.
inline std::wstring Szeles(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int db = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring ki(static_cast<std::size_t>(db), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), ki.data(), db);
  return ki;
}

inline std::string Utf8Bol(std::wstring_view szeles) {
  if (szeles.empty()) return {};
  const int db =
      WideCharToMultiByte(CP_UTF8, 0, szeles.data(), static_cast<int>(szeles.size()), nullptr, 0, nullptr, nullptr);
  std::string ki(static_cast<std::size_t>(db), '\0');
  WideCharToMultiByte(CP_UTF8, 0, szeles.data(), static_cast<int>(szeles.size()), ki.data(), db, nullptr, nullptr);
  return ki;
}

}  // namespace csalfa::detail
#endif

#endif  // CSALFA_DETAIL_WINDOWS_H
