#pragma once
// The instant command line "-s" run by the executable itself, before any Qt library is loaded: a client
// program that transcribes through "veldarix -s" pays for the transcription, not for Qt's start-up.

#include <optional>
#include <string_view>

namespace veldarix::instantane {

// Answers "-s" as the Qt program answers it, and returns the process's exit status; nullopt leaves the
// command line to the Qt program, which then answers it in full: any other form, malformed UTF-8 in the
// arguments, a server settings file missing, refused or asking for the received command line to be
// shown, a folder whose path Qt would read otherwise than the system does. An output that could not be
// written is left to it too, so that the report and the exit status are its own: `sortie_refusee` then
// holds the system's reason (an errno value, 0 when the system gave none), and standard output refuses
// every later write, so that nothing reaches its reader twice.
std::optional<int> execute_sans_qt(int argc, char** argv, int& sortie_refusee);

} // namespace veldarix::instantane
