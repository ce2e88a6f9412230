#include "ui/common/w_post_it.hpp"

#include "ui/common/label_centre.hpp"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace veldarix {

namespace {

QPointer<w_post_it> note_en_cours;

// The default width, taken from the first note shown and kept for the whole run.
std::int64_t largeur_defaut = 0;

class note_courante : public interface_note {
  public:
    void montre(const QString& texte, std::int64_t largeur) override {
        w_post_it::instance().montre(texte, largeur);
    }
    // A drag or a release after the note was closed finds no note and does nothing.
    void suit_le_curseur() override {
        if (w_post_it* note = w_post_it::existante())
            note->suit_le_curseur();
    }
    void fermer() override {
        if (w_post_it* note = w_post_it::existante())
            note->close();
    }
};

} // namespace

std::int64_t delta_x_note(std::int64_t largeur) {
    return static_cast<std::int64_t>(static_cast<double>(largeur) / 2.0 - 10.0);
}

w_post_it& w_post_it::instance() {
    if (!note_en_cours)
        note_en_cours = new w_post_it;
    return *note_en_cours;
}

w_post_it* w_post_it::existante() {
    return note_en_cours.data();
}

w_post_it::w_post_it() : fenetre_rattachee<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    resize(largeur_design, hauteur_design);
    setMinimumSize(hauteur_minimale, hauteur_minimale);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(255, 255, 200));
    setPalette(fond);
    setAutoFillBackground(true);

    label_texte_ = new label_haut(this);
    label_texte_->setObjectName(QStringLiteral("label_texte"));
    label_texte_->setGeometry(0, 0, largeur_design, hauteur_design);
    label_texte_->marge = 10;
    label_texte_->FontSize = 13;
    label_texte_->TextColor = Qt::black;
    label_texte_->setFocusPolicy(Qt::StrongFocus);
    label_texte_->installEventFilter(this);
    // The label takes the height of its text when it paints; the note follows it.
    connect(label_texte_, &label_centre::Paint, this, &w_post_it::ajuste_hauteur);
}

void w_post_it::ajuste_hauteur() {
    const int hauteur = std::max(hauteur_minimale, label_texte_->height());
    if (hauteur != height())
        resize(width(), hauteur);
}

void w_post_it::montre(const QString& texte, std::int64_t largeur) {
    if (largeur_defaut == 0)
        largeur_defaut = width();
    const int largeur_note = static_cast<int>(largeur != 0 ? largeur : largeur_defaut);
    label_texte_->Text = texte;
    label_texte_->setAccessibleName(lignes_affichables(texte));
    delta_x_ = delta_x_note(largeur_note);
    // The label's width follows the note's; its height is its text's, measured now so the note opens
    // at its height instead of growing at the first paint.
    resize(largeur_note, height());
    label_texte_->resize(largeur_note, label_texte_->hauteur_bloc() + 2 * label_texte_->marge);
    ajuste_hauteur();
    label_texte_->update();
    const QPoint pointeur = QCursor::pos();
    move(pointeur.x() - static_cast<int>(delta_x_), pointeur.y() - 2);
    show();
    raise();
    activateWindow();
    label_texte_->setFocus(Qt::OtherFocusReason);
}

void w_post_it::suit_le_curseur() {
    if (isHidden())
        return;
    const QPoint pointeur = QCursor::pos();
    move(pointeur.x() - static_cast<int>(delta_x_), pointeur.y() - 2);
}

void w_post_it::mousePressEvent(QMouseEvent* event) {
    close();
    event->ignore();
}

void w_post_it::closeEvent(QCloseEvent* event) {
    // The note is destroyed later; the next use already makes a new one.
    if (note_en_cours == this)
        note_en_cours = nullptr;
    QWidget::closeEvent(event);
}

void w_post_it::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (label_texte_->width() != width())
        label_texte_->resize(width(), label_texte_->height());
}

bool w_post_it::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == label_texte_ &&
        (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::FocusOut)) {
        // The key is not taken: it goes on to whatever would have had it.
        close();
        return false;
    }
    return QWidget::eventFilter(objet, evenement);
}

interface_note& note_a_la_souris() {
    static note_courante note;
    return note;
}

} // namespace veldarix
