// The Windows API, without the min and max macros and the rarely used parts of windows.h.
#ifndef CSALFA_DETAIL_WINDOWS_H
#define CSALFA_DETAIL_WINDOWS_H

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#endif  // CSALFA_DETAIL_WINDOWS_H
