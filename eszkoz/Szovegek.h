// The csalfa tool's texts in Hungarian as it is written, by subject: its help, a card's labels, the sentences of
// kinship, its messages and the page's words. A word is changed here once; another language would be a file beside.
#ifndef ESZKOZ_SZOVEGEK_H
#define ESZKOZ_SZOVEGEK_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eszkoz::szoveg {

// ---------------------------------------------------------------------------
// Help: the tool's, each command's (its usage line, a line on what it does,
// its own help), and what the manual page adds.

// Pieces that several commands' help shares, joined at compile time.
#define CSALFA_SUGO_BEMENET                                                                   \
  "\n"                                                                                        \
  "FA egy fafájl (személyfa, vagy --névfa esetén névfa), vagy egy GEDCOM-fájl (a\n"     \
  "neve .ged végű, vagy 0 HEAD sorral kezdődik), amelyet mindkét szülőn át kérdez;\n" \
  "a - a szabványos bemenet (bármelyik fajta). A figyelmeztetések a hibacsatornára\n"     \
  "mennek.\n"                                                                                 \
  "  --apai, --anyai  GEDCOM-fájlból csak az apai vagy az anyai vonal\n"                    \
  "  --szigorú        GEDCOM-fájlnál bármely figyelmeztetés elutasítja a fájlt\n"      \
  "  --kódolás NÉV    GEDCOM-fájlnál ebben a karakterkészletben olvas, bármit\n"       \
  "                   mond a fejléce (UTF-8, ANSEL, ANSI, WINDOWS-1250, LATIN2, ...)\n"
// Starts without a blank line, so it continues the list of switches before it. Its columns match
// those of CSALFA_SUGO_BEMENET, which it usually follows.
#define CSALFA_SUGO_JSON                                                         \
  "  --json           a válasz egyetlen JSON-dokumentum a kimeneten; a tagok\n" \
  "                   objektumok (index, xref, nev, vezeteknev, utonev, nem,\n"  \
  "                   szuletes, halal), a számok számok (leírása: doc/json.md)\n"
// One line for the switch list, placed after the JSON lines by the commands that offer both forms.
// A command without a table output simply leaves it out.
#define CSALFA_SUGO_TSV "  --tsv            tagonként egy tabulátorral tagolt sor, előtte egy fejlécsor\n"
// A full sentence and not a switch line, so it belongs after the list, among the closing remarks
// of commands that write a file.
#define CSALFA_SUGO_KI "A KI helyett - a szabványos kimenet; az összegzés ekkor a hibacsatornára megy.\n"
// Ends the help of the commands that take a member by index, identifier or name. It opens no
// paragraph of its own and so runs on from whatever piece comes before it.
#define CSALFA_SUGO_TAG                                                                        \
  "A tag a sorszáma, GEDCOM-fájlnál az azonosítója (@I12@) vagy a neve is lehet: az\n"    \
  "a személy, akinek a neve (kis- és nagybetűtől, ékezetektől függetlenül) egyenlő\n" \
  "vele, vagy ha ilyen nincs, tartalmazza.\n"
// Unlike the other pieces it has no line end, because it is used both inside a line of kSugoVege,
// which adds the line end itself, and alone as kKilepesiKodok.
#define CSALFA_SUGO_KILEPES "0 siker, 1 hibás vagy elutasított fájl, 2 hibás parancssor."

// The same words stand written out after "csalfa: " at the top of kSugoEleje; a change to one has
// to be made in the other as well.
inline constexpr std::string_view kEszkozLeirasa = "családfák GEDCOM-fájlokból és fafájlokból";
// Stops right after the heading "Parancsok:", and kSugoVege opens with a blank line, so a list of
// commands with a line end after each entry fits between the two.
inline constexpr std::string_view kSugoEleje =
    "csalfa: családfák GEDCOM-fájlokból és fafájlokból\n"
    "\n"
    "Használat: csalfa <parancs> [kapcsolók] fájlok...\n"
    "\n"
    "Parancsok:\n";
// Repeats in short what CSALFA_SUGO_BEMENET tells in full, so a new switch that all commands share
// has to be added in both places.
inline constexpr std::string_view kSugoVege =
    "\n"
    "FA egy fafájl (személyfa, hacsak a --névfa nem mondja, hogy névfa), vagy egy\n"
    "GEDCOM-fájl (.ged végű, vagy 0 HEAD sorral kezdődik), amelyet mindkét szülőn át\n"
    "kérdez (--apai, --anyai: egy vonal). kapcsolók: [--névfa] [--apai|--anyai]\n"
    "[--szigorú] [--kódolás NÉV]\n"
    "A parancsok és a kapcsolók ékezet nélkül is írhatók (osok, --nemzedek).\n"
    "Részletek: csalfa <parancs> --help\n"
    "Kilépési kód: " CSALFA_SUGO_KILEPES "\n";
// The macro is undefined further down, so this constant is what carries the text out of the
// header.
inline constexpr std::string_view kKilepesiKodok = CSALFA_SUGO_KILEPES;
// Begins with the verb and without the tool's name, so it reads on from a subject put before it.
// The lines are already broken and each ends in a line end.
inline constexpr std::string_view kManLeiras =
    "GEDCOM-fájlokat olvas bármely karakterkészletben, megmondja egy személy őseit,\n"
    "utódait, rokonságát, adatlapját, képet rajzol, és GEDCOM-fájlként ír ki\n"
    "családot és ágat.\n";
// The placeholder words of the usage line, without brackets, which kSugoEleje by contrast writes
// in place: "<parancs> [kapcsolók] fájlok...".
inline constexpr std::string_view kManParancs = "parancs";
inline constexpr std::string_view kManKapcsolok = "kapcsolók";
inline constexpr std::string_view kManFajlok = "fájlok...";

