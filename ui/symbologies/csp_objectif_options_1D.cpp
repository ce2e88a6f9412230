/*
 * Lays out the tick boxes and pop-ups of the transcription options and lets the transcriber read
 * their state straight from the widgets. The constructor builds the controls, connects them and
 * registers the pane last. maj_depuis then shows the controls that fit the current symbology,
 * rebuilds the summary and sets the shared detail switches of csp_partage_deux. A change by the
 * user ends in maj_f_saisie_operateur, which refreshes the summary and raises saisie_operateur_;
 * cacher later turns that flag into a single "options" message to the main window. Imports run
 * under the internal-change counter, so they do not count as user input.
 */
#include "ui/symbologies/csp_objectif_options_1D.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/w_main.hpp"
#include "ui/symbologies/formation_codages.hpp"

#include <QLabel>
#include <QPushButton>

namespace veldarix {
namespace {

// Storage section of this pane's settings. Changing the text would cut users off from the options
// they have already saved.
const QString section = QStringLiteral("objectif_options");

// Rows C and S: the tops where the alternatives of each row stand.
constexpr int rangee_c = 180;
// Controls on one row overlap: cb_controle_ covers x 178 to 406 at top 180 and popup_isbn_ covers
// 268 to 427 at the same top. Which of them is seen depends on the flags applied in
// maj_f_symbologie, not on the layout.
constexpr int rangee_s = 216;

const QString note_fins_ligne = QStringLiteral(
    "Le choix des fins de lignes répond simultanément à deux questions\u00A0:\n- sont-ils autorisés dans "
    "l'information à coder\u00A0?\n- par quel(s) caractère(s) ascii doivent-ils être représentés dans le "
    "code-barres ?\n\nLa réponse à donner ici ne concerne que deux fonctions :\n- créer un "
    "code-barres\u00A0;\n- "
    "transcrire une colonne.\n\nDans la fonction «\u00A0transcrire\u00A0un\u00A0fichier\u00A0», les fins de "
    "lignes "
    "peuvent être introduits dans l'information à coder de deux manières :\n- par le caractère ou les "
    "caractères ascii(13) et/ou ascii(10), dans un format CSV protégé par des guillemets\u00A0;\n- par "
    "l'expression ou les expressions symboliques §13 et/ou §10.\n\nDans les fonctions "
    "«\u00A0créer\u00A0un\u00A0"
    "fichier\u00A0» ou «\u00A0transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0logiciel\u00A0», seules sont "
    "acceptées les expressions "
    "symboliques §13 et/ou §10.");

// The parent owns the label. The fit to the text comes last, once text, geometry, alignment and
// font are all set.
QLabel* label(const QString& nom, const QString& texte, const QRect& place, Qt::Alignment alignement,
              QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    // Plain text keeps Qt from guessing that a caption holding markup-like characters is rich
    // text.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setFont(police_interface(13, true));
    ajuste_a_son_texte(*l);
    return l;
}

// A template, so that the caller gets back the concrete type it passed: a label_lien to connect to
// Action, or a label_post_it to keep in a member. The default right alignment suits the links in
// the right-hand column, whose rectangles end between x 620 and 625.
template <class Lien>
Lien* lien(Lien* l, const QString& nom, const QString& texte, const QRect& place,
           Qt::Alignment alignement = Qt::AlignRight) {
    l->setObjectName(nom);
    l->setText(texte);
    l->setGeometry(place);
    l->setAlignment(alignement | Qt::AlignVCenter);
    QFont police = police_interface(13, true);
    police.setUnderline(true);
    l->setFont(police);
    ajuste_a_son_texte(*l);
    return l;
}

// The initial state is set here, before the constructor connects toggled, so a box that starts
// ticked does not pass for a user change.
case_enregistrable* case_option(const QString& nom, const QString& texte, const QRect& place, bool coche,
                                QWidget* parent) {
    auto* c = new case_enregistrable(texte, parent);
    c->setObjectName(nom);
    c->setGeometry(place);
    c->setFont(police_interface(13, true));
    c->setChecked(coche);
    ajuste_a_son_texte(*c);
    return c;
}

popup_enregistrable* popup(const QString& nom, const QRect& place, QWidget* parent) {
    auto* p = new popup_enregistrable(parent);
    p->setObjectName(nom);
    p->setGeometry(place);
    p->setFont(police_interface(13, true));
    return p;
}

// Selects the first row after filling. With an empty list there is no row to select and the index
// stays at -1.
void remplit(popup_enregistrable& p, const QStringList& lignes) {
    for (const QString& l : lignes)
        p.ajoute_ligne(l);
    const QSignalBlocker silence(&p);
    p.setCurrentIndex(0);
}

// Same filling for rows that carry a label beside their visible text. The ISBN, PZN and line-end
// accessors read that label through etiquette(), so the visible wording is not what they return.
void remplit(popup_enregistrable& p, const std::vector<objectif::ligne_popup>& lignes) {
    for (const auto& l : lignes)
        p.ajoute_ligne(l.texte, l.etiquette);
    const QSignalBlocker silence(&p);
    p.setCurrentIndex(0);
}

} // namespace

csp_objectif_options_1D::csp_objectif_options_1D(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("csp_objectif_options_1D"));
    resize(640, 400);
    cree_label_titre(QStringLiteral("Choisir les options de transcription"), this);

