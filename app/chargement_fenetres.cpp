#include "app/chargement_fenetres.hpp"

#include "app/affichage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "foundation/emplacement_programme.hpp"
#include "foundation/module_programme.hpp"

namespace veldarix::app {

int lance_programme_fenetre(int& argc, char** argv, instantane::verrous_au_lancement verrous) {
    QString raison;
    const auto programme = reinterpret_cast<programme_fenetre_module>(bibliotheque::point_entree_module(
        bibliotheque::chemin_programme(QStringLiteral(VELDARIX_MODULE_FENETRES)), symbole_programme_fenetre,
        raison));
    if (programme == nullptr) {
        ecrit_erreur_standard(
            QStringLiteral("les fenêtres n'ont pas pu être chargées\u00A0: %1").arg(raison));
        return 1;
    }
    // The module stays loaded to the end of the process: its exit handlers and statics run at exit.
    return programme(&argc, argv, relache_affichage, verrous);
}

} // namespace veldarix::app
