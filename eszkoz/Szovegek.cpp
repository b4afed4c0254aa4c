// The csalfa tool's texts that name what they speak of: its messages and sentences, put together.
#include "eszkoz/Szovegek.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <csalfa/detail/Nevelo.h>
#include <csalfa/detail/RendszerOk.h>

namespace eszkoz::szoveg {
namespace {

// The pieces one after another: chains of operator+ on temporaries make
// g++ 12 misjudge the copies at -O3 (-Wrestrict).
template <class... Reszek>
std::string Fuz(const Reszek&... reszek) {
  // Each piece goes straight to append, so it may be a C string, a std::string or a string_view. A
  // number has to pass through std::to_string first.
  std::string ki;
  (ki.append(reszek), ...);
  return ki;
}

// "a" or "az" before `szo`, as its first sound asks: "az --ősök", "a --json",
// "az 1", "a 12".
std::string_view Nevelo(std::string_view szo) {
  // Leading hyphens are not spoken, so a switch takes its article from its first letter: "--apai"
  // is judged by its "a".
  std::size_t i = 0;
  while (i < szo.size() && szo[i] == '-') ++i;
  const std::string_view b = szo.substr(i);
  // A number by its first word read aloud: "az 1" (egy), "az 5" (öt), "az
  // 1848" (ezernyolcszáznegyvennyolc), "a 12" (tizenkettő), "a 100" (száz).
  if (!b.empty() && b[0] >= '0' && b[0] <= '9') {
    // Counts the leading digits only, so a word such as "12x" is judged by its 12.
    std::size_t jegyek = 0;
    while (jegyek < b.size() && b[jegyek] >= '0' && b[jegyek] <= '9') ++jegyek;
    // Keeps the first digit and turns the others into zeros, since the first spoken word depends
    // on the digit and its place: 1848 becomes 1000, 12 becomes 10. The bound of 18 digits keeps
    // the largest value, 9 followed by 17 zeros, within 64 bits.
    std::int64_t szam = b[0] - '0';
    for (std::size_t i = 1; i < jegyek && i < 18; ++i) szam *= 10;
    return csalfa::detail::Nevelo(szam);
  }
  for (const std::string_view maganhangzo : {"a", "á", "e", "é", "i", "í", "o", "ó", "ö", "ő", "u", "ú", "ü", "ű",
                                             "A", "Á", "E", "É", "I", "Í", "O", "Ó", "Ö", "Ő", "U", "Ú", "Ü", "Ű"}) {
    // The accented vowels take more than one byte in UTF-8, so whole strings are compared and not
    // single characters. Anything that matches none, an empty word included, gets "a".
    if (b.starts_with(maganhangzo)) return "az";
  }
  return "a";
}

}  // namespace

// The full stop is added after `szavak`, so whatever belongs inside the sentence, such as the text
// of KozosOsokResz, has to be part of `szavak` already.
std::string RokonsagMondat(std::string_view a, std::string_view b, std::string_view szavak) {
  return Fuz(a, " ", b, " ", szavak, ".");
}
std::string NemRokonokMondat(std::string_view a, std::string_view b) { return Fuz(a, " és ", b, " nem rokonok."); }
// Opens with a semicolon to continue a line of kinship words. Groups "X és Y" and "Z" with `tobb`
// set give "; közös ősök: X és Y, Z, ...". An empty list would leave the heading bare.
std::string KozosOsokResz(const std::vector<std::string>& csoportok, bool tobb) {
  std::string ki = "; közös ősök: ";
  for (std::size_t i = 0; i < csoportok.size(); ++i) {
    if (i > 0) ki += ", ";
    ki += csoportok[i];
  }
  if (tobb) ki += ", ...";
  return ki;
}
std::string UgyanazMondat(std::string_view a) { return Fuz(a, " ugyanaz a személy."); }

std::string RendszerOk(int hibakod) { return csalfa::detail::RendszerOk(hibakod); }

std::string NincsIlyenParancs(std::string_view szo) { return Fuz("nincs ilyen parancs: ", szo); }
// Begins with a semicolon because it is appended to the text of NincsIlyenParancs.
std::string ErreGondolt(std::string_view szo) { return Fuz("; erre gondolt: ", szo, "?"); }
std::string IsmeretlenKapcsolo(std::string_view nev) { return Fuz("ismeretlen kapcsoló: ", nev); }
// The name is passed twice, once for its article and once for itself: "--json" gives "a --json
// kapcsoló ...", "--apai" gives "az --apai kapcsoló ...".
std::string TobbszorSzerepel(std::string_view nev) { return Fuz(Nevelo(nev), " ", nev, " kapcsoló többször szerepel"); }
std::string NemVarErteket(std::string_view nev, std::string_view szo) {
  return Fuz(Nevelo(nev), " ", nev, " kapcsoló nem vár értéket: ", szo);
}
// `mi` is the subject of the sentence, so it comes in the nominative and with its own article, as
// in "a tag sorszáma".
std::string HianyzikUtana(std::string_view nev, std::string_view mi) {
  return Fuz(Nevelo(nev), " ", nev, " után hiányzik ", mi);
}
// `mik` is the object of "vár" and has to come in the accusative, as kFaEsTag and its neighbours
// are written.
std::string ParancsVar(std::string_view mik) { return Fuz("a parancs ", mik, " vár"); }
std::string NemNemnegativ(std::string_view nev, std::string_view szo) {
  return Fuz(Nevelo(nev), " ", nev, " értéke nem nemnegatív egész szám: '", szo, "'");
}
std::string IsmeretlenErtek(std::string_view mi, std::string_view szo, std::string_view ismertek) {
  return Fuz("ismeretlen ", mi, ": '", szo, "' (ismertek: ", ismertek, ")");
}
// Shares the sentence of IsmeretlenErtek, so a change of wording there shows here too.
std::string IsmeretlenKodolas(std::string_view szo, std::string_view ismertek) {
  return IsmeretlenErtek("kódolás", szo, ismertek);
}
std::string CsakGedcomra(std::string_view kapcsolo, std::string_view fajl) {
  return Fuz(Nevelo(kapcsolo), " ", kapcsolo, " csak GEDCOM-fájlra érvényes: ", fajl);
}
// The switch is fixed, so its article is written out and not asked from Nevelo.
std::string NevfaGedcomra(std::string_view fajl) { return Fuz("a --névfa GEDCOM-fájlra nem érvényes: ", fajl); }
std::string NemEgeszSorszam(std::string_view szo) { return Fuz("a tag sorszáma nem egész szám: '", szo, "'"); }
// `n` is the last valid index, and `szo` is shown as it was given: with 12 members and "13" the
// text reads "az 1..12 tartományon: 13" after its opening words.
std::string SorszamKivul(int n, std::string_view szo) {
  return Fuz("a tag sorszáma kívül esik az 1..", std::to_string(n), " tartományon: ", szo,
             "; a tagok sorszámát a csalfa keres FA NÉV mondja meg");
}
std::string NincsIlyenSzemely(std::string_view idezett) { return Fuz("nincs ilyen személy: ", idezett); }
std::string NincsIlyenAzonosito(std::string_view azon) { return Fuz("nincs ilyen azonosítójú személy: ", azon); }
std::string TobbSzemelyIllik(std::string_view idezett) { return Fuz("több személy illik rá: ", idezett); }
std::string FigyelmeztetesMiattElutasitva(std::size_t db) {
  return Fuz(std::to_string(db), " figyelmeztetés miatt (--szigorú) elutasítva");
}
std::string KimenetBemenet(std::string_view fajl) { return Fuz("a kimenet ugyanaz a fájl, mint a bemenet: ", fajl); }
std::string KivonatGedcombol(std::string_view fajl) { return Fuz("a kivonat GEDCOM-fájlból készül: ", fajl); }
std::string KiterjesztesKell(std::string_view fajl) {
  return Fuz("a kimenet kiterjesztése .dot, .svg, .png vagy .html legyen (vagy --formátum): ", fajl);
}
std::string SokTag(std::size_t db) {
  return Fuz(std::to_string(db),
             " tagot rajzol; a --család, az --ősök vagy az --utódok kisebb képet ad, és a .svg nagyban is olvasható");
}
// The article follows the number as it is read aloud: "az 5 tag elrendezése", but "a 12 tag
// elrendezése".
std::string Elrendezese(std::size_t db) {
  return Fuz(Nevelo(std::to_string(db)), " ", std::to_string(db), " tag elrendezése");
}
std::string DotRajzolja(std::size_t db) {
  return Fuz("a Graphviz dot programja rajzolja ", Nevelo(std::to_string(db)), " ", std::to_string(db),
             " tagot; ez percekig tarthat");
}
std::string Olvasasa(std::string_view fajl, std::size_t mib) {
  return Fuz(fajl, " olvasása (", std::to_string(mib), " MiB)");
}
std::string OlvasasKozbenMegvaltozott(std::string_view fajl, std::string_view cel) {
  return Fuz(fajl, ": a fájl olvasás közben megváltozott; ", cel, " változatlan");
}
std::string ProgramNemTalalhato(std::string_view nev) {
  return Fuz("a Graphviz '", nev,
             "' programja nem található; telepítse a graphviz csomagot (apt-get install graphviz)");
}
std::string ProgramNemRajzolt(std::string_view nev) {
  return Fuz(Nevelo(nev), " ", nev, " program nem rajzolt semmit");
}
std::string ProgramNemIndithato(std::string_view nev, std::string_view ok) {
  return Fuz(Nevelo(nev), " ", nev, " program nem indítható: ", ok);
}
std::string ProgramHibavalAllt(std::string_view nev, int kod) {
  return Fuz(Nevelo(nev), " ", nev, " program hibával állt le (", std::to_string(kod), ")");
}
// The overload without a code is for a failure that has no number to show.
std::string ProgramHibavalAllt(std::string_view nev) { return Fuz(Nevelo(nev), " ", nev, " program hibával állt le"); }
std::string ProgramKimeneteNemOlvashato(std::string_view nev, std::string_view ok) {
  return Fuz(Nevelo(nev), " ", nev, " program kimenete nem olvasható: ", ok);
}
std::string IroSzalNemIndithato(std::string_view nev) {
  return Fuz(Nevelo(nev), " ", nev,
             " programnak író szál nem indítható (kevés a memória, vagy a folyamatok száma korlátos)");
}
// The index is already a number, so the library's Nevelo is called directly, without the digit
// parsing of the one above.
std::string NemUtf8Ertek(int i) {
  return Fuz("figyelmeztetés: ", csalfa::detail::Nevelo(i), " ", std::to_string(i),
             ". tag értékében nem UTF-8 bájtok állnak, helyettük U+FFFD");
}
std::string EsMegIlyenTag(std::size_t db) { return Fuz("figyelmeztetés: és még ", std::to_string(db), " ilyen tag"); }
std::string GedzipNemOlvashato(std::string_view fajl, std::string_view ok) {
  return Fuz(fajl, ": a GEDZIP- (.gdz) fájl nem olvasható: ", ok);
}
std::string GedzipNincsGedcom(std::string_view fajl) {
  return Fuz(fajl, ": a GEDZIP- (.gdz) fájlban nincs gedcom.ged");
}
std::string GedzipGedcomNemOlvashato(std::string_view fajl, std::string_view ok) {
  return Fuz(fajl, ": a GEDZIP- (.gdz) fájl gedcom.ged-je nem olvasható: ", ok);
}
std::string GedzipNemTarolhato(std::string_view fajl) { return Fuz(fajl, ": a GEDZIP- (.gdz) fájl nem tárolható"); }
std::string GedzipLibzipNelkul(std::string_view fajl) {
  return Fuz(fajl,
             ": GEDZIP- (.gdz) fájl: ez a csalfa libzip nélkül készült, nem bonthatja ki; a benne levő gedcom.ged "
             "kicsomagolva olvasható");
}

// A value that is none of the three comes back as the same view, so the result may point into the
// argument and must not outlive it.
std::string_view Statusz(std::string_view stat) {
  if (stat == "CHALLENGED") return "vitatott";
  if (stat == "DISPROVEN") return "cáfolt";
  if (stat == "PROVEN") return "igazolt";
  return stat;
}

// Compares without regard to ASCII case, so "Married" and "MARRIED" both find "házassági név". An
// unmatched type is returned as a copy in its original spelling.
std::string NevTipusa(std::string_view tipus) {
  struct Par {
    std::string_view gedcom;
    std::string_view magyar;
  };
  static constexpr Par kTipusok[] = {
      {"birth", "születési név"}, {"maiden", "leánykori név"},          {"married", "házassági név"},
      {"aka", "más néven"},       {"immigrant", "bevándorláskori név"}, {"professional", "szakmai név"},
      {"other", "egyéb név"}};
  for (const Par& p : kTipusok) {
    // Equal lengths are required first, which keeps the index into p.gedcom in range and stops a
    // mere prefix from matching.
    if (p.gedcom.size() != tipus.size()) continue;
    bool egyenlo = true;
    for (std::size_t i = 0; i < tipus.size() && egyenlo; ++i) {
      // Only A to Z are lowered, by arithmetic and not by the locale; the bytes of accented
      // letters pass unchanged.
      const char c = tipus[i] >= 'A' && tipus[i] <= 'Z' ? static_cast<char>(tipus[i] - 'A' + 'a') : tipus[i];
      egyenlo = c == p.gedcom[i];
    }
    if (egyenlo) return std::string(p.magyar);
  }
  return std::string(tipus);
}

// The match is exact and case-sensitive, unlike in NevTipusa. A known tag gives a view of static
// text, an unknown one the argument's own view, which lives only as long as the caller's string.
std::string_view TenyCimkeje(std::string_view cimke) {
  struct Par {
    std::string_view gedcom;
    std::string_view magyar;
  };
  static constexpr Par kCimkek[] = {
      {"BIRT", "születés"},
      {"CHR", "keresztelő"},
      {"BAPM", "keresztség"},
      {"BARM", "bar micvá"},
      {"BASM", "bat micvá"},
      {"BLES", "áldás"},
      {"CHRA", "felnőttkori keresztelő"},
      {"CONF", "bérmálás"},
      {"FCOM", "elsőáldozás"},
      {"ORDN", "felszentelés"},
      {"NATU", "honosítás"},
      {"EMIG", "kivándorlás"},
      {"IMMI", "bevándorlás"},
      {"CENS", "népszámlálás"},
      {"PROB", "hagyatéki eljárás"},
      {"WILL", "végrendelet"},
      {"GRAD", "tanulmányok befejezése"},
      {"RETI", "nyugdíjba vonulás"},
      {"ADOP", "örökbefogadás"},
      {"DEAT", "halál"},
      {"BURI", "temetés"},
      {"CREM", "hamvasztás"},
      {"EVEN", "esemény"},
      {"CAST", "kaszt"},
      {"DSCR", "külső leírás"},
      {"EDUC", "iskolai végzettség"},
      {"IDNO", "azonosító szám"},
      {"NATI", "nemzetiség"},
      {"NCHI", "gyermekek száma"},
      {"NMR", "házasságok száma"},
      {"OCCU", "foglalkozás"},
      {"PROP", "vagyon"},
      {"RELI", "vallás"},
      {"RESI", "lakóhely"},
      {"SSN", "társadalombiztosítási szám"},
      {"TITL", "cím"},
      {"FACT", "tény"},
      {"ENGA", "jegyesség"},
      {"MARB", "házassági kihirdetés"},
      {"MARC", "házassági szerződés"},
      {"MARL", "házassági engedély"},
      {"MARS", "házassági megállapodás"},
      {"MARR", "házasság"},
      {"DIV", "válás"},
      {"DIVF", "válókereset"},
      {"ANUL", "házasság érvénytelenítése"},
      {"BAPL", "keresztség (LDS)"},
      {"CONL", "konfirmáció (LDS)"},
      {"ENDL", "felruházás (LDS)"},
      {"SLGC", "pecsételés a szülőkhöz (LDS)"},
      {"SLGS", "pecsételés a házastárshoz (LDS)"},
  };
  // A linear scan is enough for a table this short, and it leaves the rows free to stay grouped by
  // subject rather than sorted.
  for (const Par& p : kCimkek) {
    if (p.gedcom == cimke) return p.magyar;
  }
  return cimke;
}

// With 32 and `korul` set the result is "kb. 32 évesen"; the prefix carries its own space, so
// nothing is left over without it.
std::string Evesen(int ev, bool korul) { return Fuz(korul ? "kb. " : "", std::to_string(ev), " évesen"); }

std::string_view Minosege(int quay) {
  static constexpr std::string_view kMinosegek[] = {"megbízhatatlan", "kétséges", "közvetett", "közvetlen, elsődleges"};
  // The range test guards the array index; a value outside 0..3 gives an empty view, which a
  // caller can test to leave the line out.
  return quay >= 0 && quay <= 3 ? kMinosegek[quay] : std::string_view();
}

}  // namespace eszkoz::szoveg