    // The summary's longest lines wrap in the interface font: the label takes the room down to the
    // first option, short of the links on its right.
    label_objectif_ =
        label(QStringLiteral("label_objectif"), QString(), {12, 40, 440, 100}, Qt::AlignLeft, this);
    // Replaces the vertical centring that label() adds: a summary of varying length has to start
    // at the top of its 100-pixel box.
    label_objectif_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_objectif_->setWordWrap(true);
    QPalette p = label_objectif_->palette();
    p.setColor(QPalette::WindowText, couleur_titre);
    label_objectif_->setPalette(p);
    auto* lien_objectif_codage = lien(new label_lien(this), QStringLiteral("lien_objectif_codage"),
                                      QStringLiteral("Choisir le codage"), {499, 40, 126, 20});
    auto* lien_caracteres_acceptables =
        lien(new label_post_it(note_a_la_souris(), this), QStringLiteral("lien_caracteres_acceptables"),
             QStringLiteral("Caractères acceptables"), {470, 90, 155, 20});

    cb_reserves_ =
        case_option(QStringLiteral("cb_reserves"), QStringLiteral("Ajouter réserves d'initialisation"),
                    {178, 145, 235, 20}, true, this);
    cb_controle_ = case_option(QStringLiteral("cb_controle"), QStringLiteral("Ajouter caractère de contrôle"),
                               {178, rangee_c, 228, 20}, false, this);
    label_start_stop_ = label(QStringLiteral("label_start_stop"), QStringLiteral("Start et stop"),
                              {160, rangee_s, 103, 20}, Qt::AlignRight, this);
    popup_start_stop_ = popup(QStringLiteral("popup_start_stop"), {268, 215, 130, 20}, this);
    remplit(*popup_start_stop_, objectif::lignes_start_stop());
    // The caption is a separate QLabel with no buddy link, so the pop-up needs a name of its own
    // for screen readers. The other pop-ups get one for the same reason.
    popup_start_stop_->setAccessibleName(QStringLiteral("Start et stop"));
    popup_start_stop_codabar_ = popup(QStringLiteral("popup_start_stop_codabar"), {404, 215, 60, 20}, this);
    remplit(*popup_start_stop_codabar_, objectif::lignes_start_stop_codabar());
    popup_start_stop_codabar_->setAccessibleName(QStringLiteral("Start et stop Codabar"));
    label_isbn_ = label(QStringLiteral("label_isbn"), QStringLiteral("Entête ISBN "),
                        {149, rangee_c, 114, 20}, Qt::AlignRight, this);
    popup_isbn_ = popup(QStringLiteral("popup_isbn"), {268, rangee_c, 159, 20}, this);
    remplit(*popup_isbn_, objectif::lignes_isbn());
    popup_isbn_->setAccessibleName(QStringLiteral("Entête ISBN"));
    label_fins_ligne_ = label(QStringLiteral("label_fins_ligne"), QStringLiteral("Fins de ligne"),
                              {170, rangee_c, 94, 21}, Qt::AlignRight, this);
    popup_fins_ligne_ = popup(QStringLiteral("popup_fins_ligne"), {268, rangee_c, 234, 20}, this);
    remplit(*popup_fins_ligne_, objectif::lignes_fins_ligne());
    popup_fins_ligne_->setAccessibleName(QStringLiteral("Fins de ligne"));
    lien_comprendre_fins_ligne_ = lien(
        new label_post_it(note_a_la_souris(), this), QStringLiteral("lien_comprendre_fins_ligne"),
        QStringLiteral("Comprendre le choix des fins de ligne"), {269, rangee_s, 336, 20}, Qt::AlignLeft);
    label_pzn_ = label(QStringLiteral("label_pzn"), QStringLiteral("Type de PZN"), {127, rangee_c, 91, 20},
                       Qt::AlignRight, this);
    popup_pzn_ = popup(QStringLiteral("popup_pzn"), {222, rangee_c, 235, 20}, this);
    remplit(*popup_pzn_, objectif::lignes_pzn());
    popup_pzn_->setAccessibleName(QStringLiteral("Type de PZN"));
    label_sans_detail_ =
        label(QStringLiteral("label_sans_detail"),
              QStringLiteral("Le codage choisi ne présente aucune option de transcription\u00A0!"),
              {100, rangee_c, 440, 20}, Qt::AlignHCenter, this);
    // These stay hidden until the first maj_depuis picks what the current symbology needs; shown
    // together, the controls on row 180 would lie on top of each other.
    for (QWidget* w : std::initializer_list<QWidget*>{
             label_start_stop_, popup_start_stop_, popup_start_stop_codabar_, label_isbn_, popup_isbn_,
             label_fins_ligne_, popup_fins_ligne_, label_pzn_, popup_pzn_, label_sans_detail_}) {
        w->hide();
    }

