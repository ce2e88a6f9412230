// The pane of incremented barcodes: its controls, their places and handlers, its settings, its refresh and
// the lock it shares with the other file pane.
#include "ui/increment/csp_creer_fichier.hpp"

#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/file/controles_volets.hpp"
#include "ui/increment/jobs/modele_ligne.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/verrou_volets_fichiers.hpp"
#include "ui/shell/w_main.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldarix {

using namespace controles_volets;

namespace {

// Passed with each setting of this pane as the section it is filed under; with another name,
// values saved earlier would no longer be found.
const QString section = QStringLiteral("creer_fichier");

// A caption centred over its field.
QLabel* titre_colonne(QWidget* parent, const char* nom, const QString& texte, const QRect& place_volet) {
    // Captions use the same pane coordinates as the fields, so a caption and its field share left
    // edge and width: 22 and 140 for the left constant.
    QLabel* l = label(parent, nom, texte, place_volet);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Creates a field of the requested class with the settings common to this pane. The rectangle is
// given in pane coordinates even when the parent is a group box, and dans converts it: the left
// constant at y 142 lies inside a group that starts at y 106. Moving a group therefore means
// moving the rectangles of its fields too.
template <class Champ>
Champ* champ(QWidget* parent, const char* nom, const QString& nom_accessible, const QRect& place_volet,
             Qt::Alignment alignement) {
    auto* c = new Champ(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setAccessibleName(nom_accessible);
    c->setGeometry(dans(parent, place_volet));
    c->setFont(police_interface(13));
    c->setAlignment(alignement);
    return c;
}

// The digit limit also bounds the numbers derived from the text: 9 digits for the variable, 3 for
// the increment and 7 for the line count stay far below the range of 64-bit integers.
textfield_entier_positif* champ_chiffres(QWidget* parent, const char* nom, const QString& nom_accessible,
                                         const QRect& place_volet, std::int64_t nb_maxi_chiffres) {
    auto* c = champ<textfield_entier_positif>(parent, nom, nom_accessible, place_volet, Qt::AlignCenter);
    c->nb_maxi_chiffres = nb_maxi_chiffres;
    c->valeur_mini = 0;
    c->alerte_mini = false;
    return c;
}

// The first or last data to code: shown, never typed.
QLineEdit* donnee_a_coder(QWidget* parent, const char* nom, const QString& nom_accessible,
                          const QRect& place_volet) {
    auto* c = champ<QLineEdit>(parent, nom, nom_accessible, place_volet, Qt::AlignCenter);
    // Replaces the regular font set by champ, so that the computed data stands out from the typed
    // fields.
    c->setFont(police_interface(13, true));
    c->setFrame(true);
    lecture_seule(*c);
    return c;
}

} // namespace

// travail_ is built on *jt_creer_, so the class must declare jt_creer_ before it: members are
// initialised in the order of their declaration, whatever this list says. In the body, the
// controls come first, since the tab order and the connections use their pointers.
csp_creer_fichier::csp_creer_fichier(QWidget* parent)
    : classe_page(parent), jt_creer_(new jauge_thread(this)), travail_(*jt_creer_) {
    setObjectName(QStringLiteral("csp_creer_fichier"));
    resize(640, 400);
    cree_controles();
    ordre_tabulation();
    connecte();
}

// Members such as travail_ are destroyed after this body, and the child widget jt_creer_ later
// still, by the base class. A thread still running at that point would use a job that no longer
// exists, so it has to be stopped here.
csp_creer_fichier::~csp_creer_fichier() {
    // The worker goes before the job it runs.
    jt_creer_->arreter();
}

// Builds the controls without connecting them, so setting initial values here triggers no handler
// of the pane. Creation order does not fix the keyboard order, which ordre_tabulation sets
// afterwards.
void csp_creer_fichier::cree_controles() {
    cree_premiere_ligne();
    sortie_ = std::make_unique<groupe_sortie>(*this, 250, options_sortie::guillemets_creation());
    cree_lignes_suivantes();

    bt_creer_ = bouton(this, "bt_creer", QStringLiteral(u"Créer un fichier"), {467, 360, 163, 20});
    // Where the other panes have theirs, so that the button stays in place from tab to tab.
    bt_enregistrer_restaurer_ = bouton(this, "bt_enregistrer_restaurer",
                                       QStringLiteral("Enregistrer ou restaurer"), {109, 360, 199, 22});
    bt_aide_ = bouton(this, "bt_aide", QStringLiteral("Aide"), {20, 360, 77, 22});
    bt_annuler_ = bouton(this, "bt_annuler", QStringLiteral("Annuler"), {379, 360, 80, 20});
    // Cancel starts disabled because no job is running; definir_interface_active keeps it opposite
    // to the Create button from then on.
    bt_annuler_->setEnabled(false);
    lien_objectif_codage_ = lien(new label_lien(this), "lien_objectif_codage",
                                 QStringLiteral("Choisir le codage"), {499, 38, 126, 20});
    auto* titre = cree_label_titre(QStringLiteral(u"Créer un fichier de données variables"), this);
    titre->setGeometry(12, 2, 621, 34);
    label_objectif_ = new QLabel(this);
    label_objectif_->setObjectName(QStringLiteral("label_objectif"));
    // Keeps Qt from guessing the format and reading a text that resembles markup as rich text.
    label_objectif_->setTextFormat(Qt::PlainText);
    label_objectif_->setGeometry(12, 36, 452, 64);
    label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif_->setWordWrap(true);
    label_objectif_->setFont(police_interface(13, true));
    QPalette rouge = label_objectif_->palette();
    rouge.setColor(QPalette::WindowText, couleur_titre);
    label_objectif_->setPalette(rouge);
    jt_creer_->setObjectName(QStringLiteral("jt_creer"));
    // The gauge occupies the same strip as the save and restore button, x 110 to 365 against 109
    // to 308. definir_interface_active hides that button while the interface is locked, which
    // frees the place; moving one of them means checking the other.
    jt_creer_->setGeometry(110, 360, 255, 20);
    jt_creer_->setFocusPolicy(Qt::NoFocus);
    lien_objectif_options_ = lien(new label_lien(this), "lien_objectif_options",
                                  QStringLiteral("Choisir les options"), {490, 58, 135, 20});
    lien_caracteres_acceptables_ =
        lien(new label_post_it(note_a_la_souris(), this), "lien_caracteres_acceptables",
             QStringLiteral(u"Caractères acceptables"), {470, 78, 155, 20});
}

// Four columns, each caption over its field: the three parts read as one string across their boxes, and
// the fourth field shows it.
void csp_creer_fichier::cree_premiere_ligne() {
    gb_premiere_ligne_ =
        groupe(this, "gb_premiere_ligne", QStringLiteral(u"Première ligne"), {13, 106, 614, 64});
    QGroupBox* g = gb_premiere_ligne_;
    // Right-aligned here and left-aligned in the right constant, so that both texts lean towards
    // the variable between them. The boxes are 4 pixels apart: this one ends at 162 and the
    // variable starts at 166.
    tf_gauche_ = champ<textfield_saisie>(g, "tf_gauche", QStringLiteral("Constante gauche"),
                                         {22, 142, 140, 22}, Qt::AlignRight | Qt::AlignVCenter);
    tf_variable_ = champ_chiffres(g, "tf_variable", QStringLiteral("Variable"), {166, 142, 90, 22}, 9);
    tf_droite_ = champ<textfield_saisie>(g, "tf_droite", QStringLiteral("Constante droite"),
                                         {260, 142, 140, 22}, Qt::AlignLeft | Qt::AlignVCenter);
    // Filled by maj_depuis on the word saisie, from the three fields before it together with the
    // increment and line count.
    tf_tout_premier_ = donnee_a_coder(g, "tf_tout_premier",
                                      QStringLiteral(u"Information à coder de la "
                                                     u"première ligne"),
                                      {404, 142, 216, 22});
    titre_colonne(g, "label_gauche", QStringLiteral("Constante gauche"), {22, 123, 140, 18});
    titre_colonne(g, "label_droite", QStringLiteral("Constante droite"), {260, 123, 140, 18});
    titre_colonne(g, "label_variable", QStringLiteral("Variable"), {166, 123, 90, 18});
    titre_colonne(g, "label_tout_premier", QStringLiteral(u"Information à coder"), {404, 123, 216, 18});
}

void csp_creer_fichier::cree_lignes_suivantes() {
    gb_lignes_suivantes_ =
        groupe(this, "gb_lignes_suivantes", QStringLiteral("Lignes suivantes"), {13, 174, 160, 72});
    QGroupBox* g = gb_lignes_suivantes_;
    tf_increment_ = champ_chiffres(g, "tf_increment", QStringLiteral(u"Incrément"), {104, 194, 44, 22}, 3);
    cb_arret_sur_erreur_ =
        case_a_cocher(g, "cb_arret_sur_erreur", QStringLiteral(u"Arrêt sur erreur"), {20, 220, 148, 20});
    label(g, "label_increment", QStringLiteral(u"Incrément"), {20, 195, 80, 20});

    gb_derniere_ligne_ =
        groupe(this, "gb_derniere_ligne", QStringLiteral(u"Dernière ligne"), {179, 174, 448, 72});
    // From here g is the second group, so the controls below become children of "Dernière ligne".
    g = gb_derniere_ligne_;
    tf_nb_lignes_ =
        champ_chiffres(g, "tf_nb_lignes", QStringLiteral("Nombre de lignes"), {318, 194, 66, 22}, 7);
    cb_memoriser_derniere_valeur_ =
        case_a_cocher(g, "cb_memoriser_derniere_valeur", QStringLiteral(u"Mémoriser la dernière valeur"),
                      {390, 195, 234, 20});
    // Same left edge and width as the first line's result, 404 and 216, so the first and last data
    // can be compared one under the other.
    tf_tout_dernier_ =
        donnee_a_coder(g, "tf_tout_dernier", QStringLiteral(u"Information à coder de la dernière ligne"),
                       {404, 220, 216, 22});
    label(g, "label_nb_lignes", QStringLiteral("Nombre de lignes"), {186, 195, 128, 20});
    label(g, "label_tout_dernier", QStringLiteral(u"Information à coder"), {186, 221, 214, 20});
}

// Follows the reading order of the pane: first line, output group, following lines, last line,
// then the buttons. sortie_ supplies its own controls, so it must already exist. The two result
// fields and the links are not placed in this chain.
void csp_creer_fichier::ordre_tabulation() {
    std::vector<QWidget*> ordre{tf_gauche_, tf_variable_, tf_droite_};
    for (QWidget* c : sortie_->ordre_tabulation())
        ordre.push_back(c);
    for (QWidget* c : std::initializer_list<QWidget*>{tf_increment_, cb_arret_sur_erreur_, tf_nb_lignes_,
                                                      cb_memoriser_derniere_valeur_, bt_aide_, bt_creer_,
                                                      bt_annuler_, bt_enregistrer_restaurer_})
        ordre.push_back(c);
    // setTabOrder links one pair at a time, so the chain is built from neighbours: a list of n
    // widgets needs n - 1 calls, starting at index 1.
    for (std::size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void csp_creer_fichier::connecte() {
    // The fields have different classes, and the casts give the braced list the single element
    // type it needs. Their contents stay text, so leading zeros typed in the variable, as in
    // "007", are still there when maj_depuis reads it.
    for (textfield_saisie* c :
         {static_cast<textfield_saisie*>(tf_gauche_), static_cast<textfield_saisie*>(tf_variable_),
          static_cast<textfield_saisie*>(tf_droite_)})
        connect(c, &textfield_saisie::TextChange, this, [this] { maj_depuis(mot_maj::saisie); });
    connect(tf_increment_, &textfield_saisie::TextChange, this, [this] {
        // Stored before maj_depuis, which computes the last line from increment_ and not from the
        // field. An emptied field converts to 0.
        increment_ = tf_increment_->text().toULongLong();
        maj_depuis(mot_maj::saisie);
    });
    connect(tf_nb_lignes_, &textfield_saisie::TextChange, this, [this] {
        // Same order as for the increment: the number first, then the refresh that reads it. Empty
        // text gives 0 lines.
        nb_lignes_a_creer_ = tf_nb_lignes_->text().toLongLong();
        maj_depuis(mot_maj::saisie);
    });
    connect(bt_creer_, &QPushButton::clicked, this, [this] { bt_creer_Action(); });
    connect(bt_annuler_, &QPushButton::clicked, this, [this] { bt_annuler_Action(); });
    // Reacts to the press and not to the completed click. The button is then raised by hand, since
    // it would stay drawn as pressed if the call took the mouse release for itself.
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
    jt_creer_->Timer = [this] { jt_creer_Timer(); };
    raccourcis_valider_annuler(*this, *bt_creer_, *bt_annuler_);
}

// ---- The page protocol ----

void csp_creer_fichier::maj_depuis(mot_maj mot) {
    // The first five words concern what the pane shows about choices made elsewhere, and saisie
    // concerns its own fields. They are kept apart so that typing does not query the options page,
    // and words not listed leave the pane unchanged.
    switch (mot) {
    case mot_maj::init:
    case mot_maj::pref:
    case mot_maj::etat:
    case mot_maj::codage:
    case mot_maj::options: {
        // Either the main window or its options page may be absent; the objective is then written
        // as an empty text instead of keeping an old one.
        const shell::w_main* fenetre = shell::w_main::courante();
        const auto* options =
            fenetre != nullptr
                ? fenetre->page_de<shell::volet_objectif_options>(shell::contenu::objectif_options)
                : nullptr;
        ecrit_a_sa_place(*label_objectif_,
                         options != nullptr ? options->mention_objectif_eol_syntaxe() : QString(), 13);
        sortie_->maj_tf_colonnes_a_ajouter();
        break;
    }
    case mot_maj::saisie: {
        // Both ends are computed together, because the first three fields affect both results.
        // Writing them starts no new round: the two result fields are not connected to this
        // refresh.
        const donnees_a_coder d = donnees_saisies(tf_gauche_->text(), tf_variable_->text(),
                                                  tf_droite_->text(), increment_, nb_lignes_a_creer_);
        tf_tout_premier_->setText(d.premiere);
        tf_tout_dernier_->setText(d.derniere);
        break;
    }
    default:
        break;
    }
}

// The settings of a state file restored during a job change the fields, not the job: it works from the
// snapshot taken when it started.
void csp_creer_fichier::import_export_parametres(contexte_parametres, direction_parametres direction) {
    // The guard lasts as long as this named object, thus to the end of the method; without a name
    // it would be destroyed at once and cover nothing.
    const globales_generiques::changement_interne_en_cours interne;
    const QString chiffres = QStringLiteral("chiffres");
    preferences::parametre_textfield(*tf_gauche_, direction, section, {});
    // The three numeric fields pass "chiffres" where the two constants, which accept free text,
    // pass an empty argument.
    preferences::parametre_textfield(*tf_variable_, direction, section, chiffres);
    preferences::parametre_textfield(*tf_droite_, direction, section, {});
    preferences::parametre_textfield(*tf_increment_, direction, section, chiffres);
    preferences::parametre_checkbox(*cb_arret_sur_erreur_, direction, section);
    preferences::parametre_textfield(*tf_nb_lignes_, direction, section, chiffres);
    preferences::parametre_checkbox(*cb_memoriser_derniere_valeur_, direction, section);
    sortie_->import_export_parametres(direction, section);
    // Runs once all the fields are loaded. A refresh set off by a single field during the import
    // would have combined its new value with old values of the others.
    if (direction == direction_parametres::importe)
        maj_depuis(mot_maj::saisie);
}

// No control of the pane keeps the keyboard.
void csp_creer_fichier::montrer() {
    // A pane without a parent is its own window and is left alone; otherwise the focus goes to the
    // enclosing window, away from the fields.
    if (QWidget* fenetre = window(); fenetre != this)
        fenetre->setFocus();
}

bool csp_creer_fichier::interface_active() const {
    // The Create button's state serves as the lock's state, with no separate flag. Enabling or
    // disabling that button by another route would therefore change this answer too.
    return bt_creer_->isEnabled();
}

// Locks or unlocks the pane as a whole. With false, the fields, the output group and Create go
// grey, Cancel becomes available and the save button gives way to the gauge; true reverses each of
// these. A new input control has to be added to this list, or it stays editable while the others
// are locked.
void csp_creer_fichier::definir_interface_active(bool actif) {
    for (QWidget* controle :
         std::initializer_list<QWidget*>{tf_gauche_, tf_variable_, tf_droite_, tf_increment_, tf_nb_lignes_,
                                         cb_memoriser_derniere_valeur_, cb_arret_sur_erreur_})
        controle->setEnabled(actif);
    sortie_->activer(actif);
    bt_creer_->setEnabled(actif);
    bt_annuler_->setEnabled(!actif);
    bt_enregistrer_restaurer_->setVisible(actif);
    // Passes the same state on for the other file pane, so that both are locked and released
    // together.
    shell::miroir_volets_fichiers(shell::contenu::trans_fichier, actif);
}

void csp_creer_fichier::desactiver_annuler() {
    // Turns off Cancel alone. The fields stay as they are, so a locked pane remains locked until
    // definir_interface_active(true) releases it.
    bt_annuler_->setEnabled(false);
}

} // namespace veldarix
