// The file transcription pane's controls, their places and handlers, its settings and its refresh.
#include "ui/file/csp_trans_fichier.hpp"

#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/file/controles_volets.hpp"
#include "ui/file/jobs/menus_trans_fichier.hpp"
#include "ui/file/jobs/options_sortie.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/verrou_volets_fichiers.hpp"
#include "ui/shell/w_main.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace veldarix {

using namespace controles_volets;

namespace {

const QString section = QStringLiteral("transcrire_fichier");

// The column number: a field of digits that the program also empties ("sans, mono-colonne", a restored
// empty setting), which the user's typing cannot do.
class champ_numero_colonne : public textfield_entier_positif {
  public:
    using textfield_entier_positif::textfield_entier_positif;
    // For an empty text, ancien_texte is cleared before setText, so that whatever reacts to the
    // change of text already finds it empty. Other texts leave ancien_texte alone here.
    void definit_texte(const QString& texte) override {
        if (texte.isEmpty())
            ancien_texte.clear();
        setText(texte);
    }
};

} // namespace

// Members are built in the order of their declaration, which matters here: previsu_ and travail_
// take a reference to the gauge, and colonnes_choisies refers to a field inside *sortie_. Moving
// one of these declarations in the header could bind a reference to something not yet built.
csp_trans_fichier::csp_trans_fichier(QWidget* parent)
    : classe_page(parent), w_previsu_(std::make_unique<w_previsu_table>(*this)),
      jt_transcrire_(new jauge_thread(this)), previsu_(*jt_transcrire_), travail_(*jt_transcrire_),
      sortie_(std::make_unique<groupe_sortie>(*this, 251, options_sortie::guillemets_transcription())),
      colonnes_choisies(sortie_->colonnes_choisies) {
    setObjectName(QStringLiteral("csp_trans_fichier"));
    resize(640, 400);
    cree_controles();
    ordre_tabulation();
    connecte();
    // Called by hand because popup() chose the first row with its signals blocked, before
    // connecte() ran. It reads bt_transcrire_ through interface_active(), so the controls must
    // exist by now.
    popup_delimiteur_origine_Change(); // the first row: a single column, no column number
}

// The gauge is a Qt child of the pane, deleted by the QWidget base after the members previsu_ and
// travail_ are gone. Without this stop, its thread could still be running a job already destroyed.
csp_trans_fichier::~csp_trans_fichier() {
    // The worker goes before the jobs it runs.
    jt_transcrire_->arreter();
}