    // One row of the table below: object name, caption, place and the content number to open. The
    // name must stay equal to the one used in etapes_options, since the walkthrough finds the link
    // by it.
    struct lien_volet {
        const char* nom;
        const char* texte;
        QRect place;
        std::int64_t contenu;
    };
    const lien_volet liens[] = {
        {"lien_creer_unit", "Créer un code-barres", {469, 263, 152, 20}, shell::contenu::creer_un},
        {"lien_transcrire_colonne",
         "Transcrire une colonne",
         {460, 288, 161, 20},
         shell::contenu::trans_colonne},
        {"lien_transcrire_fichier",
         "Transcrire un fichier de données",
         {394, 313, 226, 20},
         shell::contenu::trans_fichier},
        {"lien_creer_fichier",
         "Créer un fichier de données variables",
         {362, 337, 258, 20},
         shell::contenu::creer_fichier},
        {"lien_transcrire_autre",
         "Transcrire depuis un autre logiciel",
         {380, 362, 240, 20},
         shell::contenu::serveur_parametrer},
    };
    for (const lien_volet& l : liens) {
        auto* vers =
            lien(new label_lien(this), QString::fromUtf8(l.nom), QString::fromUtf8(l.texte), l.place);
        // The content number is copied into the lambda. The table is local to the constructor, so
        // a reference to the row would dangle by the time the user clicks.
        connect(vers, &label_lien::Action, this, [this, c = l.contenu] { montre_contenu(c); });
    }
    bt_aide_ = new QPushButton(QStringLiteral("Aide"), this);
    bt_aide_->setObjectName(QStringLiteral("bt_aide"));
    bt_aide_->setGeometry(20, 360, 77, 22);
    bt_aide_->setFont(police_interface(13, true));

