// The rokon command: how one member is related to another, in words.
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <csalfa/CsaladFa.h>
#include <csalfa/Lathato.h>
#include <genealogia/Rokonsag.h>
#include <genealogia/Szavak.h>
#include <szemely/TSzemely.h>

#include "eszkoz/Argumentumok.h"
#include "eszkoz/Bemenet.h"
#include "eszkoz/Parancs.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/formak/Kimenet.h"
#include "eszkoz/formak/Tagok.h"

namespace eszkoz {

namespace {

// Takes spaces off both ends, so "  Anna " becomes "Anna" and a text of spaces alone becomes
// empty. The result is a view into the caller's text and must not outlive it.
std::string_view Vagott(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// A member as a sentence names it: "<name> (<index>)", its name as the file
// writes it, slashes left out; a tree file's member by its value.
template <class T>
std::string Neve(int i, const Bemenet<T>& be) {
  std::string ki;
  if constexpr (std::is_same_v<T, TSzemely>) {
    // Kept in a local because nev may be a view into it, and is read on the next lines.
    const TSzemely ertek = be.csalad.TagErtek(i);
    const std::string_view nev = be.gedcom ? NevSzovege(ertek) : std::string_view(ertek.nev);
    csalfa::LathatoHozzafuz(ki, Vagott(nev));
  } else {
    csalfa::LathatoHozzafuz(ki, be.csalad.TagErtek(i));
  }
  // This must come before the index is added, since after that ki is never empty. A member 3
  // without a name is then written as kNevtelen followed by " (3)".
  if (ki.empty()) ki = szoveg::kNevtelen;
  ki += " (";
  ki += std::to_string(i);
  ki += ')';
  return ki;
}

// A member's name alone, as a list of ancestors writes it.
std::string NevCsak(int i, const Bemenet<TSzemely>& be) {
  std::string ki;
  csalfa::LathatoHozzafuz(ki, Vagott(NevSzovege(be.csalad.TagErtek(i))));
  return ki.empty() ? std::string(szoveg::kNevtelen) : ki;
}

// The common ancestors of a line of blood as its sentence names them, a
// couple of one family together; none of a line to an ancestor, who is one
// of the two.
std::string OsokResze(const genealogia::RokonsagiVonal& v, const genealogia::Rokonsag& r, const Bemenet<TSzemely>& be) {
  // A distance of 0 on either side means that the ancestor is egyik or masik, whom the sentence
  // already names.
  if (v.fajta != genealogia::Kapcsolat::ver || v.osok.empty() || v.egyiktol == 0 || v.masiktol == 0) return {};
  std::vector<std::string> csoportok;
  // Marks the ancestors already named as the partner of an earlier one, so that nobody is named
  // twice.
  std::vector<bool> irva(v.osok.size(), false);
  for (std::size_t i = 0; i < v.osok.size(); ++i) {
    if (irva[i]) continue;
    std::string csoport = NevCsak(v.osok[i], be);
    const std::vector<int> tarsai = r.Hazastarsai(v.osok[i]);
    // Looking only after i is enough, as every earlier ancestor has been written by now. The break
    // keeps a group to two: with ancestors 4, 7, 9 and 4 married to both others, the groups are 4
    // with 7, then 9 alone.
    for (std::size_t j = i + 1; j < v.osok.size(); ++j) {
      if (irva[j] || std::find(tarsai.begin(), tarsai.end(), v.osok[j]) == tarsai.end()) continue;
      irva[j] = true;
      csoport += " és ";
      csoport += NevCsak(v.osok[j], be);
      break;
    }
    csoportok.push_back(std::move(csoport));
  }
  return szoveg::KozosOsokResz(csoportok, v.tobbOs);
}

// The word written under "fajta" in JSON, coarser than the kinds themselves: a spouse, a former
// spouse and a betrothed all give "hazassag".
std::string_view FajtaNeve(genealogia::Kapcsolat k) {
  using genealogia::Kapcsolat;
  switch (k) {
    case Kapcsolat::ver:
      return "ver";
    case Kapcsolat::hazastars:
    case Kapcsolat::voltHazastars:
    case Kapcsolat::jegyes:
      return "hazassag";
    case Kapcsolat::orokbefogadoSzuloje:
    case Kapcsolat::orokbefogadottGyermeke:
      return "orokbefogadas";
    case Kapcsolat::neveloSzuloje:
    case Kapcsolat::neveltGyermeke:
      return "neveles";
    case Kapcsolat::mostohaszuloje:
    case Kapcsolat::mostohagyermeke:
    case Kapcsolat::mostohatestvere:
      return "mostoha";
    case Kapcsolat::hazastarsaSzuloje:
    case Kapcsolat::gyermekeHazastarsa:
    case Kapcsolat::hazastarsaTestvere:
    case Kapcsolat::testvereHazastarsa:
    case Kapcsolat::naszszuloje:
    case Kapcsolat::hazastarsaRokona:
    case Kapcsolat::rokonaHazastarsa:
      // Kinds by marriage leave the switch for the return below it. There is no default label, so
      // a compiler that warns about enum switches can point out a kind not listed.
      break;
  }
  return "sogorsag";
}

// Every line of a GEDCOM family over both parents: a sentence each, its
// path under it with --ut; as data with --json.
int GedcomRokon(const Argumentumok& a, const Bemenet<TSzemely>& be, int egyik, int masik, Kornyezet& k) {
  // Both the step words and the pairing of ancestors ask r again later, so it is kept for the
  // whole function.
  const genealogia::Rokonsag r{be.csalad, be.szemelyek, be.csaladok};
  const genealogia::Rokonsagok rk = genealogia::RokonsagaOf(r, egyik, masik);
  const std::string a1 = Neve(egyik, be);
  const std::string b1 = Neve(masik, be);
  // A line each text of words, the first of them.
  struct Sor {
    std::string szavak;
    const genealogia::RokonsagiVonal* vonal = nullptr;
  };
  std::vector<Sor> sorok;
  for (const genealogia::RokonsagiVonal& v : rk.vonalak) {
    std::string szavak = genealogia::VonalSzavai(rk, v);
    // Lines that read the same are told once: if the first and third line have equal words, only
    // the first is kept, and its ancestors and path are the ones written.
    if (std::none_of(sorok.begin(), sorok.end(), [&](const Sor& s) { return s.szavak == szavak; })) {
      sorok.push_back({std::move(szavak), &v});
    }
  }
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum();
    KetTagJson(j, egyik, masik, be);
    j.Kulcs("rokonsagok").Tomb();
    for (const Sor& s : sorok) j.Szoveg(s.szavak);
    // With no line found, rokonsagok and mondatok still hold one text each, while vonalak stays
    // empty. Otherwise the three arrays run in step, one entry for each Sor.
    if (sorok.empty()) j.Szoveg(szoveg::kNemRokonok);
    j.Vege().Kulcs("mondatok").Tomb();
    if (sorok.empty()) j.Szoveg(szoveg::NemRokonokMondat(a1, b1));
    for (const Sor& s : sorok) j.Szoveg(szoveg::RokonsagMondat(a1, b1, s.szavak + OsokResze(*s.vonal, r, be)));
    j.Vege().Kulcs("vonalak").Tomb();
    for (const Sor& s : sorok) {
      const genealogia::RokonsagiVonal& v = *s.vonal;
      j.Objektum().Kulcs("szavak").Szoveg(s.szavak).Kulcs("fajta").Szoveg(FajtaNeve(v.fajta));
      // The two distances are written for a line of blood only; readers of the other kinds must
      // not expect ga and gb.
      if (v.fajta == genealogia::Kapcsolat::ver) j.Kulcs("ga").Szam(v.egyiktol).Kulcs("gb").Szam(v.masiktol);
      j.Kulcs("kozosOsok").Tomb();
      for (const int os : v.osok) TagJson(j, os, be);
      j.Vege().Kulcs("tovabbiOsok").Logikai(v.tobbOs).Kulcs("ut").Tomb();
      for (std::size_t i = 0; i < v.ut.size(); ++i) {
        j.Objektum().Kulcs("tag");
        TagJson(j, v.ut[i], be);
        // The step word tells how a member is reached from the one before, so the first has an
        // empty one. A path of three members has "", then the step from 0 to 1, then from 1 to 2.
        j.Kulcs("lepes").Szoveg(i == 0 ? std::string() : genealogia::LepesSzava(r, v.ut[i - 1], v.ut[i])).Vege();
      }
      j.Vege().Vege();
    }
    j.Vege().Kulcs("tovabbiVonalak").Logikai(rk.tovabbiLehet).Vege();
    return kRendben;
  }
  if (sorok.empty()) ki << szoveg::NemRokonokMondat(a1, b1) << '\n';
  for (const Sor& s : sorok) {
    ki << szoveg::RokonsagMondat(a1, b1, s.szavak + OsokResze(*s.vonal, r, be)) << '\n';
    // Only the text form looks at --ut; the JSON above always has the path.
    if (!a.ut) continue;
    const std::vector<int>& ut = s.vonal->ut;
    for (std::size_t i = 0; i < ut.size(); ++i) {
      ki << "  ";
      // The first member of the path has no step leading to it, so it stands without a word and
      // colon.
      if (i > 0) ki << genealogia::LepesSzava(r, ut[i - 1], ut[i]) << ": ";
      TagIr(ki.Puffer(), ut[i], be);
      ki << '\n';
    }
  }
  if (rk.tovabbiLehet) ki << szoveg::kTovabbiVonalak << '\n';
  return kRendben;
}

// Chooses between two ways of answering: GedcomRokon, which can give several lines, or the single
// nearest common ancestor worked out here.
template <class T>
int Rokon(const Argumentumok& a, Kornyezet& k) {
  Bemenet<T> be;
  if (!Betolt(a.olvasas, *a.forras, be, k)) return kHibasFajl;
  const int egyik = Tag(a.szavak[1], be);
  const int masik = Tag(a.szavak[2], be);
  if constexpr (std::is_same_v<T, TSzemely>) {
    // The constexpr test keeps this call out of the std::string version, where be has the wrong
    // type for it. One member given twice is not passed on, because the sentence for that case is
    // made below.
    if (be.ketSzulo && egyik != masik) return GedcomRokon(a, be, egyik, masik, k);
  }
  // A tree file's words, and one line's, come from the first nearest common
  // ancestor, in index order.
  std::vector<std::string> szavak;
  // Leaves szavak empty in two cases, the same member twice and no common ancestor; the code below
  // tells them apart by comparing the indexes.
  if (egyik != masik) {
    const std::vector<csalfa::KozosOs> osok = be.csalad.KozosOsok(egyik, masik);
    if (!osok.empty()) szavak.push_back(genealogia::RokonsagSzavai(osok.front().egyiktol, osok.front().masiktol));
  }
  const std::string a1 = Neve(egyik, be);
  const std::string b1 = Neve(masik, be);
  std::vector<std::string> mondatok;
  // The three cases exclude each other, and szavak has at most one entry, so mondatok ends up with
  // exactly one sentence.
  if (egyik == masik) {
    mondatok.push_back(szoveg::UgyanazMondat(a1));
  } else if (szavak.empty()) {
    mondatok.push_back(szoveg::NemRokonokMondat(a1, b1));
  }
  for (const std::string& sz : szavak) mondatok.push_back(szoveg::RokonsagMondat(a1, b1, sz));
  Kimenet ki(k.ki);
  if (a.forma == Forma::json) {
    JsonIro j(ki.Puffer());
    j.Objektum();
    KetTagJson(j, egyik, masik, be);
    j.Kulcs("rokonsagok").Tomb();
    for (const std::string& sz : szavak) j.Szoveg(sz);
    // The array is never empty: without words it says either that the two are the same or that
    // they are not related.
    if (szavak.empty()) j.Szoveg(egyik == masik ? szoveg::kUgyanaz : szoveg::kNemRokonok);
    j.Vege().Kulcs("mondatok").Tomb();
    for (const std::string& m : mondatok) j.Szoveg(m);
    j.Vege().Vege();
    return kRendben;
  }
  for (const std::string& m : mondatok) ki << m << '\n';
  return kRendben;
}

}  // namespace

int RokonParancs(const std::vector<std::string>& szavak, Kornyezet& k) {
  // No TSV switch is accepted here, which is why the functions above have only a JSON and a text
  // branch.
  const Argumentumok a = BemenetiParancssor(k, szavak, 3, szoveg::kFaEsKetTag, {Kapcsolo::ut, Kapcsolo::json});
  return ErtekTipussal(a, [&](auto t) { return Rokon<typename decltype(t)::type>(a, k); });
}

}  // namespace eszkoz
