// Benchmarks of loading, querying and copying large trees, with a lean baseline loader to compare.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <csalfa/CsalFa0_mo.h>
#include <csalfa/detail/NagyLapFoglalo.h>
#include <gedcom/Gedcom.h>
#include <szemely/TSzemely.h>
#include "bench/Generalo.h"
#if defined(CSALFA_BENCH_GEDCOM)
#include <genealogia/Elrendezes.h>
#endif

namespace {

// Memory as the kernel counts it, since the large tables come from mmap, not
// from the heap: the resident set, and its peak since the last reset.
std::size_t Rss(const char* mezo) {
  std::ifstream allapot("/proc/self/status");
  for (std::string sor; std::getline(allapot, sor);) {
    if (sor.rfind(mezo, 0) == 0) return std::stoull(sor.substr(std::strlen(mezo))) * 1024;
  }
  return 0;
}
void CsucsNullaz() { std::ofstream("/proc/self/clear_refs") << "5"; }

constexpr double kMB = 1024.0 * 1024.0;

std::filesystem::path adatMappa = "csalfa-bench-adat";

// The benchmark inputs, written by the generator on first use.
std::string Bemenet(const std::string& fajta, int n) {
  std::filesystem::create_directories(adatMappa);
  const auto ut = adatMappa / (fajta + "-" + std::to_string(n) + (fajta.rfind("gedcom", 0) == 0 ? ".ged" : ".csfa"));
  if (!std::filesystem::exists(ut)) bench::General(fajta, n, ut.string());
  return ut.string();
}

// The lean baseline: the whole file read at once, numbers parsed with
// std::from_chars, the table reserved once, no checks beyond what parsing needs.
// `Tabla` is the table's type: a plain std::vector, or one on huge pages.
template <class Tabla = std::vector<CsalFaElem<std::string>>>
Tabla AlapBetolt(const std::string& fajl) {
  std::string szoveg(std::filesystem::file_size(fajl), '\0');
  std::FILE* f = std::fopen(fajl.c_str(), "rb");
  const std::size_t olvasott = std::fread(szoveg.data(), 1, szoveg.size(), f);
  std::fclose(f);
  const char* p = szoveg.data();
  const char* const veg = p + olvasott;
  const auto ures = [&] {
    while (p < veg && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
  };
  const auto szam = [&] {
    ures();
    int x = 0;
    p = std::from_chars(p, veg, x).ptr;
    return x;
  };
  const auto sorVege = [&] {
    while (p < veg && *p != '\n') ++p;
    if (p < veg) ++p;
  };
  const int n = szam();
  const int k = szam();
  sorVege();
  Tabla tagok;
  tagok.reserve(static_cast<std::size_t>(n) + 1);
  tagok.emplace_back();
  for (int i = 0; i < n; ++i) {
    ures();
    const char* const kezdet = p;
    while (p < veg && !(*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    tagok.push_back({true, std::string(kezdet, p), 0});
  }
  for (int j = 0; j < k; ++j) {
    const int gyerek = szam();
    tagok[static_cast<std::size_t>(gyerek)].szulo = szam();
    sorVege();
  }
  return tagok;
}

// What one load holds resident at its peak and keeps when it is done, above
// what the process held before, in bytes. Measured in a child process, so that
// memory freed by earlier loads and kept by the heap cannot hide any.
template <class Betolto>
std::pair<std::size_t, std::size_t> Memoria(Betolto betolt) {
  int cso[2];
  if (pipe(cso) != 0) std::abort();
  const pid_t gyerek = fork();
  if (gyerek == 0) {
    const std::size_t elotte = Rss("VmRSS:");
    CsucsNullaz();
    const auto fa = betolt();
    const std::size_t eredmeny[2] = {Rss("VmHWM:") - elotte, Rss("VmRSS:") - elotte};
    if (write(cso[1], eredmeny, sizeof eredmeny) != static_cast<ssize_t>(sizeof eredmeny)) _exit(1);
    _exit(0);
  }
  std::size_t eredmeny[2] = {0, 1};
  if (read(cso[0], eredmeny, sizeof eredmeny) != static_cast<ssize_t>(sizeof eredmeny)) std::abort();
  close(cso[0]);
  close(cso[1]);
  waitpid(gyerek, nullptr, 0);
  return {eredmeny[0], eredmeny[1]};
}

// Reads the memory of a load, then times it.
template <class Betolto>
void BetoltesMeres(benchmark::State& state, const std::string& fajl, Betolto betolt) {
  const auto [csucsErtek, tabla] = Memoria(betolt);
  std::size_t tagDb = 0;
  for (auto _ : state) {
    auto fa = betolt();
    tagDb = fa.second;
    benchmark::DoNotOptimize(fa);
  }
  const auto meret = std::filesystem::file_size(fajl);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(tagDb));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(meret));
  state.counters["csucs_MB"] = static_cast<double>(csucsErtek) / kMB;
  state.counters["tabla_MB"] = static_cast<double>(tabla) / kMB;
  state.counters["csucs/tabla"] = static_cast<double>(csucsErtek) / static_cast<double>(tabla);
}

using NagyLapTabla = csalfa::detail::NagyLapVektor<CsalFaElem<std::string>>;

void Feltoltes(benchmark::State& state, const std::string& fajl) {
  BetoltesMeres(state, fajl, [&] {
    auto fa = std::make_pair(TNevFa(), std::size_t{0});
    fa.first.CsalFaFeltolt(fajl);
    fa.second = static_cast<std::size_t>(fa.first.TagDb());
    if (fa.first.TagDb() == 0) std::abort();  // the load was refused
    return fa;
  });
}

// The lean baseline, with a plain std::vector as its table.
void Alapvonal(benchmark::State& state, const std::string& fajl) {
  BetoltesMeres(state, fajl, [&] {
    auto tagok = AlapBetolt(fajl);
    const std::size_t db = tagok.size() - 1;
    return std::make_pair(std::move(tagok), db);
  });
}

// The limit: the lean baseline with its table on huge pages.
void Hatar(benchmark::State& state, const std::string& fajl) {
  BetoltesMeres(state, fajl, [&] {
    auto tagok = AlapBetolt<NagyLapTabla>(fajl);
    const std::size_t db = tagok.size() - 1;
    return std::make_pair(std::move(tagok), db);
  });
}

// Ratios of times, robust against a machine whose speed drifts: each
// iteration times a block of runs of each contender, back to back, and the
// median of the blocks' ratios of best times is reported.
template <class... Versenyzok>
void Aranyok(benchmark::State& state, int blokk, const std::vector<std::string>& nevek, Versenyzok... versenyzok) {
  const auto legjobb = [blokk](auto futtat) {
    double ido = 1e300;
    for (int i = 0; i < blokk; ++i) {
      const auto kezdet = std::chrono::steady_clock::now();
      {
        auto eredmeny = futtat();
        benchmark::DoNotOptimize(eredmeny);
        ido = std::min(ido, std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count());
      }
    }
    return ido;
  };
  std::vector<std::vector<double>> aranyok(nevek.size());
  for (auto _ : state) {
    const double idok[] = {legjobb(versenyzok)...};
    for (std::size_t i = 0; i < nevek.size(); ++i) aranyok[i].push_back(idok[0] / idok[i + 1]);
  }
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    std::sort(aranyok[i].begin(), aranyok[i].end());
    state.counters[nevek[i]] = aranyok[i][aranyok[i].size() / 2];
  }
}

void Arany(benchmark::State& state, const std::string& fajl) {
  const auto meret = std::filesystem::file_size(fajl);
  const int blokk =
      static_cast<int>(std::clamp<std::uintmax_t>((8U << 20) / std::max<std::uintmax_t>(meret, 1), 1, 50));
  Aranyok(
      state, blokk, {"feltoltes/alapvonal", "feltoltes/hatar"},
      [&] {
        TNevFa fa;
        fa.CsalFaFeltolt(fajl);
        return fa.TagDb();
      },
      [&] { return AlapBetolt(fajl).size(); }, [&] { return AlapBetolt<NagyLapTabla>(fajl).size(); });
}

const TNevFa& Betoltve(const std::string& fajl) {
  static std::map<std::string, TNevFa> fak;
  auto [hely, uj] = fak.try_emplace(fajl);
  if (uj) hely->second.CsalFaFeltolt(fajl);
  return hely->second;
}

constexpr int kLanc = 1'000'000;
constexpr int kKozepes = 1'000'000;

void OsSzuloLancon(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("lanc", kLanc));
  for (auto _ : state) benchmark::DoNotOptimize(fa.OsSzulo(1));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLanc);
}

