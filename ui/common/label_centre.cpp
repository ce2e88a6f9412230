/*
 * Wraps a text to the widget's width and draws it as one block at the top, middle or bottom. The
 * free functions work on plain numbers and strings, and the label feeds them its size, margin and
 * font. Measuring and painting both use texte_dessine, largeur_texte and the same flags, so the
 * measured height agrees with the lines drawn.
 */
#include "ui/common/label_centre.hpp"

#include "ui/common/texte_secable.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace veldarix {

// A width of 200 with margins of 10 leaves 180; the standard font then wraps at 176, or at 172 in
// bold, the fraction being dropped. A narrow widget can give zero or less, so callers raise the
// result to 1.
int largeur_habillage(int largeur, int marge, bool police_standard, bool gras) {
    const int habillage = largeur - 2 * marge;
    if (!police_standard)
        return habillage;
    return static_cast<int>(habillage * (gras ? 0.96 : 0.98));
}

int ligne_de_base(const QString& centrage, int hauteur, int marge, int ascendante, int bloc) {
    // With height 100, margin 5, ascent 12 and block 40, "down" gives 12 + 55 = 67 and "center"
    // gives 12 + 30 = 42. A block too tall for the label starts at the top edge, so its first
    // lines stay visible.
    if (centrage == QLatin1String("down"))
        return bloc + marge < hauteur ? ascendante + (hauteur - marge - bloc) : ascendante;
    if (centrage == QLatin1String("center"))
        return bloc < hauteur ? ascendante + static_cast<int>(std::floor((hauteur - bloc) / 2.0))
                              : ascendante;
    return ascendante + marge;
}

QString lignes_affichables(const QString& texte) {
    QString resultat = texte;
    // The pairs go first; replacing lone CRs before them would turn each CR LF into two line ends.
    resultat.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    resultat.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return resultat;
}

label_centre::label_centre(QWidget* parent) : QWidget(parent) {}

QFont label_centre::police() const {
    QFont resultat = font();
    if (FontName != QLatin1String("LucidaGrande") && !FontName.isEmpty())
        resultat.setFamily(FontName);
    // Sizes are design pixels: the dialogs were laid out for 13-pixel text.
    resultat.setPixelSize(FontSize > 0 ? FontSize : 13);
    resultat.setBold(Bold);
    resultat.setItalic(Italic);
    resultat.setUnderline(Underline);
    return resultat;
}

namespace {
// Shared by every measurement and by the drawing; a flag changed in one place only would make the
// heights disagree.
constexpr int drapeaux = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
}

int label_centre::largeur_texte() const {
    return std::max(1, largeur_habillage(width(), marge, FontName == QLatin1String("LucidaGrande"), Bold));
}

QString label_centre::texte_dessine() const {
    return texte_secable(lignes_affichables(Text), police(), largeur_texte());
}

int label_centre::hauteur_bloc() const {
    const QFontMetrics mesures(police());
    const QString texte = texte_dessine();
    // The very tall rectangle leaves the height open, so only the width decides the wrapping.
    const int hauteur_texte =
        texte.isEmpty()
            ? 0
            : mesures.boundingRect(QRect(0, 0, largeur_texte(), 100000), drapeaux, texte).height();
    // The ascent is added on top of the full text height, so a centred text sits about half an
    // ascent above the exact middle.
    return mesures.ascent() + hauteur_texte;
}

void label_centre::paintEvent(QPaintEvent*) {
    const QFont police_dessin = police();
    const QFontMetrics mesures(police_dessin);
    const QString texte = texte_dessine();
    const int habillage = largeur_texte();
    const int bloc = hauteur_bloc();
    const int base = ligne_de_base(centrage_vertical, height(), marge, mesures.ascent(), bloc);
    // Only the top placement adapts the height. Its baseline does not depend on the height, so
    // base stays valid after the resize, and once the height matches, later paints leave it alone.
    if (centrage_vertical != QLatin1String("down") && centrage_vertical != QLatin1String("center") &&
        height() != bloc + 2 * marge)
        resize(width(), bloc + 2 * marge);

    QPainter peintre(this);
    peintre.setFont(police_dessin);
    peintre.setPen(TextColor);
    // drawText wants the top of the text rather than its baseline, so the ascent comes off again.
    const int haut = base - mesures.ascent();
    peintre.drawText(QRect(marge, haut, habillage, std::max(0, height() - haut)), drapeaux, texte);
    emit Paint();
}

label_bas::label_bas(QWidget* parent) : label_centre(parent) {
    centrage_vertical = QStringLiteral("down");
}

label_haut::label_haut(QWidget* parent) : label_centre(parent) {
    centrage_vertical = QStringLiteral("top");
}

int taille_qui_tient(const label_centre& label, const QString& texte) {
    const int largeur =
        std::max(1, largeur_habillage(label.width(), label.marge,
                                      label.FontName == QLatin1String("LucidaGrande"), label.Bold));
    const QString affichable = lignes_affichables(texte);
    QFont police = label.police();
    int taille = police.pixelSize();
    // Each size is wrapped and measured afresh, because the line breaks depend on the font. The
    // loop stops at 9 without measuring it, so 9 is returned even for a text that is still too
    // tall, and a label already at 9 or below keeps its size.
    for (; taille > 9; --taille) {
        police.setPixelSize(taille);
        const QRect besoin = QFontMetrics(police).boundingRect(QRect(0, 0, largeur, 100000), drapeaux,
                                                               texte_secable(affichable, police, largeur));
        if (besoin.height() <= label.height() - 2 * label.marge) {
            break;
        }
    }
    return taille;
}

} // namespace veldarix
