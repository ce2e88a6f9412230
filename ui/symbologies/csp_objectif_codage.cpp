/*
 * Lets the user browse the symbology catalogue and commits the row on show as the current
 * symbology. The menu and the arrows set indice_codage_, then maj_depuis() refills the page from
 * that row. Browsing changes nothing outside the page: the shared numero_codage_appli is written
 * by teste_valide_saisie(), which works from the text of the name field. In the other direction,
 * the init, pref and etat updates bring the page back to the committed number.
 */
#include "ui/symbologies/csp_objectif_codage.hpp"

#include "foundation/widgets/controles_ecran.hpp"
#include "foundation/widgets/page_web.hpp"
#include "transcription/table_codages.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/artwork/images.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/common/texte_a_sa_place.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/w_main.hpp"
#include "ui/symbologies/catalogue_codages.hpp"
#include "ui/symbologies/formation_codages.hpp"
#include "ui/symbologies/menus_qt.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace veldarix {
namespace {

const QColor gris_clair(229, 229, 229);

// The canvas that shows the example picture of the row on show as its backdrop.
class canvas_exemple : public QWidget {
  public:
    using QWidget::QWidget;
    // Keeps the name and asks for a repaint; the picture itself is looked up in paintEvent.
    void definit_image(const QString& nom) {
        nom_ = nom;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Fetched at paint time with the current pixel ratio, so a move to a screen with another
        // scale gets a suitable picture. A null picture leaves the canvas blank.
        const QImage image = images::image(nom_, devicePixelRatioF());
        if (!image.isNull()) {
            QPainter(this).drawImage(QPoint(0, 0), image);
        }
    }

  private:
    QString nom_;
};

// The parent owns the widget, here and in the three helpers below, so the page keeps plain
// pointers and deletes nothing. The object name matters too: Event_init_formation_controles()
// finds controls by it.
QPlainTextEdit* zone_texte(const QString& nom, const QRect& place, QWidget* parent) {
    auto* zone = new QPlainTextEdit(parent);
    zone->setObjectName(nom);
    zone->setGeometry(place);
    zone->setReadOnly(true);
    zone->setFont(police_interface(13));
    zone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zone->setFocusPolicy(Qt::ClickFocus); // out of the tab order
    QPalette p = zone->palette();
    p.setColor(QPalette::Base, gris_clair);
    zone->setPalette(p);
    return zone;
}

QLabel* intitule(const QString& nom, const QString& texte, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(police_interface(13, true));
    ajuste_a_son_texte(*label);
    return label;
}

label_lien* lien(const QString& nom, const QString& texte, const QRect& place, QWidget* parent) {
    auto* l = new label_lien(parent);
    l->setObjectName(nom);
    l->setText(texte);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont police = police_interface(13, true);
    police.setUnderline(true);
    l->setFont(police);
    ajuste_a_son_texte(*l);
    return l;
}

QPushButton* bouton(const QString& nom, const QString& texte, const QRect& place, QWidget* parent) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police_interface(13, true));
    return b;
}

} // namespace

