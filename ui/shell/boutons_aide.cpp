/*
 * Builds the pop-up menus of the help and save/restore buttons, waits for a choice and passes it
 * to the main window or to the preferences. A choice travels as the text of its row, so the same
 * constants serve to fill a menu and to recognise the answer. The topic table feeds both the span
 * given to callers and the rows of the combo box. Re-centring the output window goes through a
 * replaceable function, with a built-in placement when none is installed.
 */
#include "ui/shell/boutons_aide.hpp"

#include "foundation/preferences_fichiers.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "foundation/widgets/page_web.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <array>

namespace veldarix::shell {
namespace {

// These captions are also the keys compared after the menu closes, so two rows of one menu must
// not share a text.
const QString autoformation = QStringLiteral("Mode d'autoformation");
const QString aide_contextuelle = QStringLiteral("Aide contextuelle");
const QString documentation = QStringLiteral("Consulter la documentation par Internet");
const QString recentrer =
    QStringLiteral("Recentrer la fenêtre «\u00A0Information\u00A0à\u00A0imprimer\u00A0»");
const QString enregistrer = QStringLiteral("Enregistrer l'état du logiciel sous…");
const QString restaurer = QStringLiteral("Restaurer un état enregistré du logiciel…");

// Blocks until the menu closes. A dismissed menu gives an empty text, which equals none of the
// captions.
QString choix_sous(QWidget& bouton, QMenu& menu) {
    const QAction* choisie =
        menu.exec(QPoint(bibliotheque::left_absolu(bouton) + 4, bibliotheque::top_absolu(bouton) + 8));
    return choisie != nullptr ? choisie->text() : QString();
}

// An empty text marks a separator, and a text with -1 marks an action row. A content number does
// not identify a row: two rows carry serveur_parametrer, so a search by number would stop at the
// first of them.
constexpr std::array sujets{
    sujet_formation{"Choisir le codage des codes à barres", contenu::objectif_codage},
    sujet_formation{"Choisir les options de transcription", contenu::objectif_options},
    sujet_formation{"", -1},
    sujet_formation{"Créer un code à barres", contenu::creer_un},
    sujet_formation{"Transcrire une colonne", contenu::trans_colonne},
    sujet_formation{"Transcrire ou enrichir un fichier existant", contenu::trans_fichier},
    sujet_formation{"Créer un nouveau fichier de données variables", contenu::creer_fichier},
    sujet_formation{"", -1},
    sujet_formation{"Transcrire depuis un autre logiciel", contenu::serveur_parametrer},
    sujet_formation{"Paramétrer la fonction serveur", contenu::serveur_parametrer},
    sujet_formation{"Programmer un client du serveur", contenu::serveur_programmer},
    sujet_formation{"", -1},
    sujet_formation{"Gérer les polices manuellement", contenu::polices_manu},
    sujet_formation{"Gérer les polices automatiquement", contenu::polices_auto},
    sujet_formation{"", -1},
    sujet_formation{"Enregistrer l'état du logiciel", contenu::formation_memo},
    sujet_formation{"", -1},
    sujet_formation{"Vérifier la version de ce logiciel", contenu::version},
    sujet_formation{"", -1},
    sujet_formation{"Consulter la documentation par Internet", -1},
    sujet_formation{"", -1},
    sujet_formation{"Quitter le mode d'autoformation", -1},
};

} // namespace

// The menu is rebuilt at each press, so its ticks show the state at that moment. Choosing a ticked
// row changes a tick that disappears with the menu; the real change is made by the main window's
// method.
void gere_bouton_aide(QWidget& bouton, const classe_page& volet) {
    w_main* fenetre = w_main::courante();
    QMenu menu(&bouton);
    QAction* formation = menu.addAction(autoformation);
    formation->setCheckable(true);
    formation->setChecked(w_formation().fenetre().isVisible());
    QAction* aide = menu.addAction(aide_contextuelle);
    aide->setCheckable(true);
    aide->setChecked(menu_w_main::instance().menu_aide_contextuelle()->isChecked());
    menu.addAction(documentation);
    // The pane is recognised by its address, compared with the pages the main window holds. The
    // null test has to come first, because page is called on that window.
    if (fenetre != nullptr &&
        (&volet == fenetre->page(contenu::creer_un) || &volet == fenetre->page(contenu::polices_auto))) {
        menu.addAction(recentrer);
    }
    const QString choix = choix_sous(bouton, menu);
    if (choix.isEmpty() || fenetre == nullptr) {
        return;
    }
    if (choix == autoformation) {
        fenetre->gere_menu_formation();
    } else if (choix == aide_contextuelle) {
        fenetre->gere_menu_aide_contextuelle();
    } else if (choix == documentation) {
        // The content now shown by the main window, not the volet argument, decides between the
        // server page and the general documentation.
        if (fenetre->contenu_courant == contenu::serveur_parametrer ||
            fenetre->contenu_courant == contenu::serveur_programmer) {
            bibliotheque::lance_html_racine_site(QStringLiteral("utiliser/serveur.html"));
        } else {
            fenetre->gere_menu_documentation();
        }
    } else if (choix == recentrer) {
        w_sortie_recentre();
    }
}

void gere_bouton_enregistrer_restaurer(QWidget& bouton) {
    QMenu menu(&bouton);
    menu.addAction(enregistrer);
    menu.addAction(restaurer);
    const QString choix = choix_sous(bouton, menu);
    if (choix == enregistrer) {
        preferences::exporte_fichier_etat();
    } else if (choix == restaurer) {
        preferences::choisit_importe_fichier_etat();
    }
}

std::span<const sujet_formation> sujets_formation() {
    return sujets;
}

// Separators take an index in the combo box too, so in a pop-up that starts empty, row n is entry
// n of the table.
void w_formation_initialise(QComboBox& popup) {
    for (const sujet_formation& sujet : sujets) {
        if (*sujet.texte == '\0') {
            popup.insertSeparator(popup.count());
            // insertSeparator accepts no data, so the -1 is set afterwards on the row just added:
            // with 2 rows, the separator goes in at index 2, the count becomes 3, and 3 - 1 gives
            // index 2 again.
            popup.setItemData(popup.count() - 1, QVariant::fromValue<qlonglong>(-1));
        } else {
            popup.addItem(QString::fromUtf8(sujet.texte), QVariant::fromValue<qlonglong>(sujet.contenu));
        }
    }
}

// The function-local static is created at the first call, so an installation made early in the
// program's start still finds it ready.
std::function<void()>& recentrage_installe() {
    static std::function<void()> recentrage;
    return recentrage;
}

// Installing an empty function brings back the built-in centring, since w_sortie_recentre tests
// for it.
void installe_recentrage_sortie(std::function<void()> recentrage) {
    recentrage_installe() = std::move(recentrage);
}

void w_sortie_recentre() {
    if (recentrage_installe()) {
        recentrage_installe()();
        return;
    }
    const w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    QWidget& sortie = fenetre_annexe(annexe::sortie_locale);
    sortie.resize(350, 430);
    // Half the difference in size is added to the main window's corner: with x 100 and width 1000,
    // 100 + (1000 - 350) / 2 gives 425. A main window narrower than 350 gives a negative offset,
    // and the output window then overhangs it on both sides. The 350 and 430 must match the resize
    // above.
    sortie.move(fenetre->x() + (fenetre->width() - 350) / 2, fenetre->y() + (fenetre->height() - 430) / 2);
}

} // namespace veldarix::shell
