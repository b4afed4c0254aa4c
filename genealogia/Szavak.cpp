// Kinship in Hungarian words: a word for each line, by the generations, A's sex and the order of birth.
#include <genealogia/Szavak.h>

#include <algorithm>
#include <string>
#include <vector>

#include <csalfa/detail/Elofeltetel.h>

namespace genealogia {

namespace {

// B's ancestor `k` generations above: "szülője", "nagyszülője", ...
std::string Ose(int k) {
  static const char* const kOsok[] = {"szülője", "nagyszülője", "dédszülője", "ükszülője", "szépszülője"};
  return k <= 5 ? kOsok[k - 1] : std::to_string(k) + ". nemzedékbeli őse";
}

// B's descendant `k` generations below: "gyermeke", "unokája", ...
std::string Utoda(int k) {
  static const char* const kUtodok[] = {"gyermeke", "unokája", "dédunokája", "ükunokája", "szépunokája"};
  return k <= 5 ? kUtodok[k - 1] : std::to_string(k) + ". nemzedékbeli leszármazottja";
}

// B's relative of its own generation whose common ancestor is `k`
// generations above both: "testvére" (1), "unokatestvére" (2),
// "másodunokatestvére" (3), ..., "tizedunokatestvére", then numbered.
std::string Rokona(int k) {
  static const char* const kFokok[] = {"",      "másod", "harmad",  "negyed",   "ötöd",
                                       "hatod", "heted", "nyolcad", "kilenced", "tized"};
  if (k == 1) return "testvére";
  const int fok = k - 1;
  return fok <= 10 ? std::string(kFokok[fok - 1]) + "unokatestvére" : std::to_string(fok) + ". unokatestvére";
}

// The dative of a kinship word, the first of a compound one: its closing
// owner's "-e"/"-a" ("-je"/"-ja") made long before "-nek"/"-nak":
// "testvére" -> "testvérének", "őse" -> "ősének", "nagyapja" -> "nagyapjának".
std::string Reszes(std::string szo) {
  if (szo.ends_with('a')) {
    szo.pop_back();
    return szo + "ának";
  }
  if (szo.ends_with('e')) {
    szo.pop_back();
    return szo + "ének";
  }
  return szo + "nak";
}

}  // namespace

std::string RokonsagSzavai(int ga, int gb) {
  CSALFA_EXPECTS(0 <= ga && 0 <= gb);
  if (ga == 0 && gb == 0) return "ugyanaz";
  if (ga == 0) return Ose(gb);
  if (gb == 0) return Utoda(ga);
  if (ga == gb) return Rokona(ga);
  // A descends from B's relative of B's generation, or is the relative of
  // B's ancestor of A's generation.
  if (ga > gb) return Reszes(Rokona(gb)) + ' ' + Utoda(ga - gb);
  return Reszes(Ose(gb - ga)) + ' ' + Rokona(ga);
}

namespace {

// A's word by its sex: male, female, unknown.
const char* Nemenkent(gedcom::Nem nem, const char* ferfi, const char* no, const char* ismeretlen) {
  return nem == gedcom::Nem::ferfi ? ferfi : nem == gedcom::Nem::no ? no : ismeretlen;
}

// The words of a blood relationship through a common ancestor `ga`
// generations above A and `gb` above B, by A's sex where Hungarian has a
// word of its own; `teljes` whether they are full siblings, `szuletesSorrend`
// below 0 when A was born first, above 0 when later, 0 when unknown.
std::string VerSzavai(int ga, int gb, gedcom::Nem nem, bool teljes, int szuletesSorrend) {
  // Words of a man's or a woman's; any other sex, or none known, has the
  // words of either.
  if (nem != gedcom::Nem::ferfi && nem != gedcom::Nem::no) nem = gedcom::Nem::ismeretlen;
  if (nem != gedcom::Nem::ismeretlen) {
    const bool ferfi = nem == gedcom::Nem::ferfi;
    if (ga == 0 && gb >= 1 && gb <= 5) {
      static const char* const kApak[] = {"apja", "nagyapja", "dédapja", "ükapja", "szépapja"};
      static const char* const kAnyak[] = {"anyja", "nagyanyja", "dédanyja", "ükanyja", "szépanyja"};
      return (ferfi ? kApak : kAnyak)[gb - 1];
    }
    if (ga == 1 && gb == 0) return ferfi ? "fia" : "lánya";
    if (ga == 1 && gb == 2) return ferfi ? "nagybátyja" : "nagynénje";
    if (ga == 2 && gb == 1) return ferfi ? "unokaöccse" : "unokahúga";
  }
  if (ga == 1 && gb == 1) {
    if (!teljes) return "féltestvére";
    if (nem == gedcom::Nem::ismeretlen) return "testvére";
    if (szuletesSorrend == 0) return Nemenkent(nem, "fivére", "leánytestvére", "");
    return szuletesSorrend < 0 ? Nemenkent(nem, "bátyja", "nővére", "") : Nemenkent(nem, "öccse", "húga", "");
  }
  return RokonsagSzavai(ga, gb);
}

// The words of a line of marriage or affinity.
const char* Sogorsag(Kapcsolat k, gedcom::Nem nem) {
  switch (k) {
    case Kapcsolat::hazastars:
      return Nemenkent(nem, "férje", "felesége", "házastársa");
    case Kapcsolat::voltHazastars:
      return Nemenkent(nem, "volt férje", "volt felesége", "volt házastársa");
    case Kapcsolat::jegyes:
      return "jegyese";
    case Kapcsolat::orokbefogadoSzuloje:
      return Nemenkent(nem, "örökbefogadó apja", "örökbefogadó anyja", "örökbefogadó szülője");
    case Kapcsolat::orokbefogadottGyermeke:
      return Nemenkent(nem, "örökbefogadott fia", "örökbefogadott lánya", "örökbefogadott gyermeke");
    case Kapcsolat::neveloSzuloje:
      return Nemenkent(nem, "nevelőapja", "nevelőanyja", "nevelőszülője");
    case Kapcsolat::neveltGyermeke:
      return Nemenkent(nem, "nevelt fia", "nevelt lánya", "nevelt gyermeke");
    case Kapcsolat::hazastarsaSzuloje:
      return Nemenkent(nem, "apósa", "anyósa", "házastársának szülője");
    case Kapcsolat::gyermekeHazastarsa:
      return Nemenkent(nem, "veje", "menye", "gyermekének házastársa");
    case Kapcsolat::hazastarsaTestvere:
      return Nemenkent(nem, "sógora", "sógornője", "házastársának testvére");
    case Kapcsolat::testvereHazastarsa:
      return Nemenkent(nem, "sógora", "sógornője", "testvérének házastársa");
    case Kapcsolat::mostohaszuloje:
      return Nemenkent(nem, "mostohaapja", "mostohaanyja", "mostohaszülője");
    case Kapcsolat::mostohagyermeke:
      return Nemenkent(nem, "mostohafia", "mostohalánya", "mostohagyermeke");
    case Kapcsolat::mostohatestvere:
      return "mostohatestvére";
    case Kapcsolat::naszszuloje:
      return Nemenkent(nem, "násza", "nászasszonya", "nászszülője");
    case Kapcsolat::ver:
    case Kapcsolat::hazastarsaRokona:
    case Kapcsolat::rokonaHazastarsa:
      break;
  }
  return "";
}

}  // namespace

std::string VonalSzavai(const Rokonsagok& r, const RokonsagiVonal& v) {
  const auto oldallal = [&](std::string szo) {
    if (v.oldal != Oldal::nincs) szo.insert(0, v.oldal == Oldal::apai ? "apai " : "anyai ");
    return szo;
  };
  const std::string volt = v.volt ? "volt " : "";
  switch (v.fajta) {
    case Kapcsolat::ver:
      return oldallal(VerSzavai(v.egyiktol, v.masiktol, r.nem, r.teljesTestverek, r.szuletesiSorrend));
    case Kapcsolat::hazastarsaRokona:
      // A's words to B's spouse: "házastársának unokatestvére".
      return volt + "házastársának " + oldallal(VerSzavai(v.egyiktol, v.masiktol, r.nem, false, 0));
    case Kapcsolat::rokonaHazastarsa:
      // The relative's words to B, then A's to the relative: "unokatestvérének férje".
      return Reszes(oldallal(VerSzavai(v.egyiktol, v.masiktol, v.kozbensoNem, false, 0))) + " " + volt +
             Nemenkent(r.nem, "férje", "felesége", "házastársa");
    default:
      return volt + Sogorsag(v.fajta, r.nem);
  }
}

std::string LepesSzava(const Rokonsag& r, int p, int q) {
  const gedcom::Nem nem = r.szemelyek.Neme(Rokonsag::Tabla(q));
  if (r.csalad.Apja(p) == q || r.csalad.Anyja(p) == q) return VerSzavai(0, 1, nem, false, 0);
  if (r.csalad.Apja(q) == p || r.csalad.Anyja(q) == p) return VerSzavai(1, 0, nem, false, 0);
  // A spouse, an adoptive or foster parent or child, or a sibling of a
  // family that names no parent.
  const Rokonsagok k = RokonsagaOf(r, q, p);
  for (const RokonsagiVonal& v : k.vonalak) {
    if (v.fajta != Kapcsolat::ver && v.ut.size() == 2) return VonalSzavai(k, v);
  }
  for (const RokonsagiVonal& v : k.vonalak) {
    if (v.fajta == Kapcsolat::ver && v.egyiktol == 1 && v.masiktol == 1) return VonalSzavai(k, v);
  }
  return {};
}

std::vector<std::string> RokonsagSzavak(const Rokonsagok& r) {
  std::vector<std::string> szavak;
  for (const RokonsagiVonal& v : r.vonalak) {
    std::string szo = VonalSzavai(r, v);
    if (std::find(szavak.begin(), szavak.end(), szo) == szavak.end()) szavak.push_back(std::move(szo));
  }
  return szavak;
}

}  // namespace genealogia
