/*
 * Lays out the preview window and moves it between three states: reading, with the stop button as
 * the only choice, then complete or partial, the latter adding an estimated line count and a
 * button for the rows shown. montrer starts the reading state, ajouter_lignes feeds the grid, and
 * terminer_importation sets one of the two final states. The user's choices go to the pane through
 * volet_, and the counts displayed come mainly from the grid's own state. partielle_ decides how
 * tall dispose makes the grid, so it has to be set before dispose is called.
 */
#include "ui/file/w_previsu_table.hpp"

#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/file/jobs/travail_transcription.hpp"
#include "ui/file/table_w_previsu.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldarix {

namespace {

constexpr int largeur_dessin = 640;
constexpr int hauteur_dessin = 460;
const QRect place_table{12, 95, 616, 288};

const QString titre_complet = QStringLiteral(u"Prévisualisation d'un fichier de données");
const QString titre_partiel = QStringLiteral(u"Prévisualisation d'un fichier de données (partie)");
const QString explication_complete = QStringLiteral(
    u"Cet écran montre le contenu du fichier tel que le logiciel le décrypte en fonction de ses réglages "
    u"courants. Modifiez ces réglages si vous ne voyez pas les données correctement rangées en lignes et en "
    u"colonnes, ou le bon nombre de colonnes !");
const QString explication_partielle = QStringLiteral(
    u"Cet écran montre une partie du contenu du fichier tel que le logiciel le décrypte en fonction de ses "
    u"réglages courants. Modifiez ces réglages si vous ne voyez pas les données correctement rangées en "
    u"lignes et en colonnes, ou le bon nombre de colonnes !");

QLabel* label(QWidget* parent, const char* nom, const QString& texte, int taille = 13) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setTextFormat(Qt::PlainText);
    l->setFont(police_interface(taille, true));
    return l;
}

QLineEdit* champ(QWidget* parent, const char* nom, const QString& nom_accessible) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setAccessibleName(nom_accessible);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    c->setFocusPolicy(Qt::ClickFocus); // out of the Tab order
    c->setFont(police_interface(13));
    return c;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setFont(police_interface(13, true));
    // Buttons in a dialog are auto-default unless told otherwise, and a focused one would then
    // take Enter from the button chosen by bouton_par_defaut.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// volet is kept as a reference and the click handlers call it, so it must outlive the window. The