void csp_trans_fichier::cree_controles() {
    // A group box needs its geometry before its children are made, since dans() subtracts the
    // box's position: the delimiter pop-up, given at 95, 131 in the pane, lands at 82, 23 in this
    // box placed at 13, 108.
    gb_donnees_ = groupe(this, "gb_donnees", QStringLiteral(u"Fichier de données"), {13, 108, 614, 77});
    // The rows are added in the table's order, and the jobs later get their delimiter code from
    // the table at the pop-up's current index. A row inserted in the pop-up alone would shift the
    // codes.
    popup_delimiteur_origine_ =
        popup(gb_donnees_, "popup_delimiteur_origine", QStringLiteral(u"Délimiteur du fichier de données"),
              {95, 131, 214, 20}, textes(menus_trans_fichier::delimiteurs_entree()));
    tf_numero_colonne_ = new champ_numero_colonne(gb_donnees_);
    tf_numero_colonne_->setObjectName(QStringLiteral("tf_numero_colonne"));
    tf_numero_colonne_->setAccessibleName(QStringLiteral(u"Numéro de la colonne à transcrire"));
    tf_numero_colonne_->setGeometry(dans(gb_donnees_, {558, 132, 57, 22}));
    tf_numero_colonne_->setFont(police_interface(13));
    tf_numero_colonne_->nb_maxi_chiffres = 3;
    tf_numero_colonne_->valeur_mini = 0;
    tf_numero_colonne_->alerte_mini = false;
    // The text of the chosen row, not its index, is handed to both jobs as the input encoding, so
    // rewording a row changes what they receive.
    popup_codage_origine_ =
        popup(gb_donnees_, "popup_codage_origine", QStringLiteral(u"Codage du fichier de données"),
              {95, 157, 213, 20}, menus_trans_fichier::codages_entree());
    cb_previsualiser_ = case_a_cocher(gb_donnees_, "cb_previsualiser",
                                      QStringLiteral(u"Prévisualiser avec ce codage"), {320, 158, 295, 21});
    label(gb_donnees_, "label_delimiteur_origine", QStringLiteral(u"Délimiteur"), {16, 132, 76, 20});
    // Built without label(), which may widen a caption to its text: this one ends at 313 + 243 =
    // 556 and the number field starts at 558.
    label_numero_colonne_ = new QLabel(QStringLiteral(u"Numéro de la colonne à transcrire"), gb_donnees_);
    label_numero_colonne_->setObjectName(QStringLiteral("label_numero_colonne"));
    label_numero_colonne_->setGeometry(dans(gb_donnees_, {313, 132, 243, 20}));
    label_numero_colonne_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_numero_colonne_->setFont(police_interface(13, true));
    tient_dans_sa_place(*label_numero_colonne_, 13); // between two controls: smaller rather than wider
    label(gb_donnees_, "label_codage_origine", QStringLiteral("Codage"), {35, 158, 56, 20});

    gb_transcription_ = groupe(this, "gb_transcription", QStringLiteral("Transcription"), {13, 193, 614, 51});
    // verifie_prepare_saisies() compares this pop-up's index with ligne_ajouter_colonne to tell a
    // new column from a replaced one, so the order of the rows carries meaning.
    popup_transcription_ = popup(gb_transcription_, "popup_transcription", QStringLiteral("Action"),
                                 {69, 216, 180, 20}, menus_trans_fichier::actions());
    ajuste_a_son_texte(*popup_transcription_); // room to spare before the check box on its right
    cb_erreur_sur_vierge_ = case_a_cocher(gb_transcription_, "cb_erreur_sur_vierge",
                                          QStringLiteral(u"Erreur sur donnée vierge"), {283, 217, 191, 20});
    cb_arret_sur_erreur_ = case_a_cocher(gb_transcription_, "cb_arret_sur_erreur",
                                         QStringLiteral(u"Arrêt sur erreur"), {489, 217, 131, 20});
    label(gb_transcription_, "label_action", QStringLiteral("Action"), {19, 217, 47, 20});

    bt_transcrire_ =
        bouton(this, "bt_transcrire", QStringLiteral("Transcrire un fichier"), {467, 360, 163, 20});
    // Where the create-one pane has its own, so that the button stays in place from tab to tab.
    bt_enregistrer_restaurer_ = bouton(this, "bt_enregistrer_restaurer",
                                       QStringLiteral("Enregistrer ou restaurer"), {109, 360, 199, 22});
    bt_aide_ = bouton(this, "bt_aide", QStringLiteral("Aide"), {20, 360, 77, 22});
    // lien() applies the place as given, without dans(), so a link must have the pane itself as
    // its parent.
    lien_objectif_codage_ = lien(new label_lien(this), "lien_objectif_codage",
                                 QStringLiteral("Choisir le codage"), {499, 40, 126, 20});
    auto* titre = cree_label_titre(QStringLiteral(u"Transcrire un fichier de données"), this);
    titre->setGeometry(12, 4, 621, 34);
    label_objectif_ = new QLabel(this);
    label_objectif_->setObjectName(QStringLiteral("label_objectif"));
    label_objectif_->setTextFormat(Qt::PlainText);
    label_objectif_->setGeometry(12, 38, 452, 64);
    label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif_->setWordWrap(true);
    label_objectif_->setFont(police_interface(13, true));
    QPalette rouge = label_objectif_->palette();
    rouge.setColor(QPalette::WindowText, couleur_titre);
    label_objectif_->setPalette(rouge);
    bt_annuler_ = bouton(this, "bt_annuler", QStringLiteral("Annuler"), {379, 360, 80, 20});
    // There is nothing to stop at first. Escape is without effect too, as the key filter skips a
    // disabled button.
    bt_annuler_->setEnabled(false);
    jt_transcrire_->setObjectName(QStringLiteral("jt_transcrire"));
    // Shares its place with bt_enregistrer_restaurer_, which spans 109 to 308 on the same row;
    // definir_interface_active() hides that button while work runs.
    jt_transcrire_->setGeometry(110, 360, 255, 20);
    jt_transcrire_->setFocusPolicy(Qt::NoFocus);
    lien_objectif_options_ = lien(new label_lien(this), "lien_objectif_options",
                                  QStringLiteral("Choisir les options"), {490, 65, 135, 20});
    lien_caracteres_acceptables_ =
        lien(new label_post_it(note_a_la_souris(), this), "lien_caracteres_acceptables",
             QStringLiteral(u"Caractères acceptables"), {470, 90, 155, 20});
}

