/*
 * Builds the folder menu, waits for a choice and carries it out. The item's text is the only link
 * between the menu and its action: the same constants fill the menu and are compared in
 * execute_item_menu_dossiers, which can therefore be called without a menu.
 */
#include "ui/server/menu_dossiers_serveur.hpp"

#include "app/lancement.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server/lancement_fenetre.hpp"

#include <QAction>
#include <QMenu>

namespace veldarix::serveur {
namespace {

const QString item_instructions = QStringLiteral("Ouvrir le dossier des fichiers d'instructions");
const QString item_resultats = QStringLiteral("Ouvrir le dossier des fichiers de résultats");
const QString item_erreurs = QStringLiteral("Ouvrir le dossier des fichiers d'instructions erronés");
const QString item_fenetre = QStringLiteral("Afficher la fenêtre principale de Veldarix");

// The three folder items differ only in the function that locates the folder, passed here as a
// pointer. An empty path opens nothing, but the report is still shown.
void ouvre_sous_dossier(QString (*localise)(mode_localisation)) {
    const QString rapport = serveur_verifie_cree_dossiers();
    if (const QString dossier = localise(mode_localisation::operateur); !dossier.isEmpty()) {
        ouvre_dossier(dossier);
    }
    if (!rapport.isEmpty()) {
        w_alerte::instance().message(texte_attention_dossiers + bibliotheque::eol(1) + rapport);
    }
}

} // namespace

QStringList items_menu_dossiers() {
    return {item_instructions, item_resultats, item_erreurs, item_fenetre};
}

void ft_serv_erreur_affiche_bt_afficher(QWidget& controle) {
    QMenu menu(&controle);
    for (const QString& item : items_menu_dossiers()) {
        menu.addAction(item);
    }
    // exec blocks until the menu closes and gives null when it is dismissed. The action belongs to
    // the local menu, so its text is read before this function returns.
    const QAction* choisie =
        menu.exec(QPoint(bibliotheque::left_absolu(controle) + 4, bibliotheque::top_absolu(controle) + 8));
    if (choisie != nullptr) {
        execute_item_menu_dossiers(choisie->text());
    }
}

// A text that matches no item does nothing.
void execute_item_menu_dossiers(const QString& item) {
    if (item == item_instructions) {
        ouvre_sous_dossier(serveur_fi_dossier_instructions);
    } else if (item == item_resultats) {
        ouvre_sous_dossier(serveur_fi_dossier_resultats);
    } else if (item == item_erreurs) {
        ouvre_sous_dossier(serveur_fi_dossier_erreurs);
    } else if (item == item_fenetre) {
        // An error-report instance has to start the full interface first; in the other modes the
        // window is simply brought forward.
        if (app::lancement_reel == app::enum_lancement::rapport_erreur) {
            fenetres_serveur::lance_interface_depuis_rapport();
        } else {
            ft_w_principale_montrer();
        }
    }
}

} // namespace veldarix::serveur