    connect(lien_objectif_codage, &label_lien::Action, this,
            [this] { montre_contenu(shell::contenu::objectif_codage); });
    connect(lien_comprendre_fins_ligne_, &label_lien::MouseDown, this,
            [] { note_a_la_souris().montre(note_fins_ligne, 500); });
    connect(lien_caracteres_acceptables, &label_lien::MouseDown, this,
            [] { shell::csp_partage_un::montre_caracteres_acceptables(); });
    // Reacts to the press, not to the click. setDown(false) then gives the button its raised look
    // back without waiting for the release.
    connect(bt_aide_, &QPushButton::pressed, this, [this] {
        shell::gere_bouton_aide(*bt_aide_, *this);
        bt_aide_->setDown(false);
    });
    // A change by the user updates the summary; the program's own changes raise the counter first.
    const auto changement = [this] {
        // A counter and not a flag, so that nested internal changes stay silent until the
        // outermost one ends. An import therefore leaves saisie_operateur_ alone, and the summary
        // waits for maj_depuis.
        if (globales_generiques::Changement_interne == 0)
            maj_f_saisie_operateur();
    };
    // toggled also fires when the program ticks the box, unlike clicked, which is why the handler
    // has to test the counter.
    connect(cb_reserves_, &QCheckBox::toggled, this, changement);
    connect(cb_controle_, &QCheckBox::toggled, this, changement);
    for (popup_enregistrable* m :
         {popup_start_stop_, popup_start_stop_codabar_, popup_isbn_, popup_fins_ligne_, popup_pzn_}) {
        // Picking the row that is already current emits nothing, so it does not count as a change.
        connect(m, &QComboBox::currentIndexChanged, this, changement);
    }

    // Each call places its second widget right after its first, so the pairs must run from the
    // head of the chain to its end. Hidden controls are skipped by the Tab key, which lets one
    // chain serve every symbology.
    setTabOrder(cb_reserves_, cb_controle_);
    setTabOrder(cb_controle_, popup_start_stop_);
    setTabOrder(popup_start_stop_, popup_start_stop_codabar_);
    setTabOrder(popup_start_stop_codabar_, popup_isbn_);
    setTabOrder(popup_isbn_, popup_fins_ligne_);
    setTabOrder(popup_fins_ligne_, bt_aide_);
    setTabOrder(bt_aide_, popup_pzn_);

    // Must come last: from here on the transcriber can call the accessors, and these dereference
    // the control pointers without a test.
    transcription_partage::enregistre_options_1D(this);
}

csp_objectif_options_1D::~csp_objectif_options_1D() {
    // Withdraws the registration only if it is still this pane's. If another pane has registered
    // since, clearing it would take away the options in use.
    if (&transcription_partage::options_1D() == this)
        transcription_partage::enregistre_options_1D(nullptr);
}

// Visibility, summary and detail switches are refreshed together because all three depend on the
// current symbology number. The word "options", which this pane itself sends from cacher, falls
// into the default branch, so its own broadcast does not make it refresh again.
void csp_objectif_options_1D::maj_depuis(mot_maj mot) {
    switch (mot) {
    case mot_maj::init:
    case mot_maj::pref:
    case mot_maj::etat:
    case mot_maj::codage:
        maj_f_symbologie();
        maj_mentions_objectif();
        maj_details();
        break;
    default:
        break;
    }
}