// Builds the controls at fixed places in a 640 by 400 page and connects them. No catalogue text is
// loaded here: the caption reads "prévisu" until maj_depuis() fills the page.
csp_objectif_codage::csp_objectif_codage(QWidget* parent) : classe_page(parent) {
    setObjectName(QStringLiteral("csp_objectif_codage"));
    resize(640, 400);
    cree_label_titre(QStringLiteral("Choisir le codage des codes à barres"), this);

    bt_codage_ = bouton(QStringLiteral("bt_codage"), QStringLiteral("Codage"), {10, 55, 77, 22}, this);
    tf_codage_ = new QLineEdit(this);
    tf_codage_->setObjectName(QStringLiteral("tf_codage"));
    tf_codage_->setGeometry(92, 55, 240, 22);
    tf_codage_->setReadOnly(true);
    tf_codage_->setFont(police_interface(13, true));
    tf_codage_->setAccessibleName(QStringLiteral("Codage"));
    QPalette p = tf_codage_->palette();
    p.setColor(QPalette::Base, gris_clair);
    tf_codage_->setPalette(p);
    // The field is read-only and has no signal for a press, so eventFilter() watches its events to
    // open the menu.
    tf_codage_->installEventFilter(this);
    bt_surf_ = new fleches_haut_bas(this);
    bt_surf_->setObjectName(QStringLiteral("bt_surf"));
    bt_surf_->setGeometry(336, 55, 14, 22);
    bt_surf_->setAccessibleName(QStringLiteral("Codage précédent ou suivant"));
    lien_objectif_options_ =
        lien(QStringLiteral("lien_objectif_options"), QStringLiteral("Choisir les options de transcription"),
             {386, 54, 242, 20}, this);

    intitule(QStringLiteral("label_usage"), QStringLiteral("Usage"), {328, 86, 169, 16}, this);
    ta_usage_ = zone_texte(QStringLiteral("ta_usage"), {328, 106, 301, 110}, this);
    intitule(QStringLiteral("label_exemple"), QStringLiteral("Exemple"), {13, 106, 100, 16}, this);
    image_exemple_ = new canvas_exemple(this);
    image_exemple_->setObjectName(QStringLiteral("image_exemple"));
    image_exemple_->setGeometry(11, 126, 300, 150);
    image_exemple_->setAccessibleName(QStringLiteral("Exemple"));
    label_legende_ = new QLabel(QStringLiteral("prévisu"), this);
    label_legende_->setObjectName(QStringLiteral("label_legende"));
    label_legende_->setTextFormat(Qt::PlainText);
    label_legende_->setGeometry(11, 280, 300, 77);
    label_legende_->setWordWrap(true);
    label_legende_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_legende_->setFont(police_interface(13));
    intitule(QStringLiteral("label_contenu"), QStringLiteral("Information à mémoriser"), {328, 224, 169, 16},
             this);
    ta_contenu_ = zone_texte(QStringLiteral("ta_contenu"), {327, 244, 301, 110}, this);
    bt_aide_ = bouton(QStringLiteral("bt_aide"), QStringLiteral("Aide"), {20, 360, 77, 22}, this);
    lien_web_ = lien(QStringLiteral("lien_web"), QStringLiteral("Plus d'informations sur le WEB"),
                     {406, 365, 222, 20}, this);

    // Connected to pressed, not clicked, so that the menu opens as the button goes down.
    connect(bt_codage_, &QPushButton::pressed, this, &csp_objectif_codage::bt_codage_MouseDown);
    connect(bt_surf_, &fleches_haut_bas::Up, this, &csp_objectif_codage::bt_surf_Up);
    connect(bt_surf_, &fleches_haut_bas::Down, this, &csp_objectif_codage::bt_surf_Down);
    connect(lien_objectif_options_, &label_lien::Action, this,
            &csp_objectif_codage::lien_objectif_options_Action);
    connect(lien_web_, &label_lien::Action, this, &csp_objectif_codage::lien_web_Action);
    connect(bt_aide_, &QPushButton::pressed, this, &csp_objectif_codage::bt_aide_MouseDown);
    setTabOrder(bt_codage_, tf_codage_);
    setTabOrder(tf_codage_, bt_surf_);
    setTabOrder(bt_surf_, bt_aide_);
}

// Commits the row named in the field and returns true, or returns false and leaves the current
// symbology as it was. silencieux suppresses the message, not the refusal.
bool csp_objectif_codage::teste_valide_saisie(bool silencieux) {
    const auto position = objectif::position_du_nom(tf_codage_->text());
    const std::int64_t numero =
        position ? objectif::catalogue()[static_cast<std::size_t>(*position)].numero : 0;
    QString refus;
    // Tested before the table lookup so that Ean 14 gets the message naming the two symbologies
    // that can carry it, rather than the general refusal.
    if (numero == objectif::numero_ean_14 && tf_codage_->text() == u"Ean 14") {
        refus = QStringLiteral(
            "Ean 14 n'est pas un codage !\r\rVous devez choisir :\r- soit ITF 14 ;\r- soit Ean 128 / "
            "GS1 128.");
    } else if (transcription_bibliotheque::cherche_codage(numero) == nullptr) {
        // No row of this catalogue gets here: it keeps anything but a symbology number of this version
        // out of the current symbology.
        refus = QStringLiteral(
            "Désolé ! Ce codage n'est pas traité par cette version de ce logiciel.\r\rVérifiez "
            "qu'une version plus récente n'est pas disponible !");
    } else {
        transcription_partage::numero_codage_appli = numero;
        return true;
    }
    if (!silencieux) {
        w_alerte::instance().message(refus, QString(), 0);
    }
    return false;
}

QString csp_objectif_codage::ta_contenu() const {
    // As stored: the text area's plain text would turn its no-break spaces into spaces.
    return texte_contenu_;
}

QString csp_objectif_codage::tf_codage() const {
    return tf_codage_->text();
}

// Refills the page. With init, pref or etat the row is first reset from the committed number, or
// to row 0 if that number has no row; with page, the caller has already set indice_codage_. Other
// words leave the page untouched.
void csp_objectif_codage::maj_depuis(mot_maj mot) {
    switch (mot) {
    case mot_maj::init:
    case mot_maj::pref:
    case mot_maj::etat:
        // A row browsed but not committed gives way to the current (or just restored) symbology.
        indice_codage_ = objectif::position_du_numero(transcription_partage::numero_codage_appli).value_or(0);
        break;
    case mot_maj::page:
        break;
    default:
        return;
    }
    // The index is not checked: whoever sets indice_codage_ must keep it between 0 and
    // nb_lignes_catalogue() - 1.
    const objectif::ligne_catalogue& ligne = objectif::catalogue()[static_cast<std::size_t>(indice_codage_)];
    tf_codage_->setText(ligne.nom);
    // The interface font runs wider than the design's: a long name or caption is set smaller to show
    // whole.
    tient_dans_sa_place(*tf_codage_, 13);
    // setText leaves the cursor at the end, which would scroll a long name and hide its beginning.
    tf_codage_->setCursorPosition(0);
    ta_usage_->setPlainText(lignes_affichables(ligne.usage));
    // Kept apart from the text area for ta_contenu(), which returns it with its stored line ends
    // and no-break spaces.
    texte_contenu_ = ligne.contenu;
    ta_contenu_->setPlainText(lignes_affichables(ligne.contenu));
    // The cast is unchecked and relies on the constructor having created image_exemple_ as a
    // canvas_exemple.
    static_cast<canvas_exemple*>(image_exemple_)->definit_image(ligne.image);
    label_legende_->setText(lignes_affichables(ligne.legende));
    tient_dans_sa_place(*label_legende_, 13);
}

