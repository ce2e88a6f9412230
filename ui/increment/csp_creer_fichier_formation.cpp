// The walkthrough of the pane of incremented barcodes: its page and one step per control; the same texts
// are the controls' context help.
#include "ui/increment/csp_creer_fichier.hpp"

#include "ui/increment/jobs/formation_creer_fichier.hpp"

namespace veldarix {

void csp_creer_fichier::Event_init_formation_page(QString& message, QString&) {
    message = formation_creer_fichier::message_page();
}

void csp_creer_fichier::Event_init_formation_controles() {
    for (const formation_creer_fichier::etape& e : formation_creer_fichier::etapes())
        ajout_controle_formation(findChild<QWidget*>(QString::fromLatin1(e.controle)), e.message, {},
                                 nullptr);
}

} // namespace veldarix