void csp_objectif_options_1D::import_export_parametres(contexte_parametres, direction_parametres direction) {
    // Has to be a named object: it keeps the internal-change state until the function returns,
    // also when an exception is caught. An unnamed temporary would end on this very line.
    const globales_generiques::changement_interne_en_cours interne;
    try {
        preferences::parametre_checkbox(*cb_reserves_, direction, section);
        preferences::parametre_checkbox(*cb_controle_, direction, section);
        // popup_fins_ligne_ is left out here because its older keys must be renamed before it is
        // read.
        for (popup_enregistrable* m :
             {popup_start_stop_, popup_start_stop_codabar_, popup_isbn_, popup_pzn_}) {
            preferences::parametre_popup(*m, direction, section);
        }
        if (direction == direction_parametres::importe) {
            // Earlier versions kept the line-end choice under other keys; the pane's own section wins.
            preferences::parametre_renomme(QStringLiteral("unique"), QStringLiteral("popup_fin_ligne"),
                                           section, QStringLiteral("popup_fins_ligne"));
            preferences::parametre_renomme(section, QStringLiteral("popup_fin_ligne"), section,
                                           QStringLiteral("popup_fins_ligne"));
        }
        // Comes after the renames, so that an import finds a value saved under an older key. An
        // export gets here without any renaming.
        preferences::parametre_popup(*popup_fins_ligne_, direction, section);
    } catch (const std::exception&) {
        // The exception stops here and is only logged. Controls handled before the failure keep
        // their new values and the later ones keep their old values: a failure on popup_isbn_
        // still leaves both boxes and the two start/stop pop-ups imported.
        bibliotheque::msgdebug(
            QStringLiteral("Exception en csp_objectif_options_1D.import_export_parametres"), false);
    }
}

// Leaving the pane without having changed anything sends nothing, which spares the other panes a
// useless refresh.
void csp_objectif_options_1D::cacher(const QString&) {
    if (!saisie_operateur_)
        return;
    // Before the broadcast, so that panes reacting to "options" find switches that match the
    // control-character box. maj_f_saisie_operateur does not update them while the user is still
    // choosing.
    maj_details();
    if (shell::w_main* fenetre = shell::w_main::courante())
        fenetre->maj_depuis(mot_maj::options);
    // Cleared even when there is no main window. During the broadcast saisie_operateur() still
    // answers true.
    saisie_operateur_ = false;
}

void csp_objectif_options_1D::activer_interface(bool actif) {
    // Hidden controls are switched too, so they are in the right state when another symbology
    // brings them into view.
    for (QWidget* w : std::initializer_list<QWidget*>{cb_controle_, cb_reserves_, popup_isbn_,
                                                      popup_start_stop_codabar_, popup_start_stop_}) {
        w->setEnabled(actif);
    }
}

bool csp_objectif_options_1D::label_sans_detail_visible() const {
    // isVisible() would be false whenever another pane is in front. isVisibleTo(this) ignores
    // whether the pane itself is shown and tells only whether the label would appear in it.
    return label_sans_detail_->isVisibleTo(this);
}

QString csp_objectif_options_1D::popup_fins_ligne_etiquette() const {
    return popup_fins_ligne_->etiquette();
}

std::int64_t csp_objectif_options_1D::popup_isbn_index() const {
    return popup_isbn_->currentIndex();
}

bool csp_objectif_options_1D::cb_reserves() const {
    return cb_reserves_->isChecked();
}

bool csp_objectif_options_1D::cb_controle() const {
    // Gives the tick even while the box is hidden. A box ticked for one symbology stays ticked
    // after a change to another that does not offer it, so a reader must take the symbology into
    // account as well.
    return cb_controle_->isChecked();
}

int csp_objectif_options_1D::popup_start_stop() const {
    return popup_start_stop_->currentIndex();
}

std::u32string csp_objectif_options_1D::popup_start_stop_codabar() const {
    // Reads the visible text, where popup_isbn() and popup_pzn() read the label. The wording of
    // the Codabar rows is thus data for the transcriber and not just display.
    return popup_start_stop_codabar_->currentText().toStdU32String();
}

std::u32string csp_objectif_options_1D::popup_isbn() const {
    return popup_isbn_->etiquette().toStdU32String();
}

std::u32string csp_objectif_options_1D::popup_pzn() const {
    return popup_pzn_->etiquette().toStdU32String();
}

