/*
 * Builds the automatic font pane and applies the polices_auto rules to its four pop-ups. A changed
 * row goes through change_installation() or change_desinstallation(), which ask or warn if needed
 * and store the result in politiques_; the quit pop-up is instead read when the program quits.
 * Changes made by the program run under a changement_interne_en_cours object, which keeps
 * questions and warnings away. Open() refreshes the rights level, and montrer() rebuilds the font
 * description from two other pages.
 */
#include "ui/fonts/volets/csp_polices_auto.hpp"

#include "app/lancement.hpp"
#include "fonts/dossiers_polices.hpp"
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "foundation/globales_generiques.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/fonts/w_polices.hpp"
#include "ui/output/formation_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace veldarix {

namespace {

using polices_auto::popup_politique;

// Saving and restoring both go through this one section name, so a value is looked for where it
// was written.
const QString section = QStringLiteral("polices_auto");

// The note on the current font, which the shared routine shows; the link moves and closes it.
class note_police final : public interface_note {
  public:
    void montre(const QString& texte, std::int64_t largeur) override {
        shell::csp_partage_un::w_post_it().montre(texte, static_cast<int>(largeur));
    }
    void suit_le_curseur() override { shell::csp_partage_un::w_post_it().suit_le_curseur(); }
    void fermer() override { shell::csp_partage_un::w_post_it().ferme(); }
};

// A single object without data of its own, built at the first call and kept until the program
// ends, so it does not depend on the life of a pane.
note_police& note() {
    static note_police n;
    return n;
}

// The parent owns the box. Qt passes a group box's font on to its children, so the controls placed
// inside set their own.
QGroupBox* groupe(QWidget* parent, const QString& titre, const QRect& place) {
    auto* g = new QGroupBox(titre, parent);
    g->setFont(police_interface(13, true));
    g->setGeometry(place);
    return g;
}

} // namespace

