// libFuzzer target: any input as a GEDCOM file, through the reader and the building of its trees.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gedcom/Gedcom.h>
#include <gedcom/Tenyek.h>
#include "fuzz/Ellenoriz.h"

namespace {

std::string Ut(const char* nev) {
  return (std::filesystem::temp_directory_path() / ("csalfa-gedcom-fuzz-" + std::to_string(getpid()) + nev)).string();
}

// A read tree is a forest of defined persons; a refused file gives none.
void Ellenoriz(const gedcom::Beolvasott& be) {
  if (!be.SikeresE()) {
    ELLENORIZ(be.fa.TagDb() == 0);
    return;
  }
  int kapcsolatok = 0;
  for (int i = 1; i <= be.fa.TagDb(); ++i) {
    ELLENORIZ(be.fa.DefinialtTagE(i));
    const int os = be.fa.OsSzulo(i);  // ends: the links hold no cycle
    ELLENORIZ(be.fa.TagSzuloje(os) == 0);
    kapcsolatok += be.fa.TagSzuloje(i) != 0 ? 1 : 0;
  }
  ELLENORIZ(be.fa.KapcsolatDb() == kapcsolatok);
  // Every person has its record, every family's members are persons, and
  // every person's families are families, whatever the file.
  const auto n = static_cast<std::size_t>(be.fa.TagDb());
  ELLENORIZ(be.szemelyek.size() == n);
  const auto tag = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) <= n; };
  const auto csalad = [&](int c) { return c >= 0 && static_cast<std::size_t>(c) < be.csaladok.size(); };
  for (std::size_t c = 0; c < be.csaladok.size(); ++c) {
    ELLENORIZ(tag(be.csaladok.Ferj(c)) && tag(be.csaladok.Feleseg(c)));
    for (const int gy : be.csaladok.Gyermekei(c)) ELLENORIZ(gy >= 1 && tag(gy));
  }
  for (std::size_t i = 0; i < n; ++i) {
    ELLENORIZ(be.szemelyek.SzuloCsaladja(i) == -1 || csalad(be.szemelyek.SzuloCsaladja(i)));
    for (const int c : be.szemelyek.Csaladjai(i)) ELLENORIZ(csalad(c));
    for (const gedcom::MasSzuloiCsalad& m : be.szemelyek.MasSzuloiCsaladjai(i)) {
      ELLENORIZ(csalad(m.csalad) && m.csalad != be.szemelyek.SzuloCsaladja(i));
    }
  }
  // Every record's lines are kept, and every fact read from them names
  // families and persons of the file.
  ELLENORIZ(be.rekordsorok.SzemelyDb() == n && be.rekordsorok.CsaladDb() == be.csaladok.size());
  const gedcom::Olvasottak o{be.rekordsorok, be.azonositok, be.szemelyek, be.csaladok, be.het};
  for (int i = 1; static_cast<std::size_t>(i) <= n; ++i) {
    const gedcom::SzemelyTenyei t = gedcom::TenyeiOf(o, i);
    for (const gedcom::SzuloiCsalad& sz : t.szuloiCsaladok) ELLENORIZ(csalad(sz.csalad));
    for (const gedcom::CsaladTenyei& cs : t.csaladok) ELLENORIZ(csalad(cs.csalad));
    for (const gedcom::Tarsitas& a : t.tarsitasok) ELLENORIZ(tag(a.tag));
    for (const gedcom::Teny& e : t.tenyek) {
      for (const int f : e.forrasok) ELLENORIZ(f >= 1 && static_cast<std::size_t>(f) <= t.forrasok.size());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  static const std::string be = Ut(".ged");
  {
    std::ofstream f(be, std::ios::binary);
    f.write(reinterpret_cast<const char*>(adat), static_cast<std::streamsize>(meret));
  }
  // The reader and the building of the tree, both lines. Saving is left to
  // the save's own tests: a durable save flushes to disk, dozens of times
  // slower than all of this.
  Ellenoriz(gedcom::GedcomBeolvas(be, gedcom::Vonal::apai));
  Ellenoriz(gedcom::GedcomBeolvas(be, gedcom::Vonal::anyai));
  return 0;
}
