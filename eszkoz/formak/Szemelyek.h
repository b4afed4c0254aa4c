// GEDCOM persons in the csalfa tool: a person's life in short, as the member form writes it.
#ifndef ESZKOZ_FORMAK_SZEMELYEK_H
#define ESZKOZ_FORMAK_SZEMELYEK_H

#include <string>

#include <gedcom/Szemely.h>

namespace eszkoz {

// A date's year as a life is written: "1990", "kb.1784", "<1900", ">1845",
// "1511/1512", "-44"; empty when it has none.
std::string EvSzoveg(const gedcom::Datum& d);

// A person's life in short: "*1990", "~kb.1784 +>1845", "*1900 +"; empty
// when neither its birth nor its death is known.
std::string Elete(const gedcom::Esemeny& szuletes, const gedcom::Esemeny& halal);

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_SZEMELYEK_H