// A command's help: its name as the help writes it, its usage line, a line
// on what it does, and its whole help.
struct ParancsSugo {
  // The accented spelling, as in "ősök". The help promises that "osok" works too, so a lookup by
  // this field has to allow for missing accents.
  std::string_view nev;
  // Begins with the command's name but not with "csalfa", and may be shorter than the usage inside
  // `sugo`: that of kivonat ends its switches with "..." where the full help lists them.
  std::string_view hasznalat;
  // A phrase without a capital, a full stop or a line end, fit for one row of a list.
  std::string_view leiras;
  // Complete as it stands: it opens with "Használat: csalfa ..." and ends with a line end, so
  // nothing needs to be added when it is printed.
  std::string_view sugo;
};

// Lists its switches itself and does not take CSALFA_SUGO_BEMENET, whose --névfa and --apai this
// command does not have. The JSON lines still attach directly to that list, and the blank line
// after them closes it.
inline constexpr ParancsSugo kGedcom = {
    "gedcom", "gedcom [--anyai] [--szigorú] [--kódolás NÉV] BE.ged KI.csfa", "GEDCOM-fájlból személyfa-fájl",
    "Használat: csalfa gedcom [--anyai] [--szigorú] [--kódolás NÉV] [--json] BE.ged KI.csfa\n"
    "\n"
    "Beolvassa a GEDCOM-fájlt (5.5, 5.5.1 vagy 7.0), és személyfa-fájlként írja ki:\n"
    "a tagok a fájl INDI rekordjai, a fájl sorrendjében; egy tag értéke a születési\n"
    "éve és a neve. A szülő az apa (HUSB), --anyai esetén az anya (WIFE).\n"
    "\n"
    "  --anyai          az anyai vonal\n"
    "  --szigorú        bármely figyelmeztetés elutasítja a fájlt\n"
    "  --kódolás NÉV    ebben a karakterkészletben olvas, bármit mond a fájl fejléce\n" CSALFA_SUGO_JSON
    "\n"
    "A figyelmeztetések a hibacsatornára mennek, az összegzés a kimenetre.\n"
    "Elutasítás esetén KI.csfa változatlan marad. A BE.ged helyett - a szabványos\n"
    "bemenet.\n" CSALFA_SUGO_KI};

// The second line of the usage is indented to stand under the first switch. The JSON piece comes
// after a blank line here, since no list of switches goes before it.
inline constexpr ParancsSugo kGedcomba = {
    "gedcomba", "gedcomba [kapcsolók] FA KI.ged", "fafájl vagy GEDCOM-család GEDCOM-fájlként, más programoknak",
    "Használat: csalfa gedcomba [--névfa] [--apai|--anyai] [--szigorú] [--kódolás NÉV] [--json]\n"
    "                       FA.csfa|FA.ged KI.ged\n"
    "\n"
    "Kiírja a fát GEDCOM 5.5.1-fájlként (UTF-8), amelyet a családfaprogramok\n"
    "beolvasnak. GEDCOM-fájlból minden személyt a saját azonosítójával, azzal, amit\n"
    "az olvasó megtart róla: a nevét a vezetéknévvel perjelek között, a nemét, a\n"
    "születését és keresztelőjét, a halálát és temetését dátummal, ahogy a fájl\n"
    "írja, és hellyel; és a fájl minden családját a házassággal (vagy a jegyességgel)\n"
    "és a válással.\n"
    "A jegyzetek, források, képek és más események nem: egy ág mindennel együtt a\n"
    "kivonat parancs. --apai vagy --anyai esetén, és fafájlból, minden tag egy INDI\n"
    "rekord (@I<sorszám>@) a nevével és, ha nem 0, a születési évével; minden\n"
    "apa-anya pár, akinek gyereke van, egy FAM rekord; fafájlból a szülők az apák\n"
    "(HUSB), --anyai esetén az anyák (WIFE).\n"
    "\n"
    "A fafájl perjelet vagy sorvéget tartalmazó nevét, a GEDCOM-fájl sorvéget\n"
    "tartalmazó névrészét a GEDCOM nem tudja visszaadni: ilyenkor semmi sem íródik ki,\n"
    "KI.ged változatlan marad. A kimenet egészében íródik ki, vagy sehogy.\n"
    "\n" CSALFA_SUGO_JSON CSALFA_SUGO_KI};

inline constexpr ParancsSugo kKivonat = {
    "kivonat", "kivonat [--ősök I] [--utódok I] [--homokóra I] [--család I] ... FA.ged KI.ged",
    "egy ág GEDCOM-fájlként, mindazzal, amit a fájl róla tud",
    "Használat: csalfa kivonat [--szigorú] [--kódolás NÉV] [--ősök I] [--utódok I] [--homokóra I]\n"
    "                       [--család I] [--nemzedék N] [--házastársakkal] [--json] FA.ged KI.ged\n"
    "\n"
    "Kiírja a választott személyeket GEDCOM-fájlként (UTF-8), mindazzal, amit a fájl\n"
    "rögzít róluk, a fájl saját szavaival: minden INDI rekordjukat egészében, minden\n"
    "sorukkal, és minden FAM rekordot, amely két választottat köt össze (házaspárt,\n"
    "vagy szülőt és gyermeket). A sor, amely nem kiírt személyre vagy családra mutat,\n"
    "a rá épülő sorokkal kimarad; minden más rekord (SOUR, NOTE, OBJE, REPO, SUBM,\n"
    "...), amelyre kiírt sor mutat, egészében kiíródik. Az azonosítók a fájléival\n"
    "egyeznek. A fejléc a fájlé, CHAR UTF-8-cal, a csalfa forrásként és a mai\n"
    "dátummal.\n"
    "\n"
    "  --ősök I           az I. tag és ősei\n"
    "  --utódok I         az I. tag és utódai\n"
    "  --homokóra I       az I. tag, ősei és utódai\n"
    "  --család I         az I. tag családja (a vele szülő-kapcsolatokkal összefüggő tagok)\n"
    "  --nemzedék N       az ősök és utódok csak N nemzedékig\n"
    "  --házastársakkal   a választottak házastársai is\n"
    "  --szigorú          bármely figyelmeztetés elutasítja a fájlt\n"
    "  --kódolás NÉV      ebben a karakterkészletben olvas, bármit mond a fájl fejléce\n" CSALFA_SUGO_JSON
    "\n"
    "Több választás együtt az egyesítésük. A kimenet egészében íródik ki, vagy\n"
    "sehogy. A FA.ged helyett - a szabványos bemenet.\n" CSALFA_SUGO_KI CSALFA_SUGO_TAG};

