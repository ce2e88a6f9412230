/*
 * Keeps two error texts behind one mutex, so that threads read and replace them only under the
 * lock.
 */
#include "server/serveur_etat.hpp"

#include <mutex>

namespace veldarix::serveur {
namespace {

std::mutex verrou_textes;
QString erreur_dossier;
QString erreur_sous_dossier;

} // namespace

QString serveur_erreur_dossier() {
    // The returned copy is made before the guard unlocks, so a concurrent setter cannot change the
    // text midway.
    std::lock_guard verrou(verrou_textes);
    return erreur_dossier;
}

QString serveur_erreur_sous_dossier() {
    std::lock_guard verrou(verrou_textes);
    return erreur_sous_dossier;
}

void definit_serveur_erreur_dossier(const QString& texte) {
    std::lock_guard verrou(verrou_textes);
    erreur_dossier = texte;
}

void definit_serveur_erreur_sous_dossier(const QString& texte) {
    std::lock_guard verrou(verrou_textes);
    erreur_sous_dossier = texte;
}

} // namespace veldarix::serveur
