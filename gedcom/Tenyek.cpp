// Every fact of a person read from its record's lines, those of its families and of the records they point to.
#include <gedcom/Tenyek.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Ertekek.h"
#include "gedcom/Szoveg.h"

namespace gedcom {
namespace {

using Sorok = std::span<const RekordSor>;

// The lines under line i (of a deeper level), i excluded.
Sorok Alatta(Sorok s, std::size_t i) {
  // Lines stand in file order, so everything under line i is the unbroken run of deeper lines
  // after it, ended by the first line at its level or above. With levels 1 2 3 2 1 and i = 0, j
  // stops at 4 and the three lines between are returned. A line with nothing under it gives an
  // empty span.
  std::size_t j = i + 1;
  while (j < s.size() && s[j].szint > s[i].szint) ++j;
  // The result is a view into the caller's lines, so the vector that holds them must outlive it.
  return s.subspan(i + 1, j - i - 1);
}

// Calls f(line, its lines) for each line of `s` one level below `szint`.
template <class F>
void Mindegyik(Sorok s, int szint, F&& f) {
  // Deeper lines are stepped over by the level test but still reach f inside the span of the line
  // they belong to. With szint 0 and lines at levels 0 1 2 1, f runs twice, the first time with
  // one line under it.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].szint == szint + 1) f(s[i], Alatta(s, i));
  }
}

// "@I1@" is a pointer. "@@x@" begins with an escaped @ and "@#DJULIAN@" is a calendar escape, so
// the second character rules both out. The length test comes first because v[1] is read.
bool MutatoE(std::string_view v) {
  v = Vagott(v);
  return v.size() >= 3 && v.front() == '@' && v.back() == '@' && v[1] != '@' && v[1] != '#';
}

// Fills one SzemelyTenyei from the lines of a person and its families. The source list in t_ is
// shared by the whole reading: Forrasa only appends to it and hands out positions, so numbers
// already stored in facts and names stay valid. Reordering or removing entries would break them.
class Olvaso {
 public:
  Olvaso(const Olvasottak& o, SzemelyTenyei& t) : o_(o), t_(t) {}

  // A value as the person reads it: GEDCOM's doubled @ read as one, bytes
  // that are not UTF-8 made U+FFFD, trimmed.
  std::string Ertek(std::string_view v) const {
    std::string ki;
    // GEDCOM 7 doubles only an @ that begins a value or one of its lines:
    // as 5.5.1 writes it first.
    v = Vagott(v);
    if (o_.het && v.find('@') != std::string_view::npos) {
      Resz(HetesKukacok(v), ki);
    } else {
      Resz(v, ki);
    }
    if (!csalfa::detail::Utf8E(ki)) ki = csalfa::detail::Utf8Javitott(ki);
    return ki;
  }

  // A NOTE or SNOTE: its text, or the text of the record it points to.
  std::string Jegyzet(const RekordSor& s) const {
    if (!MutatoE(s.ertek)) return Ertek(s.ertek);
    // Only one step is followed: the record's own value is taken as text even if it looks like a
    // pointer, so records that point at each other cannot loop. A pointer to no record gives an
    // empty string, which the callers drop.
    const std::vector<RekordSor> r = o_.rekordsorok.Rekord(Vagott(s.ertek));
    return r.empty() ? std::string() : Ertek(r.front().ertek);
  }

  // The notes under a structure.
  void Jegyzetek(Sorok s, int szint, std::vector<std::string>& ki) const {
    // szint is the level of the structure itself; only notes directly below it count, not those of
    // a structure nested deeper.
    Mindegyik(s, szint, [&](const RekordSor& j, Sorok) {
      if (j.cimke == "NOTE" || j.cimke == "SNOTE") {
        if (std::string szoveg = Jegyzet(j); !szoveg.empty()) ki.push_back(std::move(szoveg));
      }
    });
  }

