#include "server/identite_processus.hpp"

#include <QFile>
#include <QList>

namespace veldarix::serveur {
namespace {

QByteArray contenu(const char* chemin) {
    QFile fichier(QString::fromLatin1(chemin));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

} // namespace

std::optional<QByteArray> identite_processus(pid_t processus) {
    const QByteArray etat =
        contenu(QByteArray("/proc/" + QByteArray::number(processus) + "/stat").constData());
    const QByteArray amorcage = contenu("/proc/sys/kernel/random/boot_id").trimmed();
    // The fields after the program's name, which ends at the last ")": the state, the parent... and, the
    // twentieth, the start time.
    const qsizetype fin_du_nom = etat.lastIndexOf(')');
    const QList<QByteArray> champs =
        fin_du_nom < 0 ? QList<QByteArray>() : etat.mid(fin_du_nom + 2).split(' ');
    bool lu = false;
    const qulonglong depart = champs.value(19).toULongLong(&lu);
    if (!lu || amorcage.isEmpty()) {
        return std::nullopt;
    }
    return QByteArray::number(processus) + ' ' + QByteArray::number(depart) + ' ' + amorcage;
}

} // namespace veldarix::serveur