csp_polices_auto::csp_polices_auto(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("csp_polices_auto"));
    resize(640, 400);
    setFocusPolicy(Qt::NoFocus);

    label_titre_ = new QLabel(QStringLiteral(u"Gérer les polices code-barres automatiquement"), this);
    label_titre_->setTextFormat(Qt::PlainText);
    label_titre_->setFont(police_interface(23, true));
    QPalette cramoisi = label_titre_->palette();
    cramoisi.setColor(QPalette::WindowText, QColor(0x8C, 0x07, 0x36));
    label_titre_->setPalette(cramoisi);
    // As much room at the pane's right edge as at its left: a wider text is set smaller.
    constexpr int marge_titre = 10;
    label_titre_->setGeometry(marge_titre, 4, width() - 2 * marge_titre, 34);
    // Receives only the label and the starting size, so the text, font and geometry have to be set
    // before this call.
    tient_dans_sa_place(*label_titre_, 23);

    gb_police_courante_ =
        groupe(this, QStringLiteral(u"Police code-barres courante, actuellement utilisable par Veldarix"),
               {12, 42, 616, 104});
    tf_police_courante_ = new QLineEdit(gb_police_courante_);
    tf_police_courante_->setObjectName(QStringLiteral("tf_police_courante"));
    // The field is for display: definit_police_courante() fills it, and without focus it stays out
    // of the tab order.
    tf_police_courante_->setReadOnly(true);
    tf_police_courante_->setFocusPolicy(Qt::NoFocus);
    tf_police_courante_->setFont(police_interface(13, true));
    tf_police_courante_->setGeometry(12, 24, 150, 22);
    QPalette gris = tf_police_courante_->palette();
    gris.setColor(QPalette::Base, QColor(0xDD, 0xDD, 0xDD));
    tf_police_courante_->setPalette(gris);
    // The links keep the look of every link: bold, underlined.
    QFont police_lien = police_interface(13, true);
    police_lien.setUnderline(true);
    lien_apropos_police_ = new label_post_it(note(), gb_police_courante_);
    lien_apropos_police_->setObjectName(QStringLiteral("lien_apropos_police"));
    lien_apropos_police_->setText(QStringLiteral(u"Plus d\u2019information"));
    lien_apropos_police_->setFont(police_lien);
    lien_apropos_police_->setGeometry(176, 25, 200, 20);
    // Stays empty until montrer() writes the description; word wrap lets a long one use the 44
    // pixels of height.
    label_objectif_ = new QLabel(gb_police_courante_);
    label_objectif_->setObjectName(QStringLiteral("label_objectif"));
    label_objectif_->setTextFormat(Qt::PlainText);
    label_objectif_->setWordWrap(true);
    label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif_->setFont(police_interface(13, false));
    label_objectif_->setGeometry(12, 54, 592, 44);

    // The caption starts in its short form, which agrees with the row 0 that popup() selects just
    // below.
    gb_lancement_ =
        groupe(this, polices_auto::legende_lancement(polices_fonctions::statut_aucune_installation),
               {12, 150, 616, 56});
    popup_lancement_ =
        popup(gb_lancement_, QStringLiteral("popup_lancement"), popup_politique::lancement, 24);
    gb_fonctionnement_ = groupe(
        this, QStringLiteral(u"En création de code-barres, aussi souvent que souhaité"), {12, 210, 616, 84});
    popup_fonctionnement_installer_ =
        popup(gb_fonctionnement_, QStringLiteral("popup_fonctionnement_installer"),
              popup_politique::fonctionnement_installer, 24);
    popup_fonctionnement_desinstaller_ =
        popup(gb_fonctionnement_, QStringLiteral("popup_fonctionnement_desinstaller"),
              popup_politique::fonctionnement_desinstaller, 54);
    gb_fermeture_ = groupe(this, QStringLiteral(u"À la fermeture de Veldarix"), {12, 298, 616, 56});
    popup_fermeture_ =
        popup(gb_fermeture_, QStringLiteral("popup_fermeture"), popup_politique::fermeture, 24);

    bt_aide_ = new bouton_menu_polices(QStringLiteral("Aide"), this);
    bt_aide_->setObjectName(QStringLiteral("bt_aide"));
    bt_aide_->setGeometry(20, 362, 77, 22);
    bt_enregistrer_restaurer_ = new bouton_menu_polices(QStringLiteral("Enregistrer ou restaurer"), this);
    bt_enregistrer_restaurer_->setObjectName(QStringLiteral("bt_enregistrer_restaurer"));
    bt_enregistrer_restaurer_->setGeometry(105, 362, 214, 22);
    lien_creer_unit_ = new label_lien(this);
    lien_creer_unit_->setObjectName(QStringLiteral("lien_creer_unit"));
    lien_creer_unit_->setText(QStringLiteral(u"Créer un code-barres"));
    lien_creer_unit_->setFont(police_lien);
    lien_creer_unit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lien_creer_unit_->setGeometry(420, 363, 208, 20);

    // The pop-ups open on row 0, the launch pop-up as a change of the program's own; the values follow.
    {
        const globales_generiques::changement_interne_en_cours interne;
        change_installation(*popup_lancement_, popup_politique::lancement);
    }
    // At this point the pop-ups are on row 0, which neither asks nor warns at any rights level, so
    // building the pane cannot open a message. The calls only give politiques_ its first values.
    // The quit pop-up needs none, as nothing is stored for it.
    change_installation(*popup_fonctionnement_installer_, popup_politique::fonctionnement_installer);
    change_desinstallation(*popup_fonctionnement_desinstaller_, popup_politique::fonctionnement_desinstaller);
    // Connected after the first values are set, so filling the pop-ups and selecting row 0 did not
    // trigger these handlers. From here on, a change of row by the user or by the program arrives
    // here.
    connect(popup_lancement_, &QComboBox::currentIndexChanged, this,
            [this] { change_installation(*popup_lancement_, popup_politique::lancement); });
    connect(popup_fonctionnement_installer_, &QComboBox::currentIndexChanged, this, [this] {
        change_installation(*popup_fonctionnement_installer_, popup_politique::fonctionnement_installer);
    });
    connect(popup_fonctionnement_desinstaller_, &QComboBox::currentIndexChanged, this, [this] {
        change_desinstallation(*popup_fonctionnement_desinstaller_,
                               popup_politique::fonctionnement_desinstaller);
    });
    connect(popup_fermeture_, &QComboBox::currentIndexChanged, this,
            [this] { change_desinstallation(*popup_fermeture_, popup_politique::fermeture); });

    connect(bt_aide_, &bouton_menu_polices::MouseDown, this,
            [this] { shell::gere_bouton_aide(*bt_aide_, *this); });
    connect(bt_enregistrer_restaurer_, &bouton_menu_polices::MouseDown, this,
            [this] { shell::gere_bouton_enregistrer_restaurer(*bt_enregistrer_restaurer_); });
    connect(lien_creer_unit_, &label_lien::Action, this, [] {
        // There may be no current main window, in which case the link does nothing.
        if (shell::w_main* fenetre = shell::w_main::courante())
            fenetre->montrer(shell::contenu::creer_un, 1);
    });
    connect(lien_apropos_police_, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::post_it_police(); });
}

