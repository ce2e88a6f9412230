/*
 * Edits the resolution rows of a pop-up in a modal window, working on its own copy in a list
 * widget. montrer fills the list, remembers the pop-up and blocks until the window is hidden; the
 * buttons then change the list alone, and valider is the one place that writes to the pop-up. List
 * and field drive each other through their signals, so changement_interne_ is raised around
 * changes made by the code to keep one handler from undoing another's work. Insertion relies on
 * the rows being in ascending order from the start.
 */
#include "ui/common/w_resolution.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/messages_alerte.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace veldarix {

namespace {

// The bounds are written out in this text, while the test itself is
// preferences::resolution_admise: a change of range must touch both.
const QString message_hors_limites =
    QStringLiteral("Erreur, saisissez un nombre entier ou décimal compris entre 72 et 3600 !");

// The window's design: 294 × 243, the list on the left, the field and the buttons on the right.
constexpr int largeur_fenetre = 294;
constexpr int hauteur_fenetre = 243;
constexpr int gauche_colonne = 166;
constexpr int largeur_colonne = 116;
constexpr int hauteur_bouton = 26;

// Sized in pixels because the controls have fixed pixel geometry, so the text does not grow with
// the screen's dpi.
QFont police_13(QFont police, bool gras) {
    police.setPixelSize(13);
    police.setBold(gras);
    return police;
}

} // namespace

// With rows 300, 600, 1200: x = 800 stops at 1200 and gives 2, x = 2400 reaches the end and gives
// 3, x = 600 gives -1. Stopping at the first greater row is right only for ascending rows; in
// another order an equal value further down would be missed.
int rang_insertion(const QStringList& rangees, double x) {
    for (int i = 0; i < rangees.size(); ++i) {
        const double valeur = bibliotheque::string_to_double(rangees[i]);
        if (valeur == x)
            return -1;
        if (valeur > x)
            return i;
    }
    return static_cast<int>(rangees.size());
}

w_resolution& w_resolution::instance() {
    // Hidden, never closed, between uses: it lives until the program quits.
    static w_resolution* unique = new w_resolution;
    return *unique;
}

w_resolution::w_resolution() {
    static messages_alerte alerte;
    messages_ = &alerte;
    setWindowTitle(QStringLiteral("Veldarix"));
    // CustomizeWindowHint drops the default title-bar hints, so a title is asked for but no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(largeur_fenetre, hauteur_fenetre);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xE8, 0xE8, 0xE8));
    setPalette(fond);
    setAutoFillBackground(true);

    label_resolutions_ = new QLabel(QStringLiteral("Menu «\u00A0Résolution\u00A0d'impression\u00A0»"), this);
    label_resolutions_->setFont(police_13(font(), true));
    label_resolutions_->setGeometry(12, 10, largeur_fenetre - 24, 20);

    lb_valeurs_ = new QListWidget(this);
    lb_valeurs_->setObjectName(QStringLiteral("lb_valeurs"));
    lb_valeurs_->setFont(police_13(font(), false));
    // 166 - 12 - 12 = 142 wide and 243 - 38 - 12 = 193 high, which keeps a margin of 12 around the
    // list.
    lb_valeurs_->setGeometry(12, 38, gauche_colonne - 12 - 12, hauteur_fenetre - 38 - 12);
    lb_valeurs_->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_valeurs_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_valeurs_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // An item view receives its mouse events on its viewport, so a filter on the list itself would
    // miss the double-click.
    lb_valeurs_->viewport()->installEventFilter(this);

    chn_resolution_ = new textfield_reel_positif(this);
    chn_resolution_->setObjectName(QStringLiteral("chn_resolution"));
    chn_resolution_->setFont(police_13(font(), false));
    chn_resolution_->setGeometry(gauche_colonne, 38, largeur_colonne, 24);
    chn_resolution_->nb_maxi_chiffres_entiers = 4;
    chn_resolution_->nb_maxi_chiffes_decimaux = 2;
    chn_resolution_->setAccessibleName(QStringLiteral("Résolution d'impression"));

    auto bouton = [this](const QString& legende, int haut) {
        auto* bt = new QPushButton(legende, this);
        bt->setFont(police_13(font(), true));
        // QDialog makes its push buttons auto-default; left so, Return typed in the field could
        // click one of them.
        bt->setAutoDefault(false);
        bt->setDefault(false);
        bt->setGeometry(gauche_colonne, haut, largeur_colonne, hauteur_bouton);
        return bt;
    };
    bt_ajouter_ = bouton(QStringLiteral("Ajouter"), 70);
    bt_modifier_ = bouton(QStringLiteral("Modifier"), 100);
    bt_supprimer_ = bouton(QStringLiteral("Supprimer"), 130);
    // Placed from the bottom up: OK starts at 243 - 12 - 26 = 205 and Annuler at 171, so it ends
    // at 197, 8 above OK.
    bt_annuler_ = bouton(QStringLiteral("Annuler"), hauteur_fenetre - 12 - 2 * hauteur_bouton - 8);
    bt_ok_ = bouton(QStringLiteral("OK"), hauteur_fenetre - 12 - hauteur_bouton);

    setTabOrder(lb_valeurs_, bt_ajouter_);
    setTabOrder(bt_ajouter_, bt_modifier_);
    setTabOrder(bt_modifier_, bt_supprimer_);
    setTabOrder(bt_supprimer_, bt_annuler_);
    setTabOrder(bt_annuler_, bt_ok_);
    setTabOrder(bt_ok_, chn_resolution_);

    // A row chosen by the mouse or by the arrow keys is copied into the field alike.
    connect(lb_valeurs_, &QListWidget::itemSelectionChanged, this, &w_resolution::lb_valeurs_CellClick);
    // Pressing the row already selected changes no selection; this signal still copies it back
    // over a text typed meanwhile. For a new row both signals may run, which does no harm.
    connect(lb_valeurs_, &QListWidget::pressed, this, &w_resolution::lb_valeurs_CellClick);
    connect(bt_ajouter_, &QPushButton::clicked, this, &w_resolution::bt_ajouter_Action);
    connect(bt_modifier_, &QPushButton::clicked, this, &w_resolution::bt_modifier_Action);
    connect(bt_supprimer_, &QPushButton::clicked, this, &w_resolution::bt_supprimer_Action);
    connect(bt_annuler_, &QPushButton::clicked, this, &w_resolution::cacher);
    connect(bt_ok_, &QPushButton::clicked, this, &w_resolution::valider);
    connect(chn_resolution_, &textfield_reel_positif::TextChange, this,
            &w_resolution::chn_resolution_TextChange);
}