// Chains the controls two by two, each pair starting from the control the previous one ended on,
// so the list must be walked in order.
void csp_trans_fichier::ordre_tabulation() {
    std::vector<QWidget*> ordre{popup_delimiteur_origine_, tf_numero_colonne_,   popup_codage_origine_,
                                cb_previsualiser_,         popup_transcription_, cb_erreur_sur_vierge_,
                                cb_arret_sur_erreur_};
    // The output group is built before the pane's other controls and would come first in Qt's
    // default order, which follows creation; here it goes between the transcription options and
    // the buttons.
    for (QWidget* c : sortie_->ordre_tabulation())
        ordre.push_back(c);
    for (QWidget* c : {bt_transcrire_, bt_annuler_, bt_enregistrer_restaurer_, bt_aide_})
        ordre.push_back(c);
    for (std::size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void csp_trans_fichier::connecte() {
    connect(popup_delimiteur_origine_, &QComboBox::currentIndexChanged, this,
            [this] { popup_delimiteur_origine_Change(); });
    connect(bt_transcrire_, &QPushButton::clicked, this, [this] { bt_transcrire_Action(); });
    connect(bt_annuler_, &QPushButton::clicked, this, [this] { bt_annuler_Action(); });
    // The action runs on the press, while Qt shows the button as held down; setDown(false) raises
    // it again once the call returns. The help button below does the same.
    connect(bt_enregistrer_restaurer_, &QPushButton::pressed, this, [this] {
        shell::gere_bouton_enregistrer_restaurer(*bt_enregistrer_restaurer_);
        bt_enregistrer_restaurer_->setDown(false);
    });
    connect(bt_aide_, &QPushButton::pressed, this, [this] {
        shell::gere_bouton_aide(*bt_aide_, *this);
        bt_aide_->setDown(false);
    });
    connect(lien_objectif_codage_, &label_lien::Action, this,
            [] { montre_contenu(shell::contenu::objectif_codage); });
    connect(lien_objectif_options_, &label_lien::Action, this,
            [] { montre_contenu(shell::contenu::objectif_options); });
    connect(lien_caracteres_acceptables_, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::montre_caracteres_acceptables(); });
    // One handler serves both kinds of work and chooses by stade_, whereas Run is set anew at each
    // start.
    jt_transcrire_->Timer = [this] { jt_transcrire_Timer(); };
    // The lock enables one of these two buttons as it disables the other, so Return starts work on
    // an idle pane and Escape stops work in progress.
    raccourcis_valider_annuler(*this, *bt_transcrire_, *bt_annuler_);
}

// ---- Option menus ----

// A table of one field per line has no column number to give.
void csp_trans_fichier::popup_delimiteur_origine_Change() {
    // Row 0 is the single-column choice; an index of -1, when no row is current, counts as single
    // too.
    const bool plusieurs_colonnes = popup_delimiteur_origine_->currentIndex() > 0;
    label_numero_colonne_->setEnabled(plusieurs_colonnes);
    // Greying the field is not enough: verifie_prepare_saisies() reads its text even when it is
    // disabled, so a number left from an earlier choice would still be passed on.
    if (!plusieurs_colonnes)
        tf_numero_colonne_->definit_texte({});
    // The field also depends on the lock, unlike its caption: with row 2 chosen while work runs,
    // the caption is enabled and the field stays disabled.
    tf_numero_colonne_->setEnabled(plusieurs_colonnes && interface_active());
}

// ---- The page protocol ----

void csp_trans_fichier::maj_depuis(mot_maj mot) {
    // These five words lead to the same full refresh; the others leave the pane as it is.
    switch (mot) {
    case mot_maj::init:
    case mot_maj::pref:
    case mot_maj::etat:
    case mot_maj::codage:
    case mot_maj::options: {
        const shell::w_main* fenetre = shell::w_main::courante();
        const auto* options =
            fenetre != nullptr
                ? fenetre->page_de<shell::volet_objectif_options>(shell::contenu::objectif_options)
                : nullptr;
        // Without a main window or an options page the objective is written empty, so no outdated
        // text stays. The summary of extra columns is refreshed in either case.
        ecrit_a_sa_place(*label_objectif_,
                         options != nullptr ? options->mention_objectif_eol_ascii() : QString(), 13);
        sortie_->maj_tf_colonnes_a_ajouter();
        break;
    }
    default:
        break;
    }
}

// The same calls save and restore, according to direction, so one order serves both. The context
// is left unnamed because the settings do not depend on it.
void csp_trans_fichier::import_export_parametres(contexte_parametres, direction_parametres direction) {
    // Lives until the function returns, and so covers each setting below, including those of the
    // output group.
    const globales_generiques::changement_interne_en_cours interne;
    // The delimiter comes before the column number: restoring "sans, mono-colonne" empties the number,
    // which was saved empty with it.
    preferences::parametre_popup(*popup_delimiteur_origine_, direction, section);
    preferences::parametre_textfield(*tf_numero_colonne_, direction, section, QStringLiteral("chiffres"));
    preferences::parametre_popup(*popup_codage_origine_, direction, section);
    preferences::parametre_checkbox(*cb_previsualiser_, direction, section);
    preferences::parametre_popup(*popup_transcription_, direction, section);
    preferences::parametre_checkbox(*cb_erreur_sur_vierge_, direction, section);
    preferences::parametre_checkbox(*cb_arret_sur_erreur_, direction, section);
    sortie_->import_export_parametres(direction, section);
}

// The button's enabled state is the lock itself; there is no separate flag. Disabling
// bt_transcrire_ for another reason would also make drop_fichier() ignore files and keep the
// column number disabled.
bool csp_trans_fichier::interface_active() const {
    return bt_transcrire_->isEnabled();
}

// Called with false once a job has been opened, just before the gauge starts, and with true by
// fin_de_travail(). During an offered preview the pane stays locked although the reading is over.
void csp_trans_fichier::definir_interface_active(bool actif) {
    popup_delimiteur_origine_->setEnabled(actif);
    // The column number goes with the delimiter: a single-column file has none.
    tf_numero_colonne_->setEnabled(actif && popup_delimiteur_origine_->currentIndex() > 0);
    // bt_transcrire_ belongs in this list: interface_active() reads it, so leaving it out would
    // let a dropped file start a second job over the first.
    for (QWidget* controle :
         std::initializer_list<QWidget*>{popup_codage_origine_, cb_previsualiser_, popup_transcription_,
                                         cb_erreur_sur_vierge_, cb_arret_sur_erreur_, bt_transcrire_})
        controle->setEnabled(actif);
    sortie_->activer(actif);
    // The reverse of the other controls: "Annuler" can be pushed just while the pane is locked.
    bt_annuler_->setEnabled(!actif);
    bt_enregistrer_restaurer_->setVisible(actif);
    // Passes the same state on, so that the other file pane does not stay open to a second job, or
    // locked after this one ends.
    shell::miroir_volets_fichiers(shell::contenu::creer_fichier, actif);
}

// Locking the pane enables "Annuler"; this takes it away alone and leaves the rest locked. The
// next definir_interface_active(false) enables it again, so a caller that wants both must lock
// first.
void csp_trans_fichier::desactiver_annuler() {
    bt_annuler_->setEnabled(false);
}

} // namespace veldarix
