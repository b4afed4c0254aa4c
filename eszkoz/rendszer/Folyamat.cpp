// Running another program through two pipes.
#include "eszkoz/rendszer/Folyamat.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <csalfa/detail/Windows.h>

#include "alap/Kozben.h"
#include "eszkoz/Szovegek.h"
#include "eszkoz/rendszer/Leiro.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace eszkoz {
namespace {

constexpr std::size_t kDarab = std::size_t{1} << 16;

#if defined(_WIN32)
std::atomic<HANDLE> futo{nullptr};
#else
std::atomic<pid_t> futo{0};
#endif

Futas Hibas(std::string ok) { return Futas{Futas::Eredmeny::hiba, std::move(ok)}; }

// The message of a writer thread that did not start.
Futas SzalNelkul(const std::string& program) { return Hibas(szoveg::IroSzalNemIndithato(program)); }

}  // namespace

#if defined(_WIN32)

namespace {

// The program started: ended (unless it was waited for) and waited for on
// every way out, so that none is left running.
class Gyermek {
 public:
  explicit Gyermek(HANDLE folyamat) : folyamat_(folyamat) { futo.store(folyamat); }
  Gyermek(const Gyermek&) = delete;
  Gyermek& operator=(const Gyermek&) = delete;
  ~Gyermek() {
    if (!varva_) {
      Leallit();
      static_cast<void>(Var());
    }
  }

  void Leallit() const { TerminateProcess(folyamat_.Get(), 1); }

  // Its exit code, once it has ended.
  DWORD Var() {
    WaitForSingleObject(folyamat_.Get(), INFINITE);
    DWORD kod = 1;
    GetExitCodeProcess(folyamat_.Get(), &kod);
    futo.store(nullptr);
    varva_ = true;
    return kod;
  }

