/*
 * Gives the server windows a common look: pixel-sized fonts, background, logo and labels at fixed
 * places, with helpers that make a control fit its text. Either the control is widened or its font
 * is reduced, and both rely on the size hint, so the text and font must be set before.
 */
#include "ui/server/apparence_serveur.hpp"

#include "ui/common/icone_produit.hpp"
#include "ui/common/texte_a_sa_place.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <limits>

namespace veldarix::fenetres_serveur {

QFont police(int taille, bool gras, bool souligne) {
    QFont resultat = QApplication::font();
    // A size in pixels keeps the text in proportion to the fixed pixel places, and lets
    // pixelSize() return a usable number further on; for a font set in points it returns -1.
    resultat.setPixelSize(taille);
    resultat.setBold(gras);
    resultat.setUnderline(souligne);
    return resultat;
}

void applique_fond(QWidget& fenetre) {
    QPalette teintes = fenetre.palette();
    teintes.setColor(QPalette::Window, fond_serveur);
    fenetre.setPalette(teintes);
    fenetre.setAutoFillBackground(true);
}

QLabel* cree_logo(QWidget& parent) {
    auto* logo = new QLabel(&parent);
    logo->setObjectName(QStringLiteral("canvas_logo"));
    logo->setGeometry(20, 20, 64, 64);
    logo->setPixmap(QPixmap::fromImage(icone_produit(64)));
    logo->setFocusPolicy(Qt::NoFocus);
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    return logo;
}

QLabel* cree_label(QWidget& parent, const QString& texte, const QRect& place, const QFont& police,
                   bool plusieurs_lignes, const QColor& couleur) {
    auto* label = new QLabel(texte, &parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(police);
    label->setWordWrap(plusieurs_lignes);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette teintes = label->palette();
    teintes.setColor(QPalette::WindowText, couleur);
    label->setPalette(teintes);
    if (plusieurs_lignes)
        tient_dans_sa_place(*label, police.pixelSize());
    return label;
}

void devant_sous_le_pointeur(QWidget& fenetre) {
    fenetre.raise();
    if (QGuiApplication::overrideCursor() != nullptr) {
        // Replaces the override cursor on top of the stack without pushing another, so whoever set
        // it still restores it with a single call. It needs an existing override, hence the test.
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    }
}

void elargit_au_texte(QWidget& controle, bool garde_bord_droit) {
    const int voulue = controle.sizeHint().width();
    if (voulue <= controle.width()) {
        return;
    }
    QRect place = controle.geometry();
    if (garde_bord_droit) {
        // QRect::right() is left + width - 1, hence the + 1: a control at left 100 and 50 wide has
        // its right at 149, and for a width of 80 its left becomes 70, with the right edge
        // unmoved.
        place.setLeft(place.right() + 1 - voulue);
    } else {
        place.setWidth(voulue);
    }
    controle.setGeometry(place);
}

void reduit_au_cadre(std::initializer_list<QWidget*> controles) {
    int plus_petite = std::numeric_limits<int>::max();
    for (QWidget* controle : controles) {
        QFont reduite = controle->font();
        // Goes down one pixel at a time until the text fits, but not below 11, where a text that
        // is still too wide stays so.
        while (reduite.pixelSize() > 11 && controle->sizeHint().width() > controle->width()) {
            reduite.setPixelSize(reduite.pixelSize() - 1);
            controle->setFont(reduite);
        }
        plus_petite = std::min(plus_petite, reduite.pixelSize());
    }
    // A second pass gives the whole group the smallest size found: if one control fits at 15 and
    // another at 12, both end at 12.
    for (QWidget* controle : controles) {
        QFont commune = controle->font();
        commune.setPixelSize(plus_petite);
        controle->setFont(commune);
    }
}

} // namespace veldarix::fenetres_serveur