// The y position is relative to the group box, and the parameter groupe hides the helper function
// of the same name. The object name matters beyond lookup: the pop-up is saved under it, so
// renaming it cuts the link with saved settings.
popup_polices* csp_polices_auto::popup(QGroupBox* groupe, const QString& nom, popup_politique politique,
                                       int y) {
    auto* p = new popup_polices(groupe);
    p->setObjectName(nom);
    p->setFont(police_interface(13, false));
    p->setGeometry(12, y, 592, 24);
    // The rows come from the same list that the rules search, which is what lets currentText() be
    // turned back into a position.
    p->addItems(polices_auto::lignes(politique));
    p->setCurrentIndex(0);
    return p;
}

// An install pop-up: the value of the row, unless the computer font folder may not be written.
void csp_polices_auto::change_installation(popup_polices& popup, popup_politique politique) {
    // The text is taken before anything else, because the cases below may select another row and
    // the answer to the question must be applied to the row first chosen.
    const QString texte = popup.currentText();
    switch (polices_auto::reaction(politique, texte, polices_fonctions::droits_polices(),
                                   globales_generiques::Changement_interne > 0)) {
    case polices_auto::reaction_installation::accepte: {
        // A text that is none of the rows counts as installing nothing. Row 2, for instance,
        // stores status 6.
        const std::int64_t statut = polices_auto::statut_de_ligne(politique, texte)
                                        .value_or(polices_fonctions::statut_aucune_installation);
        // The else branch takes whatever is not the launch pop-up as the during-use install
        // pop-up, so this method must not be called for an uninstall pop-up. Only the launch
        // status has a caption that follows it.
        if (politique == popup_politique::lancement) {
            politiques_.statut_lancement = statut;
            gb_lancement_->setTitle(polices_auto::legende_lancement(statut));
        } else {
            politiques_.statut_fonctionnement_installer = statut;
        }
        break;
    }
    case polices_auto::reaction_installation::revient_a_aucune:
        // Nothing is stored here. Leaving a computer row for row 0 emits currentIndexChanged,
        // which calls this method again; the second pass gets status 8, is accepted and stores it.
        // The nesting stops there, since row 0 never leads back to this case.
        popup.setCurrentIndex(0);
        break;
    case polices_auto::reaction_installation::demande: {
        const QString reponse = messages().proposition_multi_boutons(
            polices_auto::question_droits(), polices_auto::bouton_ne_pas_installer(),
            polices_auto::bouton_dossier_utilisateur(), QString(), QString());
        // With row 1 chosen, "Ne pas installer" selects row 0 and the other button selects row 2.
        // Neither is a computer row, so the new row cannot raise the question again.
        bibliotheque::selectionne_item(popup, polices_auto::ligne_apres_question(politique, texte, reponse));
        break;
    }
    }
}

// An uninstall pop-up: the choice stands; without the right to write the computer font folder, a
// warning that the fonts there will stay.
void csp_polices_auto::change_desinstallation(popup_polices& popup, popup_politique politique) {
    const QString texte = popup.currentText();
    // The warning only informs: it offers no way to cancel, and the row stays selected whatever
    // the rights level.
    if (polices_auto::avertit_desinstallation(politique, texte, polices_fonctions::droits_polices(),
                                              globales_generiques::Changement_interne > 0))
        messages().message(polices_auto::avertissement_desinstallation(), QString(), 0);
    // The choice is kept as a yes or no, true for row 1 alone. The quit pop-up also comes through
    // here for its warning but stores nothing; maj_depuis() reads its row directly.
    if (politique == popup_politique::fonctionnement_desinstaller)
        politiques_.statut_fonctionnement_desinstaller = popup.currentIndex() == 1;
}

