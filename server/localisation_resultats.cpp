#include "server/localisation_resultats.hpp"

#include "server/dossiers_serveur.hpp"
#include "server/fichier_partage.hpp"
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
    bool sans_acl_par_defaut;
};
std::optional<resultats_localises> derniers;

dossier_resultats localise_en_entier() {
    derniers.reset();
    const QString resultats = serveur_fi_dossier_resultats(mode_localisation::traite);
    if (!serveur_erreur_sous_dossier().isEmpty()) {
        return {};
    }
    if (const auto etat = etat_dossier(resultats)) {
        derniers = resultats_localises{dossier_documents_partages(), resultats, etat->st_dev, etat->st_ino,
                                       sans_acl_par_defaut(QFile::encodeName(resultats))};
        return {resultats, derniers->sans_acl_par_defaut};
    }
    return {resultats};
}

} // namespace

dossier_resultats dossier_resultats_utilisable() {
    const std::lock_guard verrou(verrou_localisation);
    if (derniers && derniers->partage == dossier_documents_partages()) {
        if (const auto etat = etat_dossier(derniers->chemin);
            etat && etat->st_dev == derniers->peripherique && etat->st_ino == derniers->inode) {
            // As a full location would leave them: no fault.
            definit_serveur_erreur_dossier({});
            definit_serveur_erreur_sous_dossier({});
            return {derniers->chemin, derniers->sans_acl_par_defaut};
        }
    }
    return localise_en_entier();
}

bool dossier_resultats_en_defaut() {
    const std::lock_guard verrou(verrou_localisation);
    return localise_en_entier().chemin.isEmpty();
}

} // namespace veldarix::serveur
