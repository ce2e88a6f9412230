/*
 * Shows a data file as three custom-painted lists (column numbers, row numbers, cells) beside two
 * scroll bars, all working from one shared grid state. Wheel and key input goes to the bars, whose
 * valueChanged moves the first row or column of the state and repaints the lists concerned. In the
 * other direction, methods that change the state call applique, which copies it into the bars with
 * their signals blocked. On a change of size the order matters: dispose places the lists, the
 * state is told the new list height, then applique runs. The bars stay disabled until fin_lecture.
 */
#include "ui/file/table_w_previsu.hpp"

#include "ui/common/police_interface.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/shell/csp_partage_un.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

namespace veldarix {

namespace {

const QColor gris{229, 229, 229};
const QColor jaune_pale{255, 255, 204};
const QColor rouge_fonce{140, 7, 54};
constexpr int hauteur_entete = 20;
constexpr int epaisseur_barre = 16;
constexpr int largeur_numeros_mini = 50;
constexpr int marge_texte = 3;

namespace note = shell::csp_partage_un;

} // namespace

// One of the grid's three lists; each draws only what is in view, from the grid's state.
class table_w_previsu::liste : public QWidget {
  public:
    enum class genre { index, lignes, table };

    liste(genre g, table_w_previsu& grille, const QString& nom, const QString& nom_accessible)
        : QWidget(&grille), genre_(g), grille_(grille) {
        setObjectName(nom);
        setAccessibleName(nom_accessible);
        // Qt no longer erases the background before a paint, so each paint routine must first fill
        // its whole rectangle or old pixels would remain.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The keys that scroll are handled in keyPressEvent, so only the cell list needs to take
        // the focus.
        if (genre_ == genre::table)
            setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        switch (genre_) {
        case genre::index:
            peint_index(peintre);
            break;
        case genre::lignes:
            peint_lignes(peintre);
            break;
        case genre::table:
            peint_table(peintre);
            break;
        }
    }

    // A press on a cell shows its whole text by the pointer; the note follows the pointer while the button
    // is held and closes on a release inside the list. A press below the last row does nothing.
    void mousePressEvent(QMouseEvent* evenement) override {
        if (genre_ != genre::table || evenement->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(evenement);
            return;
        }
        const grille_previsu& g = grille_.grille_;
        const std::int64_t ligne = g.premiere_ligne() + static_cast<std::int64_t>(evenement->position().y()) /
                                                            grille_previsu::hauteur_ligne;
        const int colonne = grille_.colonne_en(static_cast<int>(evenement->position().x()));
        // colonne_en gives -1 when no column lies under the pointer, which must not reach champ as
        // an index.
        if (ligne >= g.nb_lignes() || colonne < 0) {
            QWidget::mousePressEvent(evenement);
            return;
        }
        grille_.grille_.charge_vue();
        // The note is reached through callables that may be unset. The flag is raised only when
        // one was really shown, so moves and releases leave the note alone otherwise.
        if (const auto& montre = note::w_post_it().montre) {
            montre(g.lignes().champ(ligne, colonne), 0);
            grille_.note_ouverte_ = true;
        }
    }
    void mouseMoveEvent(QMouseEvent* evenement) override {
        if (grille_.note_ouverte_ && note::w_post_it().suit_le_curseur)
            note::w_post_it().suit_le_curseur();
        QWidget::mouseMoveEvent(evenement);
    }
    void mouseReleaseEvent(QMouseEvent* evenement) override {
        const QPointF p = evenement->position();
        // The list that took the press keeps receiving the mouse until the release, so positions
        // outside its bounds do arrive here. Such a release leaves the flag set, and a later
        // release inside closes the note.
        if (grille_.note_ouverte_ && p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height()) {
            grille_.note_ouverte_ = false;
            if (note::w_post_it().ferme)
                note::w_post_it().ferme();
        }
        QWidget::mouseReleaseEvent(evenement);
    }
    void keyPressEvent(QKeyEvent* evenement) override {
        QScrollBar* v = grille_.sb_vertical_;
        QScrollBar* h = grille_.sb_horizontal_;
        // triggerAction uses the bar's own steps and keeps within its range, and a changed value
        // reaches the grid through valueChanged. No scrolling arithmetic is needed here, and
        // applique must keep range and page step up to date. Home and End act on rows, not
        // columns.
        switch (evenement->key()) {
        case Qt::Key_Up:
            v->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            v->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            v->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            v->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            v->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        case Qt::Key_Left:
            h->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        default:
            QWidget::keyPressEvent(evenement);
        }
    }

