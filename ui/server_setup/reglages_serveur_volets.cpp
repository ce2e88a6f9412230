// The settings save, the server documentation and the button menus of the server set-up panes.

#include "ui/server_setup/reglages_serveur_volets.hpp"

#include "app/demarrage.hpp"
#include "app/lancement.hpp"
#include "foundation/site_web.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "ui/common/w_alerte.hpp"

#include <QMenu>

namespace veldarix::serveur_programmer {
namespace {

void ajoute(QMenu& menu, const std::vector<ligne_menu>& lignes) {
    for (const ligne_menu& ligne : lignes) {
        if (ligne.sous_lignes.empty()) {
            menu.addAction(ligne.texte);
        } else {
            ajoute(*menu.addMenu(ligne.texte), ligne.sous_lignes);
        }
    }
}

} // namespace

bool enregistre_reglages_serveur() {
    if (app::exporte_reglages()) {
        return true;
    }
    if (app::stade_lancement == app::enum_stade_lancement::toutes_fonctions) {
        w_alerte::instance().proposition_multi_boutons_titre(
            QStringLiteral("Veldarix Serveur"),
            QStringLiteral(u"Veldarix n'a pas pu enregistrer les paramètres de sa fonction serveur\u00A0!\n\n"
                           u"Pour pallier au mieux à ce défaut, fermez la ou les instances de Veldarix qui "
                           u"sont ouvertes, relancez l'ordinateur puis relancez Veldarix."),
            QStringLiteral("OK"), {}, {}, QStringLiteral("prefs_serveur"));
    }
    return false;
}

void lance_doc_serveur(const QString& ancre) {
    bibliotheque::lance_html_racine_site(QStringLiteral("utiliser/serveur.html#") + ancre);
}

QString choix_menu(QWidget& bouton, const std::vector<ligne_menu>& lignes) {
    QMenu menu(&bouton);
    ajoute(menu, lignes);
    const QAction* choisie =
        menu.exec(QPoint(bibliotheque::left_absolu(bouton) + 4, bibliotheque::top_absolu(bouton) + 8));
    return choisie != nullptr ? choisie->text() : QString();
}

} // namespace veldarix::serveur_programmer
