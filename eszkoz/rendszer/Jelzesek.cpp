// Ending the csalfa tool on an interrupt.
#include "eszkoz/rendszer/Jelzesek.h"

#include <csalfa/detail/BiztosIras.h>
#include <csalfa/detail/Windows.h>

#include "eszkoz/rendszer/Folyamat.h"

#if !defined(_WIN32)
#include <csignal>
#endif

namespace eszkoz {
namespace {

#if defined(_WIN32)

BOOL WINAPI Megszakitas(DWORD esemeny) {
  if (esemeny != CTRL_C_EVENT && esemeny != CTRL_BREAK_EVENT && esemeny != CTRL_CLOSE_EVENT) return FALSE;
  FutoLeallit();
  csalfa::detail::IdeiglenesFajlok::MindTorol();
  ExitProcess(static_cast<UINT>(0xC000013AL));  // STATUS_CONTROL_C_EXIT
}

#else

extern "C" void Megszakitas(int jel) {
  FutoLeallit();
  csalfa::detail::IdeiglenesFajlok::MindTorol();
  // Ended by the signal itself, as the shell expects.
  struct sigaction alap {};
  alap.sa_handler = SIG_DFL;
  sigemptyset(&alap.sa_mask);
  sigaction(jel, &alap, nullptr);
  sigset_t jelek;
  sigemptyset(&jelek);
  sigaddset(&jelek, jel);
  sigprocmask(SIG_UNBLOCK, &jelek, nullptr);
  raise(jel);
}

#endif

}  // namespace

void JelzesekKezelese() {
#if defined(_WIN32)
  SetConsoleCtrlHandler(Megszakitas, TRUE);
#else
  // SIGPIPE too: a reader of standard output that stops early (head) ends
  // the tool as it would, and the copy of what it had to read goes.
  for (const int jel : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    struct sigaction regi {};
    sigaction(jel, nullptr, &regi);
    if (regi.sa_handler == SIG_IGN) continue;
    struct sigaction uj {};
    uj.sa_handler = Megszakitas;
    sigfillset(&uj.sa_mask);  // no second signal while the first is handled
    sigaction(jel, &uj, nullptr);
  }
#endif
}

}  // namespace eszkoz