  private:
    void peint_index(QPainter& peintre) {
        peintre.fillRect(rect(), gris);
        peintre.setFont(police_interface(13, true));
        peintre.setPen(Qt::black);
        const grille_previsu& g = grille_.grille_;
        for (int n = 0; n < g.colonnes_affichees(); ++n) {
            // The right edge is the left edge of the next column, so rounding leaves neither gap
            // nor overlap. The same edges serve the cells, which keeps each number above its
            // column.
            const QRect cellule(grille_.bord_colonne(n), 0,
                                grille_.bord_colonne(n + 1) - grille_.bord_colonne(n), height());
            // n counts from the left of the view and columns are numbered from 1 on screen: with
            // first column 4, the leftmost heading reads 5.
            peintre.drawText(cellule, Qt::AlignCenter | Qt::TextSingleLine,
                             QString::number(g.premiere_colonne() + n + 1));
        }
    }

    void peint_lignes(QPainter& peintre) {
        peintre.fillRect(rect(), gris);
        peintre.setFont(police_interface(13, true));
        peintre.setPen(Qt::black);
        const grille_previsu& g = grille_.grille_;
        for (std::int64_t i = 0;; ++i) {
            const std::int64_t ligne = g.premiere_ligne() + i;
            const int y = static_cast<int>(i) * grille_previsu::hauteur_ligne;
            // The test is on the top of the row, so a row cut by the bottom edge is still drawn.
            // peint_table stops by the same rule, which keeps numbers and cells level. With no
            // rows the first pass ends the loop.
            if (ligne >= g.nb_lignes() || y >= height())
                break;
            peintre.drawText(QRect(0, y, width() - marge_texte - 1, grille_previsu::hauteur_ligne),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             QString::number(ligne + 1));
        }
    }

    void peint_table(QPainter& peintre) {
        peintre.fillRect(rect(), palette().color(QPalette::Base));
        // Comes before champ is read, as in mousePressEvent. It is called on the member itself
        // because g is a const reference; g names the same object and so sees its effect.
        grille_.grille_.charge_vue();
        const grille_previsu& g = grille_.grille_;
        QFont ordinaire = police_interface(13);
        QFont marquee = police_interface(13, true);
        // Going column by column lets the font, pen and metrics be set once for all the rows of a
        // column.
        for (int n = 0; n < g.colonnes_affichees(); ++n) {
            const int colonne = g.premiere_colonne() + n;
            const int gauche = grille_.bord_colonne(n);
            const int largeur = grille_.bord_colonne(n + 1) - gauche;
            const bool selectionnee = colonne == g.colonne_selectionnee();
            // The column to transcribe is pale yellow from top to bottom, its text dark red and bold.
            if (selectionnee)
                peintre.fillRect(QRect(gauche, 0, largeur, height()), jaune_pale);
            peintre.setFont(selectionnee ? marquee : ordinaire);
            peintre.setPen(selectionnee ? rouge_fonce : palette().color(QPalette::Text));
            // Taken after setFont: bold text is measured differently, and the ellipsis must fall
            // where the drawn text really ends.
            const QFontMetrics mesures(peintre.font());
            for (std::int64_t i = 0;; ++i) {
                const std::int64_t ligne = g.premiere_ligne() + i;
                const int y = static_cast<int>(i) * grille_previsu::hauteur_ligne;
                if (ligne >= g.nb_lignes() || y >= height())
                    break;
                const QString texte = g.lignes().champ(ligne, colonne);
                if (texte.isEmpty())
                    continue;
                // The margin is taken on both sides: a column 100 pixels wide leaves 94 for the
                // text, and the ellipsis is worked out for that width.
                const QRect cellule(gauche + marge_texte, y, largeur - 2 * marge_texte,
                                    grille_previsu::hauteur_ligne);
                peintre.drawText(
                    cellule, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    mesures.elidedText(texte, Qt::ElideRight, cellule.width(), Qt::TextSingleLine));
            }
        }
    }