// The help button, the links and the text areas are left as they are, so they remain usable while
// the choice is locked.
void csp_objectif_codage::activer_interface(bool actif) {
    bt_codage_->setEnabled(actif);
    bt_surf_->setEnabled(actif);
    tf_codage_->setEnabled(actif);
}

void csp_objectif_codage::menu_codage(int x, int y) {
    const auto position = objectif::choisit_dans_menu(objectif::menu_codage(), QPoint(x, y + 4), this);
    // An empty result means that nothing was chosen, and the row on show stays. Otherwise it is a
    // catalogue position, not a symbology number.
    if (!position) {
        return;
    }
    indice_codage_ = *position;
    tf_codage_->setText(objectif::catalogue()[static_cast<std::size_t>(*position)].nom);
    maj_depuis(mot_maj::page);
}

void csp_objectif_codage::bt_codage_MouseDown() {
    menu_codage(bibliotheque::left_absolu(*bt_codage_) + 4, bibliotheque::top_absolu(*bt_codage_) + 4);
    // The release went to the menu: the button comes up by itself.
    bt_codage_->setDown(false);
}

void csp_objectif_codage::tf_codage_MouseDown() {
    menu_codage(bibliotheque::left_absolu(*tf_codage_), bibliotheque::top_absolu(*tf_codage_));
}

void csp_objectif_codage::bt_surf_Up() {
    const std::int64_t n = objectif::nb_lignes_catalogue();
    // Adding n keeps the left side from going negative, since % in C++ would give -1 for -1. From
    // row 0 with 24 rows: (0 + 24 - 1) % 24 = 23, the last row.
    indice_codage_ = (indice_codage_ + n - 1) % n;
    maj_depuis(mot_maj::page);
}

void csp_objectif_codage::bt_surf_Down() {
    // Wraps the other way: from 23, 24 % 24 = 0.
    indice_codage_ = (indice_codage_ + 1) % objectif::nb_lignes_catalogue();
    maj_depuis(mot_maj::page);
}

void csp_objectif_codage::lien_objectif_options_Action() {
    if (shell::w_main* fenetre = shell::w_main::courante()) {
        fenetre->montrer(shell::contenu::objectif_options, 1);
    }
}

void csp_objectif_codage::lien_web_Action() {
    // Opens the page of the row on show, even if it has not been committed; this includes Ean 14.
    if (const auto position = objectif::position_du_nom(tf_codage_->text())) {
        bibliotheque::lance_html_racine_site(objectif::catalogue()[static_cast<std::size_t>(*position)].page);
    }
}

void csp_objectif_codage::bt_aide_MouseDown() {
    shell::gere_bouton_aide(*bt_aide_, *this);
    bt_aide_->setDown(false);
}

void csp_objectif_codage::Event_init_formation_page(QString& message, QString&) {
    message = objectif::message_page_codage();
}

void csp_objectif_codage::Event_init_formation_controles() {
    for (const objectif::etape_formation& etape : objectif::etapes_codage()) {
        // etape.controle must equal an object name set in the constructor, as findChild returns
        // null for an unknown one.
        ajout_controle_formation(findChild<QWidget*>(etape.controle), etape.message, etape.url, nullptr);
    }
}

// The name field opens the chooser menu on a press, and from the keyboard on Space, Return or Down.
bool csp_objectif_codage::eventFilter(QObject* objet, QEvent* evenement) {
    // A disabled field is passed over, so activer_interface(false) also closes this way to the
    // menu.
    if (objet == tf_codage_ && tf_codage_->isEnabled()) {
        if (evenement->type() == QEvent::MouseButtonPress) {
            tf_codage_MouseDown();
            // Returning true stops the event here, so the line edit does not handle the press as
            // well. The button is not examined: a right press opens this menu too.
            return true;
        }
        if (evenement->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter ||
                touche == Qt::Key_Down) {
                tf_codage_MouseDown();
                return true;
            }
        }
    }
    // Other keys, such as Tab, go on to the base class and keep their usual effect.
    return classe_page::eventFilter(objet, evenement);
}

} // namespace veldarix
