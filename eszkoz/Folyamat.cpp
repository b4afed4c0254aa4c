// Running another program through two pipes.
#include "eszkoz/Folyamat.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <csalfa/detail/Windows.h>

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
// The process ProgramFuttat is running, for FutoLeallit to stop; null while there is none.
std::atomic<HANDLE> futo{nullptr};
#else
// Set once the child has started and back to 0 after it has been waited for.
std::atomic<pid_t> futo{0};
#endif

}  // namespace

#if defined(_WIN32)

void FutoLeallit() {
  const HANDLE h = futo.load();
  if (h != nullptr) TerminateProcess(h, 1);
}

// Starts the program with its standard input and output on pipes, feeds bemenet from a second
// thread and hands the output to kimenet piece by piece. A false from kimenet stops the program.
// The result is decided after the thread has ended and the process has exited.
Futas ProgramFuttat(const std::vector<std::string>& argv, std::string_view bemenet,
                    const std::function<bool(std::string_view)>& kimenet) {
  const auto hibas = [](std::string ok) { return Futas{Futas::Eredmeny::hiba, std::move(ok)}; };
  // The handles are made inheritable so that the child can get beOlvas and kiIr. Were it to
  // inherit beIr too, its own copy would keep its standard input from ever ending.
  SECURITY_ATTRIBUTES orokolheto{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE beOlvas = nullptr, beIr = nullptr, kiOlvas = nullptr, kiIr = nullptr;
  if (!CreatePipe(&beOlvas, &beIr, &orokolheto, 0)) return hibas("a cso nem hozhato letre");
  if (!CreatePipe(&kiOlvas, &kiIr, &orokolheto, 0)) {
    CloseHandle(beOlvas);
    CloseHandle(beIr);
    return hibas("a cso nem hozhato letre");
  }
  // The tool's own ends are not inherited.
  SetHandleInformation(beIr, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(kiOlvas, HANDLE_FLAG_INHERIT, 0);
  // The words are the tool's own ("dot", "-Tsvg"): none needs quoting.
  std::string parancssor;
  for (const std::string& a : argv) parancssor += (parancssor.empty() ? "" : " ") + a;
  STARTUPINFOA indulas{};
  indulas.cb = sizeof indulas;
  indulas.dwFlags = STARTF_USESTDHANDLES;
  indulas.hStdInput = beOlvas;
  indulas.hStdOutput = kiIr;
  indulas.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION folyamat{};
  const BOOL indult =
      CreateProcessA(nullptr, parancssor.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &indulas, &folyamat);
  // Read before the CloseHandle calls, which may replace the last error.
  const DWORD indulasHiba = GetLastError();
  // The child has its own copies now. Keeping kiIr open here would leave the read loop waiting for
  // an end that does not come.
  CloseHandle(beOlvas);
  CloseHandle(kiIr);
  if (!indult) {
    CloseHandle(beIr);
    CloseHandle(kiOlvas);
    if (indulasHiba == ERROR_FILE_NOT_FOUND || indulasHiba == ERROR_PATH_NOT_FOUND) return {Futas::Eredmeny::nincs, {}};
    return hibas("a " + argv[0] +
                 " program nem indithato: " + std::system_category().message(static_cast<int>(indulasHiba)));
  }
  CloseHandle(folyamat.hThread);
  futo.store(folyamat.hProcess);
  // A write fails once the program stops reading; that just ends the feeding, and the exit code
  // still decides the result. Closing beIr tells the program that its input is over.
  std::thread iro([&] {
    std::string_view maradek = bemenet;
    while (!maradek.empty()) {
      DWORD irt = 0;
      const auto darab = static_cast<DWORD>(std::min(maradek.size(), kDarab));
      if (!WriteFile(beIr, maradek.data(), darab, &irt, nullptr)) break;
      maradek.remove_prefix(irt);
    }
    CloseHandle(beIr);
  });
  std::vector<char> puffer(kDarab);
  bool mindet = true;
  for (;;) {
    DWORD olvasott = 0;
    // ReadFile fails when the last write end is closed, so a failure here is taken as the end of
    // the output.
    if (!ReadFile(kiOlvas, puffer.data(), static_cast<DWORD>(puffer.size()), &olvasott, nullptr) || olvasott == 0) {
      break;
    }
    if (!kimenet(std::string_view(puffer.data(), olvasott))) {
      mindet = false;
      TerminateProcess(folyamat.hProcess, 1);
      break;
    }
  }
  CloseHandle(kiOlvas);
  iro.join();
  WaitForSingleObject(folyamat.hProcess, INFINITE);
  DWORD kod = 1;
  GetExitCodeProcess(folyamat.hProcess, &kod);
  futo.store(nullptr);
  CloseHandle(folyamat.hProcess);
  // Tested before the exit code: a process stopped by the TerminateProcess above exits with 1, and
  // would otherwise be blamed for a failed kimenet.
  if (!mindet) return hibas("a kimenet nem irhato");
  if (kod != 0) return hibas("a " + argv[0] + " program hibaval allt le (" + std::to_string(kod) + ")");
  return {};
}

#else

void FutoLeallit() {
  const pid_t pid = futo.load();
  // The test matters: kill with pid 0 would signal the tool's whole process group.
  if (pid > 0) static_cast<void>(::kill(pid, SIGTERM));
}

Futas ProgramFuttat(const std::vector<std::string>& argv, std::string_view bemenet,
                    const std::function<bool(std::string_view)>& kimenet) {
  const auto hibas = [](std::string ok) { return Futas{Futas::Eredmeny::hiba, std::move(ok)}; };
  int be[2] = {-1, -1};
  int ki[2] = {-1, -1};
  // O_CLOEXEC keeps the pipe ends out of the started program; the copies that dup2 makes as its
  // standard input and output do not carry the flag.
  if (::pipe2(be, O_CLOEXEC) != 0) return hibas("a cso nem hozhato letre: " + std::generic_category().message(errno));
  if (::pipe2(ki, O_CLOEXEC) != 0) {
    const int kod = errno;
    ::close(be[0]);
    ::close(be[1]);
    return hibas("a cso nem hozhato letre: " + std::generic_category().message(kod));
  }
  posix_spawn_file_actions_t teendok;
  posix_spawn_file_actions_init(&teendok);
  posix_spawn_file_actions_adddup2(&teendok, be[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&teendok, ki[1], STDOUT_FILENO);
  // posix_spawnp takes char* words, so they are copied. mutatok points into szavak, which must
  // stay unchanged until the call; the extra place holds the closing null.
  std::vector<std::string> szavak = argv;
  std::vector<char*> mutatok;
  mutatok.reserve(szavak.size() + 1);
  for (auto& a : szavak) mutatok.push_back(a.data());
  mutatok.push_back(nullptr);
  pid_t pid = 0;
  const int indulas = posix_spawnp(&pid, mutatok[0], &teendok, nullptr, mutatok.data(), environ);
  posix_spawn_file_actions_destroy(&teendok);
  ::close(be[0]);
  ::close(ki[1]);
  // posix_spawnp returns its error code rather than setting errno.
  if (indulas != 0) {
    ::close(be[1]);
    ::close(ki[0]);
    if (indulas == ENOENT) return {Futas::Eredmeny::nincs, {}};
    return hibas("a " + argv[0] + " program nem indithato: " + std::generic_category().message(indulas));
  }
  futo.store(pid);
  // The input goes in from a thread of its own while this one reads, so that
  // neither pipe can fill up and stall the other. A program that stops
  // reading early makes the writes fail with EPIPE: SIGPIPE is blocked in the
  // writer, and its pending signal goes with the thread.
  std::thread iro([&] {
    sigset_t cso;
    sigemptyset(&cso);
    sigaddset(&cso, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &cso, nullptr);
    std::string_view maradek = bemenet;
    while (!maradek.empty()) {
      // write may take less than it is offered, so the rest goes round again: 150000 bytes need at
      // least three writes, such as 65536, 65536 and 18928.
      const ssize_t irt = ::write(be[1], maradek.data(), std::min(maradek.size(), kDarab));
      if (irt < 0 && errno == EINTR) continue;
      if (irt <= 0) break;
      maradek.remove_prefix(static_cast<std::size_t>(irt));
    }
    ::close(be[1]);
  });
  std::vector<char> puffer(kDarab);
  bool mindet = true;
  std::string olvasasHiba;
  for (;;) {
    const ssize_t olvasott = ::read(ki[0], puffer.data(), puffer.size());
    if (olvasott < 0 && errno == EINTR) continue;
    if (olvasott < 0) olvasasHiba = std::generic_category().message(errno);
    if (olvasott <= 0) break;
    if (!kimenet(std::string_view(puffer.data(), static_cast<std::size_t>(olvasott)))) {
      mindet = false;
      static_cast<void>(::kill(pid, SIGTERM));
      break;
    }
  }
  ::close(ki[0]);
  // Joined after ki[0] is closed: a program still writing then gets an error instead of waiting
  // for a reader, so it cannot hold up the writer thread that way.
  iro.join();
  int allapot = 0;
  while (::waitpid(pid, &allapot, 0) < 0 && errno == EINTR) {
  }
  futo.store(0);
  if (!mindet) return hibas("a kimenet nem irhato");
  if (!olvasasHiba.empty()) return hibas("a " + argv[0] + " program kimenete nem olvashato: " + olvasasHiba);
  // A program ended by a signal, such as the SIGTERM of FutoLeallit, has no exit status, so
  // WIFEXITED is tested first.
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) return hibas("a " + argv[0] + " program hibaval allt le");
  return {};
}

#endif

}  // namespace eszkoz
