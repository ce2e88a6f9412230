/*
 * Builds the welcome pane's controls once, then changes them stage by stage: affiche_stade_accueil
 * fetches a stage description and applies the optional fields it carries, so the result also
 * depends on the stage drawn before. The buttons, the "Version 5" link and the shell's calls go
 * through that method, which records its argument in stade_reel_ for "OK" to read. Open must run
 * before a stage that alters the message height, because it stores the base height. The tick box
 * and the self-training window's pass their values to each other.
 */
#include "ui/home/cp_accueil.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/home/controles_accueil.hpp"
#include "ui/home/regles/stades_accueil.hpp"
#include "ui/home/regles/textes_apropos.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/w_main.hpp"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace veldarix {
namespace {

// Visibility and enabled state move together, so a link shown again by a later stage is also
// usable again.
void montre_active(QWidget& controle, bool oui) {
    controle.setVisible(oui);
    controle.setEnabled(oui);
}

} // namespace

cp_accueil::cp_accueil(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("cp_accueil"));
    resize(640, 430);

    bt_formation_ = bouton_gras(QStringLiteral("Mode d'autoformation"), {335, 390, 170, 20}, this);
    label_message_ = new label_centre(this);
    label_message_->setGeometry(96, 96, 475, 230);
    cb_ne_pas_afficher_au_demarrage_ =
        new case_enregistrable(QStringLiteral("ne pas afficher au démarrage"), this);
    cb_ne_pas_afficher_au_demarrage_->setObjectName(QStringLiteral("cb_ne_pas_afficher_au_demarrage"));
    cb_ne_pas_afficher_au_demarrage_->setFont(police_interface(13, false));
    // At least its whole caption in the interface font.
    cb_ne_pas_afficher_au_demarrage_->setGeometry(
        10, 390, std::max(210, cb_ne_pas_afficher_au_demarrage_->sizeHint().width()), 20);
    bt_expert_ = bouton_gras(QStringLiteral("Mode expert"), {517, 390, 103, 20}, this);
    bt_expert_->setToolTip(QStringLiteral("Cliquez sur ce bouton pour aller à l'étape suivante"));
    // "OK" starts hidden at y 358, 32 pixels above "Mode expert"; Open brings it down to y 390.
    bt_ok_ = bouton_gras(QStringLiteral("OK"), {517, 358, 103, 20}, this);
    bt_ok_->hide();
    // Centred, so a text too wide for the 80 pixels spreads to both sides: 9 pixels short moves
    // the left edge from 232 to 228 and adds 5 on the right.
    lien_version_5_ = lien(QStringLiteral("Version 5"), {232, 388, 80, 20}, Qt::AlignHCenter, this);
    canvas_logo_ = logo_64(this);
    lien_polices_auto_ = lien(QStringLiteral("Voir la nouvelle fonction de gestion automatique des polices"),
                              {96, 358, 416, 20}, Qt::AlignLeft, this);
    montre_active(*lien_polices_auto_, false);
    lien_polices_manu_ = lien(QStringLiteral("Voir la nouvelle fonction de gestion manuelle des polices"),
                              {96, 331, 393, 20}, Qt::AlignLeft, this);
    montre_active(*lien_polices_manu_, false);
    label_titre_ = titre({96, 22, 523, 61}, QColor(0x8C, 0x07, 0x36), this);
    bt_ok_->setObjectName(QStringLiteral("bt_ok"));
    bt_expert_->setObjectName(QStringLiteral("bt_expert"));
    bt_formation_->setObjectName(QStringLiteral("bt_formation"));

    // Each call places its second control right after its first, so the chain has to be made in
    // this order.
    setTabOrder(bt_ok_, bt_expert_);
    setTabOrder(bt_expert_, bt_formation_);
    setTabOrder(bt_formation_, cb_ne_pas_afficher_au_demarrage_);

    connect(bt_formation_, &QPushButton::clicked, this, [this] {
        shell::w_formation().montrer();
        affiche_stade_accueil(2);
    });
    connect(bt_expert_, &QPushButton::clicked, this, [this] { affiche_stade_accueil(3); });
    connect(bt_ok_, &QPushButton::clicked, this, &cp_accueil::bt_ok_Action);
    connect(lien_version_5_, &label_lien::Action, this, [this] { affiche_stade_accueil(1); });
    connect(lien_polices_manu_, &label_lien::Action, this,
            [this] { montre_volet_polices(shell::contenu::polices_manu); });
    connect(lien_polices_auto_, &label_lien::Action, this,
            [this] { montre_volet_polices(shell::contenu::polices_auto); });
    // Also fires when code changes the box. The exchange with the window ends by itself, since
    // setting a box to the value it already has emits no signal.
    connect(cb_ne_pas_afficher_au_demarrage_, &QCheckBox::toggled, this,
            [](bool coche) { shell::w_formation().definit_ne_pas_afficher_au_demarrage(coche); });
}

// Gives the self-training window the same text that "OK" shows at stage 2; the second argument is
// left as received.
void cp_accueil::Event_init_formation_page(QString& message, QString&) {
    message = accueil::message_page_accueil();
}

