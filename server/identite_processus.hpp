#pragma once
// What names one process of this machine while it runs and no other process ever: its number, when it
// started (in clock ticks since the machine started) and that start of the machine ("4711 123456 <boot
// id>"). A number alone is given again to another process once the first has ended, and a service started
// at boot often gets the same number and start time at every boot.
// The number is the one the process has in its own PID namespace, which /proc gives last in its "NSpid"
// line: a server in a container or sandbox of its own is named alike by itself and by a launch outside,
// which knows it under another number. Where the system hides the machine's start (a sandbox) or the
// process's own, that part is "-", and the others name the process.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <sys/types.h>

namespace veldarix::serveur {

// That process's name, as /proc tells it; nullopt when /proc does not tell its start (the process has
// ended).
std::optional<QByteArray> identite_processus(pid_t processus);

// This process's name, the one that identite_processus gives it from any PID namespace.
QByteArray identite_de_ce_processus();

// Whether a name that another process wrote (`nom`) names the process whose own name is `identite`: the
// same number, and the same starts where both tell them. A name that is not a process's names none.
bool designe(QByteArrayView nom, QByteArrayView identite);

} // namespace veldarix::serveur