// Takes no member, so CSALFA_SUGO_TAG is left out, and offers JSON but no table, so
// CSALFA_SUGO_TSV is too. The pieces used have to follow the switches in the usage line.
inline constexpr ParancsSugo kAdatok = {
    "adatok", "adatok [kapcsolók] FA", "tagok, kapcsolatok, összefüggő csoportok, nemzedékek, a legnagyobb csoport",
    "Használat: csalfa adatok [--névfa] [--apai|--anyai] [--szigorú] [--json] FA.csfa|FA.ged\n"
    "\n"
    "Kiírja a fa adatait: a tagok számát, a szülő-kapcsolatokat (apák és anyák), az\n"
    "összefüggő csoportokat (bármely szülő-kapcsolattal összefüggő tagok), a\n"
    "leghosszabb ősláncot nemzedékben, és a legnagyobb csoportot a legkisebb\n"
    "sorszámú, szülő nélküli tagjával.\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON};

// The prose ends with a line end and CSALFA_SUGO_BEMENET begins with another, which makes the
// blank line between them; adding one here would double it.
inline constexpr ParancsSugo kLista = {
    "lista", "lista [kapcsolók] FA", "a fa minden tagja, a bemutató listájának alakjában",
    "Használat: csalfa lista [--névfa] [--apai|--anyai] [--szigorú] [--json|--tsv] FA.csfa|FA.ged\n"
    "\n"
    "Kilistázza a fa minden tagját: sorszám, érték, szülő és ős-szülő. GEDCOM-fájlból\n"
    "az apai vonalat, --anyai esetén az anyait.\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TSV};

// The sum of the two distances decides: full siblings have both parents at 1 + 1 = 2. Since a
// member counts as its own ancestor, a parent and its child meet in the parent, at 0 + 1 = 1.
inline constexpr ParancsSugo kKozos = {
    "közös", "közös [kapcsolók] FA A B", "A és B legközelebbi közös őse",
    "Használat: csalfa közös [--névfa] [--apai|--anyai] [--szigorú] [--json|--tsv] FA.csfa|FA.ged A B\n"
    "\n"
    "Az A és a B tag legközelebbi közös ősei mindkét szülőn át: azok a közös ősök\n"
    "(egy tag önmaga őse is), amelyekig a két távolság összege a legkisebb, és hány\n"
    "nemzedéknyire vannak mindkettőtől.\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TSV CSALFA_SUGO_TAG};

// Distances start at the member itself, so --nemzedék 0 leaves only that member and --nemzedék 1
// adds the parents. An ancestor reached by two lines is listed once, at the shorter distance.
inline constexpr ParancsSugo kOsok = {
    "ősök", "ősök [kapcsolók] [--nemzedék N] FA I", "az I. tag és ősei, nemzedékenként",
    "Használat: csalfa ősök [--névfa] [--apai|--anyai] [--szigorú] [--nemzedék N] [--json|--tsv] FA I\n"
    "\n"
    "Az I. tag és minden őse egyszer, a legrövidebb távolság szerint, azon belül\n"
    "sorszám szerint: soronként a távolság és a tag; az I. tag 0 távolságra.\n"
    "\n"
    "  --nemzedék N  csak az N távolságon belüliek\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TSV
        CSALFA_SUGO_TAG};

// The mirror of kOsok, with the same switches and the same order of rows; a change to the wording
// of one usually belongs in the other.
inline constexpr ParancsSugo kUtodok = {
    "utódok", "utódok [kapcsolók] [--nemzedék N] FA I", "az I. tag és utódai, nemzedékenként",
    "Használat: csalfa utódok [--névfa] [--apai|--anyai] [--szigorú] [--nemzedék N] [--json|--tsv] FA I\n"
    "\n"
    "Az I. tag és minden utódja (bármelyik szülőjén át) egyszer, a legrövidebb\n"
    "távolság szerint, azon belül sorszám szerint: soronként a távolság és a tag.\n"
    "\n"
    "  --nemzedék N  csak az N távolságon belüliek\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TSV
        CSALFA_SUGO_TAG};

// The last operand is a pattern and not a member, so CSALFA_SUGO_TAG, which explains how a member
// is named, does not belong here.
inline constexpr ParancsSugo kKeres = {
    "keres", "keres [kapcsolók] FA MINTA", "a tagok, akiknek a neve tartalmazza a mintát",
    "Használat: csalfa keres [--névfa] [--apai|--anyai] [--szigorú] [--json|--tsv] FA MINTA\n"
    "\n"
    "Minden tag, akinek a neve (névfában a szava) tartalmazza a MINTA-t, kis- és\n"
    "nagybetűtől, ékezetektől függetlenül (a 'kovacs' megtalálja a 'Kovács'-ot is),\n"
    "sorszám szerint, végül a találatok száma.\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TSV};

// The quoted example has the form that RokonsagMondat and KozosOsokResz produce together, down to
// the semicolon and the full stop. If their wording changes, this sample has to follow.
inline constexpr ParancsSugo kRokon = {
    "rokon", "rokon [kapcsolók] FA A B", "A minden rokonsága B-vel, mondatokban",
    "Használat: csalfa rokon [--névfa] [--apai|--anyai] [--szigorú] [--út] [--json] FA A B\n"
    "\n"
    "Megmondja, milyen rokona A a B-nek, soronként egy mondatban: \"Kovács Márton\n"
    "(15) Fekete Ágnes (18) unokatestvére; közös ősök: Kovács János és Szabó\n"
    "Mária.\" GEDCOM-fájlnál minden rokonságot: előbb a vér szerintieket, minden\n"
    "nemzedékpárt, amelyen egy közös ős két, csak benne találkozó ágon összeköti\n"
    "őket (apja, nővére, féltestvére, másodunokatestvére, unokatestvérének\n"
    "gyermeke, ...), a közös ősökkel, A neme szerint, ahol a magyar nyelvnek külön\n"
    "szava van; aztán a házasságot, az örökbefogadást, a nevelést és a sógorságot\n"
    "(férje, örökbefogadó apja, nevelt lánya, apósa, volt sógora, mostohaapja,\n"
    "házastársának unokatestvére, unokaöccsének felesége, ...). Fafájlnál egyet,\n"
    "az első legközelebbi közös ős távolságaiból (szülője, unokája, testvére,\n"
    "unokatestvére, ...).\n"
    "  --út             minden rokonság alatt az útja: A-tól a közös ősig és le\n"
    "                   B-ig a személyek, soronként egy, a lépés szavával (apja,\n"
    "                   lánya, férje, ...)\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TAG};

// Names in prose the lines that the card's labels below stand for, and gives "nevei" and "élete"
// in brackets as headings; these two repeat the texts of kNevek and kElete.
inline constexpr ParancsSugo kAdatlap = {
    "adatlap", "adatlap [kapcsolók] FA I", "az I. tag adatlapja: adatai, szülei, testvérei, családjai",
    "Használat: csalfa adatlap [--névfa] [--apai|--anyai] [--szigorú] [--json] FA I\n"
    "\n"
    "GEDCOM-fájlnál a személy neve, neme, születése és keresztelője, halála és\n"
    "temetése magyarul írt dátummal és hellyel, apja, anyja, örökbefogadó és\n"
    "nevelőszülei, testvérei, féltestvérei, és minden családja a házasságok\n"
    "sorrendjében: a házastárs (vagy a jegyes), a házasság, a válás és a gyermekek;\n"
    "aztán amit a fájl még mond róla: minden neve (nevei), az élete dátumok\n"
    "sorrendjében, minden eseménye és tulajdonsága az életkorával (élete), a\n"
    "jegyzetei, a forrásai számozva, a médiái és a társított személyek. Fafájlnál a\n"
    "tag, a szülője, a testvérei és a gyermekei.\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_JSON CSALFA_SUGO_TAG};

// The only command here without the JSON lines. The values it lists for --elrendezés and
// --formátum appear again in kElrendezesErtekei and kFormatumErtekei, and the limit of 1000
// members is plain text that has to agree with the code that picks the layout.
inline constexpr ParancsSugo kKep = {
    "kép", "kép [kapcsolók] [--család I|--ősök I|--utódok I|--rokon A B] FA KI.dot|KI.svg|KI.png|KI.html",
    "a fa (vagy egy része) képe, Graphviz-zel, vagy bejárható weblapként",
    "Használat: csalfa kép [--névfa] [--apai|--anyai] [--szigorú]\n"
    "                 [--család I|--ősök I|--utódok I|--rokon A B]\n"
    "                 [--elrendezés dot|saját] [--formátum F] FA KI.dot|KI.svg|KI.png|KI.html|-\n"
    "\n"
    "Megrajzolja a fát felülről lefelé, az ős-szülőktől kezdve. A .dot kimenet\n"
    "Graphviz DOT-szöveg; a .svg és a .png képet a Graphviz programjai\n"
    "készítik (Debian-csomag: graphviz). GEDCOM-fájlból mindkét szülőt rajzolja,\n"
    "minden családot egy kis pontként, amelyhez a házastársak és a gyermekek\n"
    "kapcsolódnak.\n"
    "\n"
    "A .html egyetlen, önálló weblap a család térképével, bármely böngészőben,\n"
    "hálózat nélkül, bármekkora családhoz: húzással mozgatható, görgővel és +/-\n"
    "gombbal nagyítható, keresés név szerint (mint a keres), egy tagra kattintva\n"
    "látszanak az ősei, az utódai és az adatlapja, és homokóra-ábrát mutat; a cím\n"
    "végén #n<sorszám> egy tagra mutat.\n"
    "\n"
    "  --család I   csak az I. tag családja (a vele szülő-kapcsolatokkal összefüggő tagok)\n"
    "  --ősök I     csak az I. tag és ősei\n"
    "  --utódok I   csak az I. tag és utódai\n"
    "  --rokon A B  A és B minden rokonságának személyei (a rokon parancs útjai),\n"
    "               a közös ősök és ők ketten kiemelve (GEDCOM-fájlból)\n"
    "  --elrendezés dot|saját\n"
    "               ki rendezi el a .dot, .svg és .png képet: a Graphviz dot\n"
    "               programja, vagy a csalfa maga (a Graphviz neato -n2 rajzolja\n"
    "               meg); alapesetben 1000 tagig a dot, fölötte a csalfa. A .html\n"
    "               lapot mindig a csalfa rendezi el.\n"
    "  --formátum dot|svg|png|html\n"
    "               a kép formátuma, ha nem a kiterjesztése mondja meg; a KI\n"
    "               helyett - a szabványos kimenet, alapesetben DOT-szöveggel\n" CSALFA_SUGO_BEMENET CSALFA_SUGO_TAG};

#undef CSALFA_SUGO_BEMENET
#undef CSALFA_SUGO_JSON
#undef CSALFA_SUGO_TSV
#undef CSALFA_SUGO_KI
#undef CSALFA_SUGO_TAG
#undef CSALFA_SUGO_KILEPES

// What a command expects on its command line, for the message when the
// words are not so many.
inline constexpr std::string_view kEgyFa = "egy fafájlt";
// These phrases stand in the accusative, because ParancsVar puts them before "vár": this one gives
// "a parancs egy fafájlt és egy tagot vár".
inline constexpr std::string_view kFaEsTag = "egy fafájlt és egy tagot";
inline constexpr std::string_view kFaEsKetTag = "egy fafájlt és két tagot";
inline constexpr std::string_view kFaEsMinta = "egy fafájlt és egy mintát";
inline constexpr std::string_view kFaEsKimenet = "egy fafájlt és egy kimeneti fájlt";
// In the nominative, unlike its neighbours: it fits HianyzikUtana, as in "a --rokon után hiányzik
// két tag", and would be wrong in ParancsVar.
inline constexpr std::string_view kKetTag = "két tag";
// The input comes first and the output second, the order of the operands on the command line; the
// same holds for the two phrases below that name a GEDCOM output.
inline constexpr std::string_view kGedcomEsFa = "egy GEDCOM-fájlt és egy kimeneti fafájlt";
inline constexpr std::string_view kFaEsGedcom = "egy fát és egy kimeneti GEDCOM-fájlt";
inline constexpr std::string_view kGedcomEsGedcom = "egy GEDCOM-fájlt és egy kimeneti GEDCOM-fájlt";
// The values switches take, for the message when one is missing.
inline constexpr std::string_view kKodolasNeve = "a kódolás neve";
// Carries its own article, since HianyzikUtana adds one only to the switch: "a --nemzedék után
// hiányzik a nemzedékek száma".
inline constexpr std::string_view kNemzedekekSzama = "a nemzedékek száma";
inline constexpr std::string_view kTagSorszama = "a tag sorszáma";
// Reads both as what is missing after a switch and as the list of known values in IsmeretlenErtek.
// A new layout has to be added here and in the help of kép.
inline constexpr std::string_view kElrendezesErtekei = "dot vagy saját";
inline constexpr std::string_view kFormatumErtekei = "dot, svg, png vagy html";
// A bare noun for the `mi` of IsmeretlenErtek: with "x" and the values above it gives "ismeretlen
// elrendezés: 'x' (ismertek: dot vagy saját)".
inline constexpr std::string_view kElrendezes = "elrendezés";
inline constexpr std::string_view kFormatum = "formátum";

// ---------------------------------------------------------------------------
// The card: the label of each line, and its words.

inline constexpr std::string_view kSzemely = "személy";
// The labels are in lower case and have neither colon nor padding, so the code that lays out the
// card adds both. Padding has to count characters and not bytes, as the accented letters are
// longer in UTF-8.
inline constexpr std::string_view kNev = "név";
inline constexpr std::string_view kNeme = "neme";
inline constexpr std::string_view kSzuletes = "születés";
inline constexpr std::string_view kKereszteles = "keresztelő";
inline constexpr std::string_view kHalal = "halál";
inline constexpr std::string_view kTemetes = "temetés";
inline constexpr std::string_view kApa = "apa";
inline constexpr std::string_view kAnya = "anya";
// For a parent whose role as father or mother is not told apart, as in a tree file, where a member
// has a single parent.
inline constexpr std::string_view kSzulo = "szülő";
inline constexpr std::string_view kTestver = "testvér";
inline constexpr std::string_view kFeltestver = "féltestvér";
inline constexpr std::string_view kHazastars = "házastárs";
inline constexpr std::string_view kHazassag = "házasság";
// The engagement as an event, while kJegyes below names the person engaged; kHazassag and
// kHazastars differ in the same way.
inline constexpr std::string_view kJegyesseg = "jegyesség";
inline constexpr std::string_view kJegyes = "jegyes";
inline constexpr std::string_view kValas = "válás";
inline constexpr std::string_view kGyermek = "gyermek";
// Kept apart from kGyermek so that a child's line tells how it belongs to the family;
// kNeveltGyermek does the same for a foster child.
inline constexpr std::string_view kOrokbefogadottGyermek = "örökbefogadott gyermek";
inline constexpr std::string_view kNeveltGyermek = "nevelt gyermek";
// A sex in words: the card's "neme" line.
inline constexpr std::string_view kFerfi = "férfi";
// The Hungarian word for a woman, not a denial. The text for an event that did not happen is
// kNemVolt.
inline constexpr std::string_view kNo = "nő";
// Says that the sex is something other than male or female, while kIsmeretlen says that it is not
// known; the two should not be merged.
inline constexpr std::string_view kEgyebNem = "egyéb";
inline constexpr std::string_view kIsmeretlen = "ismeretlen";
// An event the file records without a date or a place.
inline constexpr std::string_view kIgen = "igen";

// The card's parent families beside the birth family, by how the person
// belongs to them.
inline constexpr std::string_view kOrokbefogadoApa = "örökbefogadó apa";
// The parent labels come in pairs, father and mother, so a change of wording has to be made to
// both.
inline constexpr std::string_view kOrokbefogadoAnya = "örökbefogadó anya";
inline constexpr std::string_view kNeveloapa = "nevelőapa";
inline constexpr std::string_view kNeveloanya = "nevelőanya";
inline constexpr std::string_view kPecseteltApa = "pecsételés szerinti apa";
inline constexpr std::string_view kPecseteltAnya = "pecsételés szerinti anya";
// Names the family and not a parent, so it has no counterpart for father and mother; it covers a
// bond that none of the pairs above describes.
inline constexpr std::string_view kMasSzuloiCsalad = "más szülői család";
// A link's standing (GEDCOM 7's STAT), in words: CHALLENGED, DISPROVEN, PROVEN.
std::string_view Statusz(std::string_view stat);

// The card's every name, its parts, and the headings of its later parts.
inline constexpr std::string_view kNevek = "nevei";
// The parts of a name, each a label of its own. kElotag is what stands before the whole name,
// while kVezeteknevElotag belongs to the surname alone.
inline constexpr std::string_view kBecenev = "becenév";
inline constexpr std::string_view kElotag = "előtag";
inline constexpr std::string_view kUtotag = "utótag";
inline constexpr std::string_view kVezeteknevElotag = "vezetéknév-előtag";
inline constexpr std::string_view kForditas = "fordítás";
// A heading over the events of a life. It shares its word with the function Elete in Szemelyek.h,
// which writes a life in short, but has no other tie to it.
inline constexpr std::string_view kElete = "élete";
inline constexpr std::string_view kJegyzetek = "jegyzetek";
inline constexpr std::string_view kForrasok = "források";
inline constexpr std::string_view kMediak = "médiák";
inline constexpr std::string_view kTarsitasok = "társított személyek";
// A NAME's TYPE in words ("married" "házassági név"); the file's word for
// one of none of the kinds.
std::string NevTipusa(std::string_view tipus);

// A fact's label by its GEDCOM tag: "OCCU" "foglalkozás"; a file's own tag
// ("_MILT") is its own label.
std::string_view TenyCimkeje(std::string_view cimke);
inline constexpr std::string_view kNemVolt = "nem volt";  // GEDCOM 7's NO: the event did not happen
// Words for an entry in the parent's life, not in the child's; the child's own birth has the label
// kSzuletes.
inline constexpr std::string_view kGyermekSzuletese = "gyermeke született";
inline constexpr std::string_view kOka = "oka";
inline constexpr std::string_view kUgyintezo = "ügyintéző";
// Labels an age that the file itself states, so that it can be told from one written by Evesen.
inline constexpr std::string_view kKorAFajlban = "kor a fájl szerint";
inline constexpr std::string_view kAki = "kivel";
// An age on a card: "32 évesen", "kb. 32 évesen".
std::string Evesen(int ev, bool korul);
// A source's parts on a card.
inline constexpr std::string_view kSzerzo = "szerző";
inline constexpr std::string_view kKiadas = "kiadás";
// The place inside a source, such as a page number. The constants that begin with kOldal further
// down are the words of the web page and have nothing to do with it.
inline constexpr std::string_view kOldal = "hely a forrásban";
inline constexpr std::string_view kMinoseg = "megbízhatóság";
// The same word as kFormatum, but as a label on the card; kFormatum goes into the message about an
// unknown value. Being two constants, they can be reworded separately.
inline constexpr std::string_view kFormatumCimke = "formátum";
// How much a citation is worth (QUAY 0..3).
std::string_view Minosege(int quay);

// ---------------------------------------------------------------------------
// Kinship in sentences, of A and B as "<name> (<index>)".

// "<A> <B> <words>."
std::string RokonsagMondat(std::string_view a, std::string_view b, std::string_view szavak);
// "<A> és <B> nem rokonok."
std::string NemRokonokMondat(std::string_view a, std::string_view b);
// What follows a line's words: "; közös ősök: <A> és <B>, <C>, ...", a
// couple's names joined by "és", more than the three given by "...".
std::string KozosOsokResz(const std::vector<std::string>& csoportok, bool tobb);
// The last line where the search of lines of blood stopped at its bound.
inline constexpr std::string_view kTovabbiVonalak = "(további vonalak lehetnek)";
// "<A> ugyanaz a személy."
std::string UgyanazMondat(std::string_view a);
// How a member without a name is written in a sentence.
inline constexpr std::string_view kNevtelen = "névtelen";
// The words of the JSON answer where there is no kinship, or one person.
inline constexpr std::string_view kNemRokonok = "nem rokonok";
// UgyanazMondat writes the same words after a name and closes them with a full stop; here they
// stand alone, so the two have to be changed together.
inline constexpr std::string_view kUgyanaz = "ugyanaz a személy";

// ---------------------------------------------------------------------------
// What adatok, közös and keres write.

inline constexpr std::string_view kTagok = "tagok";
// These labels follow the same form as the card's, lower case and without a colon, and are in the
// plural because a count comes with them.
inline constexpr std::string_view kKapcsolatok = "kapcsolatok";
inline constexpr std::string_view kCsoportok = "összefüggő csoportok";
inline constexpr std::string_view kNemzedekek = "nemzedékek";
inline constexpr std::string_view kLegnagyobbCsoport = "legnagyobb csoport";
// A heading for two things at once, the member and its ancestor, joined by a comma in one text.
inline constexpr std::string_view kTagOse = "tag, őse";
inline constexpr std::string_view kNincsKozosOs = "nincs közös ős";
inline constexpr std::string_view kKozosOs = "közös ős";
inline constexpr std::string_view kTavolsag = "távolság";
// The bare conjunction without spaces, so whoever joins two names with it adds a space on each
// side. NemRokonokMondat has its own copy with the spaces included.
inline constexpr std::string_view kEs = "és";
inline constexpr std::string_view kNemzedek = "nemzedék";
inline constexpr std::string_view kTalalatok = "találatok";
// The summary's names of what was written, by gedcom, gedcomba and kivonat.
inline constexpr std::string_view kSzemelyek = "személyek";
// Plural nouns for the counts of a summary. They differ from the singular labels of the card, such
// as kSzemely, and cannot stand in for them.
inline constexpr std::string_view kCsaladok = "családok";
inline constexpr std::string_view kFigyelmeztetesek = "figyelmeztetések";
inline constexpr std::string_view kRekordok = "rekordok";

// ---------------------------------------------------------------------------
// Messages: what went wrong, a sentence each.

// The reason of system error `errno` (ENOENT, EACCES, ...): the common ones
// in Hungarian, any other in the system's own words.
std::string RendszerOk(int hibakod);

// The messages begin in lower case and have no full stop, so a program or file name can go before
// them and a reason after them.
inline constexpr std::string_view kHianyzikAParancs = "hiányzik a parancs";
// A sentence of its own with a capital, meant for a separate line and not for joining to a
// message.
inline constexpr std::string_view kLasdASugot = "Lásd: csalfa --help";
// A constant view of static text, so that naming this failure needs no memory of its own, unlike
// the functions that build a std::string.
inline constexpr std::string_view kNincsElegMemoria = "nincs elég memória";
// Ends with a colon and a space because a reason is to be appended directly.
inline constexpr std::string_view kVaratlanHiba = "váratlan hiba: ";
inline constexpr std::string_view kKimenetNemIrhato = "a kimenet nem írható";
inline constexpr std::string_view kValtozatlan = " változatlan";
inline constexpr std::string_view kGedcomElutasitva = "a GEDCOM-fájl elutasítva";
inline constexpr std::string_view kUresKimenetiNev = "üres a kimeneti fájl neve";
inline constexpr std::string_view kJsonEsTsv = "a --json és a --tsv együtt nem érvényes";
// The switches here are fixed, so their articles are written by hand: "az" before --apai and
// --anyai, "a" before --json and --tsv in the message above.
inline constexpr std::string_view kApaiEsAnyai = "az --apai és az --anyai együtt nem érvényes";
// Names every switch that chooses a part of the picture. A further one has to be added here and to
// the usage of kép.
inline constexpr std::string_view kEgyRajz =
    "a --család, az --ősök, az --utódok és a --rokon közül csak egy adható meg";
inline constexpr std::string_view kRokonGedcom = "a --rokon mindkét szülőn át olvasott GEDCOM-fájlt vár";
// The switches offered are the selecting ones of kivonat; --nemzedék and --házastársakkal are
// missing on purpose from the list, as they only limit or widen a selection.
inline constexpr std::string_view kKivonatMibol =
    "a kivonathoz az --ősök, az --utódok, a --homokóra vagy a --család kell";
inline constexpr std::string_view kHtmlElrendezes =
    "a .html lapot mindig a csalfa rendezi el; az --elrendezés dot a .dot, .svg és .png képekhez való";

// "nincs ilyen parancs: <word>"; the nearest command follows.
std::string NincsIlyenParancs(std::string_view szo);
// "; erre gondolt: <word>?"
std::string ErreGondolt(std::string_view szo);
// This and the next messages take a switch's name with its hyphens, as it should be shown; the
// article, where the sentence has one, is worked out inside.
std::string IsmeretlenKapcsolo(std::string_view nev);
std::string TobbszorSzerepel(std::string_view nev);
// `szo` is the value that was given although the switch takes none; it is shown without quotes.
std::string NemVarErteket(std::string_view nev, std::string_view szo);
std::string HianyzikUtana(std::string_view nev, std::string_view mi);
std::string ParancsVar(std::string_view mik);
// For a value that has to be 0 or a positive whole number. `szo` is put in quotes, so an empty or
// blank value can still be seen in the message.
std::string NemNemnegativ(std::string_view nev, std::string_view szo);
std::string IsmeretlenErtek(std::string_view mi, std::string_view szo, std::string_view ismertek);
std::string IsmeretlenKodolas(std::string_view szo, std::string_view ismertek);
// "a(z) <switch> csak GEDCOM-fájlra érvényes: <file>", "--névfa" refused on one.
std::string CsakGedcomra(std::string_view kapcsolo, std::string_view fajl);
std::string NevfaGedcomra(std::string_view fajl);
// For a word that is no whole number at all; a whole number outside the members goes to
// SorszamKivul, which also tells the user how to look an index up.
std::string NemEgeszSorszam(std::string_view szo);
std::string SorszamKivul(int n, std::string_view szo);
// The argument has to arrive with its quotes, since none are added here; TobbSzemelyIllik expects
// the same, while NincsIlyenAzonosito takes a bare identifier.
std::string NincsIlyenSzemely(std::string_view idezett);
std::string NincsIlyenAzonosito(std::string_view azon);
std::string TobbSzemelyIllik(std::string_view idezett);
// `db` is the number of warnings. The text names --szigorú as the cause, so it fits only a refusal
// made under that switch.
std::string FigyelmeztetesMiattElutasitva(std::size_t db);
std::string KimenetBemenet(std::string_view fajl);
std::string KivonatGedcombol(std::string_view fajl);
// The extensions are written into the sentence and have to match kFormatumErtekei, which lists the
// same four without their dots.
std::string KiterjesztesKell(std::string_view fajl);
// A hint and not an error: it gives the count and then the switches that would make the picture
// smaller.
std::string SokTag(std::size_t db);
std::string Elrendezese(std::size_t db);
std::string DotRajzolja(std::size_t db);
// The size is expected in MiB already; no conversion is made, so a count of bytes would be printed
// as it is, with the wrong unit after it.
std::string Olvasasa(std::string_view fajl, std::size_t mib);
// `cel` names the output that stays as it was, so the message is true only if nothing has been
// written to it yet.
std::string OlvasasKozbenMegvaltozott(std::string_view fajl, std::string_view cel);
// A program the tool runs (Graphviz's): cannot be found, drew nothing,
// failed; a pipe or a thread for it.
std::string ProgramNemTalalhato(std::string_view nev);
std::string ProgramNemRajzolt(std::string_view nev);
// `ok` is the finished text of a reason, for which RendszerOk can turn an errno into words.
std::string ProgramNemIndithato(std::string_view nev, std::string_view ok);
// The number is shown in brackets after the sentence. The overload below gives the same sentence
// without it.
std::string ProgramHibavalAllt(std::string_view nev, int kod);
std::string ProgramHibavalAllt(std::string_view nev);
std::string ProgramKimeneteNemOlvashato(std::string_view nev, std::string_view ok);
std::string IroSzalNemIndithato(std::string_view nev);
inline constexpr std::string_view kCsoNemHozhatoLetre = "a cső nem hozható létre";
// Temporary files and the standard streams.
inline constexpr std::string_view kNincsIdeiglenesMappa = "nincs mappa ideiglenes fájlnak: ";
// Has no colon at its end, unlike kNincsIdeiglenesMappa above, so a caller with a reason to add
// has to supply the separator.
inline constexpr std::string_view kIdeiglenesNemHozhato = "az ideiglenes fájl nem hozható létre";
inline constexpr std::string_view kIdeiglenesNemIrhato = "az ideiglenes fájl nem írható";
// The leading "-" is the name under which the user gave the standard input, in the place where
// other messages have the file's name.
inline constexpr std::string_view kBemenetNemOlvashato = "-: a szabványos bemenet nem olvasható";
// This and the next constant are subjects, and kNemOlvashato and kNemTarolhato are their
// predicates with a leading space: together they give "a szabványos bemenet nem olvasható" or "a
// fájl nem tárolható".
inline constexpr std::string_view kASzabvanyosBemenet = "a szabványos bemenet";
inline constexpr std::string_view kAFajl = "a fájl";
inline constexpr std::string_view kNemOlvashato = " nem olvasható";
inline constexpr std::string_view kNemTarolhato = " nem tárolható";
inline constexpr std::string_view kFajlNemOlvashato = "a fájl nem olvasható";
// Ends ready for a reason to be appended, while the next one is complete without any.
inline constexpr std::string_view kKimenetNemOlvashatoVissza = "-: a kimenet nem olvasható vissza: ";
inline constexpr std::string_view kKimenetNemIrhatoKotojel = "-: a kimenet nem írható";
// Tree files, as the demonstration's loader speaks of them.
inline constexpr std::string_view kFeltoltes = "feltöltés.";
// The second half promises an unchanged tree, so it may be shown only when a failed load has left
// the old one in place; kMentesSikertelen promises the same of the file.
inline constexpr std::string_view kFeltoltesSikertelen = "!!! A feltöltés sikertelen. Változatlan CsalFa. !!!";
inline constexpr std::string_view kMentes = "mentés.";
inline constexpr std::string_view kMentesSikertelen = "!!! A mentés sikertelen. A fájl változatlan. !!!";
// "figyelmeztetés: az <i>. tag értékében nem UTF-8 bájtok állnak, helyettük U+FFFD"
std::string NemUtf8Ertek(int i);
// "figyelmeztetés: és még <db> ilyen tag"
std::string EsMegIlyenTag(std::size_t db);
// GEDZIP files.
std::string GedzipNemOlvashato(std::string_view fajl, std::string_view ok);
// The archive could be opened but holds no gedcom.ged; an archive that cannot be read and an entry
// that cannot be read have messages of their own beside it.
std::string GedzipNincsGedcom(std::string_view fajl);
std::string GedzipGedcomNemOlvashato(std::string_view fajl, std::string_view ok);
std::string GedzipNemTarolhato(std::string_view fajl);
// Besides the reason it tells the way out: the gedcom.ged inside can be read once it has been
// unpacked by other means.
std::string GedzipLibzipNelkul(std::string_view fajl);

// ---------------------------------------------------------------------------
// The page: its buttons, labels and words.

inline constexpr std::string_view kOldalKereses = "Keresés név szerint";
// The page's words begin with a capital where they stand alone as a button or a hint;
// kOldalTalalat does not, as it reads on after a number.
inline constexpr std::string_view kOldalNagyitas = "Nagyítás";
inline constexpr std::string_view kOldalKicsinyites = "Kicsinyítés";
inline constexpr std::string_view kOldalEgeszCsalad = "Egész család";
inline constexpr std::string_view kOldalHomokora = "Homokóra";
inline constexpr std::string_view kOldalNemzedek = "Nemzedék";
inline constexpr std::string_view kOldalVissza = "Vissza a térképhez";
inline constexpr std::string_view kOldalRajz = "A család rajza";
// In the singular, as Hungarian keeps the noun after a number: "3 találat". The plural kTalalatok
// is a label and does not fit there.
inline constexpr std::string_view kOldalTalalat = "találat";

}  // namespace eszkoz::szoveg

#endif  // ESZKOZ_SZOVEGEK_H
