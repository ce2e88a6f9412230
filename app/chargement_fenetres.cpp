#include "app/chargement_fenetres.hpp"

#include "app/evenements_sans_fenetre.hpp"
#include "foundation/emplacement_programme.hpp"

#include <QLibrary>

namespace veldarix::app {

int lance_programme_fenetre(int& argc, char** argv) {
    QLibrary module(bibliotheque::chemin_programme(QStringLiteral(VELDARIX_MODULE_FENETRES)));
    const auto programme =
        reinterpret_cast<programme_fenetre_module>(module.resolve(symbole_programme_fenetre));
    if (programme == nullptr) {
        ecrit_erreur_standard(
            QStringLiteral("les fenêtres n'ont pas pu être chargées\u00A0: %1").arg(module.errorString()));
        return 1;
    }
    // The module stays loaded to the end of the process: its exit handlers and statics run at exit.
    return programme(&argc, argv);
}

} // namespace veldarix::app
