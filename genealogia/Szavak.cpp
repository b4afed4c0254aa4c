// Kinship in Hungarian words: a word for each line, by the generations, A's sex and the order of birth.
#include <genealogia/Szavak.h>

#include <algorithm>
#include <string>
#include <vector>

namespace genealogia {

std::string RokonsagSzavai(int ga, int gb) {
  const auto sz = [](int x) { return std::to_string(x); };
  if (ga == 0 && gb == 0) return "ugyanaz";
  if (ga == 0) {
    static const char* const kOsok[] = {"szuloje", "nagyszuloje", "dedszuloje", "ukszuloje", "szepszuloje"};
    return gb <= 5 ? kOsok[gb - 1] : sz(gb) + ". nemzedekbeli ose";
  }
  if (gb == 0) {
    static const char* const kUtodok[] = {"gyermeke", "unokaja", "dedunokaja", "ukunokaja", "szepunokaja"};
    return ga <= 5 ? kUtodok[ga - 1] : sz(ga) + ". nemzedekbeli utoda";
  }
  if (ga == 1 && gb == 1) return "testvere";
  if (ga == gb) {
    static const char* const kUnokatestverek[] = {"unokatestvere", "masodunokatestvere", "harmadunokatestvere"};
    return ga <= 4 ? kUnokatestverek[ga - 2] : sz(ga - 1) + ". unokatestvere";
  }
  if (ga == 1) {
    static const char* const kOsTestverek[] = {"szulojenek testvere", "nagyszulojenek testvere",
                                               "dedszulojenek testvere", "ukszulojenek testvere",
                                               "szepszulojenek testvere"};
    return gb <= 6 ? kOsTestverek[gb - 2] : sz(gb - 1) + ". nemzedekbeli osenek testvere";
  }
  if (gb == 1) {
    static const char* const kTestverUtodok[] = {"testverenek gyermeke", "testverenek unokaja",
                                                 "testverenek dedunokaja", "testverenek ukunokaja",
                                                 "testverenek szepunokaja"};
    return ga <= 6 ? kTestverUtodok[ga - 2] : "testverenek " + sz(ga - 1) + ". nemzedekbeli utoda";
  }
  const int kisebb = ga < gb ? ga : gb;
  const int kulonbseg = ga < gb ? gb - ga : ga - gb;
  return sz(kisebb - 1) + ". unokatestvere, " + sz(kulonbseg) + " nemzedekkel " + (ga < gb ? "feljebb" : "lejjebb");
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
      static const char* const kApak[] = {"apja", "nagyapja", "dedapja", "ukapja", "szepapja"};
      static const char* const kAnyak[] = {"anyja", "nagyanyja", "dedanyja", "ukanyja", "szepanyja"};
      return (ferfi ? kApak : kAnyak)[gb - 1];
    }
    if (ga == 1 && gb == 0) return ferfi ? "fia" : "lanya";
    if (ga == 1 && gb == 2) return ferfi ? "nagybatyja" : "nagynenje";
    if (ga == 2 && gb == 1) return ferfi ? "unokaoccse" : "unokahuga";
  }
  if (ga == 1 && gb == 1) {
    if (!teljes) return "feltestvere";
    if (nem == gedcom::Nem::ismeretlen) return "testvere";
    if (szuletesSorrend == 0) return Nemenkent(nem, "fivere", "leanytestvere", "");
    return szuletesSorrend < 0 ? Nemenkent(nem, "batyja", "novere", "") : Nemenkent(nem, "occse", "huga", "");
  }
  return RokonsagSzavai(ga, gb);
}

// The words of a line of marriage or affinity.
const char* Sogorsag(Kapcsolat k, gedcom::Nem nem) {
  switch (k) {
    case Kapcsolat::hazastars:
      return Nemenkent(nem, "ferje", "felesege", "hazastarsa");
    case Kapcsolat::hazastarsaSzuloje:
      return Nemenkent(nem, "aposa", "anyosa", "hazastarsanak szuloje");
    case Kapcsolat::gyermekeHazastarsa:
      return Nemenkent(nem, "veje", "menye", "gyermekenek hazastarsa");
    case Kapcsolat::hazastarsaTestvere:
      return Nemenkent(nem, "sogora", "sogornoje", "hazastarsanak testvere");
    case Kapcsolat::testvereHazastarsa:
      return Nemenkent(nem, "sogora", "sogornoje", "testverenek hazastarsa");
    case Kapcsolat::mostohaszuloje:
      return Nemenkent(nem, "mostohaapja", "mostohaanyja", "mostohaszuloje");
    case Kapcsolat::mostohagyermeke:
      return Nemenkent(nem, "mostohafia", "mostohalanya", "mostohagyermeke");
    case Kapcsolat::ver:
      break;
  }
  return "";
}

}  // namespace

std::vector<std::string> RokonsagSzavak(const Rokonsagok& r) {
  std::vector<std::string> szavak;
  for (const RokonsagiVonal& v : r.vonalak) {
    std::string szo = v.fajta == Kapcsolat::ver
                          ? VerSzavai(v.egyiktol, v.masiktol, r.nem, r.teljesTestverek, r.szuletesiSorrend)
                          : std::string(Sogorsag(v.fajta, r.nem));
    if (std::find(szavak.begin(), szavak.end(), szo) == szavak.end()) szavak.push_back(std::move(szo));
  }
  return szavak;
}

}  // namespace genealogia