void csp_polices_auto::Event_init_formation_page(QString& message, QString&) {
    message = QStringLiteral(
        u"Cet écran permet de gérer automatiquement les polices code-barres de cet ordinateur, et "
        u"particulièrement celle utilisée par la fenêtre «\u00a0Information\u00a0à\u00a0imprimer\u00a0» et "
        u"appelée «\u00a0police courante\u00a0».");
}

void csp_polices_auto::Event_init_formation_controles() {
    // Each call ties one control to its own training text. The controls must already exist, so
    // this can run only on a constructed pane.
    ajout_controle_formation(
        tf_police_courante_,
        QStringLiteral(
            u"La police courante de Veldarix est déterminée par les choix du codage, de la légende et "
            u"de la taille du code-barres.\n\nSon installation est nécessaire pour visualiser le "
            u"code-barres et ses dimensions dans la fenêtre «\u00a0Information\u00a0à\u00a0imprimer\u00a0», "
            u"et pour "
            u"transférer cette information sous forme de texte formaté dans le document de mise en "
            u"page."),
        {}, nullptr);
    ajout_controle_formation(
        label_objectif_,
        QStringLiteral(u"Cette zone détaille les caractéristiques de la police courante\u00a0:\n- "
                       u"codage\u00a0;\n- technologie\u00a0;\n- corps nominal\u00a0;\n- légende "
                       u"éventuelle."),
        {}, nullptr);
    ajout_controle_formation(
        lien_apropos_police_,
        QStringLiteral(u"Ce lien affiche une fenêtre d'information complémentaire sur la police courante."),
        {}, nullptr);
    ajout_controle_formation(
        popup_lancement_,
        QStringLiteral(u"Ce menu permet d'installer automatiquement la police code-barres "
                       u"courante au lancement de Veldarix, si elle ne l'était pas."),
        {}, nullptr);
    ajout_controle_formation(
        popup_fonctionnement_installer_,
        QStringLiteral(
            u"Ce menu permet d'installer automatiquement la police code-barres courante pendant "
            u"l'utilisation de Veldarix, lorsque cette installation est nécessaire à la visualisation de "
            u"l'information à imprimer sous la forme graphique d'un code-barres, ce qui permet "
            u"d'obtenir les dimensions du code-barres et de le transférer dans le document de mise en "
            u"page dans ce format graphique."),
        {}, nullptr);
    ajout_controle_formation(
        popup_fonctionnement_desinstaller_,
        QStringLiteral(
            u"Ce menu permet de désinstaller automatiquement, pendant la création d'un code-barres, la "
            u"police qui n'est plus nécessaire à sa visualisation parce que remplacée par une autre."),
        {}, nullptr);
    ajout_controle_formation(
        popup_fermeture_,
        QStringLiteral(u"Ce menu permet de désinstaller automatiquement les polices code-barres "
                       u"à la fermeture de Veldarix."),
        {}, nullptr);
    ajout_controle_formation(
        bt_aide_,
        QStringLiteral(
            u"Ce bouton permet de visualiser ou de masquer les différentes aides proposées pour la "
            u"compréhension de cet écran :\n- cette fenêtre d'autoformation ;\n- l'aide contextuelle en "
            u"fonction de la position du curseur ;\n- la documentation en ligne\u00a0;\nainsi que de "
            u"recentrer la fenêtre «\u00a0Information\u00a0à\u00a0imprimer\u00a0» si elle était perdue."),
        {}, nullptr);
    ajout_controle_formation(
        bt_enregistrer_restaurer_,
        QStringLiteral(
            u"Ce bouton permet d'enregistrer un état du logiciel dans un fichier de paramètrage pour le "
            u"restaurer par la suite, facilitant ainsi les travaux périodiques.\r\rLa même fonction est "
            u"accessible par les menus «\u00a0Fichier\u00a0:\u00a0Enregistrer...\u00a0» et "
            u"«\u00a0Fichier\u00a0:\u00a0"
            u"Restaurer...\u00a0».\r\rL'état enregistré comprend l'ensemble des paramètres de tous les "
            u"onglets et de toutes les fenêtres."),
        {}, nullptr);
    ajout_controle_formation(
        lien_creer_unit_,
        QStringLiteral(
            u"Ce lien mène à l'écran permettant d'obtenir des code-barres de façon unitaire, de les "
            u"dimensionner en fonction de la résolution d'impression, puis de les transférer dans une "
            u"mise en page sous forme de texte pur ou formatté.") +
            bibliotheque::eol(2) +
            QStringLiteral(
                u"Vous pouvez aussi atteindre cet écran par les onglets ou la flèche située à droite des "
                u"onglets."),
        {}, nullptr);
    // The output side adds its controls last, after the ten of the pane itself.
    w_sorties_fonctions::w_sortie_ajout_controles_formation(*this);
}