// controls are children of the window, and Qt deletes them with it.
w_previsu_table::w_previsu_table(volet_previsu& volet, QWidget* parent)
    : w_secondaire(parent), volet_(volet) {
    setObjectName(QStringLiteral("w_previsu_table"));
    setWindowTitle(QStringLiteral("Veldarix"));
    // A dialog-type window, so that it is transient for the main window it greys: a window manager keeps
    // it above that window (Qt names the transient parent to the window system for dialogs only).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setMinimumSize(64, 64);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(241, 241, 241));
    setPalette(fond);
    setAutoFillBackground(true);

    label_titre_ = label(this, "label_titre", {}, 24);
    QPalette rouge = label_titre_->palette();
    rouge.setColor(QPalette::WindowText, couleur_titre);
    label_titre_->setPalette(rouge);
    label_explication_ = label(this, "label_explication", {});
    label_explication_->setWordWrap(true);
    label_explication_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The frame that stands for the grid in the walkthrough; it lies under the grid and takes nothing.
    table_formation_ = new controle_encadrement(this);
    table_formation_->setObjectName(QStringLiteral("table_formation"));
    table_formation_->setEnabled(false);
    table_ = new table_w_previsu(this);
    tf_nb_lignes_estime_ = champ(this, "tf_nb_lignes_estime", QStringLiteral(u"Nombre de lignes estimé"));
    label_nb_lignes_estime_ =
        label(this, "label_nb_lignes_estime", QStringLiteral(u"lignes dans le fichier (nombre estimé)"));
    bt_transcrire_partiel_ = bouton(this, "bt_transcrire_partiel", {});
    bt_nb_colonnes_affichees_ = new fleches_haut_bas(this);
    bt_nb_colonnes_affichees_->setObjectName(QStringLiteral("bt_nb_colonnes_affichees"));
    bt_nb_colonnes_affichees_->setAccessibleName(QStringLiteral(u"Nombre de colonnes visualisées"));
    tf_nb_colonnes_affiche_ = champ(this, "tf_nb_colonnes_affiche", QStringLiteral(u"Colonnes visualisées"));
    label_nb_colonnes_affiche_ =
        label(this, "label_nb_colonnes_affiche", QStringLiteral(u"colonnes visualisées"));
    tf_nb_colonnes_reel_ = champ(this, "tf_nb_colonnes_reel", QStringLiteral("Colonnes dans le fichier"));
    label_nb_colonnes_reel_ =
        label(this, "label_nb_colonnes_reel", QStringLiteral("colonnes dans le fichier"));
    bt_annuler_ = bouton(this, "bt_annuler", QStringLiteral("Annuler"));
    bt_transcrire_tout_ = bouton(this, "bt_transcrire_tout", QStringLiteral("Transcrire"));
    bt_arreter_importation_ =
        bouton(this, "bt_arreter_importation", QStringLiteral(u"Arrêter l'importation"));

    // The grid's height follows the control row under it, 8 pixels above it.
    delta_h_ = 391 - place_table.height();
    // While the window is hidden Qt holds its resize event back until the show, so the controls
    // are placed by a direct call; the controls and delta_h_ must be set by then.
    resize(largeur_dessin, hauteur_dessin);
    dispose();

    connect(bt_arreter_importation_, &QPushButton::clicked, this, [this] { volet_.previsu_ecourter(); });
    connect(bt_transcrire_tout_, &QPushButton::clicked, this,
            [this] { transcrire(toutes_les_lignes, false); });
    connect(bt_transcrire_partiel_, &QPushButton::clicked, this,
            [this] { transcrire(table_->etat().nb_lignes(), true); });
    connect(bt_annuler_, &QPushButton::clicked, this, [this] { raz(); });
    const auto colonnes = [this](QChar sens) {
        table_->modifier_nombre_colonnes(sens);
        tf_nb_colonnes_affiche_->setText(QString::number(table_->etat().colonnes_affichees()));
    };
    connect(bt_nb_colonnes_affichees_, &fleches_haut_bas::Up, this, [colonnes] { colonnes(u'+'); });
    connect(bt_nb_colonnes_affichees_, &fleches_haut_bas::Down, this, [colonnes] { colonnes(u'-'); });
    hide();
}

w_previsu_table::~w_previsu_table() = default;