void OseELancon(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("lanc", kLanc));
  for (auto _ : state) benchmark::DoNotOptimize(fa.OseE(1, kLanc));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLanc);
}

void Osok(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("erdo", kKozepes));
  for (auto _ : state) benchmark::DoNotOptimize(fa.Osok());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKozepes);
}

void CsaladokSzama(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("erdo", kKozepes));
  for (auto _ : state) benchmark::DoNotOptimize(fa.CsaladokSzama());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKozepes);
}

// Copying a tree against copying a plain std::vector of the same records.
void MasolasArany(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("erdo", kKozepes));
  std::vector<CsalFaElem<std::string>> sima;
  sima.reserve(static_cast<std::size_t>(fa.TagDb()) + 1);
  sima.emplace_back();
  for (int i = 1; i <= fa.TagDb(); ++i) sima.push_back({true, fa.TagErtek(i), fa.TagSzuloje(i)});
  Aranyok(
      state, 5, {"masolas/vector"}, [&] { return TNevFa(fa); },
      [&] { return std::vector<CsalFaElem<std::string>>(sima); });
}

// CsalFa(n) against a plain std::vector of n + 1 records.
void EpitesArany(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Aranyok(
      state, 3, {"epites/vector"}, [&] { return TNevFa(n); },
      [&] { return std::vector<CsalFaElem<std::string>>(static_cast<std::size_t>(n) + 1); });
}

