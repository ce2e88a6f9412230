/*
 * Offers, for a limited time, the choice between starting with the operator interface or as a
 * server alone. The radio buttons hold the answer until traite_choix_operateur copies it into
 * app::lancement_reel, and into the saved preference when asked. That method runs when the
 * countdown ends, when the main button is clicked after a stop, and when the help menu leads to
 * the settings tab. In these cases the choice is applied before ferme, so the code that resumes
 * afterwards finds the launch mode set.
 */
#include "ui/server/w_serveur_previsu.hpp"

#include "app/lancement.hpp"

#include "foundation/widgets/controles_ecran.hpp"
#include "server/serveur_etat.hpp"
#include "ui/server/apparence_serveur.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/documentation_en_ligne.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/preferences_serveur.hpp"
#include "ui/shell/contenus.hpp"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace veldarix {
namespace {

using namespace fenetres_serveur;

const QString texte_message = QStringLiteral(
    "En raison d'un paramétrage réalisé dans une précédente session dotée de toutes les fonctions opérateur "
    "et "
    "dans son onglet «\u00A0Transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0logiciel\u00A0», Veldarix  est "
    "lancé dans le mode "
    "serveur seul, avec une fenêtre temporisée.\n\nDans ce mode serveur seul, Veldarix ne fait que scruter "
    "un "
    "dossier de fichiers d'instructions pour y répondre par des fichiers de résultats.\n\nVous avez ici la "
    "possibilité d'obtenir les fonctions opérateur complètes ou de poursuivre dans le mode serveur seul.");
const QString item_onglet =
    QStringLiteral("Aller à l'onglet «\u00A0Transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0logiciel\u00A0»");
const QString item_documentation = QStringLiteral("Consulter la documentation par Internet");

// The room left between a radio button's caption and the right border of its box.
constexpr int marge_boite = 8;

// A group box of two radio buttons; positions in the window's coordinates.
QGroupBox* groupe(QWidget& parent, const QString& legende, const QRect& place, QRadioButton* (&radios)[2],
                  const QString& texte0, const QRect& place0, const QString& texte1, const QRect& place1) {
    // The box belongs to the window and the radio buttons to the box, which makes them exclusive
    // within their own group. The caller's array receives the two pointers.
    auto* boite = new QGroupBox(legende, &parent);
    boite->setFont(police(13, true));
    boite->setGeometry(place);
    const QString textes[2] = {texte0, texte1};
    const QRect places[2] = {place0, place1};
    for (int i = 0; i < 2; ++i) {
        radios[i] = new QRadioButton(textes[i], boite);
        // As wide as the box allows with a margin before its border.
        QRect dans_boite = places[i].translated(-place.topLeft());
        // The place is first made relative to the box: (33, 327) in a box at (20, 301) becomes
        // (13, 26). For a box 241 wide the right edge is then 241 - 1 - 8 = 232, so the button is
        // 220 wide whatever width was passed.
        dans_boite.setRight(place.width() - 1 - marge_boite);
        radios[i]->setGeometry(dans_boite);
    }
    // Both captions at one size, smaller when the interface font would take one further: never cut,
    // never touching the border.
    for (int taille = 13; taille >= 9; --taille) {
        for (QRadioButton* radio : radios)
            radio->setFont(police(taille));
        if (std::all_of(std::begin(radios), std::end(radios),
                        [](const QRadioButton* r) { return r->sizeHint().width() <= r->width(); }))
            break;
    }
    // The second option is preselected in both groups, so an untouched window starts without the
    // operator interface and for this launch only.
    radios[1]->setChecked(true);
    return boite;
}

} // namespace

