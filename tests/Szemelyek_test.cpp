// Tests of the tool's lives in short: a person's birth and death as the member form writes them.
#include "eszkoz/formak/Szemelyek.h"

#include <gtest/gtest.h>

#include <gedcom/Szemely.h>

namespace {

TEST(Eletek, Roviden) {
  // An event of the date text, or none for nullptr; ~ before the text: standing in.
  const auto esemeny = [](const char* datum) {
    gedcom::Esemeny e;
    if (datum == nullptr) return e;
    e.ismert = true;
    e.helyettes = datum[0] == '~';
    e.datum = gedcom::DatumOf(datum + (e.helyettes ? 1 : 0));
    return e;
  };
  const struct {
    const char* szuletes;
    const char* halal;
    const char* vart;
  } esetek[] = {
      {"1990", nullptr, "*1990"},
      {"1905", "3 MAR 1980", "*1905 +1980"},
      {"~ABT 1784", "AFT 1845", "~kb.1784 +>1845"},
      {"BEF 1900", "~BET 1511 AND 1512", "*<1900 +1511/1512"},
      {"44 BC", "", "*-44 +"},
      {nullptr, "FROM 1900 TO 1910", "+1900/1910"},
      {nullptr, nullptr, ""},
  };
  for (const auto& e : esetek) EXPECT_EQ(eszkoz::Elete(esemeny(e.szuletes), esemeny(e.halal)), e.vart) << e.vart;
}

}  // namespace