objectif::saisies_options csp_objectif_options_1D::saisies() const {
    // Filled by position. The last five values are all int indexes, so swapping two of them would
    // still compile; note that PZN comes before the line ends.
    return {cb_reserves_->isChecked(),         cb_controle_->isChecked(),
            popup_start_stop_->currentIndex(), popup_start_stop_codabar_->currentIndex(),
            popup_isbn_->currentIndex(),       popup_pzn_->currentIndex(),
            popup_fins_ligne_->currentIndex()};
}

// Changes visibility only and leaves each control's value alone, so an option regains its earlier
// choice when the user returns to a symbology that offers it. A caption shares its flag with its
// pop-up, while the Codabar pop-up has a flag of its own.
void csp_objectif_options_1D::maj_f_symbologie() {
    const objectif::visibilite_options v = objectif::visibilite(transcription_partage::numero_codage_appli);
    cb_reserves_->setVisible(v.reserves);
    cb_controle_->setVisible(v.controle);
    label_start_stop_->setVisible(v.start_stop);
    popup_start_stop_->setVisible(v.start_stop);
    popup_start_stop_codabar_->setVisible(v.start_stop_codabar);
    label_isbn_->setVisible(v.isbn);
    popup_isbn_->setVisible(v.isbn);
    label_fins_ligne_->setVisible(v.fins_ligne);
    popup_fins_ligne_->setVisible(v.fins_ligne);
    lien_comprendre_fins_ligne_->setVisible(v.fins_ligne);
    label_pzn_->setVisible(v.pzn);
    popup_pzn_->setVisible(v.pzn);
    label_sans_detail_->setVisible(v.sans_detail);
}

// Combines the current symbology number, the name read from the chooser pane and the state of the
// controls. Without a main window or a chooser pane the name is an empty string and the summary is
// still built.
void csp_objectif_options_1D::maj_mentions_objectif() {
    const shell::w_main* fenetre = shell::w_main::courante();
    const auto* codage = fenetre != nullptr
                             ? fenetre->page_de<shell::volet_objectif_codage>(shell::contenu::objectif_codage)
                             : nullptr;
    // All three variants are kept for the other panes to read through the mention_objectif
    // accessors; the pane itself displays only the eol_saisi one.
    mentions_ = objectif::mentions(transcription_partage::numero_codage_appli,
                                   codage != nullptr ? codage->tf_codage() : QString(), saisies());
    ecrit_a_sa_place(*label_objectif_, mentions_.eol_saisi, 13);
}

// Writes static members shared by the whole program, so the last call wins. The result depends on
// the control-character box, hence the second call from cacher.
void csp_objectif_options_1D::maj_details() {
    const objectif::details_objectif d =
        objectif::details(transcription_partage::numero_codage_appli, cb_controle_->isChecked());
    csp_partage_deux::detail_checksum = d.checksum;
    csp_partage_deux::detail_reel = d.reel;
    csp_partage_deux::detail_legende = d.legende;
}

void csp_objectif_options_1D::maj_f_saisie_operateur() {
    maj_mentions_objectif();
    saisie_operateur_ = true;
}

void csp_objectif_options_1D::montre_contenu(std::int64_t contenu) {
    if (shell::w_main* fenetre = shell::w_main::courante())
        fenetre->montrer(contenu, 1);
}

// The second parameter is left unnamed and untouched: this page supplies a message but no address.
void csp_objectif_options_1D::Event_init_formation_page(QString& message, QString&) {
    message = objectif::message_page_options();
}

void csp_objectif_options_1D::Event_init_formation_controles() {
    for (const objectif::etape_formation& etape : objectif::etapes_options()) {
        // The control is found by object name among the pane's children, and findChild returns
        // null when no name matches. Renaming a control therefore means changing setObjectName and
        // etapes_options together; the compiler will not notice a mismatch.
        ajout_controle_formation(findChild<QWidget*>(etape.controle), etape.message, etape.url, nullptr);
    }
}

} // namespace veldarix