// Only the address is kept here, so the object given must outlive its use by the window.
void w_resolution::definir_messages(interface_messages& messages) {
    messages_ = &messages;
    chn_resolution_->definir_messages(messages);
}

// The rows are taken in the order given and must already be ascending for later insertions to land
// properly.
void w_resolution::montrer(popup_resolution& origine, const QStringList& resolutions) {
    lb_valeurs_->clear();
    lb_valeurs_->addItems(resolutions);
    popup_origine_ = &origine;
    chn_resolution_->clear();
    // The field may have been empty already: the opening state does not wait for a change of text.
    bt_ok_->setEnabled(false);
    bt_supprimer_->setEnabled(false);
    bt_ajouter_->setEnabled(false);
    bt_modifier_->setEnabled(false);
    chn_resolution_->setFocus();
    montrer_modale(1);
}

QStringList w_resolution::valeurs() const {
    QStringList rangees;
    for (int i = 0; i < lb_valeurs_->count(); ++i)
        rangees.append(lb_valeurs_->item(i)->text());
    return rangees;
}

int w_resolution::rangee_selectionnee() const {
    const QList<QListWidgetItem*> choisies = lb_valeurs_->selectedItems();
    return choisies.isEmpty() ? -1 : lb_valeurs_->row(choisies.first());
}

// QDialog would answer Escape with reject, which hides the window, so the key is taken here.
void w_resolution::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    w_secondaire::keyPressEvent(event);
}

// Goes through cacher rather than QDialog's own reject, so a running walkthrough is stepped back
// before the window hides.
void w_resolution::reject() {
    cacher();
}

bool w_resolution::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == lb_valeurs_->viewport() && evenement->type() == QEvent::MouseButtonDblClick) {
        lb_valeurs_DoubleClick(static_cast<QMouseEvent*>(evenement)->position().toPoint());
        return true;
    }
    return w_secondaire::eventFilter(objet, evenement);
}

