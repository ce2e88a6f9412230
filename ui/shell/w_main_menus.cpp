// The main window's answers to its menu items: twelve content switches, which first bring a
// minimised window back, and the actions (state files, server folders and history, documentation,
// test run of an instruction file, the self-training and context-help toggles).
#include "foundation/preferences_fichiers.hpp"
#include "foundation/widgets/page_web.hpp"
#include "ui/shell/actions_serveur.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QWidget>

namespace veldarix::shell {
namespace {

// One row per content switch: AddMenuHandlers registers a handler under nom that shows contenu.
struct bascule {
    const char* nom;
    std::int64_t contenu;
};

// Registration order of the content switches among the handlers does not matter: one name each.
constexpr bascule bascules[] = {
    {"menu_apropos", contenu::apropos},
    {"menu_creer_fichier", contenu::creer_fichier},
    {"menu_creer_unit", contenu::creer_un},
    {"menu_objectif_codage", contenu::objectif_codage},
    {"menu_objectif_options", contenu::objectif_options},
    {"menu_transcrire_colonne", contenu::trans_colonne},
    {"menu_transcrire_fichier", contenu::trans_fichier},
    {"menu_version", contenu::version},
    {"menu_serveur_parametrer", contenu::serveur_parametrer},
    {"menu_serveur_programmer", contenu::serveur_programmer},
    {"menu_polices_manu", contenu::polices_manu},
    {"menu_police_auto", contenu::polices_auto},
};

} // namespace

void w_main::AddMenuHandlers() {
    menu_w_main& barre = menu_w_main::instance();
    // Wraps a plain action in the callback the menu bar takes, which returns true; action is
    // captured by copy because lie's parameter is gone when the item is chosen.
    auto lie = [&](const char* nom, std::function<void()> action) {
        barre.AddMenuHandler(*this, QString::fromLatin1(nom), [action] {
            action();
            return true;
        });
    };
    lie("menu_aide_contextuelle", [this] { gere_menu_aide_contextuelle(); });
    for (const bascule& b : bascules) {
        lie(b.nom, [this, contenu = b.contenu] {
            // Restored before the switch because montrer returns at once when the content is
            // already shown: with the about pane current and the window minimised, menu_apropos
            // would otherwise leave it minimised.
            if (minimisee) {
                restore_depuis_minimisee();
            }
            montrer(contenu, 1);
        });
    }
    lie("menu_documentation", [this] { gere_menu_documentation(); });
    lie("menu_enregistrer_memo", [this] {
        interface_w_formation& formation = w_formation();
        // Tested before visibility, since a self-training window hidden along with the main one is
        // not visible and would fall through to the direct export. After showNormal, changeEvent
        // brings the secondary windows back while the main window's own minimisee is still set.
        if (formation.minimisee) {
            showNormal();
            montrer(contenu::formation_memo, 1);
        } else if (formation.fenetre().isVisible()) {
            montrer(contenu::formation_memo, 1);
        } else {
            // With the self-training window neither open nor minimised, the state is exported
            // directly, without passing through the memo pane.
            preferences::exporte_fichier_etat();
        }
    });
    lie("menu_formation", [this] { gere_menu_formation(); });
    lie("menu_ouvrir_memo", [] { preferences::choisit_importe_fichier_etat(); });
    lie("menu_serveur_dossiers", [] { actions_du_serveur().ouvre_dossiers(); });
    lie("menu_serveur_erreurs", [] { actions_du_serveur().montre_historique_erreurs(); });
    lie("menu_serveur_documentation",
        [] { bibliotheque::lance_html_racine_site(QStringLiteral("utiliser/serveur.html")); });
    lie("menu_serveur_executer", [this] {
        // The member is read when the item is chosen, not at registration. It stays null until
        // construit_volets has run, and the cast of a null pointer gives null, so the item then
        // does nothing; unlike page(), this does not build the panes.
        if (auto* volet = dynamic_cast<volet_serveur_programmer*>(p_serveur_programmer)) {
            volet->executer_fichier_instructions();
        }
    });
}

} // namespace veldarix::shell
