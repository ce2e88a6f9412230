/*
 * Shows each trace as literal text, tags included, and blocks the caller until the user closes the
 * box.
 */
#include "foundation/widgets/debug_widgets.hpp"

#include <QMessageBox>

namespace veldarix::bibliotheque {

afficheur_debug afficheur_boite_message() {
    return [](const QString& texte) {
        QMessageBox boite(QMessageBox::Information, QStringLiteral("Veldarix"), texte, QMessageBox::Ok);
        boite.setTextFormat(Qt::PlainText);
        boite.exec();
    };
}

} // namespace veldarix::bibliotheque
