/*
 * Displays the received command line and its parsed items in a timed window, and turns the
 * operator's answer into shared state. The caller fills the two text areas, then montre_et_attend
 * sets the heading and starts the wait inherited from fenetre_temporisee. Stopping the countdown
 * rearranges the bottom row through disposition_arretee; reaching its end just closes the window.
 * Quitting is reported through app::stade_lancement, not through a return value.
 */
#include "ui/server/w_serveur_ligne_commande.hpp"

#include "app/lancement.hpp"

#include "foundation/widgets/controles_ecran.hpp"
#include "server/serveur_etat.hpp"
#include "ui/server/apparence_serveur.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/documentation_en_ligne.hpp"
#include "ui/server/preferences_serveur.hpp"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace veldarix {
namespace {

using namespace fenetres_serveur;

// Serves both as the menu's caption and as the key that bt_aide_MouseDown compares with the chosen
// action.
const QString item_documentation = QStringLiteral("Consulter la documentation par Internet");

// Tab moves the focus out of the area instead of inserting a tab character, which the window's tab
// order relies on.
QPlainTextEdit* zone_texte(QWidget& parent, const QRect& place) {
    auto* zone = new QPlainTextEdit(&parent);
    zone->setGeometry(place);
    zone->setFont(police(12));
    zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zone->setTabChangesFocus(true);
    return zone;
}

} // namespace

// With no item, returns a whole explanation that stands in place of the list. Otherwise it returns
// a short heading with the plural from 2 up: 1 gives "en 1 paramètre", 3 gives "en 3 paramètres".
QString entete_ligne_decomposee(qsizetype n) {
    if (n == 0) {
        return QStringLiteral(
            "dans laquelle Veldarix n'a trouvé aucun paramètre.\n\nAjouter un ou des paramètres à la ligne "
            "de "
            "commande permet de spécifier :\n- soit un fonctionnement en serveur instantané pour "
            "transcription instantanée d'un code-barres ou d'un ensemble de code-barres\u00A0;\n- soit un "
            "fonctionnement permanent après lancement, en serveur seul ou en toutes fonctions ;\n- soit un "
            "arrêt "
            "d'une instance de Veldarix en cours.\n\n");
    }
    return QStringLiteral("et décomposée par Veldarix en ") + QString::number(n) +
           QStringLiteral(" paramètre") + (n >= 2 ? QStringLiteral("s") : QString()) +
           QStringLiteral("\u00A0: ");
}

