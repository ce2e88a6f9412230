/*
 * Tries the bold interface font from the requested size downwards and keeps the first that fits
 * the label's current size and text.
 */
#include "ui/file/texte_a_sa_place.hpp"

#include "ui/common/police_interface.hpp"

#include <QFontMetrics>
#include <QLabel>

namespace veldarix {

void tient_dans_sa_place(QLabel& label, int taille) {
    for (int t = taille; t > 10; --t) {
        const QFontMetrics mesures(police_interface(t, true));
        const QRect besoin =
            label.wordWrap()
                ? mesures.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, label.text())
                : QRect(0, 0, mesures.horizontalAdvance(label.text()), mesures.height());
        if (besoin.width() <= label.width() && besoin.height() <= label.height()) {
            label.setFont(police_interface(t, true));
            return;
        }
    }
    // Size 10 is set without measuring, so a longer text may still be cut.
    label.setFont(police_interface(10, true));
}

} // namespace veldarix