    genre genre_;
    // The owning widget, not the state: grille_.grille_ is the state the three lists share.
    table_w_previsu& grille_;
};

table_w_previsu::table_w_previsu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("table"));
    // The lists and bars are children of this widget, so Qt deletes them with it.
    lb_index_ = new liste(liste::genre::index, *this, QStringLiteral("lb_index"),
                          QStringLiteral("Numéros des colonnes"));
    lb_lignes_ = new liste(liste::genre::lignes, *this, QStringLiteral("lb_lignes"),
                           QStringLiteral("Numéros des lignes"));
    lb_table_ = new liste(liste::genre::table, *this, QStringLiteral("lb_table"),
                          QStringLiteral("Contenu du fichier de données"));
    sb_vertical_ = new QScrollBar(Qt::Vertical, this);
    sb_vertical_->setObjectName(QStringLiteral("sb_vertical"));
    sb_horizontal_ = new QScrollBar(Qt::Horizontal, this);
    sb_horizontal_->setObjectName(QStringLiteral("sb_horizontal"));
    for (QScrollBar* barre : {sb_vertical_, sb_horizontal_}) {
        barre->setRange(0, 0);
        barre->setSingleStep(1);
        // With tracking on, valueChanged comes during a drag of the handle and not only at its
        // release, so the lists follow the handle.
        barre->setTracking(true);
        barre->setEnabled(false);
    }
    connect(sb_vertical_, &QScrollBar::valueChanged, this, [this](int valeur) {
        // Rows moved but columns did not, so the column numbers need no repaint; the horizontal
        // bar spares the row numbers in the same way.
        grille_.definir_premiere_ligne(valeur);
        lb_lignes_->update();
        lb_table_->update();
    });
    connect(sb_horizontal_, &QScrollBar::valueChanged, this, [this](int valeur) {
        grille_.definir_premiere_colonne(valeur);
        lb_index_->update();
        lb_table_->update();
    });
    lb_table_->installEventFilter(this);
    lb_lignes_->installEventFilter(this);
    resize(656, 288);
    // A widget not yet shown gets its resize event only when it is shown, so the lists are placed
    // here before their sizes are read for the state.
    dispose();
    grille_.montrer(0, lb_table_->width(), lb_lignes_->height());
    applique();
}

// Measures the highest row number in the bold font that peint_lignes uses, with room for the
// margins. A number 60 pixels wide gives 60 + 6 + 2 = 68, while one of 30 gives 38 and is raised
// to the minimum of 50. An empty grid is measured as if it had one row.
int table_w_previsu::largeur_numeros() const {
    const QFontMetrics mesures(police_interface(13, true));
    return std::max(largeur_numeros_mini, mesures.horizontalAdvance(QString::number(
                                              std::max<std::int64_t>(grille_.nb_lignes(), 1))) +
                                              2 * marge_texte + 2);
}

// Places the children from the current size without touching the state. At 656 by 288 with a
// number column of 50, the cells get 656 - 50 - 16 = 590 by 288 - 20 - 16 = 252. The lower bound
// of 0 avoids negative sizes when the widget is smaller than its headings and bars.
void table_w_previsu::dispose() {
    const int gauche = largeur_numeros();
    const int largeur = std::max(0, width() - gauche - epaisseur_barre);
    const int hauteur = std::max(0, height() - hauteur_entete - epaisseur_barre);
    lb_index_->setGeometry(gauche, 0, largeur, hauteur_entete);
    lb_lignes_->setGeometry(0, hauteur_entete, gauche, hauteur);
    lb_table_->setGeometry(gauche, hauteur_entete, largeur, hauteur);
    sb_vertical_->setGeometry(width() - epaisseur_barre, hauteur_entete, epaisseur_barre, hauteur);
    sb_horizontal_->setGeometry(gauche, height() - epaisseur_barre, largeur, epaisseur_barre);
}

void table_w_previsu::applique() {
    {
        // Without the blocker, setRange could clamp the bar's old value and send it through
        // valueChanged into the state, overwriting the first row before setValue reads it. The
        // range must also precede the value, which is clamped to it.
        const QSignalBlocker silence_v(sb_vertical_);
        sb_vertical_->setRange(0, static_cast<int>(grille_.maximum_vertical()));
        // A list too short for one row would otherwise give a page step of 0, and Page Up and Page
        // Down would not move.
        sb_vertical_->setPageStep(static_cast<int>(std::max<std::int64_t>(1, grille_.lignes_par_page())));
        sb_vertical_->setValue(static_cast<int>(grille_.premiere_ligne()));
        const QSignalBlocker silence_h(sb_horizontal_);
        sb_horizontal_->setRange(0, grille_.maximum_horizontal());
        sb_horizontal_->setPageStep(grille_.colonnes_affichees());
        sb_horizontal_->setValue(grille_.premiere_colonne());
    }
    // The blocked signals did not run the handlers that repaint, so all three lists are refreshed
    // here.
    lb_index_->update();
    lb_lignes_->update();
    lb_table_->update();
}