w_serveur_previsu::w_serveur_previsu() : fenetre_temporisee({640, 440}) {
    cree_logo(*this);
    label_titre_ = cree_label(*this, QStringLiteral("Veldarix\nServeur par scrutation de dossier"),
                              {94, 21, 522, 75}, police(26, true), true, cramoisi);
    QLabel* sous_titre =
        cree_label(*this, QStringLiteral("Lancement en mode serveur seul avec fenêtre temporisée"),
                   {20, 100, 600, 22}, police(16, true));
    label_message_ = cree_label(*this, texte_message, {20, 130, 596, 156}, police(12), true);
    groupe(*this, QStringLiteral("Lancement"), {20, 301, 241, 82}, radio_lancer_,
           QStringLiteral("lancer avec interface opérateur"), {33, 327, 218, 20},
           QStringLiteral("lancer sans interface opérateur"), {33, 354, 227, 20});
    groupe(*this, QStringLiteral("Mémorisation"), {273, 301, 347, 82}, radio_memoriser_,
           QStringLiteral("mémoriser ce choix pour les futurs lancements"), {286, 327, 325, 20},
           QStringLiteral("seulement pour ce lancement"), {286, 354, 309, 20});
    bt_aide_ = new bouton_menu(QStringLiteral("Aide"), this, false);
    bt_aide_->setFont(police(13, true));
    bt_aide_->setGeometry(20, 398, 77, 22);
    bt_quitter_ = new QPushButton(QStringLiteral("Arrêter la temporisation"), this);
    bt_quitter_->setFont(police(13, true));
    bt_quitter_->setGeometry(437, 398, 183, 20);
    bt_quitter_->setDefault(true);
    arrete_sur_clic({label_titre_, sous_titre, label_message_});

    // A click that stops the countdown leaves the window open for a choice; once stop_timer
    // returns false, the click validates that choice and closes.
    connect(bt_quitter_, &QPushButton::clicked, this, [this] {
        if (!stop_timer()) {
            traite_choix_operateur();
            ferme();
        }
    });
    connect(bt_aide_, &bouton_menu::MouseDown, this, &w_serveur_previsu::bt_aide_MouseDown);
    setTabOrder(radio_lancer_[0], radio_lancer_[1]);
    setTabOrder(radio_lancer_[1], radio_memoriser_[0]);
    setTabOrder(radio_memoriser_[0], radio_memoriser_[1]);
    setTabOrder(radio_memoriser_[1], bt_aide_);
    setTabOrder(bt_aide_, bt_quitter_);
}

void w_serveur_previsu::montre() {
    bt_quitter_->setFocus();
    compte_et_attend();
}

// The memorisation group counts only with the operator interface: the server-alone branch returns
// before reading it and exports nothing.
void w_serveur_previsu::traite_choix_operateur() {
    if (!radio_lancer_[0]->isChecked()) {
        app::lancement_reel = app::enum_lancement::serveur_seul;
        return;
    }
    app::lancement_reel = app::enum_lancement::toutes_fonctions;
    if (radio_memoriser_[0]->isChecked()) {
        // Changed before the export is requested, so that the settings being written can include
        // the new value.
        app::lancement_selon_preferences_operateur = app::enum_lancement::toutes_fonctions;
        // Keeps the failure of the export for later; the launch mode chosen for this session
        // applies all the same.
        memorisation_echouee_ =
            !serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::exporte);
    }
}

// Choosing from the menu takes time, so the countdown ends here for good, even if the menu is then
// dismissed.
void w_serveur_previsu::bt_aide_MouseDown() {
    stop_timer();
    QMenu menu(bt_aide_);
    menu.addAction(item_onglet);
    menu.addAction(item_documentation);
    const QAction* choisie =
        menu.exec(QPoint(bibliotheque::left_absolu(*bt_aide_) + 4, bibliotheque::top_absolu(*bt_aide_) + 8));
    if (choisie != nullptr) {
        execute_item_aide(choisie->text());
    }
}

// Tells the items apart by their text, so it must receive one of the two caption constants; other
// text does nothing. The documentation item leaves the window open.
void w_serveur_previsu::execute_item_aide(const QString& item) {
    if (item == item_onglet) {
        traite_choix_operateur();
        // Overrides the radio buttons, because the tab belongs to the operator interface. With the
        // server-alone button checked, the mode becomes serveur_seul in the call above and
        // toutes_fonctions here. The call still comes first, so that a request to memorise is
        // honoured.
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
        definit_ecran_initial(shell::contenu::serveur_parametrer);
        ferme();
    } else if (item == item_documentation) {
        serveur::serveur_lance_doc_html();
    }
}

void w_serveur_previsu::disposition_arretee() {
    bt_quitter_->setText(QStringLiteral("OK"));
    // From x 437 and width 183 to x 537 and width 83: the right edge stays at 620. It is relative
    // to the current place, so it must run once.
    bt_quitter_->setGeometry(bt_quitter_->x() + 100, bt_quitter_->y(), bt_quitter_->width() - 100,
                             bt_quitter_->height());
}

// An expired countdown counts as a validation: whatever is checked at that moment applies,
// including a change made while it was running.
void w_serveur_previsu::compte_termine() {
    traite_choix_operateur();
    ferme();
}

} // namespace veldarix
