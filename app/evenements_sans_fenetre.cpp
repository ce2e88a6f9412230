/*
 * Answers requests for a window, an error box or a state file with lines on standard error, since
 * there is no display. The launch path is the one piece of state: one method stores it and another
 * hands it over, both under the same mutex.
 */
#include "app/evenements_sans_fenetre.hpp"

#include "instantane/ecriture_descripteur.hpp"
#include "server/erreurs_serveur.hpp"

#include <QCoreApplication>
#include <QMetaObject>

namespace veldarix::app {

void ecrit_erreur_standard(const QString& texte) {
    const QByteArray ligne = texte.toUtf8();
    instantane::ecrit_ligne_erreur_standard({ligne.constData(), static_cast<std::size_t>(ligne.size())});
}

void evenements_sans_fenetre::montre_fenetre_principale() {
    ecrit_erreur_standard(QStringLiteral("aucune fenêtre à montrer, le serveur fonctionne sans affichage."));
}

void evenements_sans_fenetre::affiche_erreur(const QString& texte) {
    ecrit_erreur_standard(serveur::texte_erreur_standard(texte));
}

void evenements_sans_fenetre::execute_fichier_etat(const QString& chemin) {
    ecrit_erreur_standard(
        QStringLiteral("l'état «\u00A0%1\u00A0» ne peut pas être restauré sans interface.").arg(chemin));
}

// With no window to ask for confirmation in, this gives the same refusal.
void evenements_sans_fenetre::execute_fichier_etat_avec_confirmation(const QString& chemin) {
    execute_fichier_etat(chemin);
}

void evenements_sans_fenetre::fichier_lancement(const QString& chemin) {
    std::lock_guard verrou(verrou_);
    fichier_lancement_ = chemin;
}

// Does nothing when no application object exists, as there is then no event loop to end.
void evenements_sans_fenetre::quitte_par_timer() {
    // Queued: the quit runs on the main thread once the current work has returned.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

QString evenements_sans_fenetre::prend_fichier_lancement() {
    std::lock_guard verrou(verrou_);
    // The exchange leaves an empty path, so a second call returns an empty text unless another
    // path was stored.
    return std::exchange(fichier_lancement_, QString());
}

} // namespace veldarix::app
