#include "ui/common/popup_enregistrable.hpp"

#include <QSignalBlocker>

namespace veldarix {

void popup_enregistrable::ajoute_ligne(const QString& texte, const QString& etiquette) {
    // Adding the first row of an empty pop-up selects it, which Qt announces: nobody is told here.
    const QSignalBlocker silence(this);
    const int index_avant = currentIndex();
    addItem(texte, etiquette);
    setCurrentIndex(index_avant);
}

} // namespace veldarix
