// The builders of the controls that the two file panes lay out alike.
#include "ui/file/controles_volets.hpp"

#include "ui/common/case_enregistrable.hpp"
#include "ui/shell/w_main.hpp"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldarix::controles_volets {

QRect dans(const QWidget* parent, const QRect& place_volet) {
    return qobject_cast<const QGroupBox*>(parent) != nullptr ? place_volet.translated(-parent->pos())
                                                             : place_volet;
}

QGroupBox* groupe(QWidget* parent, const char* nom, const QString& titre, const QRect& place) {
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->setGeometry(place);
    g->setFont(police_interface(13, true));
    return g;
}

QLabel* label(QWidget* parent, const char* nom, const QString& texte, const QRect& place_volet) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(dans(parent, place_volet));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(police_interface(13, true));
    ajuste_a_son_texte(*l);
    return l;
}

case_enregistrable* case_a_cocher(QWidget* parent, const char* nom, const QString& texte,
                                  const QRect& place_volet) {
    auto* c = new case_enregistrable(texte, parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(dans(parent, place_volet));
    c->setFont(police_interface(13, true));
    ajuste_a_son_texte(*c);
    return c;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& place_volet) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(dans(parent, place_volet));
    b->setFont(police_interface(13, true));
    b->setAutoDefault(false);
    return b;
}

label_lien* lien(label_lien* l, const char* nom, const QString& texte, const QRect& place) {
    l->setObjectName(QString::fromLatin1(nom));
    l->setText(texte);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont police = police_interface(13, true);
    police.setUnderline(true);
    l->setFont(police);
    ajuste_a_son_texte(*l);
    return l;
}

namespace {

// Return and Enter that reach the pane push its main button, Escape its "Annuler", each while it is
// enabled. A key reaches the pane when the control that has the focus leaves it, as a dialog's default
// and cancel buttons get theirs (an open list keeps Return and Enter to pick its row, while a text field
// or a check box lets them through), and from the main window when no control has the keyboard.
class touches_volet : public QObject {
  public:
    touches_volet(QWidget& volet, QPushButton& valider, QPushButton& annuler)
        : QObject(&volet), valider_(valider), annuler_(annuler) {
        volet.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress)
            return QObject::eventFilter(objet, evenement);
        const auto* touche = static_cast<const QKeyEvent*>(evenement);
        QPushButton* bouton = bouton_de(*touche);
        if (bouton == nullptr || !bouton->isEnabled())
            return false;
        bouton->click();
        return true;
    }

  private:
    QPushButton* bouton_de(const QKeyEvent& touche) const {
        if ((touche.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return nullptr;
        switch (touche.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return &valider_;
        case Qt::Key_Escape:
            return &annuler_;
        default:
            return nullptr;
        }
    }

    QPushButton& valider_;
    QPushButton& annuler_;
};

} // namespace

void raccourcis_valider_annuler(QWidget& volet, QPushButton& valider, QPushButton& annuler) {
    new touches_volet(volet, valider, annuler);
}

void montre_contenu(std::int64_t contenu) {
    if (shell::w_main* fenetre = shell::w_main::courante())
        fenetre->montrer(contenu, 1);
}

void lecture_seule(QLineEdit& champ) {
    champ.setReadOnly(true);
    champ.setFocusPolicy(Qt::NoFocus);
    QPalette gris = champ.palette();
    gris.setColor(QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
    champ.setPalette(gris);
}

} // namespace veldarix::controles_volets
