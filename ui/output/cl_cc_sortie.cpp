/*
 * Lays out the strip of controls of an output window and routes its presses. Boxes and captions do
 * not act by themselves: they call a MouseDown function that the constructor points at a method of
 * cl_cc_sortie, the same one for a box and its caption. interface_active locks or frees the
 * controls and swaps the font box for a progress wheel during a wait, and en_attente reads that
 * wheel back.
 */
#include "ui/output/cl_cc_sortie.hpp"

#include "foundation/interfaces_shell.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/legendes_ajustees.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace veldarix {

namespace {

QFont police_13(const QWidget& controle, bool gras) {
    QFont police = controle.font();
    police.setPixelSize(13);
    police.setBold(gras);
    return police;
}

// Gives back the pointer with its own type, so that a control can be created, placed and stored in
// one expression.
template <class Controle>
Controle* place(Controle* controle, const char* nom, QRect geometrie, bool gras = true) {
    controle->setObjectName(QLatin1String(nom));
    controle->setGeometry(geometrie);
    controle->setFont(police_13(*controle, gras));
    return controle;
}

QLabel* etiquette(QWidget* parent, const QString& texte, const char* nom, QRect geometrie,
                  Qt::Alignment alignement = Qt::AlignLeft) {
    auto* label = place(new QLabel(texte, parent), nom, geometrie);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignement | Qt::AlignVCenter);
    return label;
}

// setColor without a group covers the active, inactive and disabled ones, so the caption stays
// black whether enabled or not.
void met_en_noir(QLabel& label) {
    QPalette teintes = label.palette();
    teintes.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(teintes);
}

bool alerte_visible() {
    return w_alerte::instance().isVisible();
}

} // namespace

case_sortie::case_sortie(QWidget* parent) : case_enregistrable(parent) {
    // Reached with the Tab key only: a press on the box does not take the focus from another
    // control.
    setFocusPolicy(Qt::TabFocus);
}

// Acts on the press and does not call the base class, so the press by itself does not toggle the
// box.
void case_sortie::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && MouseDown)
        MouseDown();
}

void case_sortie::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void case_sortie::keyPressEvent(QKeyEvent* event) {
    // A held key acts once: its repeats are not taken here.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        event->accept();
        if (MouseDown)
            MouseDown();
        return;
    }
    case_enregistrable::keyPressEvent(event);
}

void case_sortie::keyReleaseEvent(QKeyEvent* event) {
    // The press has already acted; the base class could act again on the release.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    case_enregistrable::keyReleaseEvent(event);
}

void label_case::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && MouseDown)
        MouseDown();
}

