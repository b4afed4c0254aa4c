// Ending the csalfa tool on an interrupt: its child program ended, its temporary files removed.
#ifndef ESZKOZ_RENDSZER_JELZESEK_H
#define ESZKOZ_RENDSZER_JELZESEK_H

namespace eszkoz {

// From now on SIGINT, SIGTERM, SIGHUP and SIGPIPE (on Windows Ctrl-C,
// Ctrl-Break and a closed console) end the program that ProgramFuttat runs,
// remove the temporary files of unfinished saves and of standard input and
// output, and end the tool as the signal would:
// a shell sees status 128 + the signal's number (130 for SIGINT), Windows
// STATUS_CONTROL_C_EXIT. A signal that was ignored when the tool started, as
// in a background job, stays ignored.
void JelzesekKezelese();

}  // namespace eszkoz

#endif  // ESZKOZ_RENDSZER_JELZESEK_H
