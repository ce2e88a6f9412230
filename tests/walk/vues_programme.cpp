/*
 * Builds the list of views that parameterised tests walk through: the panes of the main window,
 * one pane in a special state, the menus, the secondary windows and the alert. Apart from the
 * alert, an entry pairs a name with a function that brings its view on screen and returns the
 * widget to examine. Building the list shows nothing: the main window and the other windows are
 * reached only inside those functions, so a test suite can be instantiated from it before the
 * program has started.
 */
#include "vues_programme.hpp"

#include "transcription/transcription_partage.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/common/w_resolution.hpp"
#include "ui/file/csp_trans_fichier.hpp"
#include "ui/fonts/w_polices.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/server/w_serveur_erreur_simple.hpp"
#include "ui/server/w_serveur_erreurs_liste.hpp"
#include "ui/server/w_serveur_ligne_commande.hpp"
#include "ui/server/w_serveur_previsu.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/w_main.hpp"
#include "ui/version/w_serveur_web.hpp"

#include <QMenu>
#include <QMenuBar>

namespace veldarix::promenade {

namespace {

shell::w_main& principale() {
    // Dereferenced unchecked, so the main window must exist by the time an entry's function runs.
    return *shell::w_main::courante();
}

// Returns a pointer so that the short lambdas below deduce QWidget* without spelling it out.
QWidget* montre(QWidget& fenetre) {
    fenetre.show();
    return &fenetre;
}

} // namespace

// GoogleTest finds this through the namespace of its argument, so it stays outside the unnamed
// one.
void PrintTo(const vue& v, std::ostream* sortie) {
    *sortie << v.nom;
}

// Each call returns a fresh vector, so a caller may move entries out of it, as a filter by name
// does.
std::vector<vue> toutes_les_vues() {
    std::vector<vue> vues;
    for (const shell::description_contenu& d : shell::contenus()) {
        // Copied because the lambda outlives the loop variable it would otherwise refer to.
        const std::int64_t numero = d.numero;
        vues.push_back({d.classe, false, [numero](std::unique_ptr<QWidget>&) -> QWidget* {
                            principale().montrer(numero, 0);
                            return &principale();
                        }});
    }
    // The create-one pane with GS1-128 chosen: the pop-up of the sizes of its fonts takes the place of the
    // printing row.
    vues.push_back({"csp_creer_un_ean128", false, [](std::unique_ptr<QWidget>&) -> QWidget* {
                        // The shared number is written before the two updates, so they already
                        // find 12 in it, and the pane is shown last. The number stays set after
                        // the entry has run.
                        transcription_partage::numero_codage_appli = 12;
                        principale().page(shell::contenu::objectif_codage)->maj_depuis(mot_maj::init);
                        principale().maj_depuis(mot_maj::codage);
                        principale().montrer(shell::contenu::creer_un, 0);
                        return &principale();
                    }});
    // The menus of the main window's bar, each opened under its title; the edit menu's items stay greyed
    // until a field holds a selection, so it shows no text to read.
    for (const char* titre : {"Fichier", "Code-barres", "Serveur", "Gestion", "Aide"}) {
        // The prefix counts: textes_entiers_test.cpp leaves out the names that start with "menu_".
        // Capturing the bare pointer is enough, since it points to a string literal.
        vues.push_back({std::string("menu_") + titre, false, [titre](auto&) -> QWidget* {
                            QMenuBar& barre = *principale().menuBar();
                            for (QAction* a : barre.actions())
                                if (a->menu() != nullptr &&
                                    a->text().remove(u'&') == QString::fromUtf8(titre)) {
                                    // Unlike exec(), popup() returns at once, so the menu is still
                                    // open when the caller receives it.
                                    a->menu()->popup(barre.mapToGlobal(barre.actionGeometry(a).bottomLeft()));
                                    return a->menu();
                                }
                            // Reached when no title matches once its mnemonic mark is removed
                            // ("&Aide" compares as "Aide"); the caller then gets null.
                            return nullptr;
                        }});
    }
    vues.push_back({"w_sortie", false, [](auto&) { return montre(w_sortie_locale()); }});
    vues.push_back({"w_sortie_flottante", false, [](auto&) { return montre(w_sortie_globale()); }});
    vues.push_back({"w_details", false, [](auto&) { return montre(w_details::instance()); }});
    vues.push_back({"w_formation", false, [](auto&) {
                        shell::w_formation().montrer();
                        return &shell::w_formation().fenetre();
                    }});
    vues.push_back(
        {"w_previsu_table", false, [](auto&) {
             return montre(
                 principale().page_de<csp_trans_fichier>(shell::contenu::trans_fichier)->previsualisation());
         }});
    vues.push_back({"w_post_it", false, [](auto&) -> QWidget* {
                        w_post_it::instance().montre(
                            QStringLiteral("Une note : les caractères acceptés par ce codage."), 300);
                        return &w_post_it::instance();
                    }});
    vues.push_back({"w_resolution", false, [](auto&) { return montre(w_resolution::instance()); }});
    vues.push_back({"w_polices", false, [](auto&) {
                        w_polices::instance().affiche_texte(QStringLiteral("Installation des polices…"));
                        return montre(w_polices::instance());
                    }});
    vues.push_back({"w_serveur_web", false, [](auto&) { return montre(w_serveur_web::instance()); }});
    vues.push_back({"w_serveur_documentation", false,
                    [](auto&) { return montre(w_serveur_documentation::instance()); }});
    vues.push_back({"w_serveur_erreurs_liste", false,
                    [](auto&) { return montre(w_serveur_erreurs_liste::instance()); }});
    vues.push_back({"w_serveur_erreur_simple", false,
                    [](auto&) { return montre(w_serveur_erreur_simple::instance()); }});
    // This window is created on demand, not taken from an instance(). The caller's pointer owns it
    // and must outlive any use of the returned widget.
    vues.push_back({"w_serveur_ligne_commande", false, [](std::unique_ptr<QWidget>& tenue) {
                        tenue = std::make_unique<w_serveur_ligne_commande>();
                        return montre(*tenue);
                    }});
    vues.push_back({"w_serveur_previsu", false, [](std::unique_ptr<QWidget>& tenue) {
                        tenue = std::make_unique<w_serveur_previsu>();
                        return montre(*tenue);
                    }});
    vues.push_back({"w_serveur_seul", true, [](auto&) {
                        w_serveur_seul::instance().restore_depuis_minimisee();
                        return &w_serveur_seul::instance();
                    }});
    // The one entry with no function to call, marked by its last field; a caller must check for it
    // before showing the view.
    vues.push_back({"w_alerte", false, nullptr, true});
    return vues;
}

} // namespace veldarix::promenade
