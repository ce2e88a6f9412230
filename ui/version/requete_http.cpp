#include "ui/version/requete_http.hpp"

#include "app/evenements_sans_fenetre.hpp"
#include "foundation/emplacement_programme.hpp"
#include "foundation/module_programme.hpp"

namespace veldarix {

namespace {

QString& module_injecte() {
    static QString chemin;
    return chemin;
}

// The module stays loaded to the end of the process once found: beside the program (lib/veldarix/ beside
// bin/, in the build tree as installed) unless a test named another. A module that does not load is
// told once on standard error: it is a fault of the installation, never a reason to look elsewhere.
fabrique_requete_http fabrique(QString& erreur) {
    static QString raison;
    static const fabrique_requete_http trouvee = [] {
        const QString injecte = module_injecte();
        const auto f = reinterpret_cast<fabrique_requete_http>(bibliotheque::point_entree_module(
            injecte.isEmpty() ? bibliotheque::chemin_programme(QStringLiteral(VELDARIX_MODULE_RESEAU))
                              : injecte,
            symbole_requete_http, raison));
        if (f == nullptr) {
            app::ecrit_erreur_standard(
                QStringLiteral("le module réseau n'a pas pu être chargé\u00A0: %1").arg(raison));
        }
        return f;
    }();
    if (trouvee == nullptr)
        erreur = raison;
    return trouvee;
}

} // namespace

void definit_module_reseau(const QString& chemin) {
    module_injecte() = chemin;
}

std::unique_ptr<requete_http> demarre_requete_http(const QUrl& adresse, qint64 taille_maximale,
                                                   std::function<void()> sur_fin, QString& erreur) {
    const fabrique_requete_http f = fabrique(erreur);
    if (f == nullptr)
        return nullptr;
    return std::unique_ptr<requete_http>(f(adresse, taille_maximale, std::move(sur_fin)));
}

} // namespace veldarix
