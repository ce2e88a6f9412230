#include "foundation/widgets/debug_widgets.hpp"

#include "foundation/bibliotheque_debug.hpp"

#include <QMessageBox>

namespace veldarix::bibliotheque {

void installe_afficheur_debug_widgets() {
    definit_afficheur_debug([](const QString& texte) {
        QMessageBox boite(QMessageBox::Information, QStringLiteral("Veldarix"), texte, QMessageBox::Ok);
        boite.setTextFormat(Qt::PlainText);
        boite.exec();
    });
}

} // namespace veldarix::bibliotheque
