// ANSEL, the character set GEDCOM 5.5 defines as its default, read into UTF-8.
#ifndef GEDCOM_ANSEL_H
#define GEDCOM_ANSEL_H

#include <string>
#include <string_view>

namespace gedcom {

// The code point of ANSEL byte `bajt` (ASCII below 0x80); 0 for a mark that
// shows nothing, U+FFFD for a byte the set leaves unassigned.
char32_t AnselKod(unsigned char bajt);

// Converts a line of ANSEL into UTF-8 into `ki`. A combining diacritic (bytes
// 0xE0..0xFE) precedes the letter it marks, in ANSEL as in no Unicode form:
// it is written after it, composed with it (NFC) wherever Unicode has the
// composed letter.
void AnselbolUtf8(std::string_view s, std::string& ki);

}  // namespace gedcom

#endif  // GEDCOM_ANSEL_H
