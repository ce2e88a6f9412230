// The file transcription pane's walkthrough: its page and one step per control, the table preview
// window's controls among them; the same texts are the controls' context help.
#include "ui/file/csp_trans_fichier.hpp"

#include "ui/file/jobs/formation_trans_fichier.hpp"

namespace veldarix {

void csp_trans_fichier::Event_init_formation_page(QString& message, QString&) {
    message = formation_trans_fichier::message_page();
}

void csp_trans_fichier::Event_init_formation_controles() {
    for (const formation_trans_fichier::etape& e : formation_trans_fichier::etapes()) {
        QWidget* fenetre = e.fenetre_previsu ? static_cast<QWidget*>(w_previsu_.get()) : this;
        ajout_controle_formation(fenetre->findChild<QWidget*>(QString::fromLatin1(e.controle)), e.message, {},
                                 e.fenetre_previsu ? w_previsu_.get() : nullptr);
    }
}

} // namespace veldarix
