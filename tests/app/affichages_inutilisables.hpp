#pragma once
// Displays named in the environment that this program cannot open: an X display that no X server of this
// machine serves, and a Wayland compositor's socket that takes connections and answers nothing, for a
// program that brings no Wayland platform.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QString>

// A display that no X server of this machine serves: neither its socket file, nor its abstract socket,
// nor its lock file exists.
inline QString numero_sans_serveur() {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray ouverts = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int numero = 5791;; ++numero) {
        const QString n = QString::number(numero);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + n) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X") + n + QStringLiteral("-lock")) &&
            !ouverts.contains("/tmp/.X11-unix/X" + n.toLatin1() + '\n')) {
            return u':' + n;
        }
    }
}

// A socket named as a Wayland compositor's in the runtime folder given, open to every account: the kernel
// accepts each connection, and no one reads it. Its name, for WAYLAND_DISPLAY; empty when it could not
// listen.
inline QString ecoute_comme_compositeur(QLocalServer& compositeur, const QString& dossier_execution) {
    const QString nom = QStringLiteral("wayland-essai");
    compositeur.setSocketOptions(QLocalServer::WorldAccessOption);
    return compositeur.listen(dossier_execution + u'/' + nom) ? nom : QString();
}
