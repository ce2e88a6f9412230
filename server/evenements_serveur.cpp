/*
 * Gives the server one place to send its calls: the implementation in the slot or, while the slot
 * is empty, a static recorder that keeps each order as a line of text.
 */
#include "server/evenements_serveur.hpp"

#include <atomic>

namespace veldarix::serveur {
namespace {

evenements_sans_interface sans_interface;
std::atomic<evenements_serveur*> installee{nullptr};

} // namespace

void evenements_sans_interface::note(const QString& ligne) {
    std::lock_guard verrou(verrou_);
    lignes_ << ligne;
}

void evenements_sans_interface::montre_fenetre_principale() {
    note("montre");
}
void evenements_sans_interface::affiche_erreur(const QString& texte) {
    note("erreur " + texte);
}
void evenements_sans_interface::execute_fichier_etat(const QString& chemin) {
    note("etat " + chemin);
}
void evenements_sans_interface::execute_fichier_etat_avec_confirmation(const QString& chemin) {
    note("confirme " + chemin);
}
void evenements_sans_interface::fichier_lancement(const QString& chemin) {
    note("lancement " + chemin);
}

// One lock covers the line and the flag, so efface() cannot fall between them; calling note() with
// it held would deadlock, since std::mutex is not recursive.
void evenements_sans_interface::quitte_par_timer() {
    std::lock_guard verrou(verrou_);
    lignes_ << "quitte";
    quitter_ = true;
}

QStringList evenements_sans_interface::releve() const {
    std::lock_guard verrou(verrou_);
    return lignes_;
}

// What the owner set, such as cadre_, stays as it is.
void evenements_sans_interface::efface() {
    std::lock_guard verrou(verrou_);
    lignes_.clear();
    quitter_ = false;
}

bool evenements_sans_interface::quitter_demande() const {
    std::lock_guard verrou(verrou_);
    return quitter_;
}

evenements_serveur& evenements() {
    // Read once, so that the pointer tested is the one dereferenced even if another thread empties
    // the slot in between.
    evenements_serveur* implementation = installee;
    return implementation != nullptr ? *implementation : sans_interface;
}

evenements_serveur* evenements_installes() {
    return installee;
}

void installe_evenements(evenements_serveur* implementation) {
    installee = implementation;
}

} // namespace veldarix::serveur