// A text being typed is not in the list yet, so OK and Supprimer go off. The selected row stays
// selected, since Modifier needs it as the row to replace.
void w_resolution::chn_resolution_TextChange() {
    if (changement_interne_)
        return;
    bt_ok_->setEnabled(false);
    bt_supprimer_->setEnabled(false);
    const bool texte = !chn_resolution_->text().isEmpty();
    bt_ajouter_->setEnabled(texte);
    bt_modifier_->setEnabled(texte && rangee_selectionnee() >= 0);
}

void w_resolution::lb_valeurs_CellClick() {
    const int rangee = rangee_selectionnee();
    if (changement_interne_ || rangee < 0)
        return;
    // Without the flag, setText would run the text-change rule as if the operator had typed.
    // Ajouter and Modifier therefore keep the state they had.
    changement_interne_ = true;
    chn_resolution_->setText(lb_valeurs_->item(rangee)->text());
    bt_supprimer_->setEnabled(true);
    bt_ok_->setEnabled(true);
    changement_interne_ = false;
}

void w_resolution::lb_valeurs_DoubleClick(const QPoint& point) {
    if (lb_valeurs_->count() == 0)
        return;
    // The row under the pointer, none below the last one.
    if (QListWidgetItem* rangee = lb_valeurs_->itemAt(point))
        lb_valeurs_->setCurrentItem(rangee);
    else
        lb_valeurs_->clearSelection();
    // With no row under the pointer the selection is empty, so valider writes the rows back
    // without choosing a value.
    valider();
}

bool w_resolution::controler_saisie(double x) {
    if (preferences::resolution_admise(x))
        return true;
    messages_->message(message_hors_limites, {}, 0);
    return false;
}

// A value already listed is dropped without a message. The row takes the field's text as typed, so
// this must run before the field is emptied.
void w_resolution::ajouter_ligne(double x) {
    const int rang = rang_insertion(valeurs(), x);
    if (rang >= 0)
        lb_valeurs_->insertItem(rang, chn_resolution_->text());
}

void w_resolution::sans_selection_champ_vide() {
    changement_interne_ = true;
    lb_valeurs_->clearSelection();
    // Lowered before the field is emptied, otherwise the text-change rule would return at once and
    // leave the buttons on.
    changement_interne_ = false;
    // Emptying the field runs the text-change rule, which switches Ajouter, Modifier, Supprimer and
    // OK off.
    chn_resolution_->clear();
}

void w_resolution::bt_ajouter_Action() {
    const double x = chn_resolution_->valeur();
    // After a refusal the field and the list stay as they are, so the operator can correct the
    // entry.
    if (!controler_saisie(x))
        return;
    ajouter_ligne(x);
    sans_selection_champ_vide();
}

void w_resolution::bt_modifier_Action() {
    const int rangee = rangee_selectionnee();
    if (rangee < 0)
        return;
    const double x = chn_resolution_->valeur();
    if (!controler_saisie(x))
        return;
    if (chn_resolution_->text() != lb_valeurs_->item(rangee)->text()) {
        // Removing the current row makes Qt select a neighbour. Without the flag that neighbour's
        // text would replace the typed one, and ajouter_ligne would then insert it. takeItem hands
        // the item over, hence the delete.
        changement_interne_ = true;
        delete lb_valeurs_->takeItem(rangee);
        changement_interne_ = false;
        // The old row is already out, so it cannot count as a duplicate of the new value, and the
        // row moves to its new rank: 600 changed to 1500 among 300, 600, 1200 gives 300, 1200,
        // 1500.
        ajouter_ligne(x);
    }
    sans_selection_champ_vide();
}

void w_resolution::bt_supprimer_Action() {
    const int rangee = rangee_selectionnee();
    if (rangee >= 0) {
        changement_interne_ = true;
        delete lb_valeurs_->takeItem(rangee);
        changement_interne_ = false;
        sans_selection_champ_vide();
    }
    if (lb_valeurs_->count() == 0)
        bt_ok_->setEnabled(false);
}

void w_resolution::valider() {
    // The QPointer turns null if the pop-up is destroyed while the window is open; the window then
    // just hides.
    if (popup_origine_) {
        popup_resolution& menu = *popup_origine_;
        // The rows go in before valeur is set, as the chosen value may be one added in this
        // window.
        menu.remplace_resolutions(valeurs());
        menu.ajoute_item_autre();
        const int rangee = rangee_selectionnee();
        if (rangee >= 0)
            menu.valeur = bibliotheque::string_to_double(lb_valeurs_->item(rangee)->text());
        else
            menu.annule_changement();
    }
    cacher();
}

} // namespace veldarix
