// The line-end pop-up: the pane's own menu in place of the list, and no change by wheel or arrows.

#include "ui/server_setup/popup_fin_ligne_exemple.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "ui/server_setup/exemples/choix_exemple.hpp"

#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>

#include <exception>

namespace veldarix::serveur_programmer {

popup_fin_ligne_exemple::popup_fin_ligne_exemple(std::function<QString()> encodage, QWidget* parent)
    : popup_enregistrable(parent), encodage_(std::move(encodage)) {}

void popup_fin_ligne_exemple::showPopup() {
    try {
        QMenu menu(this);
        const QString encodage = encodage_();
        for (int rang = 0; rang < count(); ++rang) {
            QAction* action = menu.addAction(itemText(rang));
            action->setEnabled(fin_ligne_permise(encodage, rang));
            action->setCheckable(true);
            action->setChecked(itemText(rang) == currentText());
            action->setData(rang);
        }
        const QAction* choisie =
            menu.exec(QPoint(bibliotheque::left_absolu(*this), bibliotheque::top_absolu(*this) + 1));
        if (choisie != nullptr) {
            setCurrentIndex(choisie->data().toInt());
        }
    } catch (const std::exception&) {
        bibliotheque::msgdebug(QStringLiteral("Exception dans popup_fin_ligne"), false);
    }
}

void popup_fin_ligne_exemple::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void popup_fin_ligne_exemple::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
            showPopup();
        }
        event->accept();
        return;
    default:
        break;
    }
    // Space, F4 and the keys that open a list reach showPopup; a typed letter would select a row by
    // its first letter: ignored too.
    if (!event->text().isEmpty() && event->key() != Qt::Key_Space) {
        event->accept();
        return;
    }
    popup_enregistrable::keyPressEvent(event);
}

} // namespace veldarix::serveur_programmer