  // A citation's number in the person's list, from 1, added if it is new.
  int Forrasa(const RekordSor& s, Sorok alatta) {
    // f is filled completely, from the source record and then from the citation's own lines,
    // before it is looked up, since the search compares whole citations.
    Idezes f;
    if (MutatoE(s.ertek)) {
      f.azon = std::string(Vagott(s.ertek));
      const std::vector<RekordSor> r = o_.rekordsorok.Rekord(f.azon);
      Mindegyik(r, 0, [&](const RekordSor& l, Sorok) {
        if (l.cimke == "TITL") f.cim = Ertek(l.ertek);
        // TITL wins whichever comes first in the record: ABBR fills only an empty title, while
        // TITL overwrites.
        if (l.cimke == "ABBR" && f.cim.empty()) f.cim = Ertek(l.ertek);
        if (l.cimke == "AUTH") f.szerzo = Ertek(l.ertek);
        if (l.cimke == "PUBL") f.kiado = Ertek(l.ertek);
        if (l.cimke == "TEXT" && f.szoveg.empty()) f.szoveg = Ertek(l.ertek);
      });
    } else {
      f.szoveg = Ertek(s.ertek);
    }
    const int szint = s.szint;
    for (std::size_t i = 0; i < alatta.size(); ++i) {
      const RekordSor& l = alatta[i];
      if (l.szint != szint + 1) continue;
      if (l.cimke == "PAGE") f.oldal = Ertek(l.ertek);
      if (l.cimke == "QUAY") {
        const std::string q = Ertek(l.ertek);
        // Only a single digit from 0 to 3 is taken, so "2" gives 2, while "12" or "high" leaves
        // the field as it was.
        if (q.size() == 1 && q[0] >= '0' && q[0] <= '3') f.minoseg = q[0] - '0';
      }
      // Text quoted in the citation, here or under DATA, replaces the text taken from the source
      // record; where there are several, the last stands.
      if (l.cimke == "TEXT") f.szoveg = Ertek(l.ertek);
      if (l.cimke == "DATA") {
        Mindegyik(Alatta(alatta, i), l.szint, [&](const RekordSor& d, Sorok) {
          if (d.cimke == "TEXT") f.szoveg = Ertek(d.ertek);
        });
      }
    }
    Jegyzetek(alatta, szint, f.jegyzetek);
    // Positions count from 0 and numbers from 1: a match at index 0 returns 1, and a new citation
    // added to a list of three returns 4.
    const auto van = std::find(t_.forrasok.begin(), t_.forrasok.end(), f);
    if (van != t_.forrasok.end()) return static_cast<int>(van - t_.forrasok.begin()) + 1;
    t_.forrasok.push_back(std::move(f));
    return static_cast<int>(t_.forrasok.size());
  }

  void Forrasok(Sorok s, int szint, std::vector<int>& ki) {
    Mindegyik(s, szint, [&](const RekordSor& l, Sorok alatta) {
      if (l.cimke == "SOUR") ki.push_back(Forrasa(l, alatta));
    });
  }

  Media MediaOf(const RekordSor& s, Sorok alatta) const {
    Media m;
    const auto olvas = [&](Sorok sorok, int szint) {
      Mindegyik(sorok, szint, [&](const RekordSor& l, Sorok al) {
        // The first file with a name is kept, and a later FILE is passed over together with the
        // FORM and TITL under it.
        if (l.cimke == "FILE" && m.fajl.empty()) {
          m.fajl = Ertek(l.ertek);
          // 5.5.1 and 7.0 write FORM and TITL under FILE.
          Mindegyik(al, l.szint, [&](const RekordSor& f, Sorok) {
            if (f.cimke == "FORM" && m.formatum.empty()) m.formatum = Ertek(f.ertek);
            if (f.cimke == "TITL" && m.cim.empty()) m.cim = Ertek(f.ertek);
          });
        }
        if (l.cimke == "FORM" && m.formatum.empty()) m.formatum = Ertek(l.ertek);
        if (l.cimke == "TITL" && m.cim.empty()) m.cim = Ertek(l.ertek);
      });
    };
    if (MutatoE(s.ertek)) {
      const std::vector<RekordSor> r = o_.rekordsorok.Rekord(Vagott(s.ertek));
      olvas(r, 0);
    }
    // The lines under the link are read after the record's, and each field keeps its first value,
    // so they only fill what the record left empty. An object written in place has these lines
    // alone.
    olvas(alatta, s.szint);
    return m;
  }

  void Mediak(Sorok s, int szint, std::vector<Media>& ki) const {
    Mindegyik(s, szint, [&](const RekordSor& l, Sorok alatta) {
      if (l.cimke == "OBJE") ki.push_back(MediaOf(l, alatta));
    });
  }