void Masolas(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("erdo", kKozepes));
  for (auto _ : state) {
    TNevFa masolat = fa;
    benchmark::DoNotOptimize(masolat);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKozepes);
}

// GEDCOM import: reading a generated export into one line of parents, and
// into the family with both.
void GedcomBeolvasas(benchmark::State& state, const std::string& fajl) {
  BetoltesMeres(state, fajl, [&] {
    auto be = gedcom::GedcomBeolvas(fajl);
    if (!be.SikeresE()) std::abort();
    const auto db = static_cast<std::size_t>(be.fa.TagDb());
    return std::make_pair(std::move(be), db);
  });
}

// With every line of the records kept (the default), or only the tables.
void GedcomCsaladBeolvasas(benchmark::State& state, const std::string& fajl, bool tenyek) {
  gedcom::Beallitas beallitas;
  beallitas.tenyek = tenyek;
  BetoltesMeres(state, fajl, [&] {
    auto be = gedcom::GedcomCsaladBeolvas(fajl, beallitas);
    if (!be.SikeresE()) std::abort();
    const auto db = static_cast<std::size_t>(be.csalad.TagDb());
    return std::make_pair(std::move(be), db);
  });
}

// `wc -l` of the file, as a user would time it: the program started, the
// file read through, its lines counted.
std::size_t SorSzamlalas(const std::string& fajl) {
  const pid_t gyerek = fork();
  if (gyerek == 0) {
    const int semmi = open("/dev/null", O_WRONLY);
    if (semmi < 0 || dup2(semmi, 1) < 0) _exit(127);
    execlp("wc", "wc", "-l", fajl.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int allapot = 0;
  if (gyerek < 0 || waitpid(gyerek, &allapot, 0) != gyerek || !WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) {
    std::abort();
  }
  return 1;
}

// The same tree as a tree file, written once from the import.
std::string FaFajlja(const std::string& gedcomFajl) {
  std::string faFajl = gedcomFajl.substr(0, gedcomFajl.size() - 4) + ".csfa";
  if (!std::filesystem::exists(faFajl) && !gedcom::GedcomBeolvas(gedcomFajl).fa.CsalFaMent(faFajl)) std::abort();
  return faFajl;
}

// GEDCOM import, into the family and into the father line, against `wc -l`
// and against loading the same tree from its tree file.
void GedcomArany(benchmark::State& state, const std::string& fajl) {
  const std::string faFajl = FaFajlja(fajl);
  const int blokk = static_cast<int>(
      std::clamp<std::uintmax_t>((32U << 20) / std::max<std::uintmax_t>(std::filesystem::file_size(fajl), 1), 1, 20));
  Aranyok(
      state, blokk, {"csalad/wc", "apai/wc", "fafajl/wc"}, [&] { return SorSzamlalas(fajl); },
      [&] { return gedcom::GedcomCsaladBeolvas(fajl).csalad.TagDb(); },
      [&] { return gedcom::GedcomBeolvas(fajl).fa.TagDb(); },
      [&] {
        CsalFa<TSzemely> fa;
        fa.CsalFaFeltolt(faFajl);
        return fa.TagDb();
      });
  for (const char* nev : {"csalad/wc", "apai/wc", "fafajl/wc"}) state.counters[nev] = 1 / state.counters[nev];
}

// Saving the loaded forest, against loading it back (Feltoltes/erdo/1000000).
void Mentes(benchmark::State& state) {
  const TNevFa& fa = Betoltve(Bemenet("erdo", kKozepes));
  const std::string cel = (adatMappa / "mentes.csfa").string();
  for (auto _ : state) {
    if (!fa.CsalFaMent(cel)) std::abort();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKozepes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(cel)));
}

#if defined(CSALFA_BENCH_GEDCOM)
// The tool's layout of a connected family of n persons over both parents,
// as the page lays it out: a box a person, a dot a family that its spouses
// and children join.
void Elrendezes(benchmark::State& state) {
  const bench::Osszefuggo cs = bench::OsszefuggoCsalad(static_cast<int>(state.range(0)));
  genealogia::Graf g;
  const std::size_t n = cs.nem.size() - 1;
  g.csucsok.assign(n, {150, 44});
  for (const auto& h : cs.hazassagok) {
    const auto pont = static_cast<int>(g.csucsok.size());
    g.csucsok.push_back({8, 8});
    g.elek.emplace_back(h.ferj - 1, pont);
    g.elek.emplace_back(h.feleseg - 1, pont);
    for (const int gy : h.gyermekek) g.elek.emplace_back(pont, gy - 1);
  }
  std::int64_t keresztezesek = 0;
  for (auto _ : state) {
    const genealogia::Elrendezes e = genealogia::Elrendez(g);
    keresztezesek = e.keresztezesek;
    benchmark::DoNotOptimize(e.helyek.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(n));
  state.counters["keresztezesek"] = static_cast<double>(keresztezesek);
}
#endif

}  // namespace

// Built twice: as csalfa_bench, the container, with the system's allocator;
// as csalfa_gedcom_bench, the GEDCOM reader, linked as the tool is.
#if defined(CSALFA_BENCH_GEDCOM)
constexpr bool kGedcomMeres = true;
#else
constexpr bool kGedcomMeres = false;
#endif

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (const char* mappa = std::getenv("CSALFA_BENCH_ADAT")) adatMappa = mappa;
  // The loader's notices are not part of the measurement.
  struct NaploNelkul {
    std::ostringstream naplo;
    std::streambuf* regi = std::clog.rdbuf(naplo.rdbuf());
    NaploNelkul() = default;
    NaploNelkul(const NaploNelkul&) = delete;
    NaploNelkul& operator=(const NaploNelkul&) = delete;
    ~NaploNelkul() { std::clog.rdbuf(regi); }
  } const csend;

  // One program measures the container, the other the GEDCOM reader.
  if (!kGedcomMeres) {
    const std::pair<const char*, int> bemenetek[] = {{"erdo", 10'000},     {"erdo", 100'000},     {"erdo", 1'000'000},
                                                     {"erdo", 10'000'000}, {"kevert", 1'000'000}, {"lanc", kLanc}};
    for (const auto& [fajta, n] : bemenetek) {
      const std::string fajl = Bemenet(fajta, n);
      const std::string nev = std::string(fajta) + "/" + std::to_string(n);
      benchmark::RegisterBenchmark(("Feltoltes/" + nev).c_str(), Feltoltes, fajl)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Alapvonal/" + nev).c_str(), Alapvonal, fajl)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Hatar/" + nev).c_str(), Hatar, fajl)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Arany/" + nev).c_str(), Arany, fajl)
          ->Iterations(n >= 10'000'000 ? 3 : 15)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("OsSzulo/lanc/1000000", OsSzuloLancon)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OseE/lanc/1000000", OseELancon)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Osok/erdo/1000000", Osok)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CsaladokSzama/erdo/1000000", CsaladokSzama)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Masolas/erdo/1000000", Masolas)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MasolasArany/erdo/1000000", MasolasArany)
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EpitesArany", EpitesArany)
        ->Arg(10'000)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Arg(10'000'000)
        ->Iterations(9)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Mentes/erdo/1000000", Mentes)->Unit(benchmark::kMillisecond);
  } else {
    const std::pair<const char*, int> gedcomok[] = {{"gedcom", 10'000},
                                                    {"gedcom", 100'000},
                                                    {"gedcom", 1'000'000},
                                                    {"gedcom-ket-szulo", 10'000},
                                                    {"gedcom-ket-szulo", 100'000},
                                                    {"gedcom-ket-szulo", 1'000'000},
                                                    {"gedcom-tenyek", 100'000},
                                                    {"gedcom-tenyek", 1'000'000},
                                                    {"gedcom-lanc", 1'000'000},
                                                    {"gedcom-lanc-forditva", 1'000'000}};
#if defined(CSALFA_BENCH_GEDCOM)
    benchmark::RegisterBenchmark("Elrendezes/osszefuggo", Elrendezes)
        ->Arg(2'000)
        ->Arg(100'000)
        ->Unit(benchmark::kMillisecond);
#endif
    for (const auto& [fajta, n] : gedcomok) {
      const std::string fajl = Bemenet(fajta, n);
      const std::string nev = std::string(fajta) + "/" + std::to_string(n);
      // Large files are read on two threads: their rate is of the time that
      // passes, not of one thread's processor time.
      benchmark::RegisterBenchmark(("GedcomBeolvas/" + nev).c_str(), GedcomBeolvasas, fajl)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("GedcomCsaladBeolvas/" + nev).c_str(), GedcomCsaladBeolvasas, fajl, true)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("GedcomCsaladBeolvas/tablak/" + nev).c_str(), GedcomCsaladBeolvasas, fajl, false)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("GedcomArany/" + nev).c_str(), GedcomArany, fajl)
          ->Iterations(5)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& hiba) {
  std::cerr << hiba.what() << '\n';
  return 1;
}
