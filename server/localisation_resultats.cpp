#include "server/localisation_resultats.hpp"

#include "server/dossiers_serveur.hpp"
#include "server/serveur_etat.hpp"

#include <QFile>

#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace veldarix::serveur {
namespace {

// Locating Results leaves its error text in the server's state, which both threads read: a request
// locates the folder and reads that text in one step.
std::mutex verrou_localisation;

// The folder found by the last full location without a fault, and the shared documents folder it
// was found in.
struct resultats_localises {
    QString partage;
    QString chemin;
    dev_t peripherique;
    ino_t inode;
};
std::optional<resultats_localises> derniers;

std::optional<struct stat> regard(const QString& chemin) {
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISDIR(etat.st_mode)) {
        return std::nullopt;
    }
    return etat;
}

QString localise_en_entier() {
    derniers.reset();
    const QString resultats = serveur_fi_dossier_resultats(mode_localisation::traite);
    if (!serveur_erreur_sous_dossier().isEmpty()) {
        return {};
    }
    if (const auto etat = regard(resultats)) {
        derniers = resultats_localises{dossier_documents_partages(), resultats, etat->st_dev, etat->st_ino};
    }
    return resultats;
}

} // namespace

QString dossier_resultats_utilisable() {
    const std::lock_guard verrou(verrou_localisation);
    if (derniers && derniers->partage == dossier_documents_partages()) {
        if (const auto etat = regard(derniers->chemin);
            etat && etat->st_dev == derniers->peripherique && etat->st_ino == derniers->inode) {
            // As a full location would leave them: no fault.
            definit_serveur_erreur_dossier({});
            definit_serveur_erreur_sous_dossier({});
            return derniers->chemin;
        }
    }
    return localise_en_entier();
}

bool dossier_resultats_en_defaut() {
    const std::lock_guard verrou(verrou_localisation);
    return localise_en_entier().isEmpty();
}

} // namespace veldarix::serveur
