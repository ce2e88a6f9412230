// Setting the text of a label, a field or a pop-up menu smaller until it fits its place.
#include "ui/common/texte_a_sa_place.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace veldarix {

namespace {

// The fitting loops stop at this size even if the text is still too large. A starting size of 9 or
// less is set as given, without measuring.
constexpr int taille_mini = 9;

bool tient(const QLabel& label, const QFont& police, int marge) {
    const QFontMetrics mesures(police);
    if (label.wordWrap()) {
        // The height is left practically unbounded so that the wrapped text shows how tall it
        // really is. The width is tested too, because a single word longer than the label cannot
        // be wrapped.
        const QRect besoin =
            mesures.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text());
        return besoin.width() <= label.width() && besoin.height() <= label.height();
    }
    const QStringList lignes = label.text().split(u'\n');
    int plus_longue = 0;
    for (const QString& ligne : lignes)
        plus_longue = std::max(plus_longue, mesures.horizontalAdvance(ligne));
    // marge is spared on the width alone. Empty lines count in the height: three lines of 15
    // pixels need 45, whatever they hold.
    return plus_longue + marge <= label.width() && lignes.size() * mesures.height() <= label.height();
}

// The room a pop-up menu gives the row it shows: its edit field, less the pixel kept clear on each side.
int place_du_texte(const QComboBox& popup) {
    // The style works out the edit field from these options, so they must match the real pop-up
    // for the room to be right.
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.editable = popup.isEditable();
    option.frame = popup.hasFrame();
    return popup.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup)
               .width() -
           2;
}

} // namespace

int place_du_texte(const QLineEdit& champ) {
    QStyleOptionFrame option;
    option.initFrom(&champ);
    option.rect = champ.contentsRect();
    // A field without a frame gets a line width of 0, so that no room is taken off for one.
    option.lineWidth =
        champ.hasFrame() ? champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &champ) : 0;
    const QRect contenu = champ.style()->subElementRect(QStyle::SE_LineEditContents, &option, &champ);
    // Contents 100 pixels wide with text margins of 3 on each side leave 100 - 6 - 4 = 90.
    const QMargins marges = champ.textMargins();
    // The field keeps two more pixels on each side of its text.
    return contenu.width() - marges.left() - marges.right() - 2 * 2;
}

void tient_dans_sa_place(QLineEdit& champ, int taille) {
    QFont police = champ.font();
    police.setPixelSize(taille);
    while (police.pixelSize() > taille_mini &&
           QFontMetrics(police).horizontalAdvance(champ.text()) > place_du_texte(champ))
        police.setPixelSize(police.pixelSize() - 1);
    champ.setFont(police);
}

void tient_dans_sa_place(QComboBox& popup, int taille) {
    QFont police = popup.font();
    police.setPixelSize(taille);
    const auto plus_longue = [&popup](const QFont& f) {
        const QFontMetrics mesures(f);
        int largeur = 0;
        // Every row is measured, not just the one shown, so choosing another row needs no new
        // fitting.
        for (int i = 0; i < popup.count(); ++i)
            largeur = std::max(largeur, mesures.horizontalAdvance(popup.itemText(i)));
        return largeur;
    };
    // Measured once, since the trial sizes are not applied to the pop-up until the loop is over.
    const int place = place_du_texte(popup);
    while (police.pixelSize() > taille_mini && plus_longue(police) > place)
        police.setPixelSize(police.pixelSize() - 1);
    popup.setFont(police);
}

void tient_dans_sa_place(QLabel& label, int taille, int marge) {
    QFont police = label.font();
    police.setPixelSize(taille);
    while (police.pixelSize() > taille_mini && !tient(label, police, marge))
        police.setPixelSize(police.pixelSize() - 1);
    label.setFont(police);
}

void ecrit_a_sa_place(QLabel& label, const QString& texte, int taille, int marge) {
    // The text goes in first, because the fitting measures what the label holds.
    label.setText(texte);
    tient_dans_sa_place(label, taille, marge);
}

} // namespace veldarix