// The rights level that the pop-ups consult.
void csp_polices_auto::Open() {
    // The constructor may already have consulted an older level, which does no harm because row 0
    // gives the same result at every level. Later choices depend on it: level 2 turns a computer
    // row into a question.
    polices_fonctions::droits_version_polices_affecte();
}

void csp_polices_auto::montrer() {
    // Before startup has reached its full stage, showing the pane has no effect at all: neither
    // the description nor the output side is touched.
    if (app::stade_lancement != app::enum_stade_lancement::toutes_fonctions)
        return;
    // Held until the method returns, so that changes of controls caused by the calls below count
    // as the program's own.
    const globales_generiques::changement_interne_en_cours interne;
    shell::w_main* fenetre = shell::w_main::courante();
    // Without a main window both page pointers are null, and the description then uses empty texts
    // and 0 in place of their values.
    const auto* codage =
        fenetre ? fenetre->page_de<shell::volet_objectif_codage>(shell::contenu::objectif_codage) : nullptr;
    const auto* creer = fenetre ? fenetre->page_de<shell::volet_creer_un>(shell::contenu::creer_un) : nullptr;
    // Rebuilt at each showing, because the coding, the size and the legend belong to other pages
    // and may have changed while this one was hidden.
    ecrit_a_sa_place(*label_objectif_,
                     polices_auto::description_police(codage ? codage->tf_codage() : QString(),
                                                      creer ? creer->corps_nominal() : 0,
                                                      creer ? creer->popup_legende_texte() : QString()),
                     13);
    w_sorties_fonctions::w_sortie_montrer(shell::contenu::polices_auto);
    if (fenetre) {
        shell::definit_w_affichee(fenetre);
        fenetre->minimisee = false;
    }
}

// Only the output side has something to undo when the pane is hidden; the pop-ups and politiques_
// keep their values. The name passed in is not used.
void csp_polices_auto::cacher(const QString&) {
    w_sorties_fonctions::w_sortie_cacher();
}

void csp_polices_auto::import_export_parametres(contexte_parametres, direction_parametres direction) {
    try {
        // Restoring a row triggers the same handlers as a user's choice. Marked as internal, a
        // saved computer row at rights level 2 falls back to row 0 without a question, so status 3
        // becomes 8; at another level it is kept. Declared inside the try, the object is also
        // released when an exception leaves the loop.
        const globales_generiques::changement_interne_en_cours interne;
        // An exception ends the loop: pop-ups already handled keep their new row and the later
        // ones are left as they were.
        for (popup_polices* p : {popup_lancement_, popup_fonctionnement_installer_,
                                 popup_fonctionnement_desinstaller_, popup_fermeture_})
            preferences::parametre_popup(*p, direction, section);
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception en csp_polices_auto.import_export_parametres"),
                               false);
    }
}

// Of the update words it can receive, the pane acts on quit alone.
void csp_polices_auto::maj_depuis(mot_maj mot) {
    if (mot != mot_maj::quit)
        return;
    // The condition tests whether there is a value, not whether it is true. Row 2 gives false and
    // still enters, uninstalling the current font as well; row 1 gives true and keeps it; row 0
    // gives no value and nothing is uninstalled.
    if (const std::optional<bool> garder =
            polices_auto::garde_police_courante(popup_fermeture_->currentText()))
        w_polices::instance().desinstalle_tout(*garder);
}

// Changes the displayed name only; the description under it is not rewritten until montrer() runs
// again.
void csp_polices_auto::definit_police_courante(const QString& nom) {
    tf_police_courante_->setText(nom);
}

} // namespace veldarix
