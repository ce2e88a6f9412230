#pragma once
// What names one process of this machine while it runs and no other process ever: its number, when it
// started (in clock ticks since the machine started) and that start of the machine. A number alone is
// given again to another process once the first has ended, and a service started at boot often gets the
// same number and start time at every boot.

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace veldarix::serveur {

// That process's name, as /proc tells it ("4711 123456 <boot id>"); nullopt when /proc does not tell (the
// process has ended).
std::optional<QByteArray> identite_processus(pid_t processus);

} // namespace veldarix::serveur
