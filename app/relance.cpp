/*
 * Passes an error report from one instance to the next through a file. The failing instance writes
 * the report first, then starts a detached "-@" instance; the reader takes the text and deletes
 * the file, so that a report serves once. Both sides build the same path, and stop where no
 * preferences folder is found.
 */
#include "app/relance.hpp"

#include "foundation/fichier_remplacant.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "instantane/verrou_session.hpp"
#include "server/session.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace veldarix::app {
namespace {

std::optional<QString> fichier_relance(preferences::mode_preferences mode) {
    const auto dossier = preferences::dossier_preferences(mode);
    if (!dossier) {
        return std::nullopt;
    }
    return QDir(*dossier).filePath(QString::fromLatin1(nom_fichier_erreur_relance));
}

} // namespace

bool exporte_rapport_relance(const QString& rapport) {
    const auto chemin = fichier_relance(preferences::mode_preferences::exporte);
    if (!chemin) {
        return false;
    }
    const QByteArray octets = rapport.toUtf8();
    return remplace_fichier(*chemin, octets);
}

std::optional<QString> importe_rapport_relance() {
    const auto chemin = fichier_relance(preferences::mode_preferences::importe);
    if (!chemin) {
        return std::nullopt;
    }
    QFile fichier(*chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray octets = fichier.readAll();
    // readAll returns whatever it got before a failure, so only the error state tells a cut report
    // from a whole or empty one.
    if (fichier.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    fichier.close();
    fichier.remove(); // a file left behind would be shown again by the next "-@"; nothing more to do
    return QString::fromUtf8(octets);
}

bool relance_avec_rapport(const QString& executable) {
    QProcess relance;
    relance.setProgram(executable);
    relance.setArguments({QStringLiteral("-@")});
    const int marque = serveur::serveur_transmet_demarrage();
    if (marque >= 0) {
        // A set environment replaces the inherited one entirely, hence the copy of the system's
        // before the mark's number is added.
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(instantane::variable_marque_transmise),
                             QString::number(marque));
        relance.setProcessEnvironment(environnement);
    }
    // The mark stays open until the start has been tried, then this process closes its descriptor
    // whether or not that succeeded.
    const bool lancee = relance.startDetached();
    if (marque >= 0) {
        ::close(marque);
    }
    return lancee;
}

} // namespace veldarix::app