  Teny TenyOf(const RekordSor& s, Sorok alatta) {
    Teny t;
    t.sor = s.sor;
    // "NO MARR" becomes a fact with the tag MARR and nemTortent set, its value left empty, so
    // whoever looks for a tag must check nemTortent too.
    if (s.cimke == "NO") {
      t.cimke = std::string(Vagott(s.ertek));
      t.nemTortent = true;
    } else {
      t.cimke = std::string(s.cimke);
      t.ertek = Ertek(s.ertek);
    }
    Mindegyik(alatta, s.szint, [&](const RekordSor& l, Sorok al) {
      const std::string_view c = l.cimke;
      if (c == "TYPE") t.tipus = Ertek(l.ertek);
      // Once a date is held, later DATE lines are ignored with their PHRASE, so the phrase is not
      // taken from a date that was passed over.
      if (c == "DATE" && t.datum.empty()) {
        Egyszeres(l.ertek, t.datum);
        Mindegyik(al, l.szint, [&](const RekordSor& p, Sorok) {
          if (p.cimke == "PHRASE") t.datumFrazis = Ertek(p.ertek);
        });
      }
      if (c == "PLAC" && t.hely.empty()) t.hely = Ertek(l.ertek);
      if (c == "AGE") t.kor = Ertek(l.ertek);
      if (c == "CAUS") t.ok = Ertek(l.ertek);
      if (c == "AGNC") t.ugynokseg = Ertek(l.ertek);
      if (c == "FAMC") {
        t.csalad = std::string(Vagott(l.ertek));
        Mindegyik(al, l.szint, [&](const RekordSor& a, Sorok) {
          if (a.cimke == "ADOP") t.orokbefogado = Ertek(a.ertek);
        });
      }
    });
    Jegyzetek(alatta, s.szint, t.jegyzetek);
    Forrasok(alatta, s.szint, t.forrasok);
    return t;
  }

  NevTeny NevOf(const RekordSor& s, Sorok alatta) {
    NevTeny n;
    n.ertek = Ertek(s.ertek);
    std::string surn;
    std::string givn;
    Mindegyik(alatta, s.szint, [&](const RekordSor& l, Sorok al) {
      const std::string_view c = l.cimke;
      // SURN and GIVN are held aside until the whole name has been split, because the split writes
      // the same two fields and would overwrite them.
      if (c == "SURN") surn = Ertek(l.ertek);
      if (c == "GIVN") givn = Ertek(l.ertek);
      if (c == "NPFX") n.elotag = Ertek(l.ertek);
      if (c == "NSFX") n.utotag = Ertek(l.ertek);
      if (c == "NICK") n.becenev = Ertek(l.ertek);
      if (c == "SPFX") n.vezeteknevElotag = Ertek(l.ertek);
      if (c == "LANG") n.nyelv = Ertek(l.ertek);
      if (c == "TYPE") {
        n.tipus = Ertek(l.ertek);
        Mindegyik(al, l.szint, [&](const RekordSor& p, Sorok) {
          if (p.cimke == "PHRASE") n.tipusFrazis = Ertek(p.ertek);
        });
      }
      // A translation is read as a name of its own, with its own pieces and notes; its sources go
      // into the same shared list. The recursion ends because each call gets only the lines under
      // its TRAN.
      if (c == "TRAN") n.forditasok.push_back(NevOf(l, al));
    });
    const std::string nev = Nev(n.ertek);
    // The first character is dropped; the test for empty is needed because substr(1) of an empty
    // string throws.
    n.nev = nev.empty() ? nev : nev.substr(1);
    NevReszei(n.ertek, surn, givn, n.utonev, n.vezeteknev);
    // Given names before the surname: what follows it is a suffix
    // ("John Vernou /Bouvier/ III", "Robert /CAPET/ de CLERMONT").
    const std::size_t elso = n.ertek.find('/');
    // Without a first slash the search must be skipped: npos + 1 wraps to 0.
    const std::size_t masodik = elso == std::string::npos ? elso : n.ertek.find('/', elso + 1);
    // In "John Vernou /Bouvier/ III" the slashes are at 12 and 20, and "III" becomes the suffix
    // unless NSFX gave one. In "/Nagy/ János" nothing precedes the surname, so what follows is not
    // taken for a suffix.
    if (masodik != std::string::npos && !Vagott(std::string_view(n.ertek).substr(0, elso)).empty()) {
      const std::string_view utana = Vagott(std::string_view(n.ertek).substr(masodik + 1));
      if (!utana.empty() && n.utotag.empty()) Egyszeres(utana, n.utotag);
    }
    if (!surn.empty()) n.vezeteknev = surn;
    if (!givn.empty()) n.utonev = givn;
    Jegyzetek(alatta, s.szint, n.jegyzetek);
    Forrasok(alatta, s.szint, n.forrasok);
    return n;
  }