// Controls keep their distance to the edges they are anchored to: the titles to the top left, the rows
// under the grid to the bottom (the buttons also to the right); the grid follows all four edges, its
// height set by the row under it.
void w_previsu_table::dispose() {
    // Both differences are negative in a window smaller than the drawing. At 740 by 500, dx is 100
    // and dy is 40: the title widens from 618 to 718, and the column counts move down from 421 to
    // 461.
    const int dx = width() - largeur_dessin;
    const int dy = height() - hauteur_dessin;
    label_titre_->setGeometry(10, 7, 618 + dx, 30);
    label_explication_->setGeometry(12, 42, 613 + dx, 52);
    tf_nb_lignes_estime_->setGeometry(12, 391 + dy, 80, 22);
    label_nb_lignes_estime_->setGeometry(98, 392 + dy, 257, 20);
    bt_nb_colonnes_affichees_->setGeometry(14, 419 + dy, 13, 28);
    tf_nb_colonnes_affiche_->setGeometry(31, 421 + dy, 24, 22);
    label_nb_colonnes_affiche_->setGeometry(59, 422 + dy, 145, 20);
    tf_nb_colonnes_reel_->setGeometry(212, 421 + dy, 52, 22);
    label_nb_colonnes_reel_->setGeometry(268, 422 + dy, 165, 21);
    // "Transcrire N lignes" grows to the left when N has many digits.
    const int largeur_partiel = std::max(183, bt_transcrire_partiel_->sizeHint().width());
    // The right edge stays at 625 + dx: at the drawn size a button 183 wide starts at 442, above
    // bt_annuler_, and one 220 wide at 405.
    bt_transcrire_partiel_->setGeometry(625 + dx - largeur_partiel, 392 + dy, largeur_partiel, 20);
    bt_annuler_->setGeometry(442 + dx, 420 + dy, 77, 20);
    bt_transcrire_tout_->setGeometry(531 + dx, 420 + dy, 94, 20);
    // Over the pair "Annuler" / "Transcrire", which it replaces while the file is read.
    bt_arreter_importation_->setGeometry(bt_annuler_->x(), bt_annuler_->y(),
                                         bt_transcrire_tout_->geometry().right() + 1 - bt_annuler_->x(), 20);
    // Outside the partial state the estimate row is hidden, and the grid takes its place down to
    // the column counts.
    const QWidget* sous_la_table =
        partielle_ ? static_cast<QWidget*>(tf_nb_lignes_estime_) : tf_nb_colonnes_affiche_;
    // delta_h_ is 391 - 288 = 103, the grid's top of 95 plus the gap of 8. At the drawn size a
    // partial preview gives 391 - 103 = 288 and a complete one 421 - 103 = 318. The lower bound of
    // 0 matters in a very low window, where the row's position falls under 103.
    const QRect place(place_table.left(), place_table.top(), place_table.width() + dx,
                      std::max(0, sous_la_table->y() - delta_h_));
    table_->setGeometry(place);
    table_formation_->setGeometry(place);
    ajuste_textes();
}

// Each fitting starts again from the drawn size, so a text made smaller in a narrow window grows
// back when the window widens.
void w_previsu_table::ajuste_textes() {
    tient_dans_sa_place(*label_titre_, 24);
    for (QLabel* l :
         {label_explication_, label_nb_lignes_estime_, label_nb_colonnes_affiche_, label_nb_colonnes_reel_})
        tient_dans_sa_place(*l, 13);
}

void w_previsu_table::resizeEvent(QResizeEvent* evenement) {
    w_secondaire::resizeEvent(evenement);
    dispose();
}

void w_previsu_table::bouton_par_defaut(QPushButton* bouton) {
    for (QPushButton* b : {bt_arreter_importation_, bt_transcrire_tout_, bt_annuler_, bt_transcrire_partiel_})
        b->setDefault(b == bouton);
}

// Hiding the stop button is also what marks the end of the reading for ferme_par_case, so its
// visibility must not be changed for another reason.
void w_previsu_table::montre_bouton(QPushButton* bouton, bool montre) {
    bouton->setEnabled(montre);
    bouton->setVisible(montre);
}

// The texts and partielle_ are put back before dispose, which fits the texts and sizes the grid
// from that flag; after a partial preview the grid would otherwise stay 30 pixels too short.
void w_previsu_table::montrer(std::int64_t colonne) {
    label_titre_->setText(titre_complet);
    label_explication_->setText(explication_complete);
    tf_nb_lignes_estime_->hide();
    label_nb_lignes_estime_->hide();
    partielle_ = false;
    dispose();
    table_->montrer(colonne);
    tf_nb_colonnes_affiche_->clear();
    tf_nb_colonnes_reel_->clear();
    montre_bouton(bt_transcrire_partiel_, false);
    montre_bouton(bt_annuler_, false);
    montre_bouton(bt_transcrire_tout_, false);
    montre_bouton(bt_arreter_importation_, true);
    bouton_par_defaut(bt_arreter_importation_);
    bt_nb_colonnes_affichees_->setEnabled(false);
    // First beside the main window, then in the middle of the screen.
    montrer_amodale(positionnee_ ? 0 : 2);
    positionnee_ = true;
}

