/*
 * Paints a picture with lines of text over it and lets the global launch stage decide what a click
 * does. The canvas turns a mouse press into MouseDown, and the pane answers by ending the splash,
 * returning to the previous tab or doing nothing. The web link is a child of the canvas, so it
 * lies above the painting and takes its own clicks.
 */
#include "ui/home/cp_apropos.hpp"

#include "app/lancement.hpp"
#include "foundation/site_web.hpp"
#include "ui/artwork/images.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"
#include "ui/home/controles_accueil.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace veldarix {
namespace {

const QColor gris_clair(0xC3, 0xC3, 0xC3);
// The link's place: its right edge stays at 607 when a long address widens it.
constexpr QRect place_lien{446, 380, 161, 30};

// Reads the global at each call, so the same pane behaves differently as the start advances.
bool etat_lancement(app::enum_stade_lancement stade) {
    return app::stade_lancement == stade;
}

} // namespace

canvas_apropos::canvas_apropos(accueil::construction construction, QWidget* parent)
    : QWidget(parent), construction_(std::move(construction)) {
    setGeometry(0, 0, 640, 430);
}

void canvas_apropos::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.drawImage(QPointF(0, 0), images::image(QStringLiteral("apropos"), devicePixelRatioF()));
    peintre.setRenderHint(QPainter::TextAntialiasing);
    peintre.setPen(gris_clair);
    // True at every stage before or other than toutes_fonctions, not only during the splash.
    const bool lancement = !etat_lancement(app::enum_stade_lancement::toutes_fonctions);
    for (const accueil::ligne_apropos& ligne : accueil::lignes_apropos(construction_, lancement)) {
        peintre.setFont(police_interface(ligne.taille, true));
        // With a point, drawText takes the baseline, so ligne.base is where the letters stand, not
        // their top.
        peintre.drawText(QPointF(100, ligne.base), ligne.texte);
    }
}

void canvas_apropos::mousePressEvent(QMouseEvent* event) {
    // Accepting keeps the press from travelling on to the parent pane.
    event->accept();
    emit MouseDown();
}

cp_apropos::cp_apropos(QWidget* parent, accueil::construction construction) : classe_page(parent) {
    setObjectName(QStringLiteral("cp_apropos"));
    resize(640, 430);
    canvas_fond_ = new canvas_apropos(std::move(construction), this);
    canvas_fond_->setAccessibleName(QStringLiteral("À propos de Veldarix"));
    connect(canvas_fond_, &canvas_apropos::MouseDown, this, &cp_apropos::canvas_fond_MouseDown);

    label_lien_web_ = new label_lien(canvas_fond_);
    label_lien_web_->setFont(police_interface(18, true));
    QFont souligne = label_lien_web_->font();
    souligne.setUnderline(true);
    label_lien_web_->setFont(souligne);
    label_lien_web_->setAlignment(Qt::AlignCenter);
    affiche_adresse();
    connect(label_lien_web_, &label_lien::Action, this, &cp_apropos::label_lien_web_Action);
}

// The site root is a setting: the link shows the one in force.
void cp_apropos::affiche_adresse() {
    label_lien_web_->setText(accueil::adresse_affichee(bibliotheque::www_local_heberge()));
    const int largeur =
        std::max(place_lien.width(),
                 QFontMetrics(label_lien_web_->font()).horizontalAdvance(label_lien_web_->text()) + 4);
    // QRect::right() is left + width - 1, here 606, so the 1 restores the edge at 607. An address
    // needing 200 pixels starts at 407; a short one keeps the full 161.
    label_lien_web_->setGeometry(place_lien.right() + 1 - largeur, place_lien.top(), largeur,
                                 place_lien.height());
}

// The address is read again at each showing, since the setting may have changed while the pane was
// hidden.
void cp_apropos::showEvent(QShowEvent* event) {
    affiche_adresse();
    classe_page::showEvent(event);
}

// At launch stages other than these two, the click has no effect.
void cp_apropos::canvas_fond_MouseDown() {
    if (etat_lancement(app::enum_stade_lancement::splash)) {
        shell::termine_splash_par_clic();
    } else if (etat_lancement(app::enum_stade_lancement::toutes_fonctions)) {
        if (shell::w_main* fenetre = shell::w_main::courante()) {
            fenetre->montrer(fenetre->contenu_onglet_precedent, 1);
        }
    }
}

// During the start the link is visible but inactive.
void cp_apropos::label_lien_web_Action() {
    if (etat_lancement(app::enum_stade_lancement::toutes_fonctions)) {
        bibliotheque::lance_html_racine_site(QString());
    }
}

} // namespace veldarix