  // The family of pointer `azon`, or -1. Linear: a card asks for a few.
  int CsaladOf(std::string_view azon) const {
    for (std::size_t c = 0; c < o_.csaladok.size(); ++c) {
      if (o_.csaladok.Azonosito(c) == azon) return static_cast<int>(c);
    }
    return -1;
  }

  // The record's lines are read to the end before adoptions are applied, since an ADOP may stand
  // before the FAMC it concerns. tag counts from 1, the person table from 0.
  void Szemely(int tag) {
    const std::vector<RekordSor> sorok = o_.rekordsorok.Szemelye(tag);
    const auto i = static_cast<std::size_t>(tag - 1);
    const int szuletesi = o_.szemelyek.SzuloCsaladja(i);
    Mindegyik(sorok, 0, [&](const RekordSor& l, Sorok alatta) {
      const std::string_view c = l.cimke;
      if (c == "NAME") {
        t_.nevek.push_back(NevOf(l, alatta));
      } else if (c == "FAMC") {
        SzuloiCsalad sz;
        sz.csalad = CsaladOf(Vagott(l.ertek));
        Mindegyik(alatta, l.szint, [&](const RekordSor& a, Sorok al) {
          if (a.cimke == "PEDI") {
            const std::string p = Ertek(a.ertek);
            sz.kapcsolat = SzarmazasOf(p);
            // A PEDI value that is none of the known kinds is kept as the phrase, so its wording
            // is not lost; a PHRASE line under it replaces that.
            if (sz.kapcsolat == Szarmazas::mas) sz.frazis = p;
            Mindegyik(al, a.szint, [&](const RekordSor& f, Sorok) {
              if (f.cimke == "PHRASE") sz.frazis = Ertek(f.ertek);
            });
          }
          if (a.cimke == "STAT") sz.statusz = Ertek(a.ertek);
        });
        // A FAMC that points to no family is dropped here, so each entry holds a valid family
        // index, which the steps below rely on.
        if (sz.csalad >= 0) t_.szuloiCsaladok.push_back(std::move(sz));
      } else if (c == "NOTE" || c == "SNOTE") {
        if (std::string j = Jegyzet(l); !j.empty()) t_.jegyzetek.push_back(std::move(j));
      } else if (c == "SOUR") {
        // The number is not needed: the call is made to put the citation in the person's list.
        static_cast<void>(Forrasa(l, alatta));
      } else if (c == "OBJE") {
        t_.mediak.push_back(MediaOf(l, alatta));
      } else if (c == "ASSO") {
        Tarsitas a;
        a.azon = std::string(Vagott(l.ertek));
        a.tag = o_.azonositok.Keres(a.azon);
        Mindegyik(alatta, l.szint, [&](const RekordSor& r, Sorok al) {
          // RELA and ROLE fill the same field, and a PHRASE under ROLE replaces the code: ROLE
          // OTHER with the phrase "Teacher" gives "Teacher".
          if (r.cimke == "RELA" || r.cimke == "ROLE") a.viszony = Ertek(r.ertek);
          if (r.cimke == "ROLE") {
            Mindegyik(al, r.szint, [&](const RekordSor& f, Sorok) {
              if (f.cimke == "PHRASE") a.viszony = Ertek(f.ertek);
            });
          }
        });
        Jegyzetek(alatta, l.szint, a.jegyzetek);
        t_.tarsitasok.push_back(std::move(a));
      } else if (c == "NO" || TenyCimkeE(c)) {
        t_.tenyek.push_back(TenyOf(l, alatta));
      }
    });
    // An adoption names the family it made the person a child of.
    for (const Teny& t : t_.tenyek) {
      if (t.cimke != "ADOP" || t.nemTortent || t.csalad.empty()) continue;
      // An unknown family gives -1, which equals no entry's index, so nothing is changed.
      const int c = CsaladOf(t.csalad);
      for (SzuloiCsalad& sz : t_.szuloiCsaladok) {
        if (sz.csalad != c) continue;
        sz.kapcsolat = Szarmazas::orokbefogadott;
        sz.orokbefogado = t.orokbefogado;
      }
    }
    // Then the families that list it as a child without its FAMC.
    for (std::size_t c = 0; c < o_.csaladok.size(); ++c) {
      const std::span<const int> gy = o_.csaladok.Gyermekei(c);
      if (std::find(gy.begin(), gy.end(), tag) == gy.end()) continue;
      // Skips families already entered from the person's own FAMC, which would otherwise appear
      // twice.
      const bool megvan = std::any_of(t_.szuloiCsaladok.begin(), t_.szuloiCsaladok.end(),
                                      [&](const SzuloiCsalad& sz) { return sz.csalad == static_cast<int>(c); });
      if (megvan) continue;
      SzuloiCsalad sz;
      sz.csalad = static_cast<int>(c);
      t_.szuloiCsaladok.push_back(std::move(sz));
    }
    // Runs once the list is complete, so that families added from their child lists are compared
    // with the birth family too.
    for (SzuloiCsalad& sz : t_.szuloiCsaladok) sz.szuletesi = sz.csalad == szuletesi;
    // Families come last, so new citations in them are numbered after the person's own.
    for (const int c : o_.szemelyek.Csaladjai(i)) Csalad(c);
  }