void w_previsu_table::ajouter_lignes(lignes_previsu&& lignes) {
    // An empty batch leaves both counts as they are, which keeps them blank until a first row
    // arrives.
    if (lignes.nb_lignes() == 0)
        return;
    table_->ajouter_lignes(std::move(lignes));
    tf_nb_colonnes_affiche_->setText(QString::number(table_->etat().colonnes_affichees()));
    tf_nb_colonnes_reel_->setText(textes_previsu::colonnes_trouvees(table_->etat().nb_colonnes()));
}

void w_previsu_table::terminer_importation(std::int64_t nb_colonnes, std::int64_t pourcentage) {
    const std::int64_t lignes = table_->etat().nb_lignes();
    // A reading that ends without a single row has nothing to transcribe in part, so it keeps the
    // complete layout even under 100 percent.
    if (pourcentage < 100 && lignes >= 1) {
        label_titre_->setText(titre_partiel);
        label_explication_->setText(explication_partielle);
        tf_nb_lignes_estime_->setText(textes_previsu::estimation_lignes(lignes, pourcentage));
        tf_nb_lignes_estime_->show();
        label_nb_lignes_estime_->show();
        bt_transcrire_partiel_->setText(textes_previsu::legende_transcrire_partiel(lignes));
        montre_bouton(bt_transcrire_partiel_, true);
        partielle_ = true;
        // Needs the new button text, whose width it uses, and partielle_, which shortens the grid
        // by 30 pixels to make room for the estimate row. The grid is told its new height only
        // afterwards.
        dispose();
        table_->regler_hauteur(table_->height());
    }
    table_->fin_lecture();
    // The larger number is shown: with 80 columns reported and a grid of 64 the field says 80, and
    // if the reading reports fewer than the grid holds, the grid's number stands.
    const int colonnes_grille = table_->etat().nb_colonnes();
    tf_nb_colonnes_reel_->setText(QString::number(
        colonnes_grille < nb_colonnes ? nb_colonnes : static_cast<std::int64_t>(colonnes_grille)));
    bt_nb_colonnes_affichees_->setEnabled(true);
    montre_bouton(bt_arreter_importation_, false);
    montre_bouton(bt_annuler_, true);
    montre_bouton(bt_transcrire_tout_, true);
    bouton_par_defaut(bt_transcrire_tout_);
    if (nb_colonnes > lignes_previsu::colonnes_maxi)
        w_alerte::instance().message(textes_previsu::message_colonnes_limitees(tf_nb_colonnes_reel_->text()));
}

void w_previsu_table::cacher_vider() {
    cacher();
    table_->vide_lignes();
}

void w_previsu_table::transcrire(std::int64_t nb_lignes, bool quantite_restreinte) {
    // The window stays, with its rows, while the output file is chosen.
    volet_.transcrire_depuis_previsu(nb_lignes, quantite_restreinte);
    cacher_vider();
}

void w_previsu_table::raz() {
    volet_.previsu_abandonnee();
    cacher();
}

// isHidden is true only for a button hidden explicitly, so the test works even when the window
// itself is not visible. During the reading this method only informs the pane and does not hide
// the window itself.
void w_previsu_table::ferme_par_case() {
    if (!bt_arreter_importation_->isHidden())
        volet_.previsu_annuler();
    else
        raz();
}

// Ignoring the event stops Qt from closing the window, which leaves the decision to
// ferme_par_case. During a quit the event is accepted without a word to the pane, since a refused
// close can stop the application from quitting.
void w_previsu_table::closeEvent(QCloseEvent* evenement) {
    const shell::application_fenetree* application = shell::application_fenetree::instance();
    if (application != nullptr && application->quit_en_cours()) {
        evenement->accept();
        return;
    }
    evenement->ignore();
    ferme_par_case();
}

// The base version is not called, so Escape cannot hide the window without the pane being told.
void w_previsu_table::reject() {
    ferme_par_case();
}

} // namespace veldarix
