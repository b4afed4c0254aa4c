// What a command of the csalfa tool reads.
#include "eszkoz/Bemenet.h"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <csalfa/Lathato.h>
#include <csalfa/Lista.h>
#include <genealogia/Kereses.h>

#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/FaFajlok.h"

namespace eszkoz {
namespace {

// Writes the reader's warnings, and refuses on any with --szigoru.
template <class Olvasott>
bool Figyelmeztetesek(const Olvasas& o, const std::string& fajl, const Olvasott& be, Kornyezet& k) {
  // Warnings go out before either refusal, so that a refused file still shows what the reader
  // found.
  FigyelmeztetesekIr(be, k.hibaKi);
  if (!be.SikeresE()) {
    k.hibaKi << HibaSzoveg(fajl, *be.hiba) << "\ncsalfa: " << szoveg::kGedcomElutasitva << '\n';
    return false;
  }
  // The test uses the reader's own total, not the number of lines just written, since further
  // warnings may be gathered into one closing line.
  if (o.szigoru && be.figyelmeztetesDb > 0) {
    k.hibaKi << "csalfa: " << szoveg::FigyelmeztetesMiattElutasitva(be.figyelmeztetesDb) << '\n';
    return false;
  }
  return true;
}

template <class T>
bool FaBol(const Forras& fajl, Bemenet<T>& be, Kornyezet& k) {
  // The tree is loaded into a local and moved into be after success, so a failed load leaves
  // be.csalad as it was.
  CsalFa<T> fa;
  if (!FaBetoltes(fajl.Ut(), fa, k.hibaKi, fajl.Nev())) return false;
  be.csalad = csalfa::CsaladFa<T>(std::move(fa));
  return true;
}

}  // namespace

Argumentumok BemenetiParancssor(Kornyezet& k, const std::vector<std::string>& szavak, std::size_t db,
                                std::string_view mik, std::initializer_list<Kapcsolo> sajat) {
  std::vector<Kapcsolo> engedett;
  engedett.reserve(5 + sajat.size());
  for (const Kapcsolo k : {Kapcsolo::nevfa, Kapcsolo::apai, Kapcsolo::anyai, Kapcsolo::szigoru, Kapcsolo::kodolas}) {
    engedett.push_back(k);
  }
  for (const Kapcsolo k : sajat) engedett.push_back(k);
  Argumentumok a = Bont(szavak, engedett, db, mik);
  // Bont throws when the words are not db in number, so szavak[0] exists as long as db is at least
  // 1. The input is opened before OlvasasOf runs, which needs its path and name.
  a.forras = std::make_shared<const Forras>(a.szavak[0], k);
  a.olvasas = OlvasasOf(a, a.forras->Ut(), a.forras->Nev());
  // Only the commands that write a person's every fact keep them
  // (Olvasas::gedcomBeallitas): the others read faster without.
  a.olvasas.gedcomBeallitas.tenyek = false;
  return a;
}

// Without --apai or --anyai the father line is read. be is overwritten even when the file is then
// refused, so its content counts only after true.
bool GedcomVonal(const Olvasas& o, const Forras& fajl, gedcom::Beolvasott& be, Kornyezet& k) {
  be = gedcom::GedcomBeolvas(fajl.Ut(), o.vonal.value_or(gedcom::Vonal::apai), o.gedcomBeallitas);
  return Figyelmeztetesek(o, fajl.Nev(), be, k);
}

namespace {

// A file from this size on holds about 10^6 persons or more.
constexpr std::uintmax_t kNagyFajl = std::uintmax_t{256} << 20;

// The size is asked through an error code, so an input whose size cannot be told gives no notice
// rather than an exception. The shift by 20 turns bytes into MiB: 268435456 bytes, the smallest
// size announced, is passed on as 256.
void NagyFajl(const Forras& fajl, Kornyezet& k) {
  std::error_code hiba;
  const std::uintmax_t meret = std::filesystem::file_size(fajl.Ut(), hiba);
  if (!hiba && meret >= kNagyFajl) {
    Halad(k, szoveg::Olvasasa(csalfa::Lathato(fajl.Nev()), static_cast<std::size_t>(meret >> 20)));
  }
}

}  // namespace

bool Betolt(const Olvasas& o, const Forras& fajl, Bemenet<TSzemely>& be, Kornyezet& k) {
  NagyFajl(fajl, k);
  if (!o.gedcom) return FaBol(fajl, be, k);
  be.gedcom = true;
  // With a line chosen, the reader's tree of that one line is turned into a CsaladFa, and ketSzulo
  // is left as it was.
  if (o.vonal) {
    gedcom::Beolvasott vonal;
    if (!GedcomVonal(o, fajl, vonal, k)) return false;
    be.csalad = csalfa::CsaladFa<TSzemely>(std::move(vonal.fa));
    be.azonositok = std::move(vonal.azonositok);
    be.szemelyek = std::move(vonal.szemelyek);
    be.csaladok = std::move(vonal.csaladok);
    be.rekordsorok = std::move(vonal.rekordsorok);
    be.kodolas = std::move(vonal.kodolas);
    be.ansiUtf8Helyett = vonal.ansiUtf8Helyett;
    be.het = vonal.het;
    return true;
  }
  gedcom::CsaladBeolvasott csalad = gedcom::GedcomCsaladBeolvas(fajl.Ut(), o.gedcomBeallitas);
  // be takes its parts after the file is accepted; on refusal only be.gedcom has been set.
  if (!Figyelmeztetesek(o, fajl.Nev(), csalad, k)) return false;
  be.csalad = std::move(csalad.csalad);
  be.azonositok = std::move(csalad.azonositok);
  be.szemelyek = std::move(csalad.szemelyek);
  be.csaladok = std::move(csalad.csaladok);
  be.rekordsorok = std::move(csalad.rekordsorok);
  be.kodolas = std::move(csalad.kodolas);
  be.ansiUtf8Helyett = csalad.ansiUtf8Helyett;
  be.het = csalad.het;
  be.ketSzulo = true;
  return true;
}

int NevSzerint(const std::string& nev, const Bemenet<TSzemely>& be) {
  const std::vector<int> illok = genealogia::NevreIllok(nev, be.csalad.TagDb(), [&](int i) {
    // The value is a copy: its name is kept while it is folded.
    return std::string(NevSzovege(be.csalad.TagErtek(i)));
  });
  const std::string idezett = "\"" + csalfa::Lathato(nev) + "\"";
  if (illok.size() == 1) return illok.front();
  if (illok.empty()) throw ParancsHiba{szoveg::NincsIlyenSzemely(idezett), false};
  constexpr std::size_t kLegfeljebb = 20;
  std::string uzenet = szoveg::TobbSzemelyIllik(idezett);
  // The list stops at 20 members: 23 matches give 20 lines and a closing "...", while exactly 20
  // give no "...".
  for (std::size_t j = 0; j < illok.size() && j < kLegfeljebb; ++j) {
    uzenet += '\n';
    TagIr(uzenet, illok[j], be);
  }
  if (illok.size() > kLegfeljebb) uzenet += "\n...";
  throw ParancsHiba{std::move(uzenet), false};
}

// --nevfa on a GEDCOM file is refused by OlvasasOf, so a name tree has one way to load and the
// settings go unused.
bool Betolt(const Olvasas&, const Forras& fajl, Bemenet<std::string>& be, Kornyezet& k) { return FaBol(fajl, be, k); }

}  // namespace eszkoz