w_serveur_ligne_commande::w_serveur_ligne_commande() : fenetre_temporisee({640, 440}) {
    cree_logo(*this);
    label_titre_ = cree_label(*this, QStringLiteral("Veldarix\nserveur par ligne de commande"),
                              {94, 20, 522, 64}, police(26, true), true, cramoisi);
    QLabel* sous_titre = cree_label(*this, QStringLiteral("Ligne de commande et paramètres déduits"),
                                    {20, 100, 600, 22}, police(16, true));
    QLabel* message = cree_label(
        *this,
        QStringLiteral(
            "affichés en raison d'une option destinée au programmeur d'une application-cliente de la "
            "fonction serveur, préalablement choisie dans l' écran "
            "«\u00A0Programmer\u00A0un\u00A0client\u00A0du\u00A0"
            "serveur\u00A0»"),
        {20, 122, 596, 33}, police(12), true);
    cree_label(*this, QStringLiteral("Ligne de commande reçue au lancement\u00A0:"), {20, 166, 405, 20},
               police(12, true));
    ta_ligne_recue_ = zone_texte(*this, {20, 187, 600, 61});
    // Tall enough, down to y 386, to hold the long text for zero items. The text area created next
    // lies over its lower part and is hidden in that case.
    label_ligne_decomposee_ = cree_label(*this, {}, {20, 250, 600, 136}, police(12, true), true);
    ta_ligne_decomposee_ = zone_texte(*this, {20, 271, 600, 114});
    bt_aide_ = new bouton_menu(QStringLiteral("Aide"), this);
    bt_aide_->setFont(police(13, true));
    bt_aide_->setGeometry(20, 398, 77, 22);
    bt_stop_ = new QPushButton(QStringLiteral("Arrêter la temporisation"), this);
    bt_stop_->setFont(police(13, true));
    bt_stop_->setGeometry(437, 398, 183, 20);
    bt_stop_->setDefault(true);
    bt_quitter_ = new QPushButton(QStringLiteral("Quitter"), this);
    bt_quitter_->setFont(police(13, true));
    // Placed below the 440-pixel height and hidden; disposition_arretee brings it up to the row of
    // bt_stop_ and shows it.
    bt_quitter_->setGeometry(422, 454, 78, 20);
    // Keeps bt_stop_ the default button even when the focus is on this one.
    bt_quitter_->setAutoDefault(false);
    bt_quitter_->hide();
    cb_ne_plus_afficher_ = new QCheckBox(QStringLiteral("Ne plus afficher aux prochains lancements"), this);
    cb_ne_plus_afficher_->setFont(police(13));
    cb_ne_plus_afficher_->setGeometry(122, 454, 288, 20);
    cb_ne_plus_afficher_->hide();
    reduit_au_cadre({cb_ne_plus_afficher_});
    arrete_sur_clic({label_titre_, sous_titre, message});

    // One button with two roles: as long as stop_timer returns true the window stays open, and
    // when it returns false the click means going on, so the window closes.
    connect(bt_stop_, &QPushButton::clicked, this, [this] {
        if (!stop_timer()) {
            ferme();
        }
    });
    connect(bt_quitter_, &QPushButton::clicked, this, [this] {
        // Set before closing, so the caller finds the stage already changed when its wait ends.
        app::stade_lancement = app::enum_stade_lancement::quitter;
        ferme();
    });
    // Checked stores 0 and unchecked stores 1, each exported at once, so unchecking the box undoes
    // the choice.
    connect(cb_ne_plus_afficher_, &QCheckBox::toggled, this, [](bool cochee) {
        serveur::serveur_afficher_ligne_commande = cochee ? 0 : 1;
        serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::exporte);
    });
    connect(bt_aide_, &bouton_menu::MouseDown, this, &w_serveur_ligne_commande::bt_aide_MouseDown);
    setTabOrder(ta_ligne_recue_, ta_ligne_decomposee_);
    setTabOrder(ta_ligne_decomposee_, bt_aide_);
    setTabOrder(bt_aide_, cb_ne_plus_afficher_);
    setTabOrder(cb_ne_plus_afficher_, bt_quitter_);
    setTabOrder(bt_quitter_, bt_stop_);
}

// The heading, the visibility and the focus must be settled before compte_et_attend, which returns
// only when the wait is over.
void w_serveur_ligne_commande::montre_et_attend(qsizetype nb_items) {
    label_ligne_decomposee_->setText(entete_ligne_decomposee(nb_items));
    ta_ligne_decomposee_->setVisible(nb_items > 0);
    bt_stop_->setFocus();
    compte_et_attend();
}

// The countdown is stopped first, as menu.exec waits for a choice and the window could otherwise
// close beneath the open menu.
void w_serveur_ligne_commande::bt_aide_MouseDown() {
    stop_timer();
    QMenu menu(bt_aide_);
    menu.addAction(item_documentation);
    const QAction* choisie =
        menu.exec(QPoint(bibliotheque::left_absolu(*bt_aide_) + 4, bibliotheque::top_absolu(*bt_aide_) + 8));
    // exec returns null when the menu is dismissed without a choice.
    if (choisie != nullptr && choisie->text() == item_documentation) {
        serveur::serveur_lance_doc_html();
    }
}

void w_serveur_ligne_commande::disposition_arretee() {
    bt_stop_->setText(QStringLiteral("Poursuivre"));
    // The left edge moves by what the width loses: from x 437 and width 183 to x 512 and width
    // 108, so the right edge stays at 620. bt_quitter_, which ends at 500, then fits beside it. A
    // second call would shrink the button again.
    bt_stop_->setGeometry(bt_stop_->x() + 75, bt_stop_->y(), bt_stop_->width() - 75, bt_stop_->height());
    bt_quitter_->move(bt_quitter_->x(), bt_stop_->y());
    bt_quitter_->show();
    cb_ne_plus_afficher_->move(cb_ne_plus_afficher_->x(), bt_stop_->y());
    cb_ne_plus_afficher_->show();
}

void w_serveur_ligne_commande::compte_termine() {
    ferme();
}

} // namespace veldarix