 private:
  Leiro folyamat_;
  bool varva_ = false;
};

bool CsoNyit(Cso& cso) {
  SECURITY_ATTRIBUTES orokolheto{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE olvaso = nullptr;
  HANDLE iro = nullptr;
  if (!CreatePipe(&olvaso, &iro, &orokolheto, 0)) return false;
  cso.olvaso = Leiro(olvaso);
  cso.iro = Leiro(iro);
  return true;
}

}  // namespace

void FutoLeallit() {
  const HANDLE h = futo.load();
  if (h != nullptr) TerminateProcess(h, 1);
}

Futas ProgramFuttat(const std::vector<std::string>& argv, std::string_view bemenet,
                    const std::function<bool(std::string_view)>& kimenet) {
  Cso be;
  Cso ki;
  if (!CsoNyit(be) || !CsoNyit(ki)) return Hibas(std::string(szoveg::kCsoNemHozhatoLetre));
  // The tool's own ends are not inherited.
  SetHandleInformation(be.iro.Get(), HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(ki.olvaso.Get(), HANDLE_FLAG_INHERIT, 0);
  // The words are the tool's own ("dot", "-Tsvg"): none needs quoting.
  std::string parancssor;
  for (const std::string& a : argv) parancssor += (parancssor.empty() ? "" : " ") + a;
  STARTUPINFOA indulas{};
  indulas.cb = sizeof indulas;
  indulas.dwFlags = STARTF_USESTDHANDLES;
  indulas.hStdInput = be.olvaso.Get();
  indulas.hStdOutput = ki.iro.Get();
  indulas.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION folyamat{};
  const BOOL indult =
      CreateProcessA(nullptr, parancssor.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &indulas, &folyamat);
  const DWORD indulasHiba = GetLastError();
  be.olvaso.Bezar();
  ki.iro.Bezar();
  if (!indult) {
    if (indulasHiba == ERROR_FILE_NOT_FOUND || indulasHiba == ERROR_PATH_NOT_FOUND) return {Futas::Eredmeny::nincs, {}};
    return Hibas(szoveg::ProgramNemIndithato(argv[0], std::system_category().message(static_cast<int>(indulasHiba))));
  }
  CloseHandle(folyamat.hThread);
  // Declared before the program, so that on a way out the program is ended
  // first: a writer blocked on a full pipe then fails, and is waited for.
  std::optional<alap::Kozben> iro;
  Gyermek gyermek(folyamat.hProcess);
  iro.emplace([&] {
    std::string_view maradek = bemenet;
    while (!maradek.empty()) {
      DWORD irt = 0;
      const auto darab = static_cast<DWORD>(std::min(maradek.size(), kDarab));
      if (!WriteFile(be.iro.Get(), maradek.data(), darab, &irt, nullptr)) break;
      maradek.remove_prefix(irt);
    }
    be.iro.Bezar();
  });
  if (!iro->FutE()) return SzalNelkul(argv[0]);
  std::vector<char> puffer(kDarab);
  bool mindet = true;
  for (;;) {
    DWORD olvasott = 0;
    if (!ReadFile(ki.olvaso.Get(), puffer.data(), static_cast<DWORD>(puffer.size()), &olvasott, nullptr) ||
        olvasott == 0) {
      break;
    }
    if (!kimenet(std::string_view(puffer.data(), olvasott))) {
      mindet = false;
      gyermek.Leallit();
      break;
    }
  }
  ki.olvaso.Bezar();
  iro->Vege();
  const DWORD kod = gyermek.Var();
  if (!mindet) return Hibas(std::string(szoveg::kKimenetNemIrhato));
  if (kod != 0) return Hibas(szoveg::ProgramHibavalAllt(argv[0], static_cast<int>(kod)));
  return {};
}

#else

namespace {

// The program started: ended (unless it was waited for) and waited for on
// every way out, so that none is left running.
class Gyermek {
 public:
  explicit Gyermek(pid_t pid) : pid_(pid) { futo.store(pid); }
  Gyermek(const Gyermek&) = delete;
  Gyermek& operator=(const Gyermek&) = delete;
  ~Gyermek() {
    if (!varva_) {
      Leallit();
      static_cast<void>(Var());
    }
  }

  void Leallit() const { static_cast<void>(::kill(pid_, SIGTERM)); }

  // Its status for WIFEXITED and WEXITSTATUS, once it has ended.
  int Var() {
    int allapot = 0;
    while (::waitpid(pid_, &allapot, 0) < 0 && errno == EINTR) {
    }
    futo.store(0);
    varva_ = true;
    return allapot;
  }

 private:
  pid_t pid_;
  bool varva_ = false;
};

bool CsoNyit(Cso& cso) {
  int vegek[2] = {-1, -1};
  if (::pipe2(vegek, O_CLOEXEC) != 0) return false;
  cso.olvaso = Leiro(vegek[0]);
  cso.iro = Leiro(vegek[1]);
  return true;
}

// The file actions of a program to start, destroyed on every way out.
struct Teendok {
  posix_spawn_file_actions_t t{};
  Teendok() { posix_spawn_file_actions_init(&t); }
  Teendok(const Teendok&) = delete;
  Teendok& operator=(const Teendok&) = delete;
  ~Teendok() { posix_spawn_file_actions_destroy(&t); }
};

}  // namespace

void FutoLeallit() {
  const pid_t pid = futo.load();
  if (pid > 0) static_cast<void>(::kill(pid, SIGTERM));
}

Futas ProgramFuttat(const std::vector<std::string>& argv, std::string_view bemenet,
                    const std::function<bool(std::string_view)>& kimenet) {
  Cso be;
  Cso ki;
  if (!CsoNyit(be) || !CsoNyit(ki))
    return Hibas(std::string(szoveg::kCsoNemHozhatoLetre) + ": " + szoveg::RendszerOk(errno));
  pid_t pid = 0;
  {
    Teendok teendok;
    posix_spawn_file_actions_adddup2(&teendok.t, be.olvaso.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&teendok.t, ki.iro.Get(), STDOUT_FILENO);
    std::vector<std::string> szavak = argv;
    std::vector<char*> mutatok;
    mutatok.reserve(szavak.size() + 1);
    for (auto& a : szavak) mutatok.push_back(a.data());
    mutatok.push_back(nullptr);
    const int indulas = posix_spawnp(&pid, mutatok[0], &teendok.t, nullptr, mutatok.data(), environ);
    if (indulas == ENOENT) return {Futas::Eredmeny::nincs, {}};
    if (indulas != 0) return Hibas(szoveg::ProgramNemIndithato(argv[0], szoveg::RendszerOk(indulas)));
  }
  be.olvaso.Bezar();
  ki.iro.Bezar();
  // Declared before the program, so that on a way out the program is ended
  // first: a writer blocked on a full pipe then fails with EPIPE, and is
  // waited for.
  std::optional<alap::Kozben> iro;
  Gyermek gyermek(pid);
  // The input goes in from a thread of its own while this one reads, so that
  // neither pipe can fill up and stall the other. A program that stops
  // reading early makes the writes fail with EPIPE: SIGPIPE is blocked in the
  // writer, and its pending signal goes with the thread.
  iro.emplace([&] {
    sigset_t cso;
    sigemptyset(&cso);
    sigaddset(&cso, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &cso, nullptr);
    std::string_view maradek = bemenet;
    while (!maradek.empty()) {
      const ssize_t irt = ::write(be.iro.Get(), maradek.data(), std::min(maradek.size(), kDarab));
      if (irt < 0 && errno == EINTR) continue;
      if (irt <= 0) break;
      maradek.remove_prefix(static_cast<std::size_t>(irt));
    }
    be.iro.Bezar();
  });
  if (!iro->FutE()) return SzalNelkul(argv[0]);
  std::vector<char> puffer(kDarab);
  bool mindet = true;
  std::string olvasasHiba;
  for (;;) {
    const ssize_t olvasott = ::read(ki.olvaso.Get(), puffer.data(), puffer.size());
    if (olvasott < 0 && errno == EINTR) continue;
    if (olvasott < 0) olvasasHiba = szoveg::RendszerOk(errno);
    if (olvasott <= 0) break;
    if (!kimenet(std::string_view(puffer.data(), static_cast<std::size_t>(olvasott)))) {
      mindet = false;
      gyermek.Leallit();
      break;
    }
  }
  ki.olvaso.Bezar();
  iro->Vege();
  const int allapot = gyermek.Var();
  if (!mindet) return Hibas(std::string(szoveg::kKimenetNemIrhato));
  if (!olvasasHiba.empty()) return Hibas(szoveg::ProgramKimeneteNemOlvashato(argv[0], olvasasHiba));
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) return Hibas(szoveg::ProgramHibavalAllt(argv[0]));
  return {};
}

#endif

}  // namespace eszkoz
