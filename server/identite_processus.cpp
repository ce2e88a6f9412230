#include "server/identite_processus.hpp"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace veldarix::serveur {
namespace {

constexpr char inconnu[] = "-";

QByteArray contenu(const QByteArray& chemin) {
    QFile fichier(QString::fromLatin1(chemin));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// When the process started, from /proc/<pid>/stat: the fields after the program's name, which ends at the
// last ")", are the state, the parent... and, the twentieth, the start time.
std::optional<QByteArray> depart(const QByteArray& processus) {
    const QByteArray etat = contenu("/proc/" + processus + "/stat");
    const qsizetype fin_du_nom = etat.lastIndexOf(')');
    const QList<QByteArray> champs =
        fin_du_nom < 0 ? QList<QByteArray>() : etat.mid(fin_du_nom + 2).split(' ');
    bool lu = false;
    const qulonglong tics = champs.value(19).toULongLong(&lu);
    return lu ? std::optional(QByteArray::number(tics)) : std::nullopt;
}

// The number that the process has in its own PID namespace: the last of its "NSpid" line, which starts
// with the one it has in the namespace of this /proc; that one where the kernel gives no such line.
QByteArray numero_propre(pid_t processus) {
    for (const QByteArray& ligne :
         contenu("/proc/" + QByteArray::number(processus) + "/status").split('\n')) {
        if (ligne.startsWith("NSpid:")) {
            const QByteArray dernier = ligne.mid(6).simplified().split(' ').last();
            bool lu = false;
            const int numero = dernier.toInt(&lu);
            if (lu && numero > 0) {
                return dernier;
            }
        }
    }
    return QByteArray::number(processus);
}

// The machine's start; unknown where a sandbox hides it (an empty file in its place).
QByteArray amorcage() {
    const QByteArray lu = contenu("/proc/sys/kernel/random/boot_id").trimmed();
    return lu.isEmpty() || lu.contains(' ') ? QByteArray(inconnu) : lu;
}

} // namespace

std::optional<QByteArray> identite_processus(pid_t processus) {
    const auto debut = depart(QByteArray::number(processus));
    if (!debut) {
        return std::nullopt;
    }
    return numero_propre(processus) + ' ' + *debut + ' ' + amorcage();
}

QByteArray identite_de_ce_processus() {
    // /proc/self is this process in a /proc of any PID namespace that it belongs to, where /proc/<getpid()>
    // may be another process.
    return QByteArray::number(::getpid()) + ' ' + depart("self").value_or(inconnu) + ' ' + amorcage();
}

bool designe(QByteArrayView nom, QByteArrayView identite) {
    const QList<QByteArray> parties = nom.toByteArray().split(' ');
    const QList<QByteArray> siennes = identite.toByteArray().split(' ');
    if (parties.size() != 3 || siennes.size() != 3 || parties[0].isEmpty() || parties[0] == inconnu ||
        parties[0] != siennes[0]) {
        return false;
    }
    for (const int i : {1, 2}) {
        if (parties[i] != siennes[i] && parties[i] != inconnu && siennes[i] != inconnu) {
            return false;
        }
    }
    return true;
}

} // namespace veldarix::serveur