void cp_accueil::Open() {
    // "OK" takes the place of "Mode expert" when the stages swap them.
    bt_ok_->move(bt_ok_->x(), bt_expert_->y());
    label_message_->Bold = true;
    // Stage supplements are added to this stored height, not to the current one, so they never
    // accumulate: a supplement of 20 on 230 gives 250 however often the stage is drawn. Open must
    // therefore run while the label still has its base height.
    hauteur_initiale_label_message_ = label_message_->height();
}

// An absent field leaves its control as the previous stage set it; the message is replaced on each
// call.
void cp_accueil::affiche_stade_accueil(std::int64_t n) {
    const accueil::stade_accueil s = accueil::stade(n, accueil::construction_en_cours().version);
    if (s.titre) {
        label_titre_->setText(lignes_affichables(*s.titre));
    }
    if (s.lien_version_5) {
        lien_version_5_->setVisible(*s.lien_version_5);
    }
    if (s.boutons_formation_expert) {
        bt_formation_->setVisible(*s.boutons_formation_expert);
        bt_expert_->setVisible(*s.boutons_formation_expert);
    }
    // The default flag follows the button's visibility, and keyPressEvent tests both before it
    // clicks.
    if (s.bt_ok) {
        bt_ok_->setVisible(*s.bt_ok);
        bt_ok_->setDefault(*s.bt_ok);
    }
    if (s.supplement_hauteur_message) {
        label_message_->resize(label_message_->width(),
                               hauteur_initiale_label_message_ + *s.supplement_hauteur_message);
    }
    if (s.liens_polices) {
        montre_active(*lien_polices_manu_, *s.liens_polices);
        montre_active(*lien_polices_auto_, *s.liens_polices);
    }
    label_message_->Text = s.message;
    label_message_->setAccessibleName(lignes_affichables(s.message));
    label_message_->update();
    update();
    // Recorded for any n, even one that bt_ok_Action has no case for; "OK" then does nothing.
    stade_reel_ = n;
}

// Goes to the expert stage only while the welcome pane is the main window's current content;
// otherwise, or with no main window, the stage stays as it is.
void cp_accueil::transfert_en_cacher_w_formation() {
    const shell::w_main* fenetre = shell::w_main::courante();
    if (fenetre != nullptr && fenetre->contenu_courant == shell::contenu::accueil) {
        affiche_stade_accueil(3);
    }
}

void cp_accueil::definit_ne_pas_afficher_au_demarrage(bool coche) {
    cb_ne_pas_afficher_au_demarrage_->setChecked(coche);
}

// Starts from stage 0, or from 1 once reprend_version_anterieure has run, so that call must come
// before "init" to affect the first drawing.
void cp_accueil::maj_depuis(mot_maj mot) {
    if (mot == mot_maj::init) {
        affiche_stade_accueil(stade_initial_);
    }
}

void cp_accueil::import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    if (contexte != contexte_parametres::init) {
        return;
    }
    try {
        // The same call reads or writes according to the direction. The key must keep this exact
        // spelling, or choices already saved under it would no longer be found.
        preferences::parametre_checkbox(*cb_ne_pas_afficher_au_demarrage_, direction,
                                        QStringLiteral("acceuil"));
        // Passed on explicitly after an import: when the value read equals the box's present
        // state, no toggled signal goes out and the window would not learn of it.
        if (direction == direction_parametres::importe) {
            shell::w_formation().definit_ne_pas_afficher_au_demarrage(
                cb_ne_pas_afficher_au_demarrage_->isChecked());
        }
    } catch (const std::exception&) {
        // The failure is logged and goes no further, so a standard exception over this one box
        // does not interrupt the caller.
        bibliotheque::msgdebug(QStringLiteral("Exception en cp_accueil.import_export_parametres"), false);
    }
}

// Stage 2 repeats the page's message in an alert, stage 3 returns to the previous tab, and other
// stages have no action.
void cp_accueil::bt_ok_Action() {
    if (stade_reel_ == 2) {
        w_alerte::instance().message(accueil::message_page_accueil(), QString(), 0);
    } else if (stade_reel_ == 3) {
        if (shell::w_main* fenetre = shell::w_main::courante()) {
            fenetre->montrer(fenetre->contenu_onglet_precedent, 0);
        }
    }
}

// Without a main window nothing opens, not even the self-training window. The pane is shown first
// and the activation comes last, because showing the second window may take the keyboard focus.
void cp_accueil::montre_volet_polices(std::int64_t contenu) {
    shell::w_main* fenetre = shell::w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    fenetre->montrer(contenu, 1);
    shell::w_formation().montrer();
    // The user works in the font pane: the keyboard stays with the main window.
    fenetre->activateWindow();
}

// Qt itself acts on a button's default flag inside a QDialog; here the pane does it, and click()
// runs the same slot as the mouse. Other keys, and Return while "OK" is hidden, go to the base
// class.
void cp_accueil::keyPressEvent(QKeyEvent* event) {
    // Return and Enter press the default button, as in a dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && bt_ok_->isVisible() &&
        bt_ok_->isDefault()) {
        bt_ok_->click();
        return;
    }
    classe_page::keyPressEvent(event);
}

} // namespace veldarix
