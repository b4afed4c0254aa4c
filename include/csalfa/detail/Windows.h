// The Windows API, without the min and max macros and the rarely used parts of windows.h.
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
#endif

#endif  // CSALFA_DETAIL_WINDOWS_H
