/*
 * Builds the self-training window and keeps it in step with the main window. A word sent through
 * maj_w_main makes a pane leave its step in message, url_savoir_plus and fleches; maj_autres then
 * turns these into text, link and arrows, so it has to run after the word. The topic list works in
 * both directions: a user's choice changes the content of the main window, and a change of content
 * moves the list through maj_popup. popup_changed_interne keeps the second direction from setting
 * off the first. Without a main window, the calls meant for it do nothing.
 */
#include "ui/home/w_formation.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/site_web.hpp"
#include "ui/common/cadre_fenetre.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/home/controles_accueil.hpp"
#include "ui/home/regles/affichage_etape.hpp"
#include "ui/home/regles/placement_formation.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <stdexcept>

namespace veldarix {
namespace {

// Shared by the window's palette and the arrows' BackColor, so that the arrows blend into the
// window.
const QColor fond(0xF4, 0xF4, 0xF4);
// popup_formation_Change compares this and the next text with the chosen row, so they must match
// the wording of the list exactly or the row loses its action.
const QString documentation = QStringLiteral("Consulter la documentation par Internet");
const QString quitter_formation = QStringLiteral("Quitter le mode d'autoformation");

} // namespace

// CustomizeWindowHint drops the default title bar buttons, and the two hints after it bring back
// the title and the close box only.
w_formation::w_formation()
    : fenetre_rattachee<QWidget>(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Autoformation - Veldarix"));
    setFixedSize(300, 430);
    QPalette teintes = palette();
    teintes.setColor(QPalette::Window, fond);
    setPalette(teintes);
    setAutoFillBackground(true);

    label_question_ = new QLabel(QStringLiteral("Que souhaitez-vous faire ?"), this);
    label_question_->setGeometry(16, 9, 270, 17);
    label_question_->setFont(police_interface(13, true));
    QPalette violet = label_question_->palette();
    violet.setColor(QPalette::WindowText, QColor(0x36, 0x07, 0x8C));
    label_question_->setPalette(violet);

    popup_formation_ = new popup_elide(this);
    popup_formation_->setGeometry(14, 33, 278, 20);
    popup_formation_->setFont(police_interface(13, true));
    popup_formation_->setAccessibleName(label_question_->text());
    {
        // Filling selects the first row and would report it as the user's choice.
        const QSignalBlocker silence(popup_formation_);
        shell::w_formation_initialise(*popup_formation_);
        // No topic is selected until maj_popup finds the one for the content on show.
        popup_formation_->setCurrentIndex(-1);
    }
    // Connected after the filling, yet this signal also reports later changes made by the program,
    // hence the flag that maj_popup sets.
    connect(popup_formation_, &QComboBox::currentIndexChanged, this, &w_formation::popup_formation_Change);

    label_message_ = new label_centre(this);
    label_message_->setGeometry(14, 58, 272, 280);
    label_message_->Bold = true;

    label_lien_savoir_plus_ = new label_lien(this);
    label_lien_savoir_plus_->setText(QStringLiteral("En savoir plus"));
    label_lien_savoir_plus_->setGeometry(12, 340, 280, 20);
    label_lien_savoir_plus_->setAlignment(Qt::AlignCenter);
    // The address is read at the moment of the click, so the link follows the current step without
    // being connected again.
    connect(label_lien_savoir_plus_, &label_lien::Action, this,
            [this] { bibliotheque::lance_html_racine_site(url_savoir_plus); });

    // Each arrow answers the mouse and, while enabled, its arrow key.
    auto fleche = [this](fleche_droite* f, int gauche, const QString& nom, Qt::Key touche,
                         void (w_formation::*action)()) {
        f->setGeometry(gauche, 363, 50, 30);
        f->BackColor = fond;
        f->setAccessibleName(nom);
        // Off until maj_autres receives a state that enables it, so no step can be requested
        // before a pane has left one.
        f->setEnabled(false);
        connect(f, &fleche_droite::Action, this, action);
        // The shortcut belongs to the window and not to the arrow, so disabling the arrow does not
        // disable its key; the handler has to check for itself.
        connect(new QShortcut(touche, this), &QShortcut::activated, this, [this, f, action] {
            if (f->isEnabled()) {
                (this->*action)();
            }
        });
    };
    bt_moins_ = new fleche_gauche(this);
    fleche(bt_moins_, 94, QStringLiteral("Étape précédente"), Qt::Key_Left, &w_formation::bt_moins_Action);
    bt_plus_ = new fleche_droite(this);
    fleche(bt_plus_, 162, QStringLiteral("Étape suivante"), Qt::Key_Right, &w_formation::bt_plus_Action);

    cb_ne_pas_afficher_au_demarrage_ = new QCheckBox(QStringLiteral("ne pas afficher au démarrage"), this);
    cb_ne_pas_afficher_au_demarrage_->setGeometry(15, 398, 277, 19);
    cb_ne_pas_afficher_au_demarrage_->setFont(police_interface(13, false));
    connect(cb_ne_pas_afficher_au_demarrage_, &QCheckBox::toggled, this, [](bool coche) {
        // The welcome pane's box follows; its own handler sends the value back, which changes nothing.
        if (shell::w_main* fenetre = shell::w_main::courante()) {
            if (auto* accueil = dynamic_cast<shell::volet_accueil*>(fenetre->p_accueil)) {
                accueil->definit_ne_pas_afficher_au_demarrage(coche);
            }
        }
    });
}

void w_formation::place() {
    const shell::w_main* fenetre = shell::w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    const QScreen* ecran = fenetre->screen();
    if (ecran == nullptr) {
        return;
    }
    // The frame includes title bar and borders, and the available area leaves out the space
    // reserved by panels, so the computed gaps are the ones seen on screen.
    const QRect principale = fenetre->frameGeometry();
    const QRect zone = ecran->availableGeometry();
    // By its frame, whose height decides whether it fits below the main window.
    place_cadre(*this, [principale, zone](QSize cadre) {
        return accueil::position_w_formation(principale, cadre, zone);
    });
}

void w_formation::montrer() {
    if (!positionnee) {
        positionnee = true;
        place();
    }
    shell::menu_w_main::instance().menu_formation()->setChecked(true);
    // The pane must write its step before maj_autres reads it, and both happen before show() so
    // that the window does not appear with an old step.
    maj_w_main(QStringLiteral("="));
    maj_popup();
    maj_autres();
    shell::w_main* fenetre = shell::w_main::courante();
    // Read before show(), which may move the activation; afterwards the answer would no longer
    // tell where the user was working.
    const bool principale_active = fenetre != nullptr && fenetre->isActiveWindow();
    if (fenetre != nullptr) {
        // Floats above the main window, as its companion.
        flotte_devant(*this, fenetre);
    }
    // The companion leaves the activation to the main window, where the user works (its tab strip
    // would look inactive otherwise); a platform that activates every window shown gives it back.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
    if (principale_active) {
        fenetre->activateWindow();
    }
    // Broadcast last, so that a receiver asking about the window finds it already shown.
    if (fenetre != nullptr) {
        fenetre->maj_depuis(mot_maj::formation);
    }
}

// The welcome pane is told first, while the window is still in its shown state; the broadcast
// comes after hide(), so receivers see the mode switched off.
void w_formation::cacher() {
    shell::w_main* fenetre = shell::w_main::courante();
    if (fenetre != nullptr) {
        if (auto* accueil = dynamic_cast<shell::volet_accueil*>(fenetre->p_accueil)) {
            accueil->transfert_en_cacher_w_formation();
        }
    }
    maj_w_main(QString());
    shell::menu_w_main::instance().menu_formation()->setChecked(false);
    hide();
    minimisee = false;
    if (fenetre != nullptr) {
        fenetre->maj_depuis(mot_maj::formation);
    }
}

// The topic is refreshed for 1 only, but the step is refreshed for every non-zero value. While
// hidden nothing needs to be kept current, because montrer refreshes everything itself.
void w_formation::maj(std::int64_t n) {
    if (!isVisible() || n == 0) {
        return;
    }
    if (n == 1) {
        maj_popup();
    }
    maj_w_main(QStringLiteral("="));
    maj_autres();
}

void w_formation::maj_w_main(const QString& mot) {
    if (shell::w_main* fenetre = shell::w_main::courante()) {
        fenetre->maj_formation(mot);
    }
}

void w_formation::maj_autres() {
    const accueil::affichage_etape a = accueil::affichage(message, url_savoir_plus, fleches);
    label_message_->Text = a.texte;
    // A drawn label: what it says, for the screen readers.
    label_message_->setAccessibleName(lignes_affichables(a.texte));
    // The interface font runs larger than the design's: a long step is set smaller to show whole.
    label_message_->FontSize = 13;
    // The label handed over carries 13 again, not the reduced size of the previous step, so a
    // short step after a long one returns to full size.
    label_message_->FontSize = taille_qui_tient(*label_message_, a.texte);
    label_lien_savoir_plus_->setVisible(a.lien_visible);
    if (a.moins_actif) {
        bt_moins_->setEnabled(*a.moins_actif);
    }
    if (a.plus_actif) {
        bt_plus_->setEnabled(*a.plus_actif);
    }
    label_message_->update();
}

void w_formation::maj_popup() {
    const shell::w_main* fenetre = shell::w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    // findData gives -1 when no row carries this content, and setting that index clears the
    // selection.
    const int cible = popup_formation_->findData(QVariant::fromValue<qlonglong>(fenetre->contenu_courant));
    // This exit is more than a shortcut. Qt emits currentIndexChanged only for a real change, so
    // setting the same index would leave the flag raised and the user's next choice would be
    // swallowed.
    if (popup_formation_->currentIndex() == cible) {
        return;
    }
    // Raised before the call, because the signal reaches popup_formation_Change before
    // setCurrentIndex returns.
    popup_changed_interne = true;
    popup_formation_->setCurrentIndex(cible);
}

void w_formation::popup_formation_Change(int index) {
    // Tests and clears the flag in one step, so it covers exactly one change.
    if (std::exchange(popup_changed_interne, false)) {
        return;
    }
    try {
        const QString texte = popup_formation_->itemText(index);
        const qlonglong contenu = index >= 0 ? popup_formation_->itemData(index).toLongLong() : -1;
        // The two action rows are recognised by text before the number is looked at, so their data
        // does not matter.
        if (texte == documentation) {
            bibliotheque::lance_html_racine_site(QStringLiteral("utiliser.html"));
            // Opening the documentation leaves the content unchanged, so the list goes back to its
            // topic.
            maj_popup();
        } else if (texte == quitter_formation) {
            cacher();
        } else if (contenu < 0) {
            // A separator, or no row: back to the topic of the content shown.
            maj_popup();
        } else if (shell::w_main* fenetre = shell::w_main::courante()) {
            fenetre->montrer(contenu, 2);
        }
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Erreur en w_formation.popup_formation.Change"), false);
    }
}

// The pane moves first and leaves its new step, which maj_autres then shows; the new arrow state
// decides whether another press is possible.
void w_formation::bt_plus_Action() {
    maj_w_main(QStringLiteral("+"));
    maj_autres();
}

void w_formation::bt_moins_Action() {
    maj_w_main(QStringLiteral("-"));
    maj_autres();
}

bool w_formation::ne_pas_afficher_au_demarrage() const {
    return cb_ne_pas_afficher_au_demarrage_->isChecked();
}

void w_formation::definit_ne_pas_afficher_au_demarrage(bool coche) {
    // setChecked emits toggled only when the value changes, which ends the exchange between this
    // box and the welcome pane's after one round.
    cb_ne_pas_afficher_au_demarrage_->setChecked(coche);
}

void w_formation::closeEvent(QCloseEvent* event) {
    const shell::application_fenetree* application = shell::application_fenetree::instance();
    // An ignored close event can stop the application from quitting, so during a quit the event
    // must be accepted.
    if (application != nullptr && application->quit_en_cours()) {
        event->accept();
        return;
    }
    // The close box switches the mode off; the window stays, hidden, at its place.
    cacher();
    // The window is already hidden by cacher; ignoring the event keeps Qt from closing it as well,
    // and the same instance can be shown again.
    event->ignore();
}

} // namespace veldarix
