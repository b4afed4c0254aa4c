// Shared test helpers: temporary tree files, captured log and scripted keyboard, tree snapshots.
#ifndef TESTS_TESZTSEGED_H
#define TESTS_TESZTSEGED_H

#include <gtest/gtest.h>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/FajlHiba.h>
#include <csalfa/detail/FajlZaro.h>

namespace csalfa {

// A fault as the tests' messages show it.
inline std::ostream& operator<<(std::ostream& ki, const FajlHiba& hiba) { return ki << hiba.sor << ": " << hiba.ok; }
inline std::ostream& operator<<(std::ostream& ki, const std::optional<FajlHiba>& hiba) {
  if (!hiba) return ki << "(nincs hiba)";
  return ki << *hiba;
}

}  // namespace csalfa

namespace teszt {

// The pieces one after another: chains of operator+ on temporaries make
// g++ 12 misjudge the copies at -O3 (-Wrestrict), mingw's the most.
template <class... Reszek>
std::string Fuz(const Reszek&... reszek) {
  std::string ki;
  (ki.append(reszek), ...);
  return ki;
}

// While it lives, the system's folder for temporary files is `mappa` (TMPDIR,
// on Windows TMP and TEMP), so that what a test leaves there is its own and
// not another's running beside it.
class IdeiglenesMappaKent {
 public:
  explicit IdeiglenesMappaKent(const std::string& mappa) {
    for (const char* nev : kNevek) {
      const char* regi = std::getenv(nev);
      regiek_.emplace_back(regi != nullptr, regi != nullptr ? regi : "");
      Beallit(nev, mappa.c_str());
    }
  }
  IdeiglenesMappaKent(const IdeiglenesMappaKent&) = delete;
  IdeiglenesMappaKent& operator=(const IdeiglenesMappaKent&) = delete;
  ~IdeiglenesMappaKent() {
    for (std::size_t i = 0; i < std::size(kNevek); ++i) {
      Beallit(kNevek[i], regiek_[i].first ? regiek_[i].second.c_str() : nullptr);
    }
  }

 private:
#if defined(_WIN32)
  static constexpr const char* kNevek[] = {"TMP", "TEMP"};
  static void Beallit(const char* nev, const char* ertek) { _putenv_s(nev, ertek != nullptr ? ertek : ""); }
#else
  static constexpr const char* kNevek[] = {"TMPDIR"};
  static void Beallit(const char* nev, const char* ertek) {
    if (ertek != nullptr) {
      setenv(nev, ertek, 1);
    } else {
      unsetenv(nev);
    }
  }
#endif
  std::vector<std::pair<bool, std::string>> regiek_;
};

// The seconds `f()` takes. A test bounds only a ratio of two of them,
// measured side by side, with a wide margin: a busy machine slows both.
template <class F>
double Masodperc(F&& f) {
  const auto kezdet = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
}

// The running process's id.
inline long FolyamatAzonosito() {
#if defined(_WIN32)
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(getpid());
#endif
}

// A directory of its own for the running test, removed at the end.
class IdeiglenesMappa {
 public:
  IdeiglenesMappa() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Appended piece by piece: chains of operator+ make g++ 12 misjudge the
    // copies at -O3 (-Wrestrict).
    std::string nev = "csalfa-teszt-";
    nev += info->test_suite_name();
    nev += '-';
    nev += info->name();
    for (char& c : nev) {
      if (c == '/') c = '_';
    }
    // A name of its own for every folder: on Windows a removed folder may
    // linger a moment, so a name is never used twice; and the process's, as
    // two builds' tests of the same name may run at once.
    static int sorszam = 0;
    nev += '-';
    nev += std::to_string(FolyamatAzonosito());
    nev += '-';
    nev += std::to_string(++sorszam);
    utvonal_ = std::filesystem::temp_directory_path() / nev;
    std::filesystem::remove_all(utvonal_);
    std::filesystem::create_directories(utvonal_);
  }
  ~IdeiglenesMappa() {
    std::error_code hiba;
    std::filesystem::remove_all(utvonal_, hiba);
  }
  IdeiglenesMappa(const IdeiglenesMappa&) = delete;
  IdeiglenesMappa& operator=(const IdeiglenesMappa&) = delete;

  // Writes `tartalom` byte for byte into the file `nev` and returns its path.
  std::string Fajl(const std::string& nev, const std::string& tartalom) const {
    const auto ut = utvonal_ / nev;
    std::ofstream(ut, std::ios::binary) << tartalom;
    return ut.string();
  }
  std::string Ut(const std::string& nev) const { return (utvonal_ / nev).string(); }

 private:
  std::filesystem::path utvonal_;
};

// The whole content of a file, byte for byte; empty if it cannot be read.
inline std::string Tartalom(const std::string& fajl) {
  std::ifstream be(fajl, std::ios::binary);
  std::ostringstream s;
  s << be.rdbuf();
  return s.str();
}

// Captures std::clog and serves std::cin from a fixed text while it lives.
class KonzolCsere {
 public:
  explicit KonzolCsere(std::string billentyuk = "ab")
      : bemenet_(std::move(billentyuk)),
        regiNaplo_(std::clog.rdbuf(naplo_.rdbuf())),
        regiBe_(std::cin.rdbuf(bemenet_.rdbuf())) {}
  ~KonzolCsere() {
    std::clog.rdbuf(regiNaplo_);
    std::cin.rdbuf(regiBe_);
    std::cin.clear();
  }
  KonzolCsere(const KonzolCsere&) = delete;
  KonzolCsere& operator=(const KonzolCsere&) = delete;

