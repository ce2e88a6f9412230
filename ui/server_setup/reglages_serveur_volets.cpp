// The settings save, the server documentation and the button menus of the server set-up panes.

#include "ui/server_setup/reglages_serveur_volets.hpp"

#include "foundation/widgets/controles_ecran.hpp"
#include "ui/server/documentation_en_ligne.hpp"
#include "ui/server/preferences_serveur.hpp"

#include <QMenu>

namespace veldarix::serveur_programmer {
namespace {

// Adds the rows in their order and calls itself for sub-rows, so menus can nest to any depth; a
// row without sub-rows ends the descent.
void ajoute(QMenu& menu, const std::vector<ligne_menu>& lignes) {
    for (const ligne_menu& ligne : lignes) {
        if (ligne.sous_lignes.empty()) {
            menu.addAction(ligne.texte);
        } else {
            // The submenu belongs to the menu that created it and is destroyed with it.
            ajoute(*menu.addMenu(ligne.texte), ligne.sous_lignes);
        }
    }
}

} // namespace

bool enregistre_reglages_serveur() {
    return serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::exporte);
}

void lance_doc_serveur(const QString& ancre) {
    serveur::serveur_lance_doc_html(ancre);
}

// Two rows with the same text, even in different submenus, cannot be told apart by the caller.
QString choix_menu(QWidget& bouton, const std::vector<ligne_menu>& lignes) {
    QMenu menu(&bouton);
    ajoute(menu, lignes);
    const QAction* choisie =
        menu.exec(QPoint(bibliotheque::left_absolu(bouton) + 4, bibliotheque::top_absolu(bouton) + 8));
    // The text is taken while the local menu, which owns the action, still exists.
    return choisie != nullptr ? choisie->text() : QString();
}

} // namespace veldarix::serveur_programmer