champ_mm::champ_mm(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setEnabled(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette teintes = palette();
    // The same grey goes to all three groups, so the background does not change when the field is
    // enabled.
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        teintes.setColor(groupe, QPalette::Base, QColor(229, 229, 229));
    setPalette(teintes);
}

void champ_mm::mousePressEvent(QMouseEvent* event) {
    // Accepted and dropped, so that the press does not go on to the parent widget while an alert
    // is open.
    if (alerte_visible()) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

cl_cc_sortie::cl_cc_sortie(cl_w_sortie& fenetre) : QWidget(&fenetre), fenetre_(fenetre) {
    setObjectName(QStringLiteral("cc_sortie"));
    resize(360, 130);
    // Created in the design's order: later controls lie above earlier ones, so each check box lies
    // over the start of its caption.
    lien_polices_auto_ = place(new label_lien(this), "lien_polices_auto", {6, 101, 336, 20});
    lien_polices_auto_->setText(QStringLiteral(u"Gérer automatiquement la police de cette fenêtre"));
    label_change_w_ = place(new label_case(texte_change_w, this), "label_change_w", {6, 53, 343, 20});
    label_police_ = place(new label_case(texte_police_disponible, this), "label_police", {6, 30, 245, 20});
    for (QLabel* label : {static_cast<QLabel*>(label_change_w_), static_cast<QLabel*>(label_police_)}) {
        label->setTextFormat(Qt::PlainText);
        met_en_noir(*label);
    }
    label_mm_l_ = etiquette(this, QStringLiteral("mm"), "label_mm_l", {254, 4, 25, 20});
    tf_largeur_ = place(new champ_mm(this), "tf_largeur", {208, 4, 44, 22}, false);
    tf_largeur_->setAccessibleName(QStringLiteral("Largeur en millimètres"));
    label_largeur_ =
        etiquette(this, QStringLiteral("Largeur"), "label_largeur", {146, 4, 59, 20}, Qt::AlignRight);
    label_mm_h_ = etiquette(this, QStringLiteral("mm"), "label_mm_h", {113, 4, 25, 20});
    tf_hauteur_ = place(new champ_mm(this), "tf_hauteur", {67, 4, 44, 22}, false);
    tf_hauteur_->setAccessibleName(QStringLiteral("Hauteur en millimètres"));
    label_hauteur_ch_ =
        etiquette(this, QStringLiteral("Hauteur"), "label_hauteur_ch", {5, 4, 59, 20}, Qt::AlignRight);
    cb_change_w_ = place(new case_sortie(this), "cb_change_w", {5, 54, 18, 20});
    cb_change_w_->setAccessibleName(texte_change_w.trimmed());
    cb_police_cb_ = place(new case_sortie(this), "cb_police_cb", {5, 31, 18, 20});
    cb_police_cb_->setAccessibleName(texte_police_disponible.trimmed());
    // The wheel's place follows from the box: 5 + (18 - 16) / 2 = 6 across, and 33 down leaves 2
    // pixels above and below within the box's 20.
    pw_police_w_sortie_ = new roue_progression(this);
    pw_police_w_sortie_->setObjectName(QStringLiteral("pw_police_w_sortie"));
    // Centred on the font check box, whose place it takes while it is shown.
    pw_police_w_sortie_->setGeometry(int(cb_police_cb_->x() + (cb_police_cb_->width() - 16) / 2.0), 33, 16,
                                     16);
    pw_police_w_sortie_->hide();
    lien_polices_manu_ = place(new label_lien(this), "lien_polices_manu", {6, 76, 216, 20});
    lien_polices_manu_->setText(QStringLiteral(u"Gérer les polices manuellement"));

    // Comes after the last control is placed, since the fitting reads the positions and widths of
    // neighbours.
    ajuste_legendes();

    cb_police_cb_->MouseDown = [this] { return clic_sur_cb_police(); };
    label_police_->MouseDown = [this] { return clic_sur_cb_police(); };
    cb_change_w_->MouseDown = [this] { return clic_sur_cb_change_w(); };
    label_change_w_->MouseDown = [this] { return clic_sur_cb_change_w(); };
    connect(lien_polices_manu_, &label_lien::Action, this, &cl_cc_sortie::lien_polices_manu_Action);
    connect(lien_polices_auto_, &label_lien::Action, this, &cl_cc_sortie::lien_polices_auto_Action);
}

// The captions keep the room the layout leaves at the window's edges, as its check boxes do.
void cl_cc_sortie::ajuste_legendes() {
    const int marge = cb_police_cb_->x();
    const int droite = cl_w_sortie::largeur_dessin - marge;
    for (QLabel* ligne : std::initializer_list<QLabel*>{lien_polices_auto_, label_change_w_, label_police_,
                                                        lien_polices_manu_})
        ajuste_legende(*ligne, droite - ligne->x());
    ajuste_legende(*label_mm_l_, droite - label_mm_l_->x());
    // From 113 up to the left edge of the Largeur caption at 146, this "mm" has 33 pixels.
    ajuste_legende(*label_mm_h_, label_largeur_->x() - label_mm_h_->x());
    // Fitted after "mm", whose right edge it takes as its limit.
    ajuste_legende(*label_largeur_, 0, label_mm_h_->x() + label_mm_h_->width());
    ajuste_legende(*label_hauteur_ch_, 0, marge);
}

void cl_cc_sortie::interface_active(bool actif, bool attente) {
    cb_police_cb_->setVisible(!attente);
    pw_police_w_sortie_->setVisible(attente);
    // During a wait the hidden box keeps its enabled state; a later call without a wait sets it.
    if (!attente)
        cb_police_cb_->setEnabled(actif);
    cb_change_w_->setEnabled(actif);
    lien_polices_manu_->setEnabled(actif);
    lien_polices_auto_->setEnabled(actif);
    // Lets the change appear before the caller goes on; other pending events are handled too, so
    // their handlers can run inside this call.
    QCoreApplication::processEvents();
}

bool cl_cc_sortie::en_attente() const {
    // isVisibleTo ignores whether the window itself is shown, so a wait is still reported while
    // that window is hidden.
    return pw_police_w_sortie_->isVisibleTo(this);
}

void cl_cc_sortie::lien_polices_manu_Action() {
    sortie::hote().afficher_polices_manu();
    // With the floating window in use, the program's windows are reactivated after the host's
    // call, provided an application is in place.
    if (w_sorties_fonctions::w_sortie_flottant_global)
        if (interface_application* application = application_en_place())
            application->reactive_toutes_fenetres();
}

// Same order as for the manual link: the host first, then the windows if the floating one is in
// use.
void cl_cc_sortie::lien_polices_auto_Action() {
    sortie::hote().montrer(8, 1);
    if (w_sorties_fonctions::w_sortie_flottant_global)
        if (interface_application* application = application_en_place())
            application->reactive_toutes_fenetres();
}

} // namespace veldarix