  std::string Naplo() const { return naplo_.str(); }
  // How many characters of the scripted input have been read.
  std::streamoff Olvasott() { return bemenet_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in); }

 private:
  std::ostringstream naplo_;
  std::istringstream bemenet_;
  std::streambuf* regiNaplo_;
  std::streambuf* regiBe_;
};

// Everything a tree shows through its public queries.
template <class T>
struct Allapot {
  int tagDb = 0;
  int kapcsolatDb = 0;
  std::vector<std::tuple<bool, T, int>> tagok;  // def, value, parent of members 1..tagDb

  friend bool operator==(const Allapot&, const Allapot&) = default;
};

template <class T>
Allapot<T> AllapotOf(const CsalFa<T>& fa) {
  Allapot<T> a{fa.TagDb(), fa.KapcsolatDb(), {}};
  for (int i = 1; i <= fa.TagDb(); ++i) a.tagok.emplace_back(fa.DefinialtTagE(i), fa.TagErtek(i), fa.TagSzuloje(i));
  return a;
}

// The name tree that the demonstration builds by hand: two families, members 6
// and 7 undefined, three links.
inline TNevFa KezzelEpitettFa() {
  TNevFa fa(7);
  fa.BeillesztTag(1, "KaB");
  fa.BeillesztTag(2, "M");
  fa.BeillesztKapcs(1, 2);
  fa.BeillesztTag(4, "Ro");
  fa.BeillesztTag(3, "RoRo");
  fa.BeillesztKapcs(3, 4);
  fa.BeillesztTag(5, "DN");
  fa.BeillesztKapcs(5, 4);
  return fa;
}

#if defined(__linux__)
// A file whose reads fail on demand: read number `hibas` (from 1) fails with
// EIO, every other brings what the file holds. fopencookie is glibc's.
struct HibasOlvasas {
  std::string tartalom;
  std::size_t poz = 0;
  int olvasasDb = 0;
  int hibas = 0;
};

inline std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> HibasFajl(HibasOlvasas& allapot) {
  cookie_io_functions_t fuggvenyek{};
  fuggvenyek.read = [](void* c, char* puffer, std::size_t meret) -> ssize_t {
    auto& a = *static_cast<HibasOlvasas*>(c);
    if (++a.olvasasDb == a.hibas) {
      errno = EIO;
      return -1;
    }
    const std::size_t db = std::min(meret, a.tartalom.size() - a.poz);
    std::memcpy(puffer, a.tartalom.data() + a.poz, db);  // NOLINT(bugprone-not-null-terminated-result): bytes, not text
    a.poz += db;
    return static_cast<ssize_t>(db);
  };
  std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> f(fopencookie(&allapot, "r", fuggvenyek));
  std::setvbuf(f.get(), nullptr, _IONBF, 0);
  return f;
}

#endif

// A widely used GEDCOM reader of another ecosystem, through the scripts of
// tests/gedcom-olvasok: its name, a command that succeeds where it is
// installed, and the command that prints the persons of a file (its name
// appended, quoted) as "xref|name|birth date|father|mother".
struct GedcomOlvaso {
  const char* nev;
  std::string proba;
  std::string parancs;
};

// Perl's Gedcom module and npm's parse-gedcom, the scripts in `forras`
// (tests/), parse-gedcom in `nodeModulok`.
inline std::vector<GedcomOlvaso> GedcomOlvasok(const std::string& forras, const std::string& nodeModulok) {
  const std::string mappa = forras + "/gedcom-olvasok";
  const std::string nodeUt = "NODE_PATH='" + nodeModulok + "' ";
  return {
      {"Perl Gedcom (libgedcom-perl)", "perl -MGedcom -e 1", "perl '" + mappa + "/olvas.pl' "},
      {"npm parse-gedcom", nodeUt + "node -e \"require('parse-gedcom')\"", nodeUt + "node '" + mappa + "/olvas.js' "},
  };
}

// Whether `olvaso` is installed. One that is not is named in `hianyzik`
// (for the skip that ends the test), and under CI, which installs them all,
// fails the test.
inline bool Telepitve(const GedcomOlvaso& olvaso, bool ci, std::string& hianyzik) {
  if (std::system((olvaso.proba + " >/dev/null 2>&1").c_str()) == 0) return true;
  if (ci) ADD_FAILURE() << olvaso.nev << " nincs telepitve, pedig CI alatt kotelezo";
  if (!hianyzik.empty()) hianyzik += ", ";
  hianyzik += olvaso.nev;
  return false;
}

// What `olvaso` printed of `fajl`, through the file `kimenet`, and its exit status.
struct Olvasott {
  int kilepes;
  std::string ki;
};
inline Olvasott Olvas(const GedcomOlvaso& olvaso, const std::string& fajl, const std::string& kimenet) {
  std::string parancs = olvaso.parancs;
  parancs.append("'").append(fajl).append("' >'").append(kimenet).append("' 2>&1");
  const int kilepes = std::system(parancs.c_str());
  return {kilepes, Tartalom(kimenet)};
}

}  // namespace teszt

#endif  // TESTS_TESZTSEGED_H
