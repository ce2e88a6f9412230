// Setting a label's text smaller until it fits its place.
#include "ui/common/texte_a_sa_place.hpp"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace veldarix {

namespace {

constexpr int taille_mini = 9;

bool tient(const QLabel& label, const QFont& police, int marge) {
    const QFontMetrics mesures(police);
    if (label.wordWrap()) {
        const QRect besoin =
            mesures.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text());
        return besoin.width() <= label.width() && besoin.height() <= label.height();
    }
    const QStringList lignes = label.text().split(u'\n');
    int plus_longue = 0;
    for (const QString& ligne : lignes)
        plus_longue = std::max(plus_longue, mesures.horizontalAdvance(ligne));
    return plus_longue + marge <= label.width() && lignes.size() * mesures.height() <= label.height();
}

} // namespace

void tient_dans_sa_place(QLabel& label, int taille, int marge) {
    QFont police = label.font();
    police.setPixelSize(taille);
    while (police.pixelSize() > taille_mini && !tient(label, police, marge))
        police.setPixelSize(police.pixelSize() - 1);
    label.setFont(police);
}

} // namespace veldarix