  void Csalad(int c) {
    CsaladTenyei cs;
    cs.csalad = c;
    const std::vector<RekordSor> sorok = o_.rekordsorok.Csaladja(static_cast<std::size_t>(c));
    Mindegyik(sorok, 0, [&](const RekordSor& l, Sorok alatta) {
      const std::string_view k = l.cimke;
      if (k == "NOTE" || k == "SNOTE") {
        if (std::string j = Jegyzet(l); !j.empty()) cs.jegyzetek.push_back(std::move(j));
      } else if (k == "SOUR") {
        static_cast<void>(Forrasa(l, alatta));
      } else if (k == "OBJE") {
        cs.mediak.push_back(MediaOf(l, alatta));
      } else if (k == "DIV" && NemValtakE(l.ertek)) {
        // PAF's "DIV N": the couple did not divorce.
      } else if (k == "NO" || TenyCimkeE(k)) {
        // DIV is also in TenyCimkeE's list, so the branch for a denied divorce has to stay ahead
        // of this one, or "DIV N" would be recorded as a divorce.
        cs.tenyek.push_back(TenyOf(l, alatta));
      }
    });
    // Added even when the family has no facts, so each family in which the person is a spouse has
    // its entry.
    t_.csaladok.push_back(std::move(cs));
  }

 private:
  const Olvasottak& o_;
  SzemelyTenyei& t_;
};

}  // namespace

// Any tag that begins with an underscore and has more after it counts as a fact, as programs' own
// tags do. "NO" is not in the list; the callers test for it themselves.
bool TenyCimkeE(std::string_view cimke) {
  // The size must match the list: with a larger one the spare elements would be empty strings, and
  // an empty tag would pass as a fact.
  static constexpr std::array<std::string_view, 51> kCimkek = {
      "BIRT", "CHR",  "BAPM", "BARM", "BASM", "BLES", "CHRA", "CONF", "FCOM", "ORDN", "NATU", "EMIG", "IMMI",
      "CENS", "PROB", "WILL", "GRAD", "RETI", "ADOP", "DEAT", "BURI", "CREM", "EVEN", "CAST", "DSCR", "EDUC",
      "IDNO", "NATI", "NCHI", "NMR",  "OCCU", "PROP", "RELI", "RESI", "SSN",  "TITL", "FACT", "ENGA", "MARB",
      "MARC", "MARL", "MARS", "MARR", "DIV",  "DIVF", "ANUL", "BAPL", "CONL", "ENDL", "SLGC", "SLGS"};
  if (cimke.size() > 1 && cimke.front() == '_') return true;
  return std::find(kCimkek.begin(), kCimkek.end(), cimke) != kCimkek.end();
}

SzemelyTenyei TenyeiOf(const Olvasottak& o, int tag) {
  // tag - 1 is used as an index into the person table, so 0 or a number past its end must be
  // stopped here.
  CSALFA_EXPECTS(1 <= tag && static_cast<std::size_t>(tag) <= o.szemelyek.size());
  SzemelyTenyei t;
  Olvaso(o, t).Szemely(tag);
  return t;
}

}  // namespace gedcom