// Left edge of the n-th visible column; n equal to the number shown gives the right edge of the
// last. Multiplying before dividing spreads the rounding: 3 columns over 100 pixels have edges 0,
// 33, 66 and 100, so the last one ends exactly at the border. The number of columns shown must not
// be 0.
int table_w_previsu::bord_colonne(int n) const {
    return static_cast<int>(static_cast<std::int64_t>(n) * lb_table_->width() / grille_.colonnes_affichees());
}

// Inverse of bord_colonne, giving the column's index in the file and not in the view. The left
// edge belongs to the column and the right edge to the next: with edges 0, 33, 66 and 100, x = 33
// is the second column and x = 100 gives -1.
int table_w_previsu::colonne_en(int x) const {
    for (int n = 0; n < grille_.colonnes_affichees(); ++n)
        if (x >= bord_colonne(n) && x < bord_colonne(n + 1))
            return grille_.premiere_colonne() + n;
    return -1;
}

// The rectangle is in the coordinates of the cell list, not of this widget, and is empty for a
// cell out of view. With first row 10, row 12 has rank 2 and starts two row heights down.
QRect table_w_previsu::rectangle_cellule(std::int64_t ligne, int colonne) const {
    const std::int64_t rang = ligne - grille_.premiere_ligne();
    const int n = colonne - grille_.premiere_colonne();
    if (rang < 0 || rang >= grille_.lignes_par_page() || n < 0 || n >= grille_.colonnes_affichees())
        return {};
    return {bord_colonne(n), static_cast<int>(rang) * grille_previsu::hauteur_ligne,
            bord_colonne(n + 1) - bord_colonne(n), grille_previsu::hauteur_ligne};
}

void table_w_previsu::montrer(std::int64_t colonne) {
    grille_.montrer(colonne, lb_table_->width(), lb_lignes_->height());
    // The width of the number column depends on the state's row count, so the layout is redone
    // after the call.
    dispose();
    applique();
}

void table_w_previsu::ajouter_lignes(lignes_previsu&& lignes) {
    // Measured before the rows are added, to compare afterwards: the lists are placed again only
    // when the highest number needs another width. The bars are updated for every batch, since
    // their range depends on the rows.
    const int gauche_avant = largeur_numeros();
    grille_.ajoute(std::move(lignes));
    if (largeur_numeros() != gauche_avant)
        dispose();
    applique();
}

void table_w_previsu::modifier_nombre_colonnes(QChar sens) {
    // A refused change leaves the display as it is and is answered with a beep.
    if (!grille_.modifier_nombre_colonnes(sens)) {
        w_alerte::instance().bip(1);
        return;
    }
    applique();
}

void table_w_previsu::fin_lecture() {
    grille_.fin_lecture();
    applique();
    sb_vertical_->setEnabled(true);
    sb_horizontal_->setEnabled(true);
}

void table_w_previsu::regler_hauteur(int hauteur) {
    resize(width(), hauteur);
    // Needed even after resize, whose event waits while the widget is hidden. The height read on
    // the next line must already be the new one.
    dispose();
    grille_.redimensionne(lb_lignes_->height());
    grille_.maj_lignes();
    applique();
}

void table_w_previsu::vide_lignes() {
    grille_.vide_lignes();
    // With the rows gone, the number column can shrink back to its minimum width.
    dispose();
    applique();
}

void table_w_previsu::resizeEvent(QResizeEvent* evenement) {
    QWidget::resizeEvent(evenement);
    dispose();
    // Only the height goes to the state: column edges are worked out from the list's current width
    // whenever they are needed.
    grille_.redimensionne(lb_lignes_->height());
    applique();
}

// The wheel over the lists moves the scroll bars (which stay still while disabled).
bool table_w_previsu::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Wheel) {
        auto* roue = static_cast<QWheelEvent*>(evenement);
        // Any sideways component counts, so a diagonal movement scrolls the columns, as does a
        // plain wheel with Shift held.
        const bool de_cote = roue->angleDelta().x() != 0 || roue->modifiers().testFlag(Qt::ShiftModifier);
        QApplication::sendEvent(de_cote ? sb_horizontal_ : sb_vertical_, roue);
        // Reported as handled even if the bar ignored it, so neither the list nor its parents act
        // on the same turn of the wheel.
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

} // namespace veldarix
